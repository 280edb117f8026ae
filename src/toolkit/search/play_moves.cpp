#include "toolkit/search/play_moves.h"

#include <set>
#include <unordered_set>

#include "database/directions.h"
#include "database/light.h"
#include "database/locations.h"
#include "database/tokens.h"
#include "toolkit/checks/check_facts.h"
#include "toolkit/checks/command_walk.h"

namespace plove::toolkit::play {

namespace {

constexpr int kNumberIs = CodeOf(Token::NumberIs), kNumberAbove = CodeOf(Token::NumberAbove),
              kNumberBelow = CodeOf(Token::NumberBelow);
constexpr int kAskNumber = CodeOf(Token::AskNumber);
constexpr int kSaysYes = CodeOf(Token::PlayerSaysYes), kSaysNo = CodeOf(Token::PlayerSaysNo);

// The built-in verbs that talk to files or the terminal rather than the
// game: an author command under one is left to the player.
bool LeavesTheGame(int number) {
  const Verb verb = static_cast<Verb>(number);
  return verb == Verb::Quit || verb == Verb::Save || verb == Verb::Restore ||
         verb == Verb::Instructions || verb == Verb::Script || verb == Verb::Unscript;
}

// How a verb is typed with an object: its prepositions, and whether its
// noun and its object are in hand or only at hand. A verb not listed
// takes its noun in hand and its object at hand, TO a creature and WITH a
// noun.
struct ObjectForm {
  Verb verb;
  std::vector<const char*> preps;
  bool nounHeld, objectHeld;
};
const std::vector<ObjectForm>& ObjectForms() {
  static const std::vector<ObjectForm> forms = {
      {Verb::Put, {"IN", "ON", "UNDER", "BEHIND", "NEAR"}, true, false},
      {Verb::Throw, {"AT"}, true, false},
      {Verb::Fire, {"AT"}, true, false},
      {Verb::Show, {"TO"}, true, false},
      {Verb::Tell, {"ABOUT"}, false, false},
      {Verb::Ask, {"ABOUT"}, false, false},
      {Verb::Unlock, {"WITH"}, false, true},
      {Verb::Lock, {"WITH"}, false, true},
      {Verb::Open, {"WITH"}, false, true},
      {Verb::Attack, {"WITH"}, false, true},
      {Verb::Turn, {"WITH"}, false, true},
      {Verb::Push, {"WITH"}, false, true},
      {Verb::Pull, {"WITH"}, false, true},
  };
  return forms;
}

// Tokens that read the noun or the object of the typed command.
bool ReadsNoun(int code) {
  const Token t = static_cast<Token>(code);
  return (code >= CodeOf(Token::NounPresent) && code <= CodeOf(Token::NounWeightBelow)) ||
         t == Token::NounIs || t == Token::NounIsCreature || t == Token::VariableFromNoun;
}
bool ReadsObject(int code) {
  const Token t = static_cast<Token>(code);
  return t == Token::ObjectIs || t == Token::ObjectIsCreature || t == Token::ObjectPresent ||
         t == Token::VariableFromObject;
}

bool NamesWord(std::string_view w) {
  return !(w == "ANY" || w.empty());
}

std::string Text(std::string_view w) {
  return std::string(w);
}

// The word that names object n among the others at hand: its name, with
// its adjective when another one there has the same name.
std::string NameAmong(Game& g, int n, const std::vector<int>& here) {
  std::string_view name = g.IsNoun(n) ? g.Noun(n).Name : g.Creature(n).Name;
  for (int m : here) {
    if (m == n) continue;
    std::string_view other = g.IsNoun(m) ? g.Noun(m).Name : g.Creature(m).Name;
    if (other == name) {
      std::string_view adj = g.IsNoun(n) ? g.Noun(n).Adjective : g.Creature(n).Adjective;
      if (!adj.empty() && !(adj == "NONE")) return Text(adj) + " " + Text(name);
    }
  }
  return Text(name);
}

}  // namespace

bool IsNamed(const Game& g, int n, std::string_view word) {
  const bool noun = n >= kFirstNoun && n <= kLastNoun;
  const StoredWord& name =
      noun ? g.Nouns[n - kFirstNoun].Name : g.Creatures[n - kFirstCreature].Name;
  const StoredLine& synonyms =
      noun ? g.Nouns[n - kFirstNoun].Synonyms : g.Creatures[n - kFirstCreature].Synonyms;
  if (name == word) return true;
  for (const std::string& w : check::WordsOf(synonyms.view()))
    if (w == word) return true;
  return false;
}

Moves::Moves(Game& g)
    : nounWords_(kVerbCount),
      objectWords_(kVerbCount),
      anyNoun_(kVerbCount, false),
      anyObject_(kVerbCount, false),
      anyNounWithObject_(kVerbCount, false),
      takesObject_(kVerbCount, false),
      hasCommands_(kVerbCount, false) {
  NumberTests numbers;
  bool yesNo = false;
  int filed = -1;
  for (int i = 1; i <= g.CommandCount && i <= kMaxCommands; ++i) {
    const CommandRecord& rec = g.Commands[i];
    if (rec.VerbNumber >= kRedirectBase) {
      // A redirect hands the typed words on: they count as the target's do.
      if (filed >= 0)
        takesObject_[filed] = anyNoun_[filed] = anyObject_[filed] = anyNounWithObject_[filed] =
            true;
      continue;
    }
    filed = rec.VerbNumber >= 0 && rec.VerbNumber < kVerbCount ? rec.VerbNumber : -1;
    if (filed < 0) continue;
    hasCommands_[filed] = true;
    bool object = NamesWord(rec.Object);
    if (NamesWord(rec.Noun)) nounWords_[filed].insert(Text(rec.Noun));
    if (object) objectWords_[filed].insert(Text(rec.Object));
    for (const WalkedToken& t : WalkCommand(g, rec)) {
      if (ReadsNoun(t.code)) anyNoun_[filed] = true;
      if (ReadsObject(t.code)) object = anyObject_[filed] = true;
      numbers.Add(t);
      if (t.code == kSaysYes || t.code == kSaysNo) yesNo = true;
    }
    if (object) takesObject_[filed] = true;
    if (object && !NamesWord(rec.Noun)) anyNounWithObject_[filed] = true;
  }
  for (int v = kBuiltInVerbCount; v < kVerbCount; ++v) {
    if (!hasCommands_[v]) continue;
    std::vector<std::string> words = check::WordsOf(g.VerbSynonyms[v].view());
    if (words.empty() || words[0] == "none" || words[0] == "NONE") continue;
    typedVerbs_.push_back({v, words[0]});
  }
  // The built-in verbs the author's commands answer, by their own names.
  for (int v = VerbNumber(Verb::Special); v < kBuiltInVerbCount; ++v)
    if (hasCommands_[v] && !LeavesTheGame(v) && v != VerbNumber(Verb::MagicWord))
      typedVerbs_.push_back({v, std::string(g.VerbNames[v].view())});
  answers_ = AnswersOf(g, numbers, yesNo);
}

void Moves::NumberTests::Add(const WalkedToken& t) {
  if (t.code == kAskNumber && t.p1 < t.p2) ranges.push_back({t.p1, t.p2});
  if (t.code == kNumberIs) is.insert(t.p1);
  if (t.code == kNumberAbove) above.insert(t.p1);
  if (t.code == kNumberBelow) below.insert(t.p1);
}

bool Moves::NumberTests::AnyHolds(int n) const {
  if (is.count(n)) return true;
  for (int a : above)
    if (n > a) return true;
  for (int b : below)
    if (n < b) return true;
  return false;
}

std::vector<std::string> Moves::AnswersOf(const Game& g, const NumberTests& numbers, bool yesNo) {
  std::set<std::string> answers;
  for (int n : numbers.is) answers.insert(std::to_string(n));
  for (int n : numbers.above) answers.insert(std::to_string(n + 1));
  for (int n : numbers.below) answers.insert(std::to_string(n - 1));
  // A number the player may give that no test holds: what the game does
  // with a wrong guess.
  for (const auto& [low, high] : numbers.ranges)
    for (int n = low; n <= high; ++n)
      if (!numbers.AnyHolds(n)) {
        answers.insert(std::to_string(n));
        break;
      }
  std::vector<std::string> right;
  for (int q = 1; q <= kMaxQuestions; ++q) {
    std::string s(g.Answers[q].view());
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    if (!s.empty() && s != "NONE" && !(g.Questions[q] == "NONE")) {
      answers.insert(s);
      right.push_back(s);
    }
  }
  if (yesNo) answers.insert({"YES", "NO"});
  // And one wrong word, for what a wrong answer to a question does. The
  // engine takes a reply within the answer, or the answer within the
  // reply, as right: the word must be neither.
  if (!right.empty()) answers.insert(WrongAnswer(right));
  return {answers.begin(), answers.end()};
}

std::string Moves::WrongAnswer(const std::vector<std::string>& right) {
  for (std::string word : {"XYZZY", "PLUGH", "FROTZ", "QQQQQ"}) {
    bool wrong = true;
    for (const std::string& r : right)
      if (r.find(word) != std::string::npos || word.find(r) != std::string::npos) wrong = false;
    if (wrong) return word;
  }
  return "ZQXJ";
}

bool Moves::CommandsTake(const Game& g, int verb, int n) const {
  if (!hasCommands_[verb]) return false;
  if (anyNoun_[verb]) return true;
  for (const std::string& w : nounWords_[verb])
    if (IsNamed(g, n, w)) return true;
  return false;
}

bool Moves::CommandsTakeObject(const Game& g, int verb, int n) const {
  if (!takesObject_[verb]) return false;
  if (anyObject_[verb]) return true;
  for (const std::string& w : objectWords_[verb])
    if (IsNamed(g, n, w)) return true;
  return false;
}

std::vector<std::string> Moves::In(Game& g) const {
  std::vector<std::string> out;
  const RoomRecord& room = g.Room(g.PlayerRoom);
  for (int d = 0; d < kDirectionCount; ++d)
    if (room.Exits[d] != 0 || hasCommands_[VerbNumber(kExitDirections[d].verb)])
      out.emplace_back(kExitDirections[d].word);
  if (NamesWord(room.RoomVerb) && !(room.RoomVerb == "NONE")) out.push_back(Text(room.RoomVerb));
  // The magic word is what the game calls it, when it gives it a word.
  if (g.IsRoom(room.KeyDestination) && room.KeyNoun == 0) {
    std::vector<std::string> words =
        check::WordsOf(g.VerbSynonyms[VerbNumber(Verb::MagicWord)].view());
    out.push_back(words.empty() || words[0] == "none" ? "MAGIC_WORD" : words[0]);
  }
  out.emplace_back("WAIT");
  for (const TypedVerb& v : typedVerbs_) out.push_back(v.word);
  AddObjectMoves(g, out);
  // A line found twice is played once.
  std::vector<std::string> unique;
  std::unordered_set<std::string> seen;
  for (std::string& line : out)
    if (seen.insert(line).second) unique.push_back(std::move(line));
  return unique;
}

void Moves::AddObjectMoves(Game& g, std::vector<std::string>& out) const {
  std::vector<int> here, carried, creatures;
  // In the dark a player names only what is in hand: what lies about
  // could not have been seen.
  const bool lit = IsLit(g);
  for (int n = kFirstNoun; g.IsNoun(n); ++n) {
    if (!IsPresent(g, n)) continue;
    ObjectNumber at = LocationOf(g, n);
    if (!lit && at != LOC_CARRIED && at != LOC_WORN) continue;
    here.push_back(n);
    if (at == LOC_CARRIED) carried.push_back(n);
  }
  for (int c = kFirstCreature; g.IsCreature(c) && lit; ++c)
    if (IsPresent(g, c)) {
      here.push_back(c);
      creatures.push_back(c);
    }
  auto name = [&](int n) { return NameAmong(g, n, here); };
  auto add = [&](const char* verb, int n) { out.push_back(std::string(verb) + " " + name(n)); };
  // A built-in verb is tried where the object allows it, and where the
  // author's commands under it take the object.
  int current = 0;
  auto allows = [&](Verb verb, bool property) {
    return property || CommandsTake(g, VerbNumber(verb), current);
  };
  const bool treasureRoom = g.PlayerRoom == g.TreasureRoom;
  auto carriedNoun = [&](int n) { return g.IsNoun(n) && LocationOf(g, n) == LOC_CARRIED; };
  for (int n : here) {
    if (!g.IsNoun(n)) continue;
    current = n;
    const NounRecord& x = g.Noun(n);
    ObjectNumber at = LocationOf(g, n);
    bool held = at == LOC_CARRIED, worn = at == LOC_WORN;
    if (allows(Verb::Get, x.Movable && !held && !worn)) add("GET", n);
    // Dropping anywhere would multiply the states by the rooms: things are
    // left only where they score, or where the author reacts to it.
    if (held && allows(Verb::Drop, treasureRoom && x.Points > 0)) add("DROP", n);
    if (allows(Verb::Wear, x.Wearable && !worn)) add("WEAR", n);
    if (worn && CommandsTake(g, VerbNumber(Verb::Remove), n)) add("REMOVE", n);
    if (allows(Verb::Open, x.Openable && !x.Open && !x.Locked)) add("OPEN", n);
    // Closing matters where the thing can then be locked, or to the author.
    if (allows(Verb::Close, x.Open && x.Lockable)) add("CLOSE", n);
    // A key in hand unlocks what it fits, and locks it again.
    if (carriedNoun(x.KeyNoun) && x.Locked)
      out.push_back("UNLOCK " + name(n) + " WITH " + name(x.KeyNoun));
    if (carriedNoun(x.KeyNoun) && x.Lockable && !x.Locked && !x.Open)
      out.push_back("LOCK " + name(n) + " WITH " + name(x.KeyNoun));
    if (allows(Verb::Eat, x.Edible)) add("EAT", n);
    if (allows(Verb::Drink, x.Drinkable)) add("DRINK", n);
    if (allows(Verb::Read, x.Readable)) add("READ", n);
    if (allows(Verb::Turn, x.Turnable)) add("TURN", n);
    if (allows(Verb::Push, x.Pushable)) add("PUSH", n);
    if (allows(Verb::Pull, x.Pullable)) add("PULL", n);
    if (allows(Verb::Play, x.Playable)) add("PLAY", n);
    if (allows(Verb::Light, x.LightSource && !x.On)) add("LIGHT", n);
    if (allows(Verb::Extinguish,
               x.LightSource && x.On && hasCommands_[VerbNumber(Verb::Extinguish)]))
      add("EXTINGUISH", n);
    if (hasCommands_[VerbNumber(Verb::Examine)]) add("EXAMINE", n);
  }
  for (int held : carried)
    for (int into : here)
      if (into != held && g.IsNoun(into) && g.Noun(into).Openable && g.Noun(into).Open &&
          CommandsTake(g, VerbNumber(Verb::Put), held))
        out.push_back("PUT " + name(held) + " IN " + name(into));
  // Creatures are fought where they are hostile, with what kills them.
  for (int c : creatures) {
    const CreatureRecord& x = g.Creature(c);
    if (allows(Verb::Attack, x.Hostile)) add("ATTACK", c);
    for (int held : carried) {
      if (allows(Verb::Throw, x.KillWeapon == held))
        out.push_back("THROW " + name(held) + " AT " + name(c));
      if (x.KillWeapon == held) out.push_back("ATTACK " + name(c) + " WITH " + name(held));
      if (g.Noun(held).CanShoot && allows(Verb::Fire, x.Hostile))
        out.push_back("FIRE " + name(held) + " AT " + name(c));
    }
  }
  for (const TypedVerb& v : typedVerbs_) {
    for (int n : here)
      if (CommandsTake(g, v.verb, n)) out.push_back(v.word + " " + name(n));
    AddObjectForms(g, v, here, carried, name, out);
  }
}

void Moves::AddObjectForms(Game& g, const TypedVerb& v, const std::vector<int>& here,
                           const std::vector<int>& carried,
                           const std::function<std::string(int)>& name,
                           std::vector<std::string>& out) const {
  if (!takesObject_[v.verb]) return;
  const ObjectForm* form = nullptr;
  for (const ObjectForm& f : ObjectForms())
    if (VerbNumber(f.verb) == v.verb) form = &f;
  const std::vector<int>& nouns = !form || form->nounHeld ? carried : here;
  const std::vector<int>& objects = form && form->objectHeld ? carried : here;
  for (int n : nouns) {
    if (!anyNounWithObject_[v.verb] && !CommandsTake(g, v.verb, n)) continue;
    for (int m : objects) {
      if (m == n || !CommandsTakeObject(g, v.verb, m)) continue;
      if (form)
        for (const char* prep : form->preps)
          out.push_back(v.word + " " + name(n) + " " + prep + " " + name(m));
      else
        out.push_back(v.word + " " + name(n) + (g.IsCreature(m) ? " TO " : " WITH ") + name(m));
    }
  }
}

}  // namespace plove::toolkit::play
