// The source tree as the layout tests read it: every line of every header
// and source file under src/.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace plove
