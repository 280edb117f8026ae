#include "toolkit/command_rooms.h"

#include <algorithm>

#include "toolkit/tokens.h"

namespace plove::toolkit {

namespace {

constexpr int kInRoom = 0, kRoomAbove = 1, kRoomBelow = 2;
constexpr int kGoTo = 101, kGoToRandom = 102, kGoToVariable = 106;
constexpr int kDie = 120, kStopCommand = 187, kStopScan = 188, kStopTurn = 189;

RoomSet Both(const RoomSet& a, const RoomSet& b) {
  if (a.any) return b;
  if (b.any) return a;
  return RoomSet::Only(a.rooms & b.rooms);
}
RoomSet Either(const RoomSet& a, const RoomSet& b) {
  if (a.any || b.any) return RoomSet{};
  return RoomSet::Only(a.rooms | b.rooms);
}

// The rooms first..last of the game.
std::bitset<kLastRoom + 1> Range(const Game& g, int first, int last) {
  std::bitset<kLastRoom + 1> s;
  for (int r = std::max<int>(first, kFirstRoom); r <= last && g.IsRoom(r); ++r) s.set(r);
  return s;
}

// The rooms in which a condition can hold; any for the conditions that do
// not test the player's room.
RoomSet RoomsWhere(const Game& g, int code, int p1, bool negated) {
  std::bitset<kLastRoom + 1> s;
  if (code == kInRoom)
    s = Range(g, p1, p1);
  else if (code == kRoomAbove)
    s = Range(g, p1 + 1, g.MaxRoom);
  else if (code == kRoomBelow)
    s = Range(g, kFirstRoom, p1 - 1);
  else
    return RoomSet{};
  if (negated) s = Range(g, kFirstRoom, g.MaxRoom) & ~s;
  return RoomSet::Only(s);
}

std::int16_t TokenWordAt(const CommandRecord& rec, int k) {
  return k >= 1 && k <= kTokenWords ? rec.Tokens[k] : 0;
}
int CodeAt(const CommandRecord& rec, int k) {
  return TokenWordAt(rec, k) & 0xFF;
}

bool IsCondition(int code) {
  return (code >= 0 && code <= 91) || (code >= 94 && code <= 100);
}

}  // namespace

// The engine's token loop, with the running result R held as the set of
// rooms in which it can still be true (empty: false), and base the rooms
// the command has got this far in.
std::vector<CommandAction> ActionsOf(const Game& g, const CommandRecord& rec) {
  std::vector<CommandAction> actions;
  RoomSet base, r, orSoFar = RoomSet::None(), andSoFar;
  bool inOr = false;
  int k = 1;
  while (!r.Empty() && k <= kTokenWords) {
    int t = CodeAt(rec, k);
    const bool negated = t == kNotCode;
    if (negated) t = CodeAt(rec, ++k);
    const int n = TokenParams(t);
    const int p1 = n >= 1 ? TokenWordAt(rec, k + 1) : 0;
    const int p2 = n == 2 ? TokenWordAt(rec, k + 2) : 0;
    const RoomSet before = base;
    bool stops = false;
    if (IsCondition(t)) {
      r = Both(base, RoomsWhere(g, t, p1, negated));
    } else if (t >= 101 && t <= 189) {
      actions.push_back({t, p1, p2, r});
      stops = negated || t == kDie || t == kStopCommand || t == kStopScan || t == kStopTurn ||
              t == kRedirectCode;
      if (t == kGoTo && g.IsRoom(p1)) r = RoomSet::Only(Range(g, p1, p1));
      const auto randomRooms = Range(g, p1, std::max(p1, p2));
      if (t == kGoToRandom && randomRooms.any()) r = RoomSet::Only(randomRooms);
      if (t == kGoToVariable) r = RoomSet{};
    }
    if (stops) break;
    k += n + 1;
    const int nx = CodeAt(rec, k);
    if (inOr) {
      andSoFar = Both(andSoFar, r);
      r = base;
      if (nx > kOrCode) {
        r = Either(orSoFar, andSoFar);
        inOr = false;
        orSoFar = RoomSet::None();
      }
    }
    if (nx == kOrCode) {
      if (!inOr) {
        // The group's first alternative is the condition just tested: the
        // others start from the rooms before it.
        orSoFar = r;
        base = before;
      } else {
        orSoFar = Either(orSoFar, andSoFar);
      }
      inOr = true;
      r = base;
      andSoFar = base;
      ++k;
    }
    if (!inOr) base = r;
  }
  return actions;
}

}  // namespace plove::toolkit
