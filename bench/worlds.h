// The generated games (as game descriptions) and inputs of the benchmark.
#pragma once

#include <string>

namespace plove::bench {

// The benchmark world's walkthrough: its 24-command cycle, repeated to the
// given number of commands. The same for both interpreters.
std::string Walkthrough(int commands);

// A game filled to every capacity: 198 rooms, 100 nouns, 100 creatures, 250
// messages, 25 questions, the 50 author verbs and 400 commands.
std::string FullGame();

// N objects in the game, rooms, nouns and creatures in about equal parts,
// the nouns and creatures all in the first room (398 fills every slot).
std::string ScaleGame(int objects);
// N objects, three rooms and the nouns and creatures (in equal parts) in a
// room the walkthrough never enters; 203 fills every noun and creature slot.
std::string AwayGame(int objects);
// The walkthrough of the scale games.
std::string ScaleWalkthrough();

// A quest for the play search: rooms in a grid ten wide, a gem worth 5
// points in each of gems rooms spread over it, and the last room, which
// wins, let in only with every gem in hand. Its states are every room with
// every set of gems carried: rooms * 2^gems of them.
std::string QuestGame(int rooms, int gems);

// Mixed play on the demo adventure, at least the given number of
// sub-commands: moves, taking and dropping, containers, the author's
// commands, SAVE, RESTORE, UNDO and RESTART.
std::string Soak(int subCommands);

}  // namespace plove::bench
