// Faults around the program's output: a standard output that cannot be
// written, a reader that goes away, and a transcript that cannot be kept.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "console/window.h"
#include "flow/main_loop.h"
#include "hardening/program_run.h"
#include "hardening/tiny_game.h"
#include "platform/append_file.h"
#include "platform/memory_console.h"
#include "support/game_fixture.h"

namespace plove::hardening {
namespace {

bool HaveFullDevice() {
  struct stat st {};
  return stat("/dev/full", &st) == 0 && S_ISCHR(st.st_mode);
}

constexpr const char* kDiskFull = "plove: cannot write standard output: No space left on device\n";

// A full disk for this process while it lasts: no file may grow, and a
// write that would fails (SIGXFSZ ignored) instead of ending the tests.
// A transcript is an ordinary file, so /dev/full cannot stand in for one.
class FullDisk {
 public:
  FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit none = before_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  void (*handler_)(int);
  rlimit before_{};
};

TEST(StandardOutputTest, AFullDiskIsReportedOnStandardError) {
  if (!HaveFullDevice()) GTEST_SKIP() << "this machine has no /dev/full";
  GameDir game(PackYaml(kTinyYaml), "TINY");
  ProgramRun run = game.Play(kTinyWalk, "", "", "> /dev/full");
  EXPECT_EQ(run.errors, kDiskFull);
  EXPECT_EQ(run.exitCode, 1);
  // The texts written before any game is played: help, usage.
  for (const char* args : {"--help", "-h", "--version", "?"}) {
    GameDir none({}, "");
    run = none.Play("", args, "", "> /dev/full");
    EXPECT_EQ(run.errors, kDiskFull) << args;
    EXPECT_EQ(run.exitCode, 1) << args;
  }
}

TEST(StandardOutputTest, AClosedPipeEndsTheGameQuietly) {
  GameDir game(PackYaml(kTinyYaml), "TINY");
  std::string walk;
  for (int i = 0; i < 5000; ++i) walk += "look\n";
  ProgramRun run = game.Play(walk, "", "", "| head -3 > .stdout");
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.output,
            " \nPLOVE adventure interpreter, version 1.0.0\n"
            "Type KEYS for the cursor keys, COLOR for the colors, HELP when stuck.\n");
  // Endless input: the game must end because nobody reads it any more.
  std::string command = "cd '" + game.Dir().Path() + "' && yes look | timeout 60 " + PLOVE_BINARY +
                        " --plain TINY 2> .stderr | head -3 > .stdout";
  int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(game.Dir().Read(".stderr"), "");
}

// The transcript reaches its file before every read, so a program ended
// while it waits for the player has lost nothing.
class ScriptThroughTest : public testing::GameFixture {
 protected:
  // Notes what the script file holds whenever a key is read.
  class WatchingConsole : public MemoryConsole {
   public:
    explicit WatchingConsole(const testing::TempDir& dir) : MemoryConsole(true), dir_(dir) {}
    int ReadKey() override {
      seen.push_back(dir_.Read("TEST.SCR"));
      return MemoryConsole::ReadKey();
    }
    std::vector<std::string> seen;

   private:
    const testing::TempDir& dir_;
  };

  void SetUp() override {
    g.SaveDir = dir.Path();
    AddRoom(2, "Hall");
    Start(2);
  }
  testing::TempDir dir;
};

TEST_F(ScriptThroughTest, TheFileHoldsEverythingBeforeEachRead) {
  Play("script");
  WatchingConsole watching(dir);
  g.Io = &watching;
  watching.TypeLine("look");
  PlayTypedLine(g);
  ASSERT_FALSE(watching.seen.empty());
  // At the first key of the next line the prompt is in the file already.
  watching.TypeLine("look");
  watching.seen.clear();
  PlayTypedLine(g);
  ASSERT_FALSE(watching.seen.empty());
  const std::string& before = watching.seen.front();
  EXPECT_EQ(before.substr(before.size() - 3), " \n>") << before;
  EXPECT_NE(before.find(">look\r\nHall\n"), std::string::npos) << before;
  g.Io = &screen;
}

// A script file on a full disk: one message, and play goes on.
TEST_F(ScriptThroughTest, AFullDiskIsToldOnceAndPlayGoesOn) {
  std::string script, look;
  {
    FullDisk full;
    script = Play("script");
    look = Play("look");
  }
  EXPECT_NE(script.find("Script file open."), std::string::npos);
  EXPECT_EQ(look,
            " \n>look\nSorry, the script file could not be written.\nHall\n"
            "Sorry, I can't describe that.\n");
  EXPECT_FALSE(g.ScriptOpen);
  EXPECT_EQ(Play("look"), " \n>look\nHall\nSorry, I can't describe that.\n");
  EXPECT_EQ(Play("unscript"), " \n>unscript\nScript file closed.\n");
}

// The message comes at the end of the first screen line of a paragraph,
// which is cut from the line being printed: the rest of it must follow
// whole.
TEST_F(ScriptThroughTest, AMessageInAWrappedParagraphLeavesTheRestWhole) {
  const std::string first =
      "The first screen line of a paragraph, which is far, far too long to fit on a ";
  const std::string rest = "screen row, and the words that come after it.";
  ASSERT_EQ(first.size(), 77u);  // "screen" would end past column 79
  std::string printed;
  {
    FullDisk full;
    Play("script");
    PrintLine(g, {"Held for the script."});
    FlushOutput(g);  // fails; told at the next line end
    PrintLine(g, {first, rest});
    printed = Output();
  }
  EXPECT_EQ(printed, "Held for the script.\n" + first +
                         "\nSorry, the script file could not be written.\n" + rest + "\n");
  EXPECT_FALSE(g.ScriptOpen);
}

TEST(AppendFileTest, ASignalHandlerWritesWhatIsHeld) {
  testing::TempDir dir;
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    AppendFile f;
    if (!f.Open(dir.File("G.SCR"))) _exit(2);
    f.Write("written ");
    f.Flush();
    f.Write("held");
    CloseAppendFilesOnSignal();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(dir.Read("G.SCR"), "written held");
}

TEST(AppendFileTest, FlushAndCloseTellOfAFailedWrite) {
  testing::TempDir dir;
  AppendFile f;
  bool opened = false, failedBefore = true, flushed = true, failedAfter = false;
  {
    FullDisk full;
    opened = f.Open(dir.File("G.SCR"));
    f.Write("x");
    failedBefore = f.Failed();
    flushed = f.Flush();
    failedAfter = f.Failed();
  }
  ASSERT_TRUE(opened);
  EXPECT_FALSE(failedBefore);
  EXPECT_FALSE(flushed);
  EXPECT_TRUE(failedAfter);
  EXPECT_FALSE(f.Close());
}

}  // namespace
}  // namespace plove::hardening
