#include "console/script.h"

#include <string>
#include <string_view>

#include "console/window.h"
#include "database/loader.h"
#include "database/turns.h"

namespace plove {

namespace {

// The end UNSCRIPT gives a transcript: the end mark, Ctrl-Z, and a line
// end. A transcript DOS closed has "\r\n" after the mark.
constexpr std::string_view kClosedEnd = "\x1A\n";
constexpr std::string_view kClosedEndOfDos = "\x1A\r\n";

std::string ScriptPath(const Game& g) {
  return LocalFilePath(g, g.GameName.str() + ".SCR");
}

}  // namespace

bool OpenTranscript(AppendFile& file, const std::string& path) {
  if (!file.Open(path)) return false;
  // A transcript closed earlier goes on without the mark in the middle; a
  // mark with anything after it is not the end of this transcript and
  // stays. Each game holds the file shared while its transcript is open,
  // and the cut needs the file to itself: another game writing the same
  // file may add its text after the mark at any moment. A mark left in
  // place loses nothing.
  if (file.LockAlone() && !file.CutEnd(kClosedEndOfDos)) file.CutEnd(kClosedEnd);
  // Held until the file is closed; when another game is cutting just now,
  // this game writes without it.
  file.LockShared();
  return true;
}

void OpenScript(Game& g) {
  // SCRIPT while recording opens the file afresh; nothing written is lost.
  if (g.Script.IsOpen()) g.Script.Close();
  if (OpenTranscript(g.Script, ScriptPath(g))) {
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
    g.Script.Write(kClosedEnd);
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
