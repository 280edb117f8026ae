#include "toolkit/command_walk.h"

#include <algorithm>

#include "toolkit/tokens.h"

namespace plove::toolkit {

namespace {

constexpr int kInRoom = 0, kRoomAbove = 1, kRoomBelow = 2;
constexpr int kGoTo = 101, kGoToRandom = 102, kGoToVariable = 106;
constexpr int kDie = 120, kChangePassage = 163;
constexpr int kStopCommand = 187, kStopScan = 188, kStopTurn = 189;

RoomSet Both(const RoomSet& a, const RoomSet& b) {
  if (a.any) return b;
  if (b.any) return a;
  return RoomSet::Only(a.rooms & b.rooms);
}
RoomSet Either(const RoomSet& a, const RoomSet& b) {
  if (a.any || b.any) return RoomSet{};
  return RoomSet::Only(a.rooms | b.rooms);
}

// The engine's running result R: whether it can be true at all, and in
// which rooms. Only the stopping codes and negated actions make it false
// for certain; a room test that holds nowhere leaves it true in no room.
struct Result {
  bool can = true;
  RoomSet rooms;
};
const Result kFalse{false, RoomSet::None()};

Result And(const Result& a, const Result& b) {
  return {a.can && b.can, Both(a.rooms, b.rooms)};
}
Result Or(const Result& a, const Result& b) {
  if (!a.can) return b;
  if (!b.can) return a;
  return {true, Either(a.rooms, b.rooms)};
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

bool OnlyZerosFrom(const CommandRecord& rec, int k) {
  for (; k <= kTokenWords; ++k)
    if (rec.Tokens[k] != 0) return false;
  return true;
}

// What a token leaves as R, from R before it. An action keeps R and a
// stopping code makes it false, and NOT turns that round: a negated action
// ends the command, a negated stop lets it go on.
Result ResultOf(const Game& g, const WalkedToken& t, const Result& before) {
  if (IsCondition(t.code))
    return {true, Both(before.rooms, RoomsWhere(g, t.code, t.p1, t.negated))};
  if (IsStopping(t.code)) return t.negated ? before : kFalse;
  if (t.negated) return kFalse;
  if (before.rooms.Empty()) return before;
  if (t.code == kGoToVariable) return {true, RoomSet{}};
  const RoomSet to = MovesTo(g, t);
  return to.Empty() ? before : Result{true, to};
}

}  // namespace

bool IsCondition(int code) {
  return (code >= 0 && code <= 91) || (code >= 94 && code <= 100);
}

bool IsAction(int code) {
  return code >= 101 && code <= 189;
}

bool IsStopping(int code) {
  return code == kDie || code == kRedirectCode || code == kStopCommand || code == kStopScan ||
         code == kStopTurn;
}

RoomSet MovesTo(const Game& g, const WalkedToken& t) {
  if (t.code == kGoTo && g.IsRoom(t.p1)) return RoomSet::Only(Range(g, t.p1, t.p1));
  // A range the wrong way round holds only its first room.
  if (t.code == kGoToRandom) return RoomSet::Only(Range(g, t.p1, std::max(t.p1, t.p2)));
  return RoomSet::None();
}

int OpensPassageTo(const Game& g, const WalkedToken& t) {
  return t.code == kChangePassage && t.p1 >= 1 && t.p1 <= 12 && g.IsRoom(t.p2) ? t.p2 : 0;
}

// The engine's token loop over R, with its NOT and OR rules: inside an OR
// group every token is reached (R starts true again after each), and the
// group's alternatives are gathered as the engine gathers them.
std::vector<WalkedToken> WalkCommand(const Game& g, const CommandRecord& rec) {
  std::vector<WalkedToken> tokens;
  Result r, group, orSoFar = kFalse, andSoFar;
  bool inOr = false;
  for (int k = 1; r.can && k <= kTokenWords && !OnlyZerosFrom(rec, k);) {
    WalkedToken t;
    t.word = k;
    t.code = CodeAt(rec, k);
    t.negated = t.code == kNotCode;
    if (t.negated && ++k > kTokenWords) break;
    if (t.negated) t.code = CodeAt(rec, k);
    const int n = TokenParams(t.code);
    if (n >= 1) t.p1 = TokenWordAt(rec, k + 1);
    if (n == 2) t.p2 = TokenWordAt(rec, k + 2);
    if (!inOr) group = r;  // an OR group that opens after it starts here
    t.where = r.rooms;
    tokens.push_back(t);

    r = ResultOf(g, t, r);
    if (t.code == kRedirectCode) inOr = false;
    k += n + 1;
    const int nx = CodeAt(rec, k);
    if (inOr) {
      andSoFar = And(andSoFar, r);
      r = group;
      if (nx > kOrCode) {
        r = Or(orSoFar, andSoFar);
        inOr = false;
        orSoFar = kFalse;
      }
    }
    if (nx == kOrCode) {
      orSoFar = Or(orSoFar, inOr ? andSoFar : r);
      inOr = true;
      r = group;
      andSoFar = group;
      ++k;
    }
  }
  return tokens;
}

}  // namespace plove::toolkit
