// Every kind of mistake in a description is reported with its place.
#include <gtest/gtest.h>

#include "toolkit/toolkit_support.h"

namespace plove::toolkit::testing {
namespace {

// One wrong description and the report it must give. The texts are small so that the line and
// column can be counted by hand; a change to the spacing of a text moves the column its message
// expects.
struct Mistake {
  // Shown in the failure text when the reader accepts the description, to tell which case it was.
  const char* what;
  // A std::string because many cases are joined at run time from kGame, a repeated run of
  // characters and a tail.
  std::string yaml;
  // Compared in full, so a reworded error or a changed range in the reader must be changed here
  // too.
  const char* message;  // "line:column: text" after "g.yaml:"
};

const std::string kGame = "game: BAD\nrooms:\n  2: {name: Hall}\n";

class FormatErrors : public ::testing::TestWithParam<Mistake> {};

// The reader reports by throwing, so a case passes when Read throws a DescriptionError with
// exactly the expected text. Another exception type is not caught here and GoogleTest counts it as
// a failure.
TEST_P(FormatErrors, ReportsFileLineAndColumn) {
  GameDescription d;
  try {
    Read(GetParam().yaml, d);
    // Reached only if Read returned normally; without it an accepted mistake would pass unnoticed.
    ADD_FAILURE() << "no error for " << GetParam().what;
  } catch (const DescriptionError& e) {
    // The file name is put in front here, which keeps the table to the position and the text.
    EXPECT_EQ(std::string(e.what()), std::string("g.yaml:") + GetParam().message);
  }
}

// One character short of a full line of 80, so a case can choose what stands at position 80. With
// "bc" added the line has 81 characters; after the four spaces of indent the 81st is at column 85.
// With a single character added, that character is the 80th, at column 84.
const std::string k79(79, 'a');
// Gives n words, each with a blank before it, so the result can follow a token name directly:
// Ones(2) is " 1 1".
std::string Ones(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += " 1";
  return s;
}
// One word more than the 30 a command holds, as parameters of the raw token.
const std::string k31Ones = Ones(31);

// The position is where the offending part starts: the second of two equal keys, the value for a
// bad number, the first word of a token entry (column 26), but the bracket of the token list
// (column 25) when the redirect entry is missing. An unclosed brace is noticed at the end of the
// text, so its line is the one after the last. A doubled backslash leaves the escape for YAML to
// decode. In the nesting case the first bracket is at column 8 and the 64th at column 71, which
// with the top-level mapping makes 65 levels.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, FormatErrors,
    ::testing::Values(
        Mistake{"unknown field", kGame + "nouns:\n  200: {nam: LAMP}\n",
                "5:9: unknown field \"nam\""},
        Mistake{"unknown top-level key", kGame + "objects: {}\n", "4:1: unknown field \"objects\""},
        Mistake{"field given twice", kGame + "nouns:\n  200: {name: A, name: B}\n",
                "5:18: \"name\" is given twice"},
        Mistake{"room beyond the capacity", kGame + "  200: {name: X}\n",
                "4:3: number 200 out of range 2..199"},
        Mistake{"noun beyond the capacity", kGame + "nouns:\n  300: {}\n",
                "5:3: number 300 out of range 200..299"},
        Mistake{"number out of range", kGame + "creatures:\n  300: {gender: 3}\n",
                "5:17: number 3 out of range 0..2"},
        Mistake{"not a number", kGame + "nouns:\n  200: {weight: heavy}\n",
                "5:17: expected a whole number, found \"heavy\""},
        Mistake{"not a location", kGame + "nouns:\n  200: {location: 500}\n",
                "5:19: a location is a number: 0 (nowhere), 1 (carried), 1000 (worn), a room "
                "2..199, a noun 200..299 (inside it) or a creature 300..399"},
        Mistake{"a location as a word", kGame + "nouns:\n  200: {location: carried}\n",
                "5:19: a location is a number: 0 (nowhere), 1 (carried), 1000 (worn), a room "
                "2..199, a noun 200..299 (inside it) or a creature 300..399; found \"carried\""},
        Mistake{"a list where one value is expected",
                kGame + "nouns:\n  200: {name: [LAMP, OIL]}\n",
                "5:15: \"name\" takes one value, not a list or a mapping: name: VALUE"},
        Mistake{"a message given twice",
                "game: BAD\nmessages:\n  1: One.\n  1: Two.\nrooms:\n  2: {name: Hall}\n",
                "4:3: message 1 is given twice"},
        Mistake{"a message with an unquoted colon",
                "game: BAD\nmessages:\n  1: Note: this breaks.\nrooms:\n  2: {name: Hall}\n",
                "3:10: mapping values are not allowed in this context (a text with \": \" in it "
                "must be quoted: 'Note: ...' or \"Note: ...\")"},
        Mistake{"indented with a tab", "game: BAD\nrooms:\n\t2: {name: Hall}\n",
                "3:1: found character that cannot start any token (a tab: YAML indents with "
                "spaces)"},
        Mistake{"word too long", kGame + "nouns:\n  200: {name: ABCDEFGHIJKLMNOPQRSTUVW}\n",
                "5:15: text longer than 22 characters"},
        Mistake{"unknown token", kGame + "commands:\n  - {verb: GET, tokens: [fly 3]}\n",
                "5:26: unknown token \"fly\""},
        Mistake{"token code out of range", kGame + "commands:\n  - {verb: GET, tokens: [190]}\n",
                "5:26: token code 190 out of range 0..189 (92 and 93 are NOT and OR)"},
        Mistake{"too few parameters",
                kGame + "commands:\n  - {verb: GET, tokens: [counter_is 1]}\n",
                "5:26: \"counter_is\" takes 2 parameters, found 1"},
        Mistake{"parameter on a bare token",
                kGame + "commands:\n  - {verb: GET, tokens: [NOT first_turn 4]}\n",
                "5:26: \"first_turn\" takes 0 parameters, found 1"},
        Mistake{"NOT alone", kGame + "commands:\n  - {verb: GET, tokens: [NOT]}\n",
                "5:26: NOT must be followed by a condition or action"},
        Mistake{"more than 30 token words",
                kGame + "commands:\n  - {verb: GET, tokens: [raw" + k31Ones + "]}\n",
                "5:26: a command holds at most 30 token words"},
        Mistake{"redirect without its target",
                kGame + "commands:\n  - {verb: GET, tokens: [redirect]}\n",
                "5:25: the redirect token needs a redirect entry (its target command)"},
        Mistake{"unknown verb", kGame + "verbs:\n  JUMP: [LEAP]\n",
                "5:3: unknown verb \"JUMP\" (a verb is a built-in verb (NORTH, GET, OPEN ... the "
                "list is in the toolkit's game-format.md), ANY, or one of the author's verbs "
                "DUMMY_VERB1 "
                "to DUMMY_VERB50, typed by the words given under verbs:, as DUMMY_VERB1: [JUMP, "
                "LEAP])"},
        Mistake{"text line too long", kGame + "messages:\n  1: |\n    ok\n    " + k79 + "bc\n",
                "7:85: text line longer than 80 characters"},
        Mistake{"character that reads back as a blank",
                kGame + "messages:\n  1: |\n    ok\n    " + k79 + "\u2568\n",
                "7:84: this character cannot be stored at position 80 of a line (it would read "
                "back as a blank)"},
        Mistake{"character the PC has not got", kGame + "intro: Price 5\u20ac\n",
                "4:15: a character the game cannot show"},
        Mistake{"carriage return ending a raw header text shorter than the line",
                kGame + "questions:\n  1: {question: {raw: \"" + std::string(78, 'a') +
                    "\\r\"}, answer: X}\n",
                "5:23: a carriage return at the end of a one-line text shorter than 80 "
                "characters (the header's line end would take it)"},
        Mistake{"raw count of rooms above the tables", "game: BAD\nheader: {max_room: raw 200}\n",
                "2:20: raw takes a number -32768..199, found \"raw 200\""},
        Mistake{"raw count of creatures that are no creatures",
                "game: BAD\nheader: {max_creature: raw 299}\n",
                "2:24: max_creature is 0 or a creature number 300..399"},
        Mistake{"raw count below an object given",
                "game: BAD\nheader: {max_room: raw -1}\nrooms: {2: {}}\n",
                "2:20: lower than the highest object given (2)"},
        Mistake{"count below 0", "game: BAD\nheader: {max_noun: -1}\n",
                "2:20: number -1 out of range 0..299"},
        Mistake{"start room that is no room",
                "game: BAD\nheader: {start_room: 9}\nrooms: {2: {}}\n",
                "2:22: the start room 9 is not a room of the game"},
        Mistake{"no game name", "rooms: {2: {}}\n", "1:1: the description needs a \"game\" name"},
        Mistake{"bad game name", "game: TOOLONGNAME\n",
                "1:7: a game name is 1 to 8 letters, digits, \"_\" or \"-\""},
        Mistake{"YAML syntax", "game: BAD\nrooms: {2: {name: Hall}\n",
                "3:1: did not find expected ',' or '}'"},
        // The header file is read line by line: these would shift every
        // line after them.
        Mistake{"line break in an answer",
                kGame + "questions:\n  1: {question: WHO, answer: \"ONE\\nTWO\"}\n",
                "5:30: a line break or an end-of-file mark inside a one-line text"},
        Mistake{"end-of-file mark in a question",
                kGame + "questions:\n  1: {question: \"WHO\\x1a\", answer: ONE}\n",
                "5:17: a line break or an end-of-file mark inside a one-line text"},
        Mistake{"carriage return in a verb's synonyms", kGame + "verbs:\n  GET: [\"GR\\rAB\"]\n",
                "5:9: a line break or an end-of-file mark inside a one-line text"},
        Mistake{"a text past the end with no count", kGame + "intro: {lines: Hello}\n",
                "4:8: a text given as a mapping needs \"past_the_end\""},
        Mistake{"a text past the end by no lines", kGame + "intro: {past_the_end: 0}\n",
                "4:23: number 0 out of range 1..32767"},
        Mistake{"a text past the end with another key",
                kGame + "intro: {past_the_end: 1, line: x}\n", "4:26: unknown field \"line\""},
        Mistake{"a title past the end", kGame + "title: {past_the_end: 1}\n",
                "4:8: expected a single value"},
        // Deep enough to use up the stack if it were followed.
        Mistake{"nesting without end", kGame + "nouns: " + std::string(100000, '[') + "\n",
                "4:71: nested more than 64 levels deep"}));

// Kept apart from the table because its text is built in a loop. The table's cases run under the
// name Mistakes/FormatErrors, so this plain test does not clash with their fixture.
TEST(FormatErrors, MoreThan400CommandRecordsAreRefused) {
  std::string yaml = kGame + "commands:\n";
  for (int i = 0; i < 200; ++i)
    yaml += "  - {verb: GET, tokens: [redirect], redirect: {verb: DROP}}\n";
  yaml += "  - {verb: LOOK}\n";
  GameDescription d;
  try {
    Read(yaml, d);
    ADD_FAILURE() << "401 records accepted";
  } catch (const DescriptionError& e) {
    // The position also proves that the 200 entries before were accepted; a limit lower by one
    // would be reported on an earlier line.
    EXPECT_EQ(std::string(e.what()),
              "g.yaml:205:5: more than 400 author command records (a redirect takes two)");
  }
}

}  // namespace
}  // namespace plove::toolkit::testing
