// The command lines of the four toolkit programs, run for real: wrong
// options and values, files that cannot be read or written, "-" for
// standard input and output, and a standard output that cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "toolkit/toolkit_support.h"

namespace plove::toolkit::testing {
namespace {

using plove::testing::TempDir;

const std::string kGood = "game: G\nrooms: {2: {name: Hall, description: A hall.}}\n";
const std::string kBad = "game: G\nrooms: {2: {name: Hall, colour: red}}\n";

struct Ran {
  int status;
  std::string out, err;
};

class ToolCommandLines : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("good.yaml", kGood);
    dir.Write("bad.yaml", kBad);
    ASSERT_EQ(Run(Pack() + " good.yaml").status, 0);
  }
  // A command line run in the directory; PACK, DUMP, CHECK and MAP are the programs.
  Ran Run(const std::string& command) {
    std::remove(dir.File("out").c_str());
    std::remove(dir.File("err").c_str());
    // Without the player's game search: a missing game is looked for here alone.
    int status =
        Shell("cd '" + dir.Path() + "' && unset PLOVE_PATH && { " + command + "; } > out 2> err");
    return {status, dir.Read("out"), dir.Read("err")};
  }
  static std::string Pack() { return PLOVE_PACK; }
  static std::string Dump() { return PLOVE_DUMP; }
  static std::string Check() { return PLOVE_CHECK; }
  static std::string Map() { return PLOVE_MAP; }
  TempDir dir;
};

// Each program names what is wrong with its command line, with status 2.
TEST_F(ToolCommandLines, AWrongOptionOrCountIsNamedWithStatusTwo) {
  const struct {
    std::string command, err;
  } cases[] = {
      {Pack() + " --bogus", "plove-pack: unknown option --bogus (see plove-pack --help)\n"},
      {Pack() + " -x good.yaml", "plove-pack: unknown option -x (see plove-pack --help)\n"},
      {Pack() + " --help=yes", "plove-pack: --help takes no value\n"},
      {Pack(), "plove-pack: usage: plove-pack GAME.yaml [OUTDIR] (see plove-pack --help)\n"},
      {Pack() + " a b c",
       "plove-pack: usage: plove-pack GAME.yaml [OUTDIR] (see plove-pack --help)\n"},
      {Dump() + " G --bogus", "plove-dump: unknown option --bogus (see plove-dump --help)\n"},
      {Dump(), "plove-dump: usage: plove-dump GAME [OUT.yaml] (see plove-dump --help)\n"},
      {Check() + " --bogus G", "plove-check: unknown option --bogus (see plove-check --help)\n"},
      {Check() + " G G",
       "plove-check: usage: plove-check [--quiet] GAME.yaml|GAME (see plove-check --help)\n"},
      {Map() + " G -o", "plove-map: -o needs a value\n"},
      {Map() + " G -x", "plove-map: unknown option -x (see plove-map --help)\n"},
  };
  for (const auto& c : cases) {
    Ran r = Run(c.command);
    EXPECT_EQ(r.status, 2) << c.command;
    EXPECT_EQ(r.err, c.err) << c.command;
    EXPECT_EQ(r.out, "") << c.command;
  }
}

// An input that is not there names the file and says why, with status 1
// (plove-check: 2, for 1 means findings); nothing is written.
TEST_F(ToolCommandLines, AnInputThatCannotBeReadIsNamedWithTheReason) {
  std::filesystem::create_directory(dir.File("folder.yaml"));
  const struct {
    std::string command;
    int status;
    std::string err;
  } cases[] = {
      {Pack() + " none.yaml", 1, "plove-pack: cannot read none.yaml: No such file or directory\n"},
      {Pack() + " folder.yaml", 1, "plove-pack: cannot read folder.yaml: Is a directory\n"},
      {Check() + " none.yaml", 2,
       "plove-check: cannot read none.yaml: No such file or directory\n"},
      {Map() + " none.yaml", 1, "plove-map: cannot read none.yaml: No such file or directory\n"},
      {Dump() + " NONE", 1,
       "plove-dump: no game NONE found: looked for NONE.D$$ (in any letter case) in .\n"},
  };
  for (const auto& c : cases) {
    Ran r = Run(c.command);
    EXPECT_EQ(r.status, c.status) << c.command;
    EXPECT_EQ(r.err, c.err) << c.command;
    EXPECT_EQ(r.out, "") << c.command;
  }
}

// The title and the instructions are read as the interpreter reads them,
// never further than it does. A title larger than it shows is no title, as
// to the interpreter: the game packed from the dump plays the same. The
// instructions, which INSTRUCTIONS would call damaged, are refused with the
// file and the limit, and no description is written.
TEST_F(ToolCommandLines, HugeTitlesAndInstructionsAreReadAsTheInterpreterReadsThem) {
  const std::string play =
      "printf 'instructions\\nlook\\nquit\\ny\\n' | " PLOVE_BINARY " --plain --seed 1 ";
  dir.Write("G.TTL", "The Title\r\nEND OF FILE\r\n");
  dir.Write("G.INS", "Read me.\r\n");
  ASSERT_EQ(Run("truncate -s 200G G.TTL").status, 0);
  Ran r = Run(Dump() + " G g.yaml && mkdir again && " + Pack() + " g.yaml again");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(dir.Read("g.yaml").find("title"), std::string::npos) << dir.Read("g.yaml");
  EXPECT_NE(dir.Read("g.yaml").find("Read me."), std::string::npos) << dir.Read("g.yaml");
  EXPECT_FALSE(dir.Exists("again/G.TTL"));
  const Ran played = Run(play + "G");
  EXPECT_NE(played.out.find(">look\nHall"), std::string::npos) << played.out;
  EXPECT_EQ(Run(play + "again/G").out, played.out);

  ASSERT_EQ(Run("truncate -s 200G G.INS").status, 0);
  EXPECT_NE(Run(play + "G").out.find("Sorry, the instructions file is damaged."),
            std::string::npos);
  for (const std::string out : {"", " huge.yaml"}) {
    r = Run(Dump() + " G" + out);
    EXPECT_EQ(r.status, 1) << out;
    EXPECT_EQ(r.err,
              "plove-dump: ./G.INS: cannot be read, or is larger than the 1048576 bytes the "
              "interpreter reads of instructions (INSTRUCTIONS says the file is damaged, which "
              "no description can say)\n");
    EXPECT_EQ(r.out, "");
  }
  EXPECT_FALSE(dir.Exists("huge.yaml"));
}

// "-" is standard input for a description and standard output for what is
// written; a mistake read from standard input is placed in "<stdin>".
TEST_F(ToolCommandLines, ADashIsStandardInputOrOutput) {
  const std::string description = Run(Dump() + " G").out;
  ASSERT_NE(description, "");
  EXPECT_EQ(Run(Dump() + " G -").out, description);
  std::filesystem::create_directory(dir.File("from-stdin"));
  EXPECT_EQ(Run(Pack() + " - from-stdin < good.yaml").status, 0);
  EXPECT_EQ(dir.Read("from-stdin/G.DA2"), dir.Read("G.DA2"));
  Ran r = Run(Pack() + " - < bad.yaml");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "<stdin>:2:25: unknown field \"colour\"\n");
  r = Run("cat good.yaml | " + Check() + " -");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.out.rfind("<stdin>:", 0), 0u) << r.out;
  const std::string dot = Run(Map() + " good.yaml").out;
  EXPECT_EQ(dot.rfind("digraph", 0), 0u) << dot;
  EXPECT_EQ(Run(Map() + " - -o - < good.yaml").out, dot);
  EXPECT_EQ(Run(Map() + " - < good.yaml").out, dot);
  // Standard output by its name in /dev, and a value joined to -o.
  EXPECT_EQ(Run(Map() + " good.yaml -o /dev/stdout").out, dot);
  EXPECT_EQ(Run(Map() + " good.yaml -ojoined.dot").status, 0);
  EXPECT_EQ(dir.Read("joined.dot"), dot);
  // "--" ends the options: after it a file may begin with "-".
  dir.Write("-odd.yaml", kGood);
  EXPECT_EQ(Run(Map() + " -- -odd.yaml").out, dot);
}

// A game named without a folder is found as plove finds it: here, then in
// the folders of PLOVE_PATH (and among the installed games).
TEST_F(ToolCommandLines, AGameIsFoundAsThePlayerFindsIt) {
  std::filesystem::create_directories(dir.File("games/g"));
  std::filesystem::create_directory(dir.File("elsewhere"));
  ASSERT_EQ(Run(Pack() + " good.yaml games/g").status, 0);
  const std::string path = "cd elsewhere && PLOVE_PATH=/nowhere:" + dir.File("games/g") + " ";
  const std::string description = Run(Dump() + " G").out;
  ASSERT_NE(description, "");
  EXPECT_EQ(Run(path + Dump() + " G").out, description);
  EXPECT_EQ(Run(path + Map() + " G").out, Run(Map() + " G").out);
  Ran checked = Run(path + Check() + " G");
  EXPECT_EQ(checked.status, Run(Check() + " G").status) << checked.err;
  EXPECT_EQ(checked.err, "");
  // Not found: the folders looked in are named.
  Ran r = Run(path + Dump() + " NONE");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "plove-dump: no game NONE found: looked for NONE.D$$ (in any letter case) in "
            "., /nowhere, " +
                dir.File("games/g") + "\n");
}

// A standard output that cannot be written is a failure in every program.
TEST_F(ToolCommandLines, AFullStandardOutputIsAFailure) {
  struct stat st {};
  if (::stat("/dev/full", &st) != 0 || !S_ISCHR(st.st_mode))
    GTEST_SKIP() << "this machine has no /dev/full";
  // The demo's description is larger than the output's buffer: its write
  // fails at once, and is named with its own reason too.
  ASSERT_EQ(Run(Pack() + " " PLOVE_SOURCE_DIR "/games/demo/demo.yaml").status, 0);
  const struct {
    std::string command, program;
  } cases[] = {
      {Dump() + " G", "plove-dump"},           {Dump() + " DEMO -", "plove-dump"},
      {Dump() + " G -", "plove-dump"},         {Map() + " good.yaml", "plove-map"},
      {Check() + " good.yaml", "plove-check"}, {Check() + " -q good.yaml", "plove-check"},
      {Pack() + " --help", "plove-pack"},      {Dump() + " --version", "plove-dump"},
      {Map() + " --help", "plove-map"},
  };
  for (const auto& c : cases) {
    Ran r = Run(c.command + " > /dev/full");
    EXPECT_EQ(r.status, 1) << c.command;
    EXPECT_EQ(r.err, c.program + ": cannot write standard output: No space left on device\n")
        << c.command;
  }
}

// An output that is a device or a FIFO is refused at once (a FIFO with no
// reader would hang the tool: timeout fails the test instead); a link is
// followed and its target replaced; a missing directory is named.
TEST_F(ToolCommandLines, OutputsThatAreNotOrdinaryFiles) {
  ASSERT_EQ(::mkfifo(dir.File("pipe.dot").c_str(), 0600), 0);
  const struct {
    std::string command, program, out;
  } cases[] = {
      {Dump() + " G /dev/null", "plove-dump", "/dev/null"},
      {Dump() + " G pipe.dot", "plove-dump", "pipe.dot"},
      {Map() + " good.yaml -o pipe.dot", "plove-map", "pipe.dot"},
  };
  for (const auto& c : cases) {
    Ran r = Run("timeout 20 " + c.command);
    EXPECT_EQ(r.status, 1) << c.command;
    EXPECT_EQ(r.err, c.program + ": cannot write " + c.out + ": it is not an ordinary file\n");
  }
  struct stat st {};
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode)) << "/dev/null was replaced";
  std::filesystem::create_directory(dir.File("maps"));
  dir.Write("maps/g.dot", "old");
  ASSERT_EQ(::symlink("maps/g.dot", dir.File("g.dot").c_str()), 0);
  EXPECT_EQ(Run(Map() + " good.yaml -o g.dot").status, 0);
  EXPECT_EQ(dir.Read("maps/g.dot"), Run(Map() + " good.yaml").out);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("g.dot")));
  Ran r = Run(Pack() + " good.yaml nodir");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "plove-pack: cannot write nodir/G.D$$: there is no directory nodir\n");
  r = Run(Dump() + " G nodir/g.yaml");
  EXPECT_EQ(r.err, "plove-dump: cannot write nodir/g.yaml: there is no directory nodir\n");
  // Only what the test made is left: no temporary file anywhere.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
    names.push_back(entry.path().lexically_relative(dir.Path()).string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"G.D$$", "G.DA1", "G.DA2", "G.DA3", "G.DA4", "G.DA5",
                                             "bad.yaml", "err", "g.dot", "good.yaml", "maps",
                                             "maps/g.dot", "out", "pipe.dot"}));
}

}  // namespace
}  // namespace plove::toolkit::testing
