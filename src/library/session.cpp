/*
 * Runs one game through typed lines, and turns its position into checked bytes and back. Step
 * records the line, Play types the pending lines into the console and runs the turn, and
 * TakeOutcome settles the reply, what is awaited and how the game stands. Between commands the
 * live game is the truth; at a question, or once the game has ended, base_ and pending_ describe
 * the position instead. State, StateKey and ValidActions all make that same distinction, so a
 * change to waiting_ must keep base_ and pending_ in step with it.
 */
#include "library/session.h"

#include <cstring>

#include "database/loader.h"
#include "database/turns.h"
#include "flow/main_loop.h"
#include "verbs/endgame.h"

namespace plove::library {

namespace {

using toolkit::play::EnterBetweenLines;
using toolkit::play::StateBytes;

// The state's bytes: a header, the state before the command, the lines
// typed since (each as its length and its bytes), and a hash of all that,
// so that bytes damaged on their way are refused before they change anything.
constexpr char kMagic[4] = {'P', 'L', 'V', 'S'};
constexpr std::uint8_t kFormat = 1;
// Keeps the length of any line Step accepts within the two bytes State writes for it.
constexpr std::size_t kLongestLine = 1000;

// Lowest byte first: 0x1234 in two bytes goes out as 34 12. Bits above the given width are
// dropped, so the width must suit the value.
void PutNumber(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Reads in the order PutNumber wrote. It owns nothing: what Take returns points into the caller's
// buffer and lives only as long as that does.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint64_t Number(int bytes) {
    Need(static_cast<std::size_t>(bytes));
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(data_[at_++]) << (8 * i);
    return v;
  }
  const std::uint8_t* Take(std::size_t n) {
    Need(n);
    at_ += n;
    return data_ + at_ - n;
  }
  bool AtEnd() const { return at_ == size_; }

 private:
  void Need(std::size_t n) const {
    // at_ never passes size_, so this subtraction cannot wrap, whereas at_ + n could for a huge n.
    if (size_ - at_ < n) throw LibraryError(Fault::State, "the state bytes are cut short");
  }
  const std::uint8_t* data_;
  std::size_t size_, at_ = 0;
};

// Calls chain: the result goes in as the next h, so the order of the texts counts. The cast stops
// characters above 127 from being sign-extended into the upper bits.
std::uint64_t Hash(std::uint64_t h, std::string_view text) {
  for (char c : text) h = (h ^ static_cast<std::uint8_t>(c)) * 0x100000001B3ULL;
  return h;
}

constexpr std::uint64_t kHashStart = 0xCBF29CE484222325ULL;

}  // namespace

// Eight bytes at a time: a state is hashed at every copy.
std::uint64_t StateHash(const std::uint8_t* data, std::size_t size) {
  // The size takes part because the tail is padded with zeros: three bytes, and the same three
  // with a zero after them, would otherwise hash alike.
  std::uint64_t h = kHashStart ^ size;
  auto mix = [&h](std::uint64_t w) {
    h = (h ^ w) * 0xff51afd7ed558ccdULL;
    h ^= h >> 32;
  };
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, data + i, 8);
    mix(w);
  }
  std::uint64_t rest = 0;
  // Copies the nought to seven bytes left over. For 13 bytes i is 8, so five are copied and the
  // upper three of rest stay zero.
  std::memcpy(&rest, data + i, size - i);
  mix(rest);
  return h;
}

Engine::Engine(const std::string& path, std::uint32_t seed, const std::string& saveDir)
    : g(std::make_unique<Game>()) {
  // The game points at the console inside this very object, so an Engine has to stay where it was
  // built.
  g->Io = &io;
  g->Opt.Plain = true;
  g->Opt.HasSeed = true;
  g->Opt.Seed = seed;
  g->SaveDir = saveDir;
  if (!GameFilesPresent(path))
    throw LibraryError(Fault::NotFound, "the game " + path + " is not there (no " + path +
                                            ".D$$ in any letter case)");
  try {
    if (!StartGame(*g, path))
      throw LibraryError(Fault::NotFound, "the game " + path + " is not there");
  } catch (const GameFileError& e) {
    throw LibraryError(Fault::GameFile, e.what());
  } catch (const EndOfInput&) {
    // No line has been typed yet, so a game that reads input while starting runs out at once.
    throw LibraryError(Fault::GameFile, "the game " + path + " asks for input as it starts");
  }
}

Session::Session(const std::string& path, std::uint32_t seed, const std::string& saveDir)
    : main_(path, seed, saveDir), g_(*main_.g), layout_(g_), path_(path), seed_(seed) {
  // Taken before any line is played; Reset returns to this position without loading the game
  // again.
  start_ = layout_.Capture(g_);
  startText_ = main_.io.Reply();
  reply_ = startText_;
  fingerprint_ = Fingerprint();
}

// base_ may keep an old position here: while a command is awaited nobody reads it, and Step
// captures a new one first.
void Session::Reset() {
  EnterBetweenLines(g_, layout_, start_);
  g_.UndoUnavailable = true;
  g_.LastCommand = " ";
  pending_.clear();
  waiting_ = Waiting::Command;
  ending_ = Ending::Playing;
  main_.io.Clear();
  reply_ = startText_;
}

void Session::Step(std::string_view line) {
  if (waiting_ == Waiting::Nothing)
    throw LibraryError(Fault::Ended, "the game is over: reset it or put a state back");
  if (line.size() > kLongestLine) throw LibraryError(Fault::Argument, "the line is too long");
  const bool command = waiting_ == Waiting::Command;
  if (command) {
    // Must come before the line is played, as every answer to this command replays from here.
    base_ = layout_.Capture(g_);
    pending_.clear();
  }
  pending_.emplace_back(line);
  // A command goes on from the live game, which already equals base_. An answer finds the game
  // stopped half way through a turn, so it has to start from base_ again.
  Play(!command);
}

void Session::Play(bool fromBase) {
  main_.io.Clear();
  if (fromBase) EnterBetweenLines(g_, layout_, base_);
  for (std::size_t i = 0; i < pending_.size(); ++i)
    main_.io.TypeLine(pending_[i], i + 1 == pending_.size());
  bool asked = false;
  Played played = Played::GoesOn;
  try {
    played = PlayTypedLine(g_);
  } catch (const EndOfInput&) {
    // The turn wanted more input than was typed, which is how a question shows itself. The
    // half-played game is not used further; the next answer rewinds it.
    asked = true;
  } catch (const GameFileError& e) {
    throw LibraryError(Fault::GameFile, e.what());
  }
  TakeOutcome(asked, played);
}

Waiting Session::WaitingAfterQuestion() const {
  if (main_.io.Wanted() == InputWanted::Key) return Waiting::Key;
  std::string said = main_.io.Reply();
  std::size_t lineStart = said.rfind('\n');
  lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
  // Only the last line of the text counts. If the text ends in a newline, lineStart equals its
  // size, the comparison is with nothing, and the result is Answer.
  return said.compare(lineStart, 11, "What number") == 0 ? Waiting::Number : Waiting::Answer;
}

void Session::TakeOutcome(bool asked, Played played) {
  reply_ = main_.io.Reply();
  if (asked) {
    waiting_ = WaitingAfterQuestion();
    ending_ = g_.PlayerDead ? Ending::Died : Ending::Playing;
    return;
  }
  if (played == Played::Restart) {
    // Moved out first because Reset overwrites reply_; the reply then shows the farewell text
    // followed by the opening text.
    std::string said = std::move(reply_);
    Reset();
    reply_ = said + startText_;
    return;
  }
  if (!MainLoopEnds(g_, played)) {
    waiting_ = Waiting::Command;
    ending_ = Ending::Playing;
    pending_.clear();
    return;
  }
  // The order decides when several flags are set: a player who has won and is also dead counts as
  // Won. Quit is what remains when no flag is set.
  ending_ = g_.GameWon      ? Ending::Won
            : g_.PlayerDead ? Ending::Died
            : g_.GameOver   ? Ending::Over
                            : Ending::Quit;
  // pending_ is kept, unlike after an ordinary turn, so that State can store the final command and
  // SetState can replay it to the same end.
  waiting_ = Waiting::Nothing;
  ShowFinalScore(g_);
  // Read a second time to include the score just printed.
  reply_ = main_.io.Reply();
}

std::string Session::Screen() const {
  std::string out;
  for (int row = 1; row <= kScreenRows; ++row) out += main_.io.RowText(row) + "\n";
  return out;
}

Standing Session::Stand() {
  Standing s;
  s.room = g_.PlayerRoom;
  s.roomName = g_.Room(g_.PlayerRoom).Name.view();
  // A leading backslash is dropped and the others become blanks: "\DARK\CAVE" gives "DARK CAVE".
  if (!s.roomName.empty() && s.roomName.front() == '\\') s.roomName.erase(0, 1);
  for (char& c : s.roomName)
    if (c == '\\') c = ' ';
  s.score = CurrentScore(g_);
  s.maxScore = PossibleScore(g_);
  s.turns = g_.TurnCount;
  // The status line's clock is put in order as it is shown; the state
  // keeps its own.
  const std::int16_t hour = g_.Hour, minute = g_.Minute;
  const bool pm = g_.IsPM;
  NormaliseClock(g_);
  s.clock = FormatClock(g_).view();
  // On a 12-hour clock 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
  s.hour = g_.Clock24 ? g_.Hour : g_.Hour % 12 + (g_.IsPM ? 12 : 0);
  s.minute = g_.Minute;
  // NormaliseClock changed the game itself; without putting these back, merely asking for the
  // standing would alter the state and its key.
  g_.Hour = hour;
  g_.Minute = minute;
  g_.IsPM = pm;
  s.waiting = waiting_;
  s.ending = ending_;
  return s;
}

std::uint64_t Session::Fingerprint() const {
  std::uint64_t h = Hash(kHashStart, g_.GameName.view());
  // The slashes keep neighbouring counts apart, so 1 and 23 do not read like 12 and 3.
  h = Hash(h, std::to_string(layout_.Size()) + "/" + std::to_string(g_.MaxRoom) + "/" +
                  std::to_string(g_.MaxNoun) + "/" + std::to_string(g_.MaxCreature) + "/" +
                  std::to_string(g_.CommandCount));
  for (int r = kFirstRoom; g_.IsRoom(r); ++r) h = Hash(h, g_.Room(r).Name.view());
  return h;
}

std::vector<std::uint8_t> Session::State() const {
  const bool atCommand = waiting_ == Waiting::Command;
  StateBytes now = atCommand ? layout_.Capture(g_) : StateBytes{};
  // A position in the middle of a question cannot be captured, so the one before the command is
  // stored, with the lines that lead back to the question.
  const StateBytes& state = atCommand ? now : base_;
  std::vector<std::uint8_t> out(kMagic, kMagic + 4);
  // The fixed fields take 28 bytes; the last command and the typed lines come on top and may make
  // the vector grow.
  out.reserve(32 + state.size());
  out.push_back(kFormat);
  PutNumber(out, fingerprint_, 8);
  const std::string& last = g_.LastCommand.str();
  PutNumber(out, last.size(), 1);
  out.insert(out.end(), last.begin(), last.end());
  PutNumber(out, state.size(), 4);
  out.insert(out.end(), state.begin(), state.end());
  const std::size_t lines = atCommand ? 0 : pending_.size();
  PutNumber(out, lines, 2);
  for (std::size_t i = 0; i < lines; ++i) {
    PutNumber(out, pending_[i].size(), 2);
    out.insert(out.end(), pending_[i].begin(), pending_[i].end());
  }
  // Has to be written last, since it covers every byte before it, the magic included.
  PutNumber(out, StateHash(out.data(), out.size()), 8);
  return out;
}

// All tests on the bytes come before the game is touched, so a refusal up to there leaves the
// session as it was. Only the room test needs the state entered first, and it falls back on Reset.
void Session::SetState(const std::uint8_t* data, std::size_t size) {
  ByteReader in(data, size);
  if (size < 5 || std::memcmp(in.Take(4), kMagic, 4) != 0 || in.Number(1) != kFormat)
    throw LibraryError(Fault::State, "these bytes are no PLOVE state");
  // 13 is the five bytes of magic and format plus the eight of the hash; less would make the
  // subtractions reach into the header.
  if (size < 13 || ByteReader(data + size - 8, 8).Number(8) != StateHash(data, size - 8))
    throw LibraryError(Fault::State, "the state bytes are damaged");
  if (in.Number(8) != fingerprint_)
    throw LibraryError(Fault::State, "the state is of another game");
  std::size_t lastSize = in.Number(1);
  const std::uint8_t* last = in.Take(lastSize);
  std::size_t stateSize = in.Number(4);
  if (stateSize != layout_.Size()) throw LibraryError(Fault::State, "the state is of another game");
  const std::uint8_t* state = in.Take(stateSize);
  std::vector<std::string> lines(in.Number(2));
  for (std::string& line : lines) {
    std::size_t n = in.Number(2);
    const std::uint8_t* bytes = in.Take(n);
    line.assign(reinterpret_cast<const char*>(bytes), n);
  }
  in.Number(8);  // the hash, tested above
  if (!in.AtEnd()) throw LibraryError(Fault::State, "the state bytes run on past their end");
  StateBytes values(state, state + stateSize);
  if (!layout_.Holds(values))
    throw LibraryError(Fault::State, "the state holds values the game cannot");
  base_ = std::move(values);
  EnterBetweenLines(g_, layout_, base_);
  // Bytes made to pass the hash may still put the player nowhere.
  if (!g_.IsRoom(g_.PlayerRoom)) {
    Reset();
    throw LibraryError(Fault::State, "the state puts the player in no room: the game starts again");
  }
  g_.UndoUnavailable = true;
  g_.LastCommand = std::string_view(reinterpret_cast<const char*>(last), lastSize);
  pending_ = std::move(lines);
  waiting_ = Waiting::Command;
  ending_ = Ending::Playing;
  main_.io.Clear();
  // The replay brings back the question, or the end of the game, by setting waiting_ and ending_
  // anew.
  if (!pending_.empty()) Play(true);
  main_.io.Clear();
  // Text from the replay was already shown when the lines were first typed, so Reply is empty
  // after a state is put back.
  reply_.clear();
}

std::uint64_t Session::StateKey() const {
  if (waiting_ == Waiting::Command) return layout_.Key(layout_.Capture(g_));
  std::uint64_t key = layout_.Key(base_);
  // The flipped bits mark where each line begins: "AB", "C" and "A", "BC" get different keys
  // though their letters run the same.
  for (const std::string& line : pending_) key = Hash(key ^ 0xFF, line);
  return key;
}

// Finds the lines that do something by playing each on a second engine, so the live game and its
// console stay untouched.
std::vector<std::string> Session::ValidActions() {
  std::vector<std::string> valid;
  if (waiting_ == Waiting::Nothing || waiting_ == Waiting::Key) return valid;
  if (!scratch_) {
    // Loaded from the same path, so layout_, made for the live game, fits the copy as well.
    scratch_ = std::make_unique<Engine>(path_, seed_, g_.SaveDir);
    moves_.emplace(*scratch_->g);
  }
  Game& copy = *scratch_->g;
  const bool atCommand = waiting_ == Waiting::Command;
  const StateBytes here = atCommand ? layout_.Capture(g_) : base_;
  // The yardstick for each try: a line that asks nothing, does not end the game and leaves this
  // key unchanged is left out. At a question it is the key from before the command.
  const std::uint64_t key = layout_.Key(here);
  EnterBetweenLines(copy, layout_, here);
  const std::vector<std::string> tries = atCommand ? moves_->In(copy) : moves_->Answers();
  for (const std::string& line : tries) {
    // Undoes the previous try, which may have changed anything or stopped half way through a turn.
    EnterBetweenLines(copy, layout_, here);
    scratch_->io.Clear();
    if (!atCommand)
      for (const std::string& before : pending_) scratch_->io.TypeLine(before, false);
    scratch_->io.TypeLine(line, true);
    bool asked = false;
    Played played = Played::GoesOn;
    try {
      played = PlayTypedLine(copy);
    } catch (const EndOfInput&) {
      asked = true;
    }
    // A command that asks a question leads on to its answers; an answer
    // that is asked again (a number out of range) leads nowhere.
    if (asked ? atCommand : MainLoopEnds(copy, played) || layout_.Key(layout_.Capture(copy)) != key)
      valid.push_back(line);
  }
  return valid;
}

// Numbers run without gaps from the first of each kind, so each loop stops at the first number
// that is not one. Rooms get no description and location 0.
std::vector<WorldObject> Session::World() const {
  std::vector<WorldObject> out;
  for (int r = kFirstRoom; g_.IsRoom(r); ++r)
    out.push_back({r, 0, std::string(g_.Room(r).Name.view()), "", 0});
  for (int n = kFirstNoun; g_.IsNoun(n); ++n) {
    const NounRecord& x = g_.Noun(n);
    out.push_back({n, 1, std::string(x.Name.view()), std::string(x.ShortDescr.view()), x.Location});
  }
  for (int c = kFirstCreature; g_.IsCreature(c); ++c) {
    const CreatureRecord& x = g_.Creature(c);
    out.push_back({c, 2, std::string(x.Name.view()), std::string(x.ShortDescr.view()), x.Location});
  }
  return out;
}

}  // namespace plove::library
