// The engine changes a room, noun or creature only through Game's Edit
// accessors, which keep the record for UNDO; the compiler holds every
// other change to the read-only records. Unjournaled() reaches the tables
// past them, and only the code that writes records whole may use it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "layout/source_lines.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

namespace fs = std::filesystem;

// The files that write the tables whole: the model itself, the loader, the
// save file's list of values (SAVE, RESTORE), UNDO putting records back,
// and the authors' tools, which build and compare whole games.
bool MayWriteWhole(const std::string& file) {
  for (const char* allowed : {"src/database/model.h", "src/database/loader.cpp",
                              "src/database/saved_state.h", "src/database/undo.cpp"}) {
    if (file == allowed) return true;
  }
  return file.rfind("src/toolkit/", 0) == 0;
}

// Every use of Unjournaled() outside those files, as "file:line".
std::vector<std::string> WholeWritesElsewhere(const fs::path& root, int& filesRead) {
  std::vector<std::string> faults;
  filesRead =
      ForEachSourceLine(root, [&](const std::string& file, int line, const std::string& text) {
        if (text.find("Unjournaled()") != std::string::npos && !MayWriteWhole(file))
          faults.push_back(file + ":" + std::to_string(line));
      });
  return faults;
}

TEST(RecordWritesTest, OnlyWholeWritersReachTheTablesPastTheEditAccessors) {
  int filesRead = 0;
  std::vector<std::string> faults = WholeWritesElsewhere(PLOVE_SOURCE_DIR, filesRead);
  EXPECT_GT(filesRead, 0) << "no sources under " << PLOVE_SOURCE_DIR;
  EXPECT_EQ(faults, std::vector<std::string>{});

  testing::TempDir dir;
  const fs::path root = dir.Path();
  fs::create_directories(root / "src/verbs");
  fs::create_directories(root / "src/toolkit");
  std::ofstream(root / "src/verbs/doors.cpp")
      << "int a;\n  g.Nouns.Unjournaled()[0].Open = true;\n";
  std::ofstream(root / "src/toolkit/reader.cpp") << "g_.Rooms.Unjournaled()[2] = room;\n";
  faults = WholeWritesElsewhere(root, filesRead);
  EXPECT_EQ(filesRead, 2);
  EXPECT_EQ(faults, std::vector<std::string>{"src/verbs/doors.cpp:2"});
}

}  // namespace
}  // namespace plove
