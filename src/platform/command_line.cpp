/*
 * Turns argv into a list of options and operands, and moves whole inputs and outputs between
 * strings and files or the standard streams. Mistakes and failures leave as UsageError, FileError
 * or WriteError for the caller to report. Output sent to stdout may still sit in its buffer when
 * WriteOutput returns, so FinishStandardOutput has to come last: it closes the stream and settles
 * the exit status.
 */
#include "platform/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/atomic_writer.h"
#include "platform/file_bytes.h"
#include "platform/folders.h"

namespace plove {

namespace {

const OptionSpec* FindOption(std::string_view name, std::initializer_list<OptionSpec> known) {
  // A name looked up here has at least two characters, so the empty name of a one-name option
  // never matches.
  for (const OptionSpec& spec : known)
    if (name == spec.shortName || name == spec.longName) return &spec;
  return nullptr;
}

// The view points at the spec's own characters, which have to outlive the arguments that carry it.
std::string_view NameOf(const OptionSpec& spec) {
  return spec.longName.empty() ? spec.shortName : spec.longName;
}

// The program as it was called, without its folder.
std::string_view ProgramName(const char* called) {
  std::string_view name = called != nullptr ? called : "";
  // Without a slash rfind gives npos, and npos + 1 wraps to 0: the whole name stays.
  return name.substr(name.rfind('/') + 1);
}

}  // namespace

std::vector<Argument> ReadArguments(int argc, char** argv,
                                    std::initializer_list<OptionSpec> known) {
  std::vector<Argument> read;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      read.push_back({{}, std::string(arg)});
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    std::size_t equals = arg.substr(0, 2) == "--" ? arg.find('=') : std::string_view::npos;
    std::string_view name = arg.substr(0, equals);
    const OptionSpec* spec = FindOption(name, known);
    const OptionSpec* joined = arg[1] != '-' ? FindOption(arg.substr(0, 2), known) : nullptr;
    // An exact name wins over a joined value: "-oFILE" matches no option whole, so its first two
    // characters find "-o" and "FILE" becomes the value.
    if (spec == nullptr && joined != nullptr && joined->takesValue) {
      read.push_back({NameOf(*joined), std::string(arg.substr(2))});
      continue;
    }
    if (spec == nullptr)
      throw UsageError("unknown option " + std::string(name) + " (see " +
                       std::string(ProgramName(argv[0])) + " --help)");
    Argument a{NameOf(*spec), {}};
    if (!spec->takesValue) {
      if (equals != std::string_view::npos) throw UsageError(std::string(name) + " takes no value");
    } else if (equals != std::string_view::npos) {
      a.value = arg.substr(equals + 1);
    } else if (i + 1 < argc) {
      // The next argument is taken whatever it looks like, even "--"; the increment keeps it from
      // being read again.
      a.value = argv[++i];
    } else {
      throw UsageError(std::string(name) + " needs a value");
    }
    read.push_back(std::move(a));
  }
  return read;
}

std::uint32_t WholeNumber(std::string_view option, std::string_view text) {
  std::uint64_t v = 0;
  // Ten digits hold 4294967295 and cannot overflow 64 bits, so the range is tested once, after the
  // loop. Leading zeros count: eleven characters are refused.
  bool ok = !text.empty() && text.size() <= 10;
  for (char c : text) {
    if (c < '0' || c > '9') ok = false;
    if (ok) v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (!ok || v > 0xFFFFFFFFu)
    throw UsageError(std::string(option) + " needs a whole number, not \"" + std::string(text) +
                     "\"");
  return static_cast<std::uint32_t>(v);
}

std::string InputName(const std::string& name) {
  return IsStandardStream(name) ? "<stdin>" : name;
}

std::string ReadInput(const std::string& name) {
  std::string text, why;
  if (!ReadStream(name, text, why)) throw FileError("cannot read " + InputName(name) + ": " + why);
  return text;
}

void WriteOutput(const std::string& name, std::string_view bytes) {
  if (IsStandardOutput(name)) {
    // What stays in the buffer is checked with the rest of standard output
    // at the end; a write that fails now says why at once.
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() && errno != EPIPE)
      throw WriteError(std::string("cannot write standard output: ") +
                       std::strerror(errno != 0 ? errno : EIO));
    return;
  }
  AtomicWriter out;
  if (!out.Begin(name, Links::Follow)) throw WriteError(out.Error());
  out.Write(bytes);
  if (!out.Commit()) throw WriteError(out.Error());
}

void PrintError(std::string_view program, std::string_view message) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(program.size()), program.data(),
               static_cast<int>(message.size()), message.data());
}

int FinishStandardOutput(std::string_view program, int code) {
  errno = 0;
  bool ok = std::fflush(stdout) == 0 && !std::ferror(stdout);
  // Saved before fclose can change it. It is 0 when an earlier write set the error flag and this
  // flush had nothing to report.
  int error = errno;
  // Closing tells of a write the file system had kept back.
  if (std::fclose(stdout) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok) return code;
  if (error == 0) error = EIO;
  if (error == EPIPE) return code;
  PrintError(program, std::string("cannot write standard output: ") + std::strerror(error));
  return kExitFailure;
}

}  // namespace plove
