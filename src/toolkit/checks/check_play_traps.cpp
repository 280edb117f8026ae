// Mistakes that only play used to show, found without playing: a message
// nothing prints, a number test the question's range rules out, a token
// behind stop_verb, a hostile creature that attacks at once, and words
// with small letters, which no player can type.
#include <cctype>
#include <string>
#include <vector>

#include "database/tokens.h"
#include "toolkit/checks/check_facts.h"
#include "toolkit/checks/command_walk.h"

namespace plove::toolkit::check {

namespace {

// These codes are compared with WalkedToken::code, so they must be the numbers the walk gives for
// the same tokens.
constexpr int kMessageVariable = 109, kRandomMessage = 137, kMessage = 157, kMessageBox = 158;
constexpr int kAskNumber = 161, kNumberIs = 64;
constexpr int kStopVerb = 189;
// Added to a message number in a room's exit: an exit of 1005 counts as printing message 5. 1000
// itself names no message, since messages are numbered from 1.
constexpr int kMessageExit = 1000;

Place TokenAt(int command, int word) {
  return {Place::Kind::Command, command, "", word};
}

// The messages some command or exit can print; false when a command prints
// the message a variable names, which may be any.
bool PrintedMessages(const Facts& f, std::vector<bool>& printed) {
  // The caller must pass kMaxMessages + 1 elements, because message numbers index the vector
  // directly and slot 0 stays unused. When the result is false the vector is only partly filled
  // and must not be read.
  const Game& g = f.g;
  // f.runs is not asked here, so a message counts as printed even when the command that prints it
  // can never run.
  for (const AuthorCommand& c : f.d.commands)
    for (const WalkedToken& t : WalkCommand(g, c.record)) {
      if (t.code == kMessageVariable) return false;
      // The range test keeps a wrong number in a command from indexing outside the vector.
      if ((t.code == kMessage || t.code == kMessageBox) && t.p1 >= 1 && t.p1 <= kMaxMessages)
        printed[t.p1] = true;
      // Both ends of the range count, cut to the messages there are: 0 to 3 marks 1, 2 and 3, and
      // a range whose first number is the larger marks nothing.
      if (t.code == kRandomMessage)
        for (int m = std::max(1, t.p1); m <= t.p2 && m <= kMaxMessages; ++m) printed[m] = true;
    }
  // Exits count in every room, whether the player can get there or not.
  for (int r = kFirstRoom; g.IsRoom(r); ++r)
    for (std::int16_t e : g.Rooms[r].Exits)
      if (e > kMessageExit && e <= kMessageExit + kMaxMessages) printed[e - kMessageExit] = true;
  return true;
}

void FindUnprintedMessages(const Facts& f, std::vector<Finding>& out) {
  std::vector<bool> printed(kMaxMessages + 1, false);
  // With a message chosen by a variable, any message might be printed, so the whole check is
  // dropped rather than report some wrongly.
  if (!PrintedMessages(f, printed)) return;
  for (int m = 1; m <= kMaxMessages; ++m)
    if (!IsEmpty(f.d.messages[m]) && !printed[m])
      out.push_back({{Place::Kind::Message, m, "", 0},
                     "message " + std::to_string(m) +
                         " is never printed: no command prints it and no exit leads to it"});
}

// A number_is test of a number the command's ask_number can never give.
void FindNumbersOutOfRange(const Facts& f, std::vector<Finding>& out) {
  for (int c = 0; c < static_cast<int>(f.d.commands.size()); ++c) {
    // The limits start afresh for each command, so an ask_number in one command says nothing about
    // a number_is in another.
    int low = 0, high = 0;
    bool asked = false;
    for (const WalkedToken& t : WalkCommand(f.g, f.d.commands[c].record)) {
      // A later ask_number with p1 below p2 replaces the limits, so each number_is is held against
      // the nearest such one before it.
      if (t.code == kAskNumber && t.p1 < t.p2) {
        asked = true;
        low = t.p1;
        high = t.p2;
      }
      // After ask_number 1 10, number_is 12 is reported, since 12 > 10, while 1 and 10 themselves
      // pass. Negated tests are left out because out of range they hold every time, the opposite
      // of what the finding says.
      if (asked && t.code == kNumberIs && !t.negated && (t.p1 < low || t.p1 > high))
        out.push_back({TokenAt(c, t.word), "number_is " + std::to_string(t.p1) +
                                               " never holds: the ask_number "
                                               "before it takes only " +
                                               std::to_string(low) + " to " +
                                               std::to_string(high)});
    }
  }
}

// The words behind a stop_verb that always ends the command.
void FindTokensAfterStop(const Facts& f, std::vector<Finding>& out) {
  for (int c = 0; c < static_cast<int>(f.d.commands.size()); ++c) {
    const CommandRecord& rec = f.d.commands[c].record;
    const std::vector<WalkedToken> walked = WalkCommand(f.g, rec);
    // This relies on the walk ending at a stop_verb that ends the command, so such a token can
    // only be the last one walked. The test for an empty walk must come first, as back() needs an
    // element.
    if (walked.empty() || walked.back().code != kStopVerb || walked.back().negated) continue;
    const int next = walked.back().word + 1;
    // The bound is tested before the word is read, for a stop_verb in the last word has nothing
    // behind it. A word of 0 means no token follows. Only the first token behind the stop_verb is
    // reported, so a command gives at most one finding.
    if (next <= kTokenWords && rec.Tokens[next] != 0)
      out.push_back({TokenAt(c, next),
                     "this token never runs: the stop_verb before it always "
                     "ends the command"});
  }
}

void FindCreaturesThatAttackAtOnce(const Facts& f, std::vector<Finding>& out) {
  const Game& g = f.g;
  for (int c = kFirstCreature; g.IsCreature(c); ++c) {
    // Creature numbers begin at kFirstCreature but the array begins at 0, hence the subtraction.
    const CreatureRecord& x = g.Creatures[c - kFirstCreature];
    // A limit of 0 or below is reported and 1 is not. Blank creatures are passed over, since the
    // description gives nothing for them that the author could correct.
    if (x.Hostile && x.AngerLimit <= 0 && !f.IsBlankObject(c))
      out.push_back({{Place::Kind::Creature, c, "anger_limit", 0},
                     Labelled(c, x.Name.view()) + " is hostile with an anger limit of " +
                         std::to_string(x.AngerLimit) +
                         " (the default): the first thing that angers it makes it attack"});
  }
}

// Every word of a text, whatever is around it.
std::vector<std::string> AllWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  // The added blank ends the last word; without it the LAMP of "BRASS LAMP" would never be stored.
  for (char ch : std::string(text) + " ") {
    // Blanks and commas both part words, and several in a row give no empty word: "AX, SWORD"
    // yields AX and SWORD.
    if (ch != ' ' && ch != ',') {
      word.push_back(ch);
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

bool HasSmallLetters(std::string_view word) {
  for (char ch : word)
    if (std::islower(static_cast<unsigned char>(ch))) return true;
  return false;
}

// Verb words and the names of nouns and creatures without synonyms are
// matched as the player's words, which the parser takes in capitals.
void FindSmallLetters(const Facts& f, std::vector<Finding>& out) {
  const Game& g = f.g;
  // All the faulty words of one text go into a single finding: "LAMP, lantern, torch" reports
  // "lantern, torch". The word "none" is let through in exactly that spelling.
  auto report = [&](Place p, std::string_view text, const std::string& whose) {
    std::string small;
    for (const std::string& w : AllWords(text))
      if (w != "none" && HasSmallLetters(w)) small += (small.empty() ? "" : ", ") + w;
    if (!small.empty())
      out.push_back({std::move(p), whose + " " + small +
                                       " can never be typed: the player's words are read in "
                                       "capitals (write it in capitals)"});
  };
  for (int v = 1; v <= LastVerbIndex; ++v)
    report({Place::Kind::Verb, v, "", 0}, g.VerbSynonyms[v].view(),
           "the verb word of " + VerbName(v));
  for (int n = kFirstNoun; g.IsNoun(n); ++n) {
    const NounRecord& x = g.Nouns[n - kFirstNoun];
    if (f.IsBlankObject(n)) continue;
    // Synonyms take the place of the name, so only one of the two is checked. The name is used
    // when the flag is off, and also when it is on but the list holds no word.
    if (x.HasSynonyms && !AllWords(x.Synonyms.view()).empty())
      report({Place::Kind::Noun, n, "synonyms", 0}, x.Synonyms.view(),
             "the synonym of noun " + std::to_string(n));
    else
      report({Place::Kind::Noun, n, "name", 0}, x.Name.view(),
             "the name of noun " + std::to_string(n));
  }
  for (int c = kFirstCreature; g.IsCreature(c); ++c) {
    const CreatureRecord& x = g.Creatures[c - kFirstCreature];
    if (f.IsBlankObject(c)) continue;
    // The same choice between synonyms and name as for nouns.
    if (x.HasSynonyms && !AllWords(x.Synonyms.view()).empty())
      report({Place::Kind::Creature, c, "synonyms", 0}, x.Synonyms.view(),
             "the synonym of creature " + std::to_string(c));
    else
      report({Place::Kind::Creature, c, "name", 0}, x.Name.view(),
             "the name of creature " + std::to_string(c));
  }
}

}  // namespace

// Each finder only reads the facts and appends to out, so the order of the calls decides nothing
// but the order of the findings.
void FindPlayTraps(const Facts& f, std::vector<Finding>& out) {
  FindUnprintedMessages(f, out);
  FindNumbersOutOfRange(f, out);
  FindTokensAfterStop(f, out);
  FindCreaturesThatAttackAtOnce(f, out);
  FindSmallLetters(f, out);
}

}  // namespace plove::toolkit::check
