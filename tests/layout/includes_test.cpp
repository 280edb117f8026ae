// The floors of the source tree, from the ground up, and the rule that
// keeps them apart: a file includes headers of its own floor and of the
// floors below it, never of one above. The authors' toolkit, which plays
// the game to check it, stands above every floor of the interpreter, and
// the library for programs, which copies states as the toolkit's play
// does, above the toolkit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "layout/source_lines.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

namespace fs = std::filesystem;

// The one list of the floors, bottom first. The README's source layout
// table lists them too, top first; a test below keeps the two in step.
const std::vector<std::string> kFloors = {"platform", "database", "console", "parser", "verbs",
                                          "commands", "flow",     "toolkit", "library"};

// The floor a folder name or the first part of an include path names; -1
// for none.
int FloorOf(const std::string& folder) {
  auto it = std::find(kFloors.begin(), kFloors.end(), folder);
  return it == kFloors.end() ? -1 : static_cast<int>(it - kFloors.begin());
}

std::string FirstPart(const std::string& path) {
  return path.substr(0, path.find('/'));
}

// The floor of a file given relative to the tree: src/<floor>/...
int FloorOfFile(const std::string& relative) {
  return FloorOf(FirstPart(relative.substr(relative.find('/') + 1)));
}

// Every include that breaks the rule, as "file:line: what is wrong".
std::vector<std::string> IncludeFaults(const fs::path& root, int& filesRead) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]*)\")");
  std::vector<std::string> faults;
  filesRead =
      ForEachSourceLine(root, [&](const std::string& file, int line, const std::string& text) {
        std::smatch m;
        if (!std::regex_search(text, m, kInclude)) return;
        const int floor = FloorOfFile(file);
        const std::string target = m[1];
        const int to = FloorOf(FirstPart(target));
        const std::string where = file + ":" + std::to_string(line) + ": \"" + target + "\"";
        if (floor < 0) {
          faults.push_back(where + " in a folder that is no floor");
        } else if (to < 0) {
          faults.push_back(where + " names no floor");
        } else if (to > floor) {
          faults.push_back(where + " points up, from " + kFloors[floor] + " to " + kFloors[to]);
        }
      });
  return faults;
}

TEST(IncludesTest, EveryIncludePointsToTheSameFloorOrALowerOne) {
  int filesRead = 0;
  const std::vector<std::string> faults = IncludeFaults(PLOVE_SOURCE_DIR, filesRead);
  EXPECT_GT(filesRead, 0) << "no sources under " << PLOVE_SOURCE_DIR;
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(IncludesTest, NamesTheFileAndLineOfEachFault) {
  testing::TempDir dir;
  const fs::path root = dir.Path();
  auto write = [&](const std::string& file, const std::string& text) {
    WriteSourceFile(root, file, text);
  };
  write("src/console/window.cpp",
        "#include \"console/window.h\"\n"
        "#include <vector>\n"
        "#include \"database/model.h\"\n"
        "  #  include \"verbs/looking.h\"\n"
        "// #include \"flow/turn.h\" is only a comment\n"
        "#include \"window.h\"\n");
  write("src/platform/files.h", "#include \"toolkit/description/tokens.h\"\n");
  write("src/extras/more.cpp", "#include \"platform/files.h\"\n");
  write("src/toolkit/description/packer.cpp",
        "#include \"flow/main_loop.h\"\n#include \"toolkit/description/packer.h\"\n");
  write("src/parser/notes.txt", "#include \"flow/turn.h\"\n");
  int filesRead = 0;
  std::vector<std::string> faults = IncludeFaults(root, filesRead);
  std::sort(faults.begin(), faults.end());
  EXPECT_EQ(filesRead, 4);
  EXPECT_EQ(Joined(faults),
            "src/console/window.cpp:4: \"verbs/looking.h\" points up, from console to verbs\n"
            "src/console/window.cpp:6: \"window.h\" names no floor\n"
            "src/extras/more.cpp:1: \"platform/files.h\" in a folder that is no floor\n"
            "src/platform/files.h:1: \"toolkit/description/tokens.h\" points up, from platform to "
            "toolkit\n");
}

// The README's source layout table names the floors top first, as
// `src/<floor>/`, in the order of kFloors reversed.
TEST(IncludesTest, TheReadmeListsTheFloorsInTheSameOrder) {
  std::ifstream in(std::string(PLOVE_SOURCE_DIR) + "/README.md");
  static const std::regex kRow(R"(^\| `src/([a-z_]+)/` \|)");
  std::vector<std::string> listed;
  std::string text;
  bool inLayout = false;
  while (std::getline(in, text)) {
    if (text.rfind("## ", 0) == 0) inLayout = text == "## Source layout";
    std::smatch m;
    if (inLayout && std::regex_search(text, m, kRow)) listed.push_back(m[1].str());
  }
  std::vector<std::string> topFirst(kFloors.rbegin(), kFloors.rend());
  EXPECT_EQ(listed, topFirst);
}

}  // namespace
}  // namespace plove
