#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include "platform/terminal_console.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <bitset>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

#include "platform/append_file.h"
#include "platform/cp437.h"
#include "platform/front_ends.h"
#include "platform/screen_console.h"
#include "platform/temporaries.h"
#include "platform/terminal_type.h"
#include "platform/typed_characters.h"

namespace plove {

// ---------------------------------------------------------------------------
// Curses-free logic
// ---------------------------------------------------------------------------

namespace {

constexpr PcKeys One(int key) {
  return PcKeys{1, {key, 0}};
}
constexpr PcKeys Extended(int scanCode) {
  return PcKeys{2, {0, scanCode}};
}

// PC colour numbers 0..7 as curses colours.
constexpr std::array<short, 8> kCursesOfPc = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                              COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                              COLOR_YELLOW, COLOR_WHITE};
// The PC palette in the 256-colour cube, so brown is brown whatever the
// terminal's theme makes of its first sixteen colours.
constexpr std::array<short, 16> kXterm256OfPc = {16,  19, 34, 37, 124, 127, 130, 248,
                                                 240, 63, 83, 87, 203, 207, 227, 231};

}  // namespace

PcKeys PcKeysOfCursesKey(int code) {
  switch (code) {
    case KEY_UP:
      return Extended(scan::kUp);
    case KEY_DOWN:
      return Extended(scan::kDown);
    case KEY_LEFT:
      return Extended(scan::kLeft);
    case KEY_RIGHT:
      return Extended(scan::kRight);
    case KEY_HOME:
    case KEY_FIND:
    case KEY_A1:
      return Extended(scan::kHome);
    case KEY_END:
    case KEY_SELECT:
    case KEY_C1:
      return Extended(scan::kEnd);
    case KEY_PPAGE:
    case KEY_A3:
      return Extended(scan::kPgUp);
    case KEY_NPAGE:
    case KEY_C3:
      return Extended(scan::kPgDn);
    case KEY_IC:
      return Extended(scan::kIns);
    case KEY_DC:
      return Extended(scan::kDel);
    case KEY_B2:
    case KEY_BEG:
      return Extended(76);  // the keypad's centre key
    case KEY_ENTER:
      return One(13);
    case KEY_BACKSPACE:
      return One(8);
    case KEY_F(11):
      return Extended(scan::kF11);
    case KEY_F(12):
      return Extended(scan::kF12);
    default:
      break;
  }
  if (code >= KEY_F(1) && code <= KEY_F(10)) return Extended(scan::kF1 + code - KEY_F(1));
  return {};
}

std::span<const KeypadSequence> KeypadSequences() {
  static constexpr KeypadSequence kSequences[] = {
      {"\033Op", Extended(scan::kIns)},
      {"\033Oq", Extended(scan::kEnd)},
      {"\033Or", Extended(scan::kDown)},
      {"\033Os", Extended(scan::kPgDn)},
      {"\033Ot", Extended(scan::kLeft)},
      {"\033Ou", Extended(76)},
      {"\033Ov", Extended(scan::kRight)},
      {"\033Ow", Extended(scan::kHome)},
      {"\033Ox", Extended(scan::kUp)},
      {"\033Oy", Extended(scan::kPgUp)},
      {"\033On", Extended(scan::kDel)},
      {"\033OM", One(13)},
      {"\033Ok", One('+')},
      {"\033Om", One('-')},
      {"\033Oj", One('*')},
      {"\033Oo", One('/')},
      {"\033Ol", One(',')},
      {"\033OX", One('=')},
  };
  return kSequences;
}

PcKeys PcKeysOfCharacter(char32_t ch) {
  if (ch == 0) return {};  // would begin an extended key and take the next key with it
  if (ch == '\n' || ch == '\r') return One(13);
  if (ch == 127 || ch == 8) return One(8);
  if (ch < 32) return One(static_cast<int>(ch));
  int byte = UnicodeToCp437(ch);
  if (byte < 0) return {};
  return One(byte);
}

CursesLook LookOf(Colour c, int colours) {
  int fore = c.fore & 15;
  int back = c.back & 7;
  CursesLook look;
  look.blink = c.fore > 15;
  if (colours >= 256) {
    look.fore = kXterm256OfPc[fore];
    look.back = kXterm256OfPc[back];
  } else if (colours >= 16) {
    look.fore = static_cast<short>(kCursesOfPc[fore & 7] + (fore & 8));
    look.back = kCursesOfPc[back];
  } else {
    look.fore = kCursesOfPc[fore & 7];
    look.back = kCursesOfPc[back];
    look.bold = (fore & 8) != 0;
  }
  return look;
}

char AcsLetterOf(std::uint8_t byte) {
  // Double and mixed lines become single ones: the line set has no others.
  static constexpr std::string_view kBoxes =
      "aaaxuuukkuxkjjjk"   // 0xB0..0xBF
      "mvwtqnttmlvwtqnv"   // 0xC0..0xCF
      "vwwmmllnnjl00000";  // 0xD0..0xDF
  if (byte >= 0xB0 && byte < 0xB0 + kBoxes.size()) return kBoxes[byte - 0xB0];
  switch (byte) {
    case 0x04:
      return '`';  // diamond
    case 0x07:
    case 0xF9:
    case 0xFA:
      return '~';  // bullet
    case 0x18:
      return '-';  // arrows
    case 0x19:
      return '.';
    case 0x1A:
      return '+';
    case 0x1B:
      return ',';
    case 0x9C:
      return '}';  // pound sign
    case 0xE3:
      return '{';  // pi
    case 0xF1:
      return 'g';  // plus or minus
    case 0xF2:
      return 'z';  // greater or equal
    case 0xF3:
      return 'y';  // less or equal
    case 0xF8:
      return 'f';  // degree
    case 0xFE:
      return '0';  // square
    default:
      return 0;
  }
}

char AsciiStandInOf(std::uint8_t byte) {
  switch (AcsLetterOf(byte)) {
    case 'q':
      return '-';
    case 'x':
      return '|';
    case 'j':
    case 'k':
    case 'l':
    case 'm':
    case 'n':
    case 't':
    case 'u':
    case 'v':
    case 'w':
      return '+';
    default:
      return '?';
  }
}

CursorShapeSequences CursorShapeSequencesOf(const char* ss, const char* se) {
  constexpr int kSteadyUnderline = 4;
  if (ss == nullptr || se == nullptr || *ss == '\0' || *se == '\0') return {};
  const char* underline = tiparm(ss, kSteadyUnderline);
  if (underline == nullptr) return {};
  return {underline, se};
}

std::string FinalRowsText(const ScreenBuffer& screen, int fromRow, bool utf8) {
  constexpr int kTextTop = 2;
  auto rowText = [&](int row) {
    std::string bytes;
    for (int col = 1; col <= kScreenCols; ++col) bytes += static_cast<char>(screen.At(col, row).ch);
    bytes.erase(bytes.find_last_not_of(' ') + 1);
    return bytes;
  };
  int last = kScreenRows;
  while (last >= kTextTop && rowText(last).empty()) --last;
  std::string out;
  for (int row = std::max(fromRow, kTextTop); row <= last; ++row) {
    for (char ch : rowText(row)) {
      auto byte = static_cast<std::uint8_t>(ch);
      char32_t shown = Cp437ToUnicode(byte);
      if (utf8 || shown < 0x80) {
        AppendUtf8(out, shown);
        continue;
      }
      int narrow = wctob(static_cast<wint_t>(shown));
      out += narrow == EOF ? AsciiStandInOf(byte) : static_cast<char>(narrow);
    }
    out += '\n';
  }
  return out;
}

// ---------------------------------------------------------------------------
// The console on curses
// ---------------------------------------------------------------------------

namespace {

class TerminalConsole;
TerminalConsole* g_active = nullptr;  // the one the exit paths must restore

// Key codes above curses' own for the keypad sequences.
constexpr int kFirstOwnCode = KEY_MAX + 1;

void DefineKeypadSequences() {
  auto sequences = KeypadSequences();
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    define_key(std::string(sequences[i].sequence).c_str(), kFirstOwnCode + static_cast<int>(i));
  }
}

PcKeys PcKeysOfOwnCode(int code) {
  auto sequences = KeypadSequences();
  std::size_t i = static_cast<std::size_t>(code - kFirstOwnCode);
  if (code >= kFirstOwnCode && i < sequences.size()) return sequences[i].keys;
  return PcKeysOfCursesKey(code);
}

// The terminal's own cursor shape (Se), kept where a signal handler can
// write it; empty when the cursor shape is left alone.
char g_cursorReset[64] = {};

// Writes a control sequence straight to the terminal, after all that
// curses has sent; safe in a signal handler.
void SendToTerminal(const char* sequence) {
  ssize_t written = write(STDOUT_FILENO, sequence, std::strlen(sequence));
  static_cast<void>(written);  // a terminal that is gone needs no cursor
}

// Puts the terminal back as the shell had it; safe to call again.
void RestoreTerminal() {
  if (g_active != nullptr && !isendwin()) {
    curs_set(1);
    endwin();
    SendToTerminal(g_cursorReset);
  }
}

// Keeps Se for the exit paths. One too long for the space counts as none,
// and then the underline is not asked for either.
bool KeepCursorReset(const std::string& reset) {
  g_cursorReset[0] = '\0';
  if (reset.size() >= sizeof g_cursorReset) return false;
  reset.copy(g_cursorReset, reset.size());
  g_cursorReset[reset.size()] = '\0';
  return true;
}

// A terminfo string capability; nullptr when the terminal has none.
const char* TerminfoString(const char* name) {
  char* value = tigetstr(name);
  return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

// How the terminal shows what the game draws, as found at the start.
struct TerminalTraits {
  bool utf8 = true;         // its character set is UTF-8
  bool ownColours = false;  // NO_COLOR: the default colours are the terminal's own
};

class TerminalConsole : public ScreenConsole {
 public:
  TerminalConsole(SCREEN* screen, std::string underlineCursor, TerminalTraits traits)
      : screen_(screen),
        underlineCursor_(std::move(underlineCursor)),
        traits_(traits),
        typed_(traits.utf8) {
    SetUpColours();
  }
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;
  ~TerminalConsole() override { End(); }

  int ReadKey() override;
  void Tone(int hertz) override {
    if (hertz > 0) beep();  // a terminal has no speaker to tune
  }
  void Silence() override {}
  void Pause(int milliseconds) override {
    Flush();
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
  bool IsPlain() const override { return false; }
  void Flush() override;
  void SetColoursChosen(bool chosen) override;

  // The orderly end: the terminal restored, the last lines left in the shell.
  void End();

 private:
  void SetUpColours();
  bool ShowsPcColours() const { return colours_ != 0 && (!traits_.ownColours || chosen_); }
  void SetDefaultPair();
  short PairOf(Colour c);
  void DrawCell(int col, int row, const Cell& cell);
  void DrawRow(int row);
  bool NextKeys();  // reads one key press into pending_; false at end of input
  void TakeTyped(const std::vector<char32_t>& typed);

  SCREEN* screen_;
  std::string underlineCursor_;  // empty: the terminal's own shape
  TerminalTraits traits_;
  TypedCharacters typed_;
  bool chosen_ = false;  // the game's colour file or the COLOR menu set the colours
  bool cursorShown_ = false;
  int colours_ = 0;  // 0: no colours, else 8, 16 or 256
  std::bitset<128> pairsMade_;
  std::deque<int> pending_;
  int promptRow_ = 2;
  std::uint32_t scrollsAtPrompt_ = 0;
  bool ended_ = false;
};

void TerminalConsole::SetUpColours() {
  if (!has_colors() || start_color() == ERR) return;
  if (COLORS >= 16 && COLOR_PAIRS >= 128) {
    colours_ = COLORS >= 256 ? 256 : 16;
  } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
    colours_ = 8;
  } else {
    return;
  }
  SetDefaultPair();
}

// Pair 0 is light grey on black, the colours most text uses, or the
// terminal's own while they stand in for the default colours.
void TerminalConsole::SetDefaultPair() {
  if (!ShowsPcColours()) {
    assume_default_colors(-1, -1);
    return;
  }
  CursesLook normal = LookOf(Colour{7, 0}, colours_);
  assume_default_colors(normal.fore, normal.back);
}

void TerminalConsole::SetColoursChosen(bool chosen) {
  if (chosen == chosen_) return;
  chosen_ = chosen;
  if (colours_ == 0 || !traits_.ownColours) return;
  SetDefaultPair();
  buffer_.MarkAllChanged();
}

// Pair numbers follow the PC attribute, turned so that light grey on black
// is pair 0; eight-colour terminals need only the first 64.
short TerminalConsole::PairOf(Colour c) {
  int fore = colours_ == 8 ? c.fore & 7 : c.fore & 15;
  int per = colours_ == 8 ? 8 : 16;
  int pair = ((c.back & 7) * per + fore) ^ 7;
  if (pair != 0 && !pairsMade_[pair]) {
    CursesLook look = LookOf(c, colours_);
    init_pair(static_cast<short>(pair), look.fore, look.back);
    pairsMade_[pair] = true;
  }
  return static_cast<short>(pair);
}

// Without PC colours a background shows as reverse video (the status
// line) and a bright foreground as bold (highlighted text).
void TerminalConsole::DrawCell(int col, int row, const Cell& cell) {
  attr_t attrs = A_NORMAL;
  short pair = 0;
  if (ShowsPcColours()) {
    CursesLook look = LookOf(cell.colour, colours_);
    if (look.bold) attrs |= A_BOLD;
    if (look.blink) attrs |= A_BLINK;
    pair = PairOf(cell.colour);
  } else {
    if ((cell.colour.back & 7) != 0) attrs |= A_REVERSE;
    if ((cell.colour.fore & 8) != 0) attrs |= A_BOLD;
    if (cell.colour.fore > 15) attrs |= A_BLINK;
  }
  char32_t ch = Cp437ToUnicode(cell.ch);
  // Any other character set gets the line-drawing set, or what it can show.
  if (!traits_.utf8 && ch >= 0x80) {
    char letter = AcsLetterOf(cell.ch);
    if (letter != 0) {
      mvaddch(row - 1, col - 1, NCURSES_ACS(letter) | attrs | COLOR_PAIR(pair));
      return;
    }
    if (wctob(static_cast<wint_t>(ch)) == EOF) ch = static_cast<char32_t>(AsciiStandInOf(cell.ch));
  }
  wchar_t text[2] = {static_cast<wchar_t>(ch), 0};
  cchar_t shown;
  setcchar(&shown, text, attrs, pair, nullptr);
  mvadd_wch(row - 1, col - 1, &shown);  // the bottom right cell reports ERR but is drawn
}

void TerminalConsole::DrawRow(int row) {
  for (int col = 1; col <= kScreenCols; ++col) DrawCell(col, row, buffer_.At(col, row));
}

void TerminalConsole::Flush() {
  if (ended_) return;
  std::uint32_t rows = buffer_.TakeChangedRows();
  for (int row = 1; row <= kScreenRows; ++row) {
    if ((rows & (1u << row)) != 0) DrawRow(row);
  }
  // The underline is asked for each time the cursor reappears, as showing
  // it may give it back the terminal's own shape.
  bool reappears = buffer_.CursorVisible() && !cursorShown_;
  cursorShown_ = buffer_.CursorVisible();
  curs_set(cursorShown_ ? 1 : 0);
  move(buffer_.CursorScreenRow() - 1, buffer_.CursorScreenCol() - 1);
  refresh();
  if (reappears) SendToTerminal(underlineCursor_.c_str());
}

int TerminalConsole::ReadKey() {
  if (pending_.empty()) {
    promptRow_ = buffer_.CursorScreenRow();
    scrollsAtPrompt_ = buffer_.Scrolls();
    Flush();
    while (pending_.empty()) {
      if (!NextKeys()) throw EndOfInput();
    }
  }
  int key = pending_.front();
  pending_.pop_front();
  return key;
}

// Bytes are read one by one and made characters here, not by curses: its
// own decoding waits for a byte that is not UTF-8 to become a character,
// and swallows the keys after it meanwhile.
bool TerminalConsole::NextKeys() {
  // The further bytes of a character come with its first; a lone first
  // byte (from a Latin-1 keyboard) is its own character once they do not.
  constexpr int kRestOfCharacterMs = 100;
  std::vector<char32_t> typed;
  // Errors without a cause (a terminal that has gone away) end the input
  // rather than spin.
  for (int failures = 0; failures < 100;) {
    timeout(typed_.Waiting() ? kRestOfCharacterMs : -1);
    int code = getch();
    if (code == ERR && typed_.Waiting()) {
      typed_.GiveUp(typed);
    } else if (code == ERR) {
      if (errno != EINTR) ++failures;
      continue;
    } else if (code == KEY_RESIZE) {
      clear();
      buffer_.MarkAllChanged();
      Flush();
      continue;
    } else if (code > 0xFF) {
      typed_.GiveUp(typed);
      TakeTyped(typed);
      PcKeys keys = PcKeysOfOwnCode(code);
      for (int i = 0; i < keys.count; ++i) pending_.push_back(keys.keys[i]);
      return true;
    } else {
      typed_.Take(static_cast<std::uint8_t>(code), typed);
    }
    if (!typed.empty()) {
      TakeTyped(typed);
      return true;
    }
  }
  return false;
}

// Characters that are no key (NUL, one the PC lacks) give no key.
void TerminalConsole::TakeTyped(const std::vector<char32_t>& typed) {
  for (char32_t ch : typed) {
    PcKeys keys = PcKeysOfCharacter(ch);
    for (int i = 0; i < keys.count; ++i) pending_.push_back(keys.keys[i]);
  }
}

void TerminalConsole::End() {
  if (ended_) return;
  Flush();
  int fromRow =
      promptRow_ - static_cast<int>(buffer_.Scrolls() - scrollsAtPrompt_);  // where it is now
  RestoreTerminal();
  ended_ = true;
  g_active = nullptr;
  delscreen(screen_);
  std::string last = FinalRowsText(buffer_, fromRow, traits_.utf8);
  for (std::size_t done = 0; done < last.size();) {
    ssize_t n = write(STDOUT_FILENO, last.data() + done, last.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
}

// --- Every way out restores the terminal. ---

std::terminate_handler g_previousTerminate = nullptr;

void EndOnSignal(int sig) {
  RestoreTerminal();
  CloseAppendFilesOnSignal();  // the transcript keeps what was printed
  RemoveTemporariesOnSignal();
  _exit(128 + sig);
}

void EndOnFault(int sig) {
  RestoreTerminal();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void EndOnTerminate() {
  if (g_active != nullptr) g_active->End();
  if (g_previousTerminate != nullptr) g_previousTerminate();
  std::abort();
}

void EndAtExit() {
  if (g_active != nullptr) g_active->End();
}

void InstallExitPaths() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = EndOnSignal;
  for (int sig : {SIGTERM, SIGHUP}) sigaction(sig, &action, nullptr);
  // Ctrl-C is a key here (raw mode), so an interrupt sent by other means
  // does not end the game either.
  action.sa_handler = SIG_IGN;
  sigaction(SIGINT, &action, nullptr);
  action.sa_handler = EndOnFault;
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(sig, &action, nullptr);
  g_previousTerminate = std::set_terminate(EndOnTerminate);
  std::atexit(EndAtExit);
}

// NO_COLOR set and not empty asks for the terminal's own colours.
bool WantsOwnColours() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour != nullptr && *noColour != '\0';
}

bool TerminalIsLargeEnough(int cols, int rows, std::string& whyNot) {
  if (cols >= kScreenCols && rows >= kScreenRows) return true;
  whyNot = "the terminal has " + std::to_string(cols) + " x " + std::to_string(rows) +
           " characters and needs at least 80 x 25";
  return false;
}

}  // namespace

bool StdioIsTerminal() {
  return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

std::unique_ptr<Console> MakeTerminalConsole(std::string& whyNot) {
  if (!StdioIsTerminal()) {
    whyNot = "standard input and output are not a terminal";
    return nullptr;
  }
  std::unique_ptr<Console> console = MakeTerminalConsoleOn(stdin, stdout, whyNot);
  if (console != nullptr) InstallExitPaths();
  return console;
}

std::unique_ptr<Console> MakeTerminalConsoleOn(std::FILE* in, std::FILE* out, std::string& whyNot) {
  if (g_active != nullptr) {
    whyNot = "the terminal is already in use";
    return nullptr;
  }
  winsize size{};
  if (ioctl(fileno(out), TIOCGWINSZ, &size) == 0 && size.ws_col > 0 &&
      !TerminalIsLargeEnough(size.ws_col, size.ws_row, whyNot)) {
    return nullptr;
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    whyNot = "the terminal type (TERM) is not set";
    return nullptr;
  }
  if (!TerminalTypeCanDrawTheScreen(term, whyNot)) return nullptr;
  TerminalTraits traits;
  traits.utf8 = UseShellCharacters();  // the shell's character set
  traits.ownColours = WantsOwnColours();
  SCREEN* screen = newterm(nullptr, out, in);
  if (screen == nullptr) {
    whyNot = std::string("the terminal type \"") + term + "\" is not known";
    return nullptr;
  }
  if (!TerminalIsLargeEnough(COLS, LINES, whyNot)) {
    endwin();
    delscreen(screen);
    return nullptr;
  }
  raw();  // Ctrl-C, Ctrl-\ and Ctrl-Z arrive as characters, not signals
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  DefineKeypadSequences();
  set_escdelay(25);
  CursorShapeSequences cursor = CursorShapeSequencesOf(TerminfoString("Ss"), TerminfoString("Se"));
  if (!KeepCursorReset(cursor.reset)) cursor = {};
  auto console = std::make_unique<TerminalConsole>(screen, cursor.underline, traits);
  g_active = console.get();
  clear();
  return console;
}

}  // namespace plove
