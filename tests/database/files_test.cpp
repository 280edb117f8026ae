/*
 * Tests the file helpers against real files, with a fresh temporary directory for each test.
 * Covered are reading text by lines and records by number, finding and listing files by name,
 * replacing a file in one step, and appending after an end mark is cut off. The writer tests also
 * look at what is left in the directory, since a failed or abandoned write must change nothing.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "support/game_fixture.h"

namespace plove {
namespace {

using testing::TempDir;

// Reads until ReadLine reports the end; the file must already be open.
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
  // Every carriage return just before a line feed is dropped, and a lone one at the end still
  // makes an empty line. A last line without a line feed counts, but a final line feed starts no
  // further line. The byte 1A ends the text even when more follows, whereas a zero byte is
  // ordinary data, hence the explicit lengths.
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

// A match comes back with the spelling on disk. With no match the path comes back as it was asked
// for, so a caller still has to test whether the file exists.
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

TEST(FilesTest, ListsOrdinaryFilesWithTheExtension) {
  TempDir dir;
  // C.SAVE and E.SAV.BAK contain the extension but do not end in it, and .SAV has no name in front
  // of it.
  for (const char* name : {"A.SAV", "b.sav", "C.SAVE", "D.TXT", ".SAV", "E.SAV.BAK"})
    dir.Write(name, "");
  std::filesystem::create_directory(dir.File("F.SAV"));
  std::vector<std::string> names = ListFilesWithExtension(dir.Path(), ".SAV");
  // A directory lists its entries in no fixed order, so sort before comparing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"A.SAV", "b.sav"}));
  EXPECT_TRUE(ListFilesWithExtension(dir.File("NONE"), ".SAV").empty());
}

TEST(FilesTest, RecordFileReadsByNumber) {
  TempDir dir;
  std::string bytes;
  for (char c = 'a'; c <= 'e'; ++c) bytes += std::string(3, c);
  // Five records of 3 bytes and 2 spare bytes make 17, which still counts as 5 records.
  dir.Write("R.BIN", bytes + "zz");  // a partial record at the end does not count
  RecordFile f;
  ASSERT_TRUE(f.Open(dir.File("R.BIN"), 3));
  EXPECT_EQ(f.Count(), 5);
  char buf[4] = {};
  // Goes forward, jumps, steps back and repeats, so a read cannot lean on the position the last
  // one left. Record 4 starts at byte 12 and holds "eee".
  for (int index : {0, 1, 4, 2, 3, 3}) {
    ASSERT_TRUE(f.Read(index, buf)) << index;
    EXPECT_EQ(std::string(buf, 3), std::string(3, static_cast<char>('a' + index)));
  }
  // Valid numbers run from 0 to Count() - 1; others make Read return false.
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
  // Written lines stay out of the target until Commit, so a reader sees the whole old file or the
  // whole new one.
  EXPECT_EQ(dir.Read("G.SAV"), "old\n");
  ASSERT_TRUE(w.Commit());
  EXPECT_EQ(dir.Read("G.SAV"), "one\n\nthree\n");
  struct stat st {};
  ASSERT_EQ(::stat(dir.File("G.SAV").c_str(), &st), 0);
  // 0044 holds the read bits of group and others. A temporary file private to its owner and
  // renamed as it is would fail here.
  EXPECT_NE(st.st_mode & 0044, 0u);  // readable like any file the player makes
  // No temporary file stays behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(FilesTest, AtomicWriterFailureLeavesNothingBehind) {
  TempDir dir;
  AtomicWriter none;
  EXPECT_FALSE(none.Begin(dir.File("NO/G.SAV")));
  // Commit after a failed Begin reports failure too.
  EXPECT_FALSE(none.Commit());
  // A directory in the way: the rename fails and the directory stays.
  std::filesystem::create_directory(dir.File("G.SAV"));
  dir.Write("G.SAV/keep", "x");
  AtomicWriter w;
  // Begin succeeds although a directory holds the name; the conflict shows only at Commit.
  ASSERT_TRUE(w.Begin(dir.File("G.SAV")));
  w.WriteLine("data");
  EXPECT_FALSE(w.Commit());
  EXPECT_EQ(dir.Read("G.SAV/keep"), "x");
  // The one entry is the directory G.SAV itself; its contents are not counted, and a leftover
  // temporary file would make two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(FilesTest, AppendFileCutsAtAnEndMarkNearTheEnd) {
  TempDir dir;
  std::string body(200, 'x');
  struct Case {
    std::string before, after;
  };
  // Open looks for the first mark in the last 128 bytes and cuts there, text after it included;
  // OpenTranscript cuts only a mark that ends the file. A mark followed by 127 bytes is the 128th
  // from the end and is found, one followed by 200 is not. The literal is split before "cd"
  // because c and d are hex digits and would join the escape.
  const Case cases[] = {
      {"", "new"},                // created
      {"abc", "abcnew"},          // no mark
      {"abc\x1A\r\n", "abcnew"},  // cut at the mark
      {"ab\x1A"
       "cd\x1A\r\n",
       "abnew"},                                              // at the first one
      {"\x1A" + body, "\x1A" + body + "new"},                 // mark too far back
      {body + "\x1A" + std::string(127, 'y'), body + "new"},  // just within 128 bytes
  };
  for (const Case& c : cases) {
    // Removes the last case's file. An empty before means no file at all, so that case tests
    // creation.
    std::remove(dir.File("G.SCR").c_str());
    if (!c.before.empty()) dir.Write("G.SCR", c.before);
    AppendFile f;
    ASSERT_TRUE(f.Open(dir.File("G.SCR")));
    f.Write("ne");
    f.Write('w');
    EXPECT_TRUE(f.Close());
    EXPECT_EQ(dir.Read("G.SCR"), c.after);
  }
  AppendFile bad;
  EXPECT_FALSE(bad.Open(dir.File("NO/G.SCR")));
  EXPECT_FALSE(bad.IsOpen());
}

TEST(FilesTest, FreeSpaceOfARealDirectory) {
  TempDir dir;
  // The real figure differs between machines, so only its bounds are checked.
  EXPECT_GT(FreeSpace(dir.Path()), 0u);
  EXPECT_LT(FreeSpace(dir.Path()), std::numeric_limits<std::uint64_t>::max());
}

}  // namespace
}  // namespace plove
