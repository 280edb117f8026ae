#include "flow/turn.h"

#include <cassert>

#include "commands/engine.h"
#include "database/places.h"
#include "database/turns.h"
#include "database/undo.h"
#include "flow/compound_lines.h"
#include "flow/death.h"
#include "parser/sentence.h"
#include "verbs/combat.h"
#include "verbs/dispatcher.h"
#include "verbs/endgame.h"
#include "verbs/looking.h"

namespace plove {

namespace {

// A sub-command not understood drops the rest of the line.
bool Parse(Game& g, Ask ask) {
  Line sub = g.SubCommand;
  const bool understood = ParseSentence(g, sub, ask);
  g.PreviousVerb = g.VerbWord;
  return understood;
}

void TakeEndConditions(Game& g) {
  const RoomRecord& room = g.Room(g.PlayerRoom);
  g.GameWon = room.WinsGame;
  g.GameOver = room.EndsGame;
  if (!g.PlayerDead) g.PlayerDead = room.KillsPlayer;
}

bool IsQuitVerb(const Word& verb) {
  return verb == "QUIT" || verb == "Q";
}

void CountTurn(Game& g) {
  g.TurnCount = Wrap16(g.TurnCount + 1);
  AdvanceClock(g);
}

// The built-in verb, unless the pass before it stopped it or a word it
// names is not here.
VerbOutcome RunBuiltInVerb(Game& g, VerbAfterPass before) {
  if (before == VerbAfterPass::Stopped || !ObjectsArePresent(g, g.NounWord, g.ObjectWord))
    return VerbOutcome::Done;
  return DoStandardVerb(g, g.VerbWord, g.NounWord, g.PrepWord, g.ObjectWord);
}

// What a turn led to, from its verb's outcome and the parse after it.
Played TurnResult(const Game& g, VerbOutcome verb, bool understoodAfter) {
  if (IsQuitVerb(g.VerbWord) && verb != VerbOutcome::QuitTakenBack) return Played::Quit;
  if (verb == VerbOutcome::RestOfLineDropped || !understoodAfter) return Played::RestDropped;
  return Played::GoesOn;
}

// The turn once counted: the pass before the verb, the verb, the room and
// the creatures, the parse again, the pass after the verb, the ending.
Played PlayCountedTurn(Game& g) {
  g.IsFirstTurn = g.FirstTurnPending;
  g.FirstTurnPending = false;
  // Each copies the words it needs before anything it runs can change them.
  const VerbOutcome verb = RunBuiltInVerb(g, AuthorCommandPass(g, Pass::BeforeVerb));
  DescribeRoom(g);
  HostileCreaturesTurn(g);
  // The world may have changed: the words are resolved again, silently.
  const bool understood = Parse(g, Ask::Never);
  AuthorCommandPass(g, Pass::AfterVerb);
  TakeEndConditions(g);
  if (g.PlayerDead && DeathPrompt(g) == Played::Restart) return Played::Restart;
  return TurnResult(g, verb, understood);
}

// A sub-command the parser accepted: one turn.
Played PlayTurn(Game& g) {
  CountTurn(g);
  try {
    return PlayCountedTurn(g);
  } catch (const EndOfInput&) {
    throw EndOfInputInCountedTurn();
  }
}

// QUIT with a word the parser refused is still the player's QUIT: it is
// asked as a plain QUIT is, or a typing slip would end the game unasked.
Played ConfirmRefusedQuit(Game& g) {
  if (!ConfirmQuit(g)) return Played::RestDropped;
  CountTurnTheScoreGivesBack(g);
  return Played::Quit;
}

}  // namespace

void CountTurnTheScoreGivesBack(Game& g) {
  g.TurnCount = Wrap16(g.TurnCount + 1);
  g.Minute = Wrap16(g.Minute + g.LastTimeStep);
}

Played PlaySubCommand(Game& g) {
  TakeUndoSnapshot(g);
  g.UndoUnavailable = false;
  RepeatForAgain(g);
  SplitOffSubCommand(g);
  Played played = Played::RestDropped;
  if (Parse(g, Ask::WhichOne)) {
    played = PlayTurn(g);
  } else if (IsQuitVerb(g.VerbWord)) {
    played = ConfirmRefusedQuit(g);
  }
  // A debug build checks the derived place index against the records, and
  // the undo copy against a whole one.
  assert(PlacesMatchRecords(g) && "the place index differs from the Location fields");
  assert(UndoCopyComplete(g) && "a record changed without being kept for UNDO");
  return played;
}

}  // namespace plove
