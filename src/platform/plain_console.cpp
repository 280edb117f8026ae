#include "platform/plain_console.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/append_file.h"
#include "platform/cp437.h"
#include "platform/front_ends.h"
#include "platform/temporaries.h"
#include "platform/typed_characters.h"

namespace plove {

namespace {

constexpr int kEsc = 27;

// The extended key of "ESC [ <final>" or "ESC O <final>"; 0 when none.
int ScanOfFinalLetter(int letter) {
  switch (letter) {
    case 'A':
      return scan::kUp;
    case 'B':
      return scan::kDown;
    case 'C':
      return scan::kRight;
    case 'D':
      return scan::kLeft;
    case 'H':
      return scan::kHome;
    case 'F':
      return scan::kEnd;
    default:
      return 0;
  }
}

int ScanOfFunctionLetter(int letter) {  // ESC O P..S
  switch (letter) {
    case 'P':
      return scan::kF1;
    case 'Q':
      return scan::kF2;
    case 'R':
      return scan::kF3;
    case 'S':
      return scan::kF4;
    default:
      return 0;
  }
}

int ScanOfTildeNumber(int n) {  // ESC [ n ~
  switch (n) {
    case 1:
      return scan::kHome;
    case 2:
      return scan::kIns;
    case 3:
      return scan::kDel;
    case 4:
      return scan::kEnd;
    case 5:
      return scan::kPgUp;
    case 6:
      return scan::kPgDn;
    case 11:
      return scan::kF1;
    case 12:
      return scan::kF2;
    case 13:
      return scan::kF3;
    case 14:
      return scan::kF4;
    case 15:
      return scan::kF5;
    case 17:
      return scan::kF6;
    case 18:
      return scan::kF7;
    case 19:
      return scan::kF8;
    case 20:
      return scan::kF9;
    case 21:
      return scan::kF10;
    case 23:
      return scan::kF11;
    case 24:
      return scan::kF12;
    default:
      return 0;
  }
}

// Written as it is: printable ASCII, and the line feed that ends the
// stream's lines. Other control codes are the PC's glyphs here, never
// controls of the terminal that reads the stream.
bool IsPlainAscii(char c) {
  return (c >= 32 && c < 127) || c == '\n';
}

// Whether all eight bytes of word are printable ASCII (32..126), tested at
// once: the lowest byte outside that range, with no borrow or carry from
// below it, sets its top bit in word itself (128 and up), in word + 1 (127)
// or in word - 32 (below 32).
bool AllPrintable(std::uint64_t word) {
  constexpr std::uint64_t kEach = 0x0101010101010101;
  constexpr std::uint64_t kTopBits = 0x80 * kEach;
  return ((word | (word + kEach) | (word - 32 * kEach)) & kTopBits) == 0;
}

std::uint64_t EightBytesAt(std::string_view text, std::size_t pos) {
  std::uint64_t word;
  std::memcpy(&word, text.data() + pos, sizeof word);
  return word;
}

// The length of the run at the start of text that is written as it is.
// Game text is nearly all printable, so it is tested eight bytes at a time.
std::size_t PlainAsciiRun(std::string_view text) {
  std::size_t n = 0;
  for (;;) {
    while (n + 8 <= text.size() && AllPrintable(EightBytesAt(text, n))) n += 8;
    // Fewer than eight left: they are tested with the eight that end the text.
    if (n + 8 > text.size() && text.size() >= 8 &&
        AllPrintable(EightBytesAt(text, text.size() - 8)))
      return text.size();
    if (n == text.size() || !IsPlainAscii(text[n])) return n;
    ++n;
  }
}

// A byte of input that is a key by itself, with its own value.
bool IsKeyByItself(std::uint8_t byte, bool utf8) {
  return byte != 0 && byte != kEsc && byte != '\r' && byte != '\n' && (byte < 0x80 || !utf8);
}

// Writes all of data; the errno of a failure, or 0.
int WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

// On SIGTERM or SIGHUP (and on Ctrl-C or Ctrl-\ from a pipe) the transcript
// keeps what was printed and a save being written leaves no temporary
// file; then the signal ends the program as it would have.
void EndOnSignal(int sig) {
  CloseAppendFilesOnSignal();
  RemoveTemporariesOnSignal();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void InstallExitPaths(bool atTerminal) {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = EndOnSignal;
  for (int sig : {SIGTERM, SIGHUP}) sigaction(sig, &action, nullptr);
  for (int sig : {SIGINT, SIGQUIT}) {
    struct sigaction before {};
    // At a terminal they are ignored below; a caller may have ignored them.
    if (!atTerminal && sigaction(sig, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
      sigaction(sig, &action, nullptr);
  }
}

// A terminal is a character device: the web build's C library, run by
// Node, calls every standard stream a terminal, even a file.
bool IsTerminal(int fd) {
  struct stat info {};
  return isatty(fd) == 1 && fstat(fd, &info) == 0 && S_ISCHR(info.st_mode);
}

// A player at a terminal (with a screen reader, say) keeps the game on
// Ctrl-C and Ctrl-\, as in the full screen; in a pipe they keep their
// usual meaning.
void IgnoreTerminalInterrupts() {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = SIG_IGN;
  for (int sig : {SIGINT, SIGQUIT}) sigaction(sig, &action, nullptr);
}

}  // namespace

// A terminal echoes what is typed on its own screen, but not into a file
// or pipe that standard output goes to: that needs the echo in the text.
PlainConsole::PlainConsole(int inFd, int outFd, bool utf8)
    : inFd_(inFd), outFd_(outFd), echoes_(IsTerminal(inFd) && IsTerminal(outFd)), utf8_(utf8) {
  out_.reserve(kOutLimit + 8);
}

PlainConsole::~PlainConsole() {
  WriteOut();
}

void PlainConsole::Append(std::uint8_t ch) {
  if (ch == 13) return;
  if (ch == 8) {
    TakeBack();
  } else if (IsPlainAscii(static_cast<char>(ch))) {
    out_ += static_cast<char>(ch);
  } else {
    AppendUtf8(out_, Cp437ToUnicode(ch));
  }
}

// A backspace takes back the last character of the line while it is still
// held here; one already written stays.
void PlainConsole::TakeBack() {
  std::size_t lead = out_.size();
  while (lead > 0 && (static_cast<std::uint8_t>(out_[lead - 1]) & 0xC0) == 0x80) --lead;
  if (lead == 0 || out_[lead - 1] == '\n') return;
  out_.erase(lead - 1);
}

void PlainConsole::Put(std::uint8_t ch, Colour) {
  Append(ch);
  if (out_.size() >= kOutLimit) WriteOut();
}

// Plain ASCII goes out in one piece up to the next byte that needs more.
void PlainConsole::PutText(std::string_view text, Colour) {
  while (!text.empty()) {
    std::size_t plain = PlainAsciiRun(text);
    out_.append(text.data(), plain);
    if (plain < text.size()) Append(static_cast<std::uint8_t>(text[plain++]));
    text.remove_prefix(plain);
  }
  if (out_.size() >= kOutLimit) WriteOut();
}

void PlainConsole::EndLine() {
  out_ += '\n';
  if (out_.size() >= kOutLimit) WriteOut();
}

void PlainConsole::Flush() {
  if (InputWaiting()) return;  // written before the next wait for input
  WriteOut();
}

bool PlainConsole::InputWaiting() const {
  return heldKey_ != kNoKey || !unread_.empty() || inPos_ < inLen_;
}

void PlainConsole::WriteOut() {
  // After a failure the rest is dropped: nobody can see it.
  if (writeError_ == 0) writeError_ = WriteAll(outFd_, out_.data(), out_.size());
  out_.clear();
}

std::string PlainConsole::OutputFailure() const {
  if (writeError_ == 0 || writeError_ == EPIPE) return {};
  return std::strerror(writeError_);
}

int PlainConsole::ReadKey() {
  int key = ReadKeyOrEnd();
  if (key == kInputEnded) throw EndOfInput();
  return key;
}

int PlainConsole::ReadKeyOrEnd() {
  // What is held is written before a wait for input.
  int key = std::exchange(heldKey_, kNoKey);
  while (key == kNoKey) key = DecodeNextKey();
  // When nobody can see the game any more, it ends as at the end of input.
  // A key read meanwhile stays held, so that no more input is waited for.
  if (writeError_ != 0) {
    if (key != kInputEnded && heldKey_ == kNoKey) heldKey_ = key;
    return kInputEnded;
  }
  return key;
}

// Bytes read ahead that are keys by themselves, up to one that is not:
// a line end, an ESC or a NUL, which may need more input to decode.
std::string_view PlainConsole::TypedAhead() const {
  if (heldKey_ != kNoKey || !unread_.empty() || writeError_ != 0) return {};
  std::size_t end = inPos_;
  while (end < inLen_ && IsKeyByItself(in_[end], utf8_)) ++end;
  return {reinterpret_cast<const char*>(in_.data() + inPos_), end - inPos_};
}

void PlainConsole::TakeTypedAhead(std::size_t n) {
  if (n == 0) return;
  inPos_ += n;
  afterReturn_ = false;  // none of them was a "\r"
}

int PlainConsole::ReadByte() {
  if (!unread_.empty()) {
    int byte = static_cast<std::uint8_t>(unread_.front());
    unread_.erase(0, 1);
    return byte;
  }
  if (inPos_ == inLen_ && !ReadMore()) return -1;
  return in_[inPos_++];
}

bool PlainConsole::ReadMore() {
  if (ended_) return false;
  WriteOut();  // the reader sees everything before we wait for the answer
  ssize_t n;
  do {
    n = read(inFd_, in_.data(), in_.size());
  } while (n < 0 && errno == EINTR);
  if (n <= 0) {
    ended_ = true;
    return false;
  }
  inPos_ = 0;
  inLen_ = static_cast<std::size_t>(n);
  return true;
}

int PlainConsole::DecodeNextKey() {
  int byte = ReadByte();
  if (byte == '\n' && afterReturn_) byte = ReadByte();
  afterReturn_ = byte == '\r';
  if (byte < 0) return kInputEnded;
  // A stray NUL is no key: as the first of an extended key it would take
  // the next key with it.
  if (byte == 0) return kNoKey;
  if (byte == '\r' || byte == '\n') return 13;
  if (byte == kEsc) return DecodeEscape();
  if (byte >= 0x80 && utf8_) return DecodeCharacter(static_cast<std::uint8_t>(byte));
  return byte;
}

// The character a UTF-8 sequence begun by first makes, as the PC's key, as
// the full screen takes it; kNoKey for one the PC lacks. Bytes that make no
// character are each their Latin-1 one: all but the first are read again.
int PlainConsole::DecodeCharacter(std::uint8_t first) {
  TypedCharacters typed(true);
  std::vector<char32_t> chars;
  typed.Take(first, chars);
  while (typed.Waiting()) {
    const int next = ReadByte();
    if (next >= 0 && (next & 0xC0) == 0x80) {
      typed.Take(static_cast<std::uint8_t>(next), chars);
      continue;
    }
    if (next >= 0) unread_.insert(0, 1, static_cast<char>(next));
    typed.GiveUp(chars);
  }
  for (std::size_t i = chars.size(); i-- > 1;) unread_.insert(0, 1, static_cast<char>(chars[i]));
  const int key = UnicodeToCp437(chars.front());
  return key > 0 ? key : kNoKey;
}

// Reads what follows an ESC. A known sequence becomes 0 and its scan code;
// anything else is the ESC itself, and the bytes read after it are read
// again as ordinary input.
int PlainConsole::DecodeEscape() {
  std::string seen;
  auto next = [&] {
    int b = ReadByte();
    if (b >= 0) seen += static_cast<char>(b);
    return b;
  };
  int scanCode = 0;
  int intro = next();
  if (intro == 'O') {
    int letter = next();
    scanCode = ScanOfFinalLetter(letter);
    if (scanCode == 0) scanCode = ScanOfFunctionLetter(letter);
  } else if (intro == '[') {
    int b = next();
    scanCode = ScanOfFinalLetter(b);
    int number = 0;
    for (int digits = 0; scanCode == 0 && b >= '0' && b <= '9' && digits < 2; ++digits) {
      number = number * 10 + (b - '0');
      b = next();
      if (b == '~') scanCode = ScanOfTildeNumber(number);
    }
  }
  if (scanCode != 0) {
    heldKey_ = scanCode;
    return 0;
  }
  unread_.insert(0, seen);
  return kEsc;
}

std::unique_ptr<Console> MakePlainConsole(int inFd, int outFd) {
  const bool atTerminal = IsTerminal(inFd);
  InstallExitPaths(atTerminal);
  if (atTerminal) IgnoreTerminalInterrupts();
  return std::make_unique<PlainConsole>(inFd, outFd, UseShellCharacters());
}

}  // namespace plove
