// The transcript of play: SCRIPT and UNSCRIPT.
#pragma once

#include "database/model.h"

namespace plove {

void OpenScript(Game& g);
void CloseScript(Game& g);
// At the end of the program: closes an open script without an end mark.
void CloseScriptAtExit(Game& g);

}  // namespace plove
