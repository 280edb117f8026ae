// The author command engine: the index scan, the token loop with NOT and
// OR, the stopping codes, redirection and the debug trace.
#pragma once

#include "database/model.h"

namespace plove {

// Runs the author commands filed under a key (a verb number, a creature or
// ADDRESSEE_ANYONE) whose words match; their tokens take the line as
// addressed to addressee (0: nobody). The words are rewritten in place by a
// redirect.
void RunAuthorCommands(Game& g, int filedUnder, ObjectNumber addressee, Word& verb, Word& noun,
                       Word& object);
// One author command pass of the main loop: the ANY pass, the addressee
// pass and the verb pass.
void AuthorCommandPass(Game& g);

// What a token run needs beside the game: the words of this call and
// whom the line is addressed to, as its commands see it.
struct TokenContext {
  Word* verb = nullptr;
  Word* noun = nullptr;
  Word* object = nullptr;
  ObjectNumber addressee = 0;
};

}  // namespace plove
