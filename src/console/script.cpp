#include "console/script.h"

#include <string>

#include "console/window.h"
#include "database/loader.h"
#include "database/turns.h"

namespace plove {

namespace {

constexpr char kEndMark = 26;

std::string ScriptPath(const Game& g) {
  return LocalFilePath(g, g.GameName.str() + ".SCR");
}

}  // namespace

void OpenScript(Game& g) {
  // SCRIPT while recording opens the file afresh; nothing written is lost.
  if (g.Script.IsOpen()) g.Script.Close();
  if (g.Script.Open(ScriptPath(g))) {
    PrintLine(g, {"Script file open."});
    g.ScriptOpen = true;
  } else {
    // A transcript is not worth the game: say so and play on without one.
    g.ScriptOpen = false;
    PrintLine(g, {"Sorry, the script file could not be opened."});
  }
  RefundTurn(g);
}

void CloseScript(Game& g) {
  if (g.ScriptOpen) {
    g.Script.Write(kEndMark);
    g.Script.Write('\n');
    g.ScriptOpen = false;
    if (!g.Script.Close()) PrintLine(g, {"Sorry, the script file could not be written."});
  }
  PrintLine(g, {"Script file closed."});
  RefundTurn(g);
}

void CloseScriptAtExit(Game& g) {
  if (!g.ScriptOpen) return;
  g.ScriptOpen = false;
  if (!g.Script.Close()) PrintLine(g, {"Sorry, the script file could not be written."});
}

}  // namespace plove
