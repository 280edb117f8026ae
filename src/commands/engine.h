// The author command engine: the index scan, the token loop with NOT and
// OR, the stopping codes, redirection and the debug trace.
#pragma once

#include "database/model.h"

namespace plove {

// The two passes of a turn: before the built-in verb, which its commands
// may stop, and after it. The conditions before_verb and after_verb tell
// them apart.
enum class Pass : std::uint8_t { BeforeVerb, AfterVerb };

// What a pass leaves for the built-in verb: stop_verb and kill_player stop it.
enum class VerbAfterPass : std::uint8_t { Runs, Stopped };

// What a token run needs beside the game: the words of this call, whom the
// line is addressed to, as its commands see it, and the pass.
struct TokenContext {
  Word* verb = nullptr;
  Word* noun = nullptr;
  Word* object = nullptr;
  ObjectNumber addressee = 0;
  Pass pass = Pass::BeforeVerb;
};

// Runs the author commands filed under a key (a verb number, a creature or
// ADDRESSEE_ANYONE) whose words match; their tokens take the line as
// addressed to addressee (0: nobody). The words are rewritten in place by a
// redirect.
VerbAfterPass RunAuthorCommands(Game& g, int filedUnder, ObjectNumber addressee, Word& verb,
                                Word& noun, Word& object, Pass pass = Pass::BeforeVerb);
// One author command pass of a turn: the ANY pass, the addressee pass and,
// unless one of those stopped the verb, the verb pass.
VerbAfterPass AuthorCommandPass(Game& g, Pass pass);

}  // namespace plove
