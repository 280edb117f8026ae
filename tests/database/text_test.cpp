#include "database/text.h"

#include <gtest/gtest.h>

#include <string>

namespace plove {
namespace {

TEST(TextTest, TrimUpperAndLowerCase) {
  Line l("  get Lamp  ");
  TrimUpper(l);
  EXPECT_EQ(l, "GET LAMP");
  Line blanks("    ");
  TrimUpper(blanks);
  EXPECT_TRUE(blanks.empty());
  EXPECT_EQ(LowerWord("LAMP-2_X"), "lamp-2_x");
}

// The same word as a copy cut to a word's length and trimmed would give,
// whether or not a copy was needed.
TEST(TextTest, TrimmedUpperIsTrimUpperOfTheCutWord) {
  const std::string cases[] = {"LAMP",
                               " lamp ",
                               "Lamp",
                               "OLD ROPE",
                               "   ",
                               "",
                               "LAMP  ",
                               "  LAMP",
                               "z",
                               std::string(21, 'A') + " B",
                               std::string(30, 'Q'),
                               std::string(22, 'Q') + "a"};
  for (const std::string& c : cases) {
    Word expected(c);
    TrimUpper(expected);
    Word spare;
    EXPECT_EQ(TrimmedUpper(c, spare), expected.view()) << c;
  }
}

TEST(TextTest, ReplaceAllCaseRuleForTokens) {
  struct Case {
    const char* line;
    const char* pattern;
    const char* value;
    const char* expected;
  } cases[] = {
      {"take the $NOUN$", "$NOUN$", "lamp", "take the LAMP"},
      {"take the $Noun$", "$Noun$", "LAMP", "take the Lamp"},
      {"take the $noun$", "$noun$", "LAMP", "take the lamp"},
      // One call for the capital spelling replaces all three spellings.
      {"$NOUN$ $noun$ $Noun$", "$NOUN$", "lamp", "LAMP lamp Lamp"},
      // Other patterns keep the replacement as it is.
      {"a,b", ",", " AND ", "a AND b"},
      {"a  b   c", "  ", " ", "a b c"},
  };
  for (const Case& c : cases) {
    Line line(c.line);
    ReplaceAll(c.pattern, c.value, line);
    EXPECT_EQ(line, c.expected) << c.line;
  }
}

TEST(TextTest, ReplaceAllCutsTheLineAt80AndEnds) {
  Line line(std::string(79, 'x') + ",");
  ReplaceAll(",", " AND ", line);
  EXPECT_EQ(line.size(), 80u);
  Line loop("aaa");
  ReplaceAll("a", "aa", loop);  // a replacement holding its pattern must still end
  EXPECT_EQ(loop.size(), 80u);
}

TEST(TextTest, FirstWordAndTheRest) {
  EXPECT_EQ(FirstWord("  BOB AND GO NORTH"), "BOB");
  EXPECT_EQ(FirstWord("...!"), "");
  EXPECT_EQ(RestAfterFirstWord("BOB AND GO NORTH"), " AND GO NORTH ");
  EXPECT_EQ(RestAfterFirstWord(""), " ");
  EXPECT_EQ(FirstWord(std::string(30, 'A')).size(), 22u);
}

TEST(TextTest, FirstNumber) {
  EXPECT_EQ(FirstNumber("DIAL 42 NOW"), 42);
  EXPECT_EQ(FirstNumber("no digits"), 0);
  EXPECT_EQ(FirstNumber("-5"), 5);
  EXPECT_EQ(FirstNumber("65537"), 1);       // the low 16 bits
  EXPECT_EQ(FirstNumber("40000"), -25536);  // read as signed
  // Only the first ten digits count, converted as a 32-bit number: a run
  // beyond it does not convert.
  EXPECT_EQ(FirstNumber("123456789012"), 1234567890 & 0xFFFF);
  EXPECT_EQ(FirstNumber("2147483647"), -1);
  EXPECT_EQ(FirstNumber("2147483649"), 0);
  EXPECT_EQ(FirstNumber("99999999999 7"), 0);
}

TEST(TextTest, ParseIntegerAndWordLists) {
  long v = 0;
  EXPECT_TRUE(ParseInteger("  -12 ", v));
  EXPECT_EQ(v, -12);
  EXPECT_FALSE(ParseInteger("12a", v));
  EXPECT_FALSE(ParseInteger("", v));
  EXPECT_TRUE(ListHasWord(" LAMP LANTERN ", "LANTERN"));
  EXPECT_FALSE(ListHasWord(" LAMPS ", "LAMP"));
  EXPECT_FALSE(ListHasWord("LAMP", "LAMP"));  // words stand between blanks
}

TEST(TextTest, QuoteExcerptShowsOnlyPrintableTextAndNotMuchOfIt) {
  struct Case {
    std::string text, quoted;
  };
  const Case cases[] = {
      {"", "\"\""},
      {"- 4", "\"- 4\""},
      {"say \"hi\" \\ there", "\"say \\\"hi\\\" \\\\ there\""},
      {"\x1b[2J\r\n\t", "\"\\x1B[2J\\x0D\\x0A\\x09\""},
      {"\x7f\x80\x9b\xff", "\"\\x7F\\x80\\x9B\\xFF\""},  // C1 controls and UTF-8 bytes too
      {std::string(40, 'a'), "\"" + std::string(40, 'a') + "\""},
      {std::string(41, 'a'), "\"" + std::string(40, 'a') + "\"..."},
  };
  for (const Case& c : cases) EXPECT_EQ(QuoteExcerpt(c.text), c.quoted) << c.text;
  EXPECT_EQ(QuoteExcerpt("abcdef", 3), "\"abc\"...");
}

}  // namespace
}  // namespace plove
