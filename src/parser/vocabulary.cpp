// Word classes. Every word is compared upper case and exactly, after being
// cut to the 22 characters a word can hold.
#include "parser/vocabulary.h"

#include <array>

#include "database/text.h"
#include "database/word_index.h"

namespace plove {

namespace {

constexpr std::array<std::string_view, 8> kNoiseWords = {"THE", "PLEASE", "NOW", "A",
                                                         "AN",  "ITS",    "MY",  "IS"};

constexpr std::array<std::string_view, 23> kPrepositions = {
    "IN",    "ON",     "OFF",  "UP",    "DOWN", "THRU",   "THROUGH", "INSIDE",
    "NEAR",  "BESIDE", "BY",   "UNDER", "OVER", "ACROSS", "BEHIND",  "ANY",
    "ABOUT", "AT",     "FROM", "FOR",   "WITH", "INTO",   "TO"};

constexpr std::array<std::string_view, 6> kPrepObjectVerbs = {"FIRE", "PUT",    "TELL",
                                                              "ASK",  "UNLOCK", "LOCK"};

constexpr std::array<std::string_view, 14> kSpecialNounWords = {
    "ALL", "EXITS", "DOORS", "GAME", "IT",     "THEM", "HIM",
    "HER", "VERB",  "NAME",  "NOUN", "OBJECT", "ANY",  "DOOR"};

// The entries of the verb table that move the player: the ten directions,
// ENTER, EXIT and SPECIAL.
constexpr int kFirstMovementVerb = 1;
constexpr int kLastMovementVerb = 13;

// The verb tables are scanned for every word typed; comparing the first
// letters before the rest saves most of the comparisons.
bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || (a[0] == b[0] && a == b));
}

template <std::size_t N>
bool InList(const std::array<std::string_view, N>& list, std::string_view word) {
  Word w(word);
  for (std::string_view entry : list) {
    if (SameWord(w, entry)) return true;
  }
  return false;
}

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

bool IsVerb(Game& g, std::string_view word) {
  Word w(word);
  return !VerbPositionsOf(g, w).empty() || w == "VERB";
}

bool IsMovementVerb(Game& g, std::string_view word) {
  for (int i : VerbPositionsOf(g, Word(word))) {
    if (i >= kFirstMovementVerb && i <= kLastMovementVerb) return true;
  }
  return false;
}

// A noun with synonyms answers only to them, so its name counts only when
// it is listed among its synonyms too. An empty word names nothing.
bool NounAnswersTo(const NounRecord& n, std::string_view word) {
  if (word.empty()) return false;
  return n.HasSynonyms ? ListHasWord(n.Synonyms, word) : n.Name == word;
}

bool CreatureAnswersTo(const CreatureRecord& c, std::string_view word) {
  if (word.empty()) return false;
  return c.HasSynonyms ? ListHasWord(c.Synonyms, word) : c.Name == word;
}

bool IsNounWord(Game& g, std::string_view word) {
  Word w(word);
  TrimUpper(w);
  if (IsDecimalNumber(w)) return true;
  // Nouns come first in the index's order.
  WordTable::Numbers objects = ObjectsAnsweringTo(g, w);
  if (!objects.empty() && g.IsNoun(objects.front())) return true;
  return IsSpecialNounWord(w);
}

// Unlike the noun search, the word is used as given, without trimming.
bool IsCreatureWord(Game& g, std::string_view word) {
  WordTable::Numbers objects = ObjectsAnsweringTo(g, Word(word));
  return !objects.empty() && g.IsCreature(objects.back());
}

bool IsNounOrCreature(Game& g, std::string_view word) {
  return IsNounWord(g, word) || IsCreatureWord(g, word);
}

bool IsPreposition(std::string_view word) {
  return InList(kPrepositions, word);
}
bool IsNoiseWord(std::string_view word) {
  return InList(kNoiseWords, word);
}
bool NeedsPrepObject(std::string_view word) {
  return InList(kPrepObjectVerbs, word);
}
bool IsSpecialNounWord(std::string_view word) {
  return InList(kSpecialNounWords, word);
}

int VerbIndex(Game& g, std::string_view word) {
  WordTable::Numbers positions = VerbPositionsOf(g, Word(word));
  return positions.empty() ? 0 : positions.front();
}

}  // namespace plove
