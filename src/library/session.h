// One game played by a program a typed line at a time: the library's model
// behind its C interface. The game runs in memory on the program console;
// what it waits for, how it stands and its state as bytes are read here.
//
// The engine reads its input as it plays, so a line that asks a question
// stops the turn half way. A session keeps the state from before the
// command and the lines typed since (the command, then each answer): the
// next answer plays them all again from there, which gives the same turn,
// as every random choice is part of the state.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "database/model.h"
#include "flow/main_loop.h"
#include "platform/program_console.h"
#include "toolkit/search/play_moves.h"
#include "toolkit/search/play_state.h"

namespace plove::library {

enum class Fault { Argument = 1, NotFound, GameFile, State, Ended, Memory, System };

// Every failure the library reports: its code and its message.
struct LibraryError : std::runtime_error {
  LibraryError(Fault f, const std::string& what) : std::runtime_error(what), fault(f) {}
  Fault fault;
};

enum class Waiting { Command, Answer, Number, Key, Nothing };
enum class Ending { Playing, Won, Died, Quit, Over };

struct Standing {
  int room = 0;
  std::string roomName;
  int score = 0, maxScore = 0, turns = 0;
  int hour = 0, minute = 0;  // 24-hour
  std::string clock;
  Waiting waiting = Waiting::Command;
  Ending ending = Ending::Playing;
};

struct WorldObject {
  int number = 0;
  int kind = 0;  // 0 room, 1 noun, 2 creature
  std::string name, description;
  int location = 0;
};

// The hash a state's bytes carry in their last eight: that of the bytes
// before them.
std::uint64_t StateHash(const std::uint8_t* data, std::size_t size);

// A game loaded and started on a program console of its own.
struct Engine {
  std::unique_ptr<Game> g;
  ProgramConsole io;
  Engine(const std::string& path, std::uint32_t seed, const std::string& saveDir);
};

class Session {
 public:
  // path: the game's folder and name, as found; saveDir: where SAVE,
  // RESTORE and SCRIPT find their files. Throws LibraryError.
  Session(const std::string& path, std::uint32_t seed, const std::string& saveDir);

  void Reset();
  // Plays one line; the text it wrote is Reply().
  void Step(std::string_view line);
  const std::string& Reply() const { return reply_; }
  std::string Screen() const;
  Standing Stand();

  std::vector<std::uint8_t> State() const;
  void SetState(const std::uint8_t* data, std::size_t size);
  std::uint64_t StateKey() const;

  std::vector<std::string> ValidActions();
  std::vector<WorldObject> World() const;

 private:
  // Plays pending_ from base_ (or, for a command, from where the game is).
  void Play(bool fromBase);
  void TakeOutcome(bool asked, Played played);
  Waiting WaitingAfterQuestion() const;
  std::uint64_t Fingerprint() const;

  Engine main_;
  Game& g_;
  toolkit::play::StateLayout layout_;
  toolkit::play::StateBytes start_;
  std::string startText_;
  toolkit::play::StateBytes base_;    // the state before the command being played
  std::vector<std::string> pending_;  // the command and the answers typed since
  Waiting waiting_ = Waiting::Command;
  Ending ending_ = Ending::Playing;
  std::string reply_;
  // The copy valid actions are tried on, made at the first question.
  std::unique_ptr<Engine> scratch_;
  std::optional<toolkit::play::Moves> moves_;
  std::string path_;
  std::uint32_t seed_;
  std::uint64_t fingerprint_;  // which game a state is of
};

}  // namespace plove::library
