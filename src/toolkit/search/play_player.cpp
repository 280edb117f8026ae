#include "toolkit/search/play_player.h"

#include <algorithm>
#include <stdexcept>

#include "database/light.h"
#include "database/loader.h"
#include "database/locations.h"
#include "database/turns.h"
#include "flow/main_loop.h"
#include "toolkit/checks/command_walk.h"

namespace plove::toolkit::play {

namespace {

constexpr std::string_view kDied = "*** You have died ***";
constexpr int kKillPlayer = 120, kRandomMessage = 137, kMessage = 157, kMessageBox = 158;

std::string SaveDirOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

std::string Trimmed(std::string s) {
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The longest stretch of a text's first line that no substitution changes;
// empty when none is long enough to be recognised.
std::string Fragment(const Text& t) {
  if (!t) return {};
  for (const std::string& line : *t) {
    std::string best, piece;
    for (char c : line + "#") {
      if (c == '#' || c == '$') {
        if (piece.size() > best.size()) best = piece;
        piece.clear();
      } else {
        piece.push_back(c);
      }
    }
    best = Trimmed(Squeezed(best));
    if (best.size() > 40) best.resize(40);
    if (best.size() >= 6) return best;
    if (!Squeezed(line).empty() && Squeezed(line) != " ") return {};
  }
  return {};
}

// The first line of a text that prints something, to quote.
std::string FirstLine(const Text& t) {
  if (!t) return {};
  for (const std::string& line : *t)
    if (std::string s = Trimmed(Squeezed(line)); !s.empty()) return s;
  return {};
}

// The line of the transcript that holds a text, or "".
std::string LineWith(const std::string& transcript, std::string_view text) {
  std::size_t at = transcript.rfind(text);
  if (at == std::string::npos) return {};
  std::size_t start = transcript.rfind('\n', at);
  start = start == std::string::npos ? 0 : start + 1;
  std::size_t end = transcript.find('\n', at);
  return Trimmed(transcript.substr(start, end == std::string::npos ? end : end - start));
}

// What the game said last before the player died.
std::string LastWords(const std::string& transcript) {
  std::size_t end = transcript.rfind(kDied);
  if (end == std::string::npos) end = transcript.size();
  std::size_t stop = transcript.find_last_not_of(" \n", end == 0 ? 0 : end - 1);
  if (stop == std::string::npos) return {};
  std::size_t start = transcript.rfind('\n', stop);
  start = start == std::string::npos ? 0 : start + 1;
  return transcript.substr(start, stop + 1 - start);
}

}  // namespace

std::string Squeezed(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n' || c == '\r' || c == '\\') c = ' ';
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out.push_back(c);
  }
  return out;
}

void Sightings::Join(const Sightings& o) {
  roomsEntered.insert(o.roomsEntered.begin(), o.roomsEntered.end());
  nounsSeen.insert(o.nounsSeen.begin(), o.nounsSeen.end());
  nounsTaken.insert(o.nounsTaken.begin(), o.nounsTaken.end());
  creaturesMet.insert(o.creaturesMet.begin(), o.creaturesMet.end());
  flagsSet.insert(o.flagsSet.begin(), o.flagsSet.end());
  messagesShown.insert(o.messagesShown.begin(), o.messagesShown.end());
  questionsAsked.insert(o.questionsAsked.begin(), o.questionsAsked.end());
  bestScore = std::max(bestScore, o.bestScore);
}

Texts::Texts(const GameDescription& d, const Game& g) : messageLines(kMaxMessages + 1) {
  // A text too short to be recognised counts as shown: play cannot tell.
  for (int m = 1; m <= kMaxMessages; ++m) {
    std::string f = Fragment(d.messages[m]);
    messageLines[m] = FirstLine(d.messages[m]);
    if (f.empty())
      unrecognisable.insert(m);
    else
      messages.push_back({m, f});
  }
  for (const auto& c : d.commands) {
    const std::vector<WalkedToken> tokens = WalkCommand(g, c.record);
    if (std::none_of(tokens.begin(), tokens.end(),
                     [](const WalkedToken& t) { return t.code == kKillPlayer; }))
      continue;
    for (const WalkedToken& t : tokens) {
      if (t.code == kMessage || t.code == kMessageBox) killing.insert(t.p1);
      if (t.code == kRandomMessage)
        for (int m = t.p1; m <= t.p2 && m <= kMaxMessages; ++m) killing.insert(m);
    }
  }
  for (int q = 1; q <= kMaxQuestions; ++q) {
    std::string text = Trimmed(Squeezed(g.Questions[q].view()));
    if (text.size() > 40) text.resize(40);
    if (text.size() < 6)
      unrecognisableQuestions.insert(q);
    else
      questions.push_back({q, text});
  }
}

std::string WithoutFolder(std::string error) {
  const std::size_t colon = error.find(": ");
  const std::size_t slash = colon == std::string::npos ? colon : error.rfind('/', colon);
  if (slash != std::string::npos) error.erase(0, slash + 1);
  return error;
}

Player::Player(const std::string& path, std::uint32_t seed, const Texts& texts)
    : g_(std::make_unique<Game>()),
      texts_(texts),
      messagesLeft_(texts.messages),
      questionsLeft_(texts.questions) {
  g_->Io = &io_;
  g_->Opt.Plain = true;
  g_->Opt.HasSeed = true;
  g_->Opt.Seed = seed;
  g_->SaveDir = SaveDirOf(path);
  if (!StartGame(*g_, path)) throw std::runtime_error("cannot start the game " + path);
  seen_.messagesShown = texts.unrecognisable;
  seen_.questionsAsked = texts.unrecognisableQuestions;
}

void Player::Prepare(const StateLayout& layout) {
  layout_ = &layout;
  start_ = layout.Capture(*g_);
  entered_ = start_;
  changed_.clear();
  layout.TakeShadow(*g_, shadow_);
  Notice();
  Sight();
  io_.ClearTranscript();
}

void Player::Enter(const StateBytes& state) {
  // The game is in the state entered before (Back saw to it): what
  // differs between the two states is all there is to set.
  layout_->Differing(entered_, state, changed_);
  layout_->RestoreChanged(*g_, state, changed_);
  layout_->Follow(*g_, changed_, shadow_);
  entered_ = state;
  changed_.clear();
  Back();
}

void Player::Back() {
  layout_->RestoreChanged(*g_, entered_, changed_);
  layout_->Follow(*g_, changed_, shadow_);
  layout_->Resync(*g_, shadow_);
  changed_.clear();
  ResetBetweenLines(*g_);
  io_.ClearTranscript();
  io_.DropKeys();
}

Result Player::Play(const std::string& line, const std::string* answer) {
  Game& g = *g_;
  io_.TypeLine(line);
  if (answer) io_.TypeLine(*answer);
  const std::uint32_t copy = g.Undo.Copy;
  Result r = Result::State;
  try {
    const Played played = PlayTypedLine(g);
    if (io_.KeysLeft() > 0)
      // The answer was not asked for: as a walkthrough line it would be
      // read as the next command.
      r = Result::Nothing;
    else if (g.GameWon)
      r = Result::Won;
    else if (g.PlayerDead)
      r = Result::Died;
    else if (g.GameOver)
      r = Result::Ended;
    else if (MainLoopEnds(g, played))
      r = Result::Nothing;
  } catch (const EndOfInput&) {
    r = g.PlayerDead ? Result::Died : Result::Asked;
  } catch (const GameFileError& e) {
    r = Result::Broken;
    failure_ = WithoutFolder(e.what());
  }
  // What the play changed: Back puts back only those. A line of one
  // sub-command took one undo copy, which lists every record it changed.
  if (g.Undo.Copy == copy + 1) {
    edited_.clear();
    for (const auto& r : g.Undo.Rooms) edited_.push_back(r.Number);
    for (const auto& n : g.Undo.Nouns) edited_.push_back(n.Number);
    for (const auto& c : g.Undo.Creatures) edited_.push_back(c.Number);
    layout_->ChangedIn(g, shadow_, entered_, edited_, changed_);
  } else {
    layout_->ChangedSince(g, shadow_, entered_, changed_);
  }
  return r;
}

std::uint64_t Player::KeyAfter(std::uint64_t enteredKey) const {
  return layout_->KeyAfter(*g_, entered_, enteredKey, changed_);
}

StateBytes Player::After() const {
  StateBytes after = entered_;
  layout_->Patch(*g_, changed_, after);
  return after;
}

void Player::Sight() {
  Game& g = *g_;
  seen_.roomsEntered.insert(g.PlayerRoom);
  seen_.bestScore = std::max<int>(seen_.bestScore, CurrentScore(g));
  // What lies in the dark is not seen; what is in hand is.
  const bool lit = IsLit(g);
  for (int n = kFirstNoun; g.IsNoun(n); ++n) {
    if (!IsPresent(g, n)) continue;
    ObjectNumber at = LocationOf(g, n);
    bool held = at == LOC_CARRIED || at == LOC_WORN;
    if (held) seen_.nounsTaken.insert(n);
    if (held || lit) seen_.nounsSeen.insert(n);
  }
  for (int c = kFirstCreature; g.IsCreature(c) && lit; ++c)
    if (IsPresent(g, c)) seen_.creaturesMet.insert(c);
  for (int f = 1; f < static_cast<int>(g.Flags.size()); ++f)
    if (g.Flags[f]) seen_.flagsSet.insert(f);
}

void Player::Notice() {
  const std::string& transcript = io_.Transcript();
  if (transcript.empty() || (messagesLeft_.empty() && questionsLeft_.empty())) return;
  std::string text = Squeezed(transcript);
  auto look = [&](std::vector<Recognised>& texts, std::set<int>& shown) {
    for (std::size_t i = 0; i < texts.size();) {
      if (text.find(texts[i].text) == std::string::npos) {
        ++i;
        continue;
      }
      shown.insert(texts[i].number);
      texts.erase(texts.begin() + static_cast<long>(i));
    }
  };
  look(messagesLeft_, seen_.messagesShown);
  look(questionsLeft_, seen_.questionsAsked);
}

std::pair<int, std::string> Player::Killer() const {
  std::string text = Squeezed(io_.Transcript());
  std::size_t died = text.rfind(kDied);
  if (died == std::string::npos) died = text.size();
  // The engine's own deaths, a creature's attack and poison, in its words.
  for (std::string_view engine : {"suddenly attacks...", "was poisoned. Too late"})
    if (std::string line = LineWith(io_.Transcript(), engine); !line.empty()) return {0, line};
  // Else the message printed last before the death by a command that
  // kills, or by any command when none did: the room and its creatures
  // may be described after it, and other commands print on.
  int best = 0;
  std::size_t bestAt = 0;
  bool bestKills = false;
  for (const Recognised& m : texts_.messages) {
    std::size_t at = text.rfind(m.text, died);
    if (at == std::string::npos || at + m.text.size() > died) continue;
    const bool kills = texts_.killing.count(m.number) > 0;
    if (best == 0 || (kills && !bestKills) || (kills == bestKills && at > bestAt)) {
      best = m.number;
      bestAt = at;
      bestKills = kills;
    }
  }
  if (best != 0) return {best, texts_.messageLines[best]};
  return {0, LastWords(io_.Transcript())};
}

}  // namespace plove::toolkit::play
