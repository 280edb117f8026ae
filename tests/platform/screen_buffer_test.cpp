/*
 * Drives an 80-column, 25-row screen model through writes, moves and clears, then reads single
 * cells back. Text written at the cursor stays inside the current window and can scroll it, while
 * direct drawing uses screen coordinates and leaves the cursor alone. The later tests use the
 * in-memory console, which keeps a text stream beside its screen, hands out queued keys and
 * records sounds. Every test builds its own object, so none depends on another.
 */
#include "platform/screen_buffer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/memory_console.h"

namespace plove {
namespace {

constexpr Colour kGrey{7, 0};
constexpr Colour kRed{4, 1};

// Both ends are 1-based screen columns and inclusive. Blanks are kept, so expected strings must
// spell out the padding.
std::string RowOf(const ScreenBuffer& s, int row, int from = 1, int to = kScreenCols) {
  std::string text;
  for (int col = from; col <= to; ++col) text += static_cast<char>(s.At(col, row).ch);
  return text;
}

void PutText(ScreenBuffer& s, std::string_view text, Colour c = kGrey) {
  for (char ch : text) s.Put(static_cast<std::uint8_t>(ch), c);
}

TEST(ScreenBufferTest, PutWrapsAtTheWindowEdgeAndControlsMoveTheCursor) {
  ScreenBuffer s;
  s.SetWindow(11, 3, 15, 6);  // five columns wide
  PutText(s, "abcdefg");
  // Reads one column beyond each side of the window, so a character leaking out of it would show.
  EXPECT_EQ(RowOf(s, 3, 10, 16), " abcde ");
  EXPECT_EQ(RowOf(s, 4, 10, 16), " fg    ");
  // Relative to the window: "fg" fills its columns 1 and 2, so the cursor is at 3, which is screen
  // column 13.
  EXPECT_EQ(s.CursorCol(), 3);
  EXPECT_EQ(s.CursorRow(), 2);

  // Code 8 only moves left and erases nothing; the X then overwrites the g at screen column 12.
  s.Put(8, kGrey);
  s.Put('X', kRed);
  EXPECT_EQ(RowOf(s, 4, 11, 15), "fX   ");
  EXPECT_EQ(s.At(12, 4).colour, kRed);
  // Code 13 returns to the first column but stays on the row, so the Y below replaces the f.
  s.Put(13, kGrey);
  EXPECT_EQ(s.CursorCol(), 1);
  s.Put(8, kGrey);  // no further left than the window's first column
  EXPECT_EQ(s.CursorCol(), 1);
  s.Put('Y', kGrey);
  EXPECT_EQ(RowOf(s, 4, 11, 15), "YX   ");
}

TEST(ScreenBufferTest, ScrollingMovesOnlyTheWindow) {
  ScreenBuffer s;
  s.DrawText(1, 1, "status", kGrey);
  s.SetWindow(1, 2, kScreenCols, kScreenRows);
  for (int i = 0; i < 24; ++i) {
    PutText(s, std::string(1, static_cast<char>('A' + i)));
    s.EndLine();
  }
  // 24 line ends in a 24-row window: the first line has scrolled away.
  EXPECT_EQ(RowOf(s, 1, 1, 6), "status");
  // The first 23 line ends move down and the 24th scrolls once: A is lost, B rises to screen row
  // 2, X to row 24.
  EXPECT_EQ(s.At(1, 2).ch, 'B');
  EXPECT_EQ(s.At(1, 24).ch, 'X');
  EXPECT_EQ(s.At(1, 25).ch, ' ');
  EXPECT_EQ(s.CursorRow(), 24);
  EXPECT_EQ(s.CursorCol(), 1);

  // A full last row wraps too, and the new row takes the last colour used.
  PutText(s, std::string(kScreenCols, '='), kRed);
  // Filling the window's row 24 (screen row 25) scrolls again, which moves X from screen row 24 to
  // 23.
  EXPECT_EQ(s.At(1, 23).ch, 'X');
  EXPECT_EQ(RowOf(s, 24), std::string(kScreenCols, '='));
  EXPECT_EQ(s.At(1, 25).colour, kRed);
}

TEST(ScreenBufferTest, GoToAndClearingAreWindowRelative) {
  ScreenBuffer s;
  s.SetWindow(1, 2, kScreenCols, kScreenRows);
  s.GoTo(5, 3);
  EXPECT_EQ(s.CursorScreenCol(), 5);
  // Window row 3 in a window starting at screen row 2 is 2 + 3 - 1 = 4.
  EXPECT_EQ(s.CursorScreenRow(), 4);
  s.GoTo(0, 1);   // outside: ignored
  s.GoTo(5, 25);  // the window has 24 rows
  EXPECT_EQ(s.CursorCol(), 5);
  EXPECT_EQ(s.CursorRow(), 3);

  PutText(s, "hello world");
  // The text began at column 5, so "world" starts at 11. Clearing includes the cursor's own column
  // and does not move the cursor.
  s.GoTo(11, 3);
  s.ClearToEndOfRow(kRed);
  EXPECT_EQ(RowOf(s, 4, 1, 16), "    hello       ");
  EXPECT_EQ(s.At(11, 4).colour, kRed);
  EXPECT_EQ(s.At(10, 4).colour, kGrey);
  EXPECT_EQ(s.At(kScreenCols, 4).colour, kRed);
  EXPECT_EQ(s.CursorCol(), 11);

  s.DrawText(1, 1, "top", kRed);
  s.ClearWindow(kGrey);
  EXPECT_EQ(RowOf(s, 1, 1, 3), "top");
  EXPECT_EQ(RowOf(s, 4), std::string(kScreenCols, ' '));
  EXPECT_EQ(s.CursorCol(), 1);
  EXPECT_EQ(s.CursorRow(), 1);
}

TEST(ScreenBufferTest, DirectDrawingLeavesTheCursorAndClipsToTheScreen) {
  ScreenBuffer s;
  s.GoTo(3, 7);
  s.DrawText(78, 25, "abcdef", kRed);
  // Column 0 is off the screen: the x is dropped and the y still lands in column 1, not shifted.
  s.DrawText(0, 1, "xy", kRed);
  s.ClearRect(-5, 10, 200, 10, kRed);
  EXPECT_EQ(RowOf(s, 25, 78, 80), "abc");
  EXPECT_EQ(s.At(1, 1).ch, 'y');
  EXPECT_EQ(s.At(80, 10).colour, kRed);
  EXPECT_EQ(s.At(1, 10).colour, kRed);
  EXPECT_EQ(s.CursorCol(), 3);
  EXPECT_EQ(s.CursorRow(), 7);

  s.SetWindow(50, 5, 40, 9);  // empty: ignored
  EXPECT_EQ(s.WindowLeft(), 1);
  s.SetWindow(-3, 0, 99, 30);  // clipped to the screen
  EXPECT_EQ(s.WindowLeft(), 1);
  EXPECT_EQ(s.WindowBottom(), kScreenRows);
}

TEST(ScreenBufferTest, ChangedRowsAreReportedOnce) {
  ScreenBuffer s;
  // Discards whatever a new buffer reports as changed, so only the writes below are counted.
  s.TakeChangedRows();
  s.DrawText(1, 3, "x", kGrey);
  s.GoTo(1, 25);
  s.Put('y', kGrey);
  // Bit n stands for screen row n, counted from 1. Taking the set also empties it, hence the zero
  // next.
  EXPECT_EQ(s.TakeChangedRows(), (1u << 3) | (1u << 25));
  EXPECT_EQ(s.TakeChangedRows(), 0u);
}

TEST(MemoryConsoleTest, TranscriptKeepsTheTextStreamAsPlainOutputWould) {
  MemoryConsole con;
  for (char ch : std::string("ab\r\bc")) con.Put(static_cast<std::uint8_t>(ch), kGrey);
  con.EndLine();
  con.DrawText(1, 9, "not in the stream", kGrey);
  con.Put(0xC4, kGrey);
  // The stream drops the carriage return but keeps the backspace. On screen the return goes to
  // column 1, the backspace cannot go further, and c replaces a, giving "cb".
  EXPECT_EQ(con.Transcript(), "ab\bc\n\xC4");
  EXPECT_EQ(con.RowText(1), "cb");
  EXPECT_EQ(con.RowText(9), "not in the stream");
  EXPECT_EQ(con.CharAt(1, 2), 0xC4);
  EXPECT_EQ(con.Row(2).size(), 80u);
  con.ClearTranscript();
  EXPECT_EQ(con.Transcript(), "");
}

TEST(MemoryConsoleTest, KeysComeOutInOrderThenInputEnds) {
  MemoryConsole con;
  con.TypeLine("go");
  con.TypeExtended(scan::kUp);
  con.TypeKey(8);
  // Two letters, the 13 that ends the line, the 0 and scan code of the extended key, and the 8
  // make six.
  EXPECT_EQ(con.KeysLeft(), 6u);
  for (int expected : {int{'g'}, int{'o'}, 13, 0, scan::kUp, 8}) EXPECT_EQ(con.ReadKey(), expected);
  EXPECT_THROW(con.ReadKey(), EndOfInput);
  EXPECT_THROW(con.ReadKey(), EndOfInput);
}

TEST(MemoryConsoleTest, RecordsSoundsAndFrontEndKind) {
  MemoryConsole con;
  con.Tone(440);
  con.Pause(250);
  con.Silence();
  using Sound = std::pair<int, int>;
  // Each pair is a frequency and a duration: a tone has duration 0, a pause has frequency -1, and
  // silence is 0 for both.
  EXPECT_EQ(con.Sounds(), (std::vector<Sound>{{440, 0}, {-1, 250}, {0, 0}}));
  EXPECT_FALSE(con.IsPlain());
  EXPECT_TRUE(MemoryConsole(true).IsPlain());
  con.ShowCursor(false);
  EXPECT_FALSE(con.CursorVisible());
}

}  // namespace
}  // namespace plove
