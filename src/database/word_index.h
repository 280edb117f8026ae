// The words the parser looks up, indexed from the records: the nouns and
// creatures each word names, the verb table's positions of each verb word,
// and the verbs whose game synonyms hold each word. The tables are derived
// state, never saved: they are made at the first lookup after the records
// were written whole (loading, RESTART, a test's world), and nothing else
// writes the words they hold.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

// The records' words have been written: the tables are made again at the
// next lookup.
void ForgetWordIndex(Game& g);

// Whether a noun or creature answers to word: to its synonyms when it has
// them, else to its name, so its name counts only when it is listed among
// its synonyms too. An empty word names nothing.
bool NounAnswersTo(const NounRecord& n, std::string_view word);
bool CreatureAnswersTo(const CreatureRecord& c, std::string_view word);

// The nouns and creatures that answer to word (its synonyms when it has
// them, else its name), nouns by number, then creatures: the order of a
// scan of the records. Valid until the next lookup.
WordTable::Numbers ObjectsAnsweringTo(Game& g, std::string_view word);
// The positions in the verb table of a verb word, lowest first.
WordTable::Numbers VerbPositionsOf(Game& g, std::string_view word);
// The verbs 1..105 whose game synonyms hold word, lowest first.
WordTable::Numbers VerbsWithSynonym(Game& g, std::string_view word);

}  // namespace plove
