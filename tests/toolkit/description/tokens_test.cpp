// The tokens an author names: every condition and action, and the format
// document lists each as the packer knows it.
#include "toolkit/description/tokens.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/toolkit_support.h"

namespace plove::toolkit {
namespace {

TEST(TokenNames, NameEveryConditionAndActionButNotNotAndOr) {
  for (int code = 0; code < kTokenCodes; ++code) {
    const TokenSpec* t = TokenByCode(code);
    const bool joins = code == CodeOf(Token::Not) || code == CodeOf(Token::Or);
    // Checks both directions: the two joining codes must have no spec, and any other code below
    // kTokenCodes must have one.
    ASSERT_EQ(t == nullptr, joins) << code;
    if (t) {
      // Compares pointers, not contents, so two codes sharing a name would fail here for at least
      // one of them.
      EXPECT_EQ(TokenByName(t->name), t) << t->name;
    }
  }
  EXPECT_EQ(TokenByName("NOT"), nullptr);
  EXPECT_EQ(TokenByName("OR"), nullptr);
  // The loop demands a spec for the codes below kTokenCodes except two, so 190 has to lie outside
  // that range.
  EXPECT_EQ(TokenByCode(190), nullptr);
}

TEST(TokenNames, AreAllInTheFormatDocumentWithTheirCodesAndParameters) {
  const std::string doc = testing::ReadSource("docs/game-format.md");
  for (int code = 0; code < kTokenCodes; ++code) {
    const TokenSpec* t = TokenByCode(code);
    if (!t) continue;
    std::string params = t->param1 == ParamKind::None ? "—" : ParamKindName(t->param1);
    if (t->param2 != ParamKind::None) params += std::string(" ") + ParamKindName(t->param2);
    // Matched as exact text, spacing and line end included, so rewording a meaning needs the same
    // edit in the document.
    std::string row = "| " + std::to_string(code) + " | `" + t->name + "` | " + params + " | " +
                      t->meaning + " |\n";
    EXPECT_NE(doc.find(row), std::string::npos) << "not in the document: " << row;
  }
}

}  // namespace
}  // namespace plove::toolkit
