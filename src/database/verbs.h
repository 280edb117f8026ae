// The verb table's numbers: the built-in verbs, read from the one table in
// verbs.def, and the author's verbs after them.
#pragma once

#include <cstdint>
#include <string_view>

namespace plove {

// An entry of the verb table. The built-in verbs are named; the author's
// are the numbers FirstAuthorVerb .. LastAuthorVerb (DUMMY_VERB1 ..
// DUMMY_VERB50, interleaved: see BuildVerbTable). None is the answer for a
// word that is no verb.
enum class Verb : std::uint8_t {
#define PLOVE_VERB(number, name, word) name = number,
#include "database/verbs.def"
#undef PLOVE_VERB
  FirstAuthorVerb = 56,
  LastAuthorVerb = 105,
  None = 255,
};

constexpr int kBuiltInVerbCount = static_cast<int>(Verb::FirstAuthorVerb);
constexpr int kAuthorVerbCount = static_cast<int>(Verb::LastAuthorVerb) - kBuiltInVerbCount + 1;

constexpr int VerbNumber(Verb v) {
  return static_cast<int>(v);
}

// The names of the built-in verbs, by number.
constexpr std::string_view kBuiltInVerbNames[] = {
#define PLOVE_VERB(number, name, word) word,
#include "database/verbs.def"
#undef PLOVE_VERB
};
static_assert(std::size(kBuiltInVerbNames) == kBuiltInVerbCount);

constexpr std::string_view BuiltInVerbName(Verb v) {
  return VerbNumber(v) < kBuiltInVerbCount ? kBuiltInVerbNames[VerbNumber(v)] : std::string_view();
}

// The built-in verb of that name, None for any other word.
constexpr Verb BuiltInVerb(std::string_view word) {
  for (int v = 0; v < kBuiltInVerbCount; ++v) {
    if (kBuiltInVerbNames[v] == word) return static_cast<Verb>(v);
  }
  return Verb::None;
}

}  // namespace plove
