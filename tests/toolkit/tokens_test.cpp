// The token names cover every condition and action once, with the
// engine's own parameter counts.
#include "toolkit/tokens.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "toolkit_support.h"

namespace plove::toolkit {
namespace {

// Walks the token table twice, first against the lookups and the engine's parameter counts, then
// against the rows of the format document. Both tests take the table and its length from
// TokenTable, so an added entry is checked without changing either loop.
TEST(TokenNames, NameEveryCodeOnceWithTheEnginesParameterCount) {
  int count = 0;
  const TokenInfo* table = TokenTable(count);
  std::set<int> codes;
  std::set<std::string> names;
  for (int i = 0; i < count; ++i) {
    const TokenInfo& t = table[i];
    EXPECT_TRUE(codes.insert(t.code).second) << "code twice: " << t.code;
    EXPECT_TRUE(names.insert(t.name).second) << "name twice: " << t.name;
    int params = (t.param1 ? 1 : 0) + (t.param2 ? 1 : 0);
    EXPECT_EQ(params, TokenParams(t.code)) << t.name;
    // Addresses are compared, so both lookups must return the table's own entry, not an equal
    // copy.
    EXPECT_EQ(TokenByName(t.name), &t);
    EXPECT_EQ(TokenByCode(t.code), &t);
  }
  // The table may have no gaps from 0 to 189 apart from kNotCode and kOrCode, which must be
  // absent.
  for (int code = 0; code <= 189; ++code)
    EXPECT_EQ(codes.count(code), code == kNotCode || code == kOrCode ? 0u : 1u) << code;
  EXPECT_EQ(TokenByName("NOT"), nullptr);
  EXPECT_EQ(TokenByCode(190), nullptr);
}

// The format document lists every token as the packer knows it.
TEST(TokenNames, AreAllInTheFormatDocumentWithTheirCodesAndParameters) {
  const std::string doc = testing::ReadSource("docs/game-format.md");
  int count = 0;
  const TokenInfo* table = TokenTable(count);
  for (int i = 0; i < count; ++i) {
    const TokenInfo& t = table[i];
    std::string params = t.param1 == nullptr ? "—" : t.param1;
    if (t.param2 != nullptr) params += std::string(" ") + t.param2;
    // The row is searched as exact text, spacing and line end included, so rewording a meaning
    // means editing the document too.
    std::string row = "| " + std::to_string(t.code) + " | `" + t.name + "` | " + params + " | " +
                      t.meaning + " |\n";
    EXPECT_NE(doc.find(row), std::string::npos) << "not in the document: " << row;
  }
}

}  // namespace
}  // namespace plove::toolkit
