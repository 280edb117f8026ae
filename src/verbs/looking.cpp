// What the player sees: the room description after each command, the
// listings of nouns and creatures, EXITS, EXAMINE and READ.
#include "verbs/looking.h"

#include <algorithm>

#include "console/window.h"
#include "database/light.h"
#include "database/locations.h"
#include "database/places.h"
#include "database/text.h"
#include "parser/nouns.h"
#include "parser/vocabulary.h"
#include "verbs/helpers.h"
#include "verbs/messages.h"

namespace plove {

namespace {

// Containers nested deeper than this are not listed: a box that holds
// itself (a fault in a game file) must not recurse forever.
constexpr int kMaxListLevel = 100;

bool IsLookVerb(const Word& verb) {
  return verb == "LOOK" || verb == "L";
}

void PrintRoomListings(Game& g, bool withDescription) {
  PrintLine(g, {g.Room(g.PlayerRoom).Name});
  if (withDescription) PrintMessage(g, MessageKind::RoomDescr, g.PlayerRoom);
  ListContents(g, g.PlayerRoom, 1);
  ListCreatures(g, g.PlayerRoom);
}

bool IsInvisible(std::string_view shortDescr) {
  // Most descriptions start with a word that cannot be INVISIBLE: its first
  // letter says so without the copy. (A short description is a Line, shorter
  // than the part of a text FirstWord looks at.)
  const auto letter = std::find_if(shortDescr.begin(), shortDescr.end(), IsWordChar);
  if (letter == shortDescr.end() || ToUpper(*letter) != 'I') return false;
  Word first = FirstWord(shortDescr);
  TrimUpper(first);
  return first == "INVISIBLE";
}

bool IsInvisibleCreature(std::string_view shortDescr) {
  Word head(shortDescr);  // the first 22 characters
  TrimUpper(head);
  return head == "INVISIBLE";
}

// The exits in the order EXITS lists them, as direction numbers.
struct ShownExit {
  int direction;
  std::string_view word;
};
constexpr ShownExit kExitOrder[12] = {{1, "north "},     {6, "northwest "}, {4, "west "},
                                      {8, "southwest "}, {2, "south "},     {7, "southeast "},
                                      {3, "east "},      {5, "northeast "}, {9, "up "},
                                      {10, "down "},     {11, "enter "},    {12, "exit "}};

}  // namespace

namespace {

// lookedAt: the room is shown as LOOK shows it, whatever the verb was.
void Describe(Game& g, bool lookedAt) {
  const RoomRecord& room = g.Room(g.PlayerRoom);
  const bool arrived = g.PlayerRoom != g.LastDescribedRoom;
  if (arrived) g.FirstVisitDescribed = !room.Visited;
  if (!IsLit(g)) {
    if (room.LightNeeded == 1) {
      PrintLine(g, {"It is pitch black. You can't see anything, not even your hands."});
    } else {
      PrintLine(g, {"For some reason, you can't see anything here."});
    }
  } else if (lookedAt || arrived || IsMovementVerb(g, g.VerbWord)) {
    if (lookedAt || g.FirstVisitDescribed || g.Verbose) {
      PrintRoomListings(g, true);
    } else if (arrived || room.Visited) {
      PrintRoomListings(g, false);
    }
  }
  g.LastDescribedRoom = g.PlayerRoom;
  // Only a first visit changes the record (and is kept for UNDO).
  if (!room.Visited) g.EditRoom(g.PlayerRoom).Visited = true;
}

}  // namespace

void DescribeRoom(Game& g) {
  Describe(g, IsLookVerb(g.VerbWord));
}

void DescribeRoomAsLook(Game& g) {
  Describe(g, true);
}

void ListContents(Game& g, int location, int level) {
  if (ContentsOf(g, location) < 1 || level > kMaxListLevel) return;
  Word indent;
  for (int i = 0; i < 2 * level; ++i) indent += ' ';
  const ObjectSet here = ObjectsAt(g, location);
  for (int i = here.NextAfter(0); g.IsNoun(i); i = here.NextAfter(i)) {
    const NounRecord& n = g.Noun(i);
    if (IsInvisible(n.ShortDescr)) continue;
    if (level == 1 && !(n.Position == "none")) {
      PrintLine(g, {indent, n.ShortDescr, " (", n.Position, ")"});
    } else if (level > 1) {
      PrintLine(g, {indent, n.ShortDescr, " (in the ", ObjectName(g, location), ")"});
    } else {
      PrintLine(g, {indent, n.ShortDescr});
    }
    if (n.Open) ListContents(g, i, level + 1);
  }
}

void ListCreatures(Game& g, int location) {
  const ObjectSet here = ObjectsAt(g, location);
  for (int c = here.NextAfter(kFirstCreature - 1); c != 0; c = here.NextAfter(c)) {
    const CreatureRecord& r = g.Creature(c);
    if (!IsInvisibleCreature(r.ShortDescr)) PrintLine(g, {"  ", r.ShortDescr});
  }
}

void ListExits(Game& g, int room) {
  if (!IsLit(g)) {
    PrintLine(g, {"It is too dark to see any exits"});
    return;
  }
  const RoomRecord& r = g.Room(room);
  g.OutLine = "Obvious directions: ";
  bool any = false;
  for (const ShownExit& e : kExitOrder) {
    if (!g.IsRoom(r.Exits[e.direction - 1])) continue;
    g.OutLine += e.word;
    any = true;
  }
  if (!any) g.OutLine += "NONE";
  PrintLine(g);
}

void ExamineObject(Game& g, std::string_view word) {
  Word w(word);
  TrimUpper(w);
  if (g.NounWord == "ALL") {
    RefuseAll(g);
    return;
  }
  if (g.NounWord == "DOOR" && LocationOf(g, g.NounNum) != g.PlayerRoom) {
    if (g.Room(g.PlayerRoom).LockedDoor) {
      PrintLine(g, {"It looks like a solid, locked door."});
    } else {
      PrintLine(g, {"The doors here all look pretty much like doors."});
    }
    return;
  }
  if (g.NounNum == 0 || g.IsNoun(g.NounNum)) {
    LowerCase(w);
    if (IsPresent(g, g.NounNum) || LocationOf(g, g.NounNum) == LOC_CARRIED) {
      PrintMessage(g, MessageKind::NounDescr, g.NounNum);
    } else {
      PrintLine(g, {"I see no ", w, " here."});
    }
    return;
  }
  const int creature = FindCreature(g, w);
  LowerCase(w);
  if (creature != 0 && g.Creature(creature).Location == g.PlayerRoom) {
    PrintMessage(g, MessageKind::CreatureDescr, creature);
  } else {
    PrintLine(g, {"The ", w, " isn't here."});
  }
}

void ReadObject(Game& g, std::string_view word) {
  Word w(word);
  TrimUpper(w);
  if (w == "ALL") {
    RefuseAll(g);
    return;
  }
  const int n = FindObject(g, w);
  LowerCase(w);
  if (!IsPresent(g, n)) {
    PrintLine(g, {"The ", w, " ", IsAreFor(g, n), " not here -- which makes ", ItThemFor(g, n),
                  " difficult to read."});
    return;
  }
  if (g.IsNoun(n) && g.Noun(n).Readable) {
    PrintMessage(g, MessageKind::Text, n);
    return;
  }
  PrintLine(g, {"It is somewhat difficult to read the ", w, "...let me try to describe ",
                ItThemFor(g, n), ":"});
  ExamineObject(g, w);
}

}  // namespace plove
