#include "database/saves.h"

#include <algorithm>

#include "database/text.h"
#include "database/turns.h"
#include "platform/files.h"

namespace plove {

namespace {

// The first line of every save file: which game wrote it.
Word Identity(const Game& g) {
  Word id(g.GameName);
  id += ".DAT";
  return id;
}

// Lines 3 onwards of a save file, in their fixed order. The visitor writes
// each value out or reads it in; the same list serves both directions.
template <typename Visitor>
void VisitSavedState(Game& g, Visitor& v) {
  v.Number(g.TurnCount);
  v.Byte(g.StatusMode);
  v.Number(g.Hour);
  v.Number(g.Minute);
  v.Bool(g.IsPM, "TRUE", "FALSE");
  v.Bool(g.Clock24, "TRUE", "FALSE");
  v.Byte(g.MaxMinutesPerTurn);
  v.Byte(g.SaveCount);
  v.Byte(g.RestoreCount);
  v.Number(g.BonusScore);
  v.Number(g.TreasureRoom);
  v.Number(g.MaxScore);
  v.Number(g.SpareValue);
  v.Number(g.CarriedCount);
  v.Number(g.WornCount);
  v.Bool(g.Verbose, "verbose", "brief");
  v.Room(g.PlayerRoom, g.MaxRoom);  // a player nowhere could never play on
  for (bool& flag : g.Flags) v.Bool(flag, "TRUE", "FALSE");
  for (std::int16_t& counter : g.Counters) v.Number(counter);
  for (std::int16_t& variable : g.Variables) v.Number(variable);
  for (int r = kFirstRoom; r <= g.MaxRoom && r <= kLastRoom; ++r) {
    RoomRecord& room = g.Rooms[r];
    v.Bool(room.Visited, "has", "has not");
    v.Number(room.ContentsCount);
    for (std::int16_t& exit : room.Exits) v.Number(exit);
  }
  for (int n = kFirstNoun; n <= g.MaxNoun && n <= kLastNoun; ++n) {
    NounRecord& noun = g.Nouns[n - kFirstNoun];
    v.Bool(noun.Open, "open", "closed");
    v.Bool(noun.On, "on", "off");
    v.Bool(noun.Locked, "locked", "unlocked");
    v.Bool(noun.CanShoot, "can_shoot", "cant_shoot");
    v.Number(noun.Shots);
    v.Number(noun.Location);
    v.Number(noun.ContentsCount);
    v.Text(noun.Position);
  }
  for (int c = kFirstCreature; c <= g.MaxCreature && c <= kLastCreature; ++c) {
    CreatureRecord& creature = g.Creatures[c - kFirstCreature];
    v.Number(creature.Location);
    v.Number(creature.ContentsCount);
    v.Number(creature.Anger);
    v.Number(creature.HostileTurns);
    v.Bool(creature.FollowsPlayer, "TRUE", "FALSE");
  }
}

class SaveWriter {
 public:
  explicit SaveWriter(AtomicWriter& out) : out_(out) {}
  void Number(std::int16_t v) { out_.WriteLine(Num(v)); }
  void Byte(std::uint8_t v) { out_.WriteLine(Num(v)); }
  void Room(std::int16_t v, int) { Number(v); }
  void Bool(bool v, std::string_view yes, std::string_view no) { out_.WriteLine(v ? yes : no); }
  void Text(const Word& v) { out_.WriteLine(v); }

 private:
  AtomicWriter& out_;
};

// Reads the values back. With apply false it only checks that every line
// is there and every number is one, so that a damaged file changes nothing.
class SaveReader {
 public:
  SaveReader(TextFile& in, bool apply) : in_(in), apply_(apply) {}
  bool Ok() const { return ok_; }

  void Number(std::int16_t& v) {
    long value = 0;
    if (!NextNumber(value, -32768, 32767)) return;
    if (apply_) v = static_cast<std::int16_t>(value);
  }
  void Room(std::int16_t& v, int maxRoom) {
    long value = 0;
    if (!NextNumber(value, kFirstRoom, std::min<int>(maxRoom, kLastRoom))) return;
    if (apply_) v = static_cast<std::int16_t>(value);
  }
  void Byte(std::uint8_t& v) {
    long value = 0;
    if (!NextNumber(value, -32768, 32767)) return;
    if (apply_) v = static_cast<std::uint8_t>(value);
  }
  // True exactly when the line is the first word of its pair.
  void Bool(bool& v, std::string_view yes, std::string_view) {
    if (Next() && apply_) v = line_ == yes;
  }
  void Text(Word& v) {
    if (Next() && apply_) v = line_;
  }

 private:
  bool Next() {
    if (!ok_ || !in_.ReadLine(raw_)) {
      ok_ = false;
      return false;
    }
    line_ = raw_;
    // Carriage returns that the cut at 22 characters brings to the end
    // belong to the line end, as they would in a shorter line: a value
    // read must save and restore again as it is.
    while (!line_.empty() && line_.back() == '\r') line_.pop_back();
    return true;
  }
  bool NextNumber(long& value, long low, long high) {
    if (!Next()) return false;
    if (!ParseInteger(line_, value) || value < low || value > high) ok_ = false;
    return ok_;
  }

  TextFile& in_;
  bool apply_;
  bool ok_ = true;
  std::string raw_;
  Word line_;  // a value line is read as text of up to 22 characters
};

}  // namespace

bool WriteSaveFile(Game& g, const std::string& path) {
  AtomicWriter out;
  if (!out.Begin(path)) return false;
  out.WriteLine(Identity(g));
  out.WriteLine(Num(g.DescrFile.Count()));
  // The values written are those before the SAVE command, which costs no
  // turn; this save already counts itself. A failed write leaves the game
  // as it was.
  const std::int16_t turn = g.TurnCount, minute = g.Minute;
  const std::uint8_t saves = g.SaveCount;
  RefundTurn(g);
  g.SaveCount = static_cast<std::uint8_t>(g.SaveCount + 1);
  SaveWriter writer(out);
  VisitSavedState(g, writer);
  if (out.Commit()) return true;
  g.TurnCount = turn;
  g.Minute = minute;
  g.SaveCount = saves;
  return false;
}

SaveFileRead ReadSaveFile(Game& g, const std::string& path, Word& savedBy) {
  TextFile in;
  std::string line;
  if (!in.Open(path) || !in.ReadLine(line)) return SaveFileRead::Damaged;
  savedBy = line;
  if (savedBy != Identity(g)) return SaveFileRead::OtherGame;
  long records = 0;
  if (!in.ReadLine(line) || !ParseInteger(Word(line), records)) return SaveFileRead::Damaged;
  if (records != g.DescrFile.Count()) return SaveFileRead::GameChanged;
  SaveReader check(in, false);
  VisitSavedState(g, check);
  if (!check.Ok()) return SaveFileRead::Damaged;

  in.Rewind();
  in.ReadLine(line);
  in.ReadLine(line);
  g.PlayerDead = false;
  SaveReader reader(in, true);
  VisitSavedState(g, reader);
  g.RestoreCount = static_cast<std::uint8_t>(g.RestoreCount + 1);
  return SaveFileRead::Restored;
}

}  // namespace plove
