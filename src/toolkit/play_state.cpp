#include "toolkit/play_state.h"

#include <cstring>
#include <set>

#include "database/places.h"
#include "database/pstring.h"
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

}  // namespace

// Walks the state once, noting where each value lies in the game and
// whether its bytes count by the value's place in the game.
class StateLayout::Mapper {
 public:
  Mapper(const Game& g, const std::set<const void*>& left, const std::set<const void*>& locations,
         const void* bonus, StateLayout& layout)
      : base_(reinterpret_cast<const std::uint8_t*>(&g)),
        left_(left),
        locations_(locations),
        bonus_(bonus),
        layout_(layout) {}
  void Number(std::int16_t& v) { Add(&v, sizeof v, false); }
  void Room(std::int16_t& v, int) { Number(v); }
  void Byte(std::uint8_t& v) { Add(&v, 1, false); }
  void Bool(bool& v, std::string_view, std::string_view) { Add(&v, 1, false); }
  void Wide(std::uint64_t& v) { Add(&v, sizeof v, false); }
  void Text(Word& w) { Add(&w, 1 + Word::kCapacity, true); }
  std::vector<bool> counts;  // by byte

 private:
  void Add(const void* at, std::size_t n, bool word) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(at);
    Field f{static_cast<std::uint32_t>(p - base_), static_cast<std::uint32_t>(layout_.size_),
            static_cast<std::uint16_t>(n), word, locations_.count(at) > 0};
    if (at == bonus_) layout_.bonus_ = {f.at, f.at + n};
    layout_.fieldAt_.insert(layout_.fieldAt_.end(), n,
                            static_cast<std::uint32_t>(layout_.fields_.size()));
    layout_.fields_.push_back(f);
    layout_.size_ += n;
    counts.insert(counts.end(), n, left_.count(at) == 0);
  }
  const std::uint8_t* base_;
  const std::set<const void*>& left_;
  const std::set<const void*>& locations_;
  const void* bonus_;
  StateLayout& layout_;
};

namespace {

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

// The Location fields, which the place index follows.
std::set<const void*> Locations(Game& g) {
  std::set<const void*> at;
  for (int n = kFirstNoun; n <= g.MaxNoun && n <= kLastNoun; ++n)
    at.insert(&g.Nouns.Unjournaled()[n - kFirstNoun].Location);
  for (int c = kFirstCreature; c <= g.MaxCreature && c <= kLastCreature; ++c)
    at.insert(&g.Creatures.Unjournaled()[c - kFirstCreature].Location);
  return at;
}

}  // namespace

StateLayout::StateLayout(Game& g) {
  const std::set<const void*> left = LeftOut(g), locations = Locations(g);
  Mapper m(g, left, locations, &g.BonusScore, *this);
  VisitPlayState(g, m);
  const std::vector<bool>& counts = m.counts;
  for (std::size_t i = 0; i < counts.size();) {
    if (!counts[i]) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < counts.size() && counts[j]) ++j;
    spans_.push_back({i, j});
    i = j;
  }
}

StateBytes StateLayout::Capture(const Game& g) const {
  StateBytes out(size_);
  CaptureInto(g, out);
  return out;
}

void StateLayout::CaptureInto(const Game& g, StateBytes& out) const {
  out.resize(size_);
  const auto* base = reinterpret_cast<const std::uint8_t*>(&g);
  std::uint8_t* to = out.data();
  for (const Field& f : fields_) {
    if (!f.word) {
      std::memcpy(to + f.at, base + f.inGame, f.size);
      continue;
    }
    // Only a word's characters up to its length are its own.
    const Word& w = *reinterpret_cast<const Word*>(base + f.inGame);
    to[f.at] = static_cast<std::uint8_t>(w.size());
    std::memset(to + f.at + 1, 0, Word::kCapacity);
    std::memcpy(to + f.at + 1, w.view().data(), w.size());
  }
}

void StateLayout::RestoreField(Game& g, const Field& f, const StateBytes& bytes) const {
  auto* base = reinterpret_cast<std::uint8_t*>(&g);
  if (!f.word) {
    std::memcpy(base + f.inGame, bytes.data() + f.at, f.size);
    return;
  }
  *reinterpret_cast<Word*>(base + f.inGame) =
      std::string_view(reinterpret_cast<const char*>(bytes.data() + f.at + 1), bytes[f.at]);
}

void StateLayout::Restore(Game& g, const StateBytes& bytes) const {
  for (const Field& f : fields_) RestoreField(g, f, bytes);
  RecordsWritten(g, true);
}

// The records were written other than through their Edit accessors, as
// RESTORE writes them: what the engine keeps of them starts again.
void StateLayout::RecordsWritten(Game& g, bool moved) {
  g.Rooms.Unjournaled();
  g.Nouns.Unjournaled();
  g.Creatures.Unjournaled();
  if (moved) PlacesFollowRecords(g);
}

void StateLayout::RestoreChanged(Game& g, const StateBytes& now, const StateBytes& wanted) const {
  bool moved = false, written = false;
  for (std::size_t i = 0; i < size_;) {
    // Eight bytes at a time where nothing changed.
    if (i + 8 <= size_ && std::memcmp(now.data() + i, wanted.data() + i, 8) == 0) {
      i += 8;
      continue;
    }
    if (now[i] == wanted[i]) {
      ++i;
      continue;
    }
    const Field& f = fields_[fieldAt_[i]];
    RestoreField(g, f, wanted);
    moved = moved || f.location;
    written = true;
    i = f.at + f.size;
  }
  if (written) RecordsWritten(g, moved);
}

bool StateLayout::DifferInScoreAlone(const StateBytes& a, const StateBytes& b) const {
  bool score = false;
  for (const Span& s : spans_)
    for (std::size_t i = s.from; i < s.to; ++i) {
      if (a[i] == b[i]) continue;
      if (i < bonus_.from || i >= bonus_.to) return false;
      score = true;
    }
  return score;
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

std::size_t AppendDifference(const StateBytes& base, const StateBytes& state,
                             std::vector<std::uint32_t>& changes) {
  const std::size_t before = changes.size();
  for (std::size_t i = 0; i < state.size();) {
    if (i + 8 <= state.size() && std::memcmp(base.data() + i, state.data() + i, 8) == 0) {
      i += 8;
      continue;
    }
    if (state[i] != base[i]) changes.push_back(static_cast<std::uint32_t>(i << 8 | state[i]));
    ++i;
  }
  return changes.size() - before;
}

Difference Differ(const StateBytes& base, const StateBytes& state) {
  Difference d;
  AppendDifference(base, state, d.changes);
  return d;
}

void ApplyInto(const StateBytes& base, const std::uint32_t* changes, std::size_t count,
               StateBytes& out) {
  out = base;
  for (std::size_t i = 0; i < count; ++i)
    out[changes[i] >> 8] = static_cast<std::uint8_t>(changes[i] & 0xFF);
}

StateBytes Apply(const StateBytes& base, const Difference& d) {
  StateBytes s;
  ApplyInto(base, d.changes.data(), d.changes.size(), s);
  return s;
}

}  // namespace plove::toolkit::play
