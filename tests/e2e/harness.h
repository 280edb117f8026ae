// Running the real programs: a case packs its game with plove-pack into a
// fresh directory, plays typed input through plove in plain mode and
// compares what came out with the transcript it expects.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace plove::e2e {

// One section of a case file after the header lines.
struct Section {
  std::string name;      // "game", "input", "output", "file"
  std::string argument;  // the file name of a "file" section
  std::string text;
  bool finalNewline = true;  // false: the text does not end the last line
};

struct Case {
  std::string path;
  std::map<std::string, std::string> header;  // game, args, exit
  std::vector<Section> sections;
  const Section* Find(const std::string& name) const;
};

Case ReadCase(const std::string& path);
void WriteCase(const Case& c);  // writes it back to c.path

// What a run of plove left behind.
struct RunResult {
  int exitCode = -1;
  std::string output;                        // standard output
  std::string errors;                        // standard error, and what went wrong before plove ran
  std::map<std::string, std::string> files;  // the files asked for, "" when missing
};

// Packs the game (a description file, or none when empty), plays input and
// collects the files named in wanted. The directory is removed afterwards.
RunResult PlayGame(const std::string& descriptionFile, const std::string& args,
                   const std::string& input, const std::vector<std::string>& wanted);
// Runs a case file's game and input.
RunResult PlayCase(const Case& c);

// A readable line diff: lines only expected start with "-", only produced "+".
std::string LineDiff(const std::string& expected, const std::string& actual);

// The source tree, for games and cases.
std::string SourcePath(const std::string& relative);

}  // namespace plove::e2e
