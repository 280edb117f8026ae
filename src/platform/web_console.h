// The web front end: the screen is drawn by the page (web/screen.js) from
// rows the console hands over, keys come from the page's key queue, and
// the speaker is the page's audio. Only the web build has it; its
// factory, MakeWebConsole, is with the others in front_ends.h.
#pragma once

namespace plove {

// A key from the page as the core's keys: the page sends a character as
// its Unicode code point, an extended key as its scan code negated. Gives
// how many keys (0..2) went into keys.
int PcKeysOfPageKey(int pageKey, int keys[2]);

}  // namespace plove
