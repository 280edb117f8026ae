#include "platform/web_console.h"

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/atomic_writer.h"
#include "platform/cp437.h"
#include "platform/front_ends.h"
#include "platform/screen_console.h"

// The page's side of the console (web/interpreter.js installs these functions
// on the module as ploveDrawRow and the rest).

// One row: 80 characters as UTF-16 code units and 80 PC attribute bytes
// (foreground in bits 0..3, background in 4..6, blinking in bit 7).
EM_JS(void, PageDrawRow, (int row, const std::uint16_t* chars, const std::uint8_t* attrs), {
  Module.ploveDrawRow(row, HEAPU16.subarray(chars >> 1, (chars >> 1) + 80),
                      HEAPU8.subarray(attrs, attrs + 80));
});
EM_JS(void, PageSetCursor, (int col, int row, int visible),
      { Module.ploveSetCursor(col, row, visible != 0); });
EM_JS(void, PageTone, (int hertz), { Module.ploveTone(hertz); });
// A row that scrolled off the top of a window, in the form of PageDrawRow.
EM_JS(void, PageKeepRow, (const std::uint16_t* chars, const std::uint8_t* attrs), {
  Module.ploveKeepRow(HEAPU16.slice(chars >> 1, (chars >> 1) + 80),
                      HEAPU8.slice(attrs, attrs + 80));
});
// The text written since the last key wait, as UTF-16 code units.
EM_JS(void, PageNewText, (const char16_t* text, int length), {
  Module.ploveNewText(
      String.fromCharCode.apply(null, HEAPU16.subarray(text >> 1, (text >> 1) + length)));
});
EM_JS(void, PageTell, (const char* event), { Module.ploveTell(UTF8ToString(event)); });

// Waits for the next key press; see PcKeysOfPageKey for what it gives.
EM_ASYNC_JS(int, PageWaitKey, (), { return await Module.ploveWaitKey(); });
EM_ASYNC_JS(void, PageSleep, (int milliseconds), { await Module.ploveSleep(milliseconds); });

namespace plove {

namespace {

std::uint8_t AttributeOf(Colour c) {
  int blink = c.fore > 15 ? 0x80 : 0;
  return static_cast<std::uint8_t>((c.fore & 15) | (c.back & 7) << 4 | blink);
}

using Row = std::array<Cell, kScreenCols>;

class WebConsole : public ScreenConsole {
 public:
  void Put(std::uint8_t ch, Colour c) override;
  void EndLine() override;
  void ClearWindow(Colour c) override;
  void DrawText(int col, int row, std::string_view text, Colour c) override;
  int ReadKey() override;
  void Tone(int hertz) override { PageTone(hertz); }
  void Silence() override { PageTone(0); }
  void Pause(int milliseconds) override {
    Flush();
    if (milliseconds > 0) PageSleep(milliseconds);
  }
  bool IsPlain() const override { return false; }
  void Flush() override;

  bool WriteScreen(const std::string& path) const;
  bool ReadScreen(const std::string& path);
  void SendNewText();

 private:
  // Keeps the window's top row when the next character or line end would
  // scroll it away; KeepScrolledRow gives it to the scrollback if it did.
  void NoteTopRow();
  void KeepScrolledRow(std::uint32_t scrollsBefore);
  void KeepWindowRows();
  void KeepOffScreen(const Row& row);
  void DrawRow(int row);

  std::deque<int> pending_;
  Row topRow_{};
  // Rows that left the screen since the last flush, oldest first; a
  // screenful that is never flushed keeps only its last rows.
  std::deque<Row> scrolledOff_;
  std::u16string newText_;
  bool lineEnded_ = false;
};

constexpr std::size_t kScrolledOffKept = 500;

Row RowAt(const ScreenBuffer& buffer, int row) {
  Row cells;
  for (int col = 1; col <= kScreenCols; ++col) cells[col - 1] = buffer.At(col, row);
  return cells;
}

bool IsBlank(const Row& row) {
  for (const Cell& cell : row) {
    if (cell.ch != ' ' && cell.ch != 0) return false;
  }
  return true;
}

void WebConsole::NoteTopRow() {
  int height = buffer_.WindowBottom() - buffer_.WindowTop() + 1;
  if (buffer_.CursorRow() == height) topRow_ = RowAt(buffer_, buffer_.WindowTop());
}

void WebConsole::KeepOffScreen(const Row& row) {
  scrolledOff_.push_back(row);
  if (scrolledOff_.size() > kScrolledOffKept) scrolledOff_.pop_front();
}

void WebConsole::KeepScrolledRow(std::uint32_t scrollsBefore) {
  if (buffer_.Scrolls() != scrollsBefore) KeepOffScreen(topRow_);
}

void WebConsole::Put(std::uint8_t ch, Colour c) {
  if (ch == 8) {
    if (!newText_.empty()) newText_.pop_back();
  } else if (ch != 13) {
    newText_ += static_cast<char16_t>(Cp437ToUnicode(ch));
  }
  std::uint32_t scrolls = buffer_.Scrolls();
  NoteTopRow();
  buffer_.Put(ch, c);
  KeepScrolledRow(scrolls);
}

void WebConsole::EndLine() {
  newText_ += u'\n';
  lineEnded_ = true;
  std::uint32_t scrolls = buffer_.Scrolls();
  NoteTopRow();
  buffer_.EndLine();
  KeepScrolledRow(scrolls);
}

// What a cleared window held goes to the scrollback as if it had
// scrolled away: the reader can still go back to it. Its blank rows at
// the bottom are left out, and a window of one row (the status line) is
// not the game's text.
void WebConsole::KeepWindowRows() {
  int top = buffer_.WindowTop(), bottom = buffer_.WindowBottom();
  if (bottom == top) return;
  while (bottom >= top && IsBlank(RowAt(buffer_, bottom))) --bottom;
  for (int row = top; row <= bottom; ++row) KeepOffScreen(RowAt(buffer_, row));
}

void WebConsole::ClearWindow(Colour c) {
  KeepWindowRows();
  buffer_.ClearWindow(c);
}

// Text drawn in place (a box the game draws, a menu) is read out with the
// text written; the status line, redrawn every turn, is not.
constexpr int kStatusLineRow = 1;

void WebConsole::DrawText(int col, int row, std::string_view text, Colour c) {
  buffer_.DrawText(col, row, text, c);
  if (row == kStatusLineRow) return;
  for (char ch : text)
    newText_ += static_cast<char16_t>(Cp437ToUnicode(static_cast<std::uint8_t>(ch)));
  newText_ += u'\n';
  lineEnded_ = true;
}

struct PageRow {
  std::array<std::uint16_t, kScreenCols> chars{};
  std::array<std::uint8_t, kScreenCols> attrs{};
};

PageRow PageRowOf(const Row& cells) {
  PageRow out;
  for (int col = 0; col < kScreenCols; ++col) {
    out.chars[col] = static_cast<std::uint16_t>(Cp437ToUnicode(cells[col].ch));  // all in the BMP
    out.attrs[col] = AttributeOf(cells[col].colour);
  }
  return out;
}

void WebConsole::DrawRow(int row) {
  PageRow out = PageRowOf(RowAt(buffer_, row));
  PageDrawRow(row, out.chars.data(), out.attrs.data());
}

void WebConsole::Flush() {
  for (const Row& cells : scrolledOff_) {
    PageRow out = PageRowOf(cells);
    PageKeepRow(out.chars.data(), out.attrs.data());
  }
  scrolledOff_.clear();
  std::uint32_t rows = buffer_.TakeChangedRows();
  for (int row = 1; row <= kScreenRows; ++row) {
    if ((rows & (1u << row)) != 0) DrawRow(row);
  }
  PageSetCursor(buffer_.CursorScreenCol(), buffer_.CursorScreenRow(), buffer_.CursorVisible());
}

// Text with no line end is only the echo of what is being typed: the
// page does not read that out.
void WebConsole::SendNewText() {
  if (lineEnded_) PageNewText(newText_.data(), static_cast<int>(newText_.size()));
  newText_.clear();
  lineEnded_ = false;
}

int WebConsole::ReadKey() {
  if (pending_.empty()) {
    Flush();
    SendNewText();
    // What the transcript holds so far reaches its file, so that the page
    // can keep it and offer it for download while the game goes on.
    std::fflush(nullptr);
    int keys[2];
    int count = 0;
    while (count == 0) count = PcKeysOfPageKey(PageWaitKey(), keys);
    for (int i = 0; i < count; ++i) pending_.push_back(keys[i]);
  }
  int key = pending_.front();
  pending_.pop_front();
  return key;
}

// The screen file: a header line, the window and cursor, then each row's
// cells as hexadecimal character, foreground and background bytes.
constexpr std::string_view kScreenFileHeader = "PLOVE screen 1";
constexpr std::string_view kHexDigits = "0123456789abcdef";

bool WebConsole::WriteScreen(const std::string& path) const {
  AtomicWriter out;
  if (!out.Begin(path)) return false;
  out.WriteLine(kScreenFileHeader);
  char line[64];
  std::snprintf(line, sizeof line, "%d %d %d %d %d %d %d", buffer_.WindowLeft(),
                buffer_.WindowTop(), buffer_.WindowRight(), buffer_.WindowBottom(),
                buffer_.CursorCol(), buffer_.CursorRow(), buffer_.CursorVisible() ? 1 : 0);
  out.WriteLine(line);
  for (int row = 1; row <= kScreenRows; ++row) {
    std::string cells;
    for (int col = 1; col <= kScreenCols; ++col) {
      const Cell& cell = buffer_.At(col, row);
      for (std::uint8_t byte : {cell.ch, cell.colour.fore, cell.colour.back}) {
        cells += kHexDigits[byte >> 4];
        cells += kHexDigits[byte & 15];
      }
    }
    out.WriteLine(cells);
  }
  return out.Commit();
}

bool ReadHexByte(const std::string& text, std::size_t at, std::uint8_t& byte) {
  unsigned value = 0;
  for (std::size_t i = at; i < at + 2; ++i) {
    char c = text[i];
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return false;
    value = value * 16 + static_cast<unsigned>(digit);
  }
  byte = static_cast<std::uint8_t>(value);
  return true;
}

// One line of a file without its line end; false at the end of the file.
bool ReadLineOf(std::FILE* file, std::string& line) {
  line.clear();
  int c = 0;
  while ((c = std::fgetc(file)) != EOF && c != '\n') line += static_cast<char>(c);
  return c != EOF || !line.empty();
}

// Seven numbers apart by single blanks, as WriteScreen writes them.
bool ReadNumbers(const std::string& line, int (&n)[7]) {
  std::size_t at = 0;
  for (int& value : n) {
    std::size_t start = at;
    value = 0;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9' && value < 1000) {
      value = value * 10 + (line[at++] - '0');
    }
    if (at == start || (at < line.size() && line[at++] != ' ')) return false;
  }
  return at == line.size();
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

bool WebConsole::ReadScreen(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> in(std::fopen(path.c_str(), "rb"));
  std::string line;
  if (!in || !ReadLineOf(in.get(), line) || line != kScreenFileHeader ||
      !ReadLineOf(in.get(), line)) {
    return false;
  }
  int n[7] = {};  // left top right bottom col row visible
  if (!ReadNumbers(line, n)) return false;
  auto [left, top, right, bottom, col, row, visible] = n;
  if (left != buffer_.WindowLeft() || top != buffer_.WindowTop() ||
      right != buffer_.WindowRight() || bottom != buffer_.WindowBottom() || col < 1 || row < 1 ||
      col > right - left + 1 || row > bottom - top + 1) {
    return false;
  }
  std::vector<std::array<Cell, kScreenCols>> cells(kScreenRows);
  for (auto& cellRow : cells) {
    if (!ReadLineOf(in.get(), line) || line.size() != kScreenCols * 6) return false;
    for (int c = 0; c < kScreenCols; ++c) {
      Cell& cell = cellRow[c];
      std::size_t at = static_cast<std::size_t>(c) * 6;
      if (!ReadHexByte(line, at, cell.ch) || !ReadHexByte(line, at + 2, cell.colour.fore) ||
          !ReadHexByte(line, at + 4, cell.colour.back)) {
        return false;
      }
    }
  }
  for (int r = 1; r <= kScreenRows; ++r) {
    for (int c = 1; c <= kScreenCols; ++c) {
      const Cell& cell = cells[r - 1][c - 1];
      char ch = static_cast<char>(cell.ch);
      buffer_.DrawText(c, r, std::string_view(&ch, 1), cell.colour);
    }
  }
  buffer_.GoTo(col, row);
  buffer_.ShowCursor(visible != 0);
  buffer_.MarkAllChanged();
  // What the start had written is not this screen's story.
  scrolledOff_.clear();
  newText_.clear();
  lineEnded_ = false;
  return true;
}

}  // namespace

bool WriteScreenFile(const Console& web, const std::string& path) {
  return static_cast<const WebConsole&>(web).WriteScreen(path);
}

bool ReadScreenFile(Console& web, const std::string& path) {
  return static_cast<WebConsole&>(web).ReadScreen(path);
}

void FinishPage(Console& web) {
  auto& console = static_cast<WebConsole&>(web);
  console.Flush();
  console.SendNewText();
}

void TellPage(std::string_view event) {
  PageTell(std::string(event).c_str());
}

std::unique_ptr<Console> MakeWebConsole() {
  return std::make_unique<WebConsole>();
}

int PcKeysOfPageKey(int pageKey, int keys[2]) {
  if (pageKey < 0) {
    keys[0] = 0;
    keys[1] = -pageKey;
    return 2;
  }
  if (pageKey == '\n') pageKey = 13;
  if (pageKey == 127) pageKey = 8;
  int byte = pageKey < 32 ? pageKey : UnicodeToCp437(static_cast<char32_t>(pageKey));
  if (byte < 0) return 0;  // no such character on the PC
  keys[0] = byte;
  return 1;
}

}  // namespace plove
