// The web front end: the screen is drawn by the page (web/screen.js) from
// rows the console hands over, keys come from the page's key queue, and
// the speaker is the page's audio. Only the web build has it; its
// factory, MakeWebConsole, is with the others in front_ends.h.
//
// Besides the screen the page gets the rows that scroll off the top of a
// window (its scrollback) and, at each key wait, the text written since
// the last one (what its live region reads out).
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"

namespace plove {

// A key from the page as the core's keys: the page sends a character as
// its Unicode code point, an extended key as its scan code negated. Gives
// how many keys (0..2) went into keys.
int PcKeysOfPageKey(int pageKey, int keys[2]);

// The screen of a console that MakeWebConsole made, its cells, window and
// cursor, to a file and back, so that a game resumed in a later visit
// shows the screen it was left with. Reading a file that is missing,
// damaged or made for another window changes nothing and gives false.
bool WriteScreenFile(const Console& web, const std::string& path);
bool ReadScreenFile(Console& web, const std::string& path);

// Hands the page the last screen and text of a game that has ended, which
// no key wait will.
void FinishPage(Console& web);

// Tells the page something about the game that the screen does not show:
// an event name ("resumed", "dropped") the page words for the player.
void TellPage(std::string_view event);

}  // namespace plove
