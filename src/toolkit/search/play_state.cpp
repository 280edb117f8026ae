/*
 * Turns a running game into a flat array of bytes and back, and finds, fingerprints and undoes the
 * changes a command makes. The StateLayout constructor scans the commands to decide which values
 * count in comparisons, then walks the state once to fix each value's offset in Game and in the
 * bytes. The change finders compare the game's memory with a Shadow and list value numbers, which
 * KeyAfter, ChildChanges, Patch and RestoreChanged take as input. A shadow and the state bytes
 * passed with it must describe the same moment, so Resync or Follow must bring the shadow up to
 * date after the game is set back or altered.
 */
#include "toolkit/search/play_state.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "database/places.h"
#include "database/pstring.h"
#include "database/saved_state.h"
#include "database/tokens.h"
#include "flow/main_loop.h"
#include "toolkit/checks/command_walk.h"

namespace plove::toolkit::play {

namespace {

// Codes of the tests that read what a state may otherwise leave out.
constexpr int kFirstVisit = CodeOf(Token::FirstVisit);
// Each From and To pair is an inclusive range of codes, so it relies on the order of Token: a
// token added between the two ends is taken for a test of the same kind.
constexpr int kTurnsFrom = CodeOf(Token::TurnsAre), kTurnsTo = CodeOf(Token::TurnsBelow);
constexpr int kCounterFrom = CodeOf(Token::CounterIs), kCounterTo = CodeOf(Token::CounterBelow);
constexpr int kClockFrom = CodeOf(Token::HourIs), kClockTo = CodeOf(Token::IsMorning);
constexpr int kRedirect = CodeOf(Token::Redirect);
constexpr int kLoadFrom = CodeOf(Token::CarryingSomething),
              kLoadTo = CodeOf(Token::LoadWeightBelow);

// Beside the saved values, what play reads between two typed lines: the
// random numbers, the room last described, the first turn, the endings an
// author command gave a room, and what stands on what.
template <typename Visitor>
void VisitPlayState(Game& g, Visitor& v) {
  // The order of visits fixes the order of the bytes, and with it the numbers of the values.
  // Moving or adding a visit changes the meaning of state bytes captured before.
  VisitSavedState(g, v);
  v.Wide(g.RandomState);
  v.Number(g.LastDescribedRoom);
  v.Bool(g.FirstTurnPending, "", "");
  v.Bool(g.IsFirstTurn, "", "");
  v.Bool(g.FirstVisitDescribed, "", "");
  v.Text(g.LastNounWord);
  v.Text(g.LastNounAdjective);
  // Both limits are needed: the first keeps to the rooms this game has, the second to the numbers
  // the table is made for.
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
  // The two sets are kept by reference and must outlive the mapper. Their addresses must come from
  // the same Game object as g, since Add looks each value up by its address.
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
  void Bool(bool& v, std::string_view, std::string_view) { Add(&v, 1, false, true); }
  void Wide(std::uint64_t& v) { Add(&v, sizeof v, false); }
  // In the bytes a word takes one for its length and kCapacity for its characters, whatever its
  // present length, so every state of a layout has the same size.
  void Text(Word& w) { Add(&w, 1 + Word::kCapacity, true); }

 private:
  // Appends one value after those before it. It must read size_ and the length of fields_ before
  // they grow, since these are the new value's place and number.
  void Add(const void* at, std::size_t n, bool word, bool truth = false) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(at);
    Field f{static_cast<std::uint32_t>(p - base_),
            static_cast<std::uint32_t>(layout_.size_),
            static_cast<std::uint16_t>(n),
            word,
            locations_.count(at) > 0,
            left_.count(at) == 0,
            truth,
            Owner(p)};
    // The bonus score is known by its address, and its number is kept for ScoreAloneChanged.
    if (at == bonus_) layout_.bonus_ = static_cast<std::uint32_t>(layout_.fields_.size());
    // One entry for each byte of the value, so that any byte of a state leads to its value: a
    // two-byte number that is value 7 adds 7 twice.
    layout_.fieldAt_.insert(layout_.fieldAt_.end(), n,
                            static_cast<std::uint32_t>(layout_.fields_.size()));
    layout_.fields_.push_back(f);
    layout_.size_ += n;
  }
  // The room, noun or creature whose record holds a place, or 0.
  std::int16_t Owner(const std::uint8_t* p) const {
    // Finds the owner from the address alone: the distance into a table divided by the size of a
    // record gives the index, and the table's first number is added. An address 2.5 records into
    // Nouns gives kFirstNoun + 2.
    const Game& g = *reinterpret_cast<const Game*>(base_);
    auto in = [&](const auto& table, int first) -> int {
      const auto* begin = reinterpret_cast<const std::uint8_t*>(table.data());
      const auto* end = reinterpret_cast<const std::uint8_t*>(table.data() + table.size());
      if (p < begin || p >= end) return -1;
      return first + static_cast<int>((p - begin) / sizeof(*table.data()));
    };
    // The tables do not overlap, so at most one of them answers. Rooms, nouns and creatures are
    // told apart by number alone, which lets ownFields_ be one list for all three.
    for (int n : {in(g.Rooms, 0), in(g.Nouns, kFirstNoun), in(g.Creatures, kFirstCreature)})
      if (n >= 0) return static_cast<std::int16_t>(n);
    // Values outside the three tables are the game-wide ones, which ScanSpans picks out by this 0.
    return 0;
  }
  const std::uint8_t* base_;
  const std::set<const void*>& left_;
  const std::set<const void*>& locations_;
  const void* bonus_;
  StateLayout& layout_;
};

namespace {

// What the commands as a whole look at. LeftOut and Matters use it to drop values no command
// tests, so an entry too many only makes states differ more often, while one missed could make
// different states look equal.
struct Tested {
  bool turns = false, clock = false, firstVisit = false, load = false;
  std::set<int> counters;
  std::set<int> nouns;  // named by a command that can change what happens
  std::set<std::string> words;
};

// Actions that only print, and verbs that change nothing themselves: a
// command of those alone tells the player something and changes nothing.
bool OnlyPrints(int code) {
  auto within = [code](Token first, Token last) {
    return code >= CodeOf(first) && code <= CodeOf(last);
  };
  return within(Token::RandomMessage, Token::ListContents) || code == CodeOf(Token::ShowScore) ||
         within(Token::ShowInventory, Token::WaitForKey) || within(Token::Pause, Token::Tone) ||
         code == CodeOf(Token::StopCommand) || code == CodeOf(Token::StopScan);
}
// For these verbs OnlyTells lets a StopVerb action pass.
bool VerbChangesNothing(int number) {
  const Verb verb = static_cast<Verb>(number);
  return verb == Verb::Look || verb == Verb::Examine || verb == Verb::Read || verb == Verb::Score ||
         verb == Verb::Inventory || verb == Verb::List || verb == Verb::Show || verb == Verb::Help;
}

// Tests are passed over and only actions judged, so a command with no action at all counts as one
// that only tells.
bool OnlyTells(const Game& g, const CommandRecord& rec) {
  for (const WalkedToken& w : WalkCommand(g, rec)) {
    if (!IsActionCode(w.code)) continue;
    if (w.code == CodeOf(Token::StopVerb) && VerbChangesNothing(rec.VerbNumber)) continue;
    if (!OnlyPrints(w.code)) return false;
  }
  return true;
}

Tested WhatCommandsTest(const Game& g) {
  Tested t;
  bool redirect = false;
  for (int i = 1; i <= g.CommandCount && i <= kMaxCommands; ++i) {
    const CommandRecord& rec = g.Commands[i];
    // The flag still speaks of the record before this one, so it has to be read before it is
    // cleared. A record that follows a redirect, or is itself numbered from kRedirectBase up, is
    // treated as able to change something, and its words are kept.
    bool tells = rec.VerbNumber < kRedirectBase && !redirect && OnlyTells(g, rec);
    redirect = false;
    if (!tells) t.words.insert({std::string(rec.Noun.view()), std::string(rec.Object.view())});
    if (rec.VerbNumber >= kRedirectBase) continue;
    // Tests are noted for commands that only print as well, so a counter that merely chooses
    // between messages still counts.
    for (const WalkedToken& w : WalkCommand(g, rec)) {
      if (w.code == kRedirect) redirect = true;
      if (w.code >= kTurnsFrom && w.code <= kTurnsTo) t.turns = true;
      if (w.code >= kClockFrom && w.code <= kClockTo) t.clock = true;
      if (w.code == kFirstVisit) t.firstVisit = true;
      if (w.code >= kLoadFrom && w.code <= kLoadTo) t.load = true;
      if (w.code >= kCounterFrom && w.code <= kCounterTo) t.counters.insert(w.p1);
      // Both parameters go in without asking whether they are noun numbers. A number that means
      // something else can at worst keep a noun that could have been left out.
      if (!tells) t.nouns.insert({w.p1, w.p2});
    }
  }
  return t;
}

// Compares whole words of the synonym list, split at blanks and commas. In "LAMP, LIGHT" the first
// round takes 0 to 4, LAMP; the next finds the blank at 5 and takes nothing; the last takes 6 to
// 11, LIGHT.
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
  // When some command tests the load, where any movable noun lies can change the answer, even if
  // nothing names the noun.
  if (t.load && x.Movable) return true;
  if (x.Points != 0 || x.WinsWhenTaken || x.LightSource || x.CanShoot || x.Openable || x.Lockable ||
      x.ContentsCount > 0 || t.nouns.count(n) || NamedBy(x, t.words))
    return true;
  // A key matters through what it opens, so the other nouns, and then the rooms, are asked whether
  // they name this one.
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
  // Collects addresses, which Mapper::Add turns into counts = false. These values are still
  // captured and restored; they are only passed over by the fingerprint and by ScoreAloneChanged.
  Tested t = WhatCommandsTest(g);
  std::set<const void*> left = {&g.SaveCount,    &g.RestoreCount,      &g.Verbose,
                                &g.RandomState,  &g.LastDescribedRoom, &g.FirstVisitDescribed,
                                &g.LastNounWord, &g.LastNounAdjective};
  // A single command that tests the turns keeps the count in, and then two states alike but for
  // the turn are different states.
  if (!t.turns) left.insert(&g.TurnCount);
  // The counts follow from where things are.
  left.insert({&g.CarriedCount, &g.WornCount});
  // These counts can be left out without merging different states, because the Location of each
  // noun that matters still counts.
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
  // The three parts of the clock stay or go together, since any test in the clock's range sets the
  // one flag.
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

// The number a byte of a value adds to a fingerprint, by its place and
// value (the finaliser of SplitMix64).
std::uint64_t Scatter(std::uint64_t place, std::uint8_t value) {
  // Place and value are packed so that no two pairs share a number while the place is below 2^56:
  // place 3 with value 5 gives 773. The steps after it can each be reversed, so different pairs
  // keep different results.
  std::uint64_t z = (place << 8 | value) + 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

StateLayout::StateLayout(Game& g) {
  // The sets and the walk must use this same g, as they are matched by address. After the
  // constructor only offsets remain.
  const std::set<const void*> left = LeftOut(g), locations = Locations(g);
  Mapper m(g, left, locations, &g.BonusScore, *this);
  VisitPlayState(g, m);
  for (std::uint32_t i = 0; i < fields_.size(); ++i) {
    const Field& f = fields_[i];
    Run* last = runs_.empty() ? nullptr : &runs_.back();
    // Values join a run only if they touch both in the game and in the bytes. Two-byte numbers at
    // 100 and 102 in the game and at 40 and 42 in the bytes make one run of four. A word stays
    // alone because its two forms differ.
    if (last && !f.word && !fields_[last->last].word && last->inGame + last->size == f.inGame &&
        last->at + last->size == f.at) {
      last->size += f.size;
      last->last = i;
    } else {
      runs_.push_back({f.inGame, f.at, f.size, i, i});
    }
  }
  // The values in each block of the game's memory, and of each object.
  const std::uint32_t blocks = (sizeof(Game) + kBlock - 1) / kBlock;
  std::vector<std::vector<std::uint32_t>> in(blocks);
  // Marks blocks holding at least one value that belongs to no room, noun or creature; such a
  // block may hold records' values too.
  std::vector<bool> gameWide(blocks, false);
  ownFields_.resize(kLastCreature + 1);
  for (std::uint32_t i = 0; i < fields_.size(); ++i) {
    const Field& f = fields_[i];
    // In the game a word takes sizeof(Word), which need not be its size in the bytes, so the
    // blocks are worked out from the former.
    const std::uint32_t bytes = f.word ? sizeof(Word) : f.size;
    // A value that crosses a block's edge is listed under each block it touches: one filling bytes
    // 60 to 67 goes under blocks 0 and 1. Otherwise a change in its tail would be missed.
    for (std::uint32_t b = f.inGame / kBlock; b <= (f.inGame + bytes - 1) / kBlock; ++b) {
      in[b].push_back(i);
      gameWide[b] = gameWide[b] || f.owner == 0;
    }
    if (f.owner != 0) ownFields_[f.owner].push_back(i);
  }
  for (std::uint32_t b = 0; b < blocks; ++b)
    if (gameWide[b]) {
      // A span runs up to but not including its second number. Twenty such blocks in a row from
      // block 0 become 0 to 8, 8 to 16 and 16 to 20.
      if (!gameSpans_.empty() && gameSpans_.back().second == b &&
          b - gameSpans_.back().first < kBlocksInSpan)
        ++gameSpans_.back().second;
      else
        gameSpans_.emplace_back(b, b + 1);
    }
  // With this leading 0, block b's values run from blockStart_[b] to blockStart_[b + 1], for the
  // last block too; an empty block has both alike.
  blockStart_.push_back(0);
  for (std::uint32_t b = 0; b < blocks; ++b) {
    // Runs of at most eight blocks: a change in one looks into no more.
    if (!in[b].empty()) {
      if (!spansHeld_.empty() && spansHeld_.back().second == b &&
          b - spansHeld_.back().first < kBlocksInSpan)
        ++spansHeld_.back().second;
      else
        spansHeld_.emplace_back(b, b + 1);
    }
    blockFields_.insert(blockFields_.end(), in[b].begin(), in[b].end());
    blockStart_.push_back(static_cast<std::uint32_t>(blockFields_.size()));
  }
}

void StateLayout::TakeShadow(const Game& g, Shadow& shadow) const {
  const auto* base = reinterpret_cast<const std::uint8_t*>(&g);
  // Copies the whole Game, gaps and values outside the state included, so that blocks can later be
  // compared as raw memory.
  shadow.memory.assign(base, base + sizeof(Game));
  shadow.blocks.clear();
}

// Whether n bytes (at most a block) agree, eight at a time.
bool SameBytes(const std::uint8_t* a, const std::uint8_t* b, std::uint32_t n) {
  // Copying into x and y allows any alignment. For n = 10 one step covers eight bytes and the last
  // loop the other two.
  std::uint32_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return false;
  }
  for (; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

void StateLayout::Differing(const StateBytes& a, const StateBytes& b, Changes& out) const {
  out.clear();
  // Both states must be at least size_ long. Values that do not count are listed too, since a
  // caller going from one state to the other has to set them.
  for (std::uint32_t i = 0; i < size_;) {
    const std::uint32_t n = std::min<std::uint32_t>(kBlock, static_cast<std::uint32_t>(size_ - i));
    if (SameBytes(a.data() + i, b.data() + i, n)) {
      i += n;
      continue;
    }
    for (std::uint32_t end = i + n; i < end;) {
      if (a[i] == b[i]) {
        ++i;
        continue;
      }
      const Field& f = fields_[fieldAt_[i]];
      out.push_back(fieldAt_[i]);
      // Going on past the value lists it once however many of its bytes differ. This can overshoot
      // the block: a value at 60 of size 8 leaves i at 68, and the next stretch starts there.
      i = f.at + f.size;
    }
  }
}

// The values in the blocks of the spans that differ from the shadow, the
// game-wide ones alone or all.
void StateLayout::ScanSpans(const Game& g, Shadow& shadow, const StateBytes& state,
                            const std::vector<std::pair<std::uint32_t, std::uint32_t>>& spans,
                            bool gameWideOnly, Changes& out) const {
  const auto* base = reinterpret_cast<const std::uint8_t*>(&g);
  std::uint8_t now[1 + Word::kCapacity];
  for (auto [first, last] : spans) {
    // A run of blocks at once, then block by block where it differs.
    const std::uint32_t end = std::min<std::uint32_t>(last * kBlock, sizeof(Game));
    if (std::memcmp(base + first * kBlock, shadow.memory.data() + first * kBlock,
                    end - first * kBlock) == 0)
      continue;
    for (std::uint32_t b = first; b < last; ++b) {
      const std::uint32_t from = b * kBlock;
      const std::uint32_t n = std::min<std::uint32_t>(kBlock, sizeof(Game) - from);
      if (SameBytes(base + from, shadow.memory.data() + from, n)) continue;
      // Noted even if no value turns out changed, as the memory between values may differ; Resync
      // needs every such block.
      shadow.blocks.push_back(b);
      for (std::uint32_t k = blockStart_[b]; k < blockStart_[b + 1]; ++k) {
        const std::uint32_t i = blockFields_[k];
        const Field& f = fields_[i];
        // In ChangedIn the records' values come from the list of objects, so they are passed over
        // here.
        if (gameWideOnly && f.owner != 0) continue;
        // The encoded form is compared, not the raw memory, so leftover characters past a word's
        // length do not count as a change.
        Encode(g, f, now);
        if (std::memcmp(now, state.data() + f.at, f.size) != 0) out.push_back(i);
      }
    }
  }
}

void StateLayout::ChangedSince(const Game& g, Shadow& shadow, const StateBytes& state,
                               Changes& out) const {
  out.clear();
  shadow.blocks.clear();
  ScanSpans(g, shadow, state, spansHeld_, false, out);
  // A value seen in two blocks is listed once, and the list is in order.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

void StateLayout::ChangedIn(const Game& g, Shadow& shadow, const StateBytes& state,
                            const std::vector<int>& objects, Changes& out) const {
  // The result is complete only if objects names every record that was edited: a room, noun or
  // creature missing from it is not looked at. Numbers outside the table are ignored, and repeated
  // ones are removed at the end.
  out.clear();
  shadow.blocks.clear();
  ScanSpans(g, shadow, state, gameSpans_, true, out);
  std::uint8_t now[1 + Word::kCapacity];
  for (int n : objects) {
    if (n < 0 || n >= static_cast<int>(ownFields_.size())) continue;
    for (std::uint32_t i : ownFields_[n]) {
      const Field& f = fields_[i];
      Encode(g, f, now);
      if (std::memcmp(now, state.data() + f.at, f.size) != 0) out.push_back(i);
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
}

void StateLayout::Follow(const Game& g, const Changes& set, Shadow& shadow) const {
  const auto* base = reinterpret_cast<const std::uint8_t*>(&g);
  for (std::uint32_t i : set) {
    const Field& f = fields_[i];
    // The raw memory is copied, whole words included, because the next scan compares raw memory.
    const std::uint32_t bytes = f.word ? sizeof(Word) : f.size;
    std::memcpy(shadow.memory.data() + f.inGame, base + f.inGame, bytes);
  }
}

void StateLayout::Resync(const Game& g, Shadow& shadow) const {
  const auto* base = reinterpret_cast<const std::uint8_t*>(&g);
  // Uses the blocks noted by the last scan, so it must come after the game is set back and before
  // another scan clears them. Run while the game is still changed, it would hide the changes from
  // later scans.
  for (std::uint32_t b : shadow.blocks) {
    const std::uint32_t from = b * kBlock;
    const std::uint32_t n = std::min<std::uint32_t>(kBlock, sizeof(Game) - from);
    std::memcpy(shadow.memory.data() + from, base + from, n);
  }
  shadow.blocks.clear();
}

// The target needs room for 1 + kCapacity bytes when the value is a word.
void StateLayout::Encode(const Game& g, const Field& f, std::uint8_t* to) const {
  const auto* base = reinterpret_cast<const std::uint8_t*>(&g);
  if (!f.word) {
    std::memcpy(to, base + f.inGame, f.size);
    return;
  }
  // Only a word's characters up to its length are its own.
  const Word& w = *reinterpret_cast<const Word*>(base + f.inGame);
  to[0] = static_cast<std::uint8_t>(w.size());
  // The unused part is zeroed so that equal words always give equal bytes, which comparisons and
  // fingerprints depend on.
  std::memset(to + 1, 0, Word::kCapacity);
  std::memcpy(to + 1, w.view().data(), w.size());
}

StateBytes StateLayout::Capture(const Game& g) const {
  StateBytes out(size_);
  const auto* base = reinterpret_cast<const std::uint8_t*>(&g);
  for (const Run& r : runs_) {
    // A word is always a run of its own, so looking at the first value is enough.
    if (fields_[r.first].word)
      Encode(g, fields_[r.first], out.data() + r.at);
    else
      std::memcpy(out.data() + r.at, base + r.inGame, r.size);
  }
  return out;
}

// Writes straight into the game's memory, so callers must finish with RecordsWritten.
void StateLayout::RestoreField(Game& g, const Field& f, const StateBytes& bytes) const {
  auto* base = reinterpret_cast<std::uint8_t*>(&g);
  if (!f.word) {
    std::memcpy(base + f.inGame, bytes.data() + f.at, f.size);
    return;
  }
  *reinterpret_cast<Word*>(base + f.inGame) =
      std::string_view(reinterpret_cast<const char*>(bytes.data() + f.at + 1), bytes[f.at]);
}

bool StateLayout::Holds(const StateBytes& bytes) const {
  // The size comes first, since the loop reads at places up to size_. Numbers are not checked for
  // range, only truths and word lengths.
  if (bytes.size() != size_) return false;
  for (const Field& f : fields_) {
    const std::uint8_t value = bytes[f.at];
    if ((f.truth && value > 1) || (f.word && value > Word::kCapacity)) return false;
  }
  return true;
}

void StateLayout::Restore(Game& g, const StateBytes& bytes) const {
  for (const Field& f : fields_) RestoreField(g, f, bytes);
  // Any Location may have been set, so the place index is always brought up to date here.
  RecordsWritten(g, true);
}

// The records were written other than through their Edit accessors, as
// RESTORE writes them: what the engine keeps of them starts again.
void StateLayout::RecordsWritten(Game& g, bool moved) {
  g.Rooms.Unjournaled();
  g.Nouns.Unjournaled();
  g.Creatures.Unjournaled();
  // Must come after the records are written, as the index is taken from them; it is passed over
  // when no Location was among the values set.
  if (moved) PlacesFollowRecords(g);
}

void StateLayout::RestoreChanged(Game& g, const StateBytes& state, const Changes& changed) const {
  if (changed.empty()) return;
  // Sets only the values listed, so any other difference from the state stays. The place index is
  // followed once at the end, not for each value.
  bool moved = false;
  for (std::uint32_t i : changed) {
    RestoreField(g, fields_[i], state);
    moved = moved || fields_[i].location;
  }
  RecordsWritten(g, moved);
}

void StateLayout::ChildChanges(const Game& g, const StateBytes& start,
                               const std::uint32_t* fromStart, std::size_t count,
                               const Changes& changed, std::vector<std::uint32_t>& out) const {
  // Merges two ordered lists: older differences outside the changed values are kept, those inside
  // are dropped and worked out afresh against the start. If place 10 starts as 5 and the parent
  // had 7, its entry is 2567; a child with 9 gets 2569, and one back at 5 gets none. Entries are
  // appended, so out is not cleared.
  std::uint8_t now[1 + Word::kCapacity + 8];
  std::size_t k = 0;
  // Both lists are in the order of the bytes: the values changed are
  // numbered in it, and so are a state's differences.
  for (std::uint32_t i : changed) {
    const Field& f = fields_[i];
    for (; k < count && (fromStart[k] >> 8) < f.at; ++k) out.push_back(fromStart[k]);
    for (; k < count && (fromStart[k] >> 8) < f.at + f.size; ++k) {
    }
    Encode(g, f, now);
    // The place has 24 bits of the entry, so states must stay below 2^24 bytes.
    for (std::uint32_t b = 0; b < f.size; ++b)
      if (now[b] != start[f.at + b]) out.push_back((f.at + b) << 8 | now[b]);
  }
  for (; k < count; ++k) out.push_back(fromStart[k]);
}

void StateLayout::Patch(const Game& g, const Changes& changed, StateBytes& state) const {
  for (std::uint32_t i : changed) Encode(g, fields_[i], state.data() + fields_[i].at);
}

std::uint64_t StateLayout::Key(const StateBytes& bytes) const {
  // The sum wraps at 64 bits and does not depend on order, which is what lets KeyAfter replace
  // single terms.
  std::uint64_t key = 0;
  for (const Field& f : fields_)
    if (f.counts)
      for (std::uint32_t b = f.at; b < f.at + f.size; ++b) key += Scatter(b, bytes[b]);
  return key;
}

std::uint64_t StateLayout::KeyAfter(const Game& g, const StateBytes& state, std::uint64_t key,
                                    const Changes& changed) const {
  // The state must still hold the old bytes, so this has to run before Patch writes to it:
  // afterwards old and new would agree and the key would not move.
  std::uint8_t now[1 + Word::kCapacity + 8];
  for (std::uint32_t i : changed) {
    const Field& f = fields_[i];
    if (!f.counts) continue;
    Encode(g, f, now);
    // Takes out the old byte's term and adds the new one. Wrapping arithmetic keeps this exact, so
    // the result equals Key of the patched state.
    for (std::uint32_t b = 0; b < f.size; ++b)
      if (now[b] != state[f.at + b])
        key += Scatter(f.at + b, now[b]) - Scatter(f.at + b, state[f.at + b]);
  }
  return key;
}

bool StateLayout::ScoreAloneChanged(const Changes& changed) const {
  bool score = false;
  for (std::uint32_t i : changed) {
    // Changes to values left out of comparisons do not spoil the answer; if nothing that counts
    // changed, the answer is false.
    if (!fields_[i].counts) continue;
    if (i != bonus_) return false;
    score = true;
  }
  return score;
}

void EnterBetweenLines(Game& g, const StateLayout& layout, const StateBytes& state) {
  // Restore does not check the bytes, so they must be of this layout's size and hold valid values.
  layout.Restore(g, state);
  ResetBetweenLines(g);
}

void ApplyInto(const StateBytes& base, const std::uint32_t* changes, std::size_t count,
               StateBytes& out) {
  // Starting from a full copy, a count of 0 gives base itself. The entry 2569 writes 9 at place
  // 10; each place must lie within base.
  out = base;
  for (std::size_t i = 0; i < count; ++i)
    out[changes[i] >> 8] = static_cast<std::uint8_t>(changes[i] & 0xFF);
}

}  // namespace plove::toolkit::play
