/*
 * Runs a tool's body so that an error thrown from it becomes a message and an exit status, and
 * builds the usage error that such a body can throw.
 */
#include "toolkit/program.h"

#include <cstdio>
#include <exception>
#include <string>

#include "toolkit/yaml_tree.h"

namespace plove::toolkit {

int RunTool(std::string_view program, const std::function<int()>& body, int failureStatus) {
  int status = 0;
  try {
    status = body();
  } catch (const UsageError& e) {
    PrintError(program, e.what());
    // A usage error returns at once, without the FinishStandardOutput call that the other outcomes
    // go through.
    return kExitUsage;
  } catch (const DescriptionError& e) {  // already says where
    std::fprintf(stderr, "%s\n", e.what());
    status = failureStatus;
  } catch (const std::exception& e) {
    PrintError(program, e.what());
    status = failureStatus;
  }
  return FinishStandardOutput(program, status);
}

UsageError WrongArguments(std::string_view program, std::string_view usage) {
  return UsageError("usage: " + std::string(usage) + " (see " + std::string(program) + " --help)");
}

}  // namespace plove::toolkit
