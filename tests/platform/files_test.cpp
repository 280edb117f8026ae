#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/append_file.h"
#include "platform/atomic_writer.h"
#include "platform/folders.h"
#include "platform/record_file.h"
#include "platform/text_file.h"
#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::TempDir;

std::vector<std::string> AllLines(TextFile& f) {
  std::vector<std::string> lines;
  std::string line;
  while (f.ReadLine(line)) lines.push_back(line);
  return lines;
}

TEST(FilesTest, TextFileLineEndsAndEndMark) {
  TempDir dir;
  struct Case {
    std::string content;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"one\ntwo\n", {"one", "two"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\r\n\r\nlast", {"one", "", "last"}},
      {"one\r\r\ntwo\r\r\r\n\r", {"one", "two", ""}},
      {"one\r\ntwo\r\n\x1A", {"one", "two"}},
      {"one\r\n\x1Atwo\r\n", {"one"}},
      {"", {}},
      {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  for (const Case& c : cases) {
    dir.Write("T.TXT", c.content);
    TextFile f;
    ASSERT_TRUE(f.Open(dir.File("T.TXT")));
    EXPECT_EQ(AllLines(f), c.lines) << c.content;
    EXPECT_TRUE(f.AtEnd());
  }
  TextFile missing;
  EXPECT_FALSE(missing.Open(dir.File("NONE.TXT")));
  EXPECT_FALSE(missing.Open(dir.Path()));  // a directory is not a text file
}

TEST(FilesTest, FindsNamesWhateverTheirCase) {
  TempDir dir;
  dir.Write("castle.d$$", "x");
  std::filesystem::create_directory(dir.File("CASTLE.DA1"));
  EXPECT_EQ(FindFileIgnoringCase(dir.Path(), "CASTLE.D$$"), dir.File("castle.d$$"));
  EXPECT_EQ(FindFileIgnoringCase(dir.Path(), "castle.d$$"), dir.File("castle.d$$"));
  // A directory of that name is not the file.
  EXPECT_EQ(FindFileIgnoringCase(dir.Path(), "castle.da1"), dir.File("castle.da1"));
  EXPECT_EQ(FindFileIgnoringCase(dir.Path(), "NONE.TTL"), dir.File("NONE.TTL"));
  EXPECT_TRUE(FileExists(dir.File("castle.d$$")));
  EXPECT_FALSE(FileExists(dir.File("CASTLE.DA1")));
  EXPECT_FALSE(FileExists(dir.File("NONE.TTL")));
}

// Opening by name finds what FindFileIgnoringCase finds, and says which
// file it read, without looking for a name that is there before opening it.
TEST(FilesTest, OpensNamesWhateverTheirCase) {
  TempDir dir;
  dir.Write("castle.d$$", "ab");
  dir.Write("Castle.Da2", "cd");
  dir.Write("CASTLE.DA3", "ef");
  std::filesystem::create_directory(dir.File("CASTLE.DA4"));
  dir.Write("castle.da4", "gh");
  struct Case {
    const char* name;
    const char* found;  // nullptr: none is opened
    const char* bytes;
  };
  const Case cases[] = {
      {"CASTLE.D$$", "castle.d$$", "ab"}, {"castle.da2", "Castle.Da2", "cd"},
      {"CASTLE.DA3", "CASTLE.DA3", "ef"}, {"CASTLE.DA4", "castle.da4", "gh"},
      {"CASTLE.DA5", nullptr, ""},
  };
  for (const Case& c : cases) {
    const std::string path = dir.File(c.found != nullptr ? c.found : c.name);
    EXPECT_EQ(FindFileIgnoringCase(dir.Path(), c.name), path);
    TextFile text;
    EXPECT_EQ(text.OpenIgnoringCase(dir.Path(), c.name), c.found != nullptr) << c.name;
    EXPECT_EQ(text.Path(), path);
    std::string line;
    EXPECT_EQ(text.ReadLine(line) ? line : "", c.bytes);
    RecordFile records;
    EXPECT_EQ(records.OpenIgnoringCase(dir.Path(), c.name, 2), c.found != nullptr) << c.name;
    EXPECT_EQ(records.Path(), path);
    EXPECT_EQ(records.Count(), c.found != nullptr ? 1 : 0);
  }
}

TEST(FilesTest, ListsOrdinaryFilesWithTheExtension) {
  TempDir dir;
  for (const char* name : {"A.SAV", "b.sav", "C.SAVE", "D.TXT", ".SAV", "E.SAV.BAK"})
    dir.Write(name, "");
  std::filesystem::create_directory(dir.File("F.SAV"));
  std::vector<std::string> names = ListFilesWithExtension(dir.Path(), ".SAV");
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"A.SAV", "b.sav"}));
  EXPECT_TRUE(ListFilesWithExtension(dir.File("NONE"), ".SAV").empty());
}

TEST(FilesTest, RecordFileReadsByNumber) {
  TempDir dir;
  std::string bytes;
  for (char c = 'a'; c <= 'e'; ++c) bytes += std::string(3, c);
  dir.Write("R.BIN", bytes + "zz");  // a partial record at the end does not count
  RecordFile f;
  ASSERT_TRUE(f.Open(dir.File("R.BIN"), 3));
  EXPECT_EQ(f.Count(), 5);
  char buf[4] = {};
  for (int index : {0, 1, 4, 2, 3, 3}) {
    ASSERT_TRUE(f.Read(index, buf)) << index;
    EXPECT_EQ(std::string(buf, 3), std::string(3, static_cast<char>('a' + index)));
  }
  EXPECT_FALSE(f.Read(5, buf));
  EXPECT_FALSE(f.Read(-1, buf));
  // Reopening on another file replaces the first.
  dir.Write("S.BIN", "xyz");
  ASSERT_TRUE(f.Open(dir.File("S.BIN"), 3));
  EXPECT_EQ(f.Count(), 1);
  f.Close();
  EXPECT_FALSE(f.IsOpen());
  EXPECT_FALSE(f.Read(0, buf));
  EXPECT_FALSE(f.Open(dir.File("NONE.BIN"), 3));
}

TEST(FilesTest, AtomicWriterReplacesOnlyOnCommit) {
  TempDir dir;
  dir.Write("G.SAV", "old\n");
  {
    AtomicWriter w;
    ASSERT_TRUE(w.Begin(dir.File("G.SAV")));
    w.WriteLine("new");
    w.Abort();
  }
  EXPECT_EQ(dir.Read("G.SAV"), "old\n");
  {
    AtomicWriter w;
    ASSERT_TRUE(w.Begin(dir.File("G.SAV")));
    w.WriteLine("abandoned");
  }  // destroyed without Commit
  EXPECT_EQ(dir.Read("G.SAV"), "old\n");
  AtomicWriter w;
  ASSERT_TRUE(w.Begin(dir.File("G.SAV")));
  w.WriteLine("one");
  w.WriteLine("");
  w.WriteLine("three");
  EXPECT_EQ(dir.Read("G.SAV"), "old\n");
  ASSERT_TRUE(w.Commit());
  EXPECT_EQ(dir.Read("G.SAV"), "one\n\nthree\n");
  struct stat st {};
  ASSERT_EQ(::stat(dir.File("G.SAV").c_str(), &st), 0);
  EXPECT_NE(st.st_mode & 0044, 0u);  // readable like any file the player makes
  // No temporary file stays behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(FilesTest, AtomicWriterFailureLeavesNothingBehind) {
  TempDir dir;
  AtomicWriter none;
  EXPECT_FALSE(none.Begin(dir.File("NO/G.SAV")));
  EXPECT_FALSE(none.Commit());
  // A directory in the way is refused at once and stays.
  std::filesystem::create_directory(dir.File("G.SAV"));
  dir.Write("G.SAV/keep", "x");
  AtomicWriter w;
  EXPECT_FALSE(w.Begin(dir.File("G.SAV")));
  EXPECT_EQ(w.Error(), "cannot write " + dir.File("G.SAV") + ": it is not an ordinary file");
  w.WriteLine("data");
  EXPECT_FALSE(w.Commit());
  EXPECT_EQ(dir.Read("G.SAV/keep"), "x");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

enum class Opening { Opened, Refused, Hung };

// Opens path in a child process that may not take long, so that an open
// that would wait for ever fails the test instead of hanging it.
Opening OpenInTime(const std::string& path) {
  pid_t child = fork();
  if (child == 0) {
    alarm(5);
    AppendFile f;
    _exit(f.Open(path) ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return Opening::Hung;
  if (!WIFEXITED(status)) return Opening::Hung;
  return WEXITSTATUS(status) == 0 ? Opening::Opened : Opening::Refused;
}

// Anything in the transcript's place that is not a file of its own is
// refused at once and left as it was: a FIFO (which nobody reads), a
// directory, a symbolic link, a second name of another file.
TEST(FilesTest, AppendFileRefusesWhatIsNotAFileOfItsOwn) {
  TempDir dir;
  const std::string other = "keep\x1A\nthis";
  dir.Write("OTHER", other);
  ASSERT_EQ(mkfifo(dir.File("FIFO.SCR").c_str(), 0666), 0);
  std::filesystem::create_directory(dir.File("DIR.SCR"));
  std::filesystem::create_symlink(dir.File("OTHER"), dir.File("LINK.SCR"));
  std::filesystem::create_symlink(dir.File("NOWHERE"), dir.File("DANGLING.SCR"));
  std::filesystem::create_hard_link(dir.File("OTHER"), dir.File("HARD.SCR"));
  for (const char* name : {"FIFO.SCR", "DIR.SCR", "LINK.SCR", "DANGLING.SCR", "HARD.SCR"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(OpenInTime(dir.File(name)), Opening::Refused);
  }
  EXPECT_EQ(dir.Read("OTHER"), other);
  EXPECT_FALSE(dir.Exists("NOWHERE"));
  EXPECT_EQ(OpenInTime(dir.File("NEW.SCR")), Opening::Opened);
}

TEST(FilesTest, FreeSpaceOfARealDirectory) {
  TempDir dir;
  EXPECT_GT(FreeSpace(dir.Path()), 0u);
  EXPECT_LT(FreeSpace(dir.Path()), std::numeric_limits<std::uint64_t>::max());
}

}  // namespace
}  // namespace plove
