// A description packed and dumped again is the same description, and the
// files packed from a dump are the same files.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "database/loader.h"
#include "flow/main_loop.h"
#include "platform/memory_console.h"
#include "toolkit/description/fields.h"
#include "toolkit/description/tokens.h"
#include "toolkit/toolkit_support.h"

namespace plove::toolkit::testing {
namespace {

using plove::testing::TempDir;

// What the game in dir shows for a few commands, and whether it stopped
// on a file it could not read.
std::string Played(const TempDir& dir, const std::string& name) {
  MemoryConsole screen(true);
  screen.TypeKeys("look\rread coin\rlook\r");
  auto g = std::make_unique<Game>();
  g->Io = &screen;
  g->SaveDir = dir.Path();
  g->Opt.Plain = true;
  g->Opt.HasSeed = true;
  g->Opt.Seed = 1;
  try {
    RunGame(*g, GameArguments{{dir.File(name)}});
  } catch (const GameFileError&) {
    return screen.Transcript() + "\n(stopped)";
  }
  return screen.Transcript();
}

// The game of files, written into dir as FIX and loaded.
std::unique_ptr<Game> Loaded(const std::map<std::string, std::string>& files, const TempDir& dir) {
  for (const auto& [extension, bytes] : files) dir.Write("FIX" + extension, bytes);
  auto game = std::make_unique<Game>();
  game->GameDir = dir.Path();
  game->GameName = "FIX";
  LoadGame(*game);
  return game;
}

// Packs d into dir and dumps it back.
void PackAndDump(const GameDescription& d, const TempDir& dir, GameDescription& back) {
  WriteGameFiles(PackGame(d), dir.Path(), d.name);
  DumpGame(dir.Path() + "/" + d.name, back);
}

// A small game with every kind of part the format has.
const char* kFixture = R"(game: FIX
header: {start_room: 3, treasure_room: 2, max_score: 7, status_mode: 4, hour: 11, minute: 59,
         pm: true, minutes_per_turn: 3, max_noun: 205}
intro: "Héllo\n\n  indented line  \n"
title: "  Title\n"
instructions: "Read me.\nEND OF FILE\n"
verbs: {GET: [GRAB, SNATCH], DUMMY_VERB7: ' ODD  SPACING '}
questions: {3: {question: 'Why? ', answer: BECAUSE}}
messages: {1: One., 250: "", 17: "a\nb\n"}
rooms:
  2: {name: '\Hall\', exits: {north: 3, exit: 1017}, points: 2, help: Try harder.}
  3: {name: Yard, verb: PUSH, verb_words: [SHOVE], light_needed: 201, special: Whoosh.}
nouns:
  200: {name: BOX, short: A box, open: true, size: 9, location: 3, key: 201}
  201: {name: LAMP, location: 200, light_source: true, on: true, synonyms: [LAMP, LIGHT]}
  202: {name: HAT, location: 1000, wearable: true, position: near the box, placed_on: 200}
  203: {name: COIN, location: 1, points: 5, contents_count: 4, read: "HEADS\n"}
creatures:
  300: {name: ELF, location: 2, gender: 1, hostile: true, anger_limit: 2, description: An elf.}
  302: {name: OWL, location: 0, synonyms: ' OWL  BIRD '}
commands:
  - {verb: GET, noun: LAMP, tokens: [player_in_room 3, NOT flag_set 9, OR, 15 201, message 1]}
  - {verb: ANY, tokens: [after_verb, counter_above 1 -4, stop_scan]}
  - {verb: ASK, under: 300, tokens: [message 17, stop_verb]}
  - {verb: HELLO, under: ANYONE, verb_number: 1999, tokens: [raw 4660 0 0 7]}
  - verb: DUMMY_VERB7
    tokens: [redirect]
    redirect: {verb: VERB, noun: OBJECT, object: NOUN, under: GET}
)";

class RoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(RoundTrip, DumpOfPackIsTheSameDescriptionAndPackOfDumpTheSameFiles) {
  std::string source = GetParam() == std::string("demo") ? ReadSource("games/demo/demo.yaml")
                                                         : std::string(kFixture);
  GameDescription d, back, again;
  Read(source, d);
  TempDir dir;
  PackAndDump(d, dir, back);
  // The files hold the commands in filing order.
  std::stable_sort(
      d.commands.begin(), d.commands.end(),
      [](const AuthorCommand& a, const AuthorCommand& b) { return a.under < b.under; });
  EXPECT_EQ(FirstDifference(WriteDescription(back), WriteDescription(d)), "");

  ReadDescription("dumped.yaml", WriteDescription(back), again);
  EXPECT_EQ(FileDifferences(Packed(again), Packed(d)), "");
}

INSTANTIATE_TEST_SUITE_P(Games, RoundTrip, ::testing::Values("demo", "fixture"));

// Values a damaged or foreign game holds outside their fields' ranges (the
// interpreter plays on with them), and a command filed under a key no
// verb or creature has, are dumped as "raw N" and packed back as they
// stand; a value in range is still written and checked as before.
TEST(RoundTripFixture, ValuesOutOfRangeArePackedBackAsTheyStand) {
  GameDescription d;
  Read(kFixture, d);
  Game& g = *d.game;
  g.Nouns.Unjournaled()[0].Location = 2000;
  g.Nouns.Unjournaled()[1].Location = -7;
  g.Creatures.Unjournaled()[0].Location = 1001;
  g.Creatures.Unjournaled()[0].Gender = 49;
  d.commands[0].under = 150;  // a damaged index files a command under no verb or creature
  const std::string yaml = WriteDescription(d);
  for (const char* raw : {"location: raw 2000", "location: raw -7", "location: raw 1001",
                          "gender: raw 49", "under: raw 150"})
    EXPECT_NE(yaml.find(raw), std::string::npos) << raw << "\n" << yaml;
  GameDescription back;
  ReadDescription("dumped.yaml", yaml, back);
  EXPECT_EQ(FileDifferences(Packed(back), Packed(d)), "");
  EXPECT_THROW(ReadDescription("bad.yaml", "game: G\nnouns:\n  200: {location: raw 70000}\n", back),
               DescriptionError);
}

// A description line holding a line break (a damaged game's: the packer
// never writes one) is dumped as a list of lines, one an item, and packs
// back to the same lines rather than to one more.
TEST(RoundTripFixture, ALineHoldingALineBreakStaysOneLine) {
  GameDescription d;
  Read(kFixture, d);
  d.roomTexts[2].description = std::vector<std::string>{"one\ntwo", "three"};
  const std::string yaml = WriteDescription(d);
  GameDescription back;
  ReadDescription("dumped.yaml", yaml, back);
  ASSERT_TRUE(back.roomTexts[2].description.has_value()) << yaml;
  EXPECT_EQ(*back.roomTexts[2].description, (std::vector<std::string>{"one\ntwo", "three"}));
  EXPECT_EQ(FileDifferences(Packed(back), Packed(d)), "");
}

// A damaged description file that ends before the texts do: the game shows
// the lines it has and stops at the first missing one. The dump keeps the
// lines and counts the rest, and packs back to files that show the same
// and stop at the same place; a dump of those is the same dump.
TEST(RoundTripFixture, TextsPastTheEndOfTheDescriptionFileStopTheGameAlike) {
  GameDescription d;
  Read(kFixture, d);
  const std::map<std::string, std::string> packed = Packed(d);
  const std::size_t record = kTextLineSize;
  const struct {
    const char* what;
    std::size_t size;  // the description file's, in bytes
    bool stops;        // at the start, showing the intro
  } cases[] = {
      {"cut inside the intro", 2 * record, true},
      {"cut inside a record", 3 * record + 40, true},
      {"cut before the first text", record, true},
      {"emptied", 0, true},
      {"cut after the intro and a message", 6 * record, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::map<std::string, std::string> files = packed;
    files[".D$$"].resize(c.size);
    TempDir dir, again;
    for (const auto& [extension, bytes] : files) dir.Write("FIX" + extension, bytes);
    GameDescription dumped, back, redumped;
    DumpGame(dir.File("FIX"), dumped);
    const std::string yaml = WriteDescription(dumped);
    EXPECT_NE(yaml.find("past_the_end"), std::string::npos) << yaml;
    ASSERT_NO_THROW(ReadDescription("dumped.yaml", yaml, back)) << yaml;
    EXPECT_EQ(FileDifferences(Packed(back), Packed(dumped)), "") << yaml;
    WriteGameFiles(PackGame(back), again.Path(), "FIX");
    const std::string before = Played(dir, "FIX");
    EXPECT_EQ(before.ends_with("(stopped)"), c.stops) << before;
    EXPECT_EQ(Played(again, "FIX"), before);
    DumpGame(again.File("FIX"), redumped);
    EXPECT_EQ(FirstDifference(WriteDescription(redumped), yaml), "");
  }
}

// Texts past the end pack with the lines they have as the file's last
// ones, so those lines must end alike: a description whose texts do not
// is refused rather than packed to a game that shows something else.
TEST(RoundTripFixture, TextsPastTheEndMustEndAlike) {
  GameDescription d;
  Read(kFixture, d);
  d.intro = std::vector<std::string>{"one", "two"};
  d.intro->pastTheEnd = 3;
  d.messages[1] = std::vector<std::string>{"two"};
  d.messages[1]->pastTheEnd = 1;
  d.messages[17] = TextLines{};
  d.messages[17]->pastTheEnd = 30000;
  auto laid = std::make_unique<Game>();
  const std::vector<std::string> lines = LayOutTexts(d, *laid);
  ASSERT_GE(lines.size(), 3u);
  const auto end = static_cast<std::int16_t>(lines.size());
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(laid->IntroDescr.Start, end - 2);
  EXPECT_EQ(laid->IntroDescr.Lines, 5);
  EXPECT_EQ(laid->MessageDescr[1].Start, end - 1);
  EXPECT_EQ(laid->MessageDescr[1].Lines, 2);
  EXPECT_EQ(laid->MessageDescr[17].Start, end);
  EXPECT_EQ(laid->MessageDescr[17].Lines, 30000);

  d.messages[1] = std::vector<std::string>{"three"};
  d.messages[1]->pastTheEnd = 1;
  EXPECT_THROW(PackGame(d), PackError);
  d.messages[1]->assign({"two"});
  d.messages[17]->assign({"one", "two"});
  d.messages[17]->pastTheEnd = 32766;
  EXPECT_THROW(PackGame(d), PackError);  // more lines than a text can have
}

// The title dumped is the packer's title without the "END OF FILE" line it
// adds; of a title file that does not end so, the lines the interpreter
// shows: those before the first "END OF FILE", and without one all but the
// last, which it never shows. The packer ends it with that line again.
TEST(RoundTripFixture, TheTitleDumpedIsTheTitleShown) {
  GameDescription d;
  Read(kFixture, d);
  std::map<std::string, std::string> files = Packed(d);
  const struct {
    std::string file;
    std::vector<std::string> shown;
  } cases[] = {
      {"A\r\nB\r\nEND OF FILE\r\n", {"A", "B"}},
      {"A\r\nB\r\n", {"A"}},
      {"A\r\nEND OF FILE\r\nB\r\nEND OF FILE\r\n", {"A", "END OF FILE", "B"}},
      {"A\r\nEND OF FILE\r\nB\r\n", {"A"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    TempDir dir;
    files[".TTL"] = c.file;
    for (const auto& [extension, bytes] : files) dir.Write("FIX" + extension, bytes);
    GameDescription dumped;
    DumpGame(dir.File("FIX"), dumped);
    ASSERT_TRUE(dumped.title.has_value()) << c.file;
    EXPECT_EQ(*dumped.title, c.shown) << c.file;
  }
}

// Damage to the header, the records and the command file that the
// interpreter plays on with dumps to a description that packs back to the
// same files: a redirect token with no redirect record after it, or a
// redirect record after a command that holds the code only as a
// parameter, or one that names no index entry, a carriage return inside a header text,
// any byte in a record's word list, a start room that is no room, an
// instructions line the description file could not code, a long title, a
// count of rooms, nouns or creatures below 0 (the game has none of the
// kind; where a count is compared, as a location that is a room when it is
// at most the rooms' count, only the same count plays the same).
TEST(RoundTripFixture, DamagedHeadersAndCommandsThatLoadPackBackTheSame) {
  const std::string redirect = std::to_string(CodeOf(Token::Redirect));
  const std::string lone = std::string(kFixture) + "  - {verb: LOOK, tokens: [raw " + redirect +
                           " " + redirect + " 0 7]}\n";
  std::string tokenAsParameter = kFixture;
  tokenAsParameter.replace(tokenAsParameter.find("tokens: [redirect]"), 18,
                           "tokens: [raw 157 " + redirect + "]");
  std::string farTarget = kFixture;
  farTarget.replace(farTarget.find("under: GET}"), 11, "under: GET, verb_number: 12298}");
  auto edited = [](std::string from, std::string to, const char* file = ".DA1") {
    return [=](std::map<std::string, std::string>& files) {
      std::string& bytes = files.at(file);
      const std::size_t at = bytes.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      bytes.replace(at, from.size(), to);
    };
  };
  // The header's line 6 counts the rooms, 7 the nouns, 8 the creatures.
  auto counted = [](int line, std::string count) {
    return [=](std::map<std::string, std::string>& files) {
      std::string& header = files.at(".DA1");
      std::size_t at = 0;
      for (int l = 1; l < line; ++l) at = header.find('\n', at) + 1;
      header.replace(at, header.find('\r', at) - at, count);
    };
  };
  const std::string noRooms = "game: FIX\nheader: {start_room: raw 20, max_room: 0}\n";
  const std::string aRoom = "game: FIX\nrooms: {2: {name: Hall}}\n";
  const struct {
    const char* what;
    std::string yaml;
    std::function<void(std::map<std::string, std::string>&)> damage;
  } cases[] = {
      {"a redirect token alone", lone, [](std::map<std::string, std::string>&) {}},
      {"a redirect to no index entry", farTarget, [](std::map<std::string, std::string>&) {}},
      {"a redirect record after a redirect code that is a parameter", tokenAsParameter,
       [](std::map<std::string, std::string>&) {}},
      {"a carriage return in a question", kFixture, edited("Why? \r\n", "Wh\ry? \r\n")},
      {"a carriage return in a verb's words", kFixture, edited(" GRAB ", " GR\rAB ")},
      {"a carriage return in an odd word list", kFixture, edited(" ODD ", " O\rDD ")},
      {"a line break in a noun's words", kFixture, edited(" LAMP LIGHT ", " LA\nP LIGHT ", ".DA3")},
      {"a word too long for a word", kFixture,
       edited("\f LAMP LIGHT " + std::string(12, '\0'), "\x18 LAMPLAMPLAMPLAMPLAMPLIG", ".DA3")},
      {"an end mark in a noun's words", kFixture,
       edited(" LAMP LIGHT ", " LA\x1aP LIGHT ", ".DA3")},
      {"a character the description file cannot code, in the instructions", kFixture,
       edited("Read me.", "\x1fRead me.", ".INS")},
      {"a title line longer than any other", kFixture,
       edited("  Title", "  Title" + std::string(300, 'x'), ".TTL")},
      {"a start room above the last", kFixture, edited("3\r\n2\r\n", "150\r\n2\r\n")},
      {"a start room below the first", kFixture, edited("3\r\n2\r\n", "-3\r\n2\r\n")},
      {"rooms counted below 0",
       noRooms + "nouns: {200: {name: BOX}}\ncreatures: {300: {name: ELF}}\n", counted(6, "-1")},
      {"nouns counted below 0", aRoom + "creatures: {300: {name: ELF, location: 2}}\n",
       counted(7, "-1")},
      {"creatures counted below 0", aRoom + "nouns: {200: {name: BOX, location: 2}}\n",
       counted(8, "-5")},
      {"the lowest count there is", noRooms, counted(6, "-32768")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameDescription d;
    Read(c.yaml, d);
    std::map<std::string, std::string> files = Packed(d);
    c.damage(files);
    TempDir dir;
    for (const auto& [extension, bytes] : files) dir.Write("FIX" + extension, bytes);
    auto game = std::make_unique<Game>();
    game->GameDir = dir.Path();
    game->GameName = "FIX";
    ASSERT_NO_THROW(LoadGame(*game));
    GameDescription dumped, back;
    DumpGame(dir.File("FIX"), dumped);
    const std::string yaml = WriteDescription(dumped);
    ASSERT_NO_THROW(ReadDescription("dumped.yaml", yaml, back)) << yaml;
    EXPECT_EQ(FileDifferences(Packed(back), files), "");
  }
  // An instructions line longer than the screen's is dumped as it is shown.
  {
    GameDescription d, dumped;
    Read(kFixture, d);
    std::map<std::string, std::string> files = Packed(d);
    files[".INS"] = std::string(100, 'x') + "\r\nEND OF FILE\r\n";
    TempDir dir;
    for (const auto& [extension, bytes] : files) dir.Write("FIX" + extension, bytes);
    DumpGame(dir.File("FIX"), dumped);
    ASSERT_TRUE(dumped.instructions.has_value());
    EXPECT_EQ(*dumped.instructions,
              (std::vector<std::string>{std::string(80, 'x'), "END OF FILE"}));
  }
  // An author's carriage return is still refused; one ending a text could
  // not be kept by the header even so.
  GameDescription back;
  for (const char* q : {"'A\rB'", "{raw: \"AB\\r\"}", "{raw: \"A\\nB\"}"})
    EXPECT_THROW(
        ReadDescription("q.yaml",
                        std::string("game: G\nquestions: {1: {question: ") + q + ", answer: X}}\n",
                        back),
        DescriptionError)
        << q;
}

// A header text the header's line cut at its 80 characters just after a
// carriage return (a damaged line, longer than any the packer writes) keeps
// that carriage return in the game the interpreter plays. It dumps as
// {raw: TEXT} and packs back to a line that loads to the same text: the
// packer writes a byte after it for the loader's cut to drop.
TEST(RoundTripFixture, AHeaderTextCutJustAfterACarriageReturnPacksBackTheSame) {
  const struct {
    const char* what;
    std::string line, damaged;
    std::function<const StoredLine&(const Game&)> text;
  } cases[] = {
      {"a question", "Why? ", "Why?" + std::string(75, 'x') + "\rcut off",
       [](const Game& g) -> const StoredLine& { return g.Questions[3]; }},
      {"an answer", "BECAUSE", "BECAUSE" + std::string(72, ' ') + "\r\r\r.",
       [](const Game& g) -> const StoredLine& { return g.Answers[3]; }},
      {"a verb's words", " GRAB SNATCH ", " GRAB SNATCH" + std::string(67, ' ') + "\r\rX",
       [](const Game& g) -> const StoredLine& { return g.VerbSynonyms[VerbNumber("GET")]; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameDescription d, dumped, back, again;
    Read(kFixture, d);
    std::map<std::string, std::string> files = Packed(d);
    std::string& header = files.at(".DA1");
    const std::size_t at = header.find("\n" + c.line + "\r\n");
    ASSERT_NE(at, std::string::npos);
    header.replace(at + 1, c.line.size(), c.damaged);
    TempDir dir, packed;
    std::unique_ptr<Game> damaged;
    ASSERT_NO_THROW(damaged = Loaded(files, dir));
    ASSERT_EQ(c.text(*damaged).size(), StoredLine::kCapacity);
    ASSERT_TRUE(c.text(*damaged).view().ends_with('\r'));

    DumpGame(dir.File("FIX"), dumped);
    const std::string yaml = WriteDescription(dumped);
    ASSERT_NO_THROW(ReadDescription("dumped.yaml", yaml, back)) << yaml;
    std::unique_ptr<Game> loaded;
    ASSERT_NO_THROW(loaded = Loaded(Packed(back), packed));
    EXPECT_EQ(c.text(*loaded).view(), c.text(*damaged).view());
    DumpGame(packed.File("FIX"), again);
    EXPECT_EQ(FirstDifference(WriteDescription(again), yaml), "");
  }
  // A shorter one would lose its carriage return to the header's line end.
  GameDescription d;
  Read(kFixture, d);
  d.game->Texts.Set(d.game->Answers[3], "AB\r");
  EXPECT_THROW(PackGame(d), PackError);
}

// A game of no rooms at all (its start room is none either) is one the
// interpreter loads; its dump packs back to the same files.
TEST(RoundTripFixture, AGameWithNoRoomsPacksBackTheSame) {
  GameDescription d, dumped, back;
  Read("game: FIX\nheader: {start_room: raw 20, max_room: 0}\n", d);
  const std::map<std::string, std::string> files = Packed(d);
  EXPECT_EQ(files.at(".DA2"), "");
  TempDir dir;
  for (const auto& [extension, bytes] : files) dir.Write("FIX" + extension, bytes);
  DumpGame(dir.File("FIX"), dumped);
  const std::string yaml = WriteDescription(dumped);
  ASSERT_NO_THROW(ReadDescription("dumped.yaml", yaml, back)) << yaml;
  EXPECT_EQ(FileDifferences(Packed(back), files), "");
}

// A game the interpreter loads, its room, noun and creature files changed
// byte by byte, dumps to a description that packs back to the files the
// dump read.
TEST(RoundTripFixture, DamagedRecordsThatLoadPackBackTheSame) {
  GameDescription d;
  Read(kFixture, d);
  const std::map<std::string, std::string> packed = Packed(d);
  std::mt19937 random(1);
  const char* files[] = {".DA2", ".DA3", ".DA4"};
  int loaded = 0;
  for (int round = 0; round < 1500; ++round) {
    std::map<std::string, std::string> damaged = packed;
    std::string& file = damaged[files[random() % 3]];
    const char digit = static_cast<char>('0' + random() % 10);
    file[random() % file.size()] = random() % 2 == 0 ? digit : static_cast<char>(random() % 256);
    TempDir dir;
    for (const auto& [extension, bytes] : damaged) dir.Write("FIX" + extension, bytes);
    auto game = std::make_unique<Game>();
    game->GameDir = dir.Path();
    game->GameName = "FIX";
    try {
      LoadGame(*game);
    } catch (const GameFileError&) {
      continue;  // refused: nothing to dump
    }
    ++loaded;
    GameDescription dumped, back;
    DumpGame(dir.File("FIX"), dumped);
    ASSERT_NO_THROW(ReadDescription("dumped.yaml", WriteDescription(dumped), back))
        << "round " << round;
    std::map<std::string, std::string> again = Packed(back);
    std::map<std::string, std::string> direct = Packed(dumped);
    EXPECT_EQ(FileDifferences(again, direct), "") << "round " << round;
  }
  EXPECT_GT(loaded, 500);
}

TEST(RoundTripFixture, KeepsWhatTheFormatSpellsOut) {
  GameDescription d;
  Read(kFixture, d);
  Game& g = *d.game;
  EXPECT_EQ(g.MaxRoom, 3);
  EXPECT_EQ(g.MaxNoun, 205);      // declared above the highest noun
  EXPECT_EQ(g.MaxCreature, 302);  // 301 between them at its defaults
  EXPECT_EQ(g.Creature(301).Name, "none");
  EXPECT_EQ(g.VerbSynonyms[33], " GRAB SNATCH ");
  EXPECT_EQ(g.VerbSynonyms[VerbNumber("DUMMY_VERB7")], " ODD  SPACING ");
  EXPECT_EQ(g.Nouns[1].Synonyms, " LAMP LIGHT ");
  EXPECT_TRUE(g.Nouns[1].HasSynonyms);
  EXPECT_FALSE(g.Nouns[0].HasSynonyms);
  EXPECT_EQ(g.Nouns[2].Adjective, " ");      // the default adjective
  EXPECT_TRUE(g.Nouns[0].HasPlacedObjects);  // the hat is placed near it
  EXPECT_EQ(g.Nouns[0].ContentsCount, 1);    // the lamp inside
  EXPECT_EQ(g.Nouns[3].ContentsCount, 4);    // given, not derived
  EXPECT_EQ(g.Rooms[3].ContentsCount, 1);    // the box
  EXPECT_EQ(g.CarriedCount, 1);
  EXPECT_EQ(g.WornCount, 1);
  EXPECT_EQ(g.Questions[3], "Why? ");
  EXPECT_EQ(g.Questions[4], "NONE");
  ASSERT_TRUE(d.intro.has_value());
  EXPECT_EQ(*d.intro, (std::vector<std::string>{"H\x82llo", "", "  indented line  "}));
  ASSERT_TRUE(d.messages[250].has_value());
  EXPECT_TRUE(d.messages[250]->empty());  // a text of no lines still exists
}

TEST(RoundTripFixture, FilesCommandsByVerbAndLaysOutTheIndex) {
  GameDescription d;
  Read(kFixture, d);
  auto laid = std::make_unique<Game>();
  LayOutCommands(d, *laid);
  // ANY (0), GET (33), DUMMY_VERB7 (68) and its target, ANYONE (106), ELF (300).
  ASSERT_EQ(laid->CommandCount, 6);
  EXPECT_EQ(laid->Commands[1].Verb, "ANY");
  EXPECT_EQ(laid->Commands[2].Verb, "GET");
  EXPECT_EQ(laid->Commands[3].Verb, "DUMMY_VERB7");
  EXPECT_EQ(laid->Commands[4].VerbNumber, 2033);
  EXPECT_EQ(laid->Commands[4].Noun, "OBJECT");
  EXPECT_EQ(laid->Commands[5].VerbNumber, 1999);
  EXPECT_EQ(laid->Commands[6].Verb, "ASK");
  struct Range {
    int key, start, end;
  };
  for (Range r : {Range{0, 1, 1}, Range{33, 2, 2}, Range{68, 3, 4}, Range{106, 5, 5},
                  Range{300, 6, 6}, Range{34, 0, -1}, Range{107, 0, -1}}) {
    EXPECT_EQ(laid->StartIndex[r.key], r.start) << r.key;
    EXPECT_EQ(laid->EndIndex[r.key], r.end) << r.key;
  }
  const auto& t = laid->Commands[2].Tokens;
  EXPECT_EQ((std::vector<int>(t.begin() + 1, t.begin() + 10)),
            (std::vector<int>{0, 3, 92, 59, 9, 93, 15, 201, 157}));
  EXPECT_EQ(laid->Commands[5].Tokens[1], 4660);
}

TEST(RoundTripFixture, LaysTextsOutAfterAnEmptyFirstRecord) {
  GameDescription d;
  Read(kFixture, d);
  auto laid = std::make_unique<Game>();
  std::vector<std::string> lines = LayOutTexts(d, *laid);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(laid->IntroDescr.Start, 1);
  EXPECT_EQ(laid->IntroDescr.Lines, 3);
  EXPECT_EQ(laid->MessageDescr[1].Start, 4);
  EXPECT_EQ(laid->MessageDescr[17].Start, 5);
  EXPECT_EQ(laid->MessageDescr[17].Lines, 2);
  EXPECT_EQ(laid->MessageDescr[2].Start, 0);  // no text
  EXPECT_EQ(laid->MessageDescr[250].Start, 7);
  EXPECT_EQ(laid->MessageDescr[250].Lines, 0);
  EXPECT_EQ(lines[laid->HelpDescr[2].Start], "Try harder.");
}

TEST(RoundTripFixture, UndefinedBytesOfACompiledGameComeBackAsZeros) {
  GameDescription d, back;
  Read(kFixture, d);
  TempDir dir;
  std::map<std::string, std::string> files = Packed(d);
  std::string rooms = files[".DA2"];
  rooms.replace(7, 24, 24, '\xAA');  // past the name "\Hall\" of room 2
  dir.Write("FIX.DA2", rooms);
  for (const auto& [ext, bytes] : files)
    if (ext != ".DA2") dir.Write("FIX" + ext, bytes);
  DumpGame(dir.File("fix"), back);  // any letter case finds the game
  EXPECT_EQ(FileDifferences(Packed(back), files), "");
}

TEST(RoundTripFixture, KeepsTheIndexOfACommandTableLaidOutElsewhere) {
  GameDescription d, back, again;
  Read(kFixture, d);
  TempDir dir;
  std::map<std::string, std::string> files = Packed(d);
  // Exchange the first two records (ANY and GET) and their index entries.
  std::string& table = files[".DA5"];
  std::string first = table.substr(0, kCommandRecordSize);
  table.replace(0, kCommandRecordSize, table.substr(kCommandRecordSize, kCommandRecordSize));
  table.replace(kCommandRecordSize, kCommandRecordSize, first);
  std::vector<std::string> header;
  std::stringstream in(files[".DA1"]);
  for (std::string line; std::getline(in, line);) header.push_back(line);
  std::size_t index = 0;
  while (header[index] != "TRUE\r") ++index;
  auto entry = [&](int key, int start, int end) {
    header[index + 1 + 2 * key] = std::to_string(start) + "\r";
    header[index + 2 + 2 * key] = std::to_string(end) + "\r";
  };
  entry(0, 2, 2);
  entry(33, 1, 1);
  files[".DA1"].clear();
  for (const std::string& line : header) files[".DA1"] += line + "\n";
  for (const auto& [ext, bytes] : files) dir.Write("FIX" + ext, bytes);
  DumpGame(dir.File("FIX"), back);
  EXPECT_TRUE(back.keepIndex);
  ReadDescription("dumped.yaml", WriteDescription(back), again);
  EXPECT_EQ(FileDifferences(Packed(again), files), "");
}

TEST(FormatDocument, ItsExampleIsAGoodGame) {
  std::string doc = ReadSource("docs/game-format.md");
  std::size_t from = doc.find("```yaml\n");
  ASSERT_NE(from, std::string::npos);
  from += 8;
  GameDescription d;
  Read(doc.substr(from, doc.find("```", from) - from), d);
  EXPECT_EQ(d.name, "CELLAR");
  EXPECT_EQ(d.commands.size(), 2u);
}

// Every record field has its row in the table of its object kind.
TEST(FormatDocument, DescribesEveryField) {
  const std::string doc = ReadSource("docs/game-format.md");
  // The field names in the first column of a section's table.
  auto namesIn = [&](const std::string& heading) {
    std::set<std::string> names;
    std::size_t at = doc.find("\n## " + heading + "\n");
    EXPECT_NE(at, std::string::npos) << heading;
    const std::size_t end = doc.find("\n## ", at + 1);
    while ((at = doc.find("\n| `", at)) < end) {
      const std::size_t cellEnd = doc.find(" |", at + 3);
      const std::string cell = doc.substr(at + 3, cellEnd - at - 3);
      for (std::size_t b = cell.find('`'); b != std::string::npos; b = cell.find('`', b + 1)) {
        const std::size_t e = cell.find('`', b + 1);
        names.insert(cell.substr(b + 1, e - b - 1));
        b = e;
      }
      at = cellEnd;
    }
    return names;
  };
  auto expectRows = [&](const std::string& heading, const auto& fields) {
    const std::set<std::string> names = namesIn(heading);
    for (const auto& f : fields) EXPECT_EQ(names.count(f.name), 1u) << heading << ": " << f.name;
  };
  expectRows("Rooms", RoomFields());
  expectRows("Nouns", NounFields());
  expectRows("Creatures", CreatureFields());
}

}  // namespace
}  // namespace plove::toolkit::testing
