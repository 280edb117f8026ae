// The terminal front end on ncursesw: the 80 x 25 screen in the terminal's
// top left corner, PC colours and characters, PC keys. MakeTerminalConsole
// (front_ends.h) makes it; what is here is its curses-free logic.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/screen_buffer.h"

namespace plove {

// What one key press gives the core: nothing, one character, or a zero
// and a scan code.
struct PcKeys {
  int count = 0;
  std::array<int, 2> keys{};
  friend bool operator==(const PcKeys&, const PcKeys&) = default;
};

// A curses key code (get_wch gave KEY_CODE_YES) as PC keys.
PcKeys PcKeysOfCursesKey(int code);
// The keypad in application mode sends "ESC O <letter>", which terminfo
// does not always name; the console teaches these to curses itself. The
// keypad then acts as the PC's with Num Lock off: 7 is Home, 8 the Up
// arrow, 0 Insert, "." Delete, and + and - are themselves.
struct KeypadSequence {
  std::string_view sequence;
  PcKeys keys;
};
std::span<const KeypadSequence> KeypadSequences();
// A typed character as PC keys; nothing for a character the PC does not
// have, and for NUL, which would begin an extended key.
PcKeys PcKeysOfCharacter(char32_t ch);

// How a PC colour is shown on a terminal that has `colours` colours:
// curses colour numbers, and bold standing in for bright colours when the
// terminal has only eight.
struct CursesLook {
  short fore = 7;
  short back = 0;
  bool bold = false;
  bool blink = false;
  friend bool operator==(const CursesLook&, const CursesLook&) = default;
};
CursesLook LookOf(Colour c, int colours);

// A terminal whose character set is not UTF-8 draws the PC's line and box
// characters from curses' line-drawing set: the letter of a CP437 byte in
// that set (as terminfo's acsc names them), or 0 when it has none. Double
// lines become single ones; a terminal without the set shows + - |.
char AcsLetterOf(std::uint8_t byte);
// What such a terminal shows where it has neither the line-drawing set nor
// the character: - | + for lines and boxes, else "?".
char AsciiStandInOf(std::uint8_t byte);

// What makes the terminal's cursor the PC's underline while it is shown
// (terminfo Ss, DECSCUSR, style 4) and gives the player's shell its own
// cursor back at the end (Se). Both are empty unless the terminal has both
// capabilities; ss and se are as terminfo gives them, nullptr when absent.
struct CursorShapeSequences {
  std::string underline;
  std::string reset;
};
CursorShapeSequences CursorShapeSequencesOf(const char* ss, const char* se);

// The rows of the text window from fromRow to its last non-empty row, as
// lines without trailing blanks: what stays in the shell once the screen is
// gone. In UTF-8, or else in the character set of the C library's locale,
// with stand-ins for what it lacks.
std::string FinalRowsText(const ScreenBuffer& screen, int fromRow, bool utf8 = true);

}  // namespace plove
