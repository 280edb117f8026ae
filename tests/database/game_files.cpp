/*
 * Builds the files of a small compiled game in memory and writes them to a temporary directory.
 * Write takes the header lines, has WriteHeader join them into text, and adds the record files
 * that the Bytes helper encodes from the vectors. Header and record files come from the same
 * vectors, so the limits the header declares match the records stored. Text positions in the
 * header are worked out from room, noun and creature numbers, so a test can tell which entry
 * landed where.
 */
#include "database/game_files.h"

#include "database/records.h"

namespace plove::testing {

namespace {

// One buffer serves all records and is not cleared between them, so encode has to fill all size
// bytes or bytes of the previous record stay in.
template <typename Record, typename Encode>
std::string Bytes(const std::vector<Record>& records, std::size_t size, Encode encode) {
  std::string out;
  std::vector<std::uint8_t> buf(size);
  for (const Record& r : records) {
    encode(r, buf.data());
    out.append(reinterpret_cast<const char*>(buf.data()), size);
  }
  return out;
}

void AddRef(std::vector<std::string>& lines, int start, int count) {
  lines.push_back(std::to_string(start));
  lines.push_back(std::to_string(count));
}

}  // namespace

std::vector<std::string> GameFiles::HeaderLines() const {
  std::vector<std::string> l;
  // Rooms count from 2 and nouns from 200, so two of each give the limits 3 and 201. No creatures
  // is written as 0, not 299.
  int maxRoom = 1 + static_cast<int>(rooms.size());
  int maxNoun = 199 + static_cast<int>(nouns.size());
  int maxCreature = creatures.empty() ? 0 : 299 + static_cast<int>(creatures.size());
  for (int v :
       {2, 3, 77, 88, 50, maxRoom, maxNoun, maxCreature, static_cast<int>(commands.size()), 1, 0})
    l.push_back(std::to_string(v));
  AddRef(l, intro.Start, intro.Lines);
  for (int q = 1; q <= kMaxQuestions; ++q) {
    l.push_back(q == 1 ? "What is the word?" : "NONE");
    l.push_back(q == 1 ? " PLUGH XYZZY " : " ");
  }
  l.push_back(authorLine);
  if (authorLine == "TRUE") {
    for (int v = 0; v < kIndexCount; ++v) {
      // The whole command list is put under verb 33 as the range 1 to its size; the other verbs
      // get 0 and -1, an empty range.
      bool get = v == 33 && !commands.empty();
      AddRef(l, get ? 1 : 0, get ? static_cast<int>(commands.size()) : -1);
    }
  }
  for (int v = 0; v < kVerbCount; ++v) l.push_back(" SYN" + std::to_string(v) + " ");
  for (int m = 1; m <= kMaxMessages; ++m) AddRef(l, 1000 + m, m % 3);
  // Start is the number times ten plus the table's place: room 3 gives 31, 32 and 33.
  for (int r = kFirstRoom; r <= maxRoom; ++r)
    for (int k = 1; k <= 3; ++k) AddRef(l, r * 10 + k, k);
  for (int n = kFirstNoun; n <= maxNoun; ++n)
    for (int k = 1; k <= 6; ++k) AddRef(l, n * 10 + k, k);
  if (maxCreature > 0)
    for (int c = kFirstCreature; c <= maxCreature; ++c) AddRef(l, c * 10, 1);
  l.push_back("3");
  l.push_back("9");
  l.push_back("45");
  l.push_back(isPM);
  l.push_back(clock24);
  l.push_back("5");
  return l;
}

std::string GameFiles::RoomBytes() const {
  return Bytes(rooms, kRoomRecordSize, EncodeRoom);
}
std::string GameFiles::NounBytes() const {
  return Bytes(nouns, kNounRecordSize, EncodeNoun);
}
std::string GameFiles::CreatureBytes() const {
  return Bytes(creatures, kCreatureRecordSize, EncodeCreature);
}
std::string GameFiles::CommandBytes() const {
  return Bytes(commands, kCommandRecordSize, EncodeCommand);
}

std::string GameFiles::DescriptionBytes() const {
  // Record 0 is left as zeros, so the first description becomes record 1.
  std::string out(kTextLineSize, '\0');
  for (const std::string& plain : descriptions) {
    Line encoded = EncodeLine(plain);
    std::string record(kTextLineSize, '\0');
    record[0] = static_cast<char>(encoded.size());
    // As many bytes are replaced as are put in, so the record keeps its length and the rest stays
    // zero.
    record.replace(1, encoded.size(), encoded.view());
    out += record;
  }
  return out;
}

void GameFiles::WriteHeader(const TempDir& dir, const std::vector<std::string>& lines,
                            const std::string& name) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  dir.Write(name + ".DA1", text);
}

void GameFiles::Write(const TempDir& dir, const std::string& name) const {
  WriteHeader(dir, HeaderLines(), name);
  dir.Write(name + ".DA2", RoomBytes());
  dir.Write(name + ".DA3", NounBytes());
  // An empty list writes no file, and one left by an earlier Write to the same directory stays
  // there.
  if (!creatures.empty()) dir.Write(name + ".DA4", CreatureBytes());
  if (!commands.empty()) dir.Write(name + ".DA5", CommandBytes());
  dir.Write(name + ".D$$", DescriptionBytes());
}

}  // namespace plove::testing
