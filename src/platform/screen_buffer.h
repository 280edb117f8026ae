// The 80 x 25 text screen as cells in memory: the active window, the cursor
// and scrolling, the way a PC text console behaves. The memory console keeps
// it as the screen; the terminal console renders it and redraws from it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/console.h"

namespace plove {

struct Cell {
  std::uint8_t ch = ' ';
  Colour colour;
  friend bool operator==(const Cell&, const Cell&) = default;
};

class ScreenBuffer {
 public:
  ScreenBuffer();

  // The text stream (see Console::Put and Console::EndLine).
  void Put(std::uint8_t ch, Colour c);
  void EndLine();

  // Screen coordinates, clipped to the screen; an empty window is ignored.
  // The cursor goes to the window's top left.
  void SetWindow(int left, int top, int right, int bottom);
  // Window-relative; a position outside the window is ignored.
  void GoTo(int col, int row);
  int CursorCol() const { return col_; }
  int CursorRow() const { return row_; }
  // The cursor in screen coordinates.
  int CursorScreenCol() const { return left_ + col_ - 1; }
  int CursorScreenRow() const { return top_ + row_ - 1; }

  void ClearWindow(Colour c);
  void ClearToEndOfRow(Colour c);
  void ShowCursor(bool visible) { cursorVisible_ = visible; }
  bool CursorVisible() const { return cursorVisible_; }

  // Direct drawing in screen coordinates, clipped to the screen; the
  // cursor stays where it is.
  void DrawText(int col, int row, std::string_view text, Colour c);
  void ClearRect(int left, int top, int right, int bottom, Colour c);

  // The cell at a screen position (1-based); a blank cell outside the screen.
  const Cell& At(int col, int row) const;

  int WindowLeft() const { return left_; }
  int WindowTop() const { return top_; }
  int WindowRight() const { return right_; }
  int WindowBottom() const { return bottom_; }

  // How many times a window has scrolled up since the start.
  std::uint32_t Scrolls() const { return scrolls_; }

  // Rows changed since the last call, as bits 1..25; clears them.
  std::uint32_t TakeChangedRows();
  void MarkAllChanged() { changed_ = kAllRows; }

 private:
  static constexpr std::uint32_t kAllRows = ((1u << kScreenRows) - 1) << 1;

  Cell& CellAt(int col, int row) { return cells_[row - 1][col - 1]; }
  void Fill(int left, int top, int right, int bottom, Colour c);
  void NextRow();
  void ScrollWindowUp();
  int Width() const { return right_ - left_ + 1; }
  int Height() const { return bottom_ - top_ + 1; }

  std::array<std::array<Cell, kScreenCols>, kScreenRows> cells_{};
  int left_ = 1, top_ = 1, right_ = kScreenCols, bottom_ = kScreenRows;
  int col_ = 1, row_ = 1;  // window-relative
  bool cursorVisible_ = true;
  // The colour of the last text or clearing: rows that scroll in take it,
  // as the console's current attribute.
  Colour fill_;
  std::uint32_t changed_ = kAllRows;
  std::uint32_t scrolls_ = 0;
};

}  // namespace plove
