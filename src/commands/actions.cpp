// Action tokens: moving the player and objects, flags, counters,
// variables, the clock and the score, messages and questions. An action
// on a number that names no such thing (a flag above 255, a variable above
// 25, an object outside the tables) is skipped; a number that is no object
// has the location 0 where another object is moved to its place.
#include "commands/actions.h"

#include <algorithm>

#include "commands/parameters.h"
#include "console/input.h"
#include "console/window.h"
#include "database/locations.h"
#include "database/places.h"
#include "database/text.h"
#include "verbs/conversation.h"
#include "verbs/endgame.h"
#include "verbs/looking.h"
#include "verbs/messages.h"
#include "verbs/movement.h"
#include "verbs/taking.h"

namespace plove {

namespace {

bool IsLocation(const Game& g, int n) {
  return n == LOC_NOWHERE || n == LOC_CARRIED || n == LOC_WORN || g.IsRoom(n) || IsObject(g, n);
}

// Variables[n], 0 for a number that names no variable.
int VariableValue(const Game& g, int n) {
  return IsSlot(n) ? g.Variables[n] : 0;
}
void SetVariable(Game& g, int n, long value) {
  if (IsSlot(n)) g.Variables[n] = Wrap16(value);
}

void GoToRoom(Game& g, int room) {
  if (!g.IsRoom(room)) return;
  MoveFollowers(g, g.PlayerRoom, room);
  g.PlayerRoom = static_cast<std::int16_t>(room);
}

// Code 102: a room of first..last other than the player's, when there is one.
void GoToRandomRoom(Game& g, int first, int last) {
  last = std::max(first, last);  // a range the wrong way round holds only first
  first = std::max<int>(first, kFirstRoom);
  last = std::min<int>(last, g.MaxRoom);
  int choices = 0;
  for (int r = first; r <= last; ++r) choices += r != g.PlayerRoom && g.IsRoom(r);
  if (choices == 0) return;
  int pick = Random(g, choices);
  for (int r = first; r <= last; ++r) {
    if (r == g.PlayerRoom || !g.IsRoom(r)) continue;
    if (pick-- == 0) return GoToRoom(g, r);
  }
}

// Moves every noun that lies directly in from (and passes keep) to to.
template <typename Keep>
void MoveEveryNoun(Game& g, int from, int to, Keep keep) {
  for (int n = NextNounAt(g, from, 0); n != 0; n = NextNounAt(g, from, n))
    if (keep(g.Noun(n))) MoveObject(g, n, to);
}
void MoveEveryNoun(Game& g, int from, int to) {
  MoveEveryNoun(g, from, to, [](const NounRecord&) { return true; });
}

void SwapObjects(Game& g, int a, int b) {
  const int whereA = RawLocation(g, a), whereB = RawLocation(g, b);
  MoveObject(g, a, whereB);
  MoveObject(g, b, whereA);
}

void SetNounOpen(Game& g, int n, bool open) {
  if (g.IsNoun(n)) g.Noun(n).Open = open;
}
void SetNounLocked(Game& g, int n, bool locked) {
  if (g.IsNoun(n)) g.Noun(n).Locked = locked;
}
void SetFollows(Game& g, int n, bool follows) {
  if (g.IsCreature(n)) g.Creature(n).FollowsPlayer = follows;
}

void Describe(Game& g, int n) {
  if (g.IsRoom(n)) PrintMessage(g, "ROOM_DESCR", n);
  if (g.IsNoun(n)) PrintMessage(g, "NOUN_DESCR", n);
  if (g.IsCreature(n)) PrintMessage(g, "CREATURE_DESCR", n);
}

void DescribeRoomAfresh(Game& g) {
  g.Room(g.PlayerRoom).Visited = false;
  g.LastDescribedRoom = -1;
  DescribeRoom(g);
}

// Codes 170 and 174: only one hour is ever borrowed.
void TakeMinutesOff(Game& g, int x) {
  if (x > g.Minute) {
    g.Minute = Wrap16(g.Minute + 60 - x);
    g.Hour = Wrap16(g.Hour - 1);
    if (g.Clock24 && g.Hour < 0) g.Hour = 23;
    if (!g.Clock24 && g.Hour < 1) g.Hour = 12;
  } else {
    g.Minute = Wrap16(g.Minute - x);
  }
}

// Codes 183 and 184: a word that is a whole number, else 0.
int WordAsNumber(const Word* word) {
  long value = 0;
  if (word == nullptr || !ParseInteger(word->view(), value)) return 0;
  return value >= -32768 && value <= 32767 ? static_cast<int>(value) : 0;
}

void SetFlag(Game& g, int n, int how) {
  if (!IsFlag(n)) return;
  g.Flags[n] = how == 0 ? true : how == 1 ? false : !g.Flags[n];
}

void SetCounter(Game& g, int n, std::int16_t value) {
  if (IsSlot(n)) g.Counters[n] = value;
}

// Code 158 on a screen: the box is drawn straight onto it, in the status
// colours, outside the text stream.
void DrawQuoteBox(Game& g, int width) {
  const int left = std::max(1, (kScreenCols - width) / 2);
  const int right = std::min(kScreenCols, left + width);
  const int bottom = g.QuoteLineCount + 5;
  const std::size_t room = static_cast<std::size_t>(right - left + 1);
  const int row = g.Io->CursorRow();
  const Colour c = StatusColour(g);
  g.Io->ClearRect(left, 4, right, bottom, c);
  for (int j = 1; j <= g.QuoteLineCount; ++j) {
    Line text = "  ";
    text += g.QuoteLines[j];
    g.Io->DrawText(left, 4 + j, text.view().substr(0, room), c);
  }
  g.Io->GoTo(1, row);
}

void ShowQuote(Game& g, int n) {
  g.QuoteLineCount = 0;
  PrintMessage(g, "QUOTE", n);
  g.QuoteLineCount = std::min<std::uint8_t>(g.QuoteLineCount, 10);
  std::size_t longest = 0;
  for (int j = 1; j <= g.QuoteLineCount; ++j) {
    Line& line = g.QuoteLines[j];
    while (line.back() == ' ') line.pop_back();
    longest = std::max(longest, line.size());
  }
  if (g.Io->IsPlain()) {
    for (int j = 1; j <= g.QuoteLineCount; ++j) PrintLine(g, {g.QuoteLines[j]});
    return;
  }
  DrawQuoteBox(g, static_cast<int>(longest) + 3);
}

void AskForNumber(Game& g, int low, int high) {
  const int least = std::min(low, high), most = std::max(low, high);
  for (;;) {
    if (low == high)
      PrintPrompt(g, {"What number? "});
    else
      PrintPrompt(g, {"What number (from ", Num(low), " to ", Num(high), ")? "});
    const int n = FirstNumber(ReadCommandLine(g).view());
    if (low == high || (n >= least && n <= most)) {
      g.NumberAnswer = static_cast<std::int16_t>(n);
      return;
    }
  }
}

// The stored answer as it is compared: single blanks inside, one blank on
// each side. Trimming first keeps it the same however often it is asked.
void NormaliseAnswer(Line& answer) {
  for (std::size_t p; (p = answer.find("  ")) != std::string_view::npos;) answer.erase(p, 1);
  while (answer.front() == ' ') answer.erase(0, 1);
  while (answer.back() == ' ') answer.pop_back();
  Line padded = " ";
  padded += answer;
  padded += ' ';
  answer = padded;
}

bool Within(const Line& small, const Line& big) {
  return small.size() <= big.size() && big.contains(small.view());
}

void AskQuestion(Game& g, int q) {
  g.AnswerCorrect = false;
  if (q < 1 || q > kMaxQuestions || g.Questions[q] == "NONE") return;
  Line& answer = g.Answers[q];
  NormaliseAnswer(answer);
  Line& question = g.Questions[q];
  while (question.front() == ' ') question.erase(0, 1);
  PrintPrompt(g, {question});
  Line reply = " ";
  reply += ReadCommandLine(g);
  reply += ' ';
  g.AnswerCorrect = Within(answer, reply) || Within(reply, answer);
}

void ChangePassage(Game& g, int d, int target) {
  if (d < 1 || d > 12 || (target != 0 && !g.IsRoom(target)) || !g.IsRoom(g.PlayerRoom)) return;
  const int o = OppositeDirection(d);
  RoomRecord& here = g.Room(g.PlayerRoom);
  const int old = here.Exits[d - 1];
  if (g.Flags[0]) {
    PrintLine(g, {"Direction   = ", Num(d - 1)});
    PrintLine(g, {"Opposite    = ", Num(o - 1)});
    PrintLine(g, {"Target Room = ", Num(target)});
    PrintLine(g, {"Linked Room = ", Num(old)});
  }
  const bool hasOpposite = o >= 1 && o <= 12;
  if (target != 0) {
    here.Exits[d - 1] = static_cast<std::int16_t>(target);
    if (hasOpposite) g.Room(target).Exits[o - 1] = g.PlayerRoom;
  } else {
    here.Exits[d - 1] = 0;
    if (hasOpposite && g.IsRoom(old)) g.Room(old).Exits[o - 1] = 0;
  }
}

void Tone(Game& g, int hertz, int milliseconds) {
  g.Io->Tone(hertz);
  g.Io->Pause(static_cast<std::uint16_t>(milliseconds));
  g.Io->Silence();
}

void ClearTextWindow(Game& g) {
  ClearWindow(g);
  g.LinesSincePause = 0;
}

// Codes 101-135.
void RunMoveAction(Game& g, int code, int p1, int p2) {
  const int here = g.PlayerRoom;
  switch (code) {
    case 101:
      return GoToRoom(g, p1);
    case 102:
      return GoToRandomRoom(g, p1, p2);
    case 103:
      return SetVariable(g, p1, here);
    case 104:
      return SetVariable(g, p1, g.NounNum);
    case 105:
      return SetVariable(g, p1, g.ObjectNum);
    case 106:
      return GoToRoom(g, VariableValue(g, p1));
    case 107:
      return IsSlot(p2) ? MoveObject(g, p1, g.Variables[p2]) : void();
    case 108:
      return MoveObject(g, VariableValue(g, p1), LOC_CARRIED);
    case 109:
      return IsSlot(p1) ? PrintMessage(g, "MESSAGE", g.Variables[p1]) : void();
    case 110:
      return MoveObject(g, p1, LOC_CARRIED);
    case 111:
      return MoveObject(g, p1, LOC_WORN);
    case 112:
    case 113:
    case 121:
      return MoveObject(g, p1, here);
    case 114:
      return MoveObject(g, g.NounNum, LOC_CARRIED);
    case 115:
      return MoveObject(g, g.NounNum, LOC_WORN);
    case 116:
    case 117:
    case 123:
      return MoveObject(g, g.NounNum, here);
    case 118:
      return MoveEveryNoun(g, LOC_CARRIED, here);
    case 119:
      return MoveEveryNoun(g, LOC_WORN, here);
    case 120:
      g.PlayerDead = true;
      return;
    case 122:
      return MoveObject(g, p1, p2);
    case 124:
      return MoveObject(g, g.NounNum, p1);
    case 125:
      return MoveEveryNoun(g, LOC_CARRIED, p1, [](const NounRecord& n) { return n.Points > -1; });
    case 126:
      return MoveEveryNoun(g, LOC_CARRIED, p1, [p2](const NounRecord& n) { return n.Points > p2; });
    case 127:
      return MoveEveryNoun(g, p1, p2);
    case 128:
      return MoveObject(g, p1, LOC_NOWHERE);
    case 129:
      return MoveObject(g, g.NounNum, LOC_NOWHERE);
    case 130:
      return SwapObjects(g, p1, p2);
    case 131:
      return MoveObject(g, p1, RawLocation(g, p2));
    case 132:
      return MoveObject(g, g.NounNum, RawLocation(g, p1));
    case 133:
      return SetFollows(g, p1, true);
    case 134:
      return SetFollows(g, p1, false);
    case 135:
      return g.IsRoom(p1) ? MoveFollowers(g, here, p1) : void();
    default:
      return;
  }
}

// Codes 137-163.
void RunOutputAction(Game& g, int code, int p1, int p2) {
  switch (code) {
    case 137:
      return PrintMessage(g, "MESSAGE", p1 + Random(g, p2 - p1 + 1));
    case 138:
      return ListContents(g, p1, 1);
    case 139:
      return SetNounOpen(g, p1, true);
    case 140:
      return SetNounOpen(g, p1, false);
    case 141:
      return SetNounLocked(g, p1, true);
    case 142:
      return SetNounLocked(g, p1, false);
    case 143:
      return SetNounOpen(g, g.NounNum, true);
    case 144:
      return SetNounOpen(g, g.NounNum, false);
    case 145:
      return SetNounLocked(g, g.NounNum, true);
    case 146:
      return SetNounLocked(g, g.NounNum, false);
    case 147:
      return ShowFinalScore(g);
    case 148:
      g.BonusScore = Wrap16(g.BonusScore + p1);
      return;
    case 149:
      g.BonusScore = Wrap16(g.BonusScore - p1);
      return;
    case 150:
      return ShowInventory(g);
    case 151:
      return MorePause(g);
    case 152:
      return WaitTurn(g);
    case 153:
      return g.Io->Pause(static_cast<std::uint16_t>(p1 * 1000));
    case 154:
      return ClearTextWindow(g);
    case 155:
      return Describe(g, p1);
    case 156:
      return DescribeRoomAfresh(g);
    case 157:
      return PrintMessage(g, "MESSAGE", p1);
    case 158:
      return ShowQuote(g, p1);
    case 159:
      return BlankLine(g);
    case 160:
      return Tone(g, p1, p2);
    case 161:
      return AskForNumber(g, p1, p2);
    case 162:
      return AskQuestion(g, p1);
    case 163:
      return ChangePassage(g, p1, p2);
    default:
      return;
  }
}

// Codes 164-186.
void RunStateAction(Game& g, int code, int p1, int p2, const TokenContext& ctx) {
  switch (code) {
    case 164:
    case 165:
    case 166:
      return SetFlag(g, p1, code - 164);
    case 167:
      return SetCounter(g, p1, 1);
    case 168:
      return SetCounter(g, p1, 0);
    case 169:
      g.Minute = Wrap16(g.Minute + p1);
      return;
    case 170:
      return TakeMinutesOff(g, p1);
    case 171:
      g.Hour = static_cast<std::int16_t>(p1);
      return;
    case 172:
      g.Minute = static_cast<std::int16_t>(p1);
      return;
    default:
      break;
  }
  if (code >= 173 && code <= 179 && !IsSlot(p1)) return;
  switch (code) {
    case 173:
      g.Minute = Wrap16(g.Minute + g.Variables[p1]);
      return;
    case 174:
      return TakeMinutesOff(g, g.Variables[p1]);
    case 175:
      g.Hour = g.Variables[p1];
      return;
    case 176:
      g.Minute = g.Variables[p1];
      return;
    case 177:
      return SetVariable(g, p1, p2);
    case 178:
      return SetVariable(g, p1, g.Variables[p1] + p2);
    case 179:
      return SetVariable(g, p1, g.Variables[p1] - p2);
    case 180:
      return IsSlot(p2) ? SetVariable(g, p1, VariableValue(g, p1) + g.Variables[p2]) : void();
    case 181:
      return IsSlot(p2) ? SetVariable(g, p1, VariableValue(g, p1) - g.Variables[p2]) : void();
    case 182:
      return SetVariable(g, p1, Random(g, p2 + 1));
    case 183:
      return SetVariable(g, p1, WordAsNumber(ctx.noun));
    case 184:
      return SetVariable(g, p1, WordAsNumber(ctx.object));
    case 185:
      if (g.IsRoom(g.PlayerRoom)) g.Room(g.PlayerRoom).WinsGame = true;
      return;
    case 186:
      if (g.IsRoom(g.PlayerRoom)) g.Room(g.PlayerRoom).EndsGame = true;
      return;
    default:
      return;
  }
}

}  // namespace

bool IsActionCode(int code) {
  return code >= 101 && code <= 189;
}

void RunAction(Game& g, int code, int p1, int p2, const TokenContext& ctx) {
  if (code <= 135)
    RunMoveAction(g, code, p1, p2);
  else if (code <= 163)
    RunOutputAction(g, code, p1, p2);
  else
    RunStateAction(g, code, p1, p2, ctx);
}

void MoveObject(Game& g, int object, int location) {
  // An object inside itself would make every location query loop.
  if (!IsObject(g, object) || !IsLocation(g, location) || location == object) return;
  if (g.IsCreature(object)) {
    SetLocation(g, object, location);
    return;
  }
  NounRecord& noun = g.Noun(object);
  AdjustCount(g, noun.Location, -1);
  SetLocation(g, object, location);
  ClearPosition(g, object);
  if (location != LOC_NOWHERE) AdjustCount(g, location, +1);
}

}  // namespace plove
