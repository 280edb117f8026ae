// The frame of the toolkit's programs: their mistakes reported the same
// way, with the same exit statuses, and standard output checked at the end.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_line.h"

namespace plove::toolkit {

// Runs body and returns its exit status once standard output is written
// out. A wrong command line is "PROGRAM: message" with kExitUsage; an
// output that cannot be written "PROGRAM: message" with kExitFailure; a
// mistake in a description is its FILE:LINE:COLUMN line, and any other
// failure (a file that cannot be read) "PROGRAM: message", both with
// failureStatus.
int RunTool(std::string_view program, const std::function<int()>& body,
            int failureStatus = kExitFailure);

// --help and --version, which every tool takes: prints the help text or
// "PROGRAM VERSION" to standard output and gives true when a was one.
bool PrintedHelpOrVersion(const Argument& a, std::string_view program, const char* help);

// The operands of a program that takes no options but --help and
// --version: nullopt once one of those is printed; a count outside
// 1..most throws WrongArguments with the usage line.
std::optional<std::vector<std::string>> Operands(int argc, char** argv, std::string_view program,
                                                 const char* help, std::string_view usage,
                                                 std::size_t most);

// The usage line of a program and a pointer to its help, for a wrong
// number of arguments.
UsageError WrongArguments(std::string_view program, std::string_view usage);

}  // namespace plove::toolkit
