/*
 * Keeps the screen as an array of cells, written either by the text stream at a cursor inside the
 * window or by direct drawing at screen positions. The cursor counts from 1 within the window and
 * is converted when a cell is written. Every cell change also marks its row in changed_, so that a
 * front end can redraw just those rows.
 */
#include "platform/screen_buffer.h"

#include <algorithm>

namespace plove {

namespace {

bool OnScreen(int col, int row) {
  return col >= 1 && col <= kScreenCols && row >= 1 && row <= kScreenRows;
}

// Row r is bit r and bit 0 stays unused: rows 2 to 4 give binary 11100.
std::uint32_t RowBits(int top, int bottom) {
  std::uint32_t bits = 0;
  for (int r = top; r <= bottom; ++r) bits |= 1u << r;
  return bits;
}

}  // namespace

ScreenBuffer::ScreenBuffer() = default;

void ScreenBuffer::Put(std::uint8_t ch, Colour c) {
  if (ch == 8) {
    if (col_ > 1) --col_;
    return;
  }
  if (ch == 13) {
    col_ = 1;
    return;
  }
  // Set before the wrap below, which may scroll and fill the new row with this colour.
  fill_ = c;
  CellAt(CursorScreenCol(), CursorScreenRow()) = Cell{ch, c};
  changed_ |= 1u << CursorScreenRow();
  // Wraps at once: a character in the window's bottom right cell already scrolls it.
  if (++col_ > Width()) NextRow();
}

void ScreenBuffer::EndLine() {
  NextRow();
}

void ScreenBuffer::NextRow() {
  col_ = 1;
  if (row_ < Height()) {
    ++row_;
  } else {
    ScrollWindowUp();
  }
}

void ScreenBuffer::ScrollWindowUp() {
  // Goes from the top down, so each row is copied before it is overwritten.
  for (int r = top_; r < bottom_; ++r) {
    std::copy_n(&CellAt(left_, r + 1), Width(), &CellAt(left_, r));
  }
  Fill(left_, bottom_, right_, bottom_, fill_);
  changed_ |= RowBits(top_, bottom_);
  ++scrolls_;
}

void ScreenBuffer::SetWindow(int left, int top, int right, int bottom) {
  left = std::max(left, 1);
  top = std::max(top, 1);
  right = std::min(right, kScreenCols);
  bottom = std::min(bottom, kScreenRows);
  // Tested after clipping: columns 85 to 90 become 85 to 80, and the old window and cursor stay.
  if (left > right || top > bottom) return;
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  col_ = row_ = 1;
}

void ScreenBuffer::GoTo(int col, int row) {
  if (col < 1 || col > Width() || row < 1 || row > Height()) return;
  col_ = col;
  row_ = row;
}

void ScreenBuffer::ClearWindow(Colour c) {
  fill_ = c;
  Fill(left_, top_, right_, bottom_, c);
  col_ = row_ = 1;
}

void ScreenBuffer::ClearToEndOfRow(Colour c) {
  fill_ = c;
  Fill(CursorScreenCol(), CursorScreenRow(), right_, CursorScreenRow(), c);
}

void ScreenBuffer::DrawText(int col, int row, std::string_view text, Colour c) {
  for (char ch : text) {
    if (OnScreen(col, row)) {
      CellAt(col, row) = Cell{static_cast<std::uint8_t>(ch), c};
      changed_ |= 1u << row;
    }
    // Advances off screen too: text starting at column -1 shows from its third character.
    ++col;
  }
}

void ScreenBuffer::ClearRect(int left, int top, int right, int bottom, Colour c) {
  Fill(std::max(left, 1), std::max(top, 1), std::min(right, kScreenCols),
       std::min(bottom, kScreenRows), c);
}

// Callers clip first, as CellAt checks no bounds.
void ScreenBuffer::Fill(int left, int top, int right, int bottom, Colour c) {
  if (left > right || top > bottom) return;
  for (int r = top; r <= bottom; ++r) {
    std::fill(&CellAt(left, r), &CellAt(right, r) + 1, Cell{' ', c});
  }
  changed_ |= RowBits(top, bottom);
}

const Cell& ScreenBuffer::At(int col, int row) const {
  static const Cell kBlank;
  if (!OnScreen(col, row)) return kBlank;
  return cells_[row - 1][col - 1];
}

std::uint32_t ScreenBuffer::TakeChangedRows() {
  std::uint32_t rows = changed_;
  changed_ = 0;
  return rows;
}

}  // namespace plove
