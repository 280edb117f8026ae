/*
 * Turns the game name a player gives into a path to load from. FindGame tries the argument as it
 * stands, then joined to each folder from GameSearchFolders, and the first folder with the game's
 * files wins. WhereLookedFor builds the same list again for the error message, so it must be given
 * the same search and the name as typed.
 */
#include "flow/game_search.h"

#include <algorithm>
#include <cstdlib>

#include "database/loader.h"
#include "platform/folders.h"

namespace plove {

namespace {

void AddGameFolders(const std::string& games, std::vector<std::string>& folders) {
  if (games.empty()) return;
  for (const std::string& game : SubdirectoriesOf(games)) {
    std::string folder = games + "/" + game;
    // Folders are compared as text, so one folder spelt two ways, as through "/../" and directly,
    // is listed twice.
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(folder);
  }
}

bool NamesAFolder(const std::string& argument) {
  return argument.find('/') != std::string::npos;
}

}  // namespace

std::vector<std::string> GameSearchFolders(const GameSearch& where) {
  std::vector<std::string> folders;
  std::size_t start = 0;
  // The last entry has no ":" after it, so end stops at the size: "/a::/b" gives "/a", skips the
  // empty entry at 3, gives "/b", and ends with start at 7.
  while (start <= where.plovePath.size()) {
    std::size_t end = std::min(where.plovePath.find(':', start), where.plovePath.size());
    // An empty entry would be the current folder, which is looked in first anyway.
    if (end > start) folders.push_back(where.plovePath.substr(start, end - start));
    start = end + 1;
  }
  const std::string program = where.programDirectory ? where.programDirectory() : "";
  if (!program.empty() && !where.gamesBesideProgram.empty())
    AddGameFolders(program + "/../" + where.gamesBesideProgram, folders);
  AddGameFolders(where.installedGames, folders);
  return folders;
}

std::string FindGame(const std::string& argument, const GameSearch& where) {
  // An argument with a "/" is returned unchecked and never joined to a search folder.
  if (NamesAFolder(argument) || GameFilesPresent(argument)) return argument;
  for (const std::string& folder : GameSearchFolders(where)) {
    std::string there = folder + "/" + argument;
    if (GameFilesPresent(there)) return there;
  }
  return argument;
}

GameSearch InstalledGameSearch() {
  const char* path = std::getenv("PLOVE_PATH");
  return GameSearch{path != nullptr ? path : "", ProgramDirectory, PLOVE_GAMES_BESIDE_PROGRAM,
                    PLOVE_INSTALLED_GAMES};
}

std::string LocateGame(const std::string& argument) {
  return FindGame(argument, InstalledGameSearch());
}

std::string WhereLookedFor(const std::string& argument, const GameSearch& where) {
  std::string line = "looked for " + DescriptionFileName(argument) + " (in any letter case) in ";
  if (NamesAFolder(argument)) {
    std::size_t slash = argument.rfind('/');
    // For "/demo" the part before the slash is empty, so the root is named instead.
    return line + (slash == 0 ? "/" : argument.substr(0, slash));
  }
  line += '.';
  for (const std::string& folder : GameSearchFolders(where)) line += ", " + folder;
  return line;
}

}  // namespace plove
