#include "toolkit/programs/program.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>

#include "platform/file_setup.h"
#include "platform/temporaries.h"
#include "toolkit/description/yaml_tree.h"

namespace plove::toolkit {

namespace {

// A tool stopped by a signal leaves none of its temporary files behind,
// and then ends as the signal would have ended it.
void EndOnSignal(int sig) {
  RemoveTemporariesOnSignal();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void InstallExitPaths() {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = EndOnSignal;
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction before {};
    // A signal the caller chose to ignore (nohup, a background job) stays so.
    if (sigaction(sig, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
      sigaction(sig, &action, nullptr);
  }
  TreatFileSizeLimitAsFullDisk();
}

}  // namespace

int RunTool(std::string_view program, const std::function<int()>& body, int failureStatus) {
  InstallExitPaths();
  int status = 0;
  try {
    status = body();
  } catch (const UsageError& e) {
    PrintError(program, e.what());
    return kExitUsage;
  } catch (const WriteError& e) {  // an output is a failure, whatever the input's status
    PrintError(program, e.what());
    if (std::ferror(stdout)) return kExitFailure;  // standard output's failure, named once
    status = kExitFailure;
  } catch (const DescriptionError& e) {  // already says where
    std::fprintf(stderr, "%s\n", e.what());
    status = failureStatus;
  } catch (const std::exception& e) {
    PrintError(program, e.what());
    status = failureStatus;
  }
  return FinishStandardOutput(program, status);
}

bool PrintedHelpOrVersion(const Argument& a, std::string_view program, const char* help) {
  if (a.option == "--help") {
    std::fputs(help, stdout);
    return true;
  }
  if (a.option == "--version") {
    std::printf("%.*s %s\n", static_cast<int>(program.size()), program.data(), PLOVE_VERSION);
    return true;
  }
  return false;
}

std::optional<std::vector<std::string>> Operands(int argc, char** argv, std::string_view program,
                                                 const char* help, std::string_view usage,
                                                 std::size_t most) {
  std::vector<std::string> operands;
  for (const Argument& a : ReadArguments(argc, argv, {{"-h", "--help"}, {"", "--version"}})) {
    if (PrintedHelpOrVersion(a, program, help)) return std::nullopt;
    operands.push_back(a.value);
  }
  if (operands.empty() || operands.size() > most) throw WrongArguments(program, usage);
  return operands;
}

UsageError WrongArguments(std::string_view program, std::string_view usage) {
  return UsageError("usage: " + std::string(usage) + " (see " + std::string(program) + " --help)");
}

}  // namespace plove::toolkit
