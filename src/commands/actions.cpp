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

using T = Token;

// An object is a place too, so things can lie inside other objects as well as in rooms, in the
// player's hands or on the player.
bool IsLocation(const Game& g, int n) {
  return n == LOC_NOWHERE || n == LOC_CARRIED || n == LOC_WORN || g.IsRoom(n) || IsObject(g, n);
}

// Variables[n], 0 for a number that names no variable.
int VariableValue(const Game& g, int n) {
  return IsSlot(n) ? g.Variables[n] : 0;
}
void SetVariable(Game& g, int n, long value) {
  // Callers pass sums wider than a variable can hold; Wrap16 brings them back to 16 bits at this
  // one point.
  if (IsSlot(n)) g.Variables[n] = Wrap16(value);
}

void GoToRoom(Game& g, int room) {
  if (!g.IsRoom(room)) return;
  // The followers go first, because PlayerRoom still names the room they leave; the next line
  // overwrites it.
  MoveFollowers(g, g.PlayerRoom, room);
  g.PlayerRoom = static_cast<std::int16_t>(room);
}

// Code 102: a room of first..last other than the player's, when there is one.
void GoToRandomRoom(Game& g, int first, int last) {
  last = std::max(first, last);  // a range the wrong way round holds only first
  first = std::max<int>(first, kFirstRoom);
  last = std::min<int>(last, g.MaxRoom);
  int choices = 0;
  // Counts the candidates, draws one number below that count, then walks the same range again to
  // find it. With rooms 3 to 6 and the player in 4 there are three choices; a pick of 1 passes 3,
  // skips 4 and stops at 5. The test here and the one in the second loop must stay the same, or
  // the pick could miss.
  for (int r = first; r <= last; ++r) choices += r != g.PlayerRoom && g.IsRoom(r);
  // Leaves before Random is called, so that a range without a candidate neither asks for a number
  // from none nor uses up a draw.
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
  // The search goes on from the number n and is given from again, because n itself may have left
  // that place by then. A result of 0 ends the walk.
  for (int n = NextNounAt(g, from, 0); n != 0; n = NextNounAt(g, from, n))
    if (keep(g.Noun(n))) MoveObject(g, n, to);
}
void MoveEveryNoun(Game& g, int from, int to) {
  MoveEveryNoun(g, from, to, [](const NounRecord&) { return true; });
}

void SwapObjects(Game& g, int a, int b) {
  // Both places are read before either object moves; otherwise b would be sent to the place a has
  // just been given, which is its own.
  const int whereA = RawLocation(g, a), whereB = RawLocation(g, b);
  MoveObject(g, a, whereB);
  MoveObject(g, b, whereA);
}

void SetNounOpen(Game& g, int n, bool open) {
  if (g.IsNoun(n)) g.EditNoun(n).Open = open;
}
void SetNounLocked(Game& g, int n, bool locked) {
  if (g.IsNoun(n)) g.EditNoun(n).Locked = locked;
}
void SetFollows(Game& g, int n, bool follows) {
  if (g.IsCreature(n)) g.EditCreature(n).FollowsPlayer = follows;
}

void Describe(Game& g, int n) {
  // The tests are independent, and a number that is neither room, noun nor creature prints
  // nothing.
  if (g.IsRoom(n)) PrintMessage(g, MessageKind::RoomDescr, n);
  if (g.IsNoun(n)) PrintMessage(g, MessageKind::NounDescr, n);
  if (g.IsCreature(n)) PrintMessage(g, MessageKind::CreatureDescr, n);
}

void DescribeRoomAfresh(Game& g) {
  // Both marks are reset before the call, so that the room is treated as neither visited nor just
  // described.
  g.EditRoom(g.PlayerRoom).Visited = false;
  g.LastDescribedRoom = kNoRoomDescribed;
  DescribeRoom(g);
}

// Codes 170 and 174: only one hour is ever borrowed.
void TakeMinutesOff(Game& g, int x) {
  // Taking 20 minutes from 10:05 gives 5 + 60 - 20 = 45 and hour 9. Below the first hour the clock
  // goes round: 0 becomes 23 on a 24-hour clock, 1 becomes 12 on a 12-hour one. Taking exactly the
  // minutes shown borrows nothing and leaves 0.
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
  // A number outside the 16-bit range counts as no number: 40000 gives 0 and is not wrapped to a
  // negative value.
  return value >= -32768 && value <= 32767 ? static_cast<int>(value) : 0;
}

void SetFlag(Game& g, int n, int how) {
  if (!IsFlag(n)) return;
  // In how, 0 sets the flag, 1 clears it and any other value turns it over.
  g.Flags[n] = how == 0 ? true : how == 1 ? false : !g.Flags[n];
}

void SetCounter(Game& g, int n, std::int16_t value) {
  if (IsSlot(n)) g.Counters[n] = value;
}

// Code 158 on a screen: the box is drawn straight onto it, in the status
// colours, outside the text stream.
void DrawQuoteBox(Game& g, int width) {
  // Centres the box and clips it to the screen. On 80 columns a width of 40 gives left 20, right
  // 60 and room for 41 characters, as both edges belong to the box. A width of 100 would give left
  // -10, so it is held to columns 1 to 80.
  const int left = std::max(1, (kScreenCols - width) / 2);
  const int right = std::min(kScreenCols, left + width);
  // The box starts at row 4 and the text at row 5, so this leaves one blank row below the last
  // line as well as one above the first. Ten lines end the box at row 15.
  const int bottom = g.QuoteLineCount + 5;
  const std::size_t room = static_cast<std::size_t>(right - left + 1);
  const int row = g.Io->CursorRow();
  const Colour c = StatusColour(g);
  g.Io->ClearRect(left, 4, right, bottom, c);
  for (int j = 1; j <= g.QuoteLineCount; ++j) {
    Line text = "  ";
    text += g.QuoteLines[j];
    // The text is cut to the width of the box, since a long line with its two leading blanks could
    // otherwise run past the right edge.
    g.Io->DrawText(left, 4 + j, text.view().substr(0, room), c);
  }
  // Drawing may have moved the cursor, so it goes back to the start of the row it was on and the
  // text stream continues there.
  g.Io->GoTo(1, row);
}

void ShowQuote(Game& g, int n) {
  // PrintMessage is called for the lines it leaves in QuoteLines, and the count is read back
  // afterwards. Without this reset, lines of an earlier quote could be counted again.
  g.QuoteLineCount = 0;
  PrintMessage(g, MessageKind::Quote, n);
  g.QuoteLineCount = std::min<std::uint8_t>(g.QuoteLineCount, 10);
  std::size_t longest = 0;
  for (int j = 1; j <= g.QuoteLineCount; ++j) {
    Line& line = g.QuoteLines[j];
    while (line.back() == ' ') line.pop_back();
    longest = std::max(longest, line.size());
  }
  // A plain console gets the quote as ordinary lines, without the box and its cursor placement.
  if (g.Io->IsPlain()) {
    for (int j = 1; j <= g.QuoteLineCount; ++j) PrintLine(g, {g.QuoteLines[j]});
    return;
  }
  // The extra three columns are the two blanks DrawQuoteBox puts before each line and one after
  // the longest.
  DrawQuoteBox(g, static_cast<int>(longest) + 3);
}

void AskForNumber(Game& g, int low, int high) {
  // The limits may come in either order: 10 and 1 accept the same numbers as 1 and 10, though the
  // prompt shows them as given.
  const int least = std::min(low, high), most = std::max(low, high);
  for (;;) {
    if (low == high)
      PrintPrompt(g, {"What number? "});
    else
      PrintPrompt(g, {"What number (from ", Num(low), " to ", Num(high), ")? "});
    const int n = FirstNumber(ReadCommandLine(g).view());
    // Equal limits mean no limit: any number is taken, and the prompt names no range. Otherwise
    // the question is repeated until the number lies within the limits, both included.
    if (low == high || (n >= least && n <= most)) {
      g.NumberAnswer = static_cast<std::int16_t>(n);
      return;
    }
  }
}

// The stored answer as it is compared: single blanks inside, one blank on
// each side. Trimming first keeps it the same however often it is asked.
void NormaliseAnswer(Line& answer) {
  // Each pass drops one blank of a pair and searches again, so longer runs shrink step by step:
  // three blanks become two, then one.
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
  // Cleared before the checks, so that a question that is not asked leaves no correct answer
  // behind from an earlier one. The range of q is tested before it is used as an index.
  g.AnswerCorrect = false;
  if (q < 1 || q > kMaxQuestions || g.Questions[q] == "NONE") return;
  // The answer is kept as it is compared, and the question without its
  // leading blanks, as a later asking (and its test for NONE) sees them.
  Line answer = g.Answers[q].view();
  NormaliseAnswer(answer);
  // The text is stored again only when normalising changed it, so later askings of the same
  // question write nothing.
  if (!(answer == g.Answers[q])) g.Texts.Set(g.Answers[q], answer);
  Line question = g.Questions[q].view();
  while (question.front() == ' ') question.erase(0, 1);
  if (!(question == g.Questions[q])) g.Texts.Set(g.Questions[q], question);
  PrintPrompt(g, {question});
  Line reply = " ";
  reply += ReadCommandLine(g);
  reply += ' ';
  // Either text may hold the other: for the answer " red door " both " red " and " the red door "
  // are right. The blanks at the ends make whole words count, so " redder " is wrong. An empty
  // reply becomes two blanks, which a normalised answer with words in it does not contain.
  g.AnswerCorrect = Within(answer, reply) || Within(reply, answer);
}

void ChangePassage(Game& g, int d, int target) {
  // A target of 0 closes the passage; any other target must be a room. Directions run from 1 to 12
  // here, while Exits is indexed from 0, hence the d - 1 and o - 1 below.
  if (d < 1 || d > 12 || (target != 0 && !g.IsRoom(target)) || !g.IsRoom(g.PlayerRoom)) return;
  const int o = OppositeDirection(d);
  RoomRecord& here = g.EditRoom(g.PlayerRoom);
  // Read before the exit is overwritten, because closing a passage needs to know which room lay
  // behind it.
  const int old = here.Exits[d - 1];
  if (Debugging(g)) {
    PrintLine(g, {"Direction   = ", Num(d - 1)});
    PrintLine(g, {"Opposite    = ", Num(o - 1)});
    PrintLine(g, {"Target Room = ", Num(target)});
    PrintLine(g, {"Linked Room = ", Num(old)});
  }
  // A direction whose opposite falls outside 1 to 12 changes on the player's side only.
  const bool hasOpposite = o >= 1 && o <= 12;
  if (target != 0) {
    here.Exits[d - 1] = static_cast<std::int16_t>(target);
    // The way back is set as well, replacing whatever exit the target had there. The room that was
    // linked before keeps its own exits.
    if (hasOpposite) g.EditRoom(target).Exits[o - 1] = g.PlayerRoom;
  } else {
    here.Exits[d - 1] = 0;
    if (hasOpposite && g.IsRoom(old)) g.EditRoom(old).Exits[o - 1] = 0;
  }
}

void Tone(Game& g, int hertz, int milliseconds) {
  // The pause lasts as long as the tone should sound, so Silence has to come after it.
  g.Io->Tone(hertz);
  g.Io->Pause(static_cast<std::uint16_t>(milliseconds));
  g.Io->Silence();
}

void ClearTextWindow(Game& g) {
  ClearWindow(g);
  g.LinesSincePause = 0;
}

// The player and objects moving.
bool RunMoveAction(Game& g, Token action, int p1, int p2) {
  // The room is read once, before the action runs. Each case returns true even when its number
  // names nothing and nothing moves: true means the token belongs to this group, not that it had
  // an effect.
  const int here = g.PlayerRoom;
  switch (action) {
    case T::GoTo:
      GoToRoom(g, p1);
      return true;
    case T::GoToRandom:
      GoToRandomRoom(g, p1, p2);
      return true;
    case T::GoToVariable:
      GoToRoom(g, VariableValue(g, p1));
      return true;
    case T::MoveToVariable:
      // Skipped when p2 names no variable. VariableValue would give 0 here, and the object would
      // be sent to location 0 instead of staying.
      if (IsSlot(p2)) MoveObject(g, p1, g.Variables[p2]);
      return true;
    case T::CarryVariable:
      MoveObject(g, VariableValue(g, p1), LOC_CARRIED);
      return true;
    case T::Carry:
      MoveObject(g, p1, LOC_CARRIED);
      return true;
    case T::Wear:
      MoveObject(g, p1, LOC_WORN);
      return true;
    case T::Bring:
    case T::BringHere:
    case T::PutHere:
      MoveObject(g, p1, here);
      return true;
    case T::CarryNoun:
      MoveObject(g, g.NounNum, LOC_CARRIED);
      return true;
    case T::WearNoun:
      MoveObject(g, g.NounNum, LOC_WORN);
      return true;
    case T::BringNoun:
    case T::BringNounHere:
    case T::PutNounHere:
      MoveObject(g, g.NounNum, here);
      return true;
    case T::DropCarried:
      MoveEveryNoun(g, LOC_CARRIED, here);
      return true;
    case T::DropWorn:
      MoveEveryNoun(g, LOC_WORN, here);
      return true;
    case T::MoveTo:
      MoveObject(g, p1, p2);
      return true;
    case T::MoveNounTo:
      MoveObject(g, g.NounNum, p1);
      return true;
    case T::MoveCarriedTreasure:
      // Nouns worth 0 points go too; only those with negative points stay.
      MoveEveryNoun(g, LOC_CARRIED, p1, [](const NounRecord& n) { return n.Points > -1; });
      return true;
    case T::MoveCarriedAbove:
      // The limit itself stays behind: with p2 at 5, a noun of 5 points is left and one of 6 is
      // moved.
      MoveEveryNoun(g, LOC_CARRIED, p1, [p2](const NounRecord& n) { return n.Points > p2; });
      return true;
    case T::MoveAllFrom:
      MoveEveryNoun(g, p1, p2);
      return true;
    case T::Destroy:
      MoveObject(g, p1, LOC_NOWHERE);
      return true;
    case T::DestroyNoun:
      MoveObject(g, g.NounNum, LOC_NOWHERE);
      return true;
    case T::Swap:
      SwapObjects(g, p1, p2);
      return true;
    case T::MoveBeside:
      // p1 goes to the place where p2 lies, not into p2. If p2 lies directly in p1, that place is
      // p1 itself and MoveObject refuses.
      MoveObject(g, p1, RawLocation(g, p2));
      return true;
    case T::MoveNounBeside:
      MoveObject(g, g.NounNum, RawLocation(g, p1));
      return true;
    case T::SendFollowers:
      // Only the followers go; the player stays in the room.
      if (g.IsRoom(p1)) MoveFollowers(g, here, p1);
      return true;
    default:
      return false;
  }
}

// Nouns opened, closed, locked and unlocked, creatures that follow.
bool RunObjectStateAction(Game& g, Token action, int p1) {
  switch (action) {
    case T::Open:
      SetNounOpen(g, p1, true);
      return true;
    case T::Close:
      SetNounOpen(g, p1, false);
      return true;
    case T::Lock:
      SetNounLocked(g, p1, true);
      return true;
    case T::Unlock:
      SetNounLocked(g, p1, false);
      return true;
    case T::OpenNoun:
      SetNounOpen(g, g.NounNum, true);
      return true;
    case T::CloseNoun:
      SetNounOpen(g, g.NounNum, false);
      return true;
    case T::LockNoun:
      SetNounLocked(g, g.NounNum, true);
      return true;
    case T::UnlockNoun:
      SetNounLocked(g, g.NounNum, false);
      return true;
    case T::StartFollowing:
      SetFollows(g, p1, true);
      return true;
    case T::StopFollowing:
      SetFollows(g, p1, false);
      return true;
    default:
      return false;
  }
}

// What the player sees, hears and is asked.
bool RunOutputAction(Game& g, Token action, int p1, int p2) {
  switch (action) {
    case T::MessageVariable:
      if (IsSlot(p1)) PrintMessage(g, MessageKind::Message, g.Variables[p1]);
      return true;
    case T::RandomMessage:
      // Both ends are included: for 10 and 12 Random is given 3, and its 0, 1 or 2 leads to
      // message 10, 11 or 12.
      PrintMessage(g, MessageKind::Message, p1 + Random(g, p2 - p1 + 1));
      return true;
    case T::ListContents:
      ListContents(g, p1, 1);
      return true;
    case T::ShowScore:
      ShowFinalScore(g);
      return true;
    case T::ShowInventory:
      ShowInventory(g);
      return true;
    case T::WaitForKey:
      MorePause(g);
      return true;
    case T::TimePasses:
      WaitTurn(g);
      return true;
    case T::Pause:
      // p1 is in seconds and Pause takes milliseconds, so 3 becomes 3000. The 16-bit argument
      // holds at most 65 whole seconds.
      g.Io->Pause(static_cast<std::uint16_t>(p1 * 1000));
      return true;
    case T::ClearScreen:
      ClearTextWindow(g);
      return true;
    case T::Describe:
      Describe(g, p1);
      return true;
    case T::DescribeRoom:
      DescribeRoomAfresh(g);
      return true;
    case T::Message:
      PrintMessage(g, MessageKind::Message, p1);
      return true;
    case T::MessageBox:
      ShowQuote(g, p1);
      return true;
    case T::BlankLine:
      BlankLine(g);
      return true;
    case T::Tone:
      Tone(g, p1, p2);
      return true;
    case T::AskNumber:
      AskForNumber(g, p1, p2);
      return true;
    case T::AskQuestion:
      AskQuestion(g, p1);
      return true;
    default:
      return false;
  }
}

// The clock set from variable p1; nothing when p1 names no variable.
bool RunClockFromVariable(Game& g, Token action, int p1) {
  switch (action) {
    case T::AddMinutesVariable:
      // No hour is carried here: 50 plus 20 leaves Minute at 70.
      if (IsSlot(p1)) g.Minute = Wrap16(g.Minute + g.Variables[p1]);
      return true;
    case T::SubtractMinutesVariable:
      if (IsSlot(p1)) TakeMinutesOff(g, g.Variables[p1]);
      return true;
    case T::SetHourVariable:
      if (IsSlot(p1)) g.Hour = g.Variables[p1];
      return true;
    case T::SetMinuteVariable:
      if (IsSlot(p1)) g.Minute = g.Variables[p1];
      return true;
    default:
      return false;
  }
}

// Variables, flags, counters, the clock, the score, passages and the end.
bool RunStateAction(Game& g, Token action, int p1, int p2, const TokenContext& ctx) {
  switch (action) {
    case T::RememberRoom:
      SetVariable(g, p1, g.PlayerRoom);
      return true;
    case T::RememberNoun:
      SetVariable(g, p1, g.NounNum);
      return true;
    case T::RememberObject:
      SetVariable(g, p1, g.ObjectNum);
      return true;
    case T::KillPlayer:
      g.PlayerDead = true;
      return true;
    case T::AddScore:
      g.BonusScore = Wrap16(g.BonusScore + p1);
      return true;
    case T::SubtractScore:
      g.BonusScore = Wrap16(g.BonusScore - p1);
      return true;
    case T::ChangePassage:
      ChangePassage(g, p1, p2);
      return true;
    case T::SetFlag:
      SetFlag(g, p1, 0);
      return true;
    case T::ClearFlag:
      SetFlag(g, p1, 1);
      return true;
    case T::ToggleFlag:
      SetFlag(g, p1, 2);
      return true;
    case T::StartCounter:
      // A started counter begins at 1, because 0 is the value StopCounter gives it.
      SetCounter(g, p1, 1);
      return true;
    case T::StopCounter:
      SetCounter(g, p1, 0);
      return true;
    case T::AddMinutes:
      g.Minute = Wrap16(g.Minute + p1);
      return true;
    case T::SubtractMinutes:
      TakeMinutesOff(g, p1);
      return true;
    case T::SetHour:
      g.Hour = static_cast<std::int16_t>(p1);
      return true;
    case T::SetMinute:
      g.Minute = static_cast<std::int16_t>(p1);
      return true;
    case T::SetVariable:
      if (IsSlot(p1)) SetVariable(g, p1, p2);
      return true;
    case T::AddToVariable:
      // The slot is tested here as well as in SetVariable, because Variables[p1] is read before
      // SetVariable gets to check it.
      if (IsSlot(p1)) SetVariable(g, p1, g.Variables[p1] + p2);
      return true;
    case T::SubtractFromVariable:
      if (IsSlot(p1)) SetVariable(g, p1, g.Variables[p1] - p2);
      return true;
    case T::AddVariables:
      // Only p2 is tested here, as it is read directly; VariableValue and SetVariable check p1
      // themselves.
      if (IsSlot(p2)) SetVariable(g, p1, VariableValue(g, p1) + g.Variables[p2]);
      return true;
    case T::SubtractVariables:
      if (IsSlot(p2)) SetVariable(g, p1, VariableValue(g, p1) - g.Variables[p2]);
      return true;
    case T::RandomVariable:
      // The upper end is included: with p2 at 6 the variable gets a value from 0 to 6.
      SetVariable(g, p1, Random(g, p2 + 1));
      return true;
    case T::VariableFromNoun:
      SetVariable(g, p1, WordAsNumber(ctx.noun));
      return true;
    case T::VariableFromObject:
      SetVariable(g, p1, WordAsNumber(ctx.object));
      return true;
    case T::WinGame:
      // The mark is put on the room's record and not on the game, so it stays with that room if a
      // later action moves the player.
      if (g.IsRoom(g.PlayerRoom)) g.EditRoom(g.PlayerRoom).WinsGame = true;
      return true;
    case T::EndGame:
      if (g.IsRoom(g.PlayerRoom)) g.EditRoom(g.PlayerRoom).EndsGame = true;
      return true;
    default:
      // Tokens unknown to this switch get a last try among those that set the clock from a
      // variable.
      return RunClockFromVariable(g, action, p1);
  }
}

}  // namespace

// Offers the token to each group in turn until one claims it. The groups handle different tokens,
// so a new one belongs in a single switch. The last result is not looked at: a code that no group
// knows does nothing.
void RunAction(Game& g, int code, int p1, int p2, const TokenContext& ctx) {
  const Token action = static_cast<Token>(code);
  if (RunMoveAction(g, action, p1, p2)) return;
  if (RunObjectStateAction(g, action, p1)) return;
  if (RunOutputAction(g, action, p1, p2)) return;
  RunStateAction(g, action, p1, p2, ctx);
}

void MoveObject(Game& g, int object, int location) {
  // An object inside itself would make every location query loop.
  if (!IsObject(g, object) || !IsLocation(g, location) || location == object) return;
  // A creature only changes its location; the counts and the position text below are kept up for
  // nouns.
  if (g.IsCreature(object)) {
    SetLocation(g, object, location);
    return;
  }
  const NounRecord& noun = g.Noun(object);
  // The count of the old place is lowered before SetLocation replaces noun.Location, which is the
  // only record of where the noun was.
  AdjustCount(g, noun.Location, -1);
  SetLocation(g, object, location);
  // The position text belongs to the place the noun has left, so it is dropped with every accepted
  // move.
  ClearPosition(g, object);
  if (location != LOC_NOWHERE) AdjustCount(g, location, +1);
}

}  // namespace plove
