#include "toolkit/play_search.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "database/locations.h"
#include "database/turns.h"
#include "flow/main_loop.h"
#include "platform/files.h"
#include "platform/memory_console.h"
#include "toolkit/packer.h"
#include "toolkit/play_moves.h"
#include "toolkit/play_state.h"
#include "verbs/dispatcher.h"

namespace plove::toolkit::play {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kWon = "You have won";

// A game played in memory: the model, its console, started once.
struct Engine {
  std::unique_ptr<Game> g = std::make_unique<Game>();
  MemoryConsole io{true};

  Engine(const std::string& path, std::uint32_t seed, const std::string& saveDir) {
    // The game keeps the address of this member, so an Engine has to stay where it was built.
    g->Io = &io;
    g->Opt.Plain = true;
    g->Opt.HasSeed = true;
    g->Opt.Seed = seed;
    g->SaveDir = saveDir;
    if (!StartGame(*g, GameArguments{{path}}))
      throw std::runtime_error("cannot start the game " + path);
  }
};

// "games/cave" gives "games", "cave" gives "." and "/cave" gives "/".
std::string SaveDirOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

// Text as the search compares it: every run of blanks and line ends one
// blank, so that where the screen wrapped a line does not matter.
std::string Squeezed(std::string_view text) {
  std::string out;
  for (char c : text) {
    // A backslash counts as a blank too. Blanks at the start are dropped altogether, while one at
    // the end may remain.
    if (c == '\n' || c == '\r' || c == '\\') c = ' ';
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out.push_back(c);
  }
  return out;
}

// The longest stretch of a text's first line that no substitution changes;
// empty when none is long enough to be recognised.
std::string Fragment(const Text& t) {
  if (!t) return {};
  for (const std::string& line : *t) {
    std::string best, piece;
    // The added # closes the last piece, which would otherwise never be compared. "You have #
    // coins left" splits into "You have " and " coins left"; the second is longer and is returned
    // as "coins left".
    for (char c : line + "#") {
      if (c == '#' || c == '$') {
        if (piece.size() > best.size()) best = piece;
        piece.clear();
      } else {
        piece.push_back(c);
      }
    }
    best = Squeezed(best);
    while (!best.empty() && best.front() == ' ') best.erase(0, 1);
    while (!best.empty() && best.back() == ' ') best.pop_back();
    if (best.size() > 40) best.resize(40);
    if (best.size() >= 6) return best;
    // The first line that is not blank decides: if it has no usable piece, later lines are not
    // tried.
    if (!Squeezed(line).empty() && Squeezed(line) != " ") return {};
  }
  return {};
}

// What the game said last before the player died.
std::string LastWords(const std::string& transcript) {
  std::size_t end = transcript.rfind("*** You have died ***");
  if (end == std::string::npos) end = transcript.size();
  // Steps back over the blank lines before the death notice: "You fall.", two line ends and the
  // notice give "You fall.". Without a notice the end of the transcript serves instead.
  std::size_t stop = transcript.find_last_not_of(" \n", end == 0 ? 0 : end - 1);
  if (stop == std::string::npos) return {};
  std::size_t start = transcript.rfind('\n', stop);
  start = start == std::string::npos ? 0 : start + 1;
  return transcript.substr(start, stop + 1 - start);
}

// The same without its numbers (a count of turns), which tell no death
// from another.
std::string Cause(const std::string& words) {
  std::string cause;
  for (char c : words)
    if (c < '0' || c > '9') cause.push_back(c);
  return cause;
}

// State means play can go on from here. Asked means the input ran out while the player was still
// alive. Nothing covers an answer left unread and a main loop that would stop without a win, death
// or ending.
enum class Result { State, Won, Died, Ended, Asked, Nothing };

class Searcher {
 public:
  Searcher(const std::string& path, const GameDescription& d, const Limits& limits)
      : engine_(path, limits.seed, SaveDirOf(path)),
        g_(*engine_.g),
        layout_(g_),
        moves_(g_),
        limits_(limits) {
    // A text too short to be recognised counts as shown: play cannot tell.
    for (int m = 1; m <= kMaxMessages; ++m) {
      std::string f = Fragment(d.messages[m]);
      if (f.empty())
        out_.messagesShown.insert(m);
      else
        messages_.push_back({m, f});
    }
    for (int q = 1; q <= kMaxQuestions; ++q) {
      std::string text = Squeezed(g_.Questions[q].view());
      while (!text.empty() && text.front() == ' ') text.erase(0, 1);
      if (text.size() > 40) text.resize(40);
      if (text.size() < 6)
        out_.questionsAsked.insert(q);
      else
        questions_.push_back({q, text});
    }
    root_ = layout_.Capture(g_);
    // The opening text has to be read here, after the lists are filled and before the first Enter
    // clears the transcript.
    Notice(engine_.io.Transcript());
    nodes_.push_back(Node{});
    nodes_.back().room = g_.PlayerRoom;
    seen_.insert(layout_.Key(root_));
    Sight();
  }

  Outcome Run(const std::function<void(const Progress&)>& progress) {
    start_ = Clock::now();
    auto lastShown = start_;
    for (std::size_t next = 0; next < nodes_.size(); ++next) {
      // The bounds are tested between nodes, so an expansion once begun runs to its end even past
      // the time limit.
      if (Bounded()) break;
      Expand(static_cast<int>(next));
      if (progress && Clock::now() - lastShown > std::chrono::milliseconds(250)) {
        lastShown = Clock::now();
        progress(Progress{static_cast<long>(nodes_.size()), nodes_[next].depth, out_.bestScore});
      }
      expanded_ = next + 1;
    }
    // Both tests are needed: the last node may be expanded in full and still have had a new state
    // turned away at the bound.
    out_.exhausted = !full_ && expanded_ == nodes_.size();
    out_.states = static_cast<long>(nodes_.size());
    out_.seconds = Seconds();
    for (std::size_t i = 0; i < nodes_.size(); ++i)
      out_.depth = std::max(out_.depth, nodes_[i].depth);
    for (std::size_t i = 0; i < nodes_.size(); ++i)
      if (nodes_[i].depth == out_.depth) out_.lastRooms.insert(nodes_[i].room);
    return out_;
  }

 private:
  // One state in the tree of ways. line and answer are indexes into lines_ and the answers, with
  // -1 for none. The difference is taken from root_, not from the parent, so a state is rebuilt in
  // one step.
  struct Node {
    int parent = -1;
    int line = -1, answer = -1;
    int depth = 0;
    int room = 0;
    Difference difference;
  };
  struct Recognised {
    int number;
    std::string text;
  };

  double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }
  bool Bounded() const { return full_ || Seconds() >= limits_.seconds; }

  int LineNumber(const std::string& line) {
    auto [it, added] = lineNumbers_.emplace(line, static_cast<int>(lines_.size()));
    if (added) lines_.push_back(line);
    return it->second;
  }

  // The lines from the start to node n, then one more command.
  Way WayTo(int n, int line, int answer) const {
    // Built from the end backwards, so an answer goes in before the line that raised its question,
    // and the reversed copy puts them right. The walk stops at node 0, the start, which has no
    // line.
    Way way;
    if (line >= 0) {
      if (answer >= 0) way.push_back(moves_.Answers()[answer]);
      way.push_back(lines_[line]);
    }
    for (; n > 0; n = nodes_[n].parent) {
      if (nodes_[n].answer >= 0) way.push_back(moves_.Answers()[nodes_[n].answer]);
      way.push_back(lines_[nodes_[n].line]);
    }
    return Way(way.rbegin(), way.rend());
  }

  // Sets the game to a state between two typed lines.
  void Enter(const StateBytes& state) {
    EnterBetweenLines(g_, layout_, state);
    engine_.io.ClearTranscript();
  }

  Result Play(const StateBytes& state, const std::string& line, const std::string* answer) {
    Enter(state);
    engine_.io.TypeLine(line);
    if (answer) engine_.io.TypeLine(*answer);
    try {
      PlayTypedLine(g_);
    } catch (const EndOfInput&) {
      // A game that asks for more input after a death still counts as a death.
      return g_.PlayerDead ? Result::Died : Result::Asked;
    }
    if (engine_.io.KeysLeft() > 0) {
      // The answer was not asked for: as a walkthrough line it would be
      // read as the next command.
      while (engine_.io.KeysLeft() > 0) engine_.io.ReadKey();
      return Result::Nothing;
    }
    if (g_.GameWon) return Result::Won;
    if (g_.PlayerDead) return Result::Died;
    if (g_.GameOver) return Result::Ended;
    if (MainLoopEnds(g_)) return Result::Nothing;
    return Result::State;
  }

  void Expand(int n) {
    const StateBytes state = Apply(root_, nodes_[n].difference);
    const std::uint64_t key = layout_.Key(state);
    Enter(state);
    // The list is made once, while the game is in the state Enter set; the plays inside the loop
    // change the game but not the list.
    for (const std::string& line : moves_.In(g_)) {
      Result r = Play(state, line, nullptr);
      if (r == Result::Asked) {
        for (std::size_t a = 0; a < moves_.Answers().size(); ++a) {
          r = Play(state, line, &moves_.Answers()[a]);
          Take(n, key, r, LineNumber(line), static_cast<int>(a));
        }
        continue;
      }
      Take(n, key, r, LineNumber(line), -1);
    }
  }

  // What one command from node n came to.
  void Take(int n, std::uint64_t parentKey, Result r, int line, int answer) {
    Notice(engine_.io.Transcript());
    if (r == Result::Won || r == Result::Died || r == Result::Ended) Sight();
    switch (r) {
      case Result::Won:
        // The first win found is the shortest; the search goes on for what
        // no way reaches.
        if (out_.won) return;
        out_.won = true;
        out_.walkthrough = WayTo(n, line, answer);
        // From a node at depth 4 the win takes 5 commands, even if answers make the way longer.
        out_.winCommands = nodes_[n].depth + 1;
        return;
      case Result::Died:
        // Only the first death with a given cause is kept, and breadth first that is a shortest
        // one. The text stored keeps its numbers.
        if (std::string said = LastWords(engine_.io.Transcript());
            deathCauses_.insert(Cause(said)).second)
          out_.deaths.push_back({g_.PlayerRoom, said, WayTo(n, line, answer)});
        return;
      case Result::Ended:
        if (out_.endings.size() < 5) out_.endings.push_back(WayTo(n, line, answer));
        return;
      case Result::Asked:
      case Result::Nothing:
        return;
      case Result::State:
        break;
    }
    StateBytes state = layout_.Capture(g_);
    std::uint64_t key = layout_.Key(state);
    // This comes before the test for known states because the key leaves some values out. Taking a
    // noun that cannot matter leads to a known key, yet the noun must still count as taken.
    Sight();
    if (key == parentKey || seen_.count(key)) return;
    // Known states have already returned, so a game with exactly as many states as the limit can
    // still be exhausted.
    if (static_cast<long>(nodes_.size()) >= limits_.states) {
      full_ = true;
      return;
    }
    seen_.insert(key);
    Node node;
    node.parent = n;
    node.line = line;
    node.answer = answer;
    node.depth = nodes_[n].depth + 1;
    node.room = g_.PlayerRoom;
    node.difference = Differ(root_, state);
    nodes_.push_back(std::move(node));
  }

  // What the state g is in shows the player.
  void Sight() {
    out_.roomsEntered.insert(g_.PlayerRoom);
    out_.bestScore = std::max<int>(out_.bestScore, CurrentScore(g_));
    // What lies in the dark is not seen; what is in hand is.
    const bool lit = IsLit(g_);
    for (int n = kFirstNoun; g_.IsNoun(n); ++n) {
      if (!IsPresent(g_, n)) continue;
      ObjectNumber at = LocationOf(g_, n);
      bool held = at == LOC_CARRIED || at == LOC_WORN;
      if (held) out_.nounsTaken.insert(n);
      if (held || lit) out_.nounsSeen.insert(n);
    }
    for (int c = kFirstCreature; g_.IsCreature(c) && lit; ++c)
      if (IsPresent(g_, c)) out_.creaturesMet.insert(c);
    for (int f = 1; f < static_cast<int>(g_.Flags.size()); ++f)
      if (g_.Flags[f]) out_.flagsSet.insert(f);
  }

  // The messages and questions a command printed.
  void Notice(const std::string& transcript) {
    if (transcript.empty() || (messages_.empty() && questions_.empty())) return;
    std::string text = Squeezed(transcript);
    auto look = [&](std::vector<Recognised>& texts, std::set<int>& shown) {
      for (std::size_t i = 0; i < texts.size();) {
        if (texts[i].text.empty() || text.find(texts[i].text) == std::string::npos) {
          ++i;
          continue;
        }
        shown.insert(texts[i].number);
        // A text is looked for until it is first found. i stays put, since the next text moves
        // into its place.
        texts.erase(texts.begin() + static_cast<long>(i));
      }
    };
    look(messages_, out_.messagesShown);
    look(questions_, out_.questionsAsked);
  }

  // The order of these four matters: members are built as declared, and the layout and moves read
  // the game that engine_ has started.
  Engine engine_;
  Game& g_;
  StateLayout layout_;
  Moves moves_;
  Limits limits_;
  StateBytes root_;
  std::vector<Node> nodes_;
  std::size_t expanded_ = 0;
  bool full_ = false;  // a new state was left out at the bound
  std::unordered_set<std::uint64_t> seen_;
  std::vector<std::string> lines_;
  std::unordered_map<std::string, int> lineNumbers_;
  std::vector<Recognised> messages_, questions_;
  std::set<std::string> deathCauses_;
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

}  // namespace

Outcome SearchDescription(const GameDescription& d, const Limits& limits,
                          const std::function<void(const Progress&)>& progress) {
  // Has to live until Search returns, because the replay of a win reads the files again.
  PackedGame packed(d);
  return Search(packed.Path(d), d, limits, progress);
}

Outcome Search(const std::string& path, const GameDescription& d, const Limits& limits,
               const std::function<void(const Progress&)>& progress) {
  Searcher s(path, d, limits);
  Outcome out = s.Run(progress);
  // The search jumps between restored states; the replay types the whole way in one run, which
  // shows whether the win holds without restoring.
  if (out.won) out.checked = PlaysToWin(path, out.walkthrough, limits.seed);
  return out;
}

// The options have to match those of Engine, above all the seed, or chance may fall differently
// than in the search. The lines are typed ahead, and the win is judged by the printed text.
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
