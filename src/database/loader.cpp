#include "database/loader.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "database/header.h"
#include "database/places.h"
#include "database/records.h"
#include "database/text.h"
#include "database/word_index.h"
#include "platform/folders.h"
#include "platform/record_file.h"
#include "platform/text_file.h"

namespace plove {

namespace {

std::string BaseName(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The error for a game file that is not there or cannot be read.
GameFileError Unreadable(const std::string& path) {
  return GameFileError(BaseName(path) + ": the file is missing or cannot be read");
}

const std::string& GameDirectory(const Game& g) {
  static const std::string kHere = ".";
  return g.GameDir.empty() ? kHere : g.GameDir;
}

const std::string& LocalDirectory(const Game& g) {
  static const std::string kHere = ".";
  return g.SaveDir.empty() ? kHere : g.SaveDir;
}

// The name of one of the game's files by extension, as the game names it.
std::string GameFileName(const Game& g, std::string_view extension) {
  return g.GameName.str() + std::string(extension);
}

bool OpenDescriptionRecords(Game& g) {
  return g.DescrFile.OpenIgnoringCase(GameDirectory(g), GameFileName(g, ".D$$"), kTextLineSize);
}

// Counts the lines of a header as HeaderFields reads them.
struct HeaderLineCounter {
  std::uint64_t lines = 0;
  void Number(std::int16_t&) { ++lines; }
  void Byte(std::uint8_t&) { ++lines; }
  void Text(StoredLine&) { ++lines; }
  void Descr(DescrRef&) { lines += 2; }
  void SaysTrue(bool&) { ++lines; }
  void NotFalse(bool&) { ++lines; }
  void Unused() { ++lines; }
  void Declared(const char*, int, bool, const char*) {}
};

// The largest header the format allows: the one of a game with every room,
// noun, creature and the author commands, each line as long as a line
// can be, and an end mark.
std::uint64_t LargestHeader() {
  static const std::uint64_t kLargest = [] {
    auto g = std::make_unique<Game>();
    g->MaxRoom = kLastRoom;
    g->MaxNoun = kLastNoun;
    g->MaxCreature = kLastCreature;
    g->HasAuthorCommands = true;
    HeaderLineCounter counter;
    HeaderFields(*g, *g, counter);
    return counter.lines * kLongestLocalLine + 1;
  }();
  return kLargest;
}

// The header file, read line by line; every fault names the file and line.
class HeaderReader {
 public:
  explicit HeaderReader(const Game& g) {
    const bool read = OpenGameFile(g, ".DA1", file_, LargestHeader());
    name_ = BaseName(file_.Path());
    if (!read) throw Unreadable(file_.Path());
  }

  // An integer: optional blanks, an optional sign, digits; the rest of the
  // line is ignored. The header holds thousands of them, nearly all plain
  // digits, some with a minus sign: such a line is read in place in one
  // pass, any other the careful way, which also names a fault. Built into
  // each caller's loop, the call costs as much as the reading otherwise.
  [[gnu::always_inline]] std::int16_t Number() {
    const char* p = file_.Unread();  // the text's closing NUL stops every step below
    const unsigned first = Digit(*p);
    if (first > 9) return SignedNumber();
    const unsigned value = DigitsAfter(p, first, 32767);
    if (value > 32767 || !EndsLine(p)) return CheckedNumber();
    return static_cast<std::int16_t>(value);
  }

  std::uint8_t Byte() { return static_cast<std::uint8_t>(Number()); }

  [[gnu::always_inline]] DescrRef Descr() {
    DescrRef d;
    d.Start = Number();
    d.Lines = Number();
    return d;
  }

  // The whole line as text (cut by the caller's capacity).
  std::string_view Text() {
    Next("a line of text");
    return line_;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw GameFileError(name_ + " line " + std::to_string(file_.LineNumber()) + ": " + what);
  }

 private:
  static unsigned Digit(char c) {
    return static_cast<unsigned>(static_cast<unsigned char>(c) - '0');
  }

  // The value of the digits at p, the first already read into value; p is
  // left after them. A value past limit, however many digits it has, is the
  // careful way's to refuse: the reading stops as soon as the value passes
  // it (leading zeros below it change nothing).
  [[gnu::always_inline]] static unsigned DigitsAfter(const char*& p, unsigned value,
                                                     unsigned limit) {
    for (unsigned digit; value <= limit && (digit = Digit(*++p)) <= 9;) value = value * 10 + digit;
    return value;
  }

  // Whether the number ended its line; if so the line is passed.
  [[gnu::always_inline]] bool EndsLine(const char* p) {
    p += *p == '\r' ? 1 : 0;
    if (*p != '\n') return false;
    file_.PassLine(p + 1);
    return true;
  }

  // A number that does not start with a digit: a minus sign and digits in
  // place, anything else the careful way.
  [[gnu::noinline]] std::int16_t SignedNumber() {
    const char* p = file_.Unread();
    const unsigned first = *p == '-' ? Digit(p[1]) : 10;
    if (first > 9) return CheckedNumber();
    ++p;
    const unsigned magnitude = DigitsAfter(p, first, 32768);
    if (magnitude > 32768 || !EndsLine(p)) return CheckedNumber();
    return static_cast<std::int16_t>(-static_cast<int>(magnitude));
  }

  [[gnu::noinline]] std::int16_t CheckedNumber() {
    Next("a number");
    std::size_t i = 0;
    while (i < line_.size() && line_[i] == ' ') ++i;
    std::size_t digitsFrom = i;
    if (digitsFrom < line_.size() && (line_[digitsFrom] == '-' || line_[digitsFrom] == '+'))
      ++digitsFrom;
    std::size_t end = digitsFrom;
    long value = 0;
    while (end < line_.size() && line_[end] >= '0' && line_[end] <= '9') {
      if (value <= 100000) value = value * 10 + (line_[end] - '0');
      ++end;
    }
    if (end == digitsFrom) Fail("expected a number, found " + QuoteExcerpt(line_));
    if (line_[i] == '-') value = -value;
    if (value < -32768 || value > 32767) Fail("number out of range, found " + QuoteExcerpt(line_));
    return static_cast<std::int16_t>(value);
  }

  void Next(const char* expected) {
    if (!file_.ReadLine(line_))
      throw GameFileError(name_ + " line " + std::to_string(file_.LineNumber() + 1) +
                          ": expected " + expected + ", found the end of the file");
  }

  TextFile file_;
  std::string name_;
  std::string_view line_;  // in file_, until the next line is read
};

// Gives back the texts of an earlier load, the records' first: a record the
// new load does not write must not point at them.
void ForgetTexts(Game& g) {
  if (g.Texts.Empty()) return;  // a new game's records hold none
  for (RoomRecord& r : g.Rooms.Unjournaled()) {
    r.Name = {};
    r.RoomVerb = {};
    r.RoomSynonyms = {};
  }
  for (NounRecord& n : g.Nouns.Unjournaled()) {
    n.Name = n.Adjective = {};
    n.ShortDescr = n.Synonyms = {};
  }
  for (CreatureRecord& c : g.Creatures.Unjournaled()) {
    c.Name = c.Adjective = {};
    c.ShortDescr = c.Synonyms = {};
  }
  g.VerbSynonyms.fill({});
  g.Questions.fill({});
  g.Answers.fill({});
  g.Texts.Clear();
}

void ResetGameState(Game& g) {
  g.PlayerDead = g.GameWon = g.GameOver = false;
  g.TurnCount = 0;
  g.SpareValue = 1;
  g.SaveCount = g.RestoreCount = 0;
  g.Verbose = true;
  g.Counters.fill(0);
  g.Variables.fill(0);
  g.Flags.fill(false);
}

// The header's values read in the order of its field list.
class HeaderFieldReader {
 public:
  HeaderFieldReader(HeaderReader& h, TextStore& texts) : h_(h), texts_(texts) {}
  void Number(std::int16_t& v) { v = h_.Number(); }
  void Byte(std::uint8_t& v) { v = h_.Byte(); }
  void Text(StoredLine& v) { texts_.Set(v, h_.Text()); }
  [[gnu::always_inline]] void Descr(DescrRef& v) { v = h_.Descr(); }
  void SaysTrue(bool& v) { v = Word(h_.Text()) == "TRUE"; }
  void NotFalse(bool& v) { v = h_.Text().substr(0, 255) != "FALSE"; }
  void Unused() { h_.Number(); }
  // The highest numbers a header may declare are those the tables hold.
  void Declared(const char* what, int value, bool fits, const char* limit) {
    if (!fits)
      h_.Fail(std::string("the game declares ") + what + " " + std::to_string(value) +
              ", the tables hold " + limit);
  }

 private:
  HeaderReader& h_;
  TextStore& texts_;
};

void ReadHeader(Game& g) {
  HeaderReader h(g);
  HeaderFieldReader fields(h, g.Texts);
  HeaderFields(g, g, fields);
  g.PlayerRoom = g.StartRoom;
}

// Reads a record file and hands each of the first `count` records to
// decode(index, bytes). The file is read through in blocks of a few
// kilobytes, one buffer for them all: a full-size game's record files are
// some hundred kilobytes, and a buffer as large would be as much memory
// to map afresh, for bytes read once.
constexpr std::size_t kRecordFileBlock = 16384;

// Opens a record file of the game that must hold `count` records.
void OpenRecords(const Game& g, std::string_view extension, std::size_t size, int count,
                 RecordFile& file) {
  const bool opened =
      file.OpenIgnoringCase(GameDirectory(g), GameFileName(g, extension), size, kRecordFileBlock);
  const std::string name = BaseName(file.Path());
  if (!opened) throw Unreadable(file.Path());
  const int held = file.Count();
  if (count > 0 && held < count)
    throw GameFileError(name + ": holds " + std::to_string(held) + " records, the game needs " +
                        std::to_string(count));
}

// Hands each of the first `count` records of an open file to
// decode(index, bytes).
template <typename Decode>
void DecodeRecords(RecordFile& file, std::size_t size, int count, Decode decode) {
  for (int k = 0; k < count;) {
    std::int32_t block = 0;
    const std::uint8_t* record = file.Records(k, block);
    if (record == nullptr) throw Unreadable(file.Path());
    for (const int end = std::min(count, k + block); k < end; ++k, record += size)
      decode(k, record);
  }
}

template <typename Decode>
void ReadRecords(const Game& g, std::string_view extension, std::size_t size, int count,
                 Decode decode) {
  RecordFile file;
  OpenRecords(g, extension, size, count, file);
  DecodeRecords(file, size, count, decode);
}

// A noun's position is kept in a save file as one line: a line break, a
// carriage return or an end mark in it would end that line (or the file)
// early, and no save of the game could be restored. The packer never
// writes one; a game that holds one is damaged, and refused at once.
void CheckPositionsCanBeSaved(const Game& g) {
  for (int n = kFirstNoun; n <= g.MaxNoun; ++n) {
    if (g.Noun(n).Position.view().find_first_of("\n\r\x1a") == std::string_view::npos) continue;
    throw GameFileError(BaseName(GameFilePath(g, ".DA3")) + " record " +
                        std::to_string(n - kFirstNoun + 1) + ": the position of noun " +
                        std::to_string(n) +
                        " holds a line break or an end-of-file mark, which no save file can keep");
  }
}

void ReadRecordFiles(Game& g, CommandsRead commands) {
  ReadRecords(g, ".DA2", kRoomRecordSize, g.MaxRoom - kFirstRoom + 1,
              [&](int k, const std::uint8_t* b) {
                DecodeRoom(b, g.Rooms.Unjournaled()[kFirstRoom + k], g.Texts);
              });
  ReadRecords(
      g, ".DA3", kNounRecordSize, g.MaxNoun - kFirstNoun + 1,
      [&](int k, const std::uint8_t* b) { DecodeNoun(b, g.Nouns.Unjournaled()[k], g.Texts); });
  CheckPositionsCanBeSaved(g);
  if (g.MaxCreature > 0)
    ReadRecords(g, ".DA4", kCreatureRecordSize, g.MaxCreature - kFirstCreature + 1,
                [&](int k, const std::uint8_t* b) {
                  DecodeCreature(b, g.Creatures.Unjournaled()[k], g.Texts);
                });
  g.Commands.Clear();
  g.CommandFile.Close();
  if (!g.HasAuthorCommands) return;
  OpenRecords(g, ".DA5", kCommandRecordSize, g.CommandCount, g.CommandFile);
  if (commands == CommandsRead::AtLoad) ReadWaitingCommands(g);
}

void OpenDescriptionFile(Game& g) {
  if (std::exchange(g.DescrFileJustOpened, false) && g.DescrFile.IsOpen()) return;
  if (!OpenDescriptionRecords(g)) throw Unreadable(g.DescrFile.Path());
}

}  // namespace

std::string GameFilePath(const Game& g, std::string_view extension) {
  return FindFileIgnoringCase(GameDirectory(g), GameFileName(g, extension));
}

std::string LocalFilePath(const Game& g, std::string_view name) {
  return FindFileIgnoringCase(LocalDirectory(g), std::string(name), Links::Refuse);
}

bool OpenGameFile(const Game& g, std::string_view extension, TextFile& file, std::uint64_t most) {
  return file.OpenIgnoringCase(GameDirectory(g), GameFileName(g, extension), Links::Follow, most);
}

bool OpenLocalFile(const Game& g, std::string_view name, TextFile& file, std::uint64_t most) {
  return file.OpenIgnoringCase(LocalDirectory(g), std::string(name), Links::Refuse, most);
}

namespace {

// The folder and the name of the game an argument names.
void NameGame(const std::string& argument, std::string& dir, Word& name) {
  std::size_t slash = argument.rfind('/');
  if (slash == std::string::npos) {
    dir = '.';  // a char: g++ 12 at -O3 warns falsely on a one-letter literal
  } else {
    dir = slash == 0 ? "/" : argument.substr(0, slash);
  }
  name = std::string_view(argument).substr(slash == std::string::npos ? 0 : slash + 1);
  TrimUpper(name);
}

bool HasDescriptionFile(const std::string& dir, const Word& name) {
  return FileExists(FindFileIgnoringCase(dir, name.str() + ".D$$"));
}

}  // namespace

bool GameFilesPresent(const std::string& argument) {
  std::string dir;
  Word name;
  NameGame(argument, dir, name);
  return HasDescriptionFile(dir, name);
}

std::string DescriptionFileName(const std::string& argument) {
  std::string dir;
  Word name;
  NameGame(argument, dir, name);
  return name.str() + ".D$$";
}

// The description file is looked for once for a game: found and opened
// here, it is not looked for again when the start (or a RESTART) asks
// about the same game, and the load that follows reads it as opened here.
bool CheckGameFiles(Game& g, const std::string& argument) {
  std::string dir;
  Word name;
  NameGame(argument, dir, name);
  if (g.DescrFile.IsOpen() && dir == g.GameDir && name == g.GameName) return true;
  g.DescrFile.Close();
  g.GameDir = dir;
  g.GameName = name;
  // A file that is there but cannot be read is the loader's to report.
  g.DescrFileJustOpened = OpenDescriptionRecords(g);
  if (g.DescrFileJustOpened || FileExists(g.DescrFile.Path())) return true;
  // An error, so on standard error: a script or a launcher must see it fail.
  std::fputs("\n", stderr);
  std::fputs("Final version data file not present on default drive. You need to compile your\n",
             stderr);
  std::fputs("adventure before playing it. PLOVE program terminated.\n", stderr);
  return false;
}

void BuildVerbTable(Game& g) {
  // Every verb has a name: the built-in ones, then the author's.
  g.VerbSynonyms.fill("none");
  int v = 0;
  for (std::string_view name : kBuiltInVerbNames) g.VerbNames[v++] = name;
  // The author's verbs: two interleaved runs, 1..25 and 26..50.
  constexpr int kRun = kAuthorVerbCount / 2;
  for (int k = 1; k <= kRun; ++k) {
    g.VerbNames[kBuiltInVerbCount + 2 * (k - 1)].assign({"DUMMY_VERB", Num(k)});
    g.VerbNames[kBuiltInVerbCount + 1 + 2 * (k - 1)].assign({"DUMMY_VERB", Num(k + kRun)});
  }
}

void ReadWaitingCommands(Game& g) {
  if (!g.CommandFile.IsOpen()) return;
  DecodeRecords(g.CommandFile, kCommandRecordSize, g.CommandCount,
                [&](int k, const std::uint8_t* b) { DecodeCommand(b, g.Commands[k + 1]); });
  g.CommandFile.Close();
}

void LoadGame(Game& g, CommandsRead commands) {
  ForgetTexts(g);
  ResetGameState(g);
  ReadHeader(g);
  ReadRecordFiles(g, commands);
  OpenDescriptionFile(g);
  ForgetWordIndex(g);
  ForgetPlaces(g);
}

}  // namespace plove
