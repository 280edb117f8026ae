// The map and the end of the game: exits that lead nowhere, what cannot be
// reached, the possible score and the ways to win.
#include <algorithm>
#include <set>

#include "toolkit/checks/check_facts.h"
#include "toolkit/description/fields.h"

namespace plove::toolkit::check {

namespace {

// kDestroy tokens carry the number of their noun in p1. A kDestroyNoun token is not tied to one
// noun here, so FindTreasureRoomNowhere lets a single one of them stand for every noun.
constexpr int kDestroy = 128, kDestroyNoun = 129;

// An exit above this base holds a message number: 1005 prints message 5. 1000 itself is not above
// it and is reported as leading to no room.
constexpr int kMessageExitBase = 1000;
constexpr int kAddScore = CodeOf(Token::AddScore), kWinGame = CodeOf(Token::WinGame);

Place RoomPlace(int r, std::string field = "") {
  return {Place::Kind::Room, r, std::move(field), 0};
}

Place ObjectPlace(const Game& g, int n, std::string field = "") {
  return {g.IsNoun(n) ? Place::Kind::Noun : Place::Kind::Creature, n, std::move(field), 0};
}

}  // namespace

// An exit of 0 is no exit and one holding a room number is fine, so both are passed over. What is
// left is either a message exit or a wrong number, negative ones included.
void FindExitsToNowhere(const Facts& f, std::vector<Finding>& out) {
  const Game& g = f.g;
  for (int r = kFirstRoom; g.IsRoom(r); ++r) {
    for (int e = 0; e < kDirectionCount; ++e) {
      int to = g.Rooms[r].Exits[e];
      if (to == 0 || g.IsRoom(to)) continue;
      std::string exit = std::string("exit ") + kExitNames[e];
      std::string what;
      if (to > kMessageExitBase) {
        // An empty answer means the message is in order. Then what stays empty as well and the
        // exit gives no finding.
        std::string mistake = f.MessageMistake(to - kMessageExitBase);
        if (!mistake.empty()) what = exit + " prints a message, but " + mistake;
      } else {
        what = exit + " leads to " + std::to_string(to) + ", which is no room of the game (rooms " +
               "are 2.." + std::to_string(g.MaxRoom) + ", and 1000 + n prints message n)";
      }
      if (!what.empty()) out.push_back({RoomPlace(r, std::string("exits.") + kExitNames[e]), what});
    }
  }
}

void FindUnreachable(const Facts& f, std::vector<Finding>& out) {
  const Game& g = f.g;
  // With a bad start room this is the only finding. Without the return, each room missing from
  // reachableRooms would be listed too, burying the one cause.
  if (!g.IsRoom(g.StartRoom)) {
    out.push_back({{Place::Kind::Header, 0, "start_room", 0},
                   "the start room " + std::to_string(g.StartRoom) + " is no room of the game"});
    return;
  }
  for (int r = kFirstRoom; g.IsRoom(r); ++r) {
    const RoomRecord& room = g.Rooms[r];
    // Rooms that win or end the game are left to FindNoWayToWin, which reports the unreached ones
    // in its own words; without this test they would be listed twice.
    if (f.reachableRooms.count(r) || f.IsBlankRoom(r) || room.WinsGame || room.EndsGame) continue;
    out.push_back({RoomPlace(r), Labelled(r, room.Name.view()) +
                                     " cannot be reached from the start room by any exit, key "
                                     "action or author command"});
  }
  // Shared by nouns and creatures. Only a start at LOC_NOWHERE counts: an object lying in a room
  // that cannot be reached gives no finding of its own.
  auto object = [&](int n, std::string_view name, int location) {
    if (location != LOC_NOWHERE || f.inPlay.count(n) || f.IsBlankObject(n)) return;
    out.push_back(
        {ObjectPlace(g, n, "location"),
         Labelled(n, name) + " starts nowhere and no author command brings it into play"});
  };
  // Object numbers start at kFirstNoun but the records at 0, so the number is shifted for the
  // lookup while findings keep the number itself.
  for (int n = kFirstNoun; g.IsNoun(n); ++n)
    object(n, g.Nouns[n - kFirstNoun].Name, g.Nouns[n - kFirstNoun].Location);
  for (int n = kFirstCreature; g.IsCreature(n); ++n)
    object(n, g.Creatures[n - kFirstCreature].Name, g.Creatures[n - kFirstCreature].Location);
}

// Adds up the points of reached rooms, of objects in play and of add_score tokens, then compares
// the sum with the header. With 30 for rooms, 50 for objects and 20 for add_score, a max_score of
// 120 is reported as "at most 100 points", one of 90 as points that add up to 100, and one of 100
// not at all.
void FindScoreMismatch(const Facts& f, std::vector<Finding>& out) {
  const Game& g = f.g;
  if (g.MaxScore <= 0) return;  // the game then counts the points itself
  long rooms = 0, objects = 0, bonus = 0;
  // Negative points count as 0, so a room worth -5 does not lower the sum, which stands for the
  // most a player can collect.
  for (int r : f.reachableRooms) rooms += std::max<int>(g.Rooms[r].Points, 0);
  for (int n : f.inPlay) {
    if (g.IsNoun(n)) objects += std::max<int>(g.Nouns[n - kFirstNoun].Points, 0);
    if (g.IsCreature(n)) objects += std::max<int>(g.Creatures[n - kFirstCreature].Points, 0);
  }
  // Each bonus token counted once: a command that gives points again and
  // again is beyond what the graph can tell.
  for (const TokenUse& t : f.tokens) {
    if (t.code == kAddScore && t.p1 > 0 && f.RunsInReachedRoom(t)) bonus += t.p1;
  }
  long total = rooms + objects + bonus;
  if (total == g.MaxScore) return;
  std::string parts = " (rooms " + std::to_string(rooms) + ", nouns and creatures " +
                      std::to_string(objects) + ", add_score " + std::to_string(bonus) + ")";
  std::string what =
      "max_score is " + std::to_string(g.MaxScore) + ", but " +
      (total < g.MaxScore ? "the game gives at most " + std::to_string(total) + " points"
                          : "the points the game gives add up to " + std::to_string(total)) +
      parts;
  out.push_back({{Place::Kind::Header, 0, "max_score", 0}, what});
}

// The treasure room 0 is "nowhere": every noun there counts as stored,
// the ones destroyed, eaten or not yet brought in among them.
void FindTreasureRoomNowhere(const Facts& f, std::vector<Finding>& out) {
  const Game& g = f.g;
  if (g.TreasureRoom != 0) return;
  // Gathered before the noun loop, since a token anywhere in the list can concern any noun. Unlike
  // the add_score sum, this does not ask whether the command runs in a reached room.
  std::set<int> destroyed;
  bool destroysTypedNoun = false;
  for (const TokenUse& t : f.tokens) {
    if (t.code == kDestroy) destroyed.insert(t.p1);
    if (t.code == kDestroyNoun) destroysTypedNoun = true;
  }
  for (int n = kFirstNoun; g.IsNoun(n); ++n) {
    const NounRecord& x = g.Nouns[n - kFirstNoun];
    if (x.Points <= 0 || f.IsBlankObject(n)) continue;
    // The first reason that fits is the one named: an edible noun that starts nowhere is reported
    // as "before it comes into play". An empty text means none of these reasons applies, and the
    // search goes on.
    std::string how = x.Location == LOC_NOWHERE                 ? "before it comes into play"
                      : x.Edible || x.Drinkable                 ? "once it is eaten or drunk"
                      : destroyed.count(n) || destroysTypedNoun ? "once a command destroys it"
                                                                : "";
    if (how.empty()) continue;
    out.push_back({{Place::Kind::Header, 0, "treasure_room", 0},
                   "treasure_room is 0 (nowhere), so a noun that lies nowhere counts as stored "
                   "treasure: " +
                       Labelled(n, x.Name.view()) + " scores its " + std::to_string(x.Points) +
                       " points " + how});
    // The finding is about the header value, so the first noun that shows the problem is example
    // enough.
    return;
  }
}

void FindNoWayToWin(const Facts& f, std::vector<Finding>& out) {
  const Game& g = f.g;
  bool canWin = false;
  for (int r = kFirstRoom; g.IsRoom(r); ++r) {
    const RoomRecord& room = g.Rooms[r];
    bool reached = f.reachableRooms.count(r) > 0;
    // This has to come before the continue below, which skips reached rooms and would otherwise
    // leave a reachable winning room uncounted.
    canWin = canWin || (room.WinsGame && reached);
    if (reached || !(room.WinsGame || room.EndsGame)) continue;
    // A room that both wins and ends the game gets one finding, filed under wins_game.
    out.push_back({RoomPlace(r, room.WinsGame ? "wins_game" : "ends_game"),
                   Labelled(r, room.Name.view()) +
                       (room.WinsGame ? " wins the game" : " ends the game") +
                       ", but it cannot be reached from the start room"});
  }
  for (const TokenUse& t : f.tokens) {
    canWin = canWin || (t.code == kWinGame && f.RunsInReachedRoom(t));
  }
  for (int n : f.inPlay) {
    if (!g.IsNoun(n)) continue;
    const NounRecord& noun = g.Nouns[n - kFirstNoun];
    // The noun must be movable as well as in play, because the win comes from taking it.
    canWin = canWin || (noun.WinsWhenTaken && noun.Movable);
  }
  // Independent of the findings above: a game whose only winning room is unreached gets both that
  // room's finding and this one, which belongs to the game as a whole.
  if (!canWin)
    out.push_back({{Place::Kind::Game, 0, "", 0},
                   "the game has no way to win: no winning room can be reached, no command "
                   "wins it (win_game) and no noun that can be taken wins when taken"});
}

}  // namespace plove::toolkit::check
