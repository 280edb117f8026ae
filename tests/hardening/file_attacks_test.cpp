// The game's own files (saves, the colour file) attacked as a hostile or
// unlucky user would: a link planted under their name, a FIFO or a device
// in their place, a save made read-only, a file far larger than its format
// allows, a file-size limit. Each is refused at once with the game's usual
// message, play goes on, and no other file changes. timeout in front of
// plove fails a test whose open would wait for ever.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "hardening/program_run.h"
#include "hardening/terminal_play.h"
#include "hardening/tiny_game.h"

namespace plove::hardening {
namespace {

constexpr const char* kFinalScore = "Your score is ";
constexpr const char* kNotSaved = "Error writing save file - game not saved.";
constexpr const char* kF1 = "\033[11~";
constexpr const char* kF7 = "\033[18~";
constexpr const char* kF8 = "\033[19~";

class FileAttacksTest : public ::testing::Test {
 protected:
  FileAttacksTest() : game_(PackYaml(kTinyYaml), "TINY") {}
  ProgramRun PlayToTheEnd(const std::string& input, const std::string& before = "") {
    ProgramRun run = game_.Play(input + "quit\ny\n", "", before);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find(kFinalScore), std::string::npos) << run.output;
    return run;
  }
  static void ExpectSaid(const ProgramRun& run, const std::string& text, std::size_t times = 1) {
    std::size_t n = 0;
    for (std::size_t at = run.output.find(text); at != std::string::npos;
         at = run.output.find(text, at + 1))
      ++n;
    EXPECT_EQ(n, times) << text << "\n" << run.output;
  }
  bool IsLink(const std::string& name) const {
    return std::filesystem::is_symlink(game_.Dir().File(name));
  }
  GameDir game_;
};

// A link under the name of a save or of the colour file, to a file or to
// nothing yet, is neither written through nor read: the player's file
// stays as it was and no file appears where the link points.
TEST_F(FileAttacksTest, LinksAreNeitherWrittenNorRead) {
  game_.Dir().Write("notes.txt", "my notes\n");
  const std::vector<std::string> links = {"TINY.SAV", "TINY.CLR", "AHEAD.SAV"};
  const std::string before =
      "ln -s notes.txt TINY.SAV && ln -s notes.txt TINY.CLR && "
      "ln -s made.txt AHEAD.SAV && ";
  std::string keys = "save\nOTHER\nsave\n\nsave\nAHEAD\nrestore\nTINY\nrestore\nAHEAD\ncolor\n";
  keys += std::string(kF1) + kF7 + kF8;
  ProgramRun run = PlayToTheEnd(keys, before);
  ExpectSaid(run, kNotSaved, 2);
  ExpectSaid(run, "Saved files on this disk:  OTHER \n", 2);  // the links are no save files
  ExpectSaid(run, "File not found, can't restore TINY.SAV.");
  ExpectSaid(run, "File not found, can't restore AHEAD.SAV.");
  ExpectSaid(run, "Sorry, the colors could not be saved.");
  EXPECT_EQ(game_.Dir().Read("notes.txt"), "my notes\n");
  EXPECT_FALSE(game_.Dir().Exists("made.txt"));
  for (const std::string& link : links) EXPECT_TRUE(IsLink(link)) << link;
}

// A FIFO nobody reads or writes, and a link to a device, in the place of
// a save or the colour file are refused at once, never waited on.
TEST_F(FileAttacksTest, FifosAndDevicesAreRefusedAtOnce) {
  const std::string before = "mkfifo HANG.SAV TINY.CLR && ln -s /dev/null NULL.SAV && timeout 20 ";
  std::string keys = "save\nhang\nsave\nnull\nsave\nOTHER\nrestore\nHANG\nrestore\nnull\ncolor\n";
  keys += std::string(kF1) + kF7 + kF8;
  ProgramRun run = PlayToTheEnd(keys, before);
  ExpectSaid(run, kNotSaved, 2);
  ExpectSaid(run, "Saved.\n", 1);
  ExpectSaid(run, "File not found, can't restore HANG.SAV.");
  ExpectSaid(run, "File not found, can't restore NULL.SAV.");
  ExpectSaid(run, "Sorry, the colors could not be saved.");
  struct stat st {};
  ASSERT_EQ(::lstat(game_.Dir().File("HANG.SAV").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(IsLink("NULL.SAV"));
}

// A save the player made read-only is kept as an ordinary write would
// keep it, though the folder would let a rename replace it; root too.
TEST_F(FileAttacksTest, AReadOnlySaveIsKept) {
  PlayToTheEnd("save\nGOOD\n");
  const std::string path = game_.Dir().File("GOOD.SAV");
  const std::string old = game_.Dir().Read("GOOD.SAV");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  const std::vector<std::string> files = FilesIn(game_.Dir().Path());
  ProgramRun run = PlayToTheEnd("n\nsave\nGOOD\n");
  ExpectSaid(run, std::string(kNotSaved) + "\n \n>quit");
  EXPECT_EQ(game_.Dir().Read("GOOD.SAV"), old);
  EXPECT_EQ(FilesIn(game_.Dir().Path()), files);
}

// A save file is read no further than the largest file this game's save
// can be: a larger one, sparse and huge or a good save with more after
// it, is damaged, and the game plays on at once.
TEST_F(FileAttacksTest, ASaveLargerThanItsLayoutIsDamaged) {
  PlayToTheEnd("save\nGOOD\n");
  const std::string good = game_.Dir().Read("GOOD.SAV");
  const auto lines = static_cast<std::size_t>(std::count(good.begin(), good.end(), '\n'));
  game_.Dir().Write("LONG.SAV", good + std::string(lines * 257, '\n'));
  ProgramRun run = PlayToTheEnd("restore\nLONG\nrestore\nHUGE\n", "truncate -s 200G HUGE.SAV && ");
  ExpectSaid(run, "Save file LONG.SAV is damaged - can't restore.");
  ExpectSaid(run, "Save file HUGE.SAV is damaged - can't restore.");
}

// Instructions are read no further than a player would page through.
TEST_F(FileAttacksTest, HugeInstructionsAreDamaged) {
  ProgramRun run = PlayToTheEnd("instructions\nlook\n", "truncate -s 200G TINY.INS && ");
  ExpectSaid(run, "Sorry, the instructions file is damaged.\n");
  ExpectSaid(run, ">look\nHall");
}

// Neither is the title nor the header read past the largest file their
// format allows: a larger title is not shown, a larger header refuses the
// game as a header that cannot be read does.
TEST_F(FileAttacksTest, HugeTitlesAndHeadersAreDamaged) {
  game_.Dir().Write("TINY.TTL", "The Tiny Title\r\nEND OF FILE\r\n");
  ExpectSaid(PlayToTheEnd("look\n"), "The Tiny Title");
  ProgramRun run = PlayToTheEnd("look\n", "truncate -s 200G TINY.TTL && ");
  ExpectSaid(run, "The Tiny Title", 0);
  ExpectSaid(run, ">look\nHall");
  run = game_.Play("look\nquit\ny\n", "", "truncate -s 200G TINY.DA1 && ");
  EXPECT_EQ(run.errors, "plove: TINY.DA1: the file is missing or cannot be read\n");
  EXPECT_EQ(run.exitCode, 1);
}

// A file-size limit makes a write fail as a full disk does, instead of
// ending the game with SIGXFSZ: the save and the transcript say so once,
// no temporary file is left, and the game plays on.
TEST_F(FileAttacksTest, AFileSizeLimitIsAFullDisk) {
  PlayToTheEnd("look\n");
  const std::vector<std::string> files = FilesIn(game_.Dir().Path());
  std::string keys = "save\nBIG\nscript\n";
  for (int i = 0; i < 40; ++i) keys += "look\n";
  ProgramRun run = game_.Play(keys + "unscript\nquit\ny\n", "", "ulimit -f 1;", "| cat > .stdout");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  ExpectSaid(run, std::string(kNotSaved) + "\n \n>script");
  ExpectSaid(run, "Sorry, the script file could not be written.");
  ExpectSaid(run, kFinalScore);
  EXPECT_FALSE(game_.Dir().Exists("BIG.SAV"));
  std::vector<std::string> now = FilesIn(game_.Dir().Path());
  now.erase(std::remove(now.begin(), now.end(), "TINY.SCR"), now.end());
  EXPECT_EQ(now, files);
  // Standard output under the limit is one that cannot be written.
  run = game_.Play(keys + "quit\ny\n", "", "ulimit -f 1;", "> out");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors, "plove: cannot write standard output: File too large\n");
}

// In the full screen the same limit leaves the terminal as the shell
// would find it, and the game goes on to its end.
TEST_F(FileAttacksTest, AFileSizeLimitInTheFullScreen) {
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  struct rlimit limited = before;
  limited.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  TerminalPlay play(game_.Dir().Path(), false);  // the child keeps the limit
  ::setrlimit(RLIMIT_FSIZE, &before);
  if (!play.Started()) GTEST_SKIP() << "this machine has no pseudo-terminals";
  play.Type("save\r");
  play.Type("BIG\r");
  ASSERT_TRUE(play.Shows("game not saved")) << play.Output();
  play.Type("quit\r");
  play.Type("y\r");
  const int status = play.WaitForEnd();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(play.IsRestored());
  EXPECT_FALSE(game_.Dir().Exists("BIG.SAV"));
}

}  // namespace
}  // namespace plove::hardening
