// Finding the game a player names: in the current folder, on PLOVE_PATH,
// then among the installed games.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plove {

// Where games are looked for when they are not in the current folder.
struct GameSearch {
  std::string plovePath;  // PLOVE_PATH: folders separated by ":"
  // The running program's folder ("" when unknown), asked for only when the
  // search gets that far: most games are named where they are.
  std::function<std::string()> programDirectory;
  std::string gamesBesideProgram;  // the installed games from the prefix ("share/plove/games")
  std::string installedGames;      // the same, where the build was configured to install
};

// The folders looked in, in order: those of PLOVE_PATH, then the folder of
// each installed game (PREFIX/share/plove/games/*/), found from the
// program's own folder (PREFIX/bin or PREFIX/games) and from the prefix the
// build was configured with.
std::vector<std::string> GameSearchFolders(const GameSearch& where);

// The argument to load the game from: the argument itself when it names a
// folder, when the game is in the current folder, or when it is nowhere;
// else the game in the first search folder that has it.
std::string FindGame(const std::string& argument, const GameSearch& where);

// The search of every program that plays or reads a game: PLOVE_PATH from
// the environment, the installed games beside the program and those of the
// prefix the build was configured with.
GameSearch InstalledGameSearch();
// The argument to load a game from, found as the player finds it: FindGame
// with InstalledGameSearch.
std::string LocateGame(const std::string& argument);

// For a game that is nowhere: the file looked for and the folders looked
// in, "looked for DEMO.D$$ (in any letter case) in ., /usr/share/plove/games/demo".
std::string WhereLookedFor(const std::string& argument, const GameSearch& where);

}  // namespace plove
