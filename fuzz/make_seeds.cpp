// Makes the seed corpora and dictionaries of the fuzz targets from the
// demo, the end-to-end cases and the walkthrough:
//
//   fuzz_make_seeds SOURCE_DIR OUT_DIR
//
// writes OUT_DIR/TARGET/* (one seed a file) and OUT_DIR/TARGET.dict.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "database/model.h"
#include "flow/main_loop.h"
#include "game_set.h"
#include "platform/memory_console.h"
#include "support.h"
#include "toolkit/description/fields.h"
#include "toolkit/description/format.h"
#include "toolkit/description/packer.h"
#include "toolkit/description/tokens.h"

namespace {

namespace fs = std::filesystem;
using namespace plove;
using namespace plove::toolkit;

// A path that cannot be opened gives an empty string, not an error; SaveOf counts on this to tell
// that a game wrote no save. Binary mode keeps CR LF line ends and control bytes as they are in
// the file.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Makes the folders on the way to path first, so callers can name a target folder that does not
// exist yet. A file already there is replaced, and empty bytes still make an empty file.
void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The "game" and "input" sections of an end-to-end case, and the game
// file it names when it has no game section.
struct CaseParts {
  std::string game, input, gameFile;
};

// A line that begins with "--- " switches section, and only "game" and "input" are kept; any other
// heading sets section to null, so the lines under it are dropped. The test for "game:" comes
// last, so a line with that start inside a kept section stays part of that section's text.
CaseParts ReadCase(const std::string& text) {
  CaseParts c;
  std::string* section = nullptr;
  std::istringstream lines(text);
  std::string line;
  // getline takes the newline off and the loop puts one back, so a kept section always ends in a
  // newline, even when the file does not.
  while (std::getline(lines, line)) {
    if (line.rfind("--- ", 0) == 0) {
      section = line == "--- game" ? &c.game : line == "--- input" ? &c.input : nullptr;
    } else if (section) {
      *section += line + "\n";
    } else if (line.rfind("game:", 0) == 0) {
      c.gameFile = line.substr(line.find_first_not_of(' ', 5));
    }
  }
  return c;
}

// Descriptions by name, and typed inputs by name.
struct Sources {
  // Being maps, these are walked in name order, whatever order the directory gives its files in.
  // GameSetSeeds numbers its worlds from that order, so the numbers stay the same from run to run
  // over the same cases.
  std::map<std::string, std::string> descriptions, inputs;
};

Sources Collect(const fs::path& source) {
  Sources s;
  s.descriptions["demo"] = ReadText(source / "games/demo/demo.yaml");
  for (const auto& entry : fs::directory_iterator(source / "tests/e2e/cases")) {
    std::string name = entry.path().stem().string();
    CaseParts c = ReadCase(ReadText(entry.path()));
    // A case may give a description, an input or both, under the same name. GameSetSeeds pairs
    // them by that name, so an input whose case has no game section becomes a seed for the session
    // and library targets but not for the many-games target.
    if (!c.game.empty()) s.descriptions[name] = c.game;
    if (!c.input.empty()) s.inputs[name] = c.input;
  }
  s.inputs["walkthrough"] = ReadText(source / "tests/e2e/demo_walkthrough.txt");
  return s;
}

void LoaderSeeds(const Sources& s, const fs::path& out) {
  // Each description becomes one container with all its packed files, named as the loader expects
  // them on disk: names[i] belongs to files[i]. The loader target takes the game's name from the
  // first usable file name, up to its first dot.
  for (const auto& [name, yaml] : s.descriptions) {
    GameDescription d;
    try {
      ReadDescription(name, yaml, d);
      std::vector<GameFile> files = PackGame(d);
      std::vector<std::string> names;
      for (const GameFile& f : files) names.push_back(d.name + f.extension);
      std::vector<fuzz::ContainedFile> contained;
      for (std::size_t i = 0; i < files.size(); ++i)
        contained.push_back({names[i], files[i].bytes});
      Write(out / name, fuzz::WriteContainer(contained));
    } catch (const std::exception& e) {
      // Here a description that does not pack is reported and passed over, and the other seeds are
      // still written; GameSetSeeds ends the program in that case.
      std::fprintf(stderr, "fuzz_make_seeds: %s: %s\n", name.c_str(), e.what());
    }
  }
}

// Plays the walkthrough on the demo with a save every few lines and keeps
// the save files.
void SaveSeeds(const Sources& s, const fs::path& out) {
  // The scratch directory must exist and hold the demo before RunGame below, which both loads the
  // game from it and saves into it.
  fuzz::MakeScratchDirectory();
  fuzz::WriteDemoGame();
  std::istringstream walk(s.inputs.at("walkthrough"));
  std::string keys, line;
  for (int n = 0; std::getline(walk, line); ++n) {
    keys += line + "\r";
    if (n % 4 == 0) keys += "save\rS" + std::to_string(n) + "\r";
  }
  MemoryConsole screen(true);
  screen.TypeKeys(keys);
  auto g = std::make_unique<Game>();
  g->Io = &screen;
  g->SaveDir = fuzz::Scratch();
  g->Opt.Plain = true;
  g->Opt.HasSeed = true;
  RunGame(*g, GameArguments{{fuzz::InScratch("DEMO")}});
  // copy_file neither creates the folder nor overwrites, so out must exist and must not yet hold
  // files of these names.
  for (const auto& entry : fs::directory_iterator(fuzz::Scratch()))
    if (entry.path().extension() == ".SAV")
      fs::copy_file(entry.path(), out / entry.path().filename());
}

// The games of the many-games target, packed into OUT/worlds/NN (NN in
// the order the first byte of an input chooses them): the generated set,
// the demo and the end-to-end cases' games. Each one's walkthroughs are
// its seeds, behind the byte that chooses it.
std::set<std::string> GameWords(const std::string& yaml);

// Each line keeps its newline, and a CR before it stays too, so Joined over all the lines gives
// the text back, with a newline added if the last line had none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line + "\n");
  return lines;
}

// A count beyond the number of lines takes them all.
std::string Joined(const std::vector<std::string>& lines, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i];
  return text;
}

// A game's save after a few moves, played in its folder; empty when the
// game made none.
std::string SaveOf(const fs::path& folder, const std::string& name) {
  MemoryConsole screen(true);
  // The answer to the save prompt, GOOD, is the file name read back below. The file also stays in
  // the game's folder, where the games target picks up every .SAV as a save to restore.
  screen.TypeKeys("take lamp\rnorth\rsave\rGOOD\rquit\ry\r");
  auto g = std::make_unique<Game>();
  g->Io = &screen;
  g->SaveDir = folder.string();
  g->Opt.Plain = true;
  g->Opt.HasSeed = true;
  RunGame(*g, GameArguments{{(folder / name).string()}});
  return ReadText(folder / "GOOD.SAV");
}

// Saves for RESTORE to find beside a game: its own, one of another game,
// and damaged ones (cut short, a word for a number, a number out of
// range, the wrong count of records, the player nowhere, empty).
void WriteSaves(const fs::path& folder, const std::string& own, const std::string& other) {
  std::vector<std::string> lines = Lines(own);
  // The largest index changed below is 18, so a save must have at least 19 lines; this check
  // leaves room for that and also turns away the empty text of a game that made no save. Such a
  // folder gets no OTHER.SAV either.
  if (lines.size() < 20) return;
  // Works on a copy, so each damaged save differs from the good one in a single line. The index
  // counts from 0: changed(18, "0") replaces the nineteenth line.
  auto changed = [&](std::size_t at, const std::string& value) {
    std::vector<std::string> l = lines;
    l[at] = value + "\r\n";
    return Joined(l, l.size());
  };
  Write(folder / "SHORT.SAV", Joined(lines, lines.size() / 2));
  Write(folder / "WORD.SAV", changed(2, "many"));
  // 40000 is still a well-formed number but lies past 32767, the top of a signed 16-bit one, so it
  // tests the range and not the reading of digits, which WORD.SAV does.
  Write(folder / "HUGE.SAV", changed(2, "40000"));
  Write(folder / "RECORDS.SAV", changed(1, "9999"));
  Write(folder / "NOWHERE.SAV", changed(18, "0"));
  Write(folder / "EMPTY.SAV", "");
  // Empty for the first game, as no save has been made before it.
  if (!other.empty()) Write(folder / "OTHER.SAV", other);
}

void GameSetSeeds(const Sources& s, const fs::path& worlds, const fs::path& out,
                  std::set<std::string>& words) {
  // The order of this list is the contract with the games target: a game's place here is both its
  // folder number and the first byte of its seeds. Generated games come first, then the demo, then
  // the cases by name.
  std::vector<fuzz::SetGame> games = fuzz::GeneratedGames();
  games.push_back({"demo", s.descriptions.at("demo"), {s.inputs.at("walkthrough")}});
  for (const auto& [name, yaml] : s.descriptions) {
    // Already added above, with the walkthrough that is stored under another name than the
    // description.
    if (name == "demo") continue;
    fuzz::SetGame g{name, yaml, {}};
    if (s.inputs.count(name)) g.walkthroughs.push_back(s.inputs.at(name));
    games.push_back(std::move(g));
  }
  int index = 0;
  std::string previousSave;
  for (const fuzz::SetGame& game : games) {
    GameDescription d;
    try {
      ReadDescription(game.name, game.description, d);
      std::vector<GameFile> files = PackGame(d);
      char dir[8];
      // The target sorts the folders by name, so two digits keep that order equal to the numbers:
      // "02" comes before "10". This holds below 100 games, since "100" would sort before "11".
      std::snprintf(dir, sizeof dir, "%02d", index);
      for (const GameFile& f : files) Write(worlds / dir / (d.name + f.extension), f.bytes);
      std::string save = SaveOf(worlds / dir, d.name);
      WriteSaves(worlds / dir, save, previousSave);
      // A game that made no save leaves the earlier one in place, so OTHER.SAV is always from the
      // nearest earlier game that had one.
      if (!save.empty()) previousSave = save;
      std::set<std::string> own = GameWords(game.description);
      words.insert(own.begin(), own.end());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "fuzz_make_seeds: %s: %s\n", game.name.c_str(), e.what());
      // Going on would leave a folder out, and every later game would move down one place in the
      // target's list, so that the first byte of its seeds chose a different game.
      std::exit(1);
    }
    int n = 0;
    // Each walkthrough in plain text, and on the full screen with Enter
    // as the keyboard sends it.
    for (const std::string& typed : game.walkthroughs) {
      std::string keys = typed;
      // The plain seed keeps its newlines, as lines on a pipe; only this copy gets CR for Enter.
      for (char& ch : keys) ch = ch == '\n' ? '\r' : ch;
      Write(out / (game.name + "-" + std::to_string(n)), static_cast<char>(index) + typed);
      // The high bit asks for the full screen and the low seven bits still choose the game: game 3
      // gets the first byte 0x03 for the plain seed and 0x83 here. The number goes up only in this
      // second call, so both seeds of a walkthrough share it.
      Write(out / (game.name + "-screen-" + std::to_string(n++)),
            static_cast<char>(index | 0x80) + keys);
    }
    ++index;
  }
}

// Typed bytes for the terminal target: the walkthrough as a terminal
// sends it (Enter as CR), with cursor and function keys, UTF-8 and Latin-1
// letters, and resize events before some of them.
void TerminalSeeds(const Sources& s, const fs::path& out) {
  std::string walk;
  for (char ch : s.inputs.at("walkthrough")) walk += ch == '\n' ? '\r' : ch;
  const std::string none(1, '\x20');
  // At most the first 3000 characters; a shorter walkthrough is taken whole.
  Write(out / "walkthrough", none + walk.substr(0, 3000));
  // Edits in the middle of a line: after "north", two cursor-lefts and Delete take out the "t" and
  // the x goes in its place, "norxh" in a usual line editor. Home and End come in both their
  // forms, then Delete and Backspace bytes, cursor-up on an empty line, and function keys.
  Write(out / "editing", none + "north\x1b[D\x1b[D\x1b[3~x\x1b[H\x1b[F\x1bOH\x1bOF\x7f\x08\r" +
                             "keys\r\x1b[A\r\x1b[2~lo\x1b[Cok\r\x1bOP\x1b[15~\x1b[24~\r");
  // UTF-8 letters of two, three and four bytes, then a lone Latin-1 byte, then a lead byte
  // followed by "(" where a continuation byte belongs, and a continuation byte with no lead.
  Write(out / "letters",
        none + "say caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\x9a\r" + "get l\xe9mp\r\xc3(\xa9\r");
  Write(out / "control", none + "look\x03\x1c\x1a\x04\x0b\x15\x1b\x1b\r");
  Write(out / "more", none + "verbose\rlook\rlook\rlook\rlook\rlook\rlook\r \r \r");
  Write(out / "colours", none + "color\r\x1b[B\x1b[B\r\x1b[A\x1b\r");
  // The length is given because the second byte is zero: without it the string would end after the
  // first byte.
  Write(out / "resize", std::string("\x0f\x00\x02\x05", 4) + "look\rinventory\rnorth\r");
}

void ColourSeeds(const fs::path& out) {
  // Number lists with CR LF and with LF ends, an empty file, then oddities: leading blanks, a plus
  // sign, a word after the number, a negative, a number over 255, a blank line, no newline at the
  // end, and a 0x1A byte in the middle of the list.
  const char* seeds[] = {"7\r\n0\r\n15\r\n0\r\n0\r\n7\r\n", "14\n1\n15\n4\n0\n3\n", "",
                         " +12 bright\n-1\n300\nx\n\n7", "1\n2\n3\x1a\n4\n5\n6\n"};
  int n = 0;
  for (const char* seed : seeds) Write(out / ("colours" + std::to_string(n++)), seed);
}

// ---- Dictionaries ----

std::string Quoted(const std::string& word) {
  // Writes an entry as libFuzzer dictionaries take it: in quotes, with the quote, the backslash
  // and all bytes outside printable ASCII as hex escapes. Escape, "[" and "A" come out as
  // "\x1B[A".
  std::string q = "\"";
  // Unsigned, so that a byte such as 0xE9 formats as two digits; a negative char would widen to
  // FFFFFFE9.
  for (unsigned char c : word) {
    if (c >= 32 && c < 127 && c != '"' && c != '\\') {
      q += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      q += hex;
    }
  }
  return q + "\"";
}

void WriteDict(const fs::path& path, const std::set<std::string>& words) {
  std::string text;
  // A set gives each word once and in sorted order. Empty words are left out, as an entry needs at
  // least one byte.
  for (const std::string& w : words)
    if (!w.empty()) text += Quoted(w) + "\n";
  Write(path, text);
}

void AddWords(std::set<std::string>& words, std::string_view text) {
  // Braces make this a variable; with round brackets the line would declare a function.
  std::istringstream in{std::string(text)};
  std::string w;
  while (in >> w) words.insert(w);
}

std::set<std::string> GameWords(const std::string& yaml) {
  std::set<std::string> words;
  for (int v = 0; v < kVerbCount; ++v) words.insert(VerbName(v));
  GameDescription d;
  // The name passed is the same for every game, whichever description is read. A description that
  // cannot be read throws, which GameSetSeeds catches and main does not.
  ReadDescription("demo", yaml, d);
  const Game& g = *d.game;
  for (const NounRecord& n : g.Nouns) {
    AddWords(words, n.Name.view());
    AddWords(words, n.Adjective.view());
    AddWords(words, n.Synonyms.view());
  }
  for (const CreatureRecord& c : g.Creatures) {
    AddWords(words, c.Name.view());
    AddWords(words, c.Synonyms.view());
  }
  for (const StoredLine& synonyms : g.VerbSynonyms) AddWords(words, synonyms.view());
  for (const StoredLine& answer : g.Answers) AddWords(words, answer.view());
  // These go in whole and not through AddWords, which splits at whitespace: it would strip the
  // blanks around " THEN " and lose "\r" altogether.
  for (const char* w : {"UNDO",       "KEYS",      "COLOR",     "RESTART",
                        "VOQ",        "AGAIN",     "G",         "SAVE",
                        "RESTORE",    "QUIT",      "Q",         "SCRIPT",
                        "UNSCRIPT",   "ALL",       "IT",        "THEM",
                        "EXCEPT",     "BUT",       " THEN ",    " AND ",
                        "TO",         "WITH",      "IN",        "ON",
                        "FROM",       "GETNOUN",   "MOVENOUN",  "MOVECREATURE",
                        "MOVEPLAYER", "LISTROOMS", "LISTNOUNS", "LISTCREATURES",
                        "Y",          "N",         "47",        "COIN",
                        "\r",         "\x1b",      "\x1b[A",    "\x1b[B",
                        "\x1b[C",     "\x1b[D",    "\x1b[H",    "\x1b[F",
                        "\x1b[5~",    "\x1b[6~",   "\x1b[2~",   "\x1b[3~",
                        "\x1bOP",     "\x1bOQ",    "\x1bOR",    "\x1bOS",
                        "\x1b[15~",   "\x1b[17~",  "\x1b[18~",  "\x1b[19~",
                        "\x1b[20~",   "\x1b[21~",  "\x1b[23~",  "\x1b[24~",
                        "\x08",       "\x7f"})
    words.insert(w);
  return words;
}

std::set<std::string> DescriptionWords() {
  std::set<std::string> words = {
      "game:",      "header:",      "intro:",    "title:",    "instructions:",
      "verbs:",     "questions:",   "messages:", "rooms:",    "nouns:",
      "creatures:", "commands:",    "index:",    "question:", "answer:",
      "verb:",      "noun:",        "object:",   "under:",    "tokens:",
      "redirect:",  "verb_number:", "raw",       "ANYONE",    "EVERYONE",
      "ANY",        "NOT",          "OR",        "true",      "false",
      "yes",        "no",           "defined",   "exits:",    "description:",
      "help:",      "special:",     "push:",     "pull:",     "read:",
      "turn:",      "play:",        "{",         "}",         "[",
      "]",          ": ",           "- ",        "|",         ">",
      "|2",         "\"",           "'",         "\\",        "#",
      "&a",         "*a",           "!!str",     "---",       "...",
      "\n  ",       "1000",         "1001",      "200",       "300",
      "32767",      "-32768"};
  // Keys and field names come from the toolkit's own tables, so a field added there reaches the
  // dictionary without a change here.
  for (const char* key : kHeaderKeys) words.insert(std::string(key) + ":");
  for (const char* exit : kExitNames) words.insert(std::string(exit) + ":");
  for (const auto& f : RoomFields()) words.insert(std::string(f.name) + ":");
  for (const auto& f : NounFields()) words.insert(std::string(f.name) + ":");
  for (const auto& f : CreatureFields()) words.insert(std::string(f.name) + ":");
  int count = 0;
  // Sets count as well as returning the table, so it must run before the loop; codes that
  // TokenByCode does not know are passed over.
  const TokenSpec* tokens = TokenTable(count);
  for (int i = 0; i < count; ++i)
    if (TokenByCode(i)) words.insert(tokens[i].name);
  for (int v = 0; v < kVerbCount; ++v) words.insert(VerbName(v));
  return words;
}

std::set<std::string> LoaderWords() {
  std::set<std::string> words = {".D$$", ".DA1",  ".DA2", ".DA3",  ".DA4",        ".DA5", ".TTL",
                                 ".INS", "DEMO",  "TRUE", "FALSE", "END OF FILE", "\r\n", "\x1a",
                                 "-1",   "32767", "1000", "1001",  "200",         "300"};
  for (int v = 0; v < kVerbCount; ++v) words.insert(VerbName(v));
  return words;
}

std::set<std::string> SaveWords() {
  return {"DEMO.DAT",   "TRUE",   "FALSE", "verbose", "brief",  "has",      "has not",
          "open",       "closed", "on",    "off",     "locked", "unlocked", "can_shoot",
          "cant_shoot", "\r\n",   "\x1a",  "-32768",  "32767",  "1000",     "1001"};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: fuzz_make_seeds SOURCE_DIR OUT_DIR\n", stderr);
    return 2;
  }
  fs::path source = fs::absolute(argv[1]), out = fs::absolute(argv[2]);
  Sources s = Collect(source);
  for (const auto& [name, yaml] : s.descriptions) Write(out / "description" / name, yaml);
  // Both targets take plain typed lines. The library target reads bytes after a zero byte as an
  // overlay, so an input without one is lines only, of which it plays the first 24.
  for (const auto& [name, typed] : s.inputs) {
    Write(out / "session" / name, typed);
    Write(out / "library" / name, typed);
  }
  LoaderSeeds(s, out / "loader");
  // SaveSeeds copies files straight into this folder instead of going through Write, so it has to
  // be made here.
  fs::create_directories(out / "save");
  SaveSeeds(s, out / "save");
  ColourSeeds(out / "colours");
  TerminalSeeds(s, out / "terminal");

  std::set<std::string> game = GameWords(s.descriptions.at("demo"));
  WriteDict(out / "session.dict", game);
  WriteDict(out / "library.dict", game);
  // A copy, because GameSetSeeds adds the words of every game to it, while game must stay the
  // demo's words alone for the loader and terminal dictionaries below.
  std::set<std::string> gameSet = game;
  GameSetSeeds(s, out / "worlds", out / "games", gameSet);
  // The names of the saves that SaveOf and WriteSaves leave beside the games, without the
  // extension, as typed at the prompt. A save added there needs its name here too.
  for (const char* save : {"GOOD", "SHORT", "WORD", "HUGE", "RECORDS", "NOWHERE", "EMPTY", "OTHER"})
    gameSet.insert(save);
  WriteDict(out / "games.dict", gameSet);
  WriteDict(out / "description.dict", DescriptionWords());
  std::set<std::string> loader = LoaderWords();
  loader.insert(game.begin(), game.end());
  WriteDict(out / "loader.dict", loader);
  WriteDict(out / "save.dict", SaveWords());
  std::set<std::string> terminal = game;
  // Besides whole key sequences, paste marks and mouse reports, these hold sequences cut short and
  // bytes that are not valid UTF-8: unfinished letters, a surrogate, a value above U+10FFFF, an
  // overlong zero, and 0xFF and 0xFE, which UTF-8 never uses.
  for (const char* bytes : {"\x1b[A",
                            "\x1b[1;5C",
                            "\x1b[200~",
                            "\x1b[201~",
                            "\x1b[M",
                            "\x1b[<0;1;1M",
                            "\x1bO",
                            "\x1b[",
                            "\x1b]0;x\x07",
                            "\x1bP",
                            "\x9b",
                            "\xc3",
                            "\xc3\xa9",
                            "\xe2\x82",
                            "\xe2\x82\xac",
                            "\xf0\x9f\x90",
                            "\xf0\x9f\x90\x9a",
                            "\xed\xa0\x80",
                            "\xf4\x90\x80\x80",
                            "\xc0\x80",
                            "\xff",
                            "\xfe",
                            "\xe9",
                            "\x80",
                            "\x03",
                            "\x1c",
                            "\x1a",
                            "\x04",
                            "\x7f",
                            "\x08",
                            "\t"})
    terminal.insert(bytes);
  // Built with a count, since a zero byte in a C string would end it, leaving an empty word that
  // WriteDict passes over.
  terminal.insert(std::string(1, '\0'));
  WriteDict(out / "terminal.dict", terminal);
  WriteDict(out / "colours.dict", {"\r\n", "\x1a", "-", "+", "255", "256", "15", "7"});
  return 0;
}
