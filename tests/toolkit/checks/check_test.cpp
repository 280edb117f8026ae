// The checker: every kind of finding, each with a small game that shows it
// and one that does not; the places it names; and the demo, which checks
// clean.
#include "toolkit/checks/check.h"

#include <gtest/gtest.h>

#include "toolkit/toolkit_support.h"

namespace plove::toolkit::testing {
namespace {

// What the checker says of a description, one line a finding.
std::vector<std::string> Check(const std::string& yaml) {
  // The text is read twice: once into the description that is checked, and once below as a
  // document that keeps where things stand in it.
  GameDescription d;
  Read(yaml, d);
  // LocateInDescription looks a finding's place up in this document, so it has to come from the
  // same text as d. The name given here starts each line of findings, whatever file the text came
  // from.
  Document doc = ParseYaml("g.yaml", yaml);
  std::vector<std::string> lines;
  // The lines keep the order in which CheckGame returns the findings; nothing sorts them by place,
  // and the expected lists below follow that order.
  for (const Finding& f : CheckGame(d)) lines.push_back(LocateInDescription(doc, f).text);
  return lines;
}

// A hall and a garden that wins, and the rest of a small game.
const std::string kHall = "  2: {name: Hall, description: A hall., exits: {north: 3}}\n";
// The winning room keeps the finding that a game has no way to win out of the other cases. The
// garden has no exits, so the player has to start in the hall: a start in the garden would leave
// the hall unreached, and Winnable() would not check clean.
const std::string kGarden = "  3: {name: Garden, description: Green., wins_game: true}\n";
std::string Game(const std::string& rooms, const std::string& rest = "") {
  return "game: T\nrooms:\n" + rooms + rest;
}
std::string Winnable(const std::string& rest = "") {
  return Game(kHall + kGarden, rest);
}

// One kind of finding as a pair of games. The cases are written as plain lists of values, so the
// order of the members here is the order each case must follow.
struct Case {
  // Names the case in the test's output; it takes no part in the check.
  const char* what;
  std::string shows;                  // a game with the mistake
  std::vector<std::string> findings;  // what is said of it, after "g.yaml:"
  std::string clean;                  // a game without it
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of Case.
// Without it the parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

// Empty, as the cases carry all that differs; each suite instantiated below runs the one test on
// its own group of cases. The leading :: is needed: inside plove::toolkit::testing, a plain
// testing would mean this namespace.
class Findings : public ::testing::TestWithParam<Case> {};

// Runs both games of a case. The clean game must give no finding of any kind, not just none of the
// kind shown, so it also has to print its messages, set the flags it tests and offer a way to win.
// One that breaks an unrelated rule fails here too.
TEST_P(Findings, AreReportedAtTheirPlace) {
  const Case& c = GetParam();
  std::vector<std::string> expected;
  // The cases leave out the common start of each line: "3:65: warning: ..." becomes "g.yaml:3:65:
  // warning: ...".
  for (const std::string& f : c.findings) expected.push_back("g.yaml:" + f);
  // The whole list is compared, so an extra finding, a missing one or another order fails as well
  // as a wrong text. A mistake that brings a second finding with it has to list both.
  EXPECT_EQ(Check(c.shows), expected) << c.what;
  // Catches a finding that also fires on correct games, which the first comparison alone would let
  // through.
  EXPECT_EQ(Check(c.clean), std::vector<std::string>{}) << c.what << " (clean)";
}

const std::string kCommand = "commands:\n  - verb: LOOK\n    tokens: [";

INSTANTIATE_TEST_SUITE_P(
    Exits, Findings,
    ::testing::Values(
        Case{
            "an exit to a number that is no room",
            Game("  2: {name: Hall, description: A hall., exits: {north: 3, east: 9}}\n" + kGarden),
            {"3:65: warning: exit east leads to 9, which is no room of the game (rooms are 2..3, "
             "and 1000 + n prints message n)"},
            Winnable()},
        Case{
            "an exit to 1000, which is neither a room nor a message",
            Game("  2: {name: Hall, description: A hall., exits: {north: 3, up: 1000}}\n" +
                 kGarden),
            {"3:63: warning: exit up leads to 1000, which is no room of the game (rooms are "
             "2..3, and 1000 + n prints message n)"},
            Game("  2: {name: Hall, description: A hall., exits: {north: 3, up: 1001}}\n" + kGarden,
                 "messages: {1: Too steep.}\n")},
        Case{
            "a message exit whose message has no text",
            Game("  2: {name: Hall, description: A hall., exits: {north: 3, up: 1001}}\n" + kGarden,
                 "messages: {1: \"\"}\n"),
            {"3:63: warning: exit up prints a message, but message 1 has no text"},
            Game("  2: {name: Hall, description: A hall., exits: {north: 3, up: 1001}}\n" + kGarden,
                 "messages: {1: Too steep.}\n")},
        Case{
            "a message exit whose message does not exist",
            Game("  2: {name: Hall, description: A hall., exits: {north: 3, up: 1002}}\n" + kGarden,
                 "messages: {1: Too steep.}\n"),
            // (the message it has is printed by no command and no exit)
            {"3:63: warning: exit up prints a message, but message 2 does not exist",
             "5:12: warning: message 1 is never printed: no command prints it and no exit leads "
             "to it"},
            Game("  2: {name: Hall, description: A hall., exits: {north: 3, up: 1001}}\n" + kGarden,
                 "messages: {1: Too steep.}\n")}));

const std::string kCellar = "  4: {name: Cellar, description: Damp.}\n";

// A command opens a way just where the player can already be. The change_passage in room 5 opens
// nothing while room 5 is itself unreached, and player_room_above 3 leaves only room 4, the room
// in question, whereas player_room_below 3 holds in room 2. With OR, one reachable side is enough.
// A test such as player_in_room 4 does not count as a way into room 4. Nouns and creatures need
// something that brings them: carry 200 does, and so does bring_noun through the command's own
// noun, GHOST.
INSTANTIATE_TEST_SUITE_P(
    Reachability, Findings,
    ::testing::Values(
        Case{"a room no exit leads to",
             Winnable() + kCellar,
             {"5:3: warning: room 4 (Cellar) cannot be reached from the start room by any exit, "
              "key action or author command"},
             Game("  2: {name: Hall, description: A hall., exits: {north: 3, down: 4}}\n" +
                  kGarden + kCellar)},
        Case{"a room reached by a key action is reached",
             Winnable() + kCellar,
             {"5:3: warning: room 4 (Cellar) cannot be reached from the start room by any exit, "
              "key action or author command"},
             Game("  2: {name: Hall, description: A hall., exits: {north: 3}, key_destination: "
                  "4}\n" +
                  kGarden + kCellar)},
        Case{"a passage opened only from a room that cannot be reached",
             Winnable() + kCellar + "  5: {name: Attic, description: Dusty.}\n" + kCommand +
                 "player_in_room 5, change_passage 10 4]\n",
             {"5:3: warning: room 4 (Cellar) cannot be reached from the start room by any exit, "
              "key action or author command",
              "6:3: warning: room 5 (Attic) cannot be reached from the start room by any exit, "
              "key action or author command"},
             Winnable() + kCellar + kCommand + "player_in_room 2, change_passage 10 4]\n"},
        Case{
            "a room reached by go_to in a command is reached",
            Winnable() + kCellar + kCommand + "player_in_room 4, go_to 2]\n",
            {"5:3: warning: room 4 (Cellar) cannot be reached from the start room by any exit, "
             "key action or author command"},
            Winnable() + kCellar + kCommand + "player_in_room 3, OR, player_in_room 2, go_to 4]\n"},
        Case{"a go_to from rooms above those the player can get to takes nobody there",
             Winnable() + kCellar + kCommand + "player_room_above 3, go_to 4]\n",
             {"5:3: warning: room 4 (Cellar) cannot be reached from the start room by any exit, "
              "key action or author command"},
             Winnable() + kCellar + kCommand + "player_room_below 3, go_to 4]\n"},
        Case{"a room reached by go_to_random, whose range the wrong way round holds its first room",
             Winnable() + kCellar,
             {"5:3: warning: room 4 (Cellar) cannot be reached from the start room by any exit, "
              "key action or author command"},
             Winnable() + kCellar + kCommand + "player_in_room 2, go_to_random 4 2]\n"},
        Case{"a command that can never run takes nobody anywhere",
             Winnable(kCellar + "commands:\n  - verb: DUMMY_VERB1\n    tokens: [go_to 4]\n"),
             {"5:3: warning: room 4 (Cellar) cannot be reached from the start room by any exit, "
              "key action or author command",
              "7:11: warning: this command never runs: no player can type DUMMY_VERB1 (it has "
              "no synonym and no room verb, and no redirect leads to it)"},
             Winnable(kCellar + "verbs: {DUMMY_VERB1: [JUMP]}\ncommands:\n  - verb: "
                                "DUMMY_VERB1\n    tokens: [go_to 4]\n")},
        Case{"a noun that starts nowhere and nothing brings",
             Winnable("nouns:\n  200: {name: GEM}\n"),
             {"6:3: warning: noun 200 (GEM) starts nowhere and no author command brings it into "
              "play"},
             Winnable("nouns:\n  200: {name: GEM}\n" + kCommand + "carry 200]\n")},
        Case{"a creature that starts nowhere; a command's noun brings it",
             Winnable("creatures:\n  300: {name: GHOST}\n"),
             {"6:3: warning: creature 300 (GHOST) starts nowhere and no author command brings it "
              "into play"},
             Winnable("creatures:\n  300: {name: GHOST}\ncommands:\n  - verb: YELL\n    noun: "
                      "GHOST\n    tokens: [bring_noun]\n")}));

// Each token is reported where it starts: player_in_room 7 with its comma and blank takes 18
// characters from column 14, so is_open 201 stands at 32 and is_following 300, 13 further, at 45.
// The first case shows that findings are not in line order, with 8:14 before 5:12; its second
// finding follows from the first, as asking for message 2 leaves message 1 unprinted. The BOX
// without a text is reported when a command describes it, and not in the games where nothing does.
INSTANTIATE_TEST_SUITE_P(
    Numbers, Findings,
    ::testing::Values(
        Case{"a message token whose message does not exist",
             Winnable("messages: {1: Hello.}\n" + kCommand + "message 2]\n"),
             {"8:14: warning: message 2: message 2 does not exist",
              "5:12: warning: message 1 is never printed: no command prints it and no exit leads "
              "to it"},
             Winnable("messages: {1: Hello.}\n" + kCommand + "message 1]\n")},
        Case{"a room, noun and creature the game has not got",
             Winnable("nouns: {200: {name: BOX, location: 2}}\n" + kCommand +
                      "player_in_room 7, is_open 201, is_following 300]\n"),
             {"8:14: warning: player_in_room 7: 7 is no room of the game (rooms are 2..3)",
              "8:32: warning: is_open 201: 201 is no noun of the game",
              "8:45: warning: is_following 300: 300 is no creature of the game"},
             Winnable("nouns: {200: {name: BOX, location: 2}}\n" + kCommand +
                      "player_in_room 3, is_open 200]\n")},
        Case{"a flag number beyond the flags and a location that is none",
             Winnable("nouns: {200: {name: BOX, location: 2}}\n" + kCommand +
                      "flag_set 300, move_to 200 250, set_flag 300]\n"),
             {"8:14: warning: flag_set 300: there is no flag 300 (flags are 0..255)",
              "8:28: warning: move_to 200 250: 250 is no location of the game (0 nowhere, 1 "
              "carried, 1000 worn, a room, a noun or a creature)",
              "8:45: warning: set_flag 300: there is no flag 300 (flags are 0..255)"},
             Winnable("nouns: {200: {name: BOX, location: 2}}\n" + kCommand +
                      "flag_set 30, move_to 200 1000, set_flag 30]\n")},
        Case{"describing a noun that has no text at all",
             Winnable("nouns: {200: {name: BOX, location: 2}}\n" + kCommand + "describe 200]\n"),
             {"8:14: warning: describe 200: noun 200 has neither a description nor a short text"},
             Winnable("nouns: {200: {name: BOX, short: A box., location: 2}}\n" + kCommand +
                      "describe 200]\n")},
        Case{"a room that can be reached but has no description",
             Game(kHall + "  3: {name: Garden, wins_game: true}\n"),
             {"4:3: warning: room 3 (Garden) has no description: arriving there prints \"Sorry, I "
              "can't "
              "describe that.\""},
             Winnable()},
        Case{"a noun inside a noun the game has not got",
             Winnable("nouns: {200: {name: GEM, location: 201}}\n"),
             {"5:36: warning: location 201 is no room, noun or creature of the game"},
             Winnable("nouns: {200: {name: GEM, location: 3}}\n")}));

// Tests and changes are matched over all commands together: the toggle_flag 5 under WAIT is enough
// for the flag_set 5 under LOOK, and both may even stand in one command. Flag 0 is exempt, so a
// test of it needs no command that sets it. Texts count as readers too: #CTR3# and #VAR4# are
// reported at the key of their message, 6:3, while a token is reported at its own place.
// remember_room 7 counts as writing variable 7, so variable_above 7 1 is then no mistake.
INSTANTIATE_TEST_SUITE_P(
    FlagsCountersVariables, Findings,
    ::testing::Values(
        Case{"a flag tested that nothing sets",
             Winnable(kCommand + "flag_set 5, describe_room]\n"),
             {"7:14: warning: flag 5 is tested but no command sets or clears it"},
             Winnable(kCommand + "flag_set 5, describe_room]\n  - verb: WAIT\n    tokens: "
                                 "[toggle_flag 5]\n")},
        Case{"a flag set that nothing tests",
             Winnable(kCommand + "set_flag 5]\n"),
             {"7:14: warning: flag 5 is set or cleared but no command tests it"},
             Winnable(kCommand + "flag_clear 5, set_flag 5]\n")},
        Case{"the debug flag is the player's to switch",
             Winnable(kCommand + "set_flag 5, flag_set 0]\n"),
             {"7:14: warning: flag 5 is set or cleared but no command tests it"},
             Winnable(kCommand + "flag_set 0, describe_room]\n")},
        Case{"a counter tested that nothing starts",
             Winnable(kCommand + "counter_above 2 5, describe_room]\n"),
             {"7:14: warning: counter 2 is used but no command starts it (start_counter), so it "
              "is always 0"},
             Winnable(kCommand + "counter_above 2 5, stop_counter 2]\n  - verb: WAIT\n    "
                                 "tokens: [start_counter 2]\n")},
        Case{"a counter shown in a message that nothing starts",
             Winnable("messages:\n  1: 'Turn #CTR3#.'\n" + kCommand + "message 1]\n"),
             {"6:3: warning: counter 3 is used but no command starts it (start_counter), so it "
              "is always 0"},
             Winnable("messages:\n  1: 'Turn #CTR3#.'\n" + kCommand +
                      "start_counter 3, message "
                      "1]\n")},
        Case{"a variable read that nothing writes",
             Winnable("messages:\n  1: 'You have #VAR4# coins.'\n" + kCommand +
                      "variable_above 7 1, message 1]\n"),
             {"6:3: warning: variable 4 is read but no command writes it, so it is always 0",
              "9:14: warning: variable 7 is read but no command writes it, so it is always 0"},
             Winnable("messages:\n  1: 'You have #VAR4# coins.'\n" + kCommand +
                      "variable_above 7 1, message 1, set_variable 4 2, remember_room 7]\n")}));

// Mistakes that show in play, found in the description alone.
const std::string kDarkGarden =
    "  2: {name: Hall, description: A hall., exits: {north: 3}}\n"
    "  3: {name: Garden, description: Green., wins_game: true, light_needed: 1}\n";

// In the #CTR30# game counter 3 is started and tested, so that the text alone is at fault. A
// single $, as in "It costs $5.", is no substitution and is not reported. For room_is_dark the
// rooms a command can run in decide: room 3 needs light, so there the test is always true, and
// room 2 needs none, so there it is never true. The BUN game gives no treasure_room, which then is
// 0; eaten, the bun lies nowhere and would score its 5 points as stored treasure.
INSTANTIATE_TEST_SUITE_P(
    TimersTextsAndLight, Findings,
    ::testing::Values(
        Case{"a counter started that nothing tests",
             Winnable(kCommand + "start_counter 4]\n"),
             {"7:14: warning: counter 4 is started but no command tests it (counter_is, "
              "counter_above, counter_below) and no text shows it, so its running changes nothing"},
             Winnable(kCommand + "counter_above 4 3, start_counter 4]\n")},
        Case{"a message naming a counter the game has not got",
             Winnable("messages:\n  1: 'Turn #CTR30#.'\n" + kCommand +
                      "start_counter 3, counter_is 3 1, message 1]\n"),
             {"6:3: warning: #CTR30# names counter 30, but the counters are 0 to 25: it prints 0"},
             Winnable("messages:\n  1: 'Turn #CTR3#.'\n" + kCommand +
                      "start_counter 3, counter_is 3 1, message 1]\n")},
        Case{"a variable substitution without its number",
             Winnable("messages:\n  1: 'You have #VARx# coins.'\n" + kCommand + "message 1]\n"),
             {"6:3: warning: #VARx is no substitution: #VAR takes a variable number 0 to 25 and a "
              "closing # (#VAR5#)"},
             Winnable("messages:\n  1: 'You have coins.'\n" + kCommand + "message 1]\n")},
        Case{
            "a $WORD$ the engine does not know",
            Winnable("messages:\n  1: '$Noun$ falls. $THING$ breaks.'\n" + kCommand +
                     "message 1]\n"),
            {"6:3: warning: $THING$ is no substitution ($ADJECTIVE$, $NOUN$, $OBJECT$, "
             "$PREPOSITION$, $VERB$, $NAME$): it and the rest of its line print as written"},
            Winnable("messages:\n  1: '$Noun$ falls. It costs $5.'\n" + kCommand + "message 1]\n")},
        Case{"a damaged game's text that runs past the end of its description file",
             Game("  2: {name: Hall, description: {lines: A hall., past_the_end: 2}, exits: "
                  "{north: 3}}\n" +
                  kGarden),
             {"3:32: warning: the description text runs 2 lines past the end of the description "
              "file: showing it stops the game with an error"},
             Winnable()},
        Case{"room_is_dark in rooms that all need light, to mean that no lamp is lit",
             Game(kDarkGarden,
                  "commands:\n  - verb: LOOK\n    tokens: [player_in_room 3, room_is_dark, "
                  "describe_room]\n"),
             {"7:32: warning: room_is_dark is always true here: every room this command runs in "
              "needs light (room 3 (Garden)), lit lamp or not; to test for no light, use NOT "
              "room_is_lit"},
             Game(kDarkGarden,
                  "commands:\n  - verb: LOOK\n    tokens: [player_in_room 3, NOT room_is_lit, "
                  "describe_room]\n")},
        Case{"room_is_dark in a room that needs no light",
             Game(kDarkGarden,
                  "commands:\n  - verb: LOOK\n    tokens: [player_in_room 2, room_is_dark, "
                  "describe_room]\n"),
             {"7:32: warning: room_is_dark is never true here: no room this command runs in "
              "needs light"},
             Game(kDarkGarden,
                  "commands:\n  - verb: LOOK\n    tokens: [player_in_room 3, NOT room_is_lit, "
                  "describe_room]\n")},
        Case{
            "treasure_room 0 with a noun that can come to lie nowhere",
            Winnable(
                "nouns: {200: {name: BUN, location: 2, points: 5, edible: true, movable: true}}\n"),
            {"1:1: warning: treasure_room is 0 (nowhere), so a noun that lies nowhere counts as "
             "stored treasure: noun 200 (BUN) scores its 5 points once it is eaten or drunk"},
            Winnable("header: {treasure_room: 3}\nnouns: {200: {name: BUN, location: 2, points: "
                     "5, edible: true, movable: true}}\n")}));

// Question 2 is within 1..25 but not given, while 30 is outside the range, and the two get
// different texts. A question of one blank counts as empty. An empty answer is told apart from a
// missing question, since an empty reply still matches it. Answers are checked where they are
// written, even when no command asks them, as in the last case. A + is at fault in the middle of
// an answer, as in 2+2, but a - just at its start: MINUS - is clean.
INSTANTIATE_TEST_SUITE_P(
    Questions, Findings,
    ::testing::Values(
        Case{"asking a question the game has not given",
             Winnable("questions: {1: {question: Who?, answer: TOM}}\n" + kCommand +
                      "ask_question 2, ask_question 30]\n"),
             {"8:14: warning: ask_question 2: question 2 is not given: the token asks nothing "
              "and the answer counts as wrong",
              "8:30: warning: ask_question 30: there is no question 30 (questions are 1..25)"},
             Winnable("questions: {1: {question: Who?, answer: TOM}}\n" + kCommand +
                      "ask_question 1]\n")},
        Case{"a question with an empty question or answer",
             Winnable("questions: {1: {question: Who?, answer: ''}, 2: {question: ' ', answer: "
                      "X}}\n" +
                      kCommand + "ask_question 1, ask_question 2]\n"),
             {"8:14: warning: ask_question 1: question 1 has no answer: only an empty reply "
              "counts as right",
              "8:30: warning: ask_question 2: question 2 has no question text"},
             Winnable("questions: {1: {question: Who?, answer: TOM}, 2: {question: Why?, "
                      "answer: X}}\n" +
                      kCommand + "ask_question 1, ask_question 2]\n")},
        Case{"answers that no typed reply can match",
             Winnable("questions:\n  1: {question: Who?, answer: Tom}\n  2: {question: Sum?, "
                      "answer: 2+2}\n  3: {question: Sign?, answer: '-'}\n  4: {question: Path?, "
                      "answer: 'A\\B'}\n"),
             {"6:31: warning: the answer \"Tom\" can never be typed: it has small letters, and a "
              "typed reply comes in capitals",
              "7:31: warning: the answer \"2+2\" can never be typed: it has \"+\", which typed "
              "gives the reply DOWN",
              "8:32: warning: the answer \"-\" can never be typed: it begins with \"-\", which "
              "typed first gives the reply UP",
              "9:32: warning: the answer \"A\\B\" can never be typed: it has a backslash, which "
              "typed comes in as a blank"},
             Winnable("questions:\n  1: {question: Who?, answer: TOM}\n  2: {question: Sum?, "
                      "answer: FOUR 4}\n  3: {question: Sign?, answer: MINUS -}\n")}));

// A command has a verb word and the key it is filed under, which is the verb itself unless under
// says otherwise; many cases turn on the two disagreeing. A command reported as never running
// still counts as printing its message, so message 1 brings no second finding under creature 301.
// A stop_scan hides later commands when its own command is sure to match: GRAB under GET cannot
// match, and first_turn makes the match conditional. The before_verb and after_verb commands of
// WAIT do not hide each other.
INSTANTIATE_TEST_SUITE_P(
    Commands, Findings,
    ::testing::Values(
        Case{"an author's verb nobody can type",
             Winnable("commands:\n  - verb: DUMMY_VERB1\n    tokens: [win_game]\n"),
             {"6:11: warning: this command never runs: no player can type DUMMY_VERB1 (it has "
              "no synonym and no room verb, and no redirect leads to it)"},
             Winnable("verbs: {DUMMY_VERB1: [DANCE]}\ncommands:\n  - verb: DUMMY_VERB1\n    "
                      "tokens: [win_game]\n")},
        Case{"an author's verb typed in one room only, or reached by a redirect",
             Winnable("commands:\n  - verb: DUMMY_VERB2\n    tokens: [win_game]\n"),
             {"6:11: warning: this command never runs: no player can type DUMMY_VERB2 (it has "
              "no synonym and no room verb, and no redirect leads to it)"},
             Game("  2: {name: Hall, description: A hall., exits: {north: 3}, verb: DUMMY_VERB2, "
                  "verb_words: [DANCE]}\n" +
                      kGarden,
                  "commands:\n  - verb: DUMMY_VERB2\n    tokens: [win_game]\n  - verb: YELL\n    "
                  "tokens: [redirect]\n    redirect: {verb: DUMMY_VERB3}\n  - verb: "
                  "DUMMY_VERB3\n    tokens: [message 1]\nmessages: {1: Hi.}\n")},
        Case{"commands for a creature the game has not got",
             Winnable("creatures: {300: {name: BOB, location: 2}}\ncommands:\n  - {verb: GET, "
                      "under: 301, tokens: [message 1]}\nmessages: {1: Hi.}\n"),
             {"7:24: warning: this command never runs: it is filed under creature 301, which the "
              "game does not have"},
             Winnable("creatures: {300: {name: BOB, location: 2}}\ncommands:\n  - {verb: GET, "
                      "under: 300, tokens: [message 1]}\nmessages: {1: Hi.}\n")},
        Case{"word lists written as one text keep no blanks around their words",
             Winnable("verbs: {GET: GRAB}\nnouns: {200: {name: LAMP, synonyms: 'LAMP LANTERN', "
                      "location: 2}}\n"),
             {"5:14: warning: the word GRAB of the synonyms of GET can never be typed: a word of "
              "the list needs a blank before and after it (write the words as a list)",
              "6:37: warning: the words LAMP, LANTERN of the synonyms of noun 200 can each never "
              "be typed: a word of the list needs a blank before and after it (write the words as "
              "a list)"},
             Winnable("verbs: {GET: [GRAB]}\nnouns: {200: {name: LAMP, synonyms: ' LAMP LANTERN "
                      "', location: 2}}\n")},
        Case{"a verb word the parser never leaves",
             Winnable("verbs: {GET: [GRAB]}\ncommands:\n  - {verb: GRAB, under: GET, tokens: "
                      "[message 1]}\nmessages: {1: Hi.}\n"),
             {"7:12: warning: the verb word GRAB never matches: the commands filed under GET are "
              "run with the verb GET"},
             Winnable("verbs: {GET: [GRAB]}\ncommands:\n  - {verb: GET, tokens: [message 1]}\n"
                      "messages: {1: Hi.}\n")},
        Case{"a noun word under ANY, and a synonym where the name belongs",
             Winnable("nouns: {200: {name: LAMP, synonyms: [LAMP, LANTERN], location: 2}}\n"
                      "commands:\n  - {verb: ANY, noun: LAMP, tokens: [message 1]}\n  - {verb: "
                      "GET, noun: LANTERN, tokens: [message 1]}\nmessages: {1: Hi.}\n"),
             {"7:23: warning: the noun word LAMP never matches: the commands filed under ANY "
              "are run with the noun ANY",
              "8:23: warning: the noun word LANTERN never matches: the parser puts the object's "
              "own name, LAMP, in place of LANTERN"},
             Winnable("nouns: {200: {name: LAMP, synonyms: [LAMP, LANTERN], location: 2}}\n"
                      "commands:\n  - {verb: ANY, tokens: [message 1]}\n  - {verb: GET, noun: "
                      "LAMP, object: ALL, tokens: [message 1]}\nmessages: {1: Hi.}\n")},
        Case{"a redirect to an author's verb without commands",
             Winnable("commands:\n  - verb: YELL\n    tokens: [redirect]\n    redirect: {verb: "
                      "DUMMY_VERB4}\n"),
             {"8:15: warning: redirect to DUMMY_VERB4, which has no commands"},
             Winnable("commands:\n  - verb: YELL\n    tokens: [redirect]\n    redirect: {verb: "
                      "GET, noun: NOUN}\n")},
        Case{"a command that never matches hides nothing behind it",
             Winnable("commands:\n  - {verb: GRAB, under: GET, tokens: [stop_scan]}\n  - {verb: "
                      "GET, tokens: [message 1]}\nmessages: {1: Hi.}\n"),
             {"6:12: warning: the verb word GRAB never matches: the commands filed under GET are "
              "run with the verb GET"},
             Winnable("commands:\n  - {verb: GET, tokens: [message 1]}\nmessages: {1: Hi.}\n")},
        Case{"a command behind one that always ends the scan",
             Winnable(kCommand + "message 1, stop_scan]\n  - verb: LOOK\n    tokens: [message "
                                 "1]\nmessages: {1: Hi.}\n"),
             {"8:11: warning: this command never runs: an earlier LOOK command always ends the "
              "scan first (stop_scan)"},
             Winnable(kCommand + "first_turn, message 1, stop_scan]\n  - verb: LOOK\n    "
                                 "tokens: [message 1]\n  - verb: WAIT\n    tokens: [before_verb, "
                                 "stop_verb]\n  - verb: WAIT\n    tokens: [after_verb, message "
                                 "1]\nmessages: {1: Hi.}\n")}));

// Filing keys, variables and passages whose findings a change could lose
// or invent.
const std::string kShed = "  4: {name: Shed, description: A shed.}\n";
// JUMP as a synonym makes DUMMY_VERB1 typeable; without it the command would count as one that
// never runs, and its ways would lead nowhere. The case closes the list and the braces with ]}.
const std::string kJump =
    "verbs: {DUMMY_VERB1: [JUMP]}\ncommands:\n  - {verb: DUMMY_VERB1, tokens: [";
// A variable's value is followed within the command: set_variable 1 3 lets go_to_variable 1 lead
// to room 3 alone, so the shed, room 4, stays unreached, while random_variable 1 4 can also give
// 4. In change_passage the second number is the room, and 0 there means no passage. The finding
// stands at 72 because kJump puts its first token in column 34, player_in_room 2 takes 18
// characters with its comma and blank, and change_passage 3 0 takes 20.
INSTANTIATE_TEST_SUITE_P(
    KeysAndWays, Findings,
    ::testing::Values(
        Case{"a command filed under an index entry that is nothing",
             Winnable("messages: {1: Hi.}\ncommands:\n  - {verb: LOOK, under: raw 150, tokens: "
                      "[message 1]}\n"),
             {"7:25: warning: this command never runs: it is filed under 150, which is no verb, "
              "addressee or creature"},
             Winnable("messages: {1: Hi.}\ncommands:\n  - {verb: LOOK, tokens: [message 1]}\n")},
        Case{"go_to_variable with a known value leads there alone",
             Game(kHall + kGarden + kShed, kJump + "set_variable 1 3, go_to_variable 1]}\n"),
             {"5:3: warning: room 4 (Shed) cannot be reached from the start room by any exit, key "
              "action or author command"},
             Game(kHall + kGarden + kShed, kJump + "random_variable 1 4, go_to_variable 1]}\n")},
        Case{"a passage to a room the game has not got (none, 0, is no mistake)",
             Winnable(kJump + "player_in_room 2, change_passage 3 0, change_passage 4 99]}\n"),
             {"7:72: warning: change_passage 4 99: 99 is no room of the game (rooms are 2..3)"},
             Winnable(kJump + "player_in_room 2, change_passage 3 0, change_passage 4 3]}\n")}));

// Commands to anyone and to everyone run when a creature is spoken to.
TEST(Check, CommandsToAnyoneAndEveryoneAreNoMistake) {
  // Each of the two messages is printed by one command alone, and the creature stands in the hall.
  // If the checker did not know the keys ANYONE and EVERYONE, the commands would be reported as
  // never running, as the one under raw 150 is.
  EXPECT_EQ(Check(Winnable("messages: {1: Hi., 2: Ho.}\ncreatures: {300: {name: BOB, short: Bob., "
                           "location: 2, gender: 2}}\ncommands:\n  - {verb: LOOK, under: "
                           "ANYONE, tokens: [message 1]}\n  - {verb: LOOK, under: EVERYONE, "
                           "tokens: [message 2]}\n")),
            std::vector<std::string>{});
}

// What only play used to find.
INSTANTIATE_TEST_SUITE_P(
    PlayTraps, Findings,
    ::testing::Values(
        Case{"a message nothing prints",
             Winnable("messages: {1: Hello., 2: Never.}\n" + kCommand + "message 1]\n"),
             {"5:23: warning: message 2 is never printed: no command prints it and no exit "
              "leads to it"},
             Winnable("messages: {1: Hello., 2: Never.}\n" + kCommand + "random_message 1 2]\n")},
        Case{"a number test outside the range asked",
             Winnable("messages: {1: Right.}\n" + kCommand +
                      "ask_number 1 9, number_is 12, message 1]\n"),
             {"8:30: warning: number_is 12 never holds: the ask_number before it takes only 1 to "
              "9"},
             Winnable("messages: {1: Right.}\n" + kCommand +
                      "ask_number 1 12, number_is 12, message 1]\n")},
        Case{"a token behind stop_verb",
             Winnable("messages: {1: Right.}\n" + kCommand + "stop_verb, message 1]\n"),
             {"5:12: warning: message 1 is never printed: no command prints it and no exit "
              "leads to it",
              "8:25: warning: this token never runs: the stop_verb before it always ends the "
              "command"},
             Winnable("messages: {1: Right.}\n" + kCommand + "message 1, stop_verb]\n")},
        Case{"a hostile creature with the default anger limit",
             Winnable("creatures: {300: {name: RAT, location: 2, hostile: true}}\n"),
             {"5:13: warning: creature 300 (RAT) is hostile with an anger limit of 0 (the "
              "default): the first thing that angers it makes it attack"},
             Winnable("creatures: {300: {name: RAT, location: 2, hostile: true, anger_limit: "
                      "3}}\n")},
        Case{"words in small letters",
             Winnable("verbs: {GET: [grab]}\nnouns: {200: {name: lamp, short: A lamp, location: "
                      "2}}\n"),
             {"5:14: warning: the verb word of GET grab can never be typed: the player's words "
              "are read in capitals (write it in capitals)",
              "6:21: warning: the name of noun 200 lamp can never be typed: the player's words "
              "are read in capitals (write it in capitals)"},
             Winnable("verbs: {GET: [GRAB]}\nnouns: {200: {name: LAMP, short: A lamp, location: "
                      "2}}\n")}));

// The points of rooms, of nouns and creatures, and of add_score are added up: 10 + 5 + 5 is 20,
// short of 25, and 10 is more than 5. A max_score of 0 is not compared, so 10 points beside it are
// clean. A room that wins or ends the game and cannot be reached gets one finding, at the value of
// wins_game or ends_game, and not the general one at its key as well. The go_to_random 4 5 names
// no room to stand in, so it reaches both from the start.
INSTANTIATE_TEST_SUITE_P(
    ScoreAndWinning, Findings,
    ::testing::Values(
        Case{"a maximum score the points cannot reach",
             Game(kHall + "  3: {name: Garden, description: Green., wins_game: true, points: 10}\n",
                  "header: {max_score: 25}\nnouns: {200: {name: GEM, location: 3, points: 5}}\n" +
                      kCommand + "add_score 5]\n"),
             {"5:21: warning: max_score is 25, but the game gives at most 20 points (rooms 10, "
              "nouns and creatures 5, add_score 5)"},
             Game(kHall + "  3: {name: Garden, description: Green., wins_game: true, points: 10}\n",
                  "header: {max_score: 20}\nnouns: {200: {name: GEM, location: 3, points: 5}}\n" +
                      kCommand + "add_score 5]\n")},
        Case{"a maximum score the points exceed",
             Game(kHall + "  3: {name: Garden, description: Green., wins_game: true, points: 10}\n",
                  "header: {max_score: 5}\n"),
             {"5:21: warning: max_score is 5, but the points the game gives add up to 10 (rooms "
              "10, nouns and creatures 0, add_score 0)"},
             Game(kHall + "  3: {name: Garden, description: Green., wins_game: true, points: 10}\n",
                  "header: {max_score: 0}\n")},
        Case{"a game with no way to win",
             Game(kHall + "  3: {name: Garden, description: Green.}\n"),
             {"1:7: warning: the game has no way to win: no winning room can be reached, no "
              "command wins it (win_game) and no noun that can be taken wins when taken"},
             Game(kHall + "  3: {name: Garden, description: Green.}\n",
                  "nouns: {200: {name: CUP, location: 3, movable: true, wins_when_taken: "
                  "true}}\n")},
        Case{"winning and ending rooms that cannot be reached",
             Winnable("  4: {name: Pit, description: Dark., ends_game: true}\n  5: {name: Sky, "
                      "description: Blue., wins_game: true}\n"),
             {"5:49: warning: room 4 (Pit) ends the game, but it cannot be reached from the start "
              "room",
              "6:49: warning: room 5 (Sky) wins the game, but it cannot be reached from the "
              "start room"},
             Winnable("  4: {name: Pit, description: Dark., ends_game: true}\n  5: {name: Sky, "
                      "description: Blue., wins_game: true}\n" +
                      kCommand + "go_to_random 4 5]\n")}));

// Holds a whole game to the standard of the small clean ones, so a new rule in the checker is
// tried on it as well: a single finding fails the test.
TEST(Check, TheDemoChecksClean) {
  // Check calls the text g.yaml, so a failure here lists its places under that name though the
  // text is the demo's.
  EXPECT_EQ(Check(ReadSource("games/demo/demo.yaml")), std::vector<std::string>{});
}

// Compiled files name the file and the record.
TEST(Check, CompiledFilesNameTheirRecords) {
  // Spelled from plove:: because a plain testing:: would be looked up in plove::toolkit::testing,
  // which encloses this code. The directory and its files go when the test ends.
  plove::testing::TempDir dir;
  GameDescription d;
  // Three mistakes in one game: a pit no way leads to, a message 2 that is not there, and a verb
  // nobody can type. The last two share one command, the second of the game.
  Read(Game(kHall + kGarden + "  4: {name: Pit, description: Dark.}\n",
            "messages: {1: Hi.}\n" + kCommand +
                "message 1]\n  - verb: DUMMY_VERB1\n    tokens: "
                "[message 2]\n"),
       d);
  // The game goes out to files and back in, so what the findings rest on has to survive packing
  // and dumping. The name T comes from the first line that Game writes, and the files are read
  // again under it.
  WriteGameFiles(PackGame(d), dir.Path(), d.name);
  // Filled from the files alone; checking d instead would prove nothing about compiled games.
  GameDescription dumped;
  DumpGame(dir.File("T"), dumped);
  std::vector<std::string> lines;
  // Gives the file name without the temporary directory, whose name differs from run to run, so
  // the expected lines can be fixed texts. The extension brings its own dot: .DA2 becomes T.DA2.
  auto path = [&](std::string_view extension) { return "T" + std::string(extension); };
  // The same CheckGame as for a YAML text; just the step that turns a finding into a place
  // differs.
  for (const Finding& f : CheckGame(dumped))
    lines.push_back(LocateInGameFiles(path, dumped, f).text);
  // A room is named by its number, so the pit is room 4 though it is the third one written, while
  // a command is named by its place in the list. The order is again the checker's.
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "T.DA2: room 4: warning: room 4 (Pit) cannot be reached from the start room by "
                "any exit, key action or author command",
                "T.DA5: command 2: warning: message 2: message 2 does not exist",
                "T.DA5: command 2: warning: this command never runs: no player can type "
                "DUMMY_VERB1 (it has no synonym and no room verb, and no redirect leads to it)"}));
}

}  // namespace
}  // namespace plove::toolkit::testing
