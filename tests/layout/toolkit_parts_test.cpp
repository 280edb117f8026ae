// The authors' toolkit in parts, one folder of src/toolkit/ each, and the
// rule that keeps them apart: a part includes headers of its own and of
// the parts it stands on, never of the others. The description is the
// ground; the checks reason about it, the search plays it, the map draws
// it, and the programs put them together.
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

struct Part {
  std::string name;
  std::vector<std::string> standsOn;  // the other parts it may include
};

// The one list of the toolkit's parts. The README's source layout lists
// them too; a test below keeps the two in step.
const std::vector<Part> kParts = {
    {"description", {}},
    {"checks", {"description"}},
    {"search", {"description", "checks"}},
    {"map", {"description", "checks"}},
    {"programs", {"description", "checks", "search", "map"}},
};

const Part* PartNamed(const std::string& name) {
  auto it =
      std::find_if(kParts.begin(), kParts.end(), [&](const Part& p) { return p.name == name; });
  return it == kParts.end() ? nullptr : &*it;
}

// The part a path below the toolkit's folder names ("search/play_state.h"),
// or nullptr when it is in no part's folder, or deeper.
const Part* PartOfPath(const std::string& belowToolkit) {
  const std::size_t slash = belowToolkit.find('/');
  if (slash == std::string::npos || belowToolkit.find('/', slash + 1) != std::string::npos)
    return nullptr;
  return PartNamed(belowToolkit.substr(0, slash));
}

// Every toolkit file that sits in no part's folder, and every include of
// one part that reaches another it does not stand on, as "file: what".
std::vector<std::string> PartFaults(const fs::path& root, int& filesRead) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"toolkit/([^"]*)\")");
  const std::string toolkit = "src/toolkit/";
  std::vector<std::string> faults;
  std::string lastFile;
  filesRead = ForEachSourceLine(root, [&](const std::string& file, int line,
                                          const std::string& text) {
    if (file.rfind(toolkit, 0) != 0) return;
    const Part* part = PartOfPath(file.substr(toolkit.size()));
    if (part == nullptr) {
      if (file != lastFile) faults.push_back(file + ": in no part's folder");
      lastFile = file;
      return;
    }
    std::smatch m;
    if (!std::regex_search(text, m, kInclude)) return;
    const std::string target = m[1];
    const Part* to = PartOfPath(target);
    const std::string where = file + ":" + std::to_string(line) + ": \"toolkit/" + target + "\"";
    if (to == nullptr) {
      faults.push_back(where + " names no part");
    } else if (to != part && std::find(part->standsOn.begin(), part->standsOn.end(), to->name) ==
                                 part->standsOn.end()) {
      faults.push_back(where + " reaches from " + part->name + " to " + to->name);
    }
  });
  return faults;
}

TEST(ToolkitPartsTest, EveryToolkitFileSitsInAPartAndIncludesOnlyWhatItStandsOn) {
  int filesRead = 0;
  const std::vector<std::string> faults = PartFaults(PLOVE_SOURCE_DIR, filesRead);
  EXPECT_GT(filesRead, 0) << "no sources under " << PLOVE_SOURCE_DIR;
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

TEST(ToolkitPartsTest, NamesTheFileAndLineOfEachFault) {
  testing::TempDir dir;
  const fs::path root = dir.Path();
  auto write = [&](const std::string& file, const std::string& text) {
    WriteSourceFile(root, file, text);
  };
  write("src/toolkit/description/packer.cpp",
        "#include \"toolkit/description/packer.h\"\n"
        "#include \"toolkit/checks/check.h\"\n");
  write("src/toolkit/map/map.cpp",
        "#include \"toolkit/checks/command_walk.h\"\n"
        "#include \"toolkit/search/play_state.h\"\n"
        "#include \"toolkit/map.h\"\n");
  write("src/toolkit/stray.cpp", "#include \"toolkit/map/map.h\"\n\n");
  write("src/toolkit/extras/more.h", "// more\n");
  write("src/toolkit/map/deeper/more.h", "// more\n");
  write("src/verbs/looking.cpp", "#include \"toolkit/search/play_state.h\"\n");
  int filesRead = 0;
  std::vector<std::string> faults = PartFaults(root, filesRead);
  std::sort(faults.begin(), faults.end());
  EXPECT_EQ(filesRead, 6);
  EXPECT_EQ(
      Joined(faults),
      "src/toolkit/description/packer.cpp:2: \"toolkit/checks/check.h\" reaches from "
      "description to checks\n"
      "src/toolkit/extras/more.h: in no part's folder\n"
      "src/toolkit/map/deeper/more.h: in no part's folder\n"
      "src/toolkit/map/map.cpp:2: \"toolkit/search/play_state.h\" reaches from map to search\n"
      "src/toolkit/map/map.cpp:3: \"toolkit/map.h\" names no part\n"
      "src/toolkit/stray.cpp: in no part's folder\n");
}

// The toolkit's tests sit in the folders of the parts they test, beside
// their shared helpers and the games they play.
TEST(ToolkitPartsTest, EveryToolkitTestSitsInAPartsFolder) {
  const fs::path tests = fs::path(PLOVE_SOURCE_DIR) / "tests/toolkit";
  std::vector<std::string> stray;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(tests)) {
    if (!e.is_regular_file() || e.path().extension() != ".cpp") continue;
    const std::string below = e.path().lexically_relative(tests).generic_string();
    if (PartOfPath(below) == nullptr) stray.push_back(below);
  }
  EXPECT_TRUE(stray.empty()) << Joined(stray);
}

// The README's source layout lists the parts, as `src/toolkit/<part>/`, in
// the order of kParts.
TEST(ToolkitPartsTest, TheReadmeListsTheParts) {
  std::ifstream in(std::string(PLOVE_SOURCE_DIR) + "/README.md");
  static const std::regex kRow(R"(^\| `src/toolkit/([a-z_]+)/` \|)");
  std::vector<std::string> listed;
  std::string text;
  bool inLayout = false;
  while (std::getline(in, text)) {
    if (text.rfind("## ", 0) == 0) inLayout = text == "## Source layout";
    std::smatch m;
    if (inLayout && std::regex_search(text, m, kRow)) listed.push_back(m[1].str());
  }
  std::vector<std::string> names;
  for (const Part& p : kParts) names.push_back(p.name);
  EXPECT_EQ(listed, names);
}

}  // namespace
}  // namespace plove
