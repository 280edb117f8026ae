// The games of the many-games session target: small generated worlds that
// between them hold every token, every kind of noun, creature and exit,
// questions, numbers, containers and darkness, each with walkthroughs that
// visit all of it (SAVE, RESTORE, UNDO and RESTART included).
#pragma once

#include <string>
#include <vector>

namespace plove::fuzz {

struct SetGame {
  std::string name;                       // the game's own name (its files)
  std::string description;                // the game description to pack
  std::vector<std::string> walkthroughs;  // typed lines, each a seed
};

std::vector<SetGame> GeneratedGames();

// Typed lines that try every built-in verb on every word of a game: its
// nouns and creatures (as the words given), alone, with a second noun
// after each preposition, and the movement and meta verbs.
std::vector<std::string> VerbWalkthroughs(const std::vector<std::string>& words);

}  // namespace plove::fuzz
