// Flags, counters and variables that one side of the game uses and the
// other never touches: tested but never set, set but never tested.
#include <cctype>
#include <map>

#include "database/tokens.h"
#include "toolkit/checks/check_facts.h"

namespace plove::toolkit::check {

namespace {

// The first place each number is used in one way.
using FirstUse = std::map<int, Place>;

void Note(FirstUse& uses, int n, const Place& p) {
  // emplace leaves an entry that is already there, so the first place noted for a number stays. As
  // the tokens come in command order, a finding points to the first command concerned.
  uses.emplace(n, p);
}

// "#VAR3#" and "#CTR12#" in a text: the numbers that follow the tag.
void NoteTextReferences(const Text& t, const std::string& tag, const Place& p, FirstUse& uses) {
  // A text may be absent, and EachText hands such texts on as they are.
  if (!t) return;
  for (const std::string& line : *t) {
    for (std::size_t at = line.find(tag); at != std::string::npos; at = line.find(tag, at + 1)) {
      std::size_t digits = at + tag.size(), end = digits;
      // At most two digits are read. In "#VAR3#" the reading stops at the closing #, and 3 is
      // noted; in "#VAR123#" it stops after 12, where a 3 stands instead of #, so nothing is
      // noted.
      while (end < line.size() && end < digits + 2 &&
             std::isdigit(static_cast<unsigned char>(line[end])))
        ++end;
      // With one or two digits certain, std::stoi can neither fail nor overflow.
      if (end > digits && end < line.size() && line[end] == '#')
        Note(uses, std::stoi(line.substr(digits, end - digits)), p);
    }
  }
}

}  // namespace

// Absent and empty texts are visited too, so each visitor must test the text before it reads a
// line. The visits run in a fixed order, which sets the order of findings and which place FirstUse
// keeps.
void EachText(const Facts& f, const std::function<void(const Text&, const Place&)>& visit) {
  const GameDescription& d = f.d;
  visit(d.intro, Place{Place::Kind::Game, 0, "intro", 0});
  for (int m = 1; m <= kMaxMessages; ++m)
    visit(d.messages[m], Place{Place::Kind::Message, m, "", 0});
  for (int r = kFirstRoom; f.g.IsRoom(r); ++r) {
    visit(d.roomTexts[r].description, Place{Place::Kind::Room, r, "description", 0});
    visit(d.roomTexts[r].help, Place{Place::Kind::Room, r, "help", 0});
    visit(d.roomTexts[r].special, Place{Place::Kind::Room, r, "special", 0});
  }
  for (int n = kFirstNoun; f.g.IsNoun(n); ++n) {
    const NounTexts& t = d.nounTexts[n - kFirstNoun];
    // The list holds pointers, so the texts are not copied. Its first pair is spelled out to give
    // the list its element type.
    for (auto [text, field] : {std::pair{&t.description, "description"},
                               {&t.push, "push"},
                               {&t.pull, "pull"},
                               {&t.read, "read"},
                               {&t.turn, "turn"},
                               {&t.play, "play"}})
      visit(*text, Place{Place::Kind::Noun, n, field, 0});
  }
  for (int n = kFirstCreature; f.g.IsCreature(n); ++n)
    visit(d.creatureTexts[n - kFirstCreature], Place{Place::Kind::Creature, n, "description", 0});
}

namespace {

Place TokenPlace(const TokenUse& t) {
  return {Place::Kind::Command, t.command, "", t.word};
}

// Numbers out of range are left to the check of missing numbers.
void Report(const FirstUse& used, const FirstUse& other, const std::string& what, int first,
            int last, const std::string& problem, std::vector<Finding>& out) {
  // One finding comes out per number, in rising order: a flag 7 tested in commands 3 and 9 but
  // never set is reported once, at command 3.
  for (const auto& [n, place] : used)
    if (n >= first && n <= last && !other.count(n))
      out.push_back({place, what + " " + std::to_string(n) + problem});
}

}  // namespace

void FindUnusedState(const Facts& f, std::vector<Finding>& out) {
  FirstUse flagTests, flagWrites, counterTests, counterStarts, variableReads, variableWrites;
  // Tokens count whether or not their command can run, so a flag set only in a command that never
  // runs still counts as set.
  for (const TokenUse& t : f.tokens) {
    const TokenSpec* spec = FindToken(t.code);
    if (!spec) continue;
    const Place p = TokenPlace(t);
    // The tests do not exclude each other: a use that both reads and writes is noted on both
    // sides.
    auto note = [&](ParamKind kind, Use use, int n) {
      if (kind == ParamKind::Flag && Reads(use)) Note(flagTests, n, p);
      if (kind == ParamKind::Flag && Writes(use)) Note(flagWrites, n, p);
      if (kind == ParamKind::Counter && Reads(use)) Note(counterTests, n, p);
      if (kind == ParamKind::Counter && Writes(use)) Note(counterStarts, n, p);
      if (kind == ParamKind::Variable && Reads(use)) Note(variableReads, n, p);
      if (kind == ParamKind::Variable && Writes(use)) Note(variableWrites, n, p);
    };
    note(spec->param1, spec->use1, t.p1);
    note(spec->param2, spec->use2, t.p2);
  }
  // A counter or variable shown in a text counts as read. This has to happen before the reports,
  // or a counter that is only shown would be called useless.
  EachText(f, [&](const Text& text, const Place& p) {
    NoteTextReferences(text, "#CTR", p, counterTests);
    NoteTextReferences(text, "#VAR", p, variableReads);
  });
  // Flag 0 is the debug trace, which the player switches with VOQ.
  Report(flagTests, flagWrites, "flag", 1, kFlagCount - 1,
         " is tested but no command sets or clears it", out);
  Report(flagWrites, flagTests, "flag", 1, kFlagCount - 1,
         " is set or cleared but no command tests it", out);
  // Counters and variables start at 0, unlike flags, so number 0 is checked as well.
  Report(counterTests, counterStarts, "counter", 0, kCounterCount - 1,
         " is used but no command starts it (start_counter), so it is always 0", out);
  Report(counterStarts, counterTests, "counter", 0, kCounterCount - 1,
         " is started but no command tests it (counter_is, counter_above, counter_below) and no "
         "text shows it, so its running changes nothing",
         out);
  // Variables are reported in this direction only; one that is written and never read gives no
  // finding.
  Report(variableReads, variableWrites, "variable", 0, kVariableCount - 1,
         " is read but no command writes it, so it is always 0", out);
}

}  // namespace plove::toolkit::check
