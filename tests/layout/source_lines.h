// The source tree as the layout tests read it: every line of every header
// and source file under src/.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace plove {

// Calls visit(file, line, text) for each line of each .h and .cpp file
// under root/src, file relative to root, lines from 1; returns how many
// files it read (none when root has no src folder).
template <typename Visit>
int ForEachSourceLine(const std::filesystem::path& root, Visit visit) {
  namespace fs = std::filesystem;
  int filesRead = 0;
  if (!fs::is_directory(root / "src")) return filesRead;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(root / "src")) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string file = e.path().lexically_relative(root).generic_string();
    std::ifstream in(e.path());
    ++filesRead;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) visit(file, line, text);
  }
  return filesRead;
}

// Writes a made-up source file under root, making its folders, for the tests
// that show a layout test's faults on a tree of their own.
inline void WriteSourceFile(const std::filesystem::path& root, const std::string& file,
                            const std::string& text) {
  std::filesystem::create_directories((root / file).parent_path());
  std::ofstream(root / file) << text;
}

// The lines of a list of faults, one a line, for a test's failure message.
inline std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

}  // namespace plove
