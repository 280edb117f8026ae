// The presence check before a built-in verb, the ordered dispatch of the
// built-in verbs, INSTRUCTIONS and MAGIC_WORD.
#include "verbs/dispatcher.h"

#include <string>

#include "console/script.h"
#include "console/window.h"
#include "database/light.h"
#include "database/loader.h"
#include "database/locations.h"
#include "database/places.h"
#include "database/text.h"
#include "database/turns.h"
#include "parser/nouns.h"
#include "parser/vocabulary.h"
#include "platform/folders.h"
#include "platform/text_file.h"
#include "verbs/combat.h"
#include "verbs/containers.h"
#include "verbs/conversation.h"
#include "verbs/doors.h"
#include "verbs/endgame.h"
#include "verbs/food_light.h"
#include "verbs/helpers.h"
#include "verbs/looking.h"
#include "verbs/manipulation.h"
#include "verbs/movement.h"
#include "verbs/saving.h"
#include "verbs/shooting.h"
#include "verbs/taking.h"

namespace plove {

namespace {

// The four words of the command being dispatched, cut to word size, and
// the built-in verb its verb word names.
struct Command {
  Word verb, noun, prep, object;
  Verb builtIn = Verb::None;
};

// EX is EXAMINE to the dispatch too, though the verb table has no such word.
Verb DispatchedVerb(const Word& verb) {
  return verb == "EX" ? Verb::Examine : BuiltInVerb(verb.view());
}

// One row of the dispatch: the verb, the noun it needs (empty: any noun)
// and what it does. Most verbs leave the rest of the line alone; the few
// that may not say what they leave.
struct Row {
  using Plain = void (*)(Game& g, const Command& c);
  using Telling = VerbOutcome (*)(Game& g, const Command& c);
  constexpr Row(Verb v, std::string_view n, Plain run) : verb(v), noun(n), plain(run) {}
  constexpr Row(Verb v, std::string_view n, Telling run) : verb(v), noun(n), telling(run) {}

  VerbOutcome Run(Game& g, const Command& c) const {
    if (telling != nullptr) return telling(g, c);
    plain(g, c);
    return VerbOutcome::Done;
  }

  Verb verb;
  std::string_view noun;
  Plain plain = nullptr;
  Telling telling = nullptr;
};

// A named object that is not here stops the command with a complaint;
// door words are exempt, so a door elsewhere still reaches the verb.
bool WordIsHere(Game& g, std::string_view word) {
  if (word.empty()) return true;  // most commands name no object
  const int n = FindObject(g, word);
  if (n == 0 || IsPresent(g, n)) return true;
  Word lower = LowerWord(word);
  if (lower == "door" || lower == "doors") return true;
  PrintLine(g, {"What ", lower, "?  There ", IsAreFor(g, n), " no ", lower, " here."});
  return false;
}

void SetVerbose(Game& g, bool verbose) {
  g.Verbose = verbose;
  PrintLine(g, {verbose ? "Maximum verbosity." : "Minimum verbiage."});
}

void RefuseExamineInDark(Game& g) {
  if (g.Room(g.PlayerRoom).LightNeeded == 1) {
    PrintLine(g, {"It is pitch black.  You can't examine anything, not even your hands."});
  } else {
    PrintLine(g, {"For some reason, you can't see or examine anything here."});
  }
}

// The verbs that need no noun, tried before the noun test.
constexpr Row kRowsWithoutNoun[] = {
    {Verb::Look, "", [](Game& g, const Command&) { g.EditRoom(g.PlayerRoom).Visited = false; }},
    {Verb::Score, "", [](Game& g, const Command&) { ShowFinalScore(g); }},
    {Verb::Show, "SCORE", [](Game& g, const Command&) { ShowFinalScore(g); }},
    {Verb::Inventory, "", [](Game& g, const Command&) { ShowInventory(g); }},
    {Verb::Help, "", [](Game& g, const Command&) { ShowHelp(g); }},
    {Verb::Instructions, "", [](Game& g, const Command&) { ShowInstructions(g); }},
    {Verb::Wait, "", [](Game& g, const Command&) { WaitTurn(g); }},
    {Verb::Yell, "", [](Game& g, const Command&) { Yell(g); }},
    {Verb::List, "EXITS", [](Game& g, const Command&) { ListExits(g, g.PlayerRoom); }},
    {Verb::Show, "EXITS", [](Game& g, const Command&) { ListExits(g, g.PlayerRoom); }},
    {Verb::Verbose, "", [](Game& g, const Command&) { SetVerbose(g, true); }},
    {Verb::Brief, "", [](Game& g, const Command&) { SetVerbose(g, false); }},
    // A QUIT ends the game at the end of its sub-command unless taken back here.
    {Verb::Quit, "",
     [](Game& g, const Command&) {
       return ConfirmQuit(g) ? VerbOutcome::Done : VerbOutcome::QuitTakenBack;
     }},
    {Verb::Attack, "", [](Game& g, const Command& c) { AttackVerb(g, c.noun, c.prep, c.object); }},
    {Verb::Fire, "", [](Game& g, const Command& c) { ShootAt(g, c.noun, c.prep, c.object); }},
    {Verb::Save, "", [](Game& g, const Command&) { SaveGame(g); }},
    {Verb::Restore, "", [](Game& g, const Command&) { RestoreGame(g); }},
    {Verb::MagicWord, "", [](Game& g, const Command&) { SayMagicWord(g); }},
    {Verb::Script, "", [](Game& g, const Command&) { OpenScript(g); }},
    {Verb::Unscript, "", [](Game& g, const Command&) { CloseScript(g); }},
};

// The verbs that act on a noun, tried once the noun is known to be given.
constexpr Row kRowsWithNoun[] = {
    {Verb::Get, "",
     [](Game& g, const Command& c) { c.noun == "ALL" ? TakeAll(g) : TakeObject(g, c.noun); }},
    {Verb::Wear, "",
     [](Game& g, const Command& c) { c.noun == "ALL" ? WearAll(g) : WearObject(g, c.noun); }},
    {Verb::Drop, "",
     [](Game& g, const Command& c) { c.noun == "ALL" ? DropAll(g) : DropObject(g, c.noun); }},
    {Verb::Remove, "",
     [](Game& g, const Command& c) { c.noun == "ALL" ? RemoveAll(g) : DropObject(g, c.noun); }},
    {Verb::Put, "",
     [](Game& g, const Command& c) { return PutObject(g, c.noun, c.prep, c.object); }},
    {Verb::Throw, "", [](Game& g, const Command& c) { ThrowObject(g, c.noun, c.prep, c.object); }},
    {Verb::Tell, "", [](Game& g, const Command& c) { TellCreature(g, c.noun, c.object); }},
    {Verb::Ask, "", [](Game& g, const Command& c) { AskCreature(g, c.noun, c.object); }},
    {Verb::Open, "", [](Game& g, const Command& c) { OpenObject(g, c.noun, c.prep, c.object); }},
    {Verb::Close, "", [](Game& g, const Command& c) { CloseObject(g, c.noun); }},
    {Verb::Lock, "",
     [](Game& g, const Command& c) { return LockObject(g, c.noun, c.prep, c.object); }},
    {Verb::Unlock, "",
     [](Game& g, const Command& c) { return UnlockObject(g, c.noun, c.prep, c.object); }},
    {Verb::Drink, "", [](Game& g, const Command& c) { DrinkObject(g, c.noun); }},
    {Verb::Eat, "", [](Game& g, const Command& c) { EatObject(g, c.noun); }},
    {Verb::Read, "", [](Game& g, const Command& c) { ReadObject(g, c.noun); }},
    {Verb::Examine, "",
     [](Game& g, const Command& c) {
       IsLit(g) ? ExamineObject(g, c.noun) : RefuseExamineInDark(g);
     }},
    {Verb::Turn, "", [](Game& g, const Command& c) { TurnVerb(g, c.noun, c.prep, c.object); }},
    {Verb::Push, "", [](Game& g, const Command& c) { PushVerb(g, c.noun, c.prep, c.object); }},
    {Verb::Pull, "", [](Game& g, const Command& c) { PullVerb(g, c.noun, c.prep, c.object); }},
    {Verb::Play, "", [](Game& g, const Command& c) { PlayVerb(g, c.noun); }},
    {Verb::ChangeLocations, "", [](Game& g, const Command& c) { ChangeLocationsVerb(g, c.noun); }},
    {Verb::Light, "", [](Game& g, const Command& c) { LightObject(g, c.noun); }},
    {Verb::Extinguish, "", [](Game& g, const Command& c) { ExtinguishObject(g, c.noun); }},
};

// The first row that fits the command, or none.
template <std::size_t N>
const Row* FirstMatch(const Row (&rows)[N], const Command& c) {
  for (const Row& row : rows) {
    if (c.builtIn == row.verb && (row.noun.empty() || c.noun == row.noun)) return &row;
  }
  return nullptr;
}

// An object word of DOOR or DOORS with no such object here: the verb is
// not even tried.
bool AimsAtAbsentDoor(Game& g, const Command& c) {
  if (!(c.object == "DOOR" || c.object == "DOORS")) return false;
  const int n = FindObject(g, c.object);
  return n == 0 || !IsPresent(g, n);
}

}  // namespace

bool ObjectsArePresent(Game& g, std::string_view noun, std::string_view object) {
  return WordIsHere(g, Word(noun)) && WordIsHere(g, Word(object));
}

VerbOutcome DoStandardVerb(Game& g, std::string_view verb, std::string_view noun,
                           std::string_view prep, std::string_view object) {
  Command c{Word(verb), Word(noun), Word(prep), Word(object)};
  c.builtIn = DispatchedVerb(c.verb);
  if (AimsAtAbsentDoor(g, c)) {
    PrintLine(g, {"To ", LowerWord(c.verb), " the ", LowerWord(c.noun), " ", LowerWord(c.prep),
                  " the ", LowerWord(c.object),
                  " suddenly seems rather useless, so you decide not to after all."});
    return VerbOutcome::Done;
  }
  if (IsMovementVerb(g, c.verb)) {
    MoveInDirection(g, c.verb);
    return VerbOutcome::Done;
  }
  if (const Row* row = FirstMatch(kRowsWithoutNoun, c)) return row->Run(g, c);
  if (c.noun.empty()) {
    PrintLine(g, {"You need to specify a noun."});
    return VerbOutcome::Done;
  }
  if (const Row* row = FirstMatch(kRowsWithNoun, c)) return row->Run(g, c);
  if (!c.verb.empty()) PrintLine(g, {"Sorry, you can't do that...."});
  return VerbOutcome::Done;
}

void ShowInstructions(Game& g) {
  RefundTurn(g);
  const std::string path = GameFilePath(g, ".INS");
  if (!FileExists(path)) return;
  TextFile file;
  if (!file.Open(path, Links::Follow, kLargestShownFile)) {
    PrintLine(g, {"Sorry, the instructions file is damaged."});
    return;
  }
  std::string text;
  while (file.ReadLine(text)) {
    const Line line(text);
    PrintLine(g, {line});
    if (line.contains("END OF FILE")) return;
  }
}

void SayMagicWord(Game& g) {
  const RoomRecord& room = g.Room(g.PlayerRoom);
  // A destination that is no room (0 among them) is no special action.
  if (g.IsRoom(room.KeyDestination) && room.KeyNoun == 0) {
    EnterSpecialRoom(g, room.KeyDestination);
  } else {
    PrintLine(g, {"That doesn't work here!"});
  }
}

}  // namespace plove
