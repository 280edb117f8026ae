// Tidying a typed line: punctuation becomes AND, blanks are collapsed, a few
// two-word prepositions become one, and a creature addressed at the start
// of the line is taken off it.
#include "parser/normalise.h"

#include <array>

#include "database/text.h"
#include "parser/nouns.h"

namespace plove {

namespace {

struct Replacement {
  std::string_view pattern;
  std::string_view replacement;
};

constexpr Replacement kPunctuation[] = {{",", " AND "}, {";", " AND "}, {".", " AND "}, {"?", " "}};

constexpr Replacement kDoubleBlank = {"  ", " "};

constexpr Replacement kPhrases[] = {{" AND AND ", " AND "},
                                    {" AND THEN ", " AND "},
                                    {" IN TO ", " INTO "},
                                    {" NEAR BY ", " BY "},
                                    {" NEXT TO ", " NEAR "}};

// Every pattern is one character or starts with a blank, so a line can hold
// one only where it has such a character, or a blank followed by a
// pattern's second character. Most lines have neither, and one pass over
// them says so for less than a search for each pattern.
template <typename Visit>
constexpr void ForEachPattern(Visit visit) {
  for (const Replacement& r : kPunctuation) visit(r.pattern);
  visit(kDoubleBlank.pattern);
  for (const Replacement& r : kPhrases) visit(r.pattern);
}

constexpr bool EveryPatternStartsSo() {
  bool all = true;
  ForEachPattern([&](std::string_view p) { all = all && (p.size() == 1 || p.starts_with(' ')); });
  return all;
}
static_assert(EveryPatternStartsSo());

constexpr std::size_t Byte(char c) {
  return static_cast<unsigned char>(c);
}

struct PatternStarts {
  std::array<bool, 256> alone{};       // a one-character pattern
  std::array<bool, 256> afterBlank{};  // the second character of a longer one
};

constexpr PatternStarts StartsOfPatterns() {
  PatternStarts starts;
  ForEachPattern([&](std::string_view p) {
    if (p.size() == 1) {
      starts.alone.at(Byte(p[0])) = true;
    } else {
      starts.afterBlank.at(Byte(p[1])) = true;
    }
  });
  return starts;
}

constexpr PatternStarts kStarts = StartsOfPatterns();

bool MayHoldAPattern(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (kStarts.alone[Byte(line[i])]) return true;
    if (line[i] == ' ' && i + 1 < line.size() && kStarts.afterBlank[Byte(line[i + 1])]) return true;
  }
  return false;
}

// The word in lower case with a capital first letter, as "$NAME$" prints it.
Word NameOfAddressee(std::string_view word) {
  Word name = LowerWord(word);
  if (!name.empty()) name.at(0) = ToUpper(name[0]);
  return name;
}

ObjectNumber AddresseeCode(Game& g, const Word& word) {
  ObjectNumber code = FindCreature(g, word);
  if (word == "ANYONE" || word == "ANYBODY") code = ADDRESSEE_ANYONE;
  if (word == "EVERYONE" || word == "EVERYBODY") code = ADDRESSEE_EVERYONE;
  return code;
}

}  // namespace

void NormaliseLine(Game&, Line& line) {
  if (!MayHoldAPattern(line)) return;
  // Looking for a pattern costs less than replacing it.
  for (const Replacement& r : kPunctuation) {
    if (line.contains(r.pattern)) ReplaceAll(r.pattern, r.replacement, line);
  }
  // Each pass may leave new pairs behind ("   " becomes "  "), so repeat.
  while (line.contains(kDoubleBlank.pattern)) {
    ReplaceAll(kDoubleBlank.pattern, kDoubleBlank.replacement, line);
  }
  for (const Replacement& r : kPhrases) {
    if (line.contains(r.pattern)) ReplaceAll(r.pattern, r.replacement, line);
  }
}

void DetectAddressee(Game& g, Line& line) {
  Word word = FirstWord(line);
  ObjectNumber code = AddresseeCode(g, word);
  if (code == 0) {
    g.AddresseeName.clear();
    g.Addressee = 0;
    return;
  }
  g.Addressee = code;
  g.AddresseeName = NameOfAddressee(word);
  line = RestAfterFirstWord(line);
  // "BOB, GO NORTH" arrives as "BOB AND GO NORTH".
  if (FirstWord(line) == "AND") line = RestAfterFirstWord(line);
}

}  // namespace plove
