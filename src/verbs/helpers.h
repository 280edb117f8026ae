// What the built-in verbs' messages share.
#pragma once

#include <string_view>

#include "database/model.h"
#include "verbs/outcome.h"

namespace plove {

std::string_view IsAreFor(Game& g, int n);
std::string_view ItThemFor(Game& g, int n);
void RefuseAll(Game& g);
// The ALL form of OPEN, CLOSE, LOCK, UNLOCK, EAT and DRINK.
// A sweep drops the rest of the line when one of its verbs did.
VerbOutcome SweepPresent(Game& g, std::string_view verb, std::string_view prep,
                         std::string_view object);

// The fixed pronoun tables, by Gender 0, 1, 2.
constexpr std::string_view PronounSubjectCap[3] = {"It", "She", "He"};
constexpr std::string_view PronounSubject[3] = {"it", "she", "he"};
constexpr std::string_view PronounObject[3] = {"it", "her", "him"};
constexpr std::string_view HostileVerb1[3] = {"snarls", "scowls", "scowls"};
constexpr std::string_view HostileVerb2[3] = {"screeches", "screams", "screams"};
constexpr std::string_view IsAre[2] = {"is", "are"};
constexpr std::string_view ItThem[2] = {"it", "them"};
// A Gender as an index into the tables above (values above 2 read as 0).
inline int GenderIndex(std::uint8_t gender) {
  return gender <= 2 ? gender : 0;
}

}  // namespace plove
