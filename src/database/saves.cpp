#include "database/saves.h"

#include <algorithm>

#include "database/loader.h"
#include "database/places.h"
#include "database/saved_state.h"
#include "database/text.h"
#include "database/undo.h"
#include "platform/atomic_writer.h"
#include "platform/folders.h"
#include "platform/text_file.h"

namespace plove {

namespace {

// The first line of every save file: which game wrote it.
Word Identity(const Game& g) {
  Word id(g.GameName);
  id += ".DAT";
  return id;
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

// Counts the lines a save file of this game holds.
class LineCounter {
 public:
  template <typename T>
  void Number(const T&) {
    ++lines;
  }
  template <typename T>
  void Byte(const T&) {
    ++lines;
  }
  void Room(const std::int16_t&, int) { ++lines; }
  void Bool(const bool&, std::string_view, std::string_view) { ++lines; }
  void Text(const Word&) { ++lines; }
  std::uint64_t lines = 2;  // the identity and the description file's size
};

// The largest save file this game can have: any larger one is damaged,
// and is never read whole.
std::uint64_t LargestSaveFile(Game& g) {
  LineCounter count;
  VisitSavedState(g, count);
  return count.lines * kLongestLocalLine + 1;  // and an end mark
}

}  // namespace

bool WriteSaveFile(const Game& g, const std::string& path) {
  AtomicWriter out;
  if (!out.Begin(path)) return false;
  out.WriteLine(Identity(g));
  out.WriteLine(Num(g.DescrFile.Count()));
  SaveWriter writer(out);
  // The one list serves reading too, so it takes the game to change; the
  // writer only reads the values (the record tables count the whole access,
  // which only has what is derived from them made again).
  VisitSavedState(const_cast<Game&>(g), writer);
  return out.Commit();
}

namespace {

// A save's first line names the game that wrote it (NAME.DAT); a line
// that cannot be such a name means a damaged file, whose bytes are not
// shown as a game's name.
bool NamesAGame(std::string_view line) {
  constexpr std::string_view kIdentityEnd = ".DAT";
  if (line.size() <= kIdentityEnd.size() || !line.ends_with(kIdentityEnd)) return false;
  for (char c : line) {
    if (c < ' ' || c > '~') return false;
  }
  return true;
}

}  // namespace

SaveFileRead ReadSaveFile(Game& g, const std::string& path, Word& savedBy) {
  TextFile in;
  std::string line;
  if (!in.Open(path, Links::Refuse, LargestSaveFile(g)) || !in.ReadLine(line) ||
      !NamesAGame(line)) {
    return SaveFileRead::Damaged;
  }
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
  KeepAllForUndo(g);
  SaveReader reader(in, true);
  VisitSavedState(g, reader);
  PlacesFollowRecords(g);
  return SaveFileRead::Restored;
}

}  // namespace plove
