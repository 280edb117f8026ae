// OPEN, CLOSE, LOCK and UNLOCK, and the fixed answers about the room's
// doors when no door noun is at hand.
#include "verbs/doors.h"

#include <optional>

#include "console/window.h"
#include "database/locations.h"
#include "database/text.h"
#include "parser/nouns.h"
#include "verbs/helpers.h"

namespace plove {

namespace {

// The answer about the room's doors, when the word is a door word and the
// noun of the command is not lying here; true when it answered.
bool DoorAnswer(Game& g, bool isDoorWord, std::string_view ifLocked, std::string_view ifNot) {
  // The noun is taken from g.NounNum, not from an argument. When it lies in the player's room the
  // result is false, so the verb goes on to test the noun's own record instead of the room's
  // LockedDoor.
  if (!isDoorWord || LocationOf(g, g.NounNum) == g.PlayerRoom) return false;
  PrintLine(g, {g.Room(g.PlayerRoom).LockedDoor ? ifLocked : ifNot});
  return true;
}

// Meant for words already lower-cased. OpenObject asks before it changes the case and so compares
// with the upper-case forms itself.
bool IsLowerDoorWord(std::string_view w) {
  return w == "door" || w == "doors";
}

// The words of LOCK and UNLOCK, looked up and made ready for the replies.
struct LockWords {
  // The adjective stays empty after LookUpLockWords and is filled in by RefuseLockTool, so replies
  // that use it must come after that call.
  Word noun, object, adj;
  int n = 0, key = 0;
};

// Both lookups run before the words are lower-cased, and the noun is looked up before the tool.
LockWords LookUpLockWords(Game& g, std::string_view noun, std::string_view object) {
  LockWords w{Word(noun), Word(object), Word(), 0, 0};
  w.n = FindObject(g, w.noun);
  w.key = FindObject(g, w.object);
  LowerCase(w.noun);
  LowerCase(w.object);
  return w;
}

// The tests LOCK and UNLOCK share before their own: what the verb ends
// with when one refused, nothing when none did. A missing tool drops the
// rest of the typed line.
std::optional<VerbOutcome> RefuseLockTool(Game& g, LockWords& w, std::string_view prep,
                                          std::string_view askForTool) {
  // A bare LOCK or UNLOCK, or one with another preposition, stops here before presence is checked.
  // The question can therefore be asked about a thing that is not here.
  if (prep != "WITH") {
    PrintLine(g, {askForTool, w.noun, " with."});
    return VerbOutcome::RestOfLineDropped;
  }
  w.adj = AdjectiveOf(g, w.n);
  if (!IsPresent(g, w.n)) {
    PrintLine(g, {"The ", w.adj, " ", w.noun, " ", IsAreFor(g, w.n), " not here."});
  } else if (LocationOf(g, w.key) != LOC_CARRIED) {
    // The tool must be directly in the carried state; being worn or lying in the room is not
    // enough. OpenObject is less strict and accepts a key that is merely present.
    PrintLine(g, {"You aren't carrying the ", w.object, "."});
  } else {
    return std::nullopt;
  }
  return VerbOutcome::Done;
}

}  // namespace

// Works in a single step on a locked thing: with the right key it both unlocks and opens. The door
// answer comes first, before ALL and before the lookups, so a door word with no such noun in the
// room gets a fixed reply and changes nothing.
void OpenObject(Game& g, std::string_view noun, std::string_view prep, std::string_view object) {
  Word w(noun), o(object);
  const Word p(prep);
  if (DoorAnswer(g, w == "DOOR" || w == "DOORS", "You try your best, but the door won't open.",
                 "Open what door? There isn't any closed door here.")) {
    return;
  }
  if (w == "ALL") {
    // The preposition and the key word go along, so that OPEN ALL WITH a key keeps its key. The
    // sweep's outcome is not passed on, as this verb returns nothing.
    SweepPresent(g, "OPEN", p, o);
    return;
  }
  const int n = FindObject(g, w);
  const int key = FindObject(g, o);
  LowerCase(w);
  LowerCase(o);
  const Word adj = AdjectiveOf(g, n);
  NounRecord& target = g.EditNoun(n);
  // The order of these tests decides which reply the player sees: wording first, then presence of
  // the thing and of the named key, then the state of the thing. The record changes only in the
  // two branches that open it.
  if (!p.empty() && p != "WITH") {
    PrintLine(g, {"I'm not sure what you mean by that."});
  } else if (!IsPresent(g, n)) {
    PrintLine(g, {"There ", IsAreFor(g, n), " no ", adj, " ", w, " here."});
  } else if (!o.empty() && !IsPresent(g, key)) {
    PrintLine(g, {"There ", IsAreFor(g, key), " no ", o, " here."});
  } else if (!target.Openable) {
    PrintLine(g, {"There doesn't seem to be any way to open the ", w, "."});
  } else if (target.Open) {
    PrintLine(g, {"The ", adj, " ", w, " ", IsAreFor(g, n), " already open."});
  } else if (!target.Locked) {
    // A key named for something that is not locked is not compared with KeyNoun. Opening an
    // unlocked box WITH a spoon succeeds as long as the spoon is present.
    target.Open = true;
    PrintLine(g, {"The ", adj, " ", w, " ", IsAreFor(g, n), " now open."});
  } else if (p.empty() || o.empty()) {
    // WITH and nothing after it names no key: a lock without a key must
    // not open to "nothing".
    PrintLine(g, {"You need to unlock ", ItThemFor(g, n), " first."});
  } else if (target.KeyNoun != key) {
    PrintLine(g, {"You can't open the ", w, " with the ", o, "."});
  } else {
    // The right key only has to be at hand, not carried.
    target.Locked = false;
    // Clearing Locked along with setting Open keeps the rule that these four verbs leave nothing
    // both open and locked.
    target.Open = true;
    PrintLine(g, {"You have opened the ", adj, " ", w, " with the ", o, "."});
  }
}

// Here the room's doors are considered only once the noun proves not to be present, whereas
// OpenObject asks about them first. A noun called door that is present is judged by its own
// Openable and Open flags.
void CloseObject(Game& g, std::string_view noun) {
  Word w(noun);
  if (w == "ALL") {
    SweepPresent(g, "CLOSE", "", "");
    return;
  }
  const int n = FindObject(g, w);
  const Word adj = AdjectiveOf(g, n);
  LowerCase(w);
  NounRecord& target = g.EditNoun(n);
  if (!IsPresent(g, n)) {
    // For a door word DoorAnswer may print the fixed reply; the plain "not here" follows only when
    // it printed nothing.
    if (!DoorAnswer(g, IsLowerDoorWord(w), "The door is already closed.",
                    "None of the doors here seem to be closable.")) {
      PrintLine(g, {"The ", adj, " ", w, " ", IsAreFor(g, n), " not here."});
    }
  } else if (!target.Openable) {
    PrintLine(g, {"The ", w, " can't be closed."});
  } else if (!target.Open) {
    PrintLine(g, {"The ", w, " isn't open."});
  } else {
    // Closing does not lock: Locked stays as it was, so a thing opened with its key can afterwards
    // be opened without one until LOCK is used.
    target.Open = false;
    PrintLine(g, {"The ", adj, " ", w, " ", IsAreFor(g, n), " now closed."});
  }
}

// Only releases the lock; the thing stays closed and needs an OPEN of its own. ALL is handled
// before any lookup, and its outcome is returned so that the sweep can decide what becomes of the
// rest of the line.
VerbOutcome UnlockObject(Game& g, std::string_view noun, std::string_view prep,
                         std::string_view object) {
  const Word p(prep);
  if (Word(noun) == "ALL") return SweepPresent(g, "UNLOCK", p, object);
  LockWords w = LookUpLockWords(g, noun, object);
  if (DoorAnswer(g, IsLowerDoorWord(w.noun), "Nice try, but you can't seem to unlock the door.",
                 "All the doors here are already open."))
    return VerbOutcome::Done;
  // Past this point the thing is present, the tool is carried and the adjective is filled in. A
  // refusal carries its own outcome, which must be returned unchanged because a missing WITH and a
  // missing key end differently.
  if (auto refused = RefuseLockTool(g, w, p, "Perhaps you need to specify a tool to unlock the "))
    return *refused;
  NounRecord& target = g.EditNoun(w.n);
  if (!target.Lockable) {
    PrintLine(g, {"The ", w.noun, " can't be locked or unlocked."});
  } else if (!target.Locked) {
    PrintLine(g, {"The ", w.noun, " isn't locked."});
  } else if (target.Open) {
    // Reached only by something both locked and open. The verbs in this group do not produce that
    // state, so it can only come from elsewhere.
    PrintLine(
        g, {"The ", w.noun, " ", IsAreFor(g, w.n), " open. Why unlock ", ItThemFor(g, w.n), "?"});
  } else if (target.KeyNoun != w.key) {
    // The tool may be any carried object; only its number counts, compared with the single KeyNoun
    // of the thing.
    PrintLine(g, {"You can't seem to unlock the ", w.noun, " with the ", w.object, "."});
  } else {
    target.Locked = false;
    PrintLine(g, {"You have now unlocked the ", w.adj, " ", w.noun, " using the ", w.object, "."});
  }
  return VerbOutcome::Done;
}

// Mirrors UnlockObject, with the one extra demand that the thing be closed. For an open chest and
// its key, LOCK is refused, CLOSE clears Open, and a second LOCK then sets Locked.
VerbOutcome LockObject(Game& g, std::string_view noun, std::string_view prep,
                       std::string_view object) {
  const Word p(prep);
  if (Word(noun) == "ALL") return SweepPresent(g, "LOCK", p, object);
  LockWords w = LookUpLockWords(g, noun, object);
  if (DoorAnswer(g, IsLowerDoorWord(w.noun), "The door is already locked.",
                 "You can't lock these doors."))
    return VerbOutcome::Done;
  if (auto refused = RefuseLockTool(g, w, p, "Perhaps, you need to specify a tool to lock the "))
    return *refused;
  NounRecord& target = g.EditNoun(w.n);
  if (!target.Lockable) {
    PrintLine(g, {"The ", w.noun, " can't be locked."});
  } else if (target.Locked) {
    PrintLine(g, {"The ", w.noun, " ", IsAreFor(g, w.n), " already locked."});
  } else if (target.Open) {
    // Tested before the key, so even the right key gets this reply while the thing is open.
    // Without it a thing could become locked while standing open.
    PrintLine(g, {"The ", w.adj, " ", w.noun, " has to be closed before you can lock ",
                  ItThemFor(g, w.n), "."});
  } else if (target.KeyNoun != w.key) {
    PrintLine(g, {"You can't seem to lock the ", w.noun, " with the ", w.object, "."});
  } else {
    target.Locked = true;
    PrintLine(
        g, {"You have now locked the ", w.adj, " ", w.noun, " securely with the ", w.object, "."});
  }
  // Refusals about the lock's state or the wrong key count as done as well, so they do not drop
  // the rest of the typed line.
  return VerbOutcome::Done;
}

}  // namespace plove
