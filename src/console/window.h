// The text window: wrapped paragraphs, highlighting at backslashes, the
// "[More]" pause, colours, windows and the cursor. Everything the player
// reads goes through here (and into the script file while it is open).
#pragma once

#include <initializer_list>
#include <string_view>

#include "database/model.h"

namespace plove {

// Prints OutLine as a wrapped paragraph that ends the line.
void PrintLine(Game& g);
// Sets OutLine to the pieces joined (cut at 255 characters), then PrintLine.
void PrintLine(Game& g, std::initializer_list<std::string_view> pieces);
// Prints a line holding one blank.
void BlankLine(Game& g);
// Prints OutLine at the cursor: no wrapping, no line counting, no line end.
void PrintPrompt(Game& g);
void PrintPrompt(Game& g, std::initializer_list<std::string_view> pieces);
// Emits one screen line of at most 80 characters, counted for paging.
void EmitLine(Game& g, std::string_view piece);
// Writes one character to the text stream and the script (no highlighting).
void WriteChar(Game& g, char c);
// Shows what the player typed (or the "\b \b" of a backspace, the "\r" of
// Enter) as the prompt printer would, in the colours the prompt's
// highlighting left: a typed backslash is a blank by then.
void WriteTyped(Game& g, std::string_view typed);
// Ends the row in the text stream and the script.
void WriteLineEnd(Game& g);
// The paging pause: "[More]", one key, the prompt erased.
void MorePause(Game& g);
// Makes everything printed so far visible and writes it through to the
// script, so that nothing is lost if the program is ended while it waits;
// called before every read that may wait.
void FlushOutput(Game& g);
// A script that could not be written (a full disk) is closed with one
// message at the end of a line, and play goes on without it.
void StopScriptIfUnwritable(Game& g);

Colour NormalColour(const Game& g);
Colour HighlightColour(const Game& g);
Colour StatusColour(const Game& g);
void UseNormalColours(Game& g);
void UseHighlightColours(Game& g);
void UseStatusColours(Game& g);

void SelectTextWindow(Game& g);
void SelectFullScreen(Game& g);
void PaintStatusRow(Game& g);
void ClearWindow(Game& g);  // clears the active window in the current colours
void HideCursor(Game& g);
void ShowCursor(Game& g);

}  // namespace plove
