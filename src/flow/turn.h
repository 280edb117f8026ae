// One sub-command of a typed line: its parse and, when the parser accepts
// it, its turn (the author's passes, the built-in verb, the room, the
// creatures, the clock and the ending); and what it led to.
#pragma once

#include <cstdint>

#include "database/model.h"

namespace plove {

// What a typed line, or one of its sub-commands, led to.
enum class Played : std::uint8_t {
  GoesOn,       // the game goes on (after a sub-command: with the rest of its line)
  RestDropped,  // a sub-command not understood, or refused: the rest of its line is dropped
  Quit,         // a QUIT not taken back
  Restart,      // RESTART, confirmed at its question or chosen at the death prompt
  InputEnded,   // the input ended at the main prompt: nothing was played
};

// Input that ended inside a turn already counted: the final score must not
// count it again.
struct EndOfInputInCountedTurn : EndOfInput {};

// The next part of g.InputLine, played (g.CompoundLine tells whether a
// part is left): GoesOn, RestDropped, Quit or Restart. Input that ends
// inside its turn throws EndOfInputInCountedTurn.
Played PlaySubCommand(Game& g);

// The final score gives back one turn, the one of the command that ended
// the game; a command that ended it without being counted is counted here.
void CountTurnTheScoreGivesBack(Game& g);

}  // namespace plove
