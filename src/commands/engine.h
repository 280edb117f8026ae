// The author command engine: the index scan, the token loop with NOT and
// OR, the stopping codes, redirection and the debug trace.
#pragma once

#include "database/model.h"

namespace plove {

// Runs the author commands filed under the verb (or the addressee) whose
// words match. The words are rewritten in place by a redirect.
void RunAuthorCommands(Game& g, Word& verb, Word& noun, Word& object);
// One author command pass of the main loop: the ANY pass, the addressee
// pass and the verb pass.
void AuthorCommandPass(Game& g);

// What a token run needs beside the game: the words of this call.
struct TokenContext {
  Word* verb = nullptr;
  Word* noun = nullptr;
  Word* object = nullptr;
};

}  // namespace plove
