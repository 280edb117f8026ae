// Tidying a typed line: punctuation becomes AND, blanks are collapsed, a few
// two-word prepositions become one, and a creature addressed at the start
// of the line is taken off it.
#include "parser/normalise.h"

#include "database/text.h"
#include "parser/nouns.h"

namespace plove {

namespace {

struct Replacement {
  std::string_view pattern;
  std::string_view replacement;
};

constexpr Replacement kPunctuation[] = {{",", " AND "}, {";", " AND "}, {".", " AND "}, {"?", " "}};

constexpr Replacement kPhrases[] = {{" AND AND ", " AND "},
                                    {" AND THEN ", " AND "},
                                    {" IN TO ", " INTO "},
                                    {" NEAR BY ", " BY "},
                                    {" NEXT TO ", " NEAR "}};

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
  // Most lines hold none of the patterns: looking for one costs less than
  // replacing it.
  for (const Replacement& r : kPunctuation) {
    if (line.contains(r.pattern)) ReplaceAll(r.pattern, r.replacement, line);
  }
  // Each pass may leave new pairs behind ("   " becomes "  "), so repeat.
  while (line.contains("  ")) ReplaceAll("  ", " ", line);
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
