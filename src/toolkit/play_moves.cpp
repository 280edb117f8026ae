/*
 * Lists the commands worth trying in a state of the game, as the text a player would type, and the
 * answers worth giving. The constructor goes through the author commands once and notes for each
 * verb whether it has commands and which nouns they take. In then reads the room and the objects
 * at hand from the live game and combines them with those tables, leaving the object commands to
 * AddObjectMoves. The tables are not updated afterwards, so they hold for states of a game with
 * the same commands.
 */
#include "toolkit/play_moves.h"

#include <set>

#include "database/locations.h"
#include "toolkit/check_facts.h"
#include "toolkit/command_walk.h"
#include "verbs/dispatcher.h"

namespace plove::toolkit::play {

namespace {

constexpr int kFirstAuthorVerb = 56;
// A record whose verb number is this or more is not a command of its own but the redirect of the
// one before it.
constexpr int kRedirectRecord = 2000;
constexpr int kNumberIs = 64, kNumberAbove = 65, kNumberBelow = 66;
constexpr int kSaysYes = 86, kSaysNo = 87;

// Verb numbers of the built-in verbs the search types.
enum Verb : int {
  kThrow = 14,
  kOpen = 15,
  kClose = 16,
  kUnlock = 18,
  kExamine = 20,
  kRead = 22,
  kEat = 23,
  kDrink = 24,
  kAttack = 26,
  kWait = 27,
  kPut = 29,
  kGet = 33,
  kTurn = 35,
  kPush = 36,
  kPull = 37,
  kPlay = 38,
  kDrop = 41,
  kLight = 46,
  kExtinguish = 47,
  kFire = 48,
  kWear = 50,
  kRemove = 51,
  kMagicWord = 55
};

// Position d stands for the same direction here, in a room's Exits and in kDirectionVerbs, so the
// three must stay in step. The verb numbers run in another order: NORTHEAST is position 4 but verb
// 7, SOUTHEAST position 6 but verb 5.
constexpr const char* kDirections[12] = {"NORTH",     "SOUTH",     "EAST",      "WEST",
                                         "NORTHEAST", "NORTHWEST", "SOUTHEAST", "SOUTHWEST",
                                         "UP",        "DOWN",      "ENTER",     "EXIT"};
// Verb numbers of the directions, in the order of a room's exits.
constexpr int kDirectionVerbs[12] = {1, 2, 3, 4, 7, 8, 5, 6, 9, 10, 11, 12};

// Tokens that read the noun or the object of the typed command.
bool ReadsNoun(int code) {
  return (code >= 32 && code <= 54) || code == 82 || code == 89 || code == 183;
}
bool ReadsObject(int code) {
  return code == 83 || code == 90 || code == 91 || code == 184;
}

// A command with "ANY" or no word here does not ask for a particular one.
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
      // With two objects called LAMP at hand, the one with the adjective BRASS becomes "BRASS
      // LAMP". One without an adjective, or with "NONE", keeps its bare name even then.
      std::string_view adj = g.IsNoun(n) ? g.Noun(n).Adjective : g.Creature(n).Adjective;
      if (!adj.empty() && !(adj == "NONE")) return Text(adj) + " " + Text(name);
    }
  }
  return Text(name);
}

}  // namespace

// Any n outside the noun range is looked up as a creature, so the caller must pass the number of
// one or the other. The comparison is exact, first with the name and then with each synonym.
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
    : nounWords_(kVerbCount), anyNoun_(kVerbCount, false), hasCommands_(kVerbCount, false) {
  std::vector<bool> nouns(kVerbCount, false), objects(kVerbCount, false);
  std::set<std::string> answers;
  bool yesNo = false;
  // The verb of the last ordinary command, which a redirect record after it belongs to; -1 while
  // there is none or its number lies outside the tables.
  int filed = -1;
  for (int i = 1; i <= g.CommandCount && i <= kMaxCommands; ++i) {
    const CommandRecord& rec = g.Commands[i];
    if (rec.VerbNumber >= kRedirectRecord) {
      // A redirect hands the typed words on: they count as the target's do.
      if (filed >= 0) nouns[filed] = objects[filed] = anyNoun_[filed] = true;
      continue;
    }
    filed = rec.VerbNumber >= 0 && rec.VerbNumber < kVerbCount ? rec.VerbNumber : -1;
    if (filed < 0) continue;
    hasCommands_[filed] = true;
    if (NamesWord(rec.Noun)) {
      nouns[filed] = true;
      // Named nouns limit which objects the verb is tried on; CommandsTake compares against this
      // set unless anyNoun_ is set.
      nounWords_[filed].insert(Text(rec.Noun));
    }
    if (NamesWord(rec.Object)) objects[filed] = true;
    for (const WalkedToken& t : WalkCommand(g, rec)) {
      // A token that reads the typed noun may react to whatever is named, so the verb is no longer
      // limited to the listed words.
      if (ReadsNoun(t.code)) nouns[filed] = anyNoun_[filed] = true;
      if (ReadsObject(t.code)) objects[filed] = true;
      // For each comparison the nearest number that meets it is kept: with p1 = 7, "is" gives 7,
      // "above" gives 8 and "below" gives 6.
      if (t.code == kNumberIs) answers.insert(std::to_string(t.p1));
      if (t.code == kNumberAbove) answers.insert(std::to_string(t.p1 + 1));
      if (t.code == kNumberBelow) answers.insert(std::to_string(t.p1 - 1));
      if (t.code == kSaysYes || t.code == kSaysNo) yesNo = true;
    }
  }
  for (int v = kFirstAuthorVerb; v < kVerbCount; ++v) {
    if (!hasCommands_[v]) continue;
    std::vector<std::string> words = check::WordsOf(g.VerbSynonyms[v].view());
    // A verb without a word cannot be typed, so its commands yield no moves of their own.
    if (words.empty() || words[0] == "none" || words[0] == "NONE") continue;
    authorVerbs_.push_back({v, words[0], nouns[v], objects[v]});
  }
  for (int q = 1; q <= kMaxQuestions; ++q) {
    std::string s(g.Answers[q].view());
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    if (!s.empty() && s != "NONE" && !(g.Questions[q] == "NONE")) answers.insert(s);
  }
  if (yesNo) answers.insert({"YES", "NO"});
  // Coming from a set, the answers hold no duplicates and have the same order on each run.
  answers_.assign(answers.begin(), answers.end());
}

// Tells whether some author command under the verb could react to object n: yes if one takes any
// noun, otherwise only if a noun it names is the name or a synonym of n. Commands that neither
// name nor read a noun do not count. The verb indexes the tables directly and must be below
// kVerbCount.
bool Moves::CommandsTake(const Game& g, int verb, int n) const {
  if (!hasCommands_[verb]) return false;
  if (anyNoun_[verb]) return true;
  for (const std::string& w : nounWords_[verb])
    if (IsNamed(g, n, w)) return true;
  return false;
}

std::vector<std::string> Moves::In(Game& g) const {
  std::vector<std::string> out;
  const RoomRecord& room = g.Room(g.PlayerRoom);
  // A direction without an exit is still tried when the author has commands under its verb, as one
  // of them may act there.
  for (int d = 0; d < 12; ++d)
    if (room.Exits[d] != 0 || hasCommands_[kDirectionVerbs[d]]) out.emplace_back(kDirections[d]);
  if (NamesWord(room.RoomVerb) && !(room.RoomVerb == "NONE")) out.push_back(Text(room.RoomVerb));
  // The magic word is what the game calls it, when it gives it a word.
  if (g.IsRoom(room.KeyDestination) && room.KeyNoun == 0) {
    std::vector<std::string> words = check::WordsOf(g.VerbSynonyms[kMagicWord].view());
    out.push_back(words.empty() || words[0] == "none" ? "MAGIC_WORD" : words[0]);
  }
  // Added without a condition, so the list is not empty even in a closed room with nothing in it.
  out.emplace_back("WAIT");
  // The bare word is tried for verbs that take a noun as well; the forms with objects are added
  // below.
  for (const AuthorVerb& v : authorVerbs_) out.push_back(v.word);
  AddObjectMoves(g, out);
  return out;
}

void Moves::AddObjectMoves(Game& g, std::vector<std::string>& out) const {
  // here holds whatever may be named, including what is carried or worn; carried leaves out worn
  // things, so these are not dropped, put or thrown.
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
  // In the dark no creature enters the lists, so none is fought or given anything.
  for (int c = kFirstCreature; g.IsCreature(c) && lit; ++c)
    if (IsPresent(g, c)) {
      here.push_back(c);
      creatures.push_back(c);
    }
  // Names depend on what else is in here, so that list has to be complete before the first call.
  auto name = [&](int n) { return NameAmong(g, n, here); };
  auto add = [&](const char* verb, int n) { out.push_back(std::string(verb) + " " + name(n)); };
  // A built-in verb is tried where the object allows it, and where the
  // author's commands under it take the object.
  int current = 0;
  // Reads current at the time of the call; the loop over nouns sets it for each object. A true
  // property is enough, and the commands are consulted only when it is false.
  auto allows = [&](int verb, bool property) { return property || CommandsTake(g, verb, current); };
  const bool treasureRoom = g.PlayerRoom == g.TreasureRoom;
  for (int n : here) {
    if (!g.IsNoun(n)) continue;
    current = n;
    const NounRecord& x = g.Noun(n);
    ObjectNumber at = LocationOf(g, n);
    bool held = at == LOC_CARRIED, worn = at == LOC_WORN;
    if (allows(kGet, x.Movable && !held && !worn)) add("GET", n);
    // Dropping anywhere would multiply the states by the rooms: things are
    // left only where they score, or where the author reacts to it.
    if (held && allows(kDrop, treasureRoom && x.Points > 0)) add("DROP", n);
    if (allows(kWear, x.Wearable && !worn)) add("WEAR", n);
    // Taking off, like closing below, is tried only where an author command takes the object; the
    // property alone is not enough.
    if (worn && CommandsTake(g, kRemove, n)) add("REMOVE", n);
    if (allows(kOpen, x.Openable && !x.Open && !x.Locked)) add("OPEN", n);
    if (x.Open && CommandsTake(g, kClose, n)) add("CLOSE", n);
    // The key must be in hand, which also puts it in here, so its name is told apart from the
    // others properly. A locked object gets this move in place of a plain OPEN.
    if (x.Locked && g.IsNoun(x.KeyNoun) && LocationOf(g, x.KeyNoun) == LOC_CARRIED)
      out.push_back("UNLOCK " + name(n) + " WITH " + name(x.KeyNoun));
    if (allows(kEat, x.Edible)) add("EAT", n);
    if (allows(kDrink, x.Drinkable)) add("DRINK", n);
    if (allows(kRead, x.Readable)) add("READ", n);
    if (allows(kTurn, x.Turnable)) add("TURN", n);
    if (allows(kPush, x.Pushable)) add("PUSH", n);
    if (allows(kPull, x.Pullable)) add("PULL", n);
    if (allows(kPlay, x.Playable)) add("PLAY", n);
    if (allows(kLight, x.LightSource && !x.On)) add("LIGHT", n);
    // Putting out a light needs author commands under the verb in either case; a burning light
    // source alone does not bring it up.
    if (allows(kExtinguish, x.LightSource && x.On && hasCommands_[kExtinguish]))
      add("EXTINGUISH", n);
    // One command under the verb is enough to try it on each noun at hand, whichever noun that
    // command names.
    if (hasCommands_[kExamine]) add("EXAMINE", n);
  }
  // Only the thing put is checked against the commands; the container just has to be another noun
  // that is open.
  for (int held : carried)
    for (int into : here)
      if (into != held && g.IsNoun(into) && g.Noun(into).Openable && g.Noun(into).Open &&
          CommandsTake(g, kPut, held))
        out.push_back("PUT " + name(held) + " IN " + name(into));
  // Creatures are fought where they are hostile, with what kills them.
  for (int c : creatures) {
    const CreatureRecord& x = g.Creature(c);
    if (allows(kAttack, x.Hostile)) add("ATTACK", c);
    for (int held : carried) {
      if (allows(kThrow, x.KillWeapon == held))
        out.push_back("THROW " + name(held) + " AT " + name(c));
      // Does not depend on Hostile: the weapon that kills a creature is tried on a peaceful one
      // too.
      if (x.KillWeapon == held) out.push_back("ATTACK " + name(c) + " WITH " + name(held));
      if (g.Noun(held).CanShoot && allows(kFire, x.Hostile))
        out.push_back("FIRE " + name(held) + " AT " + name(c));
    }
  }
  for (const AuthorVerb& v : authorVerbs_) {
    if (v.takesNoun)
      for (int n : here)
        if (CommandsTake(g, v.verb, n)) out.push_back(v.word + " " + name(n));
    // Pairs each carried thing with everything else at hand, without asking CommandsTake. With 2
    // things carried among 5 in here, that makes 2 times 4, or 8 commands for each such verb, so
    // this part grows fastest.
    if (v.takesObject)
      for (int held : carried)
        for (int to : here)
          if (to != held)
            out.push_back(v.word + " " + name(held) + (g.IsCreature(to) ? " TO " : " WITH ") +
                          name(to));
  }
}

}  // namespace plove::toolkit::play
