// The map of a game: the graph worked out from exits, key actions and
// author commands, its DOT text, and the plove-map program.
#include "toolkit/map/map.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "toolkit/map/render.h"
#include "toolkit/toolkit_support.h"

namespace plove::toolkit::testing {
namespace {

using plove::testing::TempDir;

// Every kind of room and way in a few rooms: a passage both ways, one
// whose way back is another direction, a one-way exit, exits that lead
// nowhere (a message and a number that is no room), two key actions, a
// command move from one room and one from anywhere, a passage a command
// opens, and a room a command makes the winning one.
constexpr const char* kTinyGame = R"(game: TINY
header: {start_room: 2, treasure_room: 3}
verbs:
  MAGIC_WORD: [XYZZY]
  DUMMY_VERB1: [CLIMB]
  DUMMY_VERB2: [HOME]
messages: {1: The wall is solid.}
rooms:
  2:
    name: Great\Hall
    exits: {north: 3, east: 4, northeast: 4, west: 1001, up: 150}
    key_destination: 5
    key_noun: 200
  3: {name: Vault, exits: {south: 2}, key_destination: 6}
  4: {name: Cellar, light_needed: 1, exits: {up: 2}}
  5: {name: Pit, kills_player: true}
  6: {name: Garden, ends_game: true, exits: {south: 3}}
  7: {name: Old "Tower"}
nouns:
  200: {name: LEVER, location: 2, pullable: true}
commands:
  - verb: DUMMY_VERB1
    tokens: [player_in_room 3, go_to 7]
  - verb: ANY
    tokens: [player_in_room 7, win_game]
  - verb: DUMMY_VERB2
    tokens: [go_to 2]
  - verb: PULL
    noun: LEVER
    tokens: [player_in_room 4, flag_clear 1, set_flag 1, change_passage 4 6]
)";

// The exact text for kTinyGame. The raw string needs the delimiter dot because labels such as
// "Great Hall (2)" hold a bracket followed by a quote, which would end a plain raw string. An
// edge's tail is the upper or left room, not always the room the player leaves: going northeast
// from room 2 to 4 is written r4 -> r2 with dir=back, so that the arrowhead sits at r4. Room 2's
// exits 1001 and 150 give no edge, the backslash in its name becomes a space, and room 7 is a
// winning room only through the ANY command.
constexpr const char* kTinyDot = R"dot(digraph "TINY" {
  graph [fontname="Helvetica", label="TINY", labelloc=t];
  node [shape=box, fontname="Helvetica", fontsize=11];
  edge [fontname="Helvetica", fontsize=9];
  r2 [label="Great Hall (2)", style="rounded,bold", penwidth=2.5];
  r3 [label="★ Vault (3)\ntreasure room", style="rounded"];
  r4 [label="Cellar (4)", style="rounded,filled", fillcolor=grey75];
  r5 [label="Pit (5)\nkills the player", style="rounded", color=red3, peripheries=2];
  r6 [label="Garden (6)\nends the game", style="rounded", color=blue3, peripheries=2];
  r7 [label="Old \"Tower\" (7)\nwins the game", style="rounded", color=green4, peripheries=2];
  anywhere [label="any room", shape=ellipse, style=dashed];
  r3 -> r2 [label=" north / south ", dir=none];
  r2 -> r4 [label=" east / up ", dir=none, minlen=0, weight=4];
  r4 -> r2 [label=" northeast ", dir=back];
  r6 -> r3 [label=" south "];
  r2 -> r5 [label=" pull lever ", style=dashed];
  r3 -> r6 [label=" xyzzy ", style=dashed];
  r3 -> r7 [label=" climb ", style=dashed];
  anywhere -> r2 [label=" home ", style=dashed];
  r6 -> r4 [label=" west / east (after pull lever) ", dir=none, style=dashed, minlen=0, weight=4];
}
)dot";

// Runs reading, graph building and rendering in one go, so a changed result here can come from any
// of the three steps. CommandWays and the key action test stop at BuildMap and look at the ways
// themselves.
std::string Map(const std::string& yaml) {
  GameDescription d;
  Read(yaml, d);
  return MapToDot(BuildMap(d));
}

// The files in a directory, by name.
std::vector<std::string> Files(const TempDir& dir) {
  std::vector<std::string> names;
  // Looks at one level only: a subdirectory is listed by its own name and its contents are left
  // out, which is why the tests below expect "bin" but not "bin/dot".
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    names.push_back(entry.path().filename().string());
  // A directory is read in no fixed order, so the names are sorted to be comparable with a literal
  // list. The order is by byte, capitals first: "map.DOT" comes before "out".
  std::sort(names.begin(), names.end());
  return names;
}

// Compares the whole text, so it also fixes what the smaller tests leave open: the order of nodes
// and edges, the escaping of names and the style of each kind of room. A deliberate change to the
// rendering has to be made in kTinyDot too, which the MapTool tests share.
TEST(Map, DotTextOfASmallGame) {
  EXPECT_EQ(Map(kTinyGame), kTinyDot);
}

// The ways one author command makes in rooms 2..5 that have no exits:
// "F>T" a move from F to T ("*" any room), "F-T" a passage it opens.
std::string CommandWays(const std::string& tokens) {
  GameDescription d;
  // The rooms have neither exits nor key actions, so each way found comes from the one command.
  // Noun 200 is there for the cases that test "carried 200".
  Read(std::string("game: G\nrooms: {2: {name: A}, 3: {name: B}, 4: {name: C}, 5: {name: D}}\n") +
           "nouns: {200: {name: ROPE, location: 2}}\n"
           "commands:\n  - verb: JUMP\n    tokens: [" +
           tokens + "]\n",
       d);
  std::string ways;
  for (const MapWay& w : BuildMap(d).ways) {
    // kAnyRoom marks a way that is not tied to one starting room, so it is written as "*" and not
    // as a number.
    const std::string from = w.from == kAnyRoom ? "*" : std::to_string(w.from);
    const char* link = w.kind == WayKind::OpenedPassage ? "-" : ">";
    // Ways are joined in the order BuildMap gives them, so the expected strings fix that order as
    // well: "2>4 3>4" would not match "3>4 2>4".
    ways += (ways.empty() ? "" : " ") + from + link + std::to_string(w.to);
  }
  return ways;
}

// Conditions narrow the set of rooms a command can start in, and a move gives one way for each
// room left. With no room condition the result is a single "*" way; "NOT player_in_room 2" leaves
// 3, 4 and 5 and so gives three. A target that is no room moves nobody: after "go_to 99" the
// command goes on to "go_to 3", and "go_to_random 8 9" still lets "player_in_room 3" hold.
// "go_to_random 4 5" does move the player, so the test for room 3 then fails and no way is left.
TEST(Map, CommandWaysStartInTheRoomsTheCommandCanRunIn) {
  struct Case {
    const char* tokens;
    const char* ways;
  } cases[] = {
      {"player_in_room 3, go_to 4", "3>4"},
      {"go_to 4", "*>4"},
      {"carried 200, go_to 4", "*>4"},
      {"player_in_room 2, OR, player_in_room 3, go_to 4", "2>4 3>4"},
      // A B OR C D: A and (B or (C and D)).
      {"player_in_room 2, player_in_room 2, OR, player_in_room 3, carried 200, go_to 5", "2>5"},
      {"carried 200, player_in_room 2, OR, player_in_room 3, carried 200, go_to 5", "2>5 3>5"},
      {"NOT player_in_room 2, go_to 2", "3>2 4>2 5>2"},
      {"player_room_above 3, go_to 2", "4>2 5>2"},
      {"player_room_below 3, go_to 4", "2>4"},
      {"player_in_room 2, player_in_room 3, go_to 4", ""},
      {"player_in_room 0, go_to 4", ""},
      {"player_in_room 2, stop_verb, go_to 4", ""},
      {"player_in_room 2, stop_command, go_to 4", ""},
      {"player_in_room 2, NOT go_to 3, go_to 4", "2>3"},
      {"go_to 99, go_to 3", "*>3"},
      {"go_to_random 4 5, player_in_room 3, go_to 2", ""},
      {"go_to_random 8 9, player_in_room 3, go_to 2", "3>2"},
      // After a move the command goes on in the new room.
      {"player_in_room 2, go_to 3, change_passage 1 5", "2>3 3-5"},
      {"player_in_room 2, go_to 3, player_in_room 2, go_to 4", "2>3"},
      {"player_in_room 2, change_passage 3 4", "2-4"},
      {"change_passage 3 4", "*-4"},
      // Closing a passage, or one that is no room or direction, opens none.
      {"player_in_room 2, change_passage 3 0", ""},
      {"player_in_room 2, change_passage 13 4", ""},
      {"player_in_room 2, change_passage 3 99", ""},
  };
  // The token list is printed on a mismatch, since the cases share this one line and could not be
  // told apart otherwise.
  for (const Case& c : cases) EXPECT_EQ(CommandWays(c.tokens), c.ways) << c.tokens;
}

// The expected edges show the layout rules as well as the pairing. The room to the north is the
// tail, which dot places above the head, and the western room is the tail of an east or west edge,
// with minlen=0 to keep both rooms level. So a lone "west" from room 2 to 3 becomes r3 -> r2 with
// dir=back. Passages are listed before the one-way exits left over between the same rooms: with
// east and south to room 3 and only north back, south / north pairs up and east stays an arrow.
TEST(Map, ExitsPairIntoPassagesAndOneWayExits) {
  struct Case {
    const char* rooms;
    const char* dotEdges;
  } cases[] = {
      // The opposite direction is the way back first, whatever the order.
      {"2: {name: A, exits: {east: 3}}\n  3: {name: B, exits: {south: 2, west: 2}}",
       "  r2 -> r3 [label=\" east / west \", dir=none, minlen=0, weight=4];\n"
       "  r3 -> r2 [label=\" south \"];\n"},
      // All passages between two rooms are one edge.
      {"2: {name: A, exits: {north: 3, south: 3}}\n  3: {name: B, exits: {north: 2, south: 2}}",
       "  r3 -> r2 [label=\" north, south / south, north \", dir=none];\n"},
      // A twisting passage.
      {"2: {name: A, exits: {east: 3}}\n  3: {name: B, exits: {up: 2}}",
       "  r2 -> r3 [label=\" east / up \", dir=none, minlen=0, weight=4];\n"},
      // An exit without a way back is an arrow beside the passage.
      {"2: {name: A, exits: {east: 3, south: 3}}\n  3: {name: B, exits: {north: 2}}",
       "  r2 -> r3 [label=\" south / north \", dir=none];\n"
       "  r2 -> r3 [label=\" east \", minlen=0, weight=4];\n"},
      {"2: {name: A, exits: {west: 3}}\n  3: {name: B}",
       "  r3 -> r2 [label=\" west \", dir=back, minlen=0, weight=4];\n"},
      // A room that leads to itself.
      {"2: {name: A, exits: {north: 2}}", "  r2 -> r2 [label=\" north \", dir=back];\n"},
      {"2: {name: A, exits: {north: 2, south: 2}}",
       "  r2 -> r2 [label=\" north / south \", dir=none];\n"},
      // No room, a message, 1000 and a negative number lead nowhere.
      {"2: {name: A, exits: {north: 3, south: 1000, east: 1005, west: -2, up: 1, down: 0}}", ""},
  };
  for (const Case& c : cases) {
    // The prefix indents only the first room by two spaces. Further rooms in a case bring their
    // own indentation after the line break, and it has to match.
    const std::string dot = Map(std::string("game: G\nrooms:\n  ") + c.rooms + "\n");
    std::string edges;
    std::size_t at = 0;
    // Cuts out each line that holds an arrow, with its line break, and drops the graph header and
    // the nodes. The search goes on from the start of the next line, so a line is copied once.
    while ((at = dot.find(" -> ", at)) != std::string::npos) {
      const std::size_t start = dot.rfind('\n', at) + 1;
      const std::size_t end = dot.find('\n', at) + 1;
      edges += dot.substr(start, end - start);
      at = end;
    }
    EXPECT_EQ(edges, c.dotEdges) << c.rooms;
  }
}

// Going by the cases, the label is built from the noun's action flags joined by a slash, or from
// the verb word for CHANGE_LOCATIONS, followed by the noun's name in lower case. Without either
// verb the name stands alone ("rock"). A room without a key noun uses a magic word, where the
// room's own verb_words win over the game's: PLUGH, not OPEN-SESAME. A destination or key noun
// that does not exist gives no way.
TEST(Map, KeyActionsNameWhatThePlayerTypes) {
  struct Case {
    const char* setup;
    const char* label;  // "" = no key action
  } cases[] = {
      {"nouns: {200: {name: DIAL, location: 2, turnable: true, pushable: true}}\n"
       "rooms: {2: {name: A, key_noun: 200, key_destination: 3}, 3: {name: B}}",
       "turn/push dial"},
      {"verbs: {CHANGE_LOCATIONS: [DIG]}\nnouns: {200: {name: SAND, location: 2}}\n"
       "rooms: {2: {name: A, key_noun: 200, key_destination: 3}, 3: {name: B}}",
       "dig sand"},
      {"nouns: {200: {name: ROCK, location: 2}}\n"
       "rooms: {2: {name: A, key_noun: 200, key_destination: 3}, 3: {name: B}}",
       "rock"},
      {"rooms: {2: {name: A, key_destination: 3}, 3: {name: B}}", "magic word"},
      {"verbs: {MAGIC_WORD: [OPEN-SESAME]}\n"
       "rooms: {2: {name: A, key_destination: 3, verb: MAGIC_WORD, verb_words: [PLUGH]}, "
       "3: {name: B}}",
       "plugh"},
      {"rooms: {2: {name: A, key_destination: 9}, 3: {name: B}}", ""},
      {"rooms: {2: {name: A, key_noun: 250, key_destination: 3}, 3: {name: B}}", ""},
  };
  for (const Case& c : cases) {
    GameDescription d;
    Read(std::string("game: G\n") + c.setup + "\n", d);
    std::string labels;
    // Labels are joined without a separator. As each case expects one key action at most, a second
    // one would lengthen the text and fail the comparison.
    for (const MapWay& w : BuildMap(d).ways)
      if (w.kind == WayKind::KeyAction) labels += w.label;
    EXPECT_EQ(labels, c.label) << c.setup;
  }
}

// The map must not depend on which form of the game it is built from, so the text from the YAML
// serves as the expected value for the compiled files.
TEST(Map, TheDemoFromItsDescriptionAndFromItsCompiledFiles) {
  GameDescription fromYaml;
  ReadDescription("demo.yaml", ReadSource("games/demo/demo.yaml"), fromYaml);
  const std::string dot = MapToDot(BuildMap(fromYaml));
  // The lighthouse door's riddle opens a passage; sailing from the jetty wins.
  EXPECT_NE(dot.find("r8 -> r7 [label=\" enter, north / exit, south (after enter) \", dir=none, "
                     "style=dashed]"),
            std::string::npos)
      << dot;
  EXPECT_NE(dot.find("r13 -> r12 [label=\" sail \", style=dashed]"), std::string::npos) << dot;

  TempDir dir;
  // The files are named after the game, which is why they are read back below as DEMO and not as
  // demo.
  WriteGameFiles(PackGame(fromYaml), dir.Path(), fromYaml.name);
  GameDescription compiled;
  DumpGame(dir.File("DEMO"), compiled);
  EXPECT_EQ(MapToDot(BuildMap(compiled)), dot);
}

// The lines of every label of a DOT text, sorted.
std::vector<std::string> DotLabels(const std::string& dot) {
  // Collects graph, node and edge labels alike. An escaped \n splits a label into separate lines,
  // because an SVG picture has one text element per line: "Pit (5)\nkills the player" gives two
  // entries.
  std::vector<std::string> lines;
  const std::string key = "label=\"";
  for (std::size_t at = dot.find(key); at != std::string::npos; at = dot.find(key, at)) {
    std::string line;
    // Stops at the first quote that is not escaped, and relies on each label having one. It leaves
    // the position on that quote, from where the outer loop searches on.
    for (at += key.size(); dot[at] != '"'; ++at) {
      if (dot[at] == '\\' && dot[at + 1] == 'n') {
        lines.push_back(line);
        line.clear();
        ++at;
      } else if (dot[at] == '\\') {
        // Drops the backslash and takes the next character as it is, so an escaped quote does not
        // end the label: Old \"Tower\" becomes Old "Tower".
        line += dot[++at];
      } else {
        line += dot[at];
      }
    }
    lines.push_back(line);
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The texts of an SVG picture, sorted.
std::vector<std::string> SvgTexts(const std::string& svg) {
  std::vector<std::string> texts;
  for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at)) {
    // Skips the attributes of the element; the text starts after the tag's closing bracket.
    const std::size_t start = svg.find('>', at) + 1;
    at = svg.find("</text>", start);
    std::string text = svg.substr(start, at - start);
    // The ampersand has to come last. Decoded first, "&amp;lt;" would become "&lt;" and then "<",
    // though the text meant is "&lt;".
    for (const auto& [entity, c] : {std::pair<std::string, std::string>{"&#39;", "'"},
                                    {"&quot;", "\""},
                                    {"&lt;", "<"},
                                    {"&gt;", ">"},
                                    {"&amp;", "&"}})
      for (std::size_t e = text.find(entity); e != std::string::npos; e = text.find(entity, e))
        text.replace(e, entity.size(), c);
    texts.push_back(text);
  }
  // The picture's elements need not come in the order of the DOT text, so both lists are sorted
  // before they are compared.
  std::sort(texts.begin(), texts.end());
  return texts;
}

// Compares words only, so it runs without Graphviz and does not depend on how dot places things. A
// new room, name or way in the demo makes it fail until the picture is drawn again; a change of
// colour, shape or position does not.
TEST(Map, TheDemosPictureInTheDocsShowsTheDemoAsItIs) {
  GameDescription d;
  ReadDescription("demo.yaml", ReadSource("games/demo/demo.yaml"), d);
  EXPECT_EQ(SvgTexts(ReadSource("docs/demo-map.svg")), DotLabels(MapToDot(BuildMap(d))))
      << "draw it again: plove-map games/demo/demo.yaml -o docs/demo-map.svg";
}

TEST(MapTool, WritesDotToStandardOutputOrAFile) {
  TempDir dir;
  dir.Write("tiny.yaml", kTinyGame);
  const std::string map = std::string(PLOVE_MAP) + " ";
  ASSERT_EQ(Shell(map + dir.File("tiny.yaml") + " > " + dir.File("out")), 0);
  EXPECT_EQ(dir.Read("out"), kTinyDot);
  // The option comes before the game here, and the ending is in capitals: both must be accepted.
  ASSERT_EQ(Shell(map + "-o " + dir.File("map.DOT") + " " + dir.File("tiny.yaml")), 0);
  EXPECT_EQ(dir.Read("map.DOT"), kTinyDot);
  // The listing shows that no temporary file is left beside the output.
  EXPECT_EQ(Files(dir), (std::vector<std::string>{"map.DOT", "out", "tiny.yaml"}));
  // A full disk is no success.
  EXPECT_EQ(Shell(map + dir.File("tiny.yaml") + " > /dev/full 2> /dev/null"), 1);
}

TEST(MapTool, HelpAndVersion) {
  TempDir dir;
  const std::string map = std::string(PLOVE_MAP);
  EXPECT_EQ(Shell(map + " --help > " + dir.File("help")), 0);
  // Searching backwards from position 0 can only match at the start, so a result of 0 means that
  // the help begins with this line.
  EXPECT_EQ(dir.Read("help").rfind("Usage: plove-map GAME[.yaml] [-o FILE]\n", 0), 0u);
  EXPECT_EQ(Shell(map + " --version > " + dir.File("version")), 0);
  EXPECT_EQ(dir.Read("version"), std::string("plove-map ") + PLOVE_VERSION + "\n");
}

TEST(MapTool, MistakesAreReportedAndWriteNothing) {
  TempDir dir;
  dir.Write("tiny.yaml", kTinyGame);
  dir.Write("bad.yaml", "game: G\nrooms: {2: {name: Hall, colour: red}}\n");
  const std::string map = std::string(PLOVE_MAP) + " ";
  // Standard error goes into the same directory, so "err" and "out" are part of the listing
  // expected after each run.
  const std::string err = " 2> " + dir.File("err");
  const std::string usage =
      "plove-map: usage: plove-map GAME[.yaml] [-o FILE] (see plove-map --help)\n";
  // Status 2 stands for a wrong command line, including an output name with an unknown ending;
  // status 1 for input that cannot be read or output that cannot be written. In the case of
  // bad.yaml, 2:25 is the line and column where "colour" starts.
  struct Case {
    std::string arguments;
    int status;
    std::string message;  // the start of what is printed on standard error
  } cases[] = {
      {"", 2, usage},
      {"-o", 2, "plove-map: -o needs a value\n"},
      {dir.File("tiny.yaml") + " -o a.dot -o b.dot", 2, "plove-map: -o given twice\n"},
      {dir.File("tiny.yaml") + " --colour", 2,
       "plove-map: unknown option --colour (see plove-map --help)\n"},
      {dir.File("tiny.yaml") + " --colour=red", 2,
       "plove-map: unknown option --colour (see plove-map --help)\n"},
      {dir.File("tiny.yaml") + " " + dir.File("bad.yaml"), 2, usage},
      {dir.File("tiny.yaml") + " -o " + dir.File("map.jpg"), 2,
       "plove-map: cannot tell the format of " + dir.File("map.jpg") +
           ": name it .dot, .svg or .png\n"},
      {dir.File("none.yaml") + " -o " + dir.File("map.dot"), 1,
       "plove-map: cannot read " + dir.File("none.yaml") + ": No such file or directory\n"},
      {dir.File("bad.yaml") + " -o " + dir.File("map.dot"), 1,
       dir.File("bad.yaml") + ":2:25: unknown field \"colour\"\n"},
      {dir.File("NONE") + " -o " + dir.File("map.dot"), 1, "plove-map: "},
      // A missing directory is named, and no temporary file.
      {dir.File("tiny.yaml") + " -o " + dir.File("nodir/map.dot"), 1,
       "plove-map: cannot write " + dir.File("nodir/map.dot") + ": there is no directory " +
           dir.File("nodir") + "\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shell(map + c.arguments + " > " + dir.File("out") + err), c.status) << c.arguments;
    // Only the start is compared, because the case of the missing compiled game gives just the
    // program's name and leaves the rest of the message open.
    EXPECT_EQ(dir.Read("err").substr(0, c.message.size()), c.message) << c.arguments;
    EXPECT_EQ(dir.Read("out"), "") << c.arguments;
    // No map.dot may appear, not even an empty one.
    EXPECT_EQ(Files(dir), (std::vector<std::string>{"bad.yaml", "err", "out", "tiny.yaml"}))
        << c.arguments;
  }
}

TEST(MapTool, APictureWithoutGraphvizSaysSoAndWritesNothing) {
  TempDir dir;
  dir.Write("tiny.yaml", kTinyGame);
  std::filesystem::create_directory(dir.File("empty"));
  // With a PATH on which there is no dot.
  for (const char* picture : {"map.svg", "map.png"}) {
    // The changed PATH holds for this one command. The directory on it exists but is empty, so an
    // installed dot is not found either.
    EXPECT_EQ(Shell("PATH=" + dir.File("empty") + " " + PLOVE_MAP + " " + dir.File("tiny.yaml") +
                    " -o " + dir.File(picture) + " 2> " + dir.File("err")),
              1);
    EXPECT_EQ(dir.Read("err"), "plove-map: writing " + dir.File(picture) +
                                   " needs the dot program of Graphviz, which is not installed "
                                   "(on Debian: apt-get install graphviz); a .dot file can be "
                                   "written without it\n");
    EXPECT_EQ(Files(dir), (std::vector<std::string>{"empty", "err", "tiny.yaml"}));
  }
}

TEST(MapTool, DrawsTheMapAsSvgAndPngWithGraphviz) {
  if (FindProgram("dot").empty())
    GTEST_SKIP() << "Graphviz's dot is not installed: the picture is not drawn "
                    "(tools/install-graphviz installs it)";
  TempDir dir;
  dir.Write("tiny.yaml", kTinyGame);
  const std::string map = std::string(PLOVE_MAP) + " " + dir.File("tiny.yaml") + " -o ";
  ASSERT_EQ(Shell(map + dir.File("map.svg")), 0);
  const std::string svg = dir.Read("map.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  // The texts are looked for as they stand in the file, so the quotes in the tower's name are
  // still entities here.
  for (const char* text : {"Great Hall (2)", "Old &quot;Tower&quot; (7)", "pull lever", "any room"})
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  ASSERT_EQ(Shell(map + dir.File("map.png")), 0);
  // The eight bytes that begin every PNG file. They show that the output is a PNG and was not
  // changed as text on the way, but not what is drawn.
  EXPECT_EQ(dir.Read("map.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
  EXPECT_EQ(Files(dir), (std::vector<std::string>{"map.png", "map.svg", "tiny.yaml"}));
}

// dot draws on its standard output, into the file the map is written to:
// a stand-in dot that echoes its type and the graph shows what it got.
TEST(MapTool, DotDrawsIntoTheOutputFile) {
  TempDir dir;
  dir.Write("tiny.yaml", kTinyGame);
  std::filesystem::create_directory(dir.File("bin"));
  // Prints its arguments on one line and then copies its standard input. The output therefore
  // shows both how dot was called and which graph it was given.
  dir.Write("bin/dot", "#!/bin/sh\necho \"$@\"\ncat\n");
  // Written as a plain file, the script needs the execute permission before it can be run as a
  // program.
  std::filesystem::permissions(dir.File("bin/dot"), std::filesystem::perms::owner_all);
  std::filesystem::create_directory(dir.File("maps"));
  dir.Write("maps/map.svg", "the old picture");
  // The link's target is relative to the directory of the link, so it leads to maps/map.svg
  // wherever the test runs.
  ASSERT_EQ(::symlink("maps/map.svg", dir.File("map.svg").c_str()), 0);
  const std::string map = "PATH=" + dir.File("bin") + ":/usr/bin:/bin " + PLOVE_MAP + " " +
                          dir.File("tiny.yaml") + " -o ";
  ASSERT_EQ(Shell(map + dir.File("map.svg")), 0);
  // The new picture must arrive in the file behind the link, and the link must stay a link. Moving
  // a finished file over map.svg would replace the link and leave the old picture in maps.
  EXPECT_EQ(dir.Read("maps/map.svg"), std::string("-Tsvg\n") + kTinyDot);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("map.svg")));
  // This output does not exist beforehand, unlike the SVG above, so creating a new file is covered
  // as well.
  ASSERT_EQ(Shell(map + dir.File("map.png")), 0);
  EXPECT_EQ(dir.Read("map.png"), std::string("-Tpng\n") + kTinyDot);
  EXPECT_EQ(Files(dir),
            (std::vector<std::string>{"bin", "map.png", "map.svg", "maps", "tiny.yaml"}));
}

TEST(MapTool, AFailingDotLeavesNoHalfPicture) {
  TempDir dir;
  dir.Write("tiny.yaml", kTinyGame);
  // A dot that writes half a picture and fails.
  std::filesystem::create_directory(dir.File("bin"));
  dir.Write("bin/dot",
            "#!/bin/sh\nfor a; do case $a in -o*) echo half > \"${a#-o}\";; esac; done\n"
            "exit 3\n");
  std::filesystem::permissions(dir.File("bin/dot"), std::filesystem::perms::owner_all);
  // An existing picture gives the failed run something to lose: it has to be there unchanged
  // afterwards.
  dir.Write("map.svg", "the old picture");
  EXPECT_EQ(Shell("PATH=" + dir.File("bin") + ":/usr/bin:/bin " + PLOVE_MAP + " " +
                  dir.File("tiny.yaml") + " -o " + dir.File("map.svg") + " 2> " + dir.File("err")),
            1);
  EXPECT_EQ(dir.Read("err"), "plove-map: dot could not draw " + dir.File("map.svg") + "\n");
  EXPECT_EQ(dir.Read("map.svg"), "the old picture");
  EXPECT_EQ(Files(dir), (std::vector<std::string>{"bin", "err", "map.svg", "tiny.yaml"}));
}

}  // namespace
}  // namespace plove::toolkit::testing
