// The readable game description of plove-pack: the fuzz input is a
// description. It is refused with a FILE:LINE:COLUMN message or packed;
// what packs is dumped back from the files, and that dump packs again to
// the very same files.
#include <cctype>
#include <cstdint>
#include <map>
#include <string>

#include "support.h"
#include "toolkit/description/dumper.h"
#include "toolkit/description/format.h"
#include "toolkit/description/packer.h"

namespace {

using namespace plove::toolkit;

// Passed to ReadDescription as the file name and matched again by HasPlace, so both must use this
// one constant or each refusal would look as if it had no place.
constexpr const char* kFile = "fuzz.yaml";

// "fuzz.yaml:LINE:COLUMN: what", with LINE and COLUMN from 1.
bool HasPlace(const std::string& message) {
  // Worked example: in "fuzz.yaml:3:14: bad" the name takes 9 characters, so at starts on the
  // first colon, stands on 11 after the line number and on 14 after the column.
  std::size_t at = std::string(kFile).size();
  if (message.compare(0, at, kFile) != 0) return false;
  for (int field = 0; field < 2; ++field) {
    if (at >= message.size() || message[at] != ':') return false;
    std::size_t digits = ++at;
    while (at < message.size() && std::isdigit(static_cast<unsigned char>(message[at]))) ++at;
    // An empty number fails here, and so does a leading zero, which rules out both 0 and 07.
    if (at == digits || message[digits] == '0') return false;
  }
  // The colon and space must be followed by at least one character of text.
  return message.compare(at, 2, ": ") == 0 && message.size() > at + 2;
}

// Keyed by extension, so the comparison at the end does not depend on the order in which the
// packer lists its files.
std::map<std::string, std::string> ByExtension(const std::vector<GameFile>& files) {
  std::map<std::string, std::string> out;
  for (const GameFile& f : files) out[f.extension] = f.bytes;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plove::fuzz::MakeScratchDirectory();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using plove::fuzz::Finding;
  std::string text(reinterpret_cast<const char*>(data), size);
  GameDescription d;
  std::vector<GameFile> files;
  try {
    ReadDescription(kFile, text, d);
  } catch (const DescriptionError& e) {
    if (!HasPlace(e.what())) Finding(std::string("a message without its place: ") + e.what());
    return 0;
  }
  try {
    files = PackGame(d);
  } catch (const PackError& e) {
    if (std::string_view(e.what()).empty()) Finding("a game refused by the packer without a word");
    return 0;
  }

  // Files left by an earlier input must go first, or the dump could read one that this game did
  // not write.
  plove::fuzz::ClearScratchDirectory();
  WriteGameFiles(files, plove::fuzz::Scratch(), d.name);
  GameDescription back, again;
  try {
    DumpGame(plove::fuzz::InScratch(d.name), back);
  } catch (const DumpError& e) {
    Finding(std::string("a packed game does not dump: ") + e.what());
  }
  std::string dumped = WriteDescription(back);
  try {
    ReadDescription("dumped.yaml", dumped, again);
  } catch (const DescriptionError& e) {
    Finding(std::string("a dump does not read: ") + e.what());
  }
  std::vector<GameFile> repacked;
  try {
    repacked = PackGame(again);
  } catch (const PackError& e) {
    Finding(std::string("a dump does not pack: ") + e.what());
  }
  // The bytes are compared, not the two descriptions, so a dump may word the game differently as
  // long as it packs the same.
  if (ByExtension(repacked) != ByExtension(files)) Finding("a dump packs to other files");
  return 0;
}
