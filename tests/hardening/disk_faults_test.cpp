// A full disk and files or directories that cannot be used: each gets a
// clear message, play goes on, and nothing already written is lost. A full
// disk is a file-size limit of 0 (with SIGXFSZ ignored) on plove alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "hardening/program_run.h"
#include "hardening/tiny_game.h"

namespace plove::hardening {
namespace {

constexpr const char* kDiskFull = "trap '' XFSZ; ulimit -f 0;";
constexpr const char* kOutput = "| cat > .stdout";  // not under plove's limit
constexpr const char* kFinalScore = "Your score is ";
// The COLOR menu's keys as a terminal sends them.
constexpr const char* kF1 = "\033[11~";
constexpr const char* kF7 = "\033[18~";
constexpr const char* kF8 = "\033[19~";

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class DiskFaultsTest : public ::testing::Test {
 protected:
  DiskFaultsTest() : game_(PackYaml(kTinyYaml), "TINY") {}
  void ExpectPlayedToTheEnd(const ProgramRun& run) {
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find(kFinalScore), std::string::npos) << run.output;
  }
  GameDir game_;
};

TEST_F(DiskFaultsTest, SaveOnAFullDiskFailsAndTheOldSaveStaysWhole) {
  ExpectPlayedToTheEnd(game_.Play("save\nGOOD\nquit\ny\n"));
  const std::string old = game_.Dir().Read("GOOD.SAV");
  ASSERT_FALSE(old.empty());
  const std::vector<std::string> files = FilesIn(game_.Dir().Path());
  ProgramRun run = game_.Play("n\nsave\nGOOD\nlook\nquit\ny\n", "", kDiskFull, kOutput);
  ExpectPlayedToTheEnd(run);
  EXPECT_NE(run.output.find("Error writing save file - game not saved.\n \n>look\nCellar"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(game_.Dir().Read("GOOD.SAV"), old);
  EXPECT_EQ(FilesIn(game_.Dir().Path()), files);  // no half-written file left behind
}

TEST_F(DiskFaultsTest, TranscriptOnAFullDiskIsToldOnceAndPlayGoesOn) {
  ProgramRun run =
      game_.Play("script\nlook\nn\nx cat\nunscript\nquit\ny\n", "", kDiskFull, kOutput);
  ExpectPlayedToTheEnd(run);
  EXPECT_EQ(Count(run.output, "Sorry, the script file could not be written."), 1u) << run.output;
  EXPECT_NE(run.output.find("A sleepy cat."), std::string::npos) << run.output;
  EXPECT_EQ(game_.Dir().Read("TINY.SCR"), "");
}

TEST_F(DiskFaultsTest, ColourFileOnAFullDiskIsToldInTheMenu) {
  std::string keys = std::string("color\n") + kF1 + kF7 + kF8 + "look\nquit\ny\n";
  ProgramRun run = game_.Play(keys, "", kDiskFull, kOutput);
  ExpectPlayedToTheEnd(run);
  EXPECT_NE(run.output.find("Sorry, the colors could not be saved."), std::string::npos)
      << run.output;
  EXPECT_FALSE(game_.Dir().Exists("TINY.CLR"));
  // Without the limit the same keys keep the colours.
  ExpectPlayedToTheEnd(game_.Play(keys));
  EXPECT_TRUE(game_.Dir().Exists("TINY.CLR"));
}

// A current directory that has been removed while plove runs in it takes
// no file, whoever runs plove: SAVE, SCRIPT and the colour menu say so.
TEST_F(DiskFaultsTest, ACurrentDirectoryThatCannotBeWritten) {
  game_.NameAs(game_.Dir().File("TINY"));
  std::string keys =
      std::string("save\nGOOD\nscript\nlook\ncolor\n") + kF7 + kF8 + "n\nunscript\nquit\ny\n";
  ProgramRun run = game_.Play(keys, "", "mkdir gone && cd gone && rmdir ../gone &&", kOutput);
  ExpectPlayedToTheEnd(run);
  for (const char* message :
       {"Error writing save file - game not saved.", "Sorry, the script file could not be opened.",
        "Sorry, the colors could not be saved.", "A damp cellar.", "Script file closed."})
    EXPECT_NE(run.output.find(message), std::string::npos) << message << "\n" << run.output;
}

// A transcript in the place of something that is not a file of its own
// (a FIFO nobody reads, a link to another file) is refused at once with
// the usual message, and the other file is left as it was.
TEST_F(DiskFaultsTest, ATranscriptThatIsNotAFileOfItsOwnIsRefused) {
  const std::string other = std::string(73, 'a') + "\x1A" + std::string(66, 'b');
  game_.Dir().Write("OTHER", other);
  // timeout: an open that waits for a reader fails the test, not hangs it
  for (const char* before : {"mkfifo TINY.SCR && timeout 20", "ln -s OTHER TINY.SCR &&"}) {
    SCOPED_TRACE(before);
    std::remove(game_.Dir().File("TINY.SCR").c_str());
    ProgramRun run = game_.Play("script\nlook\nunscript\nquit\ny\n", "", before);
    ExpectPlayedToTheEnd(run);
    EXPECT_NE(run.output.find("Sorry, the script file could not be opened.\n"), std::string::npos)
        << run.output;
    EXPECT_EQ(game_.Dir().Read("OTHER"), other);
  }
}

// Permissions do not stop root, so these run only for other users.
bool RunsAsRoot() {
  return geteuid() == 0;
}

TEST_F(DiskFaultsTest, ASaveFileThatCannotBeRead) {
  if (RunsAsRoot()) GTEST_SKIP() << "root reads every file whatever its permissions";
  ExpectPlayedToTheEnd(game_.Play("save\nGOOD\nquit\ny\n"));
  std::filesystem::permissions(game_.Dir().File("GOOD.SAV"), std::filesystem::perms::none);
  ProgramRun run = game_.Play("n\nrestore\nGOOD\nlook\nquit\ny\n");
  ExpectPlayedToTheEnd(run);
  EXPECT_NE(run.output.find("can't restore GOOD.SAV.\n \n>look\nCellar"), std::string::npos)
      << run.output;
}

TEST_F(DiskFaultsTest, ASaveFileThatIsADirectory) {
  ExpectPlayedToTheEnd(game_.Play("save\nOTHER\nquit\ny\n"));
  std::filesystem::create_directory(game_.Dir().File("GOOD.SAV"));
  ProgramRun run = game_.Play("n\nrestore\nGOOD\nsave\nGOOD\nlook\nquit\ny\n");
  ExpectPlayedToTheEnd(run);
  EXPECT_NE(run.output.find("File not found, can't restore GOOD.SAV."), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Error writing save file - game not saved.\n \n>look\nCellar"),
            std::string::npos)
      << run.output;
}

TEST_F(DiskFaultsTest, AGameDirectoryThatCannotBeListed) {
  if (RunsAsRoot()) GTEST_SKIP() << "root lists every directory whatever its permissions";
  namespace fs = std::filesystem;
  const std::string games = game_.Dir().File("games");
  fs::create_directory(games);
  for (const char* extension : {".D$$", ".DA1", ".DA2", ".DA3", ".DA4", ".DA5"}) {
    fs::copy_file(game_.Dir().File(std::string("TINY") + extension), games + "/TINY" + extension);
    fs::copy_file(game_.Dir().File(std::string("TINY") + extension), games + "/other" + extension);
  }
  fs::permissions(games, fs::perms::owner_exec);
  // Names as given are found without a listing; names in another case are not.
  game_.NameAs(games + "/tiny");
  ProgramRun run = game_.Play("look\nquit\ny\n");
  ExpectPlayedToTheEnd(run);
  game_.NameAs(games + "/OTHER");
  run = game_.Play("look\nquit\ny\n");
  fs::permissions(games, fs::perms::owner_all);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.output, "");
  EXPECT_NE(run.errors.find("Final version data file not present"), std::string::npos)
      << run.errors;
}

}  // namespace
}  // namespace plove::hardening
