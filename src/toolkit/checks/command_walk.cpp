#include "toolkit/checks/command_walk.h"

#include <algorithm>

#include "database/token_loop.h"

namespace plove::toolkit {

namespace {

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
  if (code == CodeOf(Token::PlayerInRoom))
    s = Range(g, p1, p1);
  else if (code == CodeOf(Token::PlayerRoomAbove))
    s = Range(g, p1 + 1, g.MaxRoom);
  else if (code == CodeOf(Token::PlayerRoomBelow))
    s = Range(g, kFirstRoom, p1 - 1);
  else
    return RoomSet{};
  if (negated) s = Range(g, kFirstRoom, g.MaxRoom) & ~s;
  return RoomSet::Only(s);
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
  if (IsConditionCode(t.code))
    return {true, Both(before.rooms, RoomsWhere(g, t.code, t.p1, t.negated))};
  if (IsStopping(t.code)) return t.negated ? before : kFalse;
  if (t.negated) return kFalse;
  if (before.rooms.Empty()) return before;
  if (t.code == CodeOf(Token::GoToVariable)) return {true, RoomSet{}};
  const RoomSet to = MovesTo(g, t);
  return to.Empty() ? before : Result{true, to};
}

// The token loop over what a token can yield, listing each token it meets.
struct Walk {
  using Result = toolkit::Result;
  const Game& g;
  const CommandRecord& rec;
  std::vector<WalkedToken> tokens;

  Result True() const { return Result{}; }
  Result False() const { return kFalse; }
  Result And(const Result& a, const Result& b) const { return toolkit::And(a, b); }
  Result Or(const Result& a, const Result& b) const { return toolkit::Or(a, b); }
  bool GoesOn(const Result& r, int k) const { return r.can && !OnlyZerosFrom(rec, k); }
  bool Reaches(int k) const { return k <= kTokenWords; }
  Result Run(const TokenStep& step, const Result& before) {
    WalkedToken t;
    t.word = step.first;
    t.code = step.code;
    t.p1 = step.p1;
    t.p2 = step.p2;
    t.negated = step.negated;
    t.where = before.rooms;
    tokens.push_back(t);
    return ResultOf(g, t, before);
  }
  void SawNot() {}
  void SawOr() {}
};

}  // namespace

bool IsStopping(int code) {
  const TokenSpec* t = FindToken(code);
  return t && t->kind == TokenKind::Stop;
}

RoomSet MovesTo(const Game& g, const WalkedToken& t) {
  if (t.code == CodeOf(Token::GoTo) && g.IsRoom(t.p1)) return RoomSet::Only(Range(g, t.p1, t.p1));
  // A range the wrong way round holds only its first room.
  if (t.code == CodeOf(Token::GoToRandom))
    return RoomSet::Only(Range(g, t.p1, std::max(t.p1, t.p2)));
  return RoomSet::None();
}

int OpensPassageTo(const Game& g, const WalkedToken& t) {
  return t.code == CodeOf(Token::ChangePassage) && t.p1 >= 1 && t.p1 <= kDirectionCount &&
                 g.IsRoom(t.p2)
             ? t.p2
             : 0;
}

std::vector<WalkedToken> WalkCommand(const Game& g, const CommandRecord& rec) {
  Walk walk{g, rec, {}};
  RunTokenLoop(rec, walk);
  return walk.tokens;
}

}  // namespace plove::toolkit
