/*
 * Runs a console in memory: typed lines are queued as CP437 keys, and output is kept both as
 * running text and as screen cells, each handed back as UTF-8. Reads move at_ along the queue;
 * when it runs out, wanted_ records whether a key or a line was asked for.
 */
#include "platform/program_console.h"

#include <vector>

#include "platform/cp437.h"
#include "platform/typed_characters.h"

namespace plove {

namespace {
constexpr char kEnter = '\r';
}  // namespace

void ProgramConsole::Clear() {
  keys_.clear();
  at_ = 0;
  markedKey_ = std::string::npos;
  markedText_ = 0;
  text_.clear();
  wanted_ = InputWanted::Nothing;
}

void ProgramConsole::TypeLine(std::string_view utf8, bool mark) {
  if (mark) markedKey_ = keys_.size();
  TypedCharacters decoder(true);
  std::vector<char32_t> chars;
  for (char c : utf8) decoder.Take(static_cast<std::uint8_t>(c), chars);
  // Releases a sequence still unfinished when the text ends.
  decoder.GiveUp(chars);
  for (char32_t ch : chars) {
    // A line end or another control inside the line would end it or edit it.
    if (ch < ' ' || ch == 127) continue;
    int byte = UnicodeToCp437(ch);
    if (byte > 0) keys_.push_back(static_cast<char>(byte));
  }
  keys_.push_back(kEnter);
}

// With no mark this is the whole text. If "> " was printed when the marked "look" was first read,
// markedText_ is 2; the echo's line end is then at 6 and the reply starts at 7.
std::string ProgramConsole::Reply() const {
  std::size_t from = 0;
  if (markedKey_ != std::string::npos && at_ > markedKey_) {
    // The echo of the typed line ends with its line end.
    std::size_t echoEnd = text_.find('\n', markedText_);
    from = echoEnd == std::string::npos ? text_.size() : echoEnd + 1;
  } else if (markedKey_ != std::string::npos) {
    from = text_.size();  // the line was never read
  }
  std::string out;
  out.reserve(text_.size() - from);
  AppendCp437AsUtf8(out, std::string_view(text_).substr(from));
  return out;
}

std::string ProgramConsole::RowText(int row) const {
  std::string cp437(kScreenCols, ' ');
  for (int col = 1; col <= kScreenCols; ++col)
    cp437[col - 1] = static_cast<char>(buffer_.At(col, row).ch);
  // On a blank row the search gives npos, and npos + 1 is 0, so the whole row goes.
  cp437.erase(cp437.find_last_not_of(' ') + 1);
  std::string out;
  AppendCp437AsUtf8(out, cp437);
  return out;
}

void ProgramConsole::Put(std::uint8_t ch, Colour c) {
  if (ch != 13) text_ += static_cast<char>(ch);
  buffer_.Put(ch, c);
}

void ProgramConsole::PutText(std::string_view text, Colour c) {
  for (char ch : text) Put(static_cast<std::uint8_t>(ch), c);
}

void ProgramConsole::EndLine() {
  text_ += '\n';
  buffer_.EndLine();
}

// Must run before at_ moves past the marked key, since it notes how much text stood before the
// echo. TypedAhead calls it too, because TakeTypedAhead moves at_ without it.
void ProgramConsole::NoteRead() const {
  if (at_ == markedKey_) markedText_ = text_.size();
}

int ProgramConsole::ReadKey() {
  if (at_ >= keys_.size()) {
    wanted_ = InputWanted::Key;
    throw EndOfInput();
  }
  NoteRead();
  return static_cast<std::uint8_t>(keys_[at_++]);
}

int ProgramConsole::ReadKeyOrEnd() {
  if (at_ >= keys_.size()) {
    wanted_ = InputWanted::Line;
    return kInputEnded;
  }
  NoteRead();
  return static_cast<std::uint8_t>(keys_[at_++]);
}

std::size_t ProgramConsole::KeysUntilLineEnd() const {
  std::size_t end = keys_.find(kEnter, at_);
  return (end == std::string::npos ? keys_.size() : end) - at_;
}

std::string_view ProgramConsole::TypedAhead() const {
  NoteRead();
  return std::string_view(keys_).substr(at_, KeysUntilLineEnd());
}

// n must not exceed what TypedAhead returned, which stops before the Enter.
void ProgramConsole::TakeTypedAhead(std::size_t n) {
  at_ += n;
}

}  // namespace plove
