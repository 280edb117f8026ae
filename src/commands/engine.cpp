// The author command engine: which commands a call scans, the token loop
// with its NOT and OR rules, the stopping codes, redirection and the trace.
#include "commands/engine.h"

#include <algorithm>

#include "commands/actions.h"
#include "commands/conditions.h"
#include "console/window.h"
#include "database/loader.h"
#include "database/text.h"
#include "database/token_loop.h"
#include "parser/vocabulary.h"

namespace plove {

namespace {

// "ANY" heads the verb table, so its commands are filed under 0 in every
// game; the pass that runs them needs no lookup.
constexpr int kAnyVerbNumber = VerbNumber(Verb::Any);
// A redirect chain that comes back on itself would scan for ever.
constexpr int kMaxRedirects = 400;

// Index entries of a verb number; a number without an entry has no commands.
int StartOf(const Game& g, int v) {
  return v >= 0 && v < kIndexCount ? g.StartIndex[v] : 0;
}
int EndOf(const Game& g, int v) {
  return v >= 0 && v < kIndexCount ? g.EndIndex[v] : -1;
}

// Where the verb pass looks for a verb word's commands. A word that is no
// verb (a redirect may leave one) is looked for under 0, as in the game
// system's own engine, and so meets the ANY commands again.
int VerbKey(Game& g, const Word& verb) {
  const Verb v = VerbIndex(g, verb);
  return v == Verb::None ? kAnyVerbNumber : VerbNumber(v);
}

int LastCommand(const Game& g) {
  return std::clamp<int>(g.CommandCount, 0, kMaxCommands);
}

// The position before the first one scanned for verb number v.
int ScanStart(const Game& g, int v) {
  return std::clamp(StartOf(g, v) - 1, 0, LastCommand(g));
}

bool Matches(const CommandRecord& rec, const Word& verb, const Word& noun, const Word& object) {
  auto fits = [](const Word& field, const Word& word) { return field == word || field == "ANY"; };
  return fits(rec.Verb, verb) && fits(rec.Noun, noun) && fits(rec.Object, object) &&
         rec.VerbNumber < kRedirectBase;
}

void TraceCall(Game& g, int v, const Word& verb, const Word& noun, const Word& object) {
  if (!Debugging(g)) return;
  PrintLine(g, {"For  Verb \"", verb, "\"  Noun \"", noun, "\"  Object \"", object, "\""});
  PrintLine(g, {"For  Verb# or Name# = ", Num(v), " Noun# = ", Num(g.NounNum),
                " Object# = ", Num(g.ObjectNum)});
  PrintLine(g, {"Verb# = ", Num(v), " StartIndex = ", Num(StartOf(g, v)),
                " EndIndex = ", Num(EndOf(g, v))});
}

// One call's scan: the position, its end and the words, which a redirect
// rewrites.
struct Scan {
  int i = 0;
  int end = 0;
  bool finished = false;     // the call returns at once
  bool verbStopped = false;  // stop_verb or kill_player ran
  int redirects = 0;
  TokenContext words;
};

// The new word of one slot of a redirect target, with the object number
// that slot then stands for (slotNumber is left alone when it does not change).
Word Placeholder(Game& g, const Word& target, const Scan& s, char slot, ObjectNumber& slotNumber) {
  if (target == "VERB") return *s.words.verb;
  if (target == "NOUN") {
    if (slot == 'O') slotNumber = g.NounNum;
    return *s.words.noun;
  }
  if (target == "OBJECT") {
    if (slot == 'N') slotNumber = g.ObjectNum;
    return *s.words.object;
  }
  if (target == "NAME") {
    if (slot != 'V') slotNumber = s.words.addressee;
    Word name = g.AddresseeName;
    TrimUpper(name);
    return name;
  }
  return target;
}

// Code 136: continue the scan with the command of the next record.
void Redirect(Game& g, Scan& s) {
  if (++s.redirects > kMaxRedirects || s.i + 1 > LastCommand(g)) {
    s.finished = true;
    return;
  }
  ObjectNumber nounNum = g.NounNum, objectNum = g.ObjectNum;
  s.i += 1;
  const CommandRecord& target = g.Commands[s.i];
  const int v = target.VerbNumber - kRedirectBase;
  ObjectNumber unused = 0;
  Word verb = Placeholder(g, target.Verb, s, 'V', unused);
  Word noun = Placeholder(g, target.Noun, s, 'N', nounNum);
  Word object = Placeholder(g, target.Object, s, 'O', objectNum);
  *s.words.verb = verb;
  *s.words.noun = noun;
  *s.words.object = object;
  g.NounNum = nounNum;
  g.ObjectNum = objectNum;

  s.end = EndOf(g, v);
  if (s.end < 0) {
    s.finished = true;
    return;
  }
  s.i = ScanStart(g, v);
  if (Debugging(g)) {
    PrintLine(g, {"Re-Directing to ", verb, " ", noun, " ", object});
    PrintLine(g, {"Verb# = ", Num(v), "  Start = ", Num(StartOf(g, v)), "  End = ", Num(s.end)});
  }
}

void TraceToken(Game& g, const TokenStep& t) {
  if (!Debugging(g)) return;
  g.OutLine.assign({"Token #", Num(t.word), " ", Num(t.args), " parameter(s) "});
  if (t.args >= 1) g.OutLine.append(Num(t.p1)).append(" ");
  if (t.args == 2) g.OutLine.append(Num(t.p2)).append(" ");
  PrintPrompt(g);
  BlankLine(g);
}

// Runs one token and gives the command's new running result (before NOT).
bool RunToken(Game& g, Scan& s, const TokenStep& t, bool r) {
  if (IsConditionCode(t.code)) return TestCondition(g, t.code, t.p1, t.p2, s.words);
  if (!IsActionCode(t.code)) {
    PrintLine(g, {"ERROR: Illegal Token # ", Num(t.word), " in CMD # ", Num(s.i)});
    return r;
  }
  switch (static_cast<Token>(t.code)) {
    case Token::StopCommand:
      return false;
    case Token::KillPlayer:
      RunAction(g, t.code, t.p1, t.p2, s.words);
      [[fallthrough]];
    case Token::StopVerb:
      s.verbStopped = true;
      [[fallthrough]];
    case Token::StopScan:
      s.i = s.end;
      return false;
    case Token::Redirect:
      Redirect(g, s);
      return false;
    default:
      RunAction(g, t.code, t.p1, t.p2, s.words);
      return r;
  }
}

// The token loop over true and false, running each token as it comes.
struct CommandRun {
  using Result = bool;
  Game& g;
  Scan& s;

  bool True() const { return true; }
  bool False() const { return false; }
  bool And(bool a, bool b) const { return a && b; }
  bool Or(bool a, bool b) const { return a || b; }
  bool GoesOn(bool r, int) const { return r && !s.finished; }
  // Past the last word a NOT finds code 0 and runs it.
  bool Reaches(int) const { return true; }
  bool Run(const TokenStep& t, bool before) {
    TraceToken(g, t);
    const bool r = RunToken(g, s, t, before);
    return t.negated ? !r : r;
  }
  void SawNot() {
    if (Debugging(g)) PrintPrompt(g, {"NOT "});
  }
  void SawOr() {
    if (Debugging(g)) PrintLine(g, {"OR"});
  }
};

void ExecuteCommand(Game& g, Scan& s) {
  const CommandRecord& rec = g.Commands[s.i];
  if (Debugging(g)) {
    BlankLine(g);
    PrintLine(g, {"Considering CMD #", Num(s.i), " ", rec.Verb, " ", rec.Noun, " ", rec.Object});
  }
  CommandRun run{g, s};
  RunTokenLoop(rec, run);
}

// The commands filed under v whose words match, from the first of its
// index range to end, each run as it is met.
VerbAfterPass ScanCommands(Game& g, int v, int end, const TokenContext& words) {
  Scan s;
  s.words = words;
  s.end = end;
  s.i = ScanStart(g, v);
  // The first position is examined even when the range is empty.
  do {
    ++s.i;
    if (s.i > LastCommand(g)) break;
    if (Matches(g.Commands[s.i], *words.verb, *words.noun, *words.object)) ExecuteCommand(g, s);
    if (s.finished) break;
  } while (s.i < s.end && s.i < kMaxCommands);
  return s.verbStopped ? VerbAfterPass::Stopped : VerbAfterPass::Runs;
}

}  // namespace

VerbAfterPass RunAuthorCommands(Game& g, int filedUnder, ObjectNumber addressee, Word& verb,
                                Word& noun, Word& object, Pass pass) {
  TraceCall(g, filedUnder, verb, noun, object);
  // Most keys have nothing filed under them: they are told apart before
  // any scan is set up.
  const int end = EndOf(g, filedUnder);
  if (end < 0) return VerbAfterPass::Runs;
  ReadWaitingCommands(g);  // the interpreter's start leaves them for the first scan
  return ScanCommands(g, filedUnder, end, TokenContext{&verb, &noun, &object, addressee, pass});
}

VerbAfterPass AuthorCommandPass(Game& g, Pass pass) {
  if (!g.HasAuthorCommands) return VerbAfterPass::Runs;
  const ObjectNumber addressee = g.Addressee;
  // The ANY commands run as if the line were addressed to nobody.
  Word anyVerb = "ANY", anyNoun = "ANY", anyObject = "ANY";
  VerbAfterPass verb = RunAuthorCommands(g, kAnyVerbNumber, 0, anyVerb, anyNoun, anyObject, pass);

  if (addressee != 0 && addressee != ADDRESSEE_ANYONE &&
      RunAuthorCommands(g, ADDRESSEE_ANYONE, addressee, g.VerbWord, g.NounWord, g.ObjectWord,
                        pass) == VerbAfterPass::Stopped)
    verb = VerbAfterPass::Stopped;

  if (verb == VerbAfterPass::Stopped) return verb;
  // A line addressed to a creature runs the creature's commands, not the verb's.
  const int key = addressee != 0 ? addressee : VerbKey(g, g.VerbWord);
  return RunAuthorCommands(g, key, addressee, g.VerbWord, g.NounWord, g.ObjectWord, pass);
}

}  // namespace plove
