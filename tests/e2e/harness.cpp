/*
 * Turns a case file into header values and named sections, plays the game it describes and gathers
 * what the run left behind. PlayCase picks the game, the arguments and the input out of a case,
 * and PlayGame packs that game and plays it through the shell in a temporary directory of its own.
 * ReadCase and WriteCase share one text form, so a change to either must be matched in the other.
 * LineDiff works on two texts alone and touches no files.
 */
#include "e2e/harness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "toolkit/description/format.h"

namespace plove::e2e {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNoFinalNewline = " (no newline at end)";

// A file that cannot be opened reads as empty text; binary mode keeps its line ends as they are.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Inside single quotes the shell takes everything literally but the quote itself, so each one
// closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string Trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// A final newline ends the last line and starts no empty one, so "a" and "a\n" both give one line;
// callers that care about the difference must look at the text itself.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t nl = text.find('\n', from);
    if (nl == std::string::npos) nl = text.size();
    lines.push_back(text.substr(from, nl - from));
    from = nl + 1;
  }
  return lines;
}

// A fresh directory for one run, removed with its files at the end.
class RunDir {
 public:
  RunDir() {
    std::string pattern = (fs::temp_directory_path() / "plove-e2e-XXXXXX").string();
    // mkdtemp fills in the X's in place. On failure path_ stays empty, which PlayGame checks and
    // the destructor skips.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~RunDir() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Gives the exit code, or -1 when the shell did not exit normally.
int Shell(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string GameNameOf(const std::string& descriptionFile) {
  toolkit::GameDescription d;
  try {
    toolkit::ReadDescription(descriptionFile, ReadFile(descriptionFile), d);
  } catch (const std::exception&) {
    return "";  // plove-pack reports the mistake
  }
  return d.name;
}

}  // namespace

const Section* Case::Find(const std::string& name) const {
  for (const Section& s : sections)
    if (s.name == name) return &s;
  return nullptr;
}

// Lines before the first "--- " title are the header, where blank lines and those starting with #
// are skipped; after it every line is section text, # lines too.
Case ReadCase(const std::string& path) {
  Case c;
  c.path = path;
  Section* current = nullptr;
  for (const std::string& line : Lines(ReadFile(path))) {
    if (line.rfind("--- ", 0) == 0) {
      Section s;
      std::string title = line.substr(4);
      // The mark is cut off before the title is split, or its words would end up in the argument:
      // "file ONE.SAV (no newline at end)" gives the name file and the argument ONE.SAV.
      std::size_t mark = title.find(kNoFinalNewline);
      if (mark != std::string::npos) {
        s.finalNewline = false;
        title.erase(mark);
      }
      std::size_t blank = title.find(' ');
      s.name = Trim(title.substr(0, blank));
      if (blank != std::string::npos) s.argument = Trim(title.substr(blank + 1));
      c.sections.push_back(s);
      // Taken anew after each push_back, which may move the sections.
      current = &c.sections.back();
    } else if (current) {
      current->text += line + "\n";
    } else if (!line.empty() && line[0] != '#') {
      std::size_t colon = line.find(':');
      if (colon != std::string::npos)
        c.header[Trim(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }
  }
  // Each text line was given a newline above, so a marked section has one too many.
  for (Section& s : c.sections)
    if (!s.finalNewline && !s.text.empty()) s.text.pop_back();
  return c;
}

// The header is copied from the file on disk, which keeps its comments and order; of the header
// values in c only exit is written. A section with finalNewline set must have text that is empty
// or ends in a newline, or the next title would not start a line.
void WriteCase(const Case& c) {
  std::string text;
  auto exit = c.header.find("exit");
  bool exitWritten = false;
  for (const std::string& line : Lines(ReadFile(c.path))) {
    if (line.rfind("--- ", 0) == 0) break;
    if (line.rfind("exit:", 0) == 0 && exit != c.header.end()) {
      text += "exit: " + exit->second + "\n";
      exitWritten = true;
      continue;
    }
    text += line + "\n";
  }
  // A case that names no exit code gains the line only for a code other than 0.
  if (!exitWritten && exit != c.header.end() && exit->second != "0")
    text += "exit: " + exit->second + "\n";
  for (const Section& s : c.sections) {
    text += "--- " + s.name + (s.argument.empty() ? "" : " " + s.argument) +
            (s.finalNewline ? "" : kNoFinalNewline) + "\n" + s.text;
    if (!s.finalNewline) text += "\n";
  }
  WriteFile(c.path, text);
}

std::string SourcePath(const std::string& relative) {
  return std::string(PLOVE_SOURCE_DIR) + "/" + relative;
}

// An empty descriptionFile skips the packing. The arguments go to the shell unquoted, so it splits
// them into words.
RunResult PlayGame(const std::string& descriptionFile, const std::string& args,
                   const std::string& input, const std::vector<std::string>& wanted) {
  RunResult run;
  RunDir dir;
  if (dir.Path().empty()) {
    run.errors = "cannot make a temporary directory";
    return run;
  }
  std::string cd = "cd " + Quote(dir.Path()) + " && ";
  if (!descriptionFile.empty()) {
    std::string packLog = dir.Path() + "/.pack";
    if (Shell(cd + Quote(PLOVE_PACK) + " " + Quote(descriptionFile) + " . > .pack 2>&1") != 0) {
      run.errors = "plove-pack failed: " + ReadFile(packLog);
      return run;
    }
  }
  WriteFile(dir.Path() + "/.input", input);
  // Without the player's own game search, so that what a case prints of
  // it is the same everywhere.
  run.exitCode = Shell(cd + "env -u PLOVE_PATH " + Quote(PLOVE_BINARY) + " --plain --seed 1 " +
                       args + " < .input > .stdout 2> .stderr");
  run.output = ReadFile(dir.Path() + "/.stdout");
  run.errors = ReadFile(dir.Path() + "/.stderr");
  for (const std::string& f : wanted) {
    std::string path = dir.Path() + "/" + f;
    // A wanted file that was not written is recorded as empty text, just like an empty one.
    run.files[f] = fs::exists(path) ? ReadFile(path) : "";
  }
  return run;
}

// A game section wins over the game header. A header name without a slash is looked up in
// tests/e2e/games, one with a slash from the source root; "none" or no header packs nothing.
RunResult PlayCase(const Case& c) {
  std::string game;
  auto it = c.header.find("game");
  RunDir inlineDir;  // an inline description is written here, not beside the case
  if (const Section* inline_ = c.Find("game")) {
    game = inlineDir.Path() + "/game.yaml";
    WriteFile(game, inline_->text);
  } else if (it != c.header.end() && it->second != "none") {
    game = it->second.find('/') == std::string::npos ? SourcePath("tests/e2e/games/" + it->second)
                                                     : SourcePath(it->second);
  }
  std::string args;
  // An args header replaces the default, which is the name inside the description.
  if (auto a = c.header.find("args"); a != c.header.end())
    args = a->second;
  else if (!game.empty())
    args = GameNameOf(game);
  std::vector<std::string> wanted;
  for (const Section& s : c.sections)
    if (s.name == "file") wanted.push_back(s.argument);
  const Section* input = c.Find("input");
  return PlayGame(game, args, input ? input->text : "", wanted);
}

std::string LineDiff(const std::string& expected, const std::string& actual) {
  std::vector<std::string> a = Lines(expected), b = Lines(actual);
  // Longest common subsequence, then the edit script.
  std::vector<std::vector<int>> lcs(a.size() + 1, std::vector<int>(b.size() + 1, 0));
  // lcs[i][j] is the length of the longest common subsequence of a from i and b from j, so the
  // table is filled from the ends and the walk below can go forwards.
  for (std::size_t i = a.size(); i-- > 0;)
    for (std::size_t j = b.size(); j-- > 0;)
      lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
  std::string diff;
  std::size_t i = 0, j = 0;
  // On a tie the added line comes first: "x" against "y" gives "+ y", then "- x". Common lines are
  // kept as well, so equal texts do not give an empty diff.
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && j < b.size() && a[i] == b[j]) {
      diff += "  " + a[i++] + "\n";
      ++j;
    } else if (j < b.size() && (i == a.size() || lcs[i][j + 1] >= lcs[i + 1][j])) {
      diff += "+ " + b[j++] + "\n";
    } else {
      diff += "- " + a[i++] + "\n";
    }
  }
  // Lines hides a missing last newline, so it is compared here; empty text counts as ended.
  bool endA = expected.empty() || expected.back() == '\n';
  bool endB = actual.empty() || actual.back() == '\n';
  if (endA != endB)
    diff +=
        endA ? "(the output does not end with a newline)\n" : "(the output ends with a newline)\n";
  return diff;
}

}  // namespace plove::e2e
