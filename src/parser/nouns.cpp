// Resolving a word to the noun or creature it names. The typed adjective,
// presence near the player and the order of object numbers decide between
// objects that answer to the same word; when several present ones remain,
// the player is asked which one is meant.
#include "parser/nouns.h"

#include "console/input.h"
#include "console/window.h"
#include "database/locations.h"
#include "database/text.h"
#include "database/word_index.h"
#include "parser/vocabulary.h"

namespace plove {

namespace {

constexpr int kMaxCandidates = 5;

std::string_view AdjectiveField(Game& g, int n) {
  return g.IsNoun(n) ? g.Noun(n).Adjective : g.Creature(n).Adjective;
}

std::string_view NameField(Game& g, int n) {
  return g.IsNoun(n) ? g.Noun(n).Name : g.Creature(n).Name;
}

void AddCandidate(Game& g, int n) {
  ++g.CandidateCount;
  if (g.CandidateCount > kMaxCandidates) return;
  Candidate& c = g.CandidateList[g.CandidateCount];
  c.Number = static_cast<ObjectNumber>(n);
  c.Adjective = AdjectiveField(g, n);
  c.Name = NameField(g, n);
}

// Among several objects answering to a word (in search order): the present
// ones become candidates, and the last present one is the choice.
ObjectNumber ChooseAmongMatches(Game& g, WordTable::Numbers matches) {
  g.CandidateCount = 0;
  int chosen = matches.front();
  for (int n : matches) {
    if (!IsPresent(g, n)) continue;
    AddCandidate(g, n);
    chosen = n;
  }
  g.DisambiguationPending = g.CandidateCount >= 2;
  return static_cast<ObjectNumber>(chosen);
}

// "the brass lamp, the rusty lamp or the oil lamp"
void AppendCandidates(Game& g, OutText& out, int count) {
  for (int k = 1; k <= count; ++k) {
    const Candidate& c = g.CandidateList[k];
    if (k > 1) out += (k == count) ? " or " : ", ";
    out += "the ";
    out += LowerWord(c.Adjective);
    out += ' ';
    out += LowerWord(c.Name);
  }
}

// The candidate whose adjective the answer mentions; a later one wins over
// an earlier one. An empty adjective is never mentioned.
ObjectNumber CandidateNamedBy(Game& g, std::string_view answer, int count) {
  Line lower = LowerLine(answer);
  ObjectNumber chosen = 0;
  for (int k = 1; k <= count; ++k) {
    const Candidate& c = g.CandidateList[k];
    if (!c.Adjective.empty() && lower.contains(LowerWord(c.Adjective))) chosen = c.Number;
  }
  return chosen;
}

ObjectNumber AskPlayer(Game& g, const Word& word, int count) {
  OutText& out = g.OutLine;
  out = "Which \"";
  out += word;
  out += "\": ";
  AppendCandidates(g, out, count);
  out += "?";
  PrintLine(g);
  PrintPrompt(g, {">>"});
  // The answer is words only: cursor keys enter no movement here.
  bool cursorKeys = g.CursorKeysEnabled;
  g.CursorKeysEnabled = false;
  Line answer = ReadCommandLine(g);
  g.CursorKeysEnabled = cursorKeys;
  BlankLine(g);
  return CandidateNamedBy(g, answer, count);
}

}  // namespace

ObjectNumber FindObject(Game& g, std::string_view word) {
  Word spare;
  std::string_view w = TrimmedUpper(word, spare);
  g.DisambiguationPending = false;
  if (w.empty()) return 0;
  // The parser's choice, the player's answer included, for this command.
  if (g.NounNum != 0 && w == g.NounWord) return g.NounNum;
  if (g.ObjectNum != 0 && w == g.ObjectWord) return g.ObjectNum;

  WordTable::Numbers matches = ObjectsAnsweringTo(g, w);
  for (int n : matches) {
    if (AdjectiveField(g, n) == g.MatchAdjective) return static_cast<ObjectNumber>(n);
  }
  if (matches.size() <= 1) return matches.empty() ? 0 : matches.front();
  return ChooseAmongMatches(g, matches);
}

ObjectNumber FindCreature(Game& g, std::string_view word) {
  ObjectNumber n = FindObject(g, word);
  return g.IsCreature(n) ? n : 0;
}

bool AskWhich(Game& g, bool forObject) {
  g.DisambiguationPending = false;
  Word word = forObject ? g.ObjectWord : g.NounWord;
  ObjectNumber chosen = 0;
  if (g.CandidateCount <= kMaxCandidates) {
    word = LowerWord(word);
    chosen = AskPlayer(g, word, g.CandidateCount);
  }
  if (chosen == 0) {
    PrintLine(g, {"Please repeat your command again and this time try to be more specific about",
                  " which \"", word, "\" you mean."});
    return false;
  }
  (forObject ? g.ObjectNum : g.NounNum) = chosen;
  return true;
}

}  // namespace plove
