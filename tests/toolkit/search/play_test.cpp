// plove-check --play: small games, each with one mistake that makes it
// unwinnable in play, get exactly the findings that tell it, and their good
// twins are won; the demo is won by a walkthrough that wins when played,
// and a search cut short says it did not decide.
#include <gtest/gtest.h>

#include <algorithm>

#include "toolkit/search/play_report.h"
#include "toolkit/search/play_search.h"
#include "toolkit/toolkit_support.h"

namespace plove::toolkit::testing {
namespace {

// What play finds in a description, one line a finding, with the other
// checks left out.
// The bounds of a search in these tests: states alone, so that what is
// found does not depend on the speed of the machine (or a sanitizer).
play::Limits Untimed(long states = play::Limits{}.states) {
  play::Limits limits;
  // Without an argument the bound is the one play::Limits starts with; a test that wants the
  // search cut short passes its own number, as the demo does with 50.
  limits.states = states;
  // About thirty years, so the clock does not end a search before the states do.
  limits.seconds = 1e9;
  return limits;
}

// The text is read twice: into the description that is searched, and as a document that keeps
// lines and columns. The findings speak of rooms, nouns and messages, and the document turns them
// into places in the text. The name g.yaml given here is the one that starts the expected lines.
std::vector<std::string> Play(const std::string& yaml, play::Limits limits = Untimed()) {
  GameDescription d;
  Read(yaml, d);
  Document doc = ParseYaml("g.yaml", yaml);
  play::Outcome o = play::SearchDescription(d, limits, nullptr);
  std::vector<Located> found;
  // Located pairs the finished text with its line number; the sort below needs the number, and the
  // tests compare the text.
  for (const Finding& f : play::Report(d, o, {})) found.push_back(LocateInDescription(doc, f));
  // Sorted by line alone, and stable: findings on the same line keep the order of the report. The
  // expected lists rely on both, as with the win and the verdict on cruelty, which share 1:7 and
  // come in that order.
  std::stable_sort(found.begin(), found.end(),
                   [](const Located& a, const Located& b) { return a.line < b.line; });
  // What a decided search took is left out: it depends on the machine.
  std::vector<std::string> lines;
  // The filter goes by the wording. If that sentence is changed in the report, its line turns up
  // in the results here and the exact comparisons fail.
  for (const Located& l : found)
    if (l.text.find("every state was played: ") == std::string::npos) lines.push_back(l.text);
  return lines;
}

const std::string kMerciful = "1:7: note: in play, the game can never become unwinnable (merciful)";

// A mistake and its cure, kept together so that the two texts differ as little as possible: a
// finding that the twin does not get can then come from the mistake alone.
struct Case {
  const char* what;
  std::string shows;                  // a game with the mistake
  // In the order of their lines, since the whole list is compared.
  std::vector<std::string> findings;  // what play says of it, after "g.yaml:"
  std::string twin;                   // the same game mended
  // Begins with the number of commands, as in "1 command: GET GEM", because the test puts it
  // straight after "won in ".
  std::string won;                    // what play says of the twin, after "won in "
  // and what else, after "g.yaml:"
  std::vector<std::string> twinAlso = {kMerciful};
};

// GoogleTest finds this by the type of its argument and prints the case with it, so it must stay
// in the namespace of Case. A failing case is then shown by its description and not as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

// Holds nothing of its own; it ties the parameter type to the test below and to the list of cases
// further down.
class Mistakes : public ::testing::TestWithParam<Case> {};

// Both lists are compared whole, so a finding too many fails as surely as one too few. The twin's
// list starts with the win, followed by twinAlso, which is the merciful note unless the case gives
// others.
TEST_P(Mistakes, GetTheirFindingAndTheTwinIsWon) {
  const Case& c = GetParam();
  std::vector<std::string> expected;
  for (const std::string& f : c.findings) expected.push_back("g.yaml:" + f);
  EXPECT_EQ(Play(c.shows), expected) << c.what;
  std::vector<std::string> won = {"g.yaml:1:7: note: in play, the game is won in " + c.won};
  for (const std::string& f : c.twinAlso) won.push_back("g.yaml:" + f);
  EXPECT_EQ(Play(c.twin), won) << c.what << " (twin)";
}

// The start of a game, to be followed by the line for noun 201, the key, and then by the gem. The
// chest is locked from the start and names 201 as its key, so where the case puts that noun
// decides whether the chest can be opened.
const std::string kChest =
    "game: BOX\n"
    "rooms:\n"
    "  2: {name: Hall, description: A bare hall.}\n"
    "nouns:\n"
    "  200: {name: CHEST, short: A chest, location: 2, openable: true, lockable: true, locked: "
    "true, key: 201}\n";
// Location 200 is the number of the chest, not of a room: the gem lies inside it. Taking it wins,
// so the game is won as soon as the chest is open and the gem picked up.
const std::string kGemInChest =
    "  202: {name: GEM, short: A gem, location: 200, movable: true, wins_when_taken: true}\n";

// A door (a noun) that a command lets the player through only when open.
std::string Door(const std::string& key) {
  // The key's location is passed as text: "4" is the yard, which can be reached, "3" the study
  // behind the door, and "0" no place at all. The exit north exists in all three games; what holds
  // the player back is the command, which catches NORTH in room 2 while noun 200 is not open.
  // Going through wins, so "won" and "room 3 is entered" stand or fall together.
  return "game: DOOR\n"
         "messages:\n"
         "  1: The door is locked.\n"
         "rooms:\n"
         "  2: {name: Hall, description: A hall., exits: {north: 3, east: 4}}\n"
         "  3: {name: Study, description: A study., exits: {south: 2}, wins_game: true}\n"
         "  4: {name: Yard, description: A yard., exits: {west: 2}}\n"
         "nouns:\n"
         "  200: {name: DOOR, short: INVISIBLE, location: 2, openable: true, lockable: true, "
         "locked: true, key: 201}\n"
         "  201: {name: KEY, short: A brass key, location: " +
         key +
         ", movable: true}\n"
         "commands:\n"
         "  - verb: NORTH\n"
         "    tokens: [before_verb, player_in_room 2, NOT is_open 200, message 1, stop_verb]\n";
}

std::string Dark(const std::string& lamp, const std::string& test) {
  // Here lamp is the room the lamp starts in and test the condition under which NORTH out of the
  // cellar is refused. With "2" and "NOT room_is_lit" the player can fetch the lamp, go down,
  // light it and pass. With "3" the lamp is in the cellar, where it is not seen for want of light.
  // With "room_is_dark" the refusal goes on although the lamp can be brought and lit, so the vault
  // is not reached.
  return "game: DARK\n"
         "messages:\n"
         "  1: You cannot find the way in the dark.\n"
         "rooms:\n"
         "  2: {name: Hall, description: A bare hall., exits: {down: 3}}\n"
         "  3: {name: Cellar, description: A damp cellar., light_needed: 1, exits: {up: 2, "
         "north: 4}}\n"
         "  4: {name: Vault, description: The vault., wins_game: true}\n"
         "nouns:\n"
         "  200: {name: LAMP, short: A lamp, location: " +
         lamp +
         ", movable: true, light_source: true}\n"
         "commands:\n"
         "  - verb: NORTH\n"
         "    tokens: [before_verb, player_in_room 3, " +
         test + ", message 1, stop_verb]\n";
}

std::string Troll(int flagSet) {
  // The way north is refused while flag 5 is clear, and PAY sets the flag given here. Troll(5)
  // therefore opens the bridge in two commands, PAY and NORTH. Troll(6) prints the same message,
  // that the troll steps aside, but flag 5 stays clear and the castle is out of reach.
  return "game: TROLL\n"
         "verbs:\n"
         "  DUMMY_VERB1: [PAY]\n"
         "messages:\n"
         "  1: The troll will not let you pass.\n"
         "  2: The troll steps aside.\n"
         "rooms:\n"
         "  2: {name: Bridge, description: A rope bridge., exits: {north: 3}}\n"
         "  3: {name: Castle, description: You made it., wins_game: true}\n"
         "creatures:\n"
         "  300: {name: TROLL, short: A troll guards the bridge., location: 2}\n"
         "commands:\n"
         "  - verb: NORTH\n"
         "    tokens: [before_verb, player_in_room 2, flag_clear 5, message 1, stop_verb]\n"
         "  - verb: DUMMY_VERB1\n"
         "    tokens: [before_verb, present 300, set_flag " +
         std::to_string(flagSet) + ", message 2, stop_verb]\n";
}

// Ends in the middle of the sword's line: a case adds the location and closes the braces, with "0"
// for a sword that is nowhere and "2" for one beside the rat. No command guards the exit north
// here; it is the hostile rat itself that keeps the player from leaving.
const std::string kRat =
    "game: RAT\n"
    "rooms:\n"
    "  2: {name: Cave, description: A low cave., exits: {north: 3}}\n"
    "  3: {name: Daylight, description: Out at last., wins_game: true}\n"
    "creatures:\n"
    "  300: {name: RAT, short: A huge rat bares its teeth., location: 2, hostile: true, "
    "kill_weapon: 200, attack_after_turns: 3, anger_limit: 5}\n"
    "nouns:\n"
    "  200: {name: SWORD, short: A sword, location: ";

// Shared by the game and its twin, because a player who leaves the sword alone dies in both. The
// three lines of the way agree with attack_after_turns: 3 in the rat's description.
const std::string kRatDies =
    "3:3: note: in play, the player can die in room 2 (Cave) (\"The rat seems to calm down for a "
    "moment but suddenly attacks...\"); the shortest way there is 3 lines: NORTH, NORTH, NORTH";

INSTANTIATE_TEST_SUITE_P(
    Unwinnable, Mistakes,
    ::testing::Values(
        Case{
            "the key locked inside the box it opens",
            kChest + "  201: {name: KEY, short: A key, location: 200, movable: true}\n" +
                kGemInChest,
            {"1:7: warning: in play, the game cannot be won: play reaches 3 states and none of "
             "them wins; the best score is 0, and every way stops in room 2 (Hall)",
             "6:3: warning: in play, noun 201 (KEY) is never seen",
             "7:81: warning: in play, noun 202 (GEM) wins when taken, but no way takes it"},
            kChest + "  201: {name: KEY, short: A key, location: 2, movable: true}\n" + kGemInChest,
            "4 commands: GET KEY, UNLOCK CHEST WITH KEY, OPEN CHEST, GET GEM"},
        Case{"the key behind the locked door it opens",
             Door("3"),
             {"1:7: warning: in play, the game cannot be won: play reaches 5 states and none of "
              "them wins; the best score is 0, and every way stops in room 2 (Hall), room 4 "
              "(Yard)",
              "6:3: warning: in play, room 3 (Study) is never entered",
              "10:3: warning: in play, noun 201 (KEY) is never seen"},
             Door("4"),
             "6 commands: EAST, GET KEY, WEST, UNLOCK DOOR WITH KEY, OPEN DOOR, NORTH"},
        Case{"a locked door whose key is nowhere",
             Door("0"),
             {"1:7: warning: in play, the game cannot be won: play reaches 5 states and none of "
              "them wins; the best score is 0, and every way stops in room 2 (Hall), room 4 "
              "(Yard)",
              "6:3: warning: in play, room 3 (Study) is never entered",
              "10:3: warning: in play, noun 201 (KEY) is never seen"},
             Door("4"),
             "6 commands: EAST, GET KEY, WEST, UNLOCK DOOR WITH KEY, OPEN DOOR, NORTH"},
        Case{"the lamp a dark room needs lies in that dark room",
             Dark("3", "NOT room_is_lit"),
             {"1:7: warning: in play, the game cannot be won: play reaches 5 states and none of "
              "them wins; the best score is 0, and every way stops in room 2 (Hall), room 3 "
              "(Cellar)",
              "7:3: warning: in play, room 4 (Vault) is never entered",
              "9:3: warning: in play, noun 200 (LAMP) is never seen"},
             Dark("2", "NOT room_is_lit"),
             "4 commands: GET LAMP, DOWN, LIGHT LAMP, NORTH"},
        Case{"room_is_dark used to mean that no lamp is lit",
             Dark("2", "room_is_dark"),
             {"1:7: warning: in play, the game cannot be won: play reaches 13 states and none of "
              "them wins; the best score is 0, and every way stops in room 3 (Cellar)",
              "7:3: warning: in play, room 4 (Vault) is never entered"},
             Dark("2", "NOT room_is_lit"),
             "4 commands: GET LAMP, DOWN, LIGHT LAMP, NORTH"},
        Case{"the noun that wins cannot be taken",
             "game: FIXED\nrooms:\n  2: {name: Hall, description: A bare hall.}\nnouns:\n"
             "  200: {name: GEM, short: A gem set in the floor, location: 2, wins_when_taken: "
             "true}\n",
             {"1:7: warning: in play, the game cannot be won: play reaches 3 states and none of "
              "them wins; the best score is 0, and every way stops in room 2 (Hall)",
              "5:81: warning: in play, noun 200 (GEM) wins when taken, but no way takes it (it "
              "is not movable)"},
             "game: FIXED\nrooms:\n  2: {name: Hall, description: A bare hall.}\nnouns:\n"
             "  200: {name: GEM, short: A gem set in the floor, location: 2, wins_when_taken: "
             "true, movable: true}\n",
             "1 command: GET GEM"},
        Case{"a creature that blocks the way for ever (its flag is never set)",
             Troll(6),
             {"1:7: warning: in play, the game cannot be won: play reaches 5 states and none of "
              "them wins; the best score is 0, and every way stops in room 2 (Bridge)",
              "9:3: warning: in play, room 3 (Castle) is never entered"},
             Troll(5),
             "2 commands: PAY, NORTH"},
        Case{"a hostile creature with no weapon in the game",
             kRat + "0, movable: true}\n",
             {"1:7: warning: in play, the game cannot be won: play reaches 6 states and none of "
              "them wins; the best score is 0, and every way stops in room 2 (Cave)",
              kRatDies, "4:3: warning: in play, room 3 (Daylight) is never entered",
              "8:3: warning: in play, noun 200 (SWORD) is never seen"},
             kRat + "2, movable: true}\n",
             "3 commands: GET SWORD, THROW SWORD AT RAT, NORTH",
             {"1:7: note: in play, the game can become unwinnable: in 3 states the player plays "
              "on where no win is left; the moves that lead there are listed by room",
              kRatDies,
              "3:3: note: in play, in room 2 (Cave), 3 moves leave the game where it can no longer "
              "be won (NORTH, WAIT, ATTACK RAT); the shortest way to the first is 2 lines: NORTH, "
              "NORTH"}}));

// Small games, each made for one thing play must find: what it says of
// them, in full.
struct Told {
  // Shown by PrintTo and after a failed comparison; it takes no part in the test itself.
  const char* what;
  std::string game;
  std::vector<std::string> findings;  // after "g.yaml:"
};

// An overload beside the one for Case: the type of the parameter picks between them.
void PrintTo(const Told& c, std::ostream* os) {
  *os << c.what;
}

// Kept apart from Mistakes because a suite has one parameter type, and these games have no twin.
class Tells : public ::testing::TestWithParam<Told> {};

// The findings are complete, the win included, so a game that gains an unexpected note fails as
// well.
TEST_P(Tells, WhatPlayFinds) {
  const Told& c = GetParam();
  std::vector<std::string> expected;
  for (const std::string& f : c.findings) expected.push_back("g.yaml:" + f);
  EXPECT_EQ(Play(c.game), expected) << c.what;
}

// A game of one room and a way north that a command opens: the rooms, and
// what the way needs.
std::string Gate(const std::string& things, const std::string& commands,
                 const std::string& more = "", const std::string& otherMessages = "") {
  return "game: GATE\n" + more + "messages:\n  1: You cannot go that way yet.\n  2: Done.\n" +
         otherMessages +
         "rooms:\n  2: {name: Hall, description: A hall., exits: {north: 3}}\n"
         "  3: {name: Street, description: Out., wins_game: true}\n" +
         things + "commands:\n" + commands +
         "  - verb: NORTH\n    tokens: [before_verb, flag_clear 1, message 1, stop_verb]\n";
}
// Goes in as otherMessages and must carry the number 3, since Gate has used 1 and 2. It is one
// line long, which counts in the places of what follows.
const std::string kNotLikeThat = "  3: Not like that.\n";
// The guard is not marked hostile, so SHOW and THROW are tried on a creature that is no enemy. The
// pass starts in the hall and has to be taken first, which is the GET PASS of both walkthroughs.
const std::string kPass =
    "nouns:\n  200: {name: PASS, short: A pass, location: 2, movable: true}\n"
    "creatures:\n  300: {name: GUARD, short: A guard., location: 2}\n";
// The clock is neither openable nor movable: PUT GEAR IN CLOCK can get somewhere by the author's
// command alone, and the search has to try it although the clock is no container.
const std::string kGear =
    "nouns:\n  200: {name: GEAR, short: A gear, location: 2, movable: true}\n"
    "  201: {name: CLOCK, short: A clock, location: 2}\n";
// Unlike the chest of the first games this one is not locked at the start, so there is something
// for LOCK to do. Its key is noun 200, and the LOCK command sets the flag once noun 201 is locked.
const std::string kChestAndKey =
    "nouns:\n  200: {name: KEY, short: A key, location: 2, movable: true}\n"
    "  201: {name: CHEST, short: A chest, location: 2, openable: true, lockable: true, key: "
    "200}\n";
// Both words and test are pasted in as they are: words brings its own indentation and line ends,
// or is empty, and test ends with a comma and a space. Opens("LOCK", "", "after_verb, is_locked
// 201, ") gives the tokens [after_verb, is_locked 201, set_flag 1, message 2, stop_verb]. Flag 1
// is the one Gate waits for.
std::string Opens(const std::string& verb, const std::string& words, const std::string& test) {
  return "  - verb: " + verb + "\n" + words + "    tokens: [" + test +
         "set_flag 1, message 2, stop_verb]\n";
}

INSTANTIATE_TEST_SUITE_P(
    Play, Tells,
    ::testing::Values(
        // A damaged game's text past the end of its description file stops
        // the game where it is shown; the search tells where, and goes on.
        Told{"a text past the end of the description file",
             "game: T\nrooms:\n  2: {name: Hall, description: A hall., exits: {north: 3, "
             "south: 4}}\n  3: {name: Cellar, description: {past_the_end: 1}}\n  4: {name: "
             "Garden, description: Green., wins_game: true}\n",
             {"1:7: note: in play, the game is won in 1 command: SOUTH",
              "1:7: note: in play, only a death or an end makes the game unwinnable (polite): no "
              "move leaves the player playing on where no win is left",
              "4:3: warning: in play, the game stops with an error in room 3 (Cellar) (\"T.D$$: "
              "description line 3 lies past the end of the file\"); the shortest way there is 1 "
              "line: NORTH"}},
        // Every form a player types with an object, built-in verbs and the
        // author's alike.
        Told{"SHOW ... TO a creature",
             Gate(kPass, Opens("SHOW", "    noun: PASS\n    object: GUARD\n",
                               "before_verb, carried 200, ")),
             {"1:7: note: in play, the game is won in 3 commands: GET PASS, SHOW PASS TO GUARD, "
              "NORTH",
              kMerciful}},
        Told{"PUT ... IN what is no container",
             Gate(kGear, Opens("PUT", "    noun: GEAR\n    object: CLOCK\n", "before_verb, ")),
             {"1:7: note: in play, the game is won in 3 commands: GET GEAR, PUT GEAR IN CLOCK, "
              "NORTH",
              kMerciful}},
        Told{"an author's verb with an object (TIE ... TO)",
             Gate(kGear,
                  Opens("DUMMY_VERB1", "    noun: GEAR\n    object: CLOCK\n", "before_verb, "),
                  "verbs:\n  DUMMY_VERB1: [TIE]\n"),
             {"1:7: note: in play, the game is won in 3 commands: GET GEAR, TIE GEAR WITH CLOCK, "
              "NORTH",
              kMerciful}},
        Told{"LOCK ... WITH its key",
             Gate(kChestAndKey, Opens("LOCK", "", "after_verb, is_locked 201, ")),
             {"1:7: note: in play, the game is won in 3 commands: GET KEY, LOCK CHEST WITH KEY, "
              "NORTH",
              kMerciful}},
        Told{"THROW ... AT what is no enemy",
             Gate(kPass, Opens("THROW", "    noun: PASS\n    object: GUARD\n", "before_verb, ")),
             {"1:7: note: in play, the game is won in 3 commands: GET PASS, THROW PASS AT GUARD, "
              "NORTH",
              kMerciful}},
        // A question: the right answer stays in the walkthrough, and one
        // wrong word shows that a wrong answer seals the way for good.
        Told{"a riddle that one wrong answer seals",
             Gate("",
                  "  - verb: DUMMY_VERB1\n    tokens: [before_verb, flag_clear 2, ask_question 1, "
                  "answer_right, set_flag 1, message 2, stop_verb]\n"
                  "  - verb: DUMMY_VERB1\n    tokens: [before_verb, flag_clear 2, answer_wrong, "
                  "set_flag 2, message 3, stop_verb]\n",
                  "verbs:\n  DUMMY_VERB1: [ANSWER]\nquestions:\n  1: {question: 'What has a "
                  "head and a tail? ', answer: COIN}\n",
                  kNotLikeThat),
             {"1:7: note: in play, the game is won in 2 commands: ANSWER, COIN, NORTH",
              "1:7: note: in play, the game can become unwinnable: in 2 states the player plays "
              "on where no win is left; the moves that lead there are listed by room",
              "11:3: note: in play, in room 2 (Hall), one move leaves the game where it can no "
              "longer be won (ANSWER / XYZZY); the shortest way to the first is 2 lines: ANSWER, "
              "XYZZY"}},
        // A number: one inside the range that no test holds prints the
        // message for a wrong guess.
        Told{"a number and the message for a wrong one",
             Gate("",
                  "  - verb: DUMMY_VERB1\n    tokens: [before_verb, ask_number 1 9, number_is 7, "
                  "set_flag 1, message 2, stop_verb]\n"
                  "  - verb: DUMMY_VERB1\n    tokens: [before_verb, message 3, stop_verb]\n",
                  "verbs:\n  DUMMY_VERB1: [DIAL]\n", kNotLikeThat),
             {"1:7: note: in play, the game is won in 2 commands: DIAL, 7, NORTH", kMerciful}},
        // Dead ends, and the scale of cruelty.
        Told{"the fish the cat needs, eaten",
             Gate("nouns:\n  200: {name: FISH, short: A fish, location: 2, movable: true, "
                  "edible: true}\ncreatures:\n  300: {name: CAT, short: A cat., location: 2}\n",
                  Opens("DUMMY_VERB1", "    noun: FISH\n    object: CAT\n",
                        "before_verb, carried 200, "),
                  "verbs:\n  DUMMY_VERB1: [GIVE]\n"),
             {"1:7: note: in play, the game is won in 3 commands: GET FISH, GIVE FISH TO CAT, "
              "NORTH",
              "1:7: note: in play, the game can become unwinnable: in 2 states the player plays "
              "on where no win is left; the moves that lead there are listed by room",
              "8:3: note: in play, in room 2 (Hall), one move leaves the game where it can no "
              "longer be won (EAT FISH); the shortest way to the first is 1 line: EAT FISH"}},
        Told{"only a death makes it unwinnable",
             Gate("",
                  Opens("DUMMY_VERB1", "", "before_verb, ") +
                      "  - verb: DUMMY_VERB2\n    tokens: [before_verb, message 3, "
                      "kill_player]\n",
                  "verbs:\n  DUMMY_VERB1: [PUSH_ON]\n  DUMMY_VERB2: [JUMP]\n", kNotLikeThat),
             {"1:7: note: in play, the game is won in 2 commands: PUSH_ON, NORTH",
              "1:7: note: in play, only a death or an end makes the game unwinnable (polite): no "
              "move leaves the player playing on where no win is left",
              "10:3: note: in play, the player can die in room 2 (Hall) (\"Not like that.\"); the "
              "shortest way there is 1 line: JUMP"}},
        // The best score's walkthrough, and a note that it is reachable.
        Told{"a longer win with the best score",
             "game: GEM\nheader: {max_score: 10}\nrooms:\n"
             "  2: {name: Hall, description: A hall., exits: {north: 3, east: 4}}\n"
             "  3: {name: Street, description: Out., wins_game: true}\n"
             "  4: {name: Vault, description: A vault., exits: {west: 2}}\n"
             "nouns:\n  200: {name: GEM, short: A gem, location: 4, movable: true, points: 10}\n",
             {"1:7: note: in play, the game is won in 4 commands with the best score of a win, "
              "10 (the shortest win, in 1 command, scores 0): EAST, GET GEM, WEST, NORTH",
              "1:7: note: in play, the game can never become unwinnable (merciful)",
              "2:21: note: in play, the best score, 10, is reachable"}},
        // One death, however many states it is reached from, told by the
        // message that killed, not by what the game printed after it.
        Told{"a well fallen into on every turn of a counter",
             "game: WELL\nverbs:\n  DUMMY_VERB1: [JUMP]\nmessages:\n  1: You fall into the well.\n"
             "  2: The lamp flickers (#CTR1#).\nrooms:\n"
             "  2: {name: Hall, description: A hall., exits: {north: 3}}\n"
             "  3: {name: Street, description: Out., wins_game: true}\n"
             "  4: {name: Well, description: The bottom of a well.}\n"
             "creatures:\n  300: {name: CAT, short: A thin grey cat watches you., location: 4}\n"
             "commands:\n"
             "  - verb: DUMMY_VERB1\n    tokens: [before_verb, message 1, go_to 4, kill_player]\n"
             "  - verb: ANY\n    tokens: [after_verb, flag_clear 5, set_flag 5, start_counter 1]\n"
             "  - verb: ANY\n    tokens: [after_verb, counter_above 1 0, message 2]\n"
             "  - verb: ANY\n    tokens: [after_verb, counter_above 1 3, stop_counter 1]\n",
             {"1:7: note: in play, the game is won in 1 command: NORTH",
              "1:7: note: in play, only a death or an end makes the game unwinnable (polite): no "
              "move leaves the player playing on where no win is left",
              "10:3: note: in play, the player can die in room 4 (Well) (\"You fall into the "
              "well.\"); the shortest way there is 1 line: JUMP"}},
        // A score that grows for ever.
        Told{"points for feeding the cat again and again",
             Gate("creatures:\n  300: {name: CAT, short: A cat., location: 2}\n",
                  Opens("DUMMY_VERB1", "", "before_verb, ") +
                      "  - verb: DUMMY_VERB2\n    tokens: [before_verb, present 300, add_score 5, "
                      "message 3, stop_verb]\n",
                  "header: {max_score: 5}\nverbs:\n  DUMMY_VERB1: [PUSH_ON]\n  DUMMY_VERB2: "
                  "[FEED]\n",
                  kNotLikeThat),
             {"1:7: note: in play, the game is won in 4 commands with the best score of a win, 10 "
              "(the shortest win, in 2 commands, scores 0): FEED, FEED, PUSH_ON, NORTH",
              kMerciful,
              "11:3: warning: in play, the score can be farmed: FEED in room 2 (Hall) gives points "
              "again and again, changing nothing else; the shortest way there is 3 lines: NORTH, "
              "NORTH, FEED"}}));

// The game of thirteen rooms the search is measured by: decided, won with
// every point by a walkthrough that wins, and found the same on four cores
// as on one.
TEST(PlayTheManor, IsDecidedAndWonWithEveryPointTheSameOnEveryCore) {
  PLOVE_SKIP_WHOLE_DEMO_SEARCH_WHEN_SANITIZED();
  GameDescription d;
  Read(ReadSource("tests/toolkit/games/manor.yaml"), d);
  play::Limits one = Untimed(), four = Untimed();
  // The single difference between the two searches; the bound of states is the same, so a
  // difference in the results can come from the sharing of the work alone.
  four.jobs = 4;
  play::Outcome a = play::SearchDescription(d, one, nullptr);
  play::Outcome b = play::SearchDescription(d, four, nullptr);
  // Stops the test here if there is no win, since the walkthrough compared below would then mean
  // nothing.
  ASSERT_TRUE(a.won);
  // Needed for the numbers that follow: a search that ran into its bound could report a best score
  // and a verdict on cruelty that more states would change.
  EXPECT_TRUE(a.exhausted);
  EXPECT_TRUE(a.checked);
  EXPECT_EQ(a.walkthrough.score, 100);
  EXPECT_EQ(a.bestScore, 100);
  EXPECT_EQ(a.cruelty, play::Cruelty::CanBecomeUnwinnable);
  EXPECT_EQ(b.states, a.states);
  // The walkthroughs are compared command by command. Two different ways with the same score and
  // length would not do: the result must not depend on which worker finishes first.
  EXPECT_EQ(b.walkthrough.way, a.walkthrough.way);
  EXPECT_EQ(b.unwinnableStates, a.unwinnableStates);
  // An assertion and not an expectation, because the loop uses the indexes of a on b and would
  // read past the end of a shorter list.
  ASSERT_EQ(b.deaths.size(), a.deaths.size());
  // Compared by position, so the deaths must also come out in the same order, each with the same
  // way to it.
  for (std::size_t i = 0; i < a.deaths.size(); ++i) EXPECT_EQ(b.deaths[i].way, a.deaths[i].way);
  ASSERT_EQ(b.deadEnds.size(), a.deadEnds.size());
  // The moves that lose the game are compared here, in order; the number of states they lead to
  // was compared above.
  for (std::size_t i = 0; i < a.deadEnds.size(); ++i)
    EXPECT_EQ(b.deadEnds[i].commands, a.deadEnds[i].commands);
  EXPECT_EQ(b.messagesShown, a.messagesShown);
  EXPECT_EQ(b.nounsTaken, a.nounsTaken);
}

// A noun nothing names, last of the nouns, changes no state; and what no
// state prints or asks is told.
TEST(PlayStates, AnUnusedLastNounAddsNoneAndWhatIsNeverShownIsTold) {
  // No exit leads to room 5, the attic, and both commands ask for the player to be there. Thus
  // RIDDLE cannot ask question 1 or print message 1, and UP cannot print message 2, although the
  // text uses all three. A check that looked for mere mention of them would find nothing to tell.
  const std::string game =
      "game: T\nverbs: {DUMMY_VERB1: [RIDDLE]}\nmessages: {1: Right., 2: The hatch is shut.}\n"
      "questions: {1: {question: 'What is it? ', answer: KEY}}\nrooms:\n"
      "  2: {name: Hall, description: A hall., exits: {north: 3}}\n"
      "  3: {name: Yard, description: A yard., exits: {south: 2, north: 4}}\n"
      "  4: {name: Gate, description: The gate., wins_game: true}\n"
      "  5: {name: Attic, description: Dusty.}\n"
      "commands:\n  - {verb: DUMMY_VERB1, tokens: [player_in_room 5, ask_question 1, message 1, "
      "stop_verb]}\n  - {verb: UP, tokens: [player_in_room 5, message 2, stop_verb]}\n"
      "nouns:\n  200: {name: LAMP, short: A lamp, location: 3, movable: true, light_source: "
      "true}\n";
  // The nouns are the last part of the game's text, so this line can simply be added to it, and
  // 201 becomes the last noun. It is movable and lies in the starting room: if where it lies
  // counted as part of a state, carrying or dropping it would multiply the states.
  const std::string pebble = "  201: {name: PEBBLE, short: A pebble, location: 2, movable: true}\n";
  GameDescription with, without;
  Read(game + pebble, with);
  Read(game, without);
  play::Outcome a = play::SearchDescription(with, Untimed(), nullptr);
  play::Outcome b = play::SearchDescription(without, Untimed(), nullptr);
  // Two searches stopped by the same bound would also show equal numbers of states, so the
  // comparison counts only when both came to their end.
  ASSERT_TRUE(a.exhausted && b.exhausted);
  EXPECT_EQ(a.states, b.states);
  // The pebble is still played with: it is taken at least once, and only the count of states
  // leaves it out.
  EXPECT_TRUE(a.nounsTaken.count(201));
  // Only the wording is kept, without the places, and the three texts are looked for anywhere in
  // the list; other findings do not matter here.
  std::vector<std::string> said;
  for (const Finding& f : play::Report(with, a, {})) said.push_back(f.what);
  for (const char* told :
       {"in play, message 1 is never printed", "in play, message 2 is never printed",
        "in play, question 1 is never asked"})
    EXPECT_NE(std::find(said.begin(), said.end(), told), said.end()) << told;
}

// --shortest: the shortest win, whatever its score.
TEST(PlayAShortestWin, IsTheWalkthroughWhenAsked) {
  GameDescription d;
  // Almost the gem game from the list above, without its max_score. There the walkthrough goes
  // EAST, GET GEM, WEST, NORTH for 10 points; going straight to the street wins as well.
  Read(
      "game: GEM\nrooms:\n  2: {name: Hall, description: A hall., exits: {north: 3, east: 4}}\n"
      "  3: {name: Street, description: Out., wins_game: true}\n"
      "  4: {name: Vault, description: A vault., exits: {west: 2}}\n"
      "nouns:\n  200: {name: GEM, short: A gem, location: 4, movable: true, points: 10}\n",
      d);
  play::Limits limits = Untimed();
  // Set after Untimed, which leaves this choice as play::Limits has it.
  limits.shortest = true;
  play::Outcome o = play::SearchDescription(d, limits, nullptr);
  EXPECT_EQ(o.walkthrough.way, play::Way{"NORTH"});
  // The gem's 10 points are in the vault and the way does not pass there. With the best score
  // preferred this would be 10.
  EXPECT_EQ(o.walkthrough.score, 0);
  EXPECT_TRUE(o.checked);
}

TEST(PlayTheDemo, WinsByAWalkthroughThatWinsAndFindsNothingAmiss) {
  PLOVE_SKIP_WHOLE_DEMO_SEARCH_WHEN_SANITIZED();
  GameDescription d;
  Read(ReadSource("games/demo/demo.yaml"), d);
  // The default bound of states has to be large enough for the whole demo, or exhausted below is
  // false.
  play::Outcome o = play::SearchDescription(d, Untimed(), nullptr);
  ASSERT_TRUE(o.won);
  EXPECT_TRUE(o.checked);
  EXPECT_TRUE(o.exhausted);
  EXPECT_EQ(o.bestScore, 100);
  // The walkthrough has the best score; the shortest win has 90.
  EXPECT_EQ(o.walkthrough.commands, 33);
  // The two wins differ by three commands and ten points, 33 for 100 against 30 for 90, so mixing
  // up the walkthrough and the shortest win shows here.
  EXPECT_EQ(o.walkthrough.score, 100);
  EXPECT_EQ(o.shortest.commands, 30);
  EXPECT_EQ(o.shortest.score, 90);
  // Notes are allowed, deaths and dead ends among them; a warning of any kind fails, with its text
  // in the message.
  for (const Finding& f : play::Report(d, o, {})) EXPECT_TRUE(f.note) << f.what;
  // The poisoned mushroom, the crab and the tide.
  EXPECT_GE(o.deaths.size(), 3u);
}

// The complete small game of the format's document, and the README's
// mistake in it: its candle put in the dark cellar.
TEST(PlayTheFormatExample, IsWonAndCannotBeWonWithItsCandleInTheCellar) {
  std::string doc = ReadSource("docs/game-format.md");
  // The marker that opens the block is eight characters long, three backquotes, four letters and
  // the line end, so the copy starts at the first line of the description. It is the first such
  // block in the document that is taken: another one put before it would be played instead.
  std::size_t from = doc.find("```yaml\n") + 8;
  // The closing marker is looked for from the start of the text, so the opening one cannot be
  // found again, and the difference of the two positions is the length.
  std::string yaml = doc.substr(from, doc.find("```", from) - from);
  // Drinking the wine the game is won by takes the win away for good.
  EXPECT_EQ(Play(yaml),
            (std::vector<std::string>{
                "g.yaml:1:7: note: in play, the game is won in 4 commands: GET CANDLE, LIGHT "
                "CANDLE, DOWN, GET WINE",
                "g.yaml:1:7: note: in play, the game can become unwinnable: in 2 states the player "
                "plays on where no win is left; the moves that lead there are listed by room",
                "g.yaml:2:54: note: in play, the best score, 10, is reachable",
                "g.yaml:11:3: note: in play, in room 3 (Cellar), one move leaves the game where it "
                "can no longer be won (DRINK WINE); the shortest way to the first is 4 lines: GET "
                "CANDLE, LIGHT CANDLE, DOWN, DRINK WINE"}));
  // The line break and the indentation are part of what is searched for, as the location alone
  // could match another noun. It has to be kept in step with the document.
  const std::string candle = "    short: A candle stub\n    location: 2";
  // Without this a changed document would make replace start at npos, which throws
  // std::out_of_range, instead of failing with a plain reason.
  ASSERT_NE(yaml.find(candle), std::string::npos);
  // One digit changes, 2 to 3, and the length stays the same, so the places of all findings remain
  // those of the document's text.
  yaml.replace(yaml.find(candle), candle.size(), "    short: A candle stub\n    location: 3");
  std::vector<std::string> lines = Play(yaml);
  // Guards the use of lines[0] below.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0],
            "g.yaml:1:7: warning: in play, the game cannot be won: play reaches 3 states "
            "and none of them wins; the best score is 0, and every way stops in room 2 "
            "(Kitchen)");
}

// Only the deaths found so far are said besides: nothing is claimed of
// what the search did not reach.
TEST(PlayTheDemo, ABoundSaysWhatWasNotDecided) {
  // Fifty states are far too few for the demo, whose shortest win alone takes 30 commands, so this
  // search ends at its bound.
  std::vector<std::string> lines = Play(ReadSource("games/demo/demo.yaml"), Untimed(50));
  ASSERT_FALSE(lines.empty());
  // Only the beginning is compared, up to the number of states; the rest of the line is left open.
  // The place is 3:7 because the demo has its name on the third line and not the first.
  EXPECT_EQ(lines[0].rfind("g.yaml:3:7: note: in play, not decided: 50 states, ", 0), 0u)
      << lines[0];
  // A warning such as "room 4 is never entered" would be a claim about states that were not
  // played, so a search cut short may give notes alone.
  for (const std::string& l : lines) EXPECT_NE(l.find(": note: "), std::string::npos) << l;
}

}  // namespace
}  // namespace plove::toolkit::testing
