#include "toolkit/search/play_search.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "database/turns.h"
#include "flow/main_loop.h"
#include "platform/memory_console.h"
#include "platform/temporaries.h"
#include "toolkit/description/packer.h"
#include "toolkit/search/play_player.h"

namespace plove::toolkit::play {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kWon = "You have won";
// The states one worker takes at a time; a level is played a chunk of
// them after another, each chunk on every core and then merged in order.
constexpr std::size_t kChunk = 512;
// The states at the edge of the winnable ones that are played again to
// name the moves that leave them.
constexpr std::size_t kDeadEndsLooked = 400;
constexpr std::uint32_t kNoParent = std::numeric_limits<std::uint32_t>::max();

// What a node's moves can do besides leading to another state.
enum Mark : std::uint8_t { kWins = 1, kDies = 2, kEnds = 4 };

// A growing list kept in blocks of a fixed size: it never copies what it
// holds to grow, so its peak is what it holds and one block more, where a
// vector briefly holds its old and its new buffer, twice as large.
template <typename T>
class Blocks {
 public:
  void push_back(T v) {
    if (size_ == blocks_.size() * kSize) blocks_.push_back(std::make_unique<T[]>(kSize));
    blocks_[size_ / kSize][size_ % kSize] = v;
    ++size_;
  }
  T& operator[](std::size_t i) { return blocks_[i / kSize][i % kSize]; }
  const T& operator[](std::size_t i) const { return blocks_[i / kSize][i % kSize]; }
  const T& back() const { return (*this)[size_ - 1]; }
  std::size_t size() const { return size_; }

 private:
  static constexpr std::size_t kSize = 1 << 16;
  std::vector<std::unique_ptr<T[]>> blocks_;
  std::size_t size_ = 0;
};

// The states found, by their 64-bit fingerprint: an open table of node
// numbers, the fingerprints themselves kept by the nodes. Two states are
// taken for one when their fingerprints agree, which for n states happens
// by chance with a likelihood of about n * n / 2^65.
class Fingerprints {
 public:
  long Find(std::uint64_t key, const Blocks<std::uint64_t>& keys) const {
    if (slots_.empty()) return -1;
    for (std::size_t i = key & mask_;; i = (i + 1) & mask_) {
      std::uint32_t s = slots_[i];
      if (s == 0) return -1;
      if (keys[s - 1] == key) return s - 1;
    }
  }
  void Insert(std::uint64_t key, std::uint32_t node, const Blocks<std::uint64_t>& keys) {
    if ((count_ + 1) * 4 > slots_.size() * 3) Grow(keys);
    Place(key, node);
    ++count_;
  }

 private:
  void Place(std::uint64_t key, std::uint32_t node) {
    std::size_t i = key & mask_;
    while (slots_[i] != 0) i = (i + 1) & mask_;
    slots_[i] = node + 1;
  }
  void Grow(const Blocks<std::uint64_t>& keys) {
    std::vector<std::uint32_t> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, 0);
    mask_ = slots_.size() - 1;
    for (std::uint32_t s : old)
      if (s != 0) Place(keys[s - 1], s - 1);
  }
  std::vector<std::uint32_t> slots_;
  std::size_t mask_ = 0, count_ = 0;
};

// What one command from a state came to, as a worker found it.
struct Step {
  Result result = Result::Nothing;
  std::uint8_t room = 0;
  int score = 0;
  std::uint64_t key = 0;
  std::string line;  // when it may be new, or ends the game
  int answer = -1;
  // A new state's difference from the start, in its node's list.
  std::uint32_t changesAt = 0, changesCount = 0;
  int killer = 0;     // the message that killed, or 0
  std::string words;  // what killed, or why the game broke off, to quote
};

// What the commands from one state came to, their states' differences
// kept together.
struct Played {
  std::vector<Step> steps;
  std::vector<std::uint32_t> changes;
};

// The game's own words without their numbers (a count of turns), which
// tell no death from another.
std::string WithoutNumbers(const std::string& words) {
  std::string out = "-";
  for (char c : words)
    if (c < '0' || c > '9') out.push_back(c);
  return out;
}

class Searcher {
 public:
  Searcher(const std::string& path, const GameDescription& d, const Limits& limits)
      : limits_(limits), texts_(d, *d.game) {
    auto first = std::make_unique<Player>(path, limits.seed, texts_);
    layout_ = std::make_unique<StateLayout>(first->game());
    moves_ = std::make_unique<Moves>(first->game());
    players_.push_back(std::move(first));
    for (int j = 1; j < limits.jobs; ++j)
      players_.push_back(std::make_unique<Player>(path, limits.seed, texts_));
    for (auto& p : players_) p->Prepare(*layout_);
    root_ = players_[0]->Start();
    AddNode(kNoParent, 0, -1, players_[0]->game().PlayerRoom, layout_->Key(root_), {nullptr, 0});
    std::swap(level_, next_);
  }

  Outcome Run(const std::function<void(const Progress&)>& progress) {
    start_ = Clock::now();
    bool stopped = false;
    for (std::size_t begin = 0, end = 1; begin < end && !stopped; begin = end, end = keys_.size()) {
      next_.first = end;
      level_.keys.clear();
      for (std::size_t n = begin; n < end; ++n) level_.keys.push_back(keys_[n]);
      // Each chunk is merged while the next is played: only the merge
      // touches the nodes, and it takes the chunks in order.
      std::vector<Played> played;
      std::size_t playedAt = 0;
      for (std::size_t chunk = begin; chunk < end; chunk += kChunk) {
        if (full_ || Seconds() >= limits_.seconds) {
          stopped = true;
          break;
        }
        std::thread merger;
        if (!played.empty())
          merger = std::thread([this, &played, playedAt] { Merge(playedAt, played); });
        std::vector<Played> steps = ExpandChunk(chunk, std::min(end, chunk + kChunk));
        if (merger.joinable()) merger.join();
        played = std::move(steps);
        playedAt = chunk;
        if (progress)
          progress(Progress{static_cast<long>(keys_.size()), Depth(chunk), out_.bestScore});
      }
      if (!played.empty()) Merge(playedAt, played);
      levels_.push_back(static_cast<std::uint32_t>(keys_.size()));
      std::swap(level_, next_);
      next_.changes.clear();
      next_.at.clear();
    }
    out_.exhausted = !stopped && !full_;
    Finish();
    return std::move(out_);
  }

 private:
  // A state's difference from the start.
  struct Span {
    const std::uint32_t* changes;
    std::size_t count;
  };

  // The states of one level as their differences from the start.
  struct Level {
    std::size_t first = 0;            // its first node
    std::vector<std::uint64_t> keys;  // by node, as the merge may move keys_
    std::vector<std::uint32_t> changes;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> at;  // by node: where, how many
  };

  double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

  int LineNumber(const std::string& line) {
    auto [it, added] = lineNumbers_.emplace(line, static_cast<int>(lines_.size()));
    if (added) lines_.push_back(line);
    return it->second;
  }

  int LineOf(std::size_t n) const { return static_cast<int>(move_[n] >> 8); }
  int AnswerOf(std::size_t n) const { return static_cast<int>(move_[n] & 0xFF) - 1; }
  // The level a node lies in: its commands from the start.
  int Depth(std::size_t n) const {
    return static_cast<int>(std::upper_bound(levels_.begin(), levels_.end(), n) - levels_.begin()) -
           1;
  }

  std::uint32_t AddNode(std::uint32_t parent, int line, int answer, int room, std::uint64_t key,
                        Span changes) {
    auto n = static_cast<std::uint32_t>(keys_.size());
    parent_.push_back(parent);
    move_.push_back(static_cast<std::uint32_t>(line) << 8 | static_cast<std::uint32_t>(answer + 1));
    room_.push_back(static_cast<std::uint8_t>(room));
    marks_.push_back(0);
    keys_.push_back(key);
    seen_.Insert(key, n, keys_);
    next_.at.emplace_back(static_cast<std::uint32_t>(next_.changes.size()),
                          static_cast<std::uint32_t>(changes.count));
    next_.changes.insert(next_.changes.end(), changes.changes, changes.changes + changes.count);
    return n;
  }

  // The typed lines from the start to node n, then one more when given.
  Way WayTo(std::uint32_t n, const std::string* line, int answer) const {
    Way way;
    if (line) {
      if (answer >= 0) way.push_back(moves_->Answers()[answer]);
      way.push_back(*line);
    }
    for (; n != 0 && n != kNoParent; n = parent_[n]) {
      if (AnswerOf(n) >= 0) way.push_back(moves_->Answers()[AnswerOf(n)]);
      way.push_back(lines_[LineOf(n)]);
    }
    return Way(way.rbegin(), way.rend());
  }

  std::vector<Played> ExpandChunk(std::size_t begin, std::size_t end) {
    std::vector<Played> steps(end - begin);
    std::atomic<std::size_t> next{begin};
    auto work = [&](Player& p) {
      StateBytes state;
      for (std::size_t n; (n = next++) < end;) {
        auto [at, count] = level_.at[n - level_.first];
        ApplyInto(root_, level_.changes.data() + at, count, state);
        steps[n - begin] = Expand(p, state, level_.keys[n - level_.first],
                                  Span{level_.changes.data() + at, count});
      }
    };
    const std::size_t workers = std::min(players_.size(), end - begin);
    if (workers <= 1) {
      work(*players_[0]);
      return steps;
    }
    std::vector<std::thread> threads;
    for (std::size_t w = 1; w < workers; ++w) threads.emplace_back(work, std::ref(*players_[w]));
    work(*players_[0]);
    for (std::thread& t : threads) t.join();
    return steps;
  }

  // Every sensible command from a state, played; what each came to.
  Played Expand(Player& p, const StateBytes& state, std::uint64_t key, Span fromStart) const {
    Played steps;
    p.Enter(state);
    const int score = CurrentScore(p.game());
    for (const std::string& line : moves_->In(p.game())) {
      Result r = p.Play(line, nullptr);
      if (r != Result::Asked) {
        Take(p, r, line, -1, key, fromStart, score, steps);
        p.Back();
        continue;
      }
      p.Notice();
      for (std::size_t a = 0; a < moves_->Answers().size(); ++a) {
        p.Back();
        r = p.Play(line, &moves_->Answers()[a]);
        Take(p, r, line, static_cast<int>(a), key, fromStart, score, steps);
      }
      p.Back();
    }
    return steps;
  }

  void Take(Player& p, Result r, const std::string& line, int answer, std::uint64_t fromKey,
            Span fromStart, int score, Played& played) const {
    p.Notice();
    if (r == Result::Asked || r == Result::Nothing) return;
    Step s;
    s.result = r;
    s.room = static_cast<std::uint8_t>(p.game().PlayerRoom);
    s.answer = answer;
    if (r == Result::State) {
      // A state the same as another may still show something new (a thing
      // taken that changes nothing else).
      if (p.Changed().empty()) return;
      p.Sight();
      s.key = p.KeyAfter(fromKey);
      if (s.key == fromKey) return;
      if (layout_->ScoreAloneChanged(p.Changed()) && (s.score = CurrentScore(p.game())) > score) {
        s.result = Result::Farmed;
      } else {
        // Whether it is new the merge tells; its difference from the start
        // follows from the state's and what the play changed.
        s.changesAt = static_cast<std::uint32_t>(played.changes.size());
        layout_->ChildChanges(p.game(), root_, fromStart.changes, fromStart.count, p.Changed(),
                              played.changes);
        s.changesCount = static_cast<std::uint32_t>(played.changes.size()) - s.changesAt;
        s.line = line;
      }
    }
    if (s.result != Result::State) {
      if (r != Result::State) {
        p.Sight();
        s.score = CurrentScore(p.game());
      }
      s.line = line;
    }
    if (r == Result::Died) std::tie(s.killer, s.words) = p.Killer();
    if (r == Result::Broken) s.words = p.Failure();
    played.steps.push_back(std::move(s));
  }

  // The steps of a chunk's nodes, taken in the nodes' order: what one core
  // would have found.
  void Merge(std::size_t begin, const std::vector<Played>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
      const auto n = static_cast<std::uint32_t>(begin + i);
      edgeStart_.push_back(static_cast<std::uint32_t>(edges_.size()));
      for (const Step& s : steps[i].steps) Merge(n, s, steps[i].changes);
    }
  }

  void Merge(std::uint32_t n, const Step& s, const std::vector<std::uint32_t>& changes) {
    out_.bestScore = std::max(out_.bestScore, s.score);
    switch (s.result) {
      case Result::Won:
        marks_[n] |= kWins;
        TakeWin(n, s);
        return;
      case Result::Died:
        marks_[n] |= kDies;
        if (deathCauses_.insert(s.killer ? std::to_string(s.killer) : WithoutNumbers(s.words))
                .second)
          out_.deaths.push_back({s.room, s.words, WayTo(n, &s.line, s.answer)});
        return;
      case Result::Ended:
        marks_[n] |= kEnds;
        if (out_.endings.size() < 5) out_.endings.push_back(WayTo(n, &s.line, s.answer));
        return;
      case Result::Broken:
        marks_[n] |= kEnds;
        if (failures_.insert(s.words).second)
          out_.failures.push_back({s.room, s.words, WayTo(n, &s.line, s.answer)});
        return;
      case Result::Farmed:
        if (farmed_.insert(s.line).second)
          out_.farms.push_back({room_[n], s.line, WayTo(n, &s.line, s.answer)});
        return;
      case Result::Asked:
      case Result::Nothing:
        return;
      case Result::State:
        break;
    }
    long to = seen_.Find(s.key, keys_);
    if (to < 0) {
      if (static_cast<long>(keys_.size()) >= limits_.states) {
        full_ = true;
        return;
      }
      to = AddNode(n, LineNumber(s.line), s.answer, s.room, s.key,
                   Span{changes.data() + s.changesAt, s.changesCount});
    }
    for (std::size_t e = edgeStart_.back(); e < edges_.size(); ++e)
      if (edges_[e] == static_cast<std::uint32_t>(to)) return;
    edges_.push_back(static_cast<std::uint32_t>(to));
  }

  // The first win found is the shortest; the first with a higher score
  // than any before is the shortest to that score.
  void TakeWin(std::uint32_t n, const Step& s) {
    const int commands = Depth(n) + 1;
    if (!out_.won) out_.shortest = {WayTo(n, &s.line, s.answer), commands, s.score};
    if (!out_.won || s.score > out_.walkthrough.score)
      out_.walkthrough = {WayTo(n, &s.line, s.answer), commands, s.score};
    out_.won = true;
  }

  void Finish() {
    out_.states = static_cast<long>(keys_.size());
    out_.seconds = Seconds();
    out_.jobs = static_cast<int>(players_.size());
    Sightings seen;
    for (auto& p : players_) seen.Join(p->Seen());
    out_.roomsEntered = seen.roomsEntered;
    out_.nounsSeen = seen.nounsSeen;
    out_.nounsTaken = seen.nounsTaken;
    out_.creaturesMet = seen.creaturesMet;
    out_.flagsSet = seen.flagsSet;
    out_.messagesShown = seen.messagesShown;
    out_.questionsAsked = seen.questionsAsked;
    out_.bestScore = std::max(out_.bestScore, seen.bestScore);
    out_.depth = Depth(keys_.size() - 1);
    for (std::size_t i = 0; i < keys_.size(); ++i)
      if (Depth(i) == out_.depth) out_.lastRooms.insert(room_[i]);
    if (limits_.shortest) out_.walkthrough = out_.shortest;
    if (out_.won && out_.exhausted) FindDeadEnds();
  }

  std::pair<std::size_t, std::size_t> EdgesOf(std::size_t n) const {
    return {edgeStart_[n], n + 1 < edgeStart_.size() ? edgeStart_[n + 1] : edges_.size()};
  }

  // The states from which a win can still be reached: those with a winning
  // move, and every state with a move into one. Most moves lead deeper,
  // so a pass from the deepest state up settles nearly all at once.
  std::vector<bool> Winnable() const {
    std::vector<bool> w(keys_.size());
    for (std::size_t n = 0; n < keys_.size(); ++n) w[n] = (marks_[n] & kWins) != 0;
    for (bool changed = true; changed;) {
      changed = false;
      for (std::size_t n = keys_.size(); n-- > 0;) {
        if (w[n]) continue;
        auto [from, to] = EdgesOf(n);
        for (std::size_t e = from; e < to && !w[n]; ++e)
          if (w[edges_[e]]) w[n] = changed = true;
      }
    }
    return w;
  }

  void FindDeadEnds() {
    const std::vector<bool> w = Winnable();
    std::vector<std::uint32_t> edge;
    bool polite = false;
    for (std::size_t n = 0; n < keys_.size(); ++n) {
      if (!w[n]) {
        ++out_.unwinnableStates;
        continue;
      }
      polite = polite || (marks_[n] & (kDies | kEnds)) != 0;
      auto [from, to] = EdgesOf(n);
      for (std::size_t e = from; e < to; ++e)
        if (!w[edges_[e]]) {
          edge.push_back(static_cast<std::uint32_t>(n));
          break;
        }
    }
    out_.cruelty = !edge.empty() ? Cruelty::CanBecomeUnwinnable
                   : polite      ? Cruelty::Polite
                                 : Cruelty::Merciful;
    std::set<std::pair<std::string, int>> told;
    for (std::size_t i = 0; i < edge.size() && i < kDeadEndsLooked; ++i)
      NameDeadEnds(edge[i], w, told);
    std::stable_sort(out_.deadEnds.begin(), out_.deadEnds.end(),
                     [](const DeadEnd& a, const DeadEnd& b) { return a.room < b.room; });
  }

  // Plays the moves of state n again to find those that leave the
  // winnable states, each told once for its command and room.
  void NameDeadEnds(std::uint32_t n, const std::vector<bool>& w,
                    std::set<std::pair<std::string, int>>& told) {
    Player& p = *players_[0];
    const StateBytes state = Reach(p, n);
    p.Enter(state);
    for (const std::string& line : moves_->In(p.game())) {
      const bool asked = p.Play(line, nullptr) == Result::Asked;
      for (std::size_t a = 0; a < (asked ? moves_->Answers().size() : 1); ++a) {
        p.Back();
        if (p.Play(line, asked ? &moves_->Answers()[a] : nullptr) != Result::State) continue;
        long to = seen_.Find(p.KeyAfter(keys_[n]), keys_);
        if (to < 0 || w[to]) continue;
        const std::string typed = asked ? line + " / " + moves_->Answers()[a] : line;
        if (!told.insert({typed, room_[n]}).second) continue;
        auto in = std::find_if(out_.deadEnds.begin(), out_.deadEnds.end(),
                               [&](const DeadEnd& e) { return e.room == room_[n]; });
        if (in == out_.deadEnds.end())
          out_.deadEnds.push_back(
              {room_[n], {typed}, WayTo(n, &line, asked ? static_cast<int>(a) : -1)});
        else
          in->commands.push_back(typed);
      }
      p.Back();
    }
  }

  // Plays the way to node n from the start; its state.
  StateBytes Reach(Player& p, std::uint32_t n) {
    std::vector<std::uint32_t> path;
    for (std::uint32_t m = n; m != 0; m = parent_[m]) path.push_back(m);
    StateBytes state = root_;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
      p.Enter(state);
      const int answer = AnswerOf(*it);
      p.Play(lines_[LineOf(*it)], answer >= 0 ? &moves_->Answers()[answer] : nullptr);
      state = p.After();
    }
    return state;
  }

  Limits limits_;
  Texts texts_;
  std::vector<std::unique_ptr<Player>> players_;
  std::unique_ptr<StateLayout> layout_;
  std::unique_ptr<Moves> moves_;
  StateBytes root_;
  // The nodes, one entry each: how they were reached and what they are.
  Blocks<std::uint32_t> parent_;
  Blocks<std::uint32_t> move_;               // the line that led there << 8 | its answer + 1
  std::vector<std::uint32_t> levels_{0, 1};  // the first node of each level
  Blocks<std::uint8_t> room_, marks_;
  Blocks<std::uint64_t> keys_;
  Fingerprints seen_;
  // The moves between them: node n's lead to edges_[edgeStart_[n] ...].
  Blocks<std::uint32_t> edgeStart_, edges_;
  Level level_, next_;
  bool full_ = false;  // a new state was left out at the bound
  std::vector<std::string> lines_;
  std::unordered_map<std::string, int> lineNumbers_;
  std::set<std::string> deathCauses_, farmed_, failures_;
  Clock::time_point start_;
  Outcome out_;
};

// A folder of its own for the game files packed from a description,
// removed with everything in it when the search is over, when the files
// cannot be written, and when a signal stops the program.
class PackedGame {
 public:
  explicit PackedGame(const GameDescription& d) : dir_("plove-play") {
    WriteGameFiles(PackGame(d), dir_.Path(), d.name);
  }
  std::string Path(const GameDescription& d) const { return dir_.Path() + "/" + d.name; }

 private:
  TemporaryFolder dir_;
};

std::string SaveDirOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

Outcome SearchDescription(const GameDescription& d, const Limits& limits,
                          const std::function<void(const Progress&)>& progress) {
  PackedGame packed(d);
  return Search(packed.Path(d), d, limits, progress);
}

Outcome Search(const std::string& path, const GameDescription& d, const Limits& limits,
               const std::function<void(const Progress&)>& progress) {
  Searcher s(path, d, limits);
  Outcome out = s.Run(progress);
  if (out.won) out.checked = PlaysToWin(path, out.walkthrough.way, limits.seed);
  return out;
}

bool PlaysToWin(const std::string& path, const Way& way, std::uint32_t seed) {
  auto g = std::make_unique<Game>();
  MemoryConsole io(true);
  g->Io = &io;
  g->Opt.Plain = true;
  g->Opt.HasSeed = true;
  g->Opt.Seed = seed;
  g->SaveDir = SaveDirOf(path);
  for (const std::string& line : way) io.TypeLine(line);
  RunGame(*g, GameArguments{{path}});
  return io.Transcript().find(kWon) != std::string::npos;
}

}  // namespace plove::toolkit::play
