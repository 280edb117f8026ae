// Parsing one sub-command into verb, noun, preposition and object. Two
// sentence shapes are accepted, VERB NOUN PREP OBJECT and VERB PREP OBJECT;
// a sub-command of a compound line may start with a noun and borrow the
// verb of the sub-command before it.
#include "parser/sentence.h"

#include <array>
#include <vector>

#include "console/window.h"
#include "database/text.h"
#include "database/word_index.h"
#include "parser/first_letters.h"
#include "parser/nouns.h"
#include "parser/vocabulary.h"

namespace plove {

namespace {

constexpr int MAX_WORDS = 12;

// The words of a sentence, 1-based; words past the count read as empty.
struct WordList {
  std::array<Word, MAX_WORDS + 1> words{};  // [0] stays empty
  int count = 0;

  const Word& operator[](int i) const { return (i >= 1 && i <= count) ? words[i] : words[0]; }
  void Set(int i, std::string_view w) {
    if (i >= 1 && i <= count) words[i] = w;
  }
  void Delete(int i) {
    if (i < 1 || i > count) return;
    for (int k = i; k < count; ++k) words[k] = words[k + 1];
    words[count--].clear();
  }
  // The arguments are copies: they may be words of this list.
  void SetFour(Word a, Word b, Word c, Word d) {
    count = 4;
    words[1] = a;
    words[2] = b;
    words[3] = c;
    words[4] = d;
  }
  // Puts w in front; a thirteenth word falls off the end.
  void InsertFront(std::string_view w) {
    if (count < MAX_WORDS) ++count;
    for (int k = count; k > 1; --k) words[k] = words[k - 1];
    words[1] = w;
  }
};

// --- Messages -------------------------------------------------------------

// One parse of a sub-command: the game, and whether the parse has refused
// it. A refusal prints its message at once, and the parse may still go on
// to read the rest of the words.
struct Parse {
  Game& g;
  bool refused = false;
};

// Prints the message and refuses the command; false, for the callers' return.
bool Fail(Parse& p, std::initializer_list<std::string_view> pieces) {
  PrintLine(p.g, pieces);
  p.refused = true;
  return false;
}

// A message that quotes a word: text, the word in lower case in quotation
// marks, text.
bool FailQuoting(Parse& p, std::string_view before, std::string_view word, std::string_view after) {
  return Fail(p, {before, "\"", LowerLine(word), "\"", after});
}

bool FailNeedsPrepObject(Parse& p, std::string_view verb, std::string_view noun) {
  Line both(verb);
  both += ' ';
  both += noun;
  return FailQuoting(p, "You need a preposition and object whenever you try to ", both, "");
}

// --- Splitting ------------------------------------------------------------

bool IsSeparator(char c) {
  return c < '0' || c > 'z';
}
bool ContinuesWord(char c) {
  return !IsSeparator(c) || c == '-' || c == '\'';
}

void SplitWords(Parse& p, std::string_view text, WordList& list) {
  list.count = 0;
  std::size_t pos = 0;
  auto skipSeparators = [&] {
    while (pos < text.size() && IsSeparator(text[pos])) ++pos;
  };
  skipSeparators();
  while (pos < text.size() && list.count < MAX_WORDS) {
    std::size_t start = pos++;
    while (pos < text.size() && ContinuesWord(text[pos])) ++pos;
    list.words[++list.count] = text.substr(start, pos - start);  // cut to a word's length
    skipSeparators();
  }
  if (pos < text.size()) Fail(p, {"Too many words in sentence."});
  for (int i = list.count; i >= 1; --i) {
    if (IsNoiseWord(list[i])) list.Delete(i);
  }
}

// --- The verb -------------------------------------------------------------

struct Abbreviation {
  std::string_view typed;
  std::string_view verb;
};

constexpr Abbreviation kAbbreviations[] = {
    {"E", "EAST"},       {"S", "SOUTH"},        {"N", "NORTH"},      {"W", "WEST"},
    {"U", "UP"},         {"D", "DOWN"},         {"L", "LOOK"},       {"I", "INVENTORY"},
    {"H", "HELP"},       {"Q", "QUIT"},         {"X", "EXAMINE"},    {"Z", "WAIT"},
    {"EX", "EXAMINE"},   {"NE", "NORTHEAST"},   {"SE", "SOUTHEAST"}, {"NW", "NORTHWEST"},
    {"SW", "SOUTHWEST"}, {"EXT", "EXTINGUISH"}, {"LEAVE", "EXIT"}};

// A built-in verb synonym. With a second word, both words must be typed
// and the second is deleted; typedAs empty means "as word 1 was typed".
struct VerbRule {
  std::string_view first;
  std::string_view second;
  std::string_view verb;
  std::string_view typedAs;
};

constexpr VerbRule kVerbRules[] = {
    {"PICK", "UP", "GET", "PICK UP"},
    {"TAKE", "OFF", "REMOVE", "TAKE OFF"},
    {"TAKE", "", "GET", ""},
    {"GET", "", "GET", ""},
    {"THROW", "", "THROW", ""},
    {"CAST", "", "THROW", ""},
    {"DUMP", "", "THROW", ""},
    {"SCREAM", "", "YELL", ""},
    {"YELL", "", "YELL", ""},
    {"SHOUT", "", "YELL", ""},
    {"EXAMINE", "", "EXAMINE", ""},
    {"INSPECT", "", "EXAMINE", ""},
    {"CHECK", "", "EXAMINE", ""},
    {"KILL", "", "ATTACK", ""},
    {"ATTACK", "", "ATTACK", ""},
    {"HIT", "", "ATTACK", ""},
    {"FIGHT", "", "ATTACK", ""},
    {"PUSH", "", "PUSH", ""},
    {"TOUCH", "", "PUSH", ""},
    {"SHOOT", "", "FIRE", ""},
    {"FIRE", "", "FIRE", ""},
    {"CLOSE", "", "CLOSE", ""},
    {"SHUT", "", "CLOSE", ""},
    {"LOOK", "AT", "EXAMINE", "LOOK AT"},
    {"LOOK", "IN", "EXAMINE", "LOOK AT"},
    {"GO", "IN", "ENTER", "GO INTO"},
    {"GO", "INTO", "ENTER", "GO INTO"},
    {"TALK", "TO", "TELL", "TALK TO"},
    {"TALK", "WITH", "TELL", "TALK WITH"},
    {"PUT", "DOWN", "DROP", "PUT DOWN"},
    {"PUT", "ON", "WEAR", "PUT ON"},
    {"PUT", "OUT", "EXTINGUISH", "PUT OUT"},
    {"PUT", "", "PUT", ""},
    {"PLACE", "", "PUT", ""},
};

// Word 1 is looked up in the tables above for every command: an index from
// each word of a table to its entries, in table order, saves walking them,
// and the quick test in front of it most lookups.
template <typename Entry, std::size_t N>
class TableIndex {
 public:
  TableIndex(const Entry (&table)[N], std::string_view Entry::*word)
      : firstLetters_(table, [word](const Entry& e) { return e.*word; }) {
    std::vector<WordTable::Pair> pairs;
    for (std::size_t k = 0; k < N; ++k)
      pairs.push_back({table[k].*word, static_cast<std::int16_t>(k)});
    index_.Build(std::move(pairs));
  }
  // The positions of the entries that hold word, lowest first.
  WordTable::Numbers Find(std::string_view word) const {
    return firstLetters_.MayHold(word) ? index_.Find(word) : WordTable::Numbers{};
  }

 private:
  FirstLetters firstLetters_;
  WordTable index_;
};

// No expansion is itself typed short, so one lookup expands a word fully.
constexpr bool ExpansionsAreFull() {
  for (const Abbreviation& a : kAbbreviations) {
    for (const Abbreviation& b : kAbbreviations) {
      if (a.verb == b.typed) return false;
    }
  }
  return true;
}
static_assert(ExpansionsAreFull());

void ExpandAbbreviation(WordList& list) {
  static const TableIndex index(kAbbreviations, &Abbreviation::typed);
  WordTable::Numbers found = index.Find(list[1]);
  if (!found.empty()) list.Set(1, kAbbreviations[found.front()].verb);
}

// The first rule for word 1 whose second word, if it has one, follows.
void ApplyVerbRule(Game& g, WordList& list) {
  static const TableIndex index(kVerbRules, &VerbRule::first);
  for (int k : index.Find(list[1])) {
    const VerbRule& r = kVerbRules[k];
    if (!r.second.empty() && list[2] != r.second) continue;
    g.TypedVerb = r.typedAs.empty() ? std::string_view(list[1]) : r.typedAs;
    list.Set(1, r.verb);
    if (!r.second.empty()) list.Delete(2);
    return;
  }
}

// The game's own synonyms (the last verb that lists the word wins), then
// the player's room's verb words, which win over them.
void ApplyGameSynonyms(Game& g, WordList& list) {
  Word w = list[1];
  if (w.empty()) return;
  WordTable::Numbers verbs = VerbsWithSynonym(g, w);
  if (!verbs.empty()) {
    g.TypedVerb = w;
    list.Set(1, g.VerbNames[verbs.back()]);
  }
  const RoomRecord& room = g.Room(g.PlayerRoom);
  if (ListHasWord(room.RoomSynonyms, w)) {
    g.TypedVerb = w;
    list.Set(1, room.RoomVerb);
  }
}

// Turns word 1 into a canonical verb and sets TypedVerb; what the verb word
// then is.
VerbClass ExpandVerb(Game& g, WordList& list) {
  g.TypedVerb = " ";
  ExpandAbbreviation(list);
  ApplyVerbRule(g, list);
  ApplyGameSynonyms(g, list);
  if (list[1] == "CHANGE_LOCATION") list.Set(1, "CHANGE_LOCATIONS");
  VerbClass verb = ClassOfVerb(g, list[1]);
  if (verb.isVerb) {
    if (g.TypedVerb == " ") g.TypedVerb = list[1];
  } else {
    g.TypedVerb = g.PreviousVerb;
  }
  LowerCase(g.TypedVerb);
  return verb;
}

// --- Adjectives, prepositions and objects --------------------------------

// Word p is an adjective when some object with that adjective answers to
// word p + 1; it is then taken out of the list and returned.
Word StripAdjective(Game& g, WordList& list, int p) {
  const Word& adjective = list[p];
  const Word& noun = list[p + 1];
  if (noun.empty()) return {};
  bool found = false;
  for (int n : ObjectsAnsweringTo(g, noun)) {
    found = (g.IsNoun(n) ? g.Noun(n).Adjective : g.Creature(n).Adjective) == adjective;
    if (found) break;
  }
  if (!found) return {};
  Word kept = adjective;
  list.Delete(p);
  return kept;
}

// The first preposition in text and the noun or creature after it.
bool FindPrepObject(Parse& p, std::string_view text, Word& prep, Word& object) {
  Game& g = p.g;
  WordList list;
  SplitWords(p, text, list);
  prep.clear();
  object.clear();
  for (int i = 1; i <= list.count; ++i) {
    if (!IsPreposition(list[i])) continue;
    prep = list[i];
    StripAdjective(g, list, i + 1);
    if (IsNounOrCreature(g, list[i + 1])) object = list[i + 1];
    break;
  }
  return !prep.empty() && !object.empty();
}

// --- The sentence shapes ------------------------------------------------

// A sub-command of a compound line that starts with a noun: the verb of the
// sub-command before it applies ("GET LAMP AND SWORD"). False when a word
// is rejected.
bool ParseNounFirst(Parse& p, WordList& list) {
  Game& g = p.g;
  g.NounAdjective = StripAdjective(g, list, 1);
  if (!IsNounOrCreature(g, list[1])) {
    return FailQuoting(p, "I don't understand ", list[1], " as either a verb or a noun.");
  }
  if (!NeedsPrepObject(g.PreviousVerb)) {
    list.InsertFront(g.PreviousVerb);
    return true;
  }
  Word prep, object;
  if (!FindPrepObject(p, g.InputLine, prep, object)) {
    return FailNeedsPrepObject(p, g.PreviousVerb, list[1]);
  }
  list.SetFour(g.PreviousVerb, list[1], prep, object);
  return true;
}

// VERB PREP OBJECT: the object is the noun too ("LOOK UNDER BED").
bool ParsePrepFirst(Parse& p, WordList& list) {
  Game& g = p.g;
  Word adjective = StripAdjective(g, list, 3);
  if (!IsNounOrCreature(g, list[3])) {
    return FailQuoting(p, "I don't understand ", list[3], " as the object of a preposition.");
  }
  list.SetFour(list[1], list[3], list[2], list[3]);
  g.NounAdjective = adjective;
  g.ObjectAdjective = adjective;
  return true;
}

// VERB NOUN [PREP [OBJECT]]
bool ParseNounPhrase(Parse& p, WordList& list) {
  Game& g = p.g;
  if (list.count == 2) return true;
  if (!IsPreposition(list[3])) {
    return FailQuoting(p, "I don't understand ", list[3], " as a preposition.");
  }
  g.ObjectAdjective = StripAdjective(g, list, 4);
  if (!list[4].empty() && !IsNounOrCreature(g, list[4])) {
    return FailQuoting(p, "I don't understand ", list[4], " as the object of a preposition.");
  }
  return true;
}

// The words after a verb; false when one is rejected.
bool ParseAfterVerb(Parse& p, WordList& list, VerbClass verb) {
  Game& g = p.g;
  // Words after a direction are passed on unchecked.
  if (list.count == 1 || verb.moves) return true;
  g.NounAdjective = StripAdjective(g, list, 2);
  if (IsNounOrCreature(g, list[2])) return ParseNounPhrase(p, list);
  if (IsPreposition(list[2])) return ParsePrepFirst(p, list);
  if (list[1] == "EXAMINE") return Fail(p, {"You see nothing unusual."});
  return FailQuoting(p, "I don't understand ", list[2], " as a noun.");
}

// --- After the words ------------------------------------------------------

void StoreWords(Game& g, const WordList& list) {
  g.VerbWord = list[1];
  g.NounWord = list[2];
  g.PrepWord = list[3];
  g.ObjectWord = list[4];
}

// "PUT LAMP AND SWORD IN BOX": the preposition and object come from the rest
// of the line.
void CompletePrepObject(Parse& p) {
  Game& g = p.g;
  if (!(g.CompoundLine || g.CompoundSeen) || !g.PrepWord.empty() || !NeedsPrepObject(g.VerbWord))
    return;
  Word prep, object;
  if (!FindPrepObject(p, g.InputLine, prep, object)) {
    FailNeedsPrepObject(p, g.VerbWord, g.NounWord);
    return;
  }
  g.PrepWord = prep;
  g.ObjectWord = object;
}

bool IsPronoun(const Word& w) {
  return w == "IT" || w == "THEM" || w == "HIM" || w == "HER";
}

// A command without a noun makes the pronouns stand for nothing.
void ReplacePronouns(Game& g) {
  if (IsPronoun(g.ObjectWord)) {
    g.ObjectWord = g.LastNounWord;
    g.ObjectAdjective = g.LastNounAdjective;
  }
  if (IsPronoun(g.NounWord)) {
    g.NounWord = g.LastNounWord;
    g.NounAdjective = g.LastNounAdjective;
  } else {
    g.LastNounWord = g.NounWord;
    g.LastNounAdjective = g.NounAdjective;
  }
}

// The numbers of the noun and the object; false when the player could not
// say which one was meant.
bool ResolveNouns(Game& g, Ask ask) {
  const bool mayAsk = ask == Ask::WhichOne;
  g.MatchAdjective = g.NounAdjective;
  if (!g.NounWord.empty()) {
    g.NounNum = FindObject(g, g.NounWord);
    if (g.DisambiguationPending && mayAsk && !AskWhich(g, false)) return false;
  }
  g.MatchAdjective = g.ObjectAdjective;
  if (!g.ObjectWord.empty()) {
    g.ObjectNum = FindObject(g, g.ObjectWord);
    if (g.DisambiguationPending && mayAsk && !AskWhich(g, true)) return false;
  }
  return true;
}

// A synonym the player typed gives way to the object's own name.
void UseProperName(Game& g, Word& word, ObjectNumber n) {
  if (word.empty()) return;
  if (g.IsNoun(n)) word = g.Noun(n).Name;
  if (g.IsCreature(n)) word = g.Creature(n).Name;
}

void ClearParse(Game& g) {
  g.VerbWord.clear();
  g.NounWord.clear();
  g.PrepWord.clear();
  g.ObjectWord.clear();
  g.NounAdjective.clear();
  g.ObjectAdjective.clear();
  g.NounNum = 0;
  g.ObjectNum = 0;
  g.DisambiguationPending = false;
}

}  // namespace

bool ParseSentence(Game& g, std::string_view subCommand, Ask ask) {
  ClearParse(g);
  Parse p{g};
  if (subCommand.empty()) return Fail(p, {"Eh?"});
  WordList list;
  SplitWords(p, subCommand, list);
  bool wordsAccepted;
  if (VerbClass verb = ExpandVerb(g, list); verb.isVerb) {
    wordsAccepted = ParseAfterVerb(p, list, verb);
  } else if (g.CompoundLine || g.CompoundSeen) {
    wordsAccepted = ParseNounFirst(p, list);
  } else {
    wordsAccepted = FailQuoting(p, "I don't understand ", list[1], " as a verb.");
  }
  StoreWords(g, list);
  // At most one message about the words, even after a too-many one.
  if (wordsAccepted) CompletePrepObject(p);
  if (p.refused) return false;

  ReplacePronouns(g);
  if (!ResolveNouns(g, ask)) return false;
  UseProperName(g, g.NounWord, g.NounNum);
  UseProperName(g, g.ObjectWord, g.ObjectNum);
  return true;
}

}  // namespace plove
