// The author command engine: which commands a call scans, the token loop
// with its NOT and OR rules, the stopping codes, redirection and the trace.
#include "commands/engine.h"

#include <algorithm>

#include "commands/actions.h"
#include "commands/conditions.h"
#include "console/window.h"
#include "database/text.h"
#include "parser/vocabulary.h"

namespace plove {

namespace {

constexpr int kNot = 92;
constexpr int kOr = 93;
constexpr int kStopCommand = 187;
constexpr int kStopScan = 188;
constexpr int kStopTurn = 189;
constexpr int kDie = 120;
constexpr int kRedirect = 136;
constexpr int kRedirectBase = 2000;
// A redirect chain that comes back on itself would scan for ever.
constexpr int kMaxRedirects = 400;

// Index entries of a verb number; a number without an entry has no commands.
int StartOf(const Game& g, int v) {
  return v >= 0 && v < kIndexCount ? g.StartIndex[v] : 0;
}
int EndOf(const Game& g, int v) {
  return v >= 0 && v < kIndexCount ? g.EndIndex[v] : -1;
}

int LastCommand(const Game& g) {
  return std::clamp<int>(g.CommandCount, 0, kMaxCommands);
}

// The position before the first one scanned for verb number v.
int ScanStart(const Game& g, int v) {
  return std::clamp(StartOf(g, v) - 1, 0, LastCommand(g));
}

// The words of a command; past the 30 token words everything reads as 0.
std::int16_t TokenWord(const CommandRecord& rec, int k) {
  return k >= 1 && k <= kTokenWords ? rec.Tokens[k] : 0;
}
int CodeAt(const CommandRecord& rec, int k) {
  return TokenWord(rec, k) & 0xFF;
}

int ArgCount(const Game& g, int code) {
  return code < kTokenCodes ? g.TokenArgCount[code] : 0;
}

bool Debugging(const Game& g) {
  return g.Flags[0];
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
  bool finished = false;  // the call returns at once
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
    if (slot != 'V') slotNumber = g.Addressee;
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

void TraceToken(Game& g, std::int16_t word, int n, int p1, int p2) {
  if (!Debugging(g)) return;
  g.OutLine.assign({"Token #", Num(word), " ", Num(n), " parameter(s) "});
  if (n >= 1) g.OutLine.append(Num(p1)).append(" ");
  if (n == 2) g.OutLine.append(Num(p2)).append(" ");
  PrintPrompt(g);
  BlankLine(g);
}

// Runs one token and gives the command's new running result (before NOT).
bool RunToken(Game& g, Scan& s, int t, std::int16_t word, int p1, int p2, bool r) {
  if (IsConditionCode(t)) return TestCondition(g, t, p1, p2, s.words);
  if (!IsActionCode(t)) {
    PrintLine(g, {"ERROR: Illegal Token # ", Num(word), " in CMD # ", Num(s.i)});
    return r;
  }
  switch (t) {
    case kStopCommand:
      return false;
    case kDie:
      RunAction(g, t, p1, p2, s.words);
      [[fallthrough]];
    case kStopTurn:
      g.StandardVerbPending = false;
      [[fallthrough]];
    case kStopScan:
      s.i = s.end;
      return false;
    case kRedirect:
      Redirect(g, s);
      return false;
    default:
      RunAction(g, t, p1, p2, s.words);
      return r;
  }
}

void ExecuteCommand(Game& g, Scan& s) {
  const CommandRecord& rec = g.Commands[s.i];
  if (Debugging(g)) {
    BlankLine(g);
    PrintLine(g, {"Considering CMD #", Num(s.i), " ", rec.Verb, " ", rec.Noun, " ", rec.Object});
  }
  int k = 1, p1 = 0, p2 = 0;
  bool r = true, inOr = false, orSoFar = false, andSoFar = false;
  while (r && k <= kTokenWords && !s.finished) {
    int t = CodeAt(rec, k);
    const bool negated = t == kNot;
    if (negated) {
      if (Debugging(g)) PrintPrompt(g, {"NOT "});
      ++k;
      t = CodeAt(rec, k);
    }
    const int n = ArgCount(g, t);
    if (n >= 1) p1 = TokenWord(rec, k + 1);
    if (n == 2) p2 = TokenWord(rec, k + 2);
    TraceToken(g, TokenWord(rec, k), n, p1, p2);
    r = RunToken(g, s, t, TokenWord(rec, k), p1, p2, r);
    if (t == kRedirect) inOr = false;
    if (negated) r = !r;
    k += n + 1;
    const int nx = CodeAt(rec, k);
    if (inOr) {
      andSoFar = andSoFar && r;
      r = true;
      if (nx > kOr) {
        r = orSoFar || andSoFar;
        inOr = false;
        orSoFar = false;
      }
    }
    if (nx == kOr) {
      if (Debugging(g)) PrintLine(g, {"OR"});
      orSoFar = orSoFar || (inOr ? andSoFar : r);
      inOr = true;
      r = true;
      andSoFar = true;
      ++k;
    }
  }
}

}  // namespace

void RunAuthorCommands(Game& g, Word& verb, Word& noun, Word& object) {
  int v = VerbIndex(g, verb);
  if (g.Addressee != 0) {
    v = g.Addressee;
    g.Addressee = g.SavedAddressee;
  }
  TraceCall(g, v, verb, noun, object);

  Scan s;
  s.words = TokenContext{&verb, &noun, &object};
  s.end = EndOf(g, v);
  if (s.end < 0) return;
  s.i = ScanStart(g, v);
  // The first position is examined even when the range is empty.
  do {
    ++s.i;
    if (s.i > LastCommand(g)) return;
    if (Matches(g.Commands[s.i], verb, noun, object)) ExecuteCommand(g, s);
    if (s.finished) return;
  } while (s.i < s.end && s.i < kMaxCommands);
}

void AuthorCommandPass(Game& g) {
  if (!g.HasAuthorCommands) return;
  Word anyVerb = "ANY", anyNoun = "ANY", anyObject = "ANY";
  g.SavedAddressee = g.Addressee;
  g.Addressee = 0;
  RunAuthorCommands(g, anyVerb, anyNoun, anyObject);
  g.Addressee = g.SavedAddressee;

  if (g.Addressee != 0 && g.Addressee != ADDRESSEE_ANYONE) {
    g.SavedAddressee = g.Addressee;
    g.Addressee = ADDRESSEE_ANYONE;
    RunAuthorCommands(g, g.VerbWord, g.NounWord, g.ObjectWord);
    g.Addressee = g.SavedAddressee;
  }

  if (g.StandardVerbPending) RunAuthorCommands(g, g.VerbWord, g.NounWord, g.ObjectWord);
}

}  // namespace plove
