#include "database/saves.h"

#include <algorithm>

#include "console/input.h"
#include "console/text.h"
#include "console/window.h"
#include "database/loader.h"
#include "flow/turn.h"
#include "platform/files.h"
#include "verbs/looking.h"

namespace plove {

namespace {

constexpr std::uint64_t kSpaceNeeded = 21 * 1024;
constexpr std::size_t kListedFiles = 31;
constexpr std::string_view kExtension = ".SAV";

// The first line of every save file: which game wrote it.
Word Identity(const Game& g) {
  Word id(g.GameName);
  id += ".DAT";
  return id;
}

// A save name names a file in the save directory and nothing else.
bool HasDirectoryPart(std::string_view name) {
  return name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
         name.find("..") != std::string_view::npos;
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
  for (int r = FIRST_ROOM; r <= g.MaxRoom && r <= LAST_ROOM; ++r) {
    RoomRecord& room = g.Rooms[r];
    v.Bool(room.Visited, "has", "has not");
    v.Number(room.ContentsCount);
    for (std::int16_t& exit : room.Exits) v.Number(exit);
  }
  for (int n = FIRST_NOUN; n <= g.MaxNoun && n <= LAST_NOUN; ++n) {
    NounRecord& noun = g.Nouns[n - FIRST_NOUN];
    v.Bool(noun.Open, "open", "closed");
    v.Bool(noun.On, "on", "off");
    v.Bool(noun.Locked, "locked", "unlocked");
    v.Bool(noun.CanShoot, "can_shoot", "cant_shoot");
    v.Number(noun.Shots);
    v.Number(noun.Location);
    v.Number(noun.ContentsCount);
    v.Text(noun.Position);
  }
  for (int c = FIRST_CREATURE; c <= g.MaxCreature && c <= LAST_CREATURE; ++c) {
    CreatureRecord& creature = g.Creatures[c - FIRST_CREATURE];
    v.Number(creature.Location);
    v.Number(creature.ContentsCount);
    v.Number(creature.Anger);
    v.Number(creature.HostileTurns);
    v.Bool(creature.FollowsPlayer, "TRUE", "FALSE");
  }
}

class SaveWriter {
 public:
  explicit SaveWriter(SafeTextWriter& out) : out_(out) {}
  void Number(std::int16_t v) { out_.WriteLine(Num(v)); }
  void Byte(std::uint8_t v) { out_.WriteLine(Num(v)); }
  void Room(std::int16_t v, int) { Number(v); }
  void Bool(bool v, std::string_view yes, std::string_view no) { out_.WriteLine(v ? yes : no); }
  void Text(const Word& v) { out_.WriteLine(v); }

 private:
  SafeTextWriter& out_;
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
    if (!NextNumber(value, FIRST_ROOM, std::min<int>(maxRoom, LAST_ROOM))) return;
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

Line AskSaveName(Game& g) {
  PrintPrompt(g, {"Enter save game file name. Default is ", g.GameName, ": "});
  Line answer = ReadCommandLine(g);
  if (answer.empty()) answer = g.GameName;
  return answer;
}

bool WriteSaveFile(Game& g, const std::string& path) {
  SafeTextWriter out;
  if (!out.Begin(path)) return false;
  out.WriteLine(Identity(g));
  out.WriteLine(Num(g.DescrFile.Count()));
  // The values written are those before the SAVE command, which costs no
  // turn; this save already counts itself.
  RefundTurn(g);
  g.SaveCount = static_cast<std::uint8_t>(g.SaveCount + 1);
  SaveWriter writer(out);
  VisitSavedState(g, writer);
  return out.Commit();
}

void RestoreNamed(Game& g, const Line& name) {
  g.RestoreSucceeded = false;
  if (HasDirectoryPart(name)) {
    PrintLine(g, {"Save file names cannot contain a directory - can't restore."});
    return;
  }
  std::string path = LocalFilePath(g, name);
  if (!FileExists(path)) {
    PrintLine(g, {"File not found, can't restore ", name, "."});
    return;
  }
  TextFile in;
  std::string line;
  auto damaged = [&] { PrintLine(g, {"Save file ", name, " is damaged - can't restore."}); };
  if (!in.Open(path) || !in.ReadLine(line)) return damaged();
  Word savedBy(line);
  if (savedBy != Identity(g)) {
    PrintLine(g, {"Saved from game ", "\"", savedBy, "\"", " - can't restore."});
    return;
  }
  long records = 0;
  if (!in.ReadLine(line) || !ParseInteger(Word(line), records)) return damaged();
  if (records != g.DescrFile.Count()) {
    PrintLine(g, {"File changed since this game was saved - can't restore."});
    return;
  }
  SaveReader check(in, false);
  VisitSavedState(g, check);
  if (!check.Ok()) return damaged();

  in.Rewind();
  in.ReadLine(line);
  in.ReadLine(line);
  g.PlayerDead = false;
  SaveReader reader(in, true);
  VisitSavedState(g, reader);
  g.RestoreCount = static_cast<std::uint8_t>(g.RestoreCount + 1);
  g.RestoreSucceeded = true;
  ClearWindow(g);
  g.LastDescribedRoom = 3000;  // no room has this number, so the room is described
  DescribeRoom(g);
}

}  // namespace

void SaveGame(Game& g) {
  Line answer = AskSaveName(g);
  if (HasDirectoryPart(answer)) {
    PrintLine(g, {"Save file names cannot contain a directory - game not saved."});
    return;
  }
  Line name(answer.view().substr(0, answer.find(".")));
  name += kExtension;
  if (FreeSpace(g.SaveDir.empty() ? "." : g.SaveDir) < kSpaceNeeded) {
    PrintLine(g, {"Insufficient space on disk - game not saved."});
    return;
  }
  // A failed write leaves the old save file and the game as they were.
  std::int16_t turn = g.TurnCount, minute = g.Minute;
  std::uint8_t saves = g.SaveCount;
  if (!WriteSaveFile(g, LocalFilePath(g, name))) {
    g.TurnCount = turn;
    g.Minute = minute;
    g.SaveCount = saves;
    PrintLine(g, {"Error writing save file - game not saved."});
    return;
  }
  PrintLine(g, {"Saved."});
}

bool ListSaveFiles(Game& g) {
  std::vector<std::string> files = ListFilesWithExtension(g.SaveDir, kExtension);
  if (files.empty()) {
    PrintLine(g, {"No saved files on this disk."});
    return false;
  }
  g.OutLine = "Saved files on this disk:\\";
  for (std::size_t i = 0; i < files.size() && i < kListedFiles; ++i) {
    g.OutLine += ' ';
    g.OutLine += std::string_view(files[i]).substr(0, files[i].size() - kExtension.size());
  }
  g.OutLine += '\\';
  PrintLine(g);
  BlankLine(g);
  return true;
}

void RestoreGame(Game& g) {
  g.RestoreSucceeded = false;
  if (!ListSaveFiles(g)) return;
  Line name = AskSaveName(g);
  if (!name.contains(".")) name += kExtension;
  RestoreNamed(g, name);
}

void RestoreFromFile(Game& g, const std::string& name) {
  Line file(name);
  if (file.empty()) file = g.GameName;
  if (!file.contains(".")) file += kExtension;
  RestoreNamed(g, file);
}

}  // namespace plove
