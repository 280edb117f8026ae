#include "database/word_index.h"

#include <vector>

#include "database/text.h"

namespace plove {

namespace {

// A word list (each word with a blank before and after it) holds exactly
// its words that have a blank on both sides; a longer word cannot be
// typed, and a word with a blank in it matches across words, so words
// like those are looked up by a scan.
template <typename Add>
void ForEachListedWord(std::string_view list, Add add) {
  std::size_t p = list.find(' ');
  while (p != std::string_view::npos) {
    std::size_t end = list.find(' ', p + 1);
    if (end == std::string_view::npos) return;
    std::size_t length = end - p - 1;
    if (length > 0 && length <= Word::kCapacity) add(list.substr(p + 1, length));
    p = end;
  }
}

// Asked for every word typed, which is short: a plain loop costs less than
// a call to search it.
bool NeedsScan(std::string_view word) {
  if (word.size() > Word::kCapacity) return true;
  for (char c : word) {
    if (c == ' ') return true;
  }
  return false;
}

template <typename Record>
void AddObjectWords(std::vector<WordTable::Pair>& pairs, const Record& r, int n) {
  auto number = static_cast<std::int16_t>(n);
  if (!r.HasSynonyms) {
    if (!r.Name.empty()) pairs.push_back({r.Name, number});
    return;
  }
  ForEachListedWord(r.Synonyms, [&](std::string_view w) { pairs.push_back({w, number}); });
}

void BuildWordIndex(Game& g) {
  std::vector<WordTable::Pair> pairs;
  for (int n = kFirstNoun; g.IsNoun(n); ++n) AddObjectWords(pairs, g.Noun(n), n);
  for (int c = kFirstCreature; g.IsCreature(c); ++c) AddObjectWords(pairs, g.Creature(c), c);
  g.Words.Objects.Build(std::move(pairs));
  pairs.clear();
  for (int v = 0; v <= LastVerbIndex; ++v)
    pairs.push_back({g.VerbNames[v], static_cast<std::int16_t>(v)});
  g.Words.VerbNames.Build(std::move(pairs));
  pairs.clear();
  for (int v = 1; v <= LastVerbIndex; ++v) {
    auto number = static_cast<std::int16_t>(v);
    ForEachListedWord(g.VerbSynonyms[v], [&](std::string_view w) { pairs.push_back({w, number}); });
  }
  g.Words.VerbSynonyms.Build(std::move(pairs));
  g.Words.Built = true;
}

WordIndex& Ready(Game& g) {
  if (!g.Words.Built) BuildWordIndex(g);
  return g.Words;
}

}  // namespace

void ForgetWordIndex(Game& g) {
  g.Words.Built = false;
}

bool NounAnswersTo(const NounRecord& n, std::string_view word) {
  if (word.empty()) return false;
  return n.HasSynonyms ? ListHasWord(n.Synonyms, word) : n.Name == word;
}

bool CreatureAnswersTo(const CreatureRecord& c, std::string_view word) {
  if (word.empty()) return false;
  return c.HasSynonyms ? ListHasWord(c.Synonyms, word) : c.Name == word;
}

WordTable::Numbers ObjectsAnsweringTo(Game& g, std::string_view word) {
  if (!NeedsScan(word)) return Ready(g).Objects.Find(word);
  std::vector<std::int16_t>& found = g.Words.Scanned;
  found.clear();
  for (int n = kFirstNoun; g.IsNoun(n); ++n)
    if (NounAnswersTo(g.Noun(n), word)) found.push_back(static_cast<std::int16_t>(n));
  for (int c = kFirstCreature; g.IsCreature(c); ++c)
    if (CreatureAnswersTo(g.Creature(c), word)) found.push_back(static_cast<std::int16_t>(c));
  return found;
}

WordTable::Numbers VerbPositionsOf(Game& g, std::string_view word) {
  return Ready(g).VerbNames.Find(word);
}

WordTable::Numbers VerbsWithSynonym(Game& g, std::string_view word) {
  if (!NeedsScan(word)) return Ready(g).VerbSynonyms.Find(word);
  std::vector<std::int16_t>& found = g.Words.Scanned;
  found.clear();
  for (int v = 1; v <= LastVerbIndex; ++v)
    if (ListHasWord(g.VerbSynonyms[v], word)) found.push_back(static_cast<std::int16_t>(v));
  return found;
}

}  // namespace plove
