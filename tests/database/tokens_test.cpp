// The token table: the parameter counts the engine reads commands with.
#include "database/tokens.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "database/model.h"

namespace plove {
namespace {

// Many of the codes sit on both sides of a change in the count, such as 2 and 3, 7 and 8, or 120
// and 121. Code 190, which FindToken does not know, still gives 0.
TEST(TokenTable, ArgumentCounts) {
  struct Case {
    int code, count;
  };
  for (Case c : {Case{0, 1},   Case{2, 1},   Case{3, 0},   Case{7, 0},   Case{8, 1},   Case{19, 2},
                 Case{20, 2},  Case{21, 1},  Case{38, 1},  Case{48, 0},  Case{79, 2},  Case{80, 0},
                 Case{92, 0},  Case{93, 0},  Case{94, 1},  Case{100, 0}, Case{102, 2}, Case{120, 0},
                 Case{121, 1}, Case{136, 0}, Case{163, 2}, Case{173, 2}, Case{182, 2}, Case{183, 1},
                 Case{184, 1}, Case{185, 0}, Case{189, 0}, Case{190, 0}, Case{255, 0}})
    EXPECT_EQ(TokenArgCount(c.code), c.count) << c.code;
}

TEST(TokenTable, NamesEveryCodeOnceAndFindsItByNameAndCode) {
  int count = 0;
  const TokenSpec* table = TokenTable(count);
  ASSERT_EQ(count, kTokenCodes);
  std::set<std::string> names;
  for (int i = 0; i < count; ++i) {
    const TokenSpec& t = table[i];
    EXPECT_TRUE(names.insert(t.name).second) << "name twice: " << t.name;
    // Comparing addresses demands that both lookups return the table's own entry, not a copy or
    // another entry.
    EXPECT_EQ(FindToken(t.name), &t);
    EXPECT_EQ(FindToken(t.Code()), &t);
    // The index i doubles as the code, so table order matters. Codes 92 and 93 are neither
    // conditions nor actions.
    EXPECT_EQ(IsConditionCode(i), i <= 100 && i != 92 && i != 93) << i;
    EXPECT_EQ(IsActionCode(i), i >= 101) << i;
  }
  EXPECT_EQ(FindToken(190), nullptr);
  EXPECT_EQ(FindToken(-1), nullptr);
  EXPECT_EQ(FindToken("no_such_token"), nullptr);
}

}  // namespace
}  // namespace plove
