#include "console/window.h"

#include <cassert>

namespace plove {

namespace {

constexpr std::size_t kWrapWidth = 79;  // no emitted line is longer
constexpr std::uint8_t kPauseAfter = 23;

void SelectColoursForHighlight(Game& g) {
  g.TextColour = g.HighlightOn ? HighlightColour(g) : NormalColour(g);
}

// A run of characters in the current colour.
void WriteRun(Game& g, std::string_view run) {
  if (run.empty()) return;
  g.Io->PutText(run, g.TextColour);
  if (g.ScriptOpen) g.Script.Write(run);
}

// Writes text, switching highlighting at every backslash; a backslash
// shows as a blank, except as the first character of the text. The text
// between backslashes goes out as one run.
void WriteHighlighted(Game& g, std::string_view text) {
  SelectColoursForHighlight(g);
  for (std::size_t i = 0; i < text.size();) {
    std::size_t slash = text.find('\\', i);
    if (slash == std::string_view::npos) slash = text.size();
    WriteRun(g, text.substr(i, slash - i));
    if (slash == text.size()) return;
    g.HighlightOn = !g.HighlightOn;
    SelectColoursForHighlight(g);
    if (slash > 0) WriteChar(g, ' ');
    i = slash + 1;
  }
}

}  // namespace

void WriteChar(Game& g, char c) {
  g.Io->Put(static_cast<std::uint8_t>(c), g.TextColour);
  if (g.ScriptOpen) g.Script.Write(c);
}

void WriteTyped(Game& g, std::string_view typed) {
  assert(!typed.empty() && typed.find('\\') == std::string_view::npos);
  SelectColoursForHighlight(g);
  WriteRun(g, typed);
}

void WriteLineEnd(Game& g) {
  g.Io->EndLine();
  if (!g.ScriptOpen) return;
  g.Script.Write('\n');
  StopScriptIfUnwritable(g);
}

void EmitLine(Game& g, std::string_view piece) {
  if (++g.LinesSincePause >= kPauseAfter) {
    MorePause(g);
    g.LinesSincePause = 0;
  }
  if (piece.empty()) piece = " ";
  WriteHighlighted(g, piece);
  WriteLineEnd(g);
}

void PrintLine(Game& g) {
  // A line that fits is written from OutLine itself: nothing that writes
  // one screen line changes OutLine before the line is out. A longer one is
  // cut from a copy, as a message at a line end is printed through OutLine.
  if (g.OutLine.size() <= kWrapWidth) {
    EmitLine(g, g.OutLine.view());
    return;
  }
  OutText rest = g.OutLine;
  for (;;) {
    std::string_view text = rest.view();
    if (text.size() <= kWrapWidth) {
      EmitLine(g, text);
      return;
    }
    // Break after the last blank at or before column 79; a word longer
    // than the line has no such blank and is cut at column 79.
    std::size_t cut = text.substr(0, kWrapWidth).find_last_of(' ');
    cut = (cut == std::string_view::npos) ? kWrapWidth : cut + 1;
    EmitLine(g, text.substr(0, cut));
    rest.erase(0, cut);
    std::size_t blanks = rest.view().find_first_not_of(' ');
    rest.erase(0, blanks == std::string_view::npos ? rest.size() : blanks);
    if (rest.empty()) return;
  }
}

void PrintLine(Game& g, std::initializer_list<std::string_view> pieces) {
  g.OutLine.assign(pieces);
  PrintLine(g);
}

void BlankLine(Game& g) {
  g.OutLine.clear();
  PrintLine(g);
}

void PrintPrompt(Game& g) {
  WriteHighlighted(g, g.OutLine.empty() ? std::string_view(" ") : g.OutLine.view());
}

void PrintPrompt(Game& g, std::initializer_list<std::string_view> pieces) {
  g.OutLine.assign(pieces);
  PrintPrompt(g);
}

void MorePause(Game& g) {
  // A plain front end is read by a program or a screen reader: it never
  // waits, so nothing of the pause is shown there.
  if (g.Io->IsPlain()) return;
  HideCursor(g);
  int col = g.Io->CursorCol();
  int row = g.Io->CursorRow();
  WriteHighlighted(g, "\\[More]\\");  // OutLine may hold the line being printed
  FlushOutput(g);
  g.Io->ReadKey();
  g.Io->GoTo(col, row);
  g.Io->ClearToEndOfRow(g.TextColour);
}

void FlushOutput(Game& g) {
  if (g.ScriptOpen) g.Script.Flush();  // a failure is told at the next line end
  g.Io->Flush();
}

void StopScriptIfUnwritable(Game& g) {
  if (!g.ScriptOpen || !g.Script.Failed()) return;
  g.ScriptOpen = false;  // before the message, which must not go to the script
  g.Script.Close();
  OutText line = g.OutLine;  // the message may come in the middle of printing
  bool highlight = g.HighlightOn;
  g.HighlightOn = false;
  PrintLine(g, {"Sorry, the script file could not be written."});
  g.HighlightOn = highlight;
  SelectColoursForHighlight(g);
  g.OutLine = line;
}

Colour NormalColour(const Game& g) {
  return {g.Palette.NormalFore, g.Palette.NormalBack};
}
Colour HighlightColour(const Game& g) {
  return {g.Palette.HighlightFore, g.Palette.HighlightBack};
}
Colour StatusColour(const Game& g) {
  return {g.Palette.StatusFore, g.Palette.StatusBack};
}
void UseNormalColours(Game& g) {
  g.TextColour = NormalColour(g);
}
void UseHighlightColours(Game& g) {
  g.TextColour = HighlightColour(g);
}
void UseStatusColours(Game& g) {
  g.TextColour = StatusColour(g);
}

void SelectTextWindow(Game& g) {
  g.Io->SetWindow(1, 2, kScreenCols, kScreenRows);
}
void SelectFullScreen(Game& g) {
  g.Io->SetWindow(1, 1, kScreenCols, kScreenRows);
}

void PaintStatusRow(Game& g) {
  SelectFullScreen(g);
  UseStatusColours(g);
  g.Io->ClearToEndOfRow(g.TextColour);
  SelectTextWindow(g);
  UseNormalColours(g);
}

void ClearWindow(Game& g) {
  g.Io->ClearWindow(g.TextColour);
}
void HideCursor(Game& g) {
  g.Io->ShowCursor(false);
}
void ShowCursor(Game& g) {
  g.Io->ShowCursor(true);
}

}  // namespace plove
