#include "verbs/conversation.h"

namespace plove {

void TellCreature(Game&, std::string_view, std::string_view) {}
void AskCreature(Game&, std::string_view, std::string_view) {}
void ShowHelp(Game&) {}
void WaitTurn(Game&) {}
void Yell(Game&) {}

}  // namespace plove
