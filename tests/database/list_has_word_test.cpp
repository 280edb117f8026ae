// Word lists are scanned for every word typed; the scan must find a word
// only where it stands between two blanks, wherever that is in the list.
#include <gtest/gtest.h>

#include "database/text.h"

namespace plove {
namespace {

struct ListCase {
  const char* list;
  const char* word;
  bool listed;
};

TEST(ListHasWordTest, FindsAWordOnlyBetweenTwoBlanks) {
  const ListCase cases[] = {
      {" LAMP ", "LAMP", true},             // the list is just the word
      {" LAMP LANTERN ", "LAMP", true},     // first
      {" LAMP LANTERN ", "LANTERN", true},  // last
      {" A LAMP B ", "LAMP", true},         // in the middle
      {"LAMPLAMP LAMP ", "LAMP", true},     // after a near miss
      {" LAMPS LAMP", "LAMP", false},       // no blank after the last
      {"LAMP ", "LAMP", false},             // no blank before the first
      {" XLAMP LAMPX ", "LAMP", false},     // inside other words
      {" LAMP ", "LAMPS", false},           // longer than what is listed
      {" LAM ", "LAMP", false},             // longer than the list
      {"", "LAMP", false},
      {" LAMP ", "", false},             // an empty word names nothing
      {" OLD LAMP ", "OLD LAMP", true},  // a word may hold a blank
      {"   ", " ", true},
  };
  for (const ListCase& c : cases) {
    EXPECT_EQ(ListHasWord(c.list, c.word), c.listed) << '"' << c.list << "\" / \"" << c.word << '"';
  }
}

}  // namespace
}  // namespace plove
