// The two programs: their help and version, and a failed pack that writes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "toolkit/toolkit_support.h"

namespace plove::toolkit::testing {
namespace {

using plove::testing::TempDir;

// The help goes to a file in the test's own directory, so the exit status and the text can be
// checked apart. The path is not quoted, so the shell must be able to take it as one word.
TEST(Tools, PrintTheirHelp) {
  TempDir dir;
  for (const char* tool : {PLOVE_PACK, PLOVE_DUMP}) {
    EXPECT_EQ(Shell(std::string(tool) + " --help > " + dir.File("help")), 0) << tool;
    // rfind from position 0 can match at the very start alone, which makes this a test of the
    // first words.
    EXPECT_EQ(dir.Read("help").rfind("Usage: plove-", 0), 0u) << dir.Read("help");
    EXPECT_NE(dir.Read("help").find("--version"), std::string::npos) << dir.Read("help");
  }
}

TEST(Tools, PrintTheirNameAndVersionAlone) {
  TempDir dir;
  const std::pair<const char*, const char*> tools[] = {{PLOVE_PACK, "plove-pack"},
                                                       {PLOVE_DUMP, "plove-dump"}};
  for (const auto& [path, name] : tools) {
    EXPECT_EQ(Shell(std::string(path) + " --version > " + dir.File("version")), 0) << name;
    // The whole output is compared, so a second line or a missing newline fails.
    EXPECT_EQ(dir.Read("version"), std::string(name) + " " PLOVE_VERSION "\n");
  }
}

TEST(Tools, PackWithAMistakeLeavesTheOldFilesAlone) {
  TempDir dir;
  dir.Write("good.yaml", "game: G\nrooms: {2: {name: Hall}}\n");
  dir.Write("bad.yaml", "game: G\nrooms: {2: {name: Hall, colour: red}}\n");
  std::string pack = std::string(PLOVE_PACK) + " ";
  ASSERT_EQ(Shell(pack + dir.File("good.yaml") + " " + dir.Path()), 0);
  std::string before = dir.Read("G.DA2");
  EXPECT_EQ(Shell(pack + dir.File("bad.yaml") + " " + dir.Path() + " 2> " + dir.File("err")), 1);
  // Column 25 is where colour begins on the second line: the name field and its comma end at
  // column 23, and a space follows.
  EXPECT_EQ(dir.Read("err"), dir.File("bad.yaml") + ":2:25: unknown field \"colour\"\n");
  EXPECT_EQ(dir.Read("G.DA2"), before);
  // Only the game's files and ours are there: no temporary file is left.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    (void)entry;
    ++files;
  }
  // Two descriptions, the six files of the game (G.D$$ and G.DA1 to G.DA5), and err, which the
  // shell made for the failed pack.
  EXPECT_EQ(files, 2 + 6 + 1);
}

TEST(Tools, DumpOfAMissingGameFails) {
  TempDir dir;
  EXPECT_EQ(Shell(std::string(PLOVE_DUMP) + " " + dir.File("NONE") + " > /dev/null 2>&1"), 1);
}

}  // namespace
}  // namespace plove::toolkit::testing
