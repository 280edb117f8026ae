#include "database/word_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plove {
namespace {

std::vector<int> Found(const WordTable& table, std::string_view word) {
  WordTable::Numbers numbers = table.Find(word);
  return {numbers.begin(), numbers.end()};
}

// Each word's numbers from the lowest, once each, whatever the order of the
// pairs; words alike but for their last letters are all told apart.
TEST(WordTableTest, NumbersInOrderOnceEach) {
  std::vector<std::string> words;
  for (int v = 1; v <= 50; ++v) words.push_back("DUMMY_VERB" + std::to_string(v));
  std::vector<WordTable::Pair> pairs = {{"LAMP", 7}, {"ROPE", 3}, {"LAMP", 2}, {"LAMP", 7},
                                        {"LAMP", 5}, {"ROPE", 3}, {"LAMP", 2}};
  for (std::size_t k = 0; k < words.size(); ++k) {
    pairs.push_back({words[k], static_cast<std::int16_t>(100 + k)});
  }
  WordTable table;
  table.Build(pairs);
  EXPECT_EQ(Found(table, "LAMP"), (std::vector<int>{2, 5, 7}));
  EXPECT_EQ(Found(table, "ROPE"), std::vector<int>{3});
  for (std::size_t k = 0; k < words.size(); ++k) {
    EXPECT_EQ(Found(table, words[k]), std::vector<int>{static_cast<int>(100 + k)}) << words[k];
  }
  EXPECT_EQ(Found(table, "LAM"), std::vector<int>{});
  EXPECT_EQ(Found(table, ""), std::vector<int>{});
  table.Build({});
  EXPECT_EQ(Found(table, "LAMP"), std::vector<int>{});
}

}  // namespace
}  // namespace plove
