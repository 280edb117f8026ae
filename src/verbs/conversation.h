// TELL, ASK, HELP, WAIT and YELL.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

void TellCreature(Game& g, std::string_view noun, std::string_view object);
void AskCreature(Game& g, std::string_view noun, std::string_view object);
void ShowHelp(Game& g);
void WaitTurn(Game& g);
void Yell(Game& g);

}  // namespace plove
