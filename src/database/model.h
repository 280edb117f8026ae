// The game model: every record, table and state value of a game in
// progress lives in one Game object. Subsystems are plain functions over
// it; a test makes a fresh Game to start from a clean state.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/object_set.h"
#include "database/pstring.h"
#include "database/stored_text.h"
#include "database/verbs.h"
#include "database/word_table.h"
#include "platform/append_file.h"
#include "platform/console.h"
#include "platform/pages.h"
#include "platform/record_file.h"

namespace plove {

using ObjectNumber = std::int16_t;

constexpr ObjectNumber LOC_NOWHERE = 0;
constexpr ObjectNumber LOC_CARRIED = 1;
constexpr ObjectNumber LOC_WORN = 1000;

constexpr ObjectNumber kFirstRoom = 2, kLastRoom = 199;
constexpr ObjectNumber kFirstNoun = 200, kLastNoun = 299;
constexpr ObjectNumber kFirstCreature = 300, kLastCreature = 399;

constexpr int kMaxCommands = 400;
constexpr int kMaxMessages = 250;
constexpr int kMaxQuestions = 25;
// The verb table: the built-in verbs, then the author's (database/verbs.h).
constexpr int LastVerbIndex = VerbNumber(Verb::LastAuthorVerb);
constexpr int kVerbCount = LastVerbIndex + 1;
constexpr int kIndexCount = 400;  // StartIndex / EndIndex entries 0..399
constexpr int kTokenCodes = 190;  // token codes 0..189
constexpr int kTokenWords = 30;
// The game's own values: flags 0..255 (flag 0 is debug mode), counters
// and variables 0..25.
constexpr int kFlagCount = 256;
constexpr int kCounterCount = 26;
constexpr int kVariableCount = 26;
// A room's exits, in this order: N S E W NE NW SE SW U D ENTER EXIT (the
// order of the movement verbs NORTH .. EXIT).
constexpr int kDirectionCount = 12;
// A command record filed under 2000 + v is no command of its own: it is
// the target of the redirect just before it, which goes on with verb v.
constexpr int kRedirectBase = 2000;
// LastDescribedRoom before any room is described, or when the next
// description must count as an arrival: no room has this number.
constexpr std::int16_t kNoRoomDescribed = 0;

constexpr ObjectNumber ADDRESSEE_ANYONE = 106;
constexpr ObjectNumber ADDRESSEE_EVERYONE = 107;

// Sizes of the records in the game files.
constexpr std::size_t kRoomRecordSize = 174;
constexpr std::size_t kNounRecordSize = 268;
constexpr std::size_t kCreatureRecordSize = 228;
constexpr std::size_t kCommandRecordSize = 131;
constexpr std::size_t kTextLineSize = 81;

// Where a description starts in the description file and how many lines
// it has; Start <= 0 means there is no text.
struct DescrRef {
  std::int16_t Start = 0;
  std::int16_t Lines = 0;
  bool Exists() const { return Start > 0; }
};

// A line of the description file as stored, and as decoded from it.
using TextRecord = std::array<std::uint8_t, kTextLineSize>;
struct DecodedLine {
  TextRecord Record{};
  Line Text;
};

// The records' texts that stay as loaded (database/stored_text.h).
using StoredWord = StoredText<22>;
using StoredLine = StoredText<80>;

struct RoomRecord {
  StoredText<30> Name;
  StoredWord RoomVerb;
  StoredLine RoomSynonyms;
  std::array<std::int16_t, kDirectionCount> Exits{};
  std::int16_t KeyDestination = 0;
  bool Visited = false;
  std::int16_t KeyNoun = 0;
  bool LockedDoor = false;
  std::int16_t ContentsCount = 0;
  std::int16_t Points = 0;
  std::int16_t LightNeeded = 0;
  bool EndsGame = false;
  bool WinsGame = false;
  bool KillsPlayer = false;
};

struct NounRecord {
  StoredWord Name;
  StoredLine ShortDescr;
  StoredWord Adjective;
  bool Plural = false;
  Word Position;  // changed in play
  bool HasPlacedObjects = false;
  std::int16_t PlacedOn = 0;
  bool HasSynonyms = false;
  StoredLine Synonyms;
  std::int16_t Location = 0;
  std::int16_t Weight = 0;
  std::int16_t Size = 0;
  std::int16_t KeyNoun = 0;
  bool Pushable = false;
  bool Pullable = false;
  bool Turnable = false;
  bool Playable = false;
  bool Readable = false;
  bool On = false;
  bool Openable = false;
  bool Open = false;
  bool Lockable = false;
  bool Locked = false;
  bool Edible = false;
  bool Wearable = false;
  bool Drinkable = false;
  bool Poisonous = false;
  bool Movable = false;
  bool LightSource = false;
  bool CanShoot = false;
  std::int16_t Shots = 0;
  std::int16_t Points = 0;
  std::int16_t ContentsCount = 0;
  bool WinsWhenTaken = false;
};

struct CreatureRecord {
  StoredWord Name;
  StoredLine ShortDescr;
  StoredWord Adjective;
  bool HasSynonyms = false;
  StoredLine Synonyms;
  bool FollowsPlayer = false;
  std::int16_t Location = 0;
  std::int16_t KillWeapon = 0;
  bool Hostile = false;
  std::int16_t Points = 0;
  std::int16_t ContentsCount = 0;
  std::int16_t Anger = 0;
  std::int16_t AngerLimit = 0;
  std::int16_t AttackAfterTurns = 0;
  std::int16_t HostileTurns = 0;
  std::uint8_t Gender = 0;
};

struct CommandRecord {
  std::int16_t VerbNumber = 0;
  Word Verb;
  Word Noun;
  Word Object;
  std::array<std::int16_t, kTokenWords + 1> Tokens{};  // 1..30; [0] unused
};

// The changeable state UNDO takes back, width for width. The game-wide
// values are copied at every sub-command; a room, noun or creature is kept
// only when it is first changed after that (Game's Edit accessors keep it),
// so the copy costs what the turn changed, not what the game holds.
struct UndoSnapshot {
  std::int16_t TurnCount = 0;
  std::uint8_t Hour = 0;
  std::uint8_t Minute = 0;
  bool IsPM = false;
  std::int16_t BonusScore = 0;
  std::int16_t CarriedCount = 0;
  std::int16_t WornCount = 0;
  bool Verbose = false;
  std::int16_t PlayerRoom = 0;
  std::array<bool, kFlagCount> Flags{};
  std::array<std::int16_t, kCounterCount> Counters{};
  std::array<std::int16_t, kVariableCount> Variables{};
  struct Room {
    std::int16_t Number = 0;
    bool Visited = false;
    std::int16_t ContentsCount = 0;
    std::array<std::int16_t, kDirectionCount> Exits{};
    bool operator==(const Room&) const = default;
  };
  struct Noun {
    std::int16_t Number = 0;
    bool Open = false, On = false, Locked = false;
    std::int16_t Location = 0, ContentsCount = 0;
    Word Position;
    bool operator==(const Noun&) const = default;
  };
  struct Creature {
    std::int16_t Number = 0;
    std::int16_t Location = 0, ContentsCount = 0, Anger = 0, HostileTurns = 0;
    bool FollowsPlayer = false;
    bool operator==(const Creature&) const = default;
  };
  // The records kept since the copy was taken, as they were then. Record n
  // is kept when KeptIn[n] is this copy's Copy number, so a new copy
  // forgets them all at once.
  std::vector<Room> Rooms;
  std::vector<Noun> Nouns;
  std::vector<Creature> Creatures;
  std::uint32_t Copy = 1;
  std::array<std::uint32_t, kLastCreature + 1> KeptIn{};
  // Every used record as it was, taken by a debug build to check the
  // kept ones against (UndoCopyComplete).
  struct WholeCopy {
    std::vector<Room> Rooms;
    std::vector<Noun> Nouns;
    std::vector<Creature> Creatures;
  };
  WholeCopy Whole;
};

struct Game;
// Keeps record n for UNDO as it is now (database/undo.cpp).
void KeepForUndo(Game& g, int n);

// A table of records: read freely, changed through Game's Edit accessors,
// which keep each record for UNDO before its first change. Unjournaled()
// is for those that write the records whole, where UNDO is then off or
// keeps them all first: the loader, RESTORE, the tools, tests. It counts
// its uses, so what is derived from the records can tell it must be
// made again.
template <typename Record, std::size_t N>
class RecordTable {
 public:
  const Record& operator[](std::size_t i) const { return records_[i]; }
  const Record* begin() const { return records_.data(); }
  const Record* end() const { return records_.data() + N; }
  const Record* data() const { return records_.data(); }
  static constexpr std::size_t size() { return N; }
  std::array<Record, N>& Unjournaled() {
    ++wholeWrites_;
    return records_;
  }
  std::uint64_t WholeWrites() const { return wholeWrites_; }

 private:
  friend struct Game;  // its Edit accessors change one record, kept
  Record& Edit(std::size_t i) { return records_[i]; }
  std::array<Record, N> records_;  // each from its fields' own values, not cleared whole
  std::uint64_t wholeWrites_ = 0;
};

// The author's commands, 1..400, in a block of their own, made when the
// table is first used: a start whose commands wait for the first turn (see
// LoadGame) maps no memory for them. A table never written holds default
// records, as a new one.
class CommandTable {
 public:
  CommandRecord& operator[](std::size_t i) { return Records()[i]; }
  const CommandRecord& operator[](std::size_t i) const { return Records()[i]; }
  void Clear() { records_.reset(); }

 private:
  using Block = std::array<CommandRecord, kMaxCommands + 1>;
  Block& Records() const {
    if (!records_) records_.reset(new Block);  // each from its fields' own values
    return *records_;
  }
  mutable std::unique_ptr<Block> records_;
};

struct Candidate {
  ObjectNumber Number = 0;
  Word Adjective;
  Word Name;
};

// The parser's word tables (database/word_index.h), made from the records.
struct WordIndex {
  WordTable Objects, VerbNames, VerbSynonyms;
  std::vector<std::int16_t> Scanned;  // the answer of a lookup made by a scan
  bool Built = false;
};

// The creatures whose HostileTurns may be above 0 (verbs/combat.cpp):
// those counted at the last turn, while the creature table has had no
// whole writes since (WholeWrites, none at first).
struct CountingCreatures {
  ObjectSet Set;
  std::uint64_t WholeWrites = UINT64_MAX;
};

// Which nouns and creatures lie at each place (database/places.h).
struct PlaceIndex {
  static constexpr int kSlots = 402;  // places 0..399, the worn place, any other value
  std::vector<ObjectSet> At;          // kSlots sets, cleared when the index is made, not before
  std::array<std::int16_t, kLastCreature - kFirstNoun + 1> SlotOf{};  // object n's at [n - 200]
  bool Built = false;
};

// The six colour numbers of the screen.
struct Colours {
  std::uint8_t NormalFore = 7;
  std::uint8_t NormalBack = 0;
  std::uint8_t HighlightFore = 15;
  std::uint8_t HighlightBack = 0;
  std::uint8_t StatusFore = 0;
  std::uint8_t StatusBack = 7;
};

// Our own options (the command line's "--" options); defaults in place.
struct Options {
  bool Plain = false;
  bool HasSeed = false;
  std::uint32_t Seed = 0;
  std::string RestoreName;  // --restore NAME: start from this save file
};

struct Game {
  // Every member starts from the value given with it; a constructor of our
  // own keeps `new Game()` from first clearing the whole tables, which the
  // loader writes anyway. The tables of records and texts are left without
  // `{}`: each element then takes its own fields' values, where `{}` made
  // the compiler clear every byte of them (the characters past a text's
  // length too, which are never read).
  Game() noexcept {}
  // A new Game's pages are mapped at once (platform/pages.h): the start
  // writes the whole model, and page by page that costs more than the load.
  static void* operator new(std::size_t size) { return MapPresentPages(size); }
  static void* operator new(std::size_t, void* place) noexcept { return place; }
  static void operator delete(void* game, std::size_t size) noexcept {
    UnmapPresentPages(game, size);
  }

  // ---- Tables filled from the game files ----
  RecordTable<RoomRecord, 200> Rooms;          // by room number 2..199
  RecordTable<NounRecord, 100> Nouns;          // noun n at [n - 200]
  RecordTable<CreatureRecord, 100> Creatures;  // creature n at [n - 300]
  CommandTable Commands;                       // 1..400

  std::array<DescrRef, 200> RoomDescr{}, SpecialDescr{}, HelpDescr{};
  std::array<DescrRef, 100> NounDescr{}, PushDescr{}, PullDescr{}, TurnDescr{}, PlayDescr{},
      ReadText{};
  std::array<DescrRef, 100> CreatureDescr{};
  std::array<DescrRef, kMaxMessages + 1> MessageDescr{};  // 1..250
  DescrRef IntroDescr;

  std::array<Word, kVerbCount> VerbNames;
  std::array<StoredLine, kVerbCount> VerbSynonyms;
  std::array<StoredLine, kMaxQuestions + 1> Questions;  // 1..25
  std::array<StoredLine, kMaxQuestions + 1> Answers;
  TextStore Texts;  // where the records' and the header's texts lie
  std::array<std::int16_t, kIndexCount> StartIndex{}, EndIndex{};

  // ---- GameState ----
  std::int16_t PlayerRoom = 0;
  std::int16_t StartRoom = 0;
  std::int16_t LastDescribedRoom = kNoRoomDescribed;
  std::int16_t TurnCount = 0;
  std::int16_t BonusScore = 0;
  std::int16_t TreasureRoom = 0;
  std::int16_t MaxScore = 0;
  // A value the save file has a line for and nothing else reads: kept,
  // and set to 1 by every new game, so that save files stay as they were.
  std::int16_t SpareValue = 1;
  std::uint8_t SaveCount = 0;
  std::uint8_t RestoreCount = 0;
  std::int16_t CarriedCount = 0;
  std::int16_t WornCount = 0;
  bool Verbose = true;
  std::array<bool, kFlagCount> Flags{};
  std::array<std::int16_t, kCounterCount> Counters{};
  std::array<std::int16_t, kVariableCount> Variables{};
  std::int16_t Hour = 0;
  std::int16_t Minute = 0;
  bool IsPM = false;
  bool Clock24 = false;
  std::uint8_t MaxMinutesPerTurn = 0;
  std::uint8_t LastTimeStep = 0;
  std::uint8_t StatusMode = 0;
  bool PlayerDead = false, GameWon = false, GameOver = false;
  bool IsFirstTurn = false;
  std::int16_t CommandCount = 0;
  bool HasAuthorCommands = false;
  std::int16_t MaxRoom = 0, MaxNoun = 0, MaxCreature = 0;

  // ---- The parsed command and the parser's memory ----
  Word VerbWord, NounWord, PrepWord, ObjectWord;
  Word NounAdjective, ObjectAdjective;
  ObjectNumber NounNum = 0, ObjectNum = 0;
  Word TypedVerb;
  Word PreviousVerb;
  Word LastNounWord, LastNounAdjective;
  Word MatchAdjective;
  bool DisambiguationPending = false;
  std::array<Candidate, 6> CandidateList{};  // 1..5
  std::int16_t CandidateCount = 0;
  std::int16_t Addressee = 0;
  Word AddresseeName;
  bool CompoundLine = false, CompoundSeen = false;

  // ---- The main loop ----
  Line InputLine, SubCommand, LastCommand, AnswerLine;
  bool FirstTurnPending = false;
  bool UndoUnavailable = true;
  UndoSnapshot Undo;
  bool CursorKeysEnabled = false;
  std::int16_t NumberAnswer = 0;
  bool AnswerCorrect = false;
  bool FirstVisitDescribed = false;

  // ---- Output ----
  OutText OutLine;
  std::uint8_t LinesSincePause = 0;
  bool HighlightOn = false;
  Colours Palette;
  // Whether Palette holds the colour file's colours yet: a plain front end
  // shows none, so its start leaves the file unread until the COLOR menu.
  bool PaletteLoaded = false;
  plove::Colour TextColour;         // colours the text stream writes in now
  std::array<Line, 11> QuoteLines;  // 1..10
  std::uint8_t QuoteLineCount = 0;
  bool ScriptOpen = false;  // the transcript, Script, is the model's last member

  // ---- Files ----
  Word GameName;              // base name, upper case
  std::string GameDir;        // where the game's files are ("." by default)
  std::string SaveDir = ".";  // save, colour and script files
  RecordFile DescrFile;
  // Opened by CheckGameFiles for the load that follows, which reads it as
  // it is; a later load (RESTART) opens it afresh, to read it as it is then.
  bool DescrFileJustOpened = false;
  // The command file, from a load that leaves its records for the first
  // turn until they are read (ReadWaitingCommands).
  RecordFile CommandFile;

  // ---- Derived from the records, never saved ----
  // Lines of the description file as last decoded, a few slots by line
  // number (verbs/messages.cpp): a room's text is shown at every visit, and
  // a record read again as it was needs no decoding.
  std::vector<DecodedLine> DecodedLines;
  WordIndex Words;
  PlaceIndex Places;
  CountingCreatures Counting;

  // ---- Run-time ----
  Options Opt;
  Console* Io = nullptr;
  std::uint64_t RandomState = 0x9E3779B97F4A7C15ULL;

  // ---- Range tests and record access ----
  bool IsRoom(int n) const { return n >= kFirstRoom && n <= MaxRoom && n <= kLastRoom; }
  bool IsNoun(int n) const { return n >= kFirstNoun && n <= MaxNoun && n <= kLastNoun; }
  bool IsCreature(int n) const {
    return n >= kFirstCreature && n <= MaxCreature && n <= kLastCreature;
  }
  // Records by number. A number outside the used range reads a blank
  // record and writes to a scratch one, so a wrong number in a game file
  // can never touch memory outside the tables; callers test the range
  // where it matters.
  const RoomRecord& Room(int n) const { return IsRoom(n) ? Rooms[n] : blankRoom_; }
  const NounRecord& Noun(int n) const { return IsNoun(n) ? Nouns[n - kFirstNoun] : blankNoun_; }
  const CreatureRecord& Creature(int n) const {
    return IsCreature(n) ? Creatures[n - kFirstCreature] : blankCreature_;
  }
  // The same records to change: each is kept for UNDO before its first
  // change after the copy.
  RoomRecord& EditRoom(int n) {
    if (!IsRoom(n)) return scratchRoom_ = RoomRecord{};
    Keep(n);
    return Rooms.Edit(n);
  }
  NounRecord& EditNoun(int n) {
    if (!IsNoun(n)) return scratchNoun_ = NounRecord{};
    Keep(n);
    return Nouns.Edit(n - kFirstNoun);
  }
  CreatureRecord& EditCreature(int n) {
    if (!IsCreature(n)) return scratchCreature_ = CreatureRecord{};
    Keep(n);
    return Creatures.Edit(n - kFirstCreature);
  }

 private:
  void Keep(int n) {
    if (Undo.KeptIn[n] != Undo.Copy) KeepForUndo(*this, n);
  }
  RoomRecord blankRoom_, scratchRoom_;
  NounRecord blankNoun_, scratchNoun_;
  CreatureRecord blankCreature_, scratchCreature_;

 public:
  // The transcript file, last, as its buffer is last in it: a game that
  // keeps no transcript never touches that memory.
  AppendFile Script;
};

// Debug mode, which VOQ switches, is flag 0 of the game, so the game's own
// commands can test and set it too.
constexpr int kDebugFlag = 0;
inline bool Debugging(const Game& g) {
  return g.Flags[kDebugFlag];
}

// 16-bit signed wrap-around, as the game's arithmetic works.
inline std::int16_t Wrap16(long v) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
}

// Seeds the random generator.
inline void SeedRandom(Game& g, std::uint64_t seed) {
  g.RandomState = seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL;
}
// A uniformly distributed whole number 0 .. n-1 (0 when n < 1).
inline int Random(Game& g, int n) {
  if (n < 1) return 0;
  // splitmix64
  std::uint64_t z = (g.RandomState += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  return static_cast<int>(z % static_cast<std::uint64_t>(n));
}

}  // namespace plove
