// Word classes. Every word is compared upper case and exactly, after being
// cut to the 22 characters a word can hold.
#include "parser/vocabulary.h"

#include <array>

#include "database/text.h"
#include "database/word_index.h"
#include "parser/first_letters.h"

namespace plove {

namespace {

// The word as it is compared: cut to the characters a word can hold.
std::string_view Cut(std::string_view word) {
  return word.substr(0, Word::kCapacity);
}

// A fixed list of words, with the quick test in front of the comparisons.
template <std::size_t N>
class FixedWords {
 public:
  constexpr explicit FixedWords(const std::array<std::string_view, N>& words)
      : words_(words), firstLetters_(words, [](std::string_view w) { return w; }) {}
  bool Has(std::string_view word) const {
    word = Cut(word);
    if (!firstLetters_.MayHold(word)) return false;
    for (std::string_view entry : words_) {
      if (entry[0] == word[0] && entry == word) return true;
    }
    return false;
  }

 private:
  std::array<std::string_view, N> words_;
  FirstLetters firstLetters_;
};

constexpr FixedWords kNoiseWords{
    std::to_array<std::string_view>({"THE", "PLEASE", "NOW", "A", "AN", "ITS", "MY", "IS"})};

constexpr FixedWords kPrepositions{std::to_array<std::string_view>(
    {"IN",    "ON",     "OFF",  "UP",    "DOWN", "THRU",   "THROUGH", "INSIDE",
     "NEAR",  "BESIDE", "BY",   "UNDER", "OVER", "ACROSS", "BEHIND",  "ANY",
     "ABOUT", "AT",     "FROM", "FOR",   "WITH", "INTO",   "TO"})};

constexpr FixedWords kPrepObjectVerbs{
    std::to_array<std::string_view>({"FIRE", "PUT", "TELL", "ASK", "UNLOCK", "LOCK"})};

constexpr FixedWords kSpecialNounWords{
    std::to_array<std::string_view>({"ALL", "EXITS", "DOORS", "GAME", "IT", "THEM", "HIM", "HER",
                                     "VERB", "NAME", "NOUN", "OBJECT", "ANY", "DOOR"})};

// The entries of the verb table that move the player: the ten directions,
// ENTER, EXIT and SPECIAL.
// NORTH .. EXIT and SPECIAL.
constexpr int kFirstMovementVerb = VerbNumber(Verb::North);
constexpr int kLastMovementVerb = VerbNumber(Verb::Special);

// A whole decimal number, such as the 555 of DIAL 555.
bool IsDecimalNumber(std::string_view s) {
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

VerbClass ClassOfVerb(Game& g, std::string_view word) {
  word = Cut(word);
  WordTable::Numbers positions = VerbPositionsOf(g, word);
  VerbClass c;
  c.isVerb = !positions.empty() || word == "VERB";
  for (int i : positions) {
    if (i >= kFirstMovementVerb && i <= kLastMovementVerb) c.moves = true;
  }
  return c;
}

bool IsVerb(Game& g, std::string_view word) {
  return ClassOfVerb(g, word).isVerb;
}

bool IsMovementVerb(Game& g, std::string_view word) {
  return ClassOfVerb(g, word).moves;
}

bool IsNounWord(Game& g, std::string_view word) {
  Word spare;
  std::string_view w = TrimmedUpper(word, spare);
  if (IsDecimalNumber(w)) return true;
  // Nouns come first in the index's order.
  WordTable::Numbers objects = ObjectsAnsweringTo(g, w);
  if (!objects.empty() && g.IsNoun(objects.front())) return true;
  return IsSpecialNounWord(w);
}

// Unlike the noun search, the word is used as given, without trimming.
bool IsCreatureWord(Game& g, std::string_view word) {
  WordTable::Numbers objects = ObjectsAnsweringTo(g, Cut(word));
  return !objects.empty() && g.IsCreature(objects.back());
}

bool IsNounOrCreature(Game& g, std::string_view word) {
  return IsNounWord(g, word) || IsCreatureWord(g, word);
}

bool IsPreposition(std::string_view word) {
  return kPrepositions.Has(word);
}
bool IsNoiseWord(std::string_view word) {
  return kNoiseWords.Has(word);
}
bool NeedsPrepObject(std::string_view word) {
  return kPrepObjectVerbs.Has(word);
}
bool IsSpecialNounWord(std::string_view word) {
  return kSpecialNounWords.Has(word);
}

Verb VerbIndex(Game& g, std::string_view word) {
  WordTable::Numbers positions = VerbPositionsOf(g, Cut(word));
  return positions.empty() ? Verb::None : static_cast<Verb>(positions.front());
}

}  // namespace plove
