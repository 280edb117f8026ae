#include "console/input.h"

#include <array>

#include "console/window.h"
#include "database/text.h"

namespace plove {

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

// The movement command of a cursor or keypad key, empty for other keys.
std::string_view CursorKeyCommand(int scanCode) {
  switch (scanCode) {
    case scan::kUp:
      return "NORTH";
    case scan::kDown:
      return "SOUTH";
    case scan::kLeft:
      return "WEST";
    case scan::kRight:
      return "EAST";
    case scan::kHome:
      return "NORTHWEST";
    case scan::kEnd:
      return "SOUTHWEST";
    case scan::kPgUp:
      return "NORTHEAST";
    case scan::kPgDn:
      return "SOUTHEAST";
    case scan::kIns:
      return "ENTER";
    case scan::kDel:
      return "EXIT";
    default:
      return {};
  }
}

// The next key, or kInputEnded.
int NextKey(Game& g) {
  FlushOutput(g);
  return g.Io->ReadKeyOrEnd();
}

// The scan code after the 0 of an extended key: input that ends there
// leaves no line to finish.
int ScanCode(Game& g) {
  int scanCode = NextKey(g);
  if (scanCode == kInputEnded) throw EndOfInput();
  return scanCode;
}

// Typed keys are shown as the prompt is, so they reach the script too. A
// device that echoes by itself only needs the script copy.
void Echo(Game& g, std::string_view text) {
  if (!g.Io->EchoesTyping()) {
    WriteTyped(g, text);
  } else if (g.ScriptOpen) {
    g.Script.Write(text);
  }
}

void EchoEnter(Game& g) {
  if (!g.Io->EchoesTyping()) {
    WriteTyped(g, "\r");
    WriteLineEnd(g);
  } else if (g.ScriptOpen) {
    g.Script.Write("\r\n");
    StopScriptIfUnwritable(g);
  }
}

void EchoBackspace(Game& g) {
  Echo(g, "\b \b");
}

// A device that hands over whole lines still holds the rest of the line
// (at least its Enter) when a single key has finished it; that rest
// belongs to this line and must not become the next one.
void DropRestOfDeviceLine(Game& g) {
  if (!g.Io->IsPlain() && !g.Io->EchoesTyping()) return;
  // At the end of input the line was finished anyway; the next read sees
  // the end.
  for (int key = NextKey(g); key != kEnter && key != kInputEnded; key = NextKey(g)) {
  }
}

// A line finished by one key: the command is shown in lower case.
Line FinishWithCommand(Game& g, std::string_view command) {
  PrintLine(g, {LowerWord(command)});
  DropRestOfDeviceLine(g);
  return Line(command);
}

class LineEditor {
 public:
  explicit LineEditor(Game& g) : g_(g) {}

  // Handles one ordinary key; true when it finished the line.
  bool Key(int key) {
    char c = static_cast<char>(key);
    switch (key) {
      case kEnter:
        ShowTyped();
        EchoEnter(g_);
        return true;
      case kBackspace:
        if (!line_.empty()) {
          line_.pop_back();
          ShowTyped();
          EchoBackspace(g_);
        }
        return false;
      case '\\':
        c = ' ';  // a backslash would switch highlighting
        break;
      case '+':
        ShowTyped();
        line_ = FinishWithCommand(g_, "DOWN");
        return true;
      case '-':
        if (line_.empty()) {
          ShowTyped();
          line_ = FinishWithCommand(g_, "UP");
          return true;
        }
        break;
      default:
        break;
    }
    Hold(c);
    line_.append(ToUpper(c));
    return false;
  }

  // Handles the characters typed ahead, up to one that may finish the
  // line, with no read of its own for each.
  void TakeTypedAhead() {
    std::string_view ahead = g_.Io->TypedAhead();
    std::size_t n = 0;
    for (; n < ahead.size() && !MayFinish(ahead[n]); ++n) {
      Key(static_cast<std::uint8_t>(ahead[n]));
    }
    g_.Io->TakeTypedAhead(n);
  }

  // The next key, or kInputEnded. Before the read, which may wait,
  // everything is shown: the typed characters held back and what was
  // printed.
  int ReadKey() {
    ShowTyped();
    return NextKey(g_);
  }

  // Shows the typed characters held back. Called before anything else is
  // shown and before every read that may wait, so the screen is as if each
  // had been shown at once.
  void ShowTyped() {
    if (unshown_.empty()) return;
    Echo(g_, unshown_);
    unshown_.clear();
  }

  // An extended key at the main prompt; true when it finished the line.
  bool CursorKey(int scanCode) {
    std::string_view command = CursorKeyCommand(scanCode);
    if (command.empty()) {
      line_.clear();
      return false;
    }
    line_ = FinishWithCommand(g_, command);
    return true;
  }

  // Input ended in the middle of a line: what was typed is the line.
  bool EndOfInputFinishes() {
    ShowTyped();
    if (line_.empty()) return false;
    EchoEnter(g_);
    return true;
  }

  const Line& Typed() const { return line_; }

 private:
  // A key that Key may take as the end of the line.
  bool MayFinish(char c) const { return c == kEnter || c == '+' || (c == '-' && line_.empty()); }

  // A typed character's echo waits for the next read or the next thing
  // shown, so that a line taken in one piece goes out in one piece.
  void Hold(char c) {
    if (unshown_.size() == unshown_.kCapacity) ShowTyped();
    unshown_.append(c);
  }

  Game& g_;
  Line line_;
  Line unshown_;  // typed, not yet echoed
};

// Centres text in a box cell.
std::string_view Centred(std::string_view text, std::array<char, 10>& buf) {
  constexpr std::size_t kCell = 9;
  buf.fill(' ');
  std::size_t n = std::min(text.size(), kCell);
  std::size_t left = (kCell - n) / 2;
  for (std::size_t i = 0; i < n; ++i) buf[left + i] = text[i];
  return {buf.data(), kCell};
}

// Box-drawing characters of code page 437.
constexpr char kHoriz = '\xC4', kVert = '\xB3';
constexpr char kTopLeft = '\xDA', kTopTee = '\xC2', kTopRight = '\xBF';
constexpr char kLeftTee = '\xC3', kCross = '\xC5', kRightTee = '\xB4';
constexpr char kBottomLeft = '\xC0', kBottomTee = '\xC1', kBottomRight = '\xD9';
constexpr std::string_view kIndent = "      ";

// A horizontal edge or rule over `cells` cells.
void PrintRule(Game& g, int cells, char left, char between, char right) {
  Line rule(kIndent);
  rule += left;
  for (int c = 0; c < cells; ++c) {
    if (c > 0) rule += between;
    for (int i = 0; i < 9; ++i) rule += kHoriz;
  }
  rule += right;
  PrintLine(g, {rule});
}

// A rule under a row of `above` cells where the next row has one fewer.
void PrintSteppingRule(Game& g, int above) {
  Line rule(kIndent);
  rule += kLeftTee;
  for (int c = 0; c < above; ++c) {
    if (c > 0) rule += kCross;
    for (int i = 0; i < 9; ++i) rule += kHoriz;
  }
  rule += kBottomRight;
  PrintLine(g, {rule});
}

void PrintCells(Game& g, std::initializer_list<std::string_view> texts) {
  Line row(kIndent);
  row += kVert;
  std::array<char, 10> buf{};
  for (std::string_view t : texts) {
    row += Centred(t, buf);
    row += kVert;
  }
  PrintLine(g, {row});
}

}  // namespace

Line ReadCommandLine(Game& g) {
  std::optional<Line> line = ReadCommandLineUnlessEnded(g);
  if (!line) throw EndOfInput();
  return *line;
}

std::optional<Line> ReadCommandLineUnlessEnded(Game& g) {
  g.LinesSincePause = 0;
  ShowCursor(g);
  LineEditor editor(g);
  bool finished = false;
  while (!finished) {
    editor.TakeTypedAhead();
    int key = editor.ReadKey();
    if (key == kInputEnded) {
      if (!editor.EndOfInputFinishes()) return std::nullopt;
      break;
    }
    if (key == 0 && g.CursorKeysEnabled) {
      finished = editor.CursorKey(ScanCode(g));
    } else if (key >= 0 && key <= 255) {
      finished = editor.Key(key);
    }
  }
  HideCursor(g);
  return editor.Typed();
}

Line ReadWholeLine(Game& g) {
  g.LinesSincePause = 0;
  Line line;
  for (;;) {
    int key = NextKey(g);
    if (key == kInputEnded) {
      if (line.empty()) throw EndOfInput();
      key = kEnter;
    }
    if (key == kEnter) {
      EchoEnter(g);
      break;
    }
    if (key == 0) {
      ScanCode(g);  // an extended key means nothing here
    } else if (key == kBackspace) {
      if (!line.empty()) {
        line.pop_back();
        EchoBackspace(g);
      }
    } else if (key > 0 && key <= 255) {
      char c = key == '\\' ? ' ' : static_cast<char>(key);
      Echo(g, std::string_view(&c, 1));
      line.append(c);
    }
  }
  HideCursor(g);
  return line;
}

void ShowKeysHelp(Game& g) {
  PrintLine(g, {"You may use the cursor keys to enter movement commands:"});
  BlankLine(g);
  PrintLine(g, {"                    \\CURSOR KEYS\\"});
  PrintRule(g, 4, kTopLeft, kTopTee, kTopRight);
  PrintCells(g, {"Home", "^", "Pg Up", "-"});
  PrintCells(g, {"Northwest", "North", "Northeast", "Up"});
  PrintRule(g, 4, kLeftTee, kCross, kRightTee);
  PrintCells(g, {"<--", "", "-->", "+"});
  PrintCells(g, {"West", "", "East", "Down"});
  PrintSteppingRule(g, 4);
  PrintCells(g, {"End", "v", "Pg Dn"});
  PrintCells(g, {"Southwest", "South", "Southeast"});
  PrintSteppingRule(g, 3);
  PrintCells(g, {"Ins", "Del"});
  PrintCells(g, {"Enter", "Exit"});
  PrintRule(g, 2, kBottomLeft, kBottomTee, kBottomRight);
  BlankLine(g);
  g.LastDescribedRoom = kNoRoomDescribed;
}

}  // namespace plove
