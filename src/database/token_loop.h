// The token loop of an author command: how NOT and OR join the conditions
// and actions into the command's running result. The engine runs it over
// true and false; the toolkit runs the same loop over what a token can
// yield without playing.
#pragma once

#include <cstdint>

#include "database/model.h"
#include "database/tokens.h"

namespace plove {

// One condition or action as the loop meets it.
struct TokenStep {
  int first = 0;  // its first word: NOT's, when it has one
  int at = 0;     // the word of its code
  int code = 0;
  std::int16_t word = 0;  // the token word as the record holds it
  int args = 0;
  int p1 = 0, p2 = 0;
  bool negated = false;
};

// The words of a command; past the 30 token words everything reads as 0.
inline std::int16_t TokenWordAt(const CommandRecord& rec, int k) {
  return k >= 1 && k <= kTokenWords ? rec.Tokens[k] : 0;
}
inline int TokenCodeAt(const CommandRecord& rec, int k) {
  return TokenWordAt(rec, k) & 0xFF;
}

// Runs the tokens of rec while the running result lets it go on. Eval
// gives the kind of result and what a token does to it:
//   using Result;  Result True(), False(), And(a, b), Or(a, b);
//   bool GoesOn(const Result& r, int k): whether to read the token at k;
//   bool Reaches(int k): whether a NOT may take the word at k;
//   Result Run(const TokenStep& t, const Result& before): the result after
//     the token, NOT applied;
//   void SawNot(), SawOr(): for the trace.
// Inside an OR group every token is reached: the result starts again from
// what it was before the group, and the group's alternatives are gathered
// until a token above OR closes it. A redirect ends an open group.
template <typename Eval>
void RunTokenLoop(const CommandRecord& rec, Eval& e) {
  using Result = typename Eval::Result;
  constexpr int kNot = CodeOf(Token::Not), kOr = CodeOf(Token::Or);
  Result r = e.True(), group = r, orSoFar = e.False(), andSoFar = r;
  bool inOr = false;
  for (int k = 1; k <= kTokenWords && e.GoesOn(r, k);) {
    TokenStep t;
    t.first = k;
    t.negated = TokenCodeAt(rec, k) == kNot;
    if (t.negated) {
      e.SawNot();
      if (!e.Reaches(++k)) break;
    }
    t.at = k;
    t.code = TokenCodeAt(rec, k);
    t.word = TokenWordAt(rec, k);
    t.args = TokenArgCount(t.code);
    if (t.args >= 1) t.p1 = TokenWordAt(rec, k + 1);
    if (t.args == 2) t.p2 = TokenWordAt(rec, k + 2);
    if (!inOr) group = r;
    r = e.Run(t, r);
    if (t.code == CodeOf(Token::Redirect)) inOr = false;
    k += t.args + 1;
    const int next = TokenCodeAt(rec, k);
    if (inOr) {
      andSoFar = e.And(andSoFar, r);
      r = group;
      if (next > kOr) {
        r = e.Or(orSoFar, andSoFar);
        inOr = false;
        orSoFar = e.False();
      }
    }
    if (next == kOr) {
      e.SawOr();
      orSoFar = e.Or(orSoFar, inOr ? andSoFar : r);
      inOr = true;
      r = group;
      andSoFar = group;
      ++k;
    }
  }
}

}  // namespace plove
