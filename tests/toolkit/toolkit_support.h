// Helpers of the toolkit tests: descriptions from text, packing into a
// temporary directory and reading the files back, running the programs.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/game_fixture.h"
#include "toolkit/description/dumper.h"
#include "toolkit/description/format.h"
#include "toolkit/description/packer.h"

namespace plove::toolkit::testing {

// A build with AddressSanitizer runs the engine several times slower; the
// search through every state of the demo is then left to the other build
// (the small games of the play tests still run here).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif
#define PLOVE_SKIP_WHOLE_DEMO_SEARCH_WHEN_SANITIZED() \
  if (kSanitized) GTEST_SKIP() << "the whole search of the demo runs in the optimised build"

inline std::string ReadSource(const std::string& relative) {
  std::ifstream in(std::string(PLOVE_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The files of a description packed in memory, by extension.
inline std::map<std::string, std::string> Packed(const GameDescription& d) {
  std::map<std::string, std::string> files;
  for (const GameFile& f : PackGame(d)) files[f.extension] = f.bytes;
  return files;
}

// Where two texts or files first differ, for a readable failure.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == a.size() && i == b.size()) return "";
  std::size_t from = i < 40 ? 0 : i - 40;
  return "at byte " + std::to_string(i) + ": \"" + a.substr(from, 80) + "\" vs \"" +
         b.substr(from, 80) + "\"";
}
inline std::string FileDifferences(const std::map<std::string, std::string>& a,
                                   const std::map<std::string, std::string>& b) {
  std::string diff;
  for (const auto& [ext, bytes] : a) {
    auto it = b.find(ext);
    if (it == b.end())
      diff += ext + " missing; ";
    else if (bytes != it->second)
      diff += ext + " differs " + FirstDifference(bytes, it->second) + "; ";
  }
  for (const auto& [ext, bytes] : b)
    if (!a.count(ext)) diff += ext + " extra; ";
  return diff;
}

// Runs a shell command line (a tool with its arguments and redirections);
// the exit status, or -1 when it did not exit.
inline int Shell(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline void Read(const std::string& yaml, GameDescription& d) {
  ReadDescription("g.yaml", yaml, d);
}

}  // namespace plove::toolkit::testing
