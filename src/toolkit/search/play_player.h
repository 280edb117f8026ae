// One game played in memory for the search: set to a state, it plays one
// typed line (and the answer to a question) and tells what came of it, then
// goes back. Each worker of a search has its own; they share the layout of
// the states and the list of moves.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "database/model.h"
#include "platform/transcript_console.h"
#include "toolkit/description/description.h"
#include "toolkit/search/play_moves.h"
#include "toolkit/search/play_state.h"

namespace plove::toolkit::play {

// Broken: the game stopped on a file it could not read (a damaged game's
// text past the end of its description file).
enum class Result : std::uint8_t { State, Won, Died, Ended, Broken, Farmed, Asked, Nothing };

// What the states a player reached showed: the rooms, the things, the
// texts. Each worker keeps its own, and the search joins them.
struct Sightings {
  std::set<int> roomsEntered, nounsSeen, nounsTaken, creaturesMet, flagsSet;
  std::set<int> messagesShown, questionsAsked;
  int bestScore = 0;
  void Join(const Sightings& other);
};

// A text of the game as the search recognises it when printed.
struct Recognised {
  int number;
  std::string text;
};

// The texts a description gives, worked out once for every player.
struct Texts {
  Texts(const GameDescription& d, const Game& g);
  std::vector<Recognised> messages, questions;
  std::set<int> unrecognisable;           // messages too short to tell
  std::set<int> unrecognisableQuestions;  // and questions
  std::vector<std::string> messageLines;  // by number: the first line, to quote
  std::set<int> killing;                  // printed by a command that kills the player
};

// A game file's error without the file's folder, which may be the
// search's own: "GAME.D$$: description line 9 lies past the end of the file".
std::string WithoutFolder(std::string error);

class Player {
 public:
  Player(const std::string& path, std::uint32_t seed, const Texts& texts);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  Game& game() { return *g_; }
  // The state the game starts in.
  const StateBytes& Start() const { return start_; }
  void Prepare(const StateLayout& layout);

  // Sets the game to a state between two typed lines, restoring only what
  // differs from the state it is in.
  void Enter(const StateBytes& state);
  // Goes back to the state entered after a play, restoring what it changed.
  void Back();
  // Plays a line, and an answer when one is given, from the state entered
  // last; the game goes back by Back or Enter.
  Result Play(const std::string& line, const std::string* answer);
  // What the play changed, the fingerprint of the state it led to from
  // that of the state entered, and that state's bytes.
  const StateLayout::Changes& Changed() const { return changed_; }
  std::uint64_t KeyAfter(std::uint64_t enteredKey) const;
  StateBytes After() const;
  const std::string& Transcript() const { return io_.Transcript(); }

  // What the game in the state after a play shows, and what the play printed.
  void Sight();
  void Notice();
  Sightings& Seen() { return seen_; }

  // What killed the player in the last play: a message's number and its
  // first line, or the game's own last words with number 0.
  std::pair<int, std::string> Killer() const;
  // Why the last play broke off, when it did.
  const std::string& Failure() const { return failure_; }

 private:
  std::unique_ptr<Game> g_;
  TranscriptConsole io_;
  const Texts& texts_;
  const StateLayout* layout_ = nullptr;
  StateBytes start_;
  StateBytes entered_;            // the state the game was set to last
  StateLayout::Changes changed_;  // from the state entered, by the last play
  StateLayout::Shadow shadow_;    // the game's memory in the state entered
  std::vector<int> edited_;       // the objects the last play edited
  std::string failure_;           // why the last play broke off
  std::vector<Recognised> messagesLeft_, questionsLeft_;
  Sightings seen_;
};

// Text as the search compares it: every run of blanks and line ends one
// blank, so that where the screen wrapped a line does not matter.
std::string Squeezed(std::string_view text);

}  // namespace plove::toolkit::play
