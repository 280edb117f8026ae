// The front ends the program can run on, made by the program entry.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/console.h"

namespace plove {

// Standard input and output as a stream of text: no status line, no paging.
std::unique_ptr<Console> MakePlainConsole(int inFd = 0, int outFd = 1);
// nullptr with whyNot set when the terminal cannot be used (not a tty,
// smaller than 80x25, no terminfo).
std::unique_ptr<Console> MakeTerminalConsole(std::string& whyNot);
// The same full screen on any two streams (TERM names the terminal), with
// no check that they are the player's terminal and no signal handlers: the
// key-decoding fuzz target types its bytes into it through a pipe.
std::unique_ptr<Console> MakeTerminalConsoleOn(std::FILE* in, std::FILE* out, std::string& whyNot);
// True when both stdin and stdout are terminals.
bool StdioIsTerminal();
// The web page's screen, keys and speaker; only the web build has it.
std::unique_ptr<Console> MakeWebConsole();

}  // namespace plove
