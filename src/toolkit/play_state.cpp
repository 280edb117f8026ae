#include "toolkit/play_state.h"

#include <cstring>
#include <set>

#include "database/places.h"
#include "database/saved_state.h"
#include "flow/main_loop.h"
#include "toolkit/command_walk.h"

namespace plove::toolkit::play {

namespace {

// Codes of the tests that read what a state may otherwise leave out.
constexpr int kFirstVisit = 3;
constexpr int kTurnsFrom = 69, kTurnsTo = 71;
constexpr int kCounterFrom = 72, kCounterTo = 74;
constexpr int kClockFrom = 94, kClockTo = 100;
constexpr int kRedirectRecord = 2000;
constexpr int kRedirect = 136;
constexpr int kLoadFrom = 5, kLoadTo = 12;

// Beside the saved values, what play reads between two typed lines: the
// random numbers, the room last described, the first turn, the endings an
// author command gave a room, and what stands on what.
template <typename Visitor>
void VisitPlayState(Game& g, Visitor& v) {
  VisitSavedState(g, v);
  v.Wide(g.RandomState);
  v.Number(g.LastDescribedRoom);
  v.Bool(g.FirstTurnPending, "", "");
  v.Bool(g.IsFirstTurn, "", "");
  v.Bool(g.FirstVisitDescribed, "", "");
  v.Text(g.LastNounWord);
  v.Text(g.LastNounAdjective);
  for (int r = kFirstRoom; r <= g.MaxRoom && r <= kLastRoom; ++r) {
    v.Bool(g.Rooms.Unjournaled()[r].WinsGame, "", "");
    v.Bool(g.Rooms.Unjournaled()[r].EndsGame, "", "");
  }
  for (int n = kFirstNoun; n <= g.MaxNoun && n <= kLastNoun; ++n) {
    v.Number(g.Nouns.Unjournaled()[n - kFirstNoun].PlacedOn);
    v.Bool(g.Nouns.Unjournaled()[n - kFirstNoun].HasPlacedObjects, "", "");
  }
}

// Writes into bytes already as long as a state, each value at its place.
class Writer {
 public:
  explicit Writer(StateBytes& out) : out_(out) {}
  void Number(std::int16_t v) { Put(&v, sizeof v); }
  void Room(std::int16_t v, int) { Number(v); }
  void Byte(std::uint8_t v) { Put(&v, 1); }
  void Bool(bool v, std::string_view, std::string_view) { Byte(v ? 1 : 0); }
  void Wide(std::uint64_t v) { Put(&v, sizeof v); }
  void Text(const Word& w) {
    Byte(static_cast<std::uint8_t>(w.size()));
    std::uint8_t* at = Room(kWordBytes);
    std::memset(at, 0, kWordBytes);
    std::memcpy(at, w.view().data(), w.size());
    at_ += kWordBytes;
  }
  static constexpr std::size_t kWordBytes = 22;

 private:
  std::uint8_t* Room(std::size_t n) {
    if (at_ + n > out_.size()) out_.resize(at_ + n);
    return out_.data() + at_;
  }
  void Put(const void* p, std::size_t n) {
    std::memcpy(Room(n), p, n);
    at_ += n;
  }
  StateBytes& out_;
  std::size_t at_ = 0;
};

class Reader {
 public:
  explicit Reader(const StateBytes& in) : in_(in) {}
  void Number(std::int16_t& v) { Get(&v, sizeof v); }
  void Room(std::int16_t& v, int) { Number(v); }
  void Byte(std::uint8_t& v) { v = in_[at_++]; }
  void Bool(bool& v, std::string_view, std::string_view) { v = in_[at_++] != 0; }
  void Wide(std::uint64_t& v) { Get(&v, sizeof v); }
  void Text(Word& w) {
    std::size_t n = in_[at_++];
    w = std::string_view(reinterpret_cast<const char*>(in_.data() + at_), n);
    at_ += Writer::kWordBytes;
  }

 private:
  void Get(void* p, std::size_t n) {
    std::memcpy(p, in_.data() + at_, n);
    at_ += n;
  }
  const StateBytes& in_;
  std::size_t at_ = 0;
};

// Walks the state once, marking the bytes of each value as counting or
// not by the value's place in the game.
class Marker {
 public:
  Marker(std::vector<bool>& counts, const std::set<const void*>& left)
      : counts_(counts), left_(left) {}
  void Number(std::int16_t& v) { Mark(&v, sizeof v); }
  void Room(std::int16_t& v, int) { Number(v); }
  void Byte(std::uint8_t& v) { Mark(&v, 1); }
  void Bool(bool& v, std::string_view, std::string_view) { Mark(&v, 1); }
  void Wide(std::uint64_t& v) { Mark(&v, sizeof v); }
  void Text(Word& w) { Mark(&w, 1 + Writer::kWordBytes); }

 private:
  void Mark(const void* at, std::size_t n) {
    counts_.insert(counts_.end(), n, left_.count(at) == 0);
  }
  std::vector<bool>& counts_;
  const std::set<const void*>& left_;
};

struct Tested {
  bool turns = false, clock = false, firstVisit = false, load = false;
  std::set<int> counters;
  std::set<int> nouns;  // named by a command that can change what happens
  std::set<std::string> words;
};

// Actions that only print, and verbs that change nothing themselves: a
// command of those alone tells the player something and changes nothing.
bool OnlyPrints(int code) {
  return (code >= 137 && code <= 138) || code == 147 || (code >= 150 && code <= 151) ||
         (code >= 153 && code <= 160) || code == 187 || code == 188;
}
bool VerbChangesNothing(int verb) {
  return verb == 19 || verb == 20 || verb == 22 || verb == 25 || verb == 32 || verb == 39 ||
         verb == 40 || verb == 49;
}

bool OnlyTells(const Game& g, const CommandRecord& rec) {
  for (const WalkedToken& w : WalkCommand(g, rec)) {
    if (!IsActionCode(w.code)) continue;
    if (w.code == 189 && VerbChangesNothing(rec.VerbNumber)) continue;
    if (!OnlyPrints(w.code)) return false;
  }
  return true;
}

Tested WhatCommandsTest(const Game& g) {
  Tested t;
  bool redirect = false;
  for (int i = 1; i <= g.CommandCount && i <= kMaxCommands; ++i) {
    const CommandRecord& rec = g.Commands[i];
    bool tells = rec.VerbNumber < kRedirectRecord && !redirect && OnlyTells(g, rec);
    redirect = false;
    if (!tells) t.words.insert({std::string(rec.Noun.view()), std::string(rec.Object.view())});
    if (rec.VerbNumber >= kRedirectRecord) continue;
    for (const WalkedToken& w : WalkCommand(g, rec)) {
      if (w.code == kRedirect) redirect = true;
      if (w.code >= kTurnsFrom && w.code <= kTurnsTo) t.turns = true;
      if (w.code >= kClockFrom && w.code <= kClockTo) t.clock = true;
      if (w.code == kFirstVisit) t.firstVisit = true;
      if (w.code >= kLoadFrom && w.code <= kLoadTo) t.load = true;
      if (w.code >= kCounterFrom && w.code <= kCounterTo) t.counters.insert(w.p1);
      if (!tells) t.nouns.insert({w.p1, w.p2});
    }
  }
  return t;
}

bool NamedBy(const NounRecord& x, const std::set<std::string>& words) {
  if (words.count(std::string(x.Name.view()))) return true;
  std::string list(x.Synonyms.view());
  for (std::size_t i = 0; i < list.size();) {
    std::size_t j = list.find_first_of(" ,", i);
    if (j == std::string::npos) j = list.size();
    if (j > i && words.count(list.substr(i, j - i))) return true;
    i = j + 1;
  }
  return false;
}

// Whether where a noun is and how it is can make a difference to what
// happens: it scores, lights, opens, holds, unlocks, kills or shoots, or a
// command that changes something names it.
bool Matters(const Game& g, const Tested& t, int n) {
  const NounRecord& x = g.Nouns[n - kFirstNoun];
  if (t.load && x.Movable) return true;
  if (x.Points != 0 || x.WinsWhenTaken || x.LightSource || x.CanShoot || x.Openable || x.Lockable ||
      x.ContentsCount > 0 || t.nouns.count(n) || NamedBy(x, t.words))
    return true;
  for (int m = kFirstNoun; g.IsNoun(m); ++m)
    if (g.Nouns[m - kFirstNoun].KeyNoun == n) return true;
  for (int r = kFirstRoom; r <= g.MaxRoom && r <= kLastRoom; ++r)
    if (g.Rooms[r].KeyNoun == n) return true;
  for (int c = kFirstCreature; c <= g.MaxCreature && c <= kLastCreature; ++c)
    if (g.Creatures[c - kFirstCreature].KillWeapon == n) return true;
  return false;
}

// The values no command reads back: they tell only what was printed.
std::set<const void*> LeftOut(Game& g) {
  Tested t = WhatCommandsTest(g);
  std::set<const void*> left = {&g.SaveCount,    &g.RestoreCount,      &g.Verbose,
                                &g.RandomState,  &g.LastDescribedRoom, &g.FirstVisitDescribed,
                                &g.LastNounWord, &g.LastNounAdjective};
  if (!t.turns) left.insert(&g.TurnCount);
  // The counts follow from where things are.
  left.insert({&g.CarriedCount, &g.WornCount});
  for (int r = kFirstRoom; r <= g.MaxRoom && r <= kLastRoom; ++r)
    left.insert(&g.Rooms[r].ContentsCount);
  for (int c = kFirstCreature; c <= g.MaxCreature && c <= kLastCreature; ++c)
    left.insert(&g.Creatures[c - kFirstCreature].ContentsCount);
  for (int n = kFirstNoun; n <= g.MaxNoun && n <= kLastNoun; ++n) {
    const NounRecord& x = g.Nouns[n - kFirstNoun];
    left.insert(&x.ContentsCount);
    if (!Matters(g, t, n))
      left.insert({&x.Open, &x.On, &x.Locked, &x.CanShoot, &x.Shots, &x.Location, &x.Position,
                   &x.PlacedOn, &x.HasPlacedObjects});
  }
  if (!t.clock) left.insert({&g.Hour, &g.Minute, &g.IsPM});
  for (int c = 0; c < static_cast<int>(g.Counters.size()); ++c)
    if (!t.counters.count(c)) left.insert(&g.Counters[c]);
  // A room's visit counts for its points, and for a test of the first visit.
  for (int r = kFirstRoom; r <= g.MaxRoom && r <= kLastRoom; ++r)
    if (!t.firstVisit && g.Rooms[r].Points == 0) left.insert(&g.Rooms[r].Visited);
  return left;
}

}  // namespace

StateLayout::StateLayout(Game& g) {
  std::set<const void*> left = LeftOut(g);
  Marker m(counts_, left);
  VisitPlayState(g, m);
  for (std::size_t i = 0; i < counts_.size();) {
    if (!counts_[i]) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < counts_.size() && counts_[j]) ++j;
    spans_.push_back({i, j});
    i = j;
  }
}

StateBytes StateLayout::Capture(Game& g) const {
  StateBytes out(counts_.size());
  Writer w(out);
  VisitPlayState(g, w);
  return out;
}

void StateLayout::Restore(Game& g, const StateBytes& bytes) const {
  Reader r(bytes);
  VisitPlayState(g, r);
  // The Location fields were written as RESTORE writes them.
  PlacesFollowRecords(g);
}

std::uint64_t StateLayout::Key(const StateBytes& bytes) const {
  // Eight bytes at a time over the runs that count, each word mixed in.
  std::uint64_t h = 0x9E3779B97F4A7C15ULL;
  auto mix = [&h](std::uint64_t w) {
    h ^= w;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 32;
  };
  for (const Span& s : spans_) {
    std::size_t i = s.from;
    for (; i + 8 <= s.to; i += 8) {
      std::uint64_t w;
      std::memcpy(&w, bytes.data() + i, 8);
      mix(w);
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, bytes.data() + i, s.to - i);
    mix(rest ^ (static_cast<std::uint64_t>(s.to - i) << 56));
  }
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

void EnterBetweenLines(Game& g, const StateLayout& layout, const StateBytes& state) {
  layout.Restore(g, state);
  ResetBetweenLines(g);
}

Difference Differ(const StateBytes& base, const StateBytes& state) {
  Difference d;
  for (std::size_t i = 0; i < state.size(); ++i)
    if (state[i] != base[i]) d.changes.push_back(static_cast<std::uint32_t>(i << 8 | state[i]));
  return d;
}

StateBytes Apply(const StateBytes& base, const Difference& d) {
  StateBytes s = base;
  for (std::uint32_t c : d.changes) s[c >> 8] = static_cast<std::uint8_t>(c & 0xFF);
  return s;
}

}  // namespace plove::toolkit::play
