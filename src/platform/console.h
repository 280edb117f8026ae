// The platform's console, keyboard, speaker and clock, as the interpreter
// core sees them. Five front ends implement it: the terminal (ncursesw),
// plain standard input/output, an in-memory screen for tests, the program
// console of the library, and, in the web build, a page in the browser.
//
// The screen is 80 x 25 cells, 1-based: column 1..80, row 1..25. Text is
// code page 437 bytes; the front ends show them as the right characters.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plove {

constexpr int kScreenCols = 80;
constexpr int kScreenRows = 25;

// A foreground 0..255 (above 15: the low four bits, blinking) and a
// background 0..255 (its low three bits are used).
struct Colour {
  std::uint8_t fore = 7;
  std::uint8_t back = 0;
  friend bool operator==(const Colour&, const Colour&) = default;
};

// The text cursor: hidden, or the PC's underline while it is shown.
enum class CursorShape { Hidden, Underline };

// Scan codes of the extended keys, delivered as a zero character first.
namespace scan {
constexpr int kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66,
              kF9 = 67, kF10 = 68, kF11 = 133, kF12 = 134;
constexpr int kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79, kDown = 80,
              kPgDn = 81, kIns = 82, kDel = 83;
}  // namespace scan

// Thrown by ReadKey when the input has ended (a closed pipe, the end of a
// test's scripted keys). The main loop ends the game in order when it sees it.
struct EndOfInput : std::runtime_error {
  EndOfInput() : std::runtime_error("end of input") {}
};

// What ReadKeyOrEnd gives once the input has ended.
constexpr int kInputEnded = -1;

class Console {
 public:
  virtual ~Console() = default;

  // --- The text stream: what the active window receives, in order. ---
  // One character at the cursor in colour c. 8 moves the cursor one column
  // left, 13 to column 1 of its row; every other byte is shown. At the
  // right edge of the window the cursor wraps to the next row.
  virtual void Put(std::uint8_t ch, Colour c) = 0;
  // A run of characters in one colour, as Put of each in turn.
  virtual void PutText(std::string_view text, Colour c) {
    for (char ch : text) Put(static_cast<std::uint8_t>(ch), c);
  }
  // Ends the row: the cursor goes to column 1 of the next row of the
  // window, which scrolls up when the cursor was on its last row.
  virtual void EndLine() = 0;

  // --- Windows and the cursor (coordinates of the whole screen). ---
  virtual void SetWindow(int left, int top, int right, int bottom) = 0;
  // Cursor position relative to the active window, 1-based.
  virtual void GoTo(int col, int row) = 0;
  virtual int CursorCol() const = 0;
  virtual int CursorRow() const = 0;
  virtual void ClearWindow(Colour c) = 0;      // blanks the window, cursor to 1,1
  virtual void ClearToEndOfRow(Colour c) = 0;  // from the cursor, in the window
  virtual void ShowCursor(bool visible) = 0;

  // --- Direct drawing, outside the text stream (status line, samples,
  // boxes): screen coordinates; the cursor does not move. ---
  virtual void DrawText(int col, int row, std::string_view text, Colour c) = 0;
  virtual void ClearRect(int left, int top, int right, int bottom, Colour c) = 0;

  // --- Keyboard. ---
  // The next character typed; an extended key gives 0 and then, at the
  // next call, its scan code. Throws EndOfInput when input has ended.
  virtual int ReadKey() = 0;
  // As ReadKey, but the end of input is kInputEnded, not an exception: the
  // line reader meets it at the end of every piped game, where unwinding
  // would cost more than the rest of a small game's start.
  virtual int ReadKeyOrEnd() {
    try {
      return ReadKey();
    } catch (const EndOfInput&) {
      return kInputEnded;
    }
  }
  // The keys typed ahead that are characters by themselves (no line end,
  // nothing of an extended key), waiting to be read at once; empty when
  // there are none, or the front end does not tell. The text lasts until
  // the next call of the console. TakeTypedAhead takes the first n of
  // them, as n calls of ReadKey would: a line typed ahead is read in one
  // piece, without a call for each key.
  virtual std::string_view TypedAhead() const { return {}; }
  virtual void TakeTypedAhead(std::size_t n) { static_cast<void>(n); }

  // --- Speaker and clock. ---
  virtual void Tone(int hertz) = 0;
  virtual void Silence() = 0;
  virtual void Pause(int milliseconds) = 0;

  // --- What kind of front end this is. ---
  // Plain front ends have no status line, no paging and no boxes: the core
  // skips "[More]" pauses and prints a box's lines as ordinary lines.
  virtual bool IsPlain() const = 0;
  // Whether the game's colour file or the player's COLOR menu has set the
  // colours. Until one has, a terminal whose user asked for no colours
  // (NO_COLOR) shows the default ones in its own colours.
  virtual void SetColoursChosen(bool) {}
  // True when the device itself echoes typed characters (a terminal in
  // cooked mode), so the core must not echo them again on screen.
  virtual bool EchoesTyping() const { return false; }
  // Makes everything written so far visible; called before every read. A
  // console whose input is already waiting may hold the text until it has
  // to wait for more.
  virtual void Flush() {}
  // Everything written goes out now, input waiting or not: the game is over.
  virtual void FlushAll() { Flush(); }
  // Why the text stream could not be written (a full disk), or "" when all
  // of it was, or when its reader has only gone away (a closed pipe). Once
  // it cannot be written, ReadKey ends the input: nobody sees the game.
  virtual std::string OutputFailure() const { return {}; }
};

}  // namespace plove
