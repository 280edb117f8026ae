#include "commands/engine.h"

namespace plove {

void RunAuthorCommands(Game&, Word&, Word&, Word&) {}
void AuthorCommandPass(Game&) {}

}  // namespace plove
