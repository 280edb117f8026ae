// The author's debug commands: listing rooms, nouns and creatures, and
// moving them and the player by number. A number that names nothing of the
// asked kind is refused and nothing changes.
#include "flow/debug.h"

#include <array>
#include <optional>

#include "commands/actions.h"
#include "console/input.h"
#include "console/window.h"
#include "database/text.h"

namespace plove {

namespace {

// RunDebugCommand tests the same seven words. One listed only here would be taken as a command and
// do nothing.
constexpr std::array<std::string_view, 7> kCommands = {
    "GETNOUN", "MOVENOUN", "MOVECREATURE", "MOVEPLAYER", "LISTROOMS", "LISTNOUNS", "LISTCREATURES"};

// What a prompt asks for: its word and the range it shows.
struct Kind {
  std::string_view name;
  int first;
  // Pointers to members, so the limit and the test are read from the game in play when the
  // question is asked.
  std::int16_t Game::*last;
  bool (Game::*holds)(int) const;
};
constexpr Kind kNoun{"NOUN", kFirstNoun, &Game::MaxNoun, &Game::IsNoun};
constexpr Kind kCreature{"CREATURE", kFirstCreature, &Game::MaxCreature, &Game::IsCreature};
constexpr Kind kRoom{"ROOM", kFirstRoom, &Game::MaxRoom, &Game::IsRoom};

// Asks for a number of the kind; none when the reply is not one of them.
std::optional<int> AskNumber(Game& g, const Kind& kind) {
  // The range is only shown; the kind's own test decides whether the reply counts. A refused reply
  // is not asked for again: the caller gets nothing and moves nothing.
  PrintPrompt(
      g, {"Enter the ", kind.name, " number (", Num(kind.first), " to ", Num(g.*kind.last), "): "});
  long n = 0;
  if (ParseInteger(ReadWholeLine(g).view(), n) && (g.*kind.holds)(static_cast<int>(n)))
    return static_cast<int>(n);
  PrintLine(g, {"That is not a ", kind.name, " number."});
  return std::nullopt;
}

void GetNoun(Game& g) {
  ShowCursor(g);
  BlankLine(g);
  PrintLine(g, {"What NOUN would you like to get?"});
  std::optional<int> n = AskNumber(g, kNoun);
  BlankLine(g);
  // MoveObject does the move, not a write to Location here: debug builds assert after each
  // sub-command that the place index matches the Location fields.
  if (n) MoveObject(g, *n, LOC_CARRIED);
  BlankLine(g);
}

// Serves nouns and creatures alike. Both numbers must be accepted before anything moves: a refused
// first number skips the room question, and a refused room leaves the object where it was.
void MoveToRoom(Game& g, const Kind& kind) {
  ShowCursor(g);
  BlankLine(g);
  PrintLine(g, {"What ", kind.name, " would you like to move?"});
  std::optional<int> n = AskNumber(g, kind);
  BlankLine(g);
  if (n) {
    PrintLine(g, {"What ROOM would you like to move the ", kind.name, " to?"});
    if (std::optional<int> r = AskNumber(g, kRoom)) MoveObject(g, *n, *r);
  }
  BlankLine(g);
}

// Writes nothing but the player's room; the main loop describes the new room when the command
// returns.
void MovePlayer(Game& g) {
  ShowCursor(g);
  BlankLine(g);
  PrintLine(g, {"What ROOM would you like to move the PLAYER to?"});
  // Followers stay where they are.
  if (std::optional<int> r = AskNumber(g, kRoom)) g.PlayerRoom = static_cast<std::int16_t>(*r);
  BlankLine(g);
}

// Where a listed object is, in words.
Line Whereabouts(Game& g, int location) {
  // One number tells every kind of place: a special value, a room, or the noun or creature that
  // holds the object. The special values are tested first, and a number that fits none is shown as
  // undefined.
  if (location == LOC_CARRIED) return "Player carrying it";
  if (location == LOC_WORN) return "Player wearing it";
  if (location == LOC_NOWHERE) return "NoWhere";
  if (g.IsRoom(location)) return g.Room(location).Name.view();
  Line where;
  if (g.IsNoun(location))
    where.assign({g.Noun(location).Adjective, " ", g.Noun(location).Name});
  else if (g.IsCreature(location))
    where.assign({g.Creature(location).Adjective, " ", g.Creature(location).Name});
  else
    where = "Undefined!";
  return where;
}

// With n 210, "brass", "lamp" and location 5, a room named Cellar, this prints "#210: brass lamp
// -- Located at 5 (Cellar)".
void ListObjectLine(Game& g, int n, std::string_view adjective, std::string_view name,
                    int location) {
  PrintLine(g, {"#", Num(n), ": ", adjective, " ", name, " -- Located at ", Num(location), " (",
                Whereabouts(g, location), ")"});
}

void ListAllRooms(Game& g) {
  BlankLine(g);
  // The listing ends at the first number that is not a room, so it relies on room numbers running
  // on without a gap; the noun and creature listings do the same.
  for (int r = kFirstRoom; g.IsRoom(r); ++r) PrintLine(g, {"#", Num(r), ": ", g.Room(r).Name});
  BlankLine(g);
}

void ListAllNouns(Game& g) {
  BlankLine(g);
  for (int n = kFirstNoun; g.IsNoun(n); ++n) {
    const NounRecord& noun = g.Noun(n);
    ListObjectLine(g, n, noun.Adjective, noun.Name, noun.Location);
  }
  BlankLine(g);
}

void ListAllCreatures(Game& g) {
  BlankLine(g);
  for (int n = kFirstCreature; g.IsCreature(n); ++n) {
    const CreatureRecord& c = g.Creature(n);
    ListObjectLine(g, n, c.Adjective, c.Name, c.Location);
  }
  BlankLine(g);
}

}  // namespace

// The whole line must match: "GETNOUN 5" is no debug command, as the number is asked for
// afterwards.
bool IsDebugCommand(std::string_view line) {
  for (std::string_view c : kCommands)
    if (line == c) return true;
  return false;
}

// The words all differ, so at most one test holds; any other line does nothing.
void RunDebugCommand(Game& g, std::string_view line) {
  if (line == "GETNOUN") GetNoun(g);
  if (line == "MOVENOUN") MoveToRoom(g, kNoun);
  if (line == "MOVECREATURE") MoveToRoom(g, kCreature);
  if (line == "MOVEPLAYER") MovePlayer(g);
  if (line == "LISTROOMS") ListAllRooms(g);
  if (line == "LISTNOUNS") ListAllNouns(g);
  if (line == "LISTCREATURES") ListAllCreatures(g);
}

}  // namespace plove
