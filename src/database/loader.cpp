#include "database/loader.h"

namespace plove {

std::string GameFilePath(const Game& g, std::string_view extension) {
  return FindFileIgnoringCase(g.GameDir, g.GameName.str() + std::string(extension));
}
std::string LocalFilePath(const Game& g, std::string_view name) {
  return FindFileIgnoringCase(g.SaveDir, std::string(name));
}
bool CheckGameFiles(Game&, const std::string&) { return false; }
void BuildVerbTable(Game&) {}
void BuildTokenArgCounts(Game&) {}
void LoadGame(Game&) {}

}  // namespace plove
