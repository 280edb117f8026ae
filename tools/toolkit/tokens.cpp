/*
 * Maps the numeric command codes to readable names and back, and tells how many parameters a code
 * takes. Two sources stand side by side: a constant table written out here, which gives names,
 * parameter kinds and meanings, and a count per code that the engine's own BuildTokenArgCounts
 * fills in. The lookups by code and by name walk the constant table and hand out pointers into it,
 * so nothing is allocated or freed for them. TokenParams reads the engine's counts, built on its
 * first call with a code in range and kept from then on. No call has to come before another.
 */
#include "toolkit/tokens.h"

#include <array>

#include "database/loader.h"
#include "database/model.h"

namespace plove::toolkit {

namespace {

// The parameter kinds are plain strings, named once here so that a misspelt kind in a row fails to
// compile instead of becoming a new kind. This one is a room number the player or a creature can
// be sent to; in change_passage 0 is allowed too and means no exit.
constexpr const char* kRoom = "room";
// Marks rows whose parameter has to be a noun, such as those on open, locked or edible state. Rows
// that act on the command's own noun (noun_is_open, open_noun) name no kind for it, since that
// noun comes from the typed line and not from a parameter word.
constexpr const char* kNoun = "noun";
// Used just for the three rows about following. The addressee_is row takes kNumber instead,
// because 106 and 107 are accepted there beside creatures.
constexpr const char* kCreature = "creature";
// Broader than kNoun: the meaning of describe lets p1 be a room, a noun or a creature.
constexpr const char* kObject = "object";
// Where an object can be, as in located_at and move_to, while kRoom is for where the player goes.
// Pick between the two by that when adding a row.
constexpr const char* kLocation = "location";
// A flag holds true or false, so its rows need no second parameter to compare with: setting,
// clearing and testing each have their own code.
constexpr const char* kFlag = "flag";
// A counter moves by itself once started: start_counter sets it to 1 and it grows by 1 each turn,
// until stop_counter sets it to 0. A variable changes only through actions.
constexpr const char* kCounter = "counter";
// The parameter is the variable's number, not its value. What the variable holds may stand for a
// room, an object, a location or a message, depending on the row: remember_room stores a room that
// go_to_variable can later use.
constexpr const char* kVariable = "variable";
// The catch-all for plain values: points, percentages, hours and seconds, but also message and
// question numbers and the exit 1..12 of change_passage. The kind alone gives no range, so the
// meaning text has to.
constexpr const char* kNumber = "number";

// Rows stand in code order, conditions up to 100 and actions from 101. Codes 92 and 93 have no
// row, so a row's index is not its code past that gap: code 91 is at index 91, but 94 is at index
// 92 and 189 at index 187. Search by code instead of indexing. A row with no param1 has no param2
// either, and p1 and p2 in the meanings are those two parameters. Rows 173 to 176 still list a
// second parameter although its value is unused.
constexpr TokenInfo kTokens[] = {
    // Conditions.
    {0, "player_in_room", kRoom, nullptr, "the player is in room p1"},
    {1, "player_room_above", kRoom, nullptr, "the player's room number is above p1"},
    {2, "player_room_below", kRoom, nullptr, "the player's room number is below p1"},
    {3, "first_visit", nullptr, nullptr,
     "the room had not been visited when it was last described"},
    {4, "first_turn", nullptr, nullptr, "this is the first turn after the start or a restart"},
    {5, "carrying_something", nullptr, nullptr, "the player carries something"},
    {6, "carrying_nothing", nullptr, nullptr, "the player carries nothing"},
    {7, "wearing_something", nullptr, nullptr, "the player wears something"},
    {8, "carrying_points", kNumber, nullptr, "a noun carried directly is worth p1 points or more"},
    {9, "wearing_nothing", nullptr, nullptr, "the player wears nothing"},
    {10, "load_weight_is", kNumber, nullptr, "the weight carried (containers included) equals p1"},
    {11, "load_weight_above", kNumber, nullptr, "the weight carried is above p1"},
    {12, "load_weight_below", kNumber, nullptr, "the weight carried is below p1"},
    {13, "present", kObject, nullptr, "p1 is here, carried or worn"},
    {14, "worn", kObject, nullptr, "p1 is worn"},
    {15, "carried", kObject, nullptr, "p1 is carried"},
    {16, "nowhere", kObject, nullptr, "p1 is nowhere"},
    {17, "somewhere", kObject, nullptr, "p1 is somewhere"},
    {18, "in_player_room", kObject, nullptr, "p1 lies in the player's room"},
    {19, "located_at", kObject, kLocation,
     "p1's own location is p2 (not looking through containers)"},
    {20, "same_place", kObject, kObject, "p1 and p2 are seen at the same place"},
    {21, "is_on", kNoun, nullptr, "noun p1 is on"},
    {22, "is_off", kNoun, nullptr, "noun p1 is off"},
    {23, "is_following", kCreature, nullptr, "creature p1 follows the player"},
    {24, "is_open", kNoun, nullptr, "noun p1 is open"},
    {25, "is_closed", kNoun, nullptr, "noun p1 is closed"},
    {26, "is_locked", kNoun, nullptr, "noun p1 is locked"},
    {27, "is_unlocked", kNoun, nullptr, "noun p1 is not locked"},
    {28, "is_edible", kNoun, nullptr, "noun p1 can be eaten"},
    {29, "is_drinkable", kNoun, nullptr, "noun p1 can be drunk"},
    {30, "is_poisonous", kNoun, nullptr, "noun p1 is poisonous"},
    {31, "is_movable", kNoun, nullptr, "noun p1 can be taken"},
    {32, "noun_present", nullptr, nullptr, "the command's noun is here, carried or worn"},
    {33, "noun_worn", nullptr, nullptr, "the command's noun is worn"},
    {34, "noun_carried", nullptr, nullptr, "the command's noun is carried"},
    {35, "noun_nowhere", nullptr, nullptr, "the command's noun is nowhere"},
    {36, "noun_somewhere", nullptr, nullptr, "the command's noun is somewhere"},
    {37, "noun_in_player_room", nullptr, nullptr, "the command's noun lies in the player's room"},
    {38, "noun_located_at", kLocation, nullptr, "the command's noun's own location is p1"},
    {39, "noun_is_on", nullptr, nullptr, "the command's noun is on"},
    {40, "noun_is_off", nullptr, nullptr, "the command's noun is off"},
    {41, "noun_is_open", nullptr, nullptr, "the command's noun is open"},
    {42, "noun_is_closed", nullptr, nullptr, "the command's noun is closed"},
    {43, "noun_is_locked", nullptr, nullptr, "the command's noun is locked"},
    {44, "noun_is_unlocked", nullptr, nullptr, "the command's noun is not locked"},
    {45, "noun_is_edible", nullptr, nullptr, "the command's noun can be eaten"},
    {46, "noun_is_drinkable", nullptr, nullptr, "the command's noun can be drunk"},
    {47, "noun_is_poisonous", nullptr, nullptr, "the command's noun is poisonous"},
    {48, "noun_is_movable", nullptr, nullptr, "the command's noun can be taken"},
    {49, "noun_points_are", kNumber, nullptr, "the command's noun is worth p1 points"},
    {50, "noun_points_above", kNumber, nullptr, "the command's noun is worth more than p1"},
    {51, "noun_points_below", kNumber, nullptr, "the command's noun is worth less than p1"},
    {52, "noun_weight_is", kNumber, nullptr, "the command's noun weighs p1"},
    {53, "noun_weight_above", kNumber, nullptr, "the command's noun weighs more than p1"},
    {54, "noun_weight_below", kNumber, nullptr, "the command's noun weighs less than p1"},
    {55, "before_verb", nullptr, nullptr, "this is the pass before the built-in verb"},
    {56, "after_verb", nullptr, nullptr, "this is the pass after the built-in verb"},
    {57, "room_is_lit", nullptr, nullptr, "the player can see"},
    {58, "room_is_dark", nullptr, nullptr, "the player's room needs a light"},
    {59, "flag_set", kFlag, nullptr, "flag p1 is set"},
    {60, "flag_clear", kFlag, nullptr, "flag p1 is clear"},
    {61, "score_is", kNumber, nullptr, "the score equals p1"},
    {62, "score_above", kNumber, nullptr, "the score is above p1"},
    {63, "score_below", kNumber, nullptr, "the score is below p1"},
    {64, "number_is", kNumber, nullptr, "the number last given (ask_number) equals p1"},
    {65, "number_above", kNumber, nullptr, "the number last given is above p1"},
    {66, "number_below", kNumber, nullptr, "the number last given is below p1"},
    {67, "answer_right", nullptr, nullptr, "the last question (ask_question) was answered right"},
    {68, "answer_wrong", nullptr, nullptr, "the last question was answered wrong"},
    {69, "turns_are", kNumber, nullptr, "the turn count equals p1"},
    {70, "turns_above", kNumber, nullptr, "the turn count is above p1"},
    {71, "turns_below", kNumber, nullptr, "the turn count is below p1"},
    {72, "counter_is", kCounter, kNumber, "counter p1 equals p2"},
    {73, "counter_above", kCounter, kNumber, "counter p1 is above p2"},
    {74, "counter_below", kCounter, kNumber, "counter p1 is below p2"},
    {75, "variable_is", kVariable, kNumber, "variable p1 equals p2"},
    {76, "variable_above", kVariable, kNumber, "variable p1 is above p2"},
    {77, "variable_below", kVariable, kNumber, "variable p1 is below p2"},
    {78, "variable_below_variable", kVariable, kVariable, "variable p1 is below variable p2"},
    {79, "variable_below_random", kVariable, kNumber, "variable p1 is below a random number 0..p2"},
    {80, "addressee_present", nullptr, nullptr,
     "the line was addressed to a creature that is here"},
    {81, "addressee_is", kNumber, nullptr, "the line was addressed to p1 (a creature, 106 or 107)"},
    {82, "noun_is", kObject, nullptr, "the command's noun is p1"},
    {83, "object_is", kObject, nullptr, "the command's object is p1"},
    {84, "has_contents", kLocation, nullptr, "something is at location p1"},
    {85, "chance", kNumber, nullptr, "true with a chance of p1 percent"},
    {86, "player_says_yes", nullptr, nullptr, "asks for yes or no; the reply begins with Y"},
    {87, "player_says_no", nullptr, nullptr, "asks for yes or no; the reply begins with N"},
    {88, "movement_verb", nullptr, nullptr, "the verb is a direction, ENTER, EXIT or SPECIAL"},
    {89, "noun_is_creature", nullptr, nullptr, "the noun word names a creature"},
    {90, "object_is_creature", nullptr, nullptr, "the object word names a creature"},
    {91, "object_present", nullptr, nullptr, "the command's object is here, carried or worn"},
    {94, "hour_is", kNumber, nullptr, "the clock's hour equals p1"},
    {95, "hour_above", kNumber, nullptr, "the clock's hour is above p1"},
    {96, "hour_below", kNumber, nullptr, "the clock's hour is below p1"},
    {97, "minute_is", kNumber, nullptr, "the clock's minutes equal p1"},
    {98, "minute_above", kNumber, nullptr, "the clock's minutes are above p1"},
    {99, "minute_below", kNumber, nullptr, "the clock's minutes are below p1"},
    {100, "is_morning", nullptr, nullptr, "the clock shows AM"},
    // Actions.
    {101, "go_to", kRoom, nullptr, "the player goes to room p1"},
    {102, "go_to_random", kRoom, kRoom, "the player goes to a random other room p1..p2"},
    {103, "remember_room", kVariable, nullptr, "variable p1 := the player's room"},
    {104, "remember_noun", kVariable, nullptr, "variable p1 := the command's noun number"},
    {105, "remember_object", kVariable, nullptr, "variable p1 := the command's object number"},
    {106, "go_to_variable", kVariable, nullptr, "the player goes to the room in variable p1"},
    {107, "move_to_variable", kObject, kVariable, "moves p1 to the location in variable p2"},
    {108, "carry_variable", kVariable, nullptr, "the object in variable p1 becomes carried"},
    {109, "message_variable", kVariable, nullptr, "prints the message numbered by variable p1"},
    {110, "carry", kObject, nullptr, "p1 becomes carried"},
    {111, "wear", kObject, nullptr, "p1 becomes worn"},
    {112, "bring", kObject, nullptr, "moves p1 to the player's room"},
    {113, "bring_here", kObject, nullptr, "moves p1 to the player's room (as bring)"},
    {114, "carry_noun", nullptr, nullptr, "the command's noun becomes carried"},
    {115, "wear_noun", nullptr, nullptr, "the command's noun becomes worn"},
    {116, "bring_noun", nullptr, nullptr, "moves the command's noun to the player's room"},
    {117, "bring_noun_here", nullptr, nullptr, "as bring_noun"},
    {118, "drop_carried", nullptr, nullptr, "everything carried directly drops in the room"},
    {119, "drop_worn", nullptr, nullptr, "everything worn drops in the room"},
    {120, "kill_player", nullptr, nullptr, "the player dies; stops as stop_verb"},
    {121, "put_here", kObject, nullptr, "moves p1 to the player's room (as bring)"},
    {122, "move_to", kObject, kLocation, "moves p1 to location p2"},
    {123, "put_noun_here", nullptr, nullptr, "as bring_noun"},
    {124, "move_noun_to", kLocation, nullptr, "moves the command's noun to location p1"},
    {125, "move_carried_treasure", kLocation, nullptr,
     "carried nouns worth 0 points or more go to p1"},
    {126, "move_carried_above", kLocation, kNumber,
     "carried nouns worth more than p2 points go to p1"},
    {127, "move_all_from", kLocation, kLocation, "every noun at location p1 goes to p2"},
    {128, "destroy", kObject, nullptr, "p1 goes nowhere"},
    {129, "destroy_noun", nullptr, nullptr, "the command's noun goes nowhere"},
    {130, "swap", kObject, kObject, "p1 and p2 change places"},
    {131, "move_beside", kObject, kObject, "moves p1 to where p2 is"},
    {132, "move_noun_beside", kObject, nullptr, "moves the command's noun to where p1 is"},
    {133, "start_following", kCreature, nullptr, "creature p1 follows the player from now on"},
    {134, "stop_following", kCreature, nullptr, "creature p1 no longer follows the player"},
    {135, "send_followers", kRoom, nullptr, "the creatures following the player go to room p1"},
    {136, "redirect", nullptr, nullptr, "carry on as the command of the redirect entry"},
    {137, "random_message", kNumber, kNumber, "prints a random message p1..p2"},
    {138, "list_contents", kLocation, nullptr, "lists what is at location p1"},
    {139, "open", kNoun, nullptr, "noun p1 becomes open"},
    {140, "close", kNoun, nullptr, "noun p1 becomes closed"},
    {141, "lock", kNoun, nullptr, "noun p1 becomes locked"},
    {142, "unlock", kNoun, nullptr, "noun p1 becomes unlocked"},
    {143, "open_noun", nullptr, nullptr, "the command's noun becomes open"},
    {144, "close_noun", nullptr, nullptr, "the command's noun becomes closed"},
    {145, "lock_noun", nullptr, nullptr, "the command's noun becomes locked"},
    {146, "unlock_noun", nullptr, nullptr, "the command's noun becomes unlocked"},
    {147, "show_score", nullptr, nullptr, "shows the score as SCORE does"},
    {148, "add_score", kNumber, nullptr, "adds p1 bonus points"},
    {149, "subtract_score", kNumber, nullptr, "takes p1 bonus points away"},
    {150, "show_inventory", nullptr, nullptr, "shows the inventory"},
    {151, "wait_for_key", nullptr, nullptr, "waits for a key"},
    {152, "time_passes", nullptr, nullptr, "prints \"Time passes...\""},
    {153, "pause", kNumber, nullptr, "pauses p1 seconds"},
    {154, "clear_screen", nullptr, nullptr, "clears the text window"},
    {155, "describe", kObject, nullptr, "prints the description of room, noun or creature p1"},
    {156, "describe_room", nullptr, nullptr, "describes the player's room in full now"},
    {157, "message", kNumber, nullptr, "prints message p1"},
    {158, "message_box", kNumber, nullptr, "shows message p1 in a box"},
    {159, "blank_line", nullptr, nullptr, "prints an empty line"},
    {160, "tone", kNumber, kNumber, "sounds p1 hertz for p2 milliseconds"},
    {161, "ask_number", kNumber, kNumber, "asks for a number p1..p2 (any number when p1 = p2)"},
    {162, "ask_question", kNumber, nullptr, "asks question p1"},
    {163, "change_passage", kNumber, kRoom,
     "the exit p1 (1..12) of the player's room leads to p2 (0: none)"},
    {164, "set_flag", kFlag, nullptr, "flag p1 := true"},
    {165, "clear_flag", kFlag, nullptr, "flag p1 := false"},
    {166, "toggle_flag", kFlag, nullptr, "flag p1 := not flag p1"},
    {167, "start_counter", kCounter, nullptr, "counter p1 := 1; it then grows by 1 each turn"},
    {168, "stop_counter", kCounter, nullptr, "counter p1 := 0"},
    {169, "add_minutes", kNumber, nullptr, "the clock goes p1 minutes on"},
    {170, "subtract_minutes", kNumber, nullptr, "the clock goes p1 minutes back"},
    {171, "set_hour", kNumber, nullptr, "the hour := p1"},
    {172, "set_minute", kNumber, nullptr, "the minutes := p1"},
    {173, "add_minutes_variable", kVariable, kNumber,
     "the clock goes variable p1 minutes on (p2 unused)"},
    {174, "subtract_minutes_variable", kVariable, kNumber,
     "the clock goes variable p1 minutes back (p2 unused)"},
    {175, "set_hour_variable", kVariable, kNumber, "the hour := variable p1 (p2 unused)"},
    {176, "set_minute_variable", kVariable, kNumber, "the minutes := variable p1 (p2 unused)"},
    {177, "set_variable", kVariable, kNumber, "variable p1 := p2"},
    {178, "add_to_variable", kVariable, kNumber, "variable p1 := variable p1 + p2"},
    {179, "subtract_from_variable", kVariable, kNumber, "variable p1 := variable p1 - p2"},
    {180, "add_variables", kVariable, kVariable, "variable p1 := variable p1 + variable p2"},
    {181, "subtract_variables", kVariable, kVariable, "variable p1 := variable p1 - variable p2"},
    {182, "random_variable", kVariable, kNumber, "variable p1 := a random number 0..p2"},
    {183, "variable_from_noun", kVariable, nullptr,
     "variable p1 := the noun word read as a number"},
    {184, "variable_from_object", kVariable, nullptr,
     "variable p1 := the object word read as a number"},
    {185, "win_game", nullptr, nullptr, "the player wins at the end of the sub-command"},
    {186, "end_game", nullptr, nullptr, "the game ends at the end of the sub-command"},
    {187, "stop_command", nullptr, nullptr, "this command ends; the next ones are still tried"},
    {188, "stop_scan", nullptr, nullptr, "this command and the scan of this verb end"},
    {189, "stop_verb", nullptr, nullptr, "as stop_scan, and the built-in verb does not run"},
};

// Gives the engine's parameter counts, indexed by the code itself with no gap to allow for, unlike
// kTokens. The reference stays valid for the rest of the program.
const std::array<std::uint8_t, kTokenCodes>& ArgCounts() {
  // A static local runs its initialiser once, on the first call, and the language makes other
  // threads wait until it is done. Should the lambda throw, the array counts as not yet built and
  // the next call tries again.
  static const std::array<std::uint8_t, kTokenCodes> kCounts = [] {
    // The engine writes its counts into a Game, so one is made just to receive them. The
    // unique_ptr frees it when the lambda ends.
    auto g = std::make_unique<Game>();
    // Has to run before the return below, which reads what it wrote.
    BuildTokenArgCounts(*g);
    // Returned by value, so kCounts gets its own copy. Returning a reference would leave it
    // pointing into the Game that is freed here.
    return g->TokenArgCount;
  }();
  return kCounts;
}

}  // namespace

// The table has no end marker, so the caller must stop at count, which is overwritten whatever it
// held before. The pointer leads to static data: keep it as long as you like, but don't free it.
const TokenInfo* TokenTable(int& count) {
  // Taken from the array itself, so added or removed rows need no change here. With codes 0 to 189
  // less the two without a row it gives 188.
  count = static_cast<int>(std::size(kTokens));
  return kTokens;
}

// A code is not an index into the table, so this compares codes row by row. For 94 it passes over
// the 92 rows of codes 0 to 91 and returns the next one.
const TokenInfo* TokenByCode(int code) {
  for (const TokenInfo& t : kTokens)
    if (t.code == code) return &t;
  // Reached for negative codes as well, so callers have to test the result before using it.
  return nullptr;
}

// The match is exact, in case and in length: "go_to" finds code 101 and not go_to_random, while
// "GO_TO" finds nothing.
const TokenInfo* TokenByName(std::string_view name) {
  // Comparing a string_view with a C string compares the characters, not the pointers, so name may
  // be a slice of a longer line without a closing zero. The first match wins, so names must stay
  // unique or the later row can't be found by name.
  for (const TokenInfo& t : kTokens)
    if (name == t.name) return &t;
  // An empty name ends here too, since no row has one.
  return nullptr;
}

// The count comes from the engine and not from param1 and param2 in kTokens, so editing a row's
// kinds does not change it. Keep the two in agreement when a row changes.
int TokenParams(int code) {
  // The array's index operator does no range check, so the code is tested first. The 0 looks the
  // same as that of a token without parameters; to tell whether a code has a row, ask TokenByCode.
  if (code < 0 || code >= kTokenCodes) return 0;
  // The stored byte widens to int, so the result is never negative.
  return ArgCounts()[code];
}

}  // namespace plove::toolkit
