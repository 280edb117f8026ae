#include "console/script.h"

namespace plove {

void OpenScript(Game&) {}
void CloseScript(Game&) {}
void CloseScriptAtExit(Game&) {}

}  // namespace plove
