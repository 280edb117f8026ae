// The verb table: the built-in verbs in their numbered order, as the
// format document lists them, found again by name.
#include "database/verbs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace plove {
namespace {

std::string FormatDocument() {
  std::ifstream in(std::string(PLOVE_SOURCE_DIR) + "/docs/game-format.md", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The built-in verbs as the document's verb table names them, by number:
// its rows "| 13–24 | `SPECIAL` `THROW` … |" (or one number) up to the
// author's verbs.
std::vector<std::string> DocumentedVerbs() {
  const std::string doc = FormatDocument();
  const std::size_t from = doc.find("\n### Verbs\n");
  const std::string section = doc.substr(from, doc.find("\n### ", from + 1) - from);
  static const std::regex kRow("\n\\| ([0-9]+)(?:–([0-9]+))? \\| ([^\n]*) \\|");
  static const std::regex kName("`([A-Z_0-9]+)`");
  std::vector<std::string> verbs;
  for (auto row = std::sregex_iterator(section.begin(), section.end(), kRow);
       row != std::sregex_iterator(); ++row) {
    const int first = std::stoi((*row)[1]);
    if (first >= kBuiltInVerbCount) break;
    EXPECT_EQ(first, static_cast<int>(verbs.size())) << "a gap before " << (*row)[0];
    const std::string names = (*row)[3];
    for (auto name = std::sregex_iterator(names.begin(), names.end(), kName);
         name != std::sregex_iterator(); ++name)
      verbs.push_back((*name)[1]);
    const int last = (*row)[2].matched ? std::stoi((*row)[2]) : first;
    EXPECT_EQ(static_cast<int>(verbs.size()), last + 1) << (*row)[0];
  }
  return verbs;
}

TEST(VerbTable, IsTheFormatDocumentsInItsOrder) {
  const std::vector<std::string> documented = DocumentedVerbs();
  ASSERT_EQ(documented.size(), std::size(kBuiltInVerbNames));
  for (int v = 0; v < kBuiltInVerbCount; ++v)
    EXPECT_EQ(kBuiltInVerbNames[v], documented[v]) << "verb " << v;
}

TEST(VerbTable, FindsEachVerbByNameAndNoOtherWord) {
  for (int v = 0; v < kBuiltInVerbCount; ++v) {
    const Verb verb = BuiltInVerb(kBuiltInVerbNames[v]);
    EXPECT_EQ(VerbNumber(verb), v) << kBuiltInVerbNames[v];
    EXPECT_EQ(BuiltInVerbName(verb), kBuiltInVerbNames[v]);
  }
  static_assert(VerbNumber(Verb::North) == 1 && VerbNumber(Verb::MagicWord) == 55);
  for (std::string_view word : {"", "EX", "get", "DUMMY_VERB1", "XYZZY"})
    EXPECT_EQ(BuiltInVerb(word), Verb::None) << word;
  EXPECT_EQ(BuiltInVerbName(Verb::None), "");
  EXPECT_EQ(kAuthorVerbCount, 50);
}

}  // namespace
}  // namespace plove
