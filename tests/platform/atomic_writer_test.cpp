// The one writer of whole files: what it does with the things a path can
// name besides an ordinary file it may write (a link, a device, a FIFO, a
// read-only file, nothing at all).
#include "platform/atomic_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/file_bytes.h"
#include "platform/folders.h"
#include "platform/front_ends.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::TempDir;

mode_t ModeOf(const std::string& path, bool followLinks = true) {
  struct stat st {};
  int done = followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
  return done == 0 ? st.st_mode : 0;
}

bool Write(const std::string& path, const std::string& text, AtomicWriter& out,
           Links links = Links::Refuse) {
  if (!out.Begin(path, links)) return false;
  out.Write(text);
  return out.Commit();
}

std::vector<std::string> Names(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A tool's output follows a link: its target is replaced, whole, and the
// link stays.
TEST(AtomicWriterTest, ALinkIsFollowedAndItsTargetReplaced) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("real"));
  dir.Write("real/map.dot", "old");
  ::chmod(dir.File("real/map.dot").c_str(), 0640);
  ASSERT_EQ(::symlink("real/map.dot", dir.File("link").c_str()), 0);             // relative
  ASSERT_EQ(::symlink(dir.File("link").c_str(), dir.File("link2").c_str()), 0);  // to a link
  AtomicWriter out;
  ASSERT_TRUE(Write(dir.File("link2"), "new", out, Links::Follow)) << out.Error();
  EXPECT_EQ(dir.Read("real/map.dot"), "new");
  EXPECT_TRUE(S_ISLNK(ModeOf(dir.File("link"), false)));
  EXPECT_TRUE(S_ISLNK(ModeOf(dir.File("link2"), false)));
  EXPECT_EQ(ModeOf(dir.File("real/map.dot")) & 07777, 0640u);  // the replaced file's own mode
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"link", "link2", "real"}));
  // A link to a file not there yet makes the file.
  ASSERT_EQ(::symlink("real/new.dot", dir.File("ahead").c_str()), 0);
  ASSERT_TRUE(Write(dir.File("ahead"), "made", out, Links::Follow)) << out.Error();
  EXPECT_EQ(dir.Read("real/new.dot"), "made");
  EXPECT_TRUE(S_ISLNK(ModeOf(dir.File("ahead"), false)));
}

// The game's own files refuse a link, to a file or to nothing, and leave
// both the link and its target as they were.
TEST(AtomicWriterTest, AGameFileRefusesALink) {
  TempDir dir;
  dir.Write("notes.txt", "mine");
  ASSERT_EQ(::symlink("notes.txt", dir.File("G.SAV").c_str()), 0);
  ASSERT_EQ(::symlink("made.txt", dir.File("H.SAV").c_str()), 0);
  AtomicWriter out;
  for (const char* name : {"G.SAV", "H.SAV"}) {
    EXPECT_FALSE(Write(dir.File(name), "save", out)) << name;
    EXPECT_EQ(out.Error(), "cannot write " + dir.File(name) + ": it is a symbolic link");
  }
  EXPECT_EQ(dir.Read("notes.txt"), "mine");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"G.SAV", "H.SAV", "notes.txt"}));
}

// Anything but an ordinary file is refused at once, without waiting for a
// FIFO's reader, whether named or reached through a tool's link; the alarm
// fails the test where the writer would hang.
TEST(AtomicWriterTest, DevicesAndFifosAreRefusedAtOnce) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/null", dir.File("tonull").c_str()), 0);
  ASSERT_EQ(::symlink("pipe", dir.File("topipe").c_str()), 0);
  ::alarm(20);
  AtomicWriter out;
  for (const std::string& path : {dir.File("pipe"), std::string("/dev/null")}) {
    for (Links links : {Links::Refuse, Links::Follow}) {
      EXPECT_FALSE(Write(path, "text", out, links)) << path;
      EXPECT_EQ(out.Error(), "cannot write " + path + ": it is not an ordinary file");
    }
  }
  for (const char* link : {"tonull", "topipe"}) {
    EXPECT_FALSE(Write(dir.File(link), "text", out, Links::Follow)) << link;
    EXPECT_EQ(out.Error(), "cannot write " + dir.File(link) + ": it is not an ordinary file");
  }
  ::alarm(0);
  EXPECT_TRUE(S_ISFIFO(ModeOf(dir.File("pipe"), false)));
  EXPECT_TRUE(S_ISCHR(ModeOf("/dev/null", false)));
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"pipe", "tonull", "topipe"}));
}

// A file its owner made read-only is kept, as an ordinary write would
// keep it, though the folder would let a rename replace it (and even when
// the program runs as root).
TEST(AtomicWriterTest, AReadOnlyFileIsKept) {
  TempDir dir;
  dir.Write("G.SAV", "old");
  ::chmod(dir.File("G.SAV").c_str(), 0444);
  AtomicWriter out;
  for (Links links : {Links::Refuse, Links::Follow}) {
    EXPECT_FALSE(Write(dir.File("G.SAV"), "new", out, links));
    EXPECT_EQ(out.Error(), "cannot write " + dir.File("G.SAV") + ": Permission denied");
  }
  EXPECT_EQ(dir.Read("G.SAV"), "old");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"G.SAV"}));
}

// A signal that ends the game while a save is being written leaves no
// temporary file: the front end's handler removes it, then the signal
// ends the program as it would have (SIGINT too, from a pipe).
TEST(AtomicWriterTest, ASignalMidWriteLeavesNoTemporaryFile) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(sig);
    TempDir dir;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      std::unique_ptr<Console> console =
          MakePlainConsole(::open("/dev/null", O_RDONLY), ::open("/dev/null", O_WRONLY));
      AtomicWriter out;
      if (!out.Begin(dir.File("G.SAV"))) ::_exit(3);
      out.Write(std::string(100000, 'x'));
      std::raise(sig);
      ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
    EXPECT_EQ(Names(dir), std::vector<std::string>{});
  }
}

// The same in the full screen: a signal that ends the game mid-write
// leaves no temporary file, and the terminal as the shell had it.
TEST(AtomicWriterTest, ASignalMidWriteInTheFullScreenLeavesNoFileAndRestoresTheTerminal) {
  TempDir dir;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1, terminal = -1;
  if (::openpty(&master, &terminal, nullptr, nullptr, &size) != 0)
    GTEST_SKIP() << "this machine has no pseudo-terminals";
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(master);
    ::setsid();
    ::ioctl(terminal, TIOCSCTTY, 0);
    ::dup2(terminal, 0);
    ::dup2(terminal, 1);
    ::setenv("TERM", "xterm", 1);
    std::string whyNot;
    std::unique_ptr<Console> console = MakeTerminalConsole(whyNot);
    if (console == nullptr) ::_exit(3);
    termios modes{};
    if (::tcgetattr(0, &modes) != 0 || (modes.c_lflag & ICANON) != 0) ::_exit(5);  // not raw
    AtomicWriter out;
    if (!out.Begin(dir.File("G.SAV"))) ::_exit(6);
    out.Write(std::string(100000, 'x'));
    std::raise(SIGTERM);
    ::_exit(4);
  }
  // The screen is read as it is drawn, so that drawing never blocks.
  int status = 0;
  for (int tries = 0; ::waitpid(pid, &status, WNOHANG) == 0; ++tries) {
    ASSERT_LT(tries, 2000) << "the game did not end";
    char screen[4096];
    pollfd p{master, POLLIN, 10};
    if (::poll(&p, 1, 10) > 0 && ::read(master, screen, sizeof screen) <= 0) break;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 3) GTEST_SKIP() << "no full screen here";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << status;
  EXPECT_EQ(Names(dir), std::vector<std::string>{});
  termios modes{};
  ASSERT_EQ(::tcgetattr(terminal, &modes), 0);
  EXPECT_NE(modes.c_lflag & ICANON, 0u);
  EXPECT_NE(modes.c_lflag & ECHO, 0u);
  ::close(master);
  ::close(terminal);
}

// A missing directory is told as such, and nothing is made.
TEST(AtomicWriterTest, AMissingDirectoryIsNamed) {
  TempDir dir;
  AtomicWriter out;
  EXPECT_FALSE(out.Begin(dir.File("nodir/G.SAV")));
  EXPECT_EQ(out.Error(), "cannot write " + dir.File("nodir/G.SAV") + ": there is no directory " +
                             dir.File("nodir"));
  // A link into a missing directory: the directory the link leads to.
  ASSERT_EQ(::symlink("gone/G.SAV", dir.File("link").c_str()), 0);
  EXPECT_FALSE(out.Begin(dir.File("link"), Links::Follow));
  EXPECT_EQ(out.Error(),
            "cannot write " + dir.File("link") + ": there is no directory " + dir.File("gone"));
  // A file where the directory should be.
  dir.Write("plain", "x");
  EXPECT_FALSE(out.Begin(dir.File("plain/G.SAV")));
  EXPECT_EQ(out.Error(), "cannot write " + dir.File("plain/G.SAV") + ": there is no directory " +
                             dir.File("plain"));
  EXPECT_FALSE(out.Commit());
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"link", "plain"}));
}

// A set of files is finished first and put in place after: one finished
// and then abandoned leaves the old file as it was.
TEST(AtomicWriterTest, FinishedFilesWaitForCommit) {
  TempDir dir;
  dir.Write("A", "old a");
  AtomicWriter a;
  ASSERT_TRUE(a.Begin(dir.File("A")));
  a.Write("new a");
  ASSERT_TRUE(a.Finish());
  EXPECT_EQ(dir.Read("A"), "old a");
  a.Abort();
  EXPECT_EQ(dir.Read("A"), "old a");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"A"}));
  ASSERT_TRUE(a.Begin(dir.File("A")));
  a.Write("new a");
  ASSERT_TRUE(a.Finish());
  ASSERT_TRUE(a.Commit());
  EXPECT_EQ(dir.Read("A"), "new a");
}

TEST(ReadStreamTest, ReadsFilesAndFifosAndSaysWhyNot) {
  TempDir dir;
  dir.Write("game.yaml", "game: G\n");
  std::string text, why;
  EXPECT_TRUE(ReadStream(dir.File("game.yaml"), text, why));
  EXPECT_EQ(text, "game: G\n");
  EXPECT_FALSE(ReadStream(dir.File("none.yaml"), text, why));
  EXPECT_EQ(why, "No such file or directory");
  EXPECT_FALSE(ReadStream(dir.Path(), text, why));
  EXPECT_EQ(why, "Is a directory");
  const std::string fifo = dir.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::thread writer([&] { std::ofstream(fifo) << "from a pipe"; });
  EXPECT_TRUE(ReadStream(fifo, text, why));
  writer.join();
  EXPECT_EQ(text, "from a pipe");
}

}  // namespace
}  // namespace plove
