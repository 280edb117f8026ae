// Word classes: verbs, directions, noun and creature words, prepositions,
// noise words, and the verb numbers of the author command index.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

bool IsVerb(Game& g, std::string_view word);
bool IsMovementVerb(Game& g, std::string_view word);
// Both answers from one look at the verb table.
struct VerbClass {
  bool isVerb = false;
  bool moves = false;
};
VerbClass ClassOfVerb(Game& g, std::string_view word);
bool IsNounWord(Game& g, std::string_view word);
bool IsCreatureWord(Game& g, std::string_view word);
bool IsNounOrCreature(Game& g, std::string_view word);
bool IsPreposition(std::string_view word);
bool IsNoiseWord(std::string_view word);
bool NeedsPrepObject(std::string_view word);
bool IsSpecialNounWord(std::string_view word);
// The verb of a verb word: its first position in the verb table, None when
// it is not there.
Verb VerbIndex(Game& g, std::string_view word);

}  // namespace plove
