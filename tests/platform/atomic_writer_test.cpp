// The one writer of whole files: what it does with the things a path can
// name besides an ordinary file (a link, a device, a FIFO, nothing at all).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/files.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::TempDir;

mode_t ModeOf(const std::string& path, bool followLinks = true) {
  struct stat st {};
  int done = followLinks ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
  return done == 0 ? st.st_mode : 0;
}

bool Write(const std::string& path, const std::string& text, AtomicWriter& out) {
  if (!out.Begin(path)) return false;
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

// A link is followed: its target is replaced, whole, and the link stays.
TEST(AtomicWriterTest, ALinkIsFollowedAndItsTargetReplaced) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("real"));
  dir.Write("real/map.dot", "old");
  ::chmod(dir.File("real/map.dot").c_str(), 0640);
  ASSERT_EQ(::symlink("real/map.dot", dir.File("link").c_str()), 0);             // relative
  ASSERT_EQ(::symlink(dir.File("link").c_str(), dir.File("link2").c_str()), 0);  // to a link
  AtomicWriter out;
  ASSERT_TRUE(Write(dir.File("link2"), "new", out)) << out.Error();
  EXPECT_EQ(dir.Read("real/map.dot"), "new");
  EXPECT_TRUE(S_ISLNK(ModeOf(dir.File("link"), false)));
  EXPECT_TRUE(S_ISLNK(ModeOf(dir.File("link2"), false)));
  EXPECT_EQ(ModeOf(dir.File("real/map.dot")) & 07777, 0640u);  // the replaced file's own mode
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"link", "link2", "real"}));
  // A link to a file not there yet makes the file.
  ASSERT_EQ(::symlink("real/new.dot", dir.File("ahead").c_str()), 0);
  ASSERT_TRUE(Write(dir.File("ahead"), "made", out)) << out.Error();
  EXPECT_EQ(dir.Read("real/new.dot"), "made");
  EXPECT_TRUE(S_ISLNK(ModeOf(dir.File("ahead"), false)));
}

// A device cannot be replaced: it is written where it is, and a write it
// refuses is a failure with the reason.
TEST(AtomicWriterTest, ADeviceIsWrittenInPlace) {
  TempDir dir;
  for (const char* device : {"/dev/null", "/dev/full"}) {
    if (!S_ISCHR(ModeOf(device))) GTEST_SKIP() << "this machine has no " << device;
    // Through a link of our own as well, which must stay a link.
    const std::string link = dir.File(std::string("to") + (device + 5));
    ASSERT_EQ(::symlink(device, link.c_str()), 0);
  }
  AtomicWriter out;
  EXPECT_TRUE(Write("/dev/null", "text", out)) << out.Error();
  EXPECT_TRUE(Write(dir.File("tonull"), "text", out)) << out.Error();
  EXPECT_FALSE(Write(dir.File("tofull"), "text", out));
  EXPECT_EQ(out.Error(), "cannot write " + dir.File("tofull") + ": No space left on device");
  EXPECT_FALSE(Write("/dev/full", "text", out));
  EXPECT_EQ(out.Error(), "cannot write /dev/full: No space left on device");
  EXPECT_TRUE(S_ISCHR(ModeOf("/dev/full", false)));
  EXPECT_TRUE(S_ISCHR(ModeOf("/dev/null", false)));
  EXPECT_TRUE(S_ISLNK(ModeOf(dir.File("tofull"), false)));
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"tofull", "tonull"}));
}

TEST(AtomicWriterTest, AFifoIsWrittenInPlace) {
  TempDir dir;
  const std::string fifo = dir.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] {
    std::ifstream in(fifo, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    received = all.str();
  });
  AtomicWriter out;
  EXPECT_TRUE(out.Begin(fifo)) << out.Error();
  out.WriteLine("through");
  out.Write(std::string(100000, 'x'));  // more than the writer holds back
  EXPECT_TRUE(out.Commit()) << out.Error();
  reader.join();
  EXPECT_EQ(received, "through\n" + std::string(100000, 'x'));
  EXPECT_TRUE(S_ISFIFO(ModeOf(fifo, false)));
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"pipe"}));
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
  EXPECT_FALSE(out.Begin(dir.File("link")));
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
