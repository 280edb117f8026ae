// The command line of our programs, read the Unix way: options and their
// values, a message and exit status 2 for a wrong one, "-" for standard
// input and output, and standard output checked before the exit.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plove {

// Exit statuses: a failure (a file that cannot be read or written), and a
// wrong command line.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// A mistake on the command line; the message names it.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A file that cannot be read or written; the message names it and says why.
struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A file (or standard output) that cannot be written: a failure whatever
// the program's status for an input it cannot read.
struct WriteError : FileError {
  using FileError::FileError;
};

// An option a program knows, by its names ("-o", "--output"; either may be
// empty), and whether a value follows it.
struct OptionSpec {
  std::string_view shortName, longName;
  bool takesValue = false;
};

// One argument: an option (by its long name, or its short one when it has
// none) with its value, or an operand, whose option is empty.
struct Argument {
  std::string_view option;
  std::string value;
};

// Reads the arguments after the program's name in order. "--" ends the
// options, "-" alone is an operand (standard input or output), and a value
// follows its option as the next argument, after "=" (a long option) or
// joined to it (a short one, "-oFILE"). Throws UsageError for an unknown
// option (pointing at the program's --help) or a missing value.
std::vector<Argument> ReadArguments(int argc, char** argv, std::initializer_list<OptionSpec> known);

// The value of an option that takes a whole number (0 .. 2^32 - 1); throws
// UsageError ("--seed needs a whole number, not \"abc\"").
std::uint32_t WholeNumber(std::string_view option, std::string_view text);

// "-" in place of a file: standard input or output.
inline bool IsStandardStream(std::string_view name) {
  return name == "-";
}
// Standard output named as an output: "-", or its name in /dev.
inline bool IsStandardOutput(std::string_view name) {
  return name == "-" || name == "/dev/stdout";
}
// The name a file is called by in messages ("<stdin>" for "-").
std::string InputName(const std::string& name);

// The whole of a file, or of standard input for "-"; throws FileError.
std::string ReadInput(const std::string& name);
// Writes a file whole (see AtomicWriter), or standard output (see
// IsStandardOutput); throws WriteError.
void WriteOutput(const std::string& name, std::string_view bytes);

// "program: message" on standard error.
void PrintError(std::string_view program, std::string_view message);

// Flushes and closes standard output: code when all of it was written,
// else the reason on standard error and kExitFailure. A reader that went
// away (a closed pipe) needs no message.
int FinishStandardOutput(std::string_view program, int code);

}  // namespace plove
