/*
 * Builds five small adventures as description text, each with the lines to type at it.
 * GeneratedGames calls Game for each one, which joins the shared world, the common commands and
 * that game's own commands, then attaches the shared walkthroughs and those made from verbs and
 * nouns. The condition and action commands are generated from the interpreter's token table, so a
 * token added there is picked up here. The parts refer to each other by plain numbers (rooms 2 to
 * 12, nouns 200 to 223, creatures 300 to 303, messages 1 to 60), which must stay in step.
 */
#include "game_set.h"

#include <cstddef>

#include "database/tokens.h"
#include "toolkit/description/description.h"

namespace plove::fuzz {

namespace {

std::string Num(int n) {
  return std::to_string(n);
}

// A letter name for a number, as game words hold no digits: 0 -> A, 26 -> BA.
std::string Letters(int n) {
  // The remainders come lowest first, so each letter goes in at the front. The loop runs at least
  // once, which is what gives 0 its A; 50 gives Y, then B in front of it: BY.
  std::string s;
  do {
    s.insert(s.begin(), static_cast<char>('A' + n % 26));
    n /= 26;
  } while (n > 0);
  return s;
}

// ---- The world every game shares ----

// Rooms of every kind: ordinary exits in all twelve directions, a message
// exit, a wall, darkness, a key action with a locked door, a special
// arrival, deadly, ending and winning rooms, and a treasure room.
const char* kRooms = R"(rooms:
  2:
    name: Hall
    description: |
      A draughty hall with doors on every side. A passage leads up.
    exits: {north: 3, east: 1001, up: 4, enter: 5, southeast: 10, down: 11}
    help: Push the button and see.
    key_destination: 9
    key_noun: 210
    locked_door: true
    verb: SPECIAL
    verb_words: [HOP, LEAP]
  3:
    name: Garden
    description: |
      Roses grow here. Paths go south, west and north-east.
    exits: {south: 2, west: 6, northeast: 7, northwest: 1002}
    points: 5
  4:
    name: Loft
    light_needed: 1
    description: |
      Dusty beams, and a lever in the wall.
    exits: {down: 2, northwest: 8, southwest: 3}
    help: It is dark up here without a light.
  5:
    name: Shed
    description: |
      A cramped shed full of tools.
    exits: {exit: 2, west: 3}
  6:
    name: Pit
    kills_player: true
    description: |
      You fall into a bottomless pit!
  7:
    name: Gate
    ends_game: true
    description: |
      The gate slams shut behind you. Your adventure is over.
  8:
    name: Tower
    wins_game: true
    description: |
      From the top of the tower you see the way home.
  9:
    name: Vault
    special: |
      The floor tilts and you slide into a vault!
    description: |
      Gold glitters everywhere.
    key_destination: 2
    points: 10
  10:
    name: Treasury
    description: |
      The treasury, where treasures are counted.
    exits: {northwest: 2, south: 11}
  11:
    name: Cellar
    light_needed: 1
    description: |
      A damp cellar.
    exits: {up: 2, north: 10, east: 12}
  12:
    name: Well
    description: |
      The bottom of a dry well.
    exits: {west: 11}
)";

// Nouns of every kind: a light, open and locked containers, a key, food,
// drink, poison, clothes, a gun, a book, things to push, pull, turn and
// play, treasures, a table with something placed on it, a plural.
const char* kNouns = R"(nouns:
  200:
    name: LAMP
    short: A brass lamp
    adjective: BRASS
    location: 2
    weight: 5
    size: 5
    movable: true
    light_source: true
    description: A brass lamp with a little oil in it.
  201:
    name: BOX
    short: A cardboard box
    adjective: CARDBOARD
    position: on the floor
    location: 2
    weight: 2
    size: 30
    movable: true
    openable: true
    open: true
  202:
    name: CHEST
    short: An oak chest
    adjective: OAK
    location: 5
    weight: 100
    size: 50
    key: 203
    openable: true
    lockable: true
    locked: true
    description: A heavy oak chest with a keyhole.
  203:
    name: KEY
    short: A small key
    adjective: SMALL
    location: 201
    weight: 1
    size: 1
    movable: true
  204:
    name: BREAD
    short: A loaf of bread
    location: 1
    weight: 2
    size: 2
    edible: true
    movable: true
  205:
    name: WINE
    short: A bottle of wine
    synonyms: [WINE, BOTTLE]
    location: 3
    weight: 3
    size: 3
    drinkable: true
    movable: true
  206:
    name: BERRY
    short: A red berry
    adjective: RED
    location: 3
    weight: 1
    size: 1
    edible: true
    poisonous: true
    movable: true
  207:
    name: COAT
    short: A wool coat
    adjective: WOOL
    location: 1000
    weight: 5
    size: 10
    wearable: true
    movable: true
  208:
    name: GUN
    short: A rusty gun
    adjective: RUSTY
    location: 5
    weight: 4
    size: 4
    movable: true
    can_shoot: true
    shots: 2
  209:
    name: BOOK
    short: An old book
    adjective: OLD
    location: 3
    weight: 2
    size: 3
    readable: true
    movable: true
    read: |
      "Push the button in the hall."
  210:
    name: BUTTON
    short: A red button is set in the wall.
    adjective: RED
    location: 2
    pushable: true
    push: Something clicks deep in the wall.
  211:
    name: LEVER
    short: A lever sticks out of the wall.
    location: 4
    pullable: true
    pull: The lever moves with a groan.
  212:
    name: WHEEL
    short: An iron wheel
    adjective: IRON
    location: 3
    turnable: true
    turn: The wheel squeaks round once.
  213:
    name: FLUTE
    short: A wooden flute
    adjective: WOODEN
    location: 5
    weight: 1
    size: 2
    movable: true
    playable: true
    play: A thin tune drifts away.
  214:
    name: GEM
    short: A sparkling gem
    location: 9
    weight: 1
    size: 1
    points: 20
    movable: true
  215:
    name: CROWN
    short: A golden crown
    adjective: GOLDEN
    location: 12
    weight: 3
    size: 4
    points: 30
    movable: true
    wearable: true
  216:
    name: TABLE
    short: INVISIBLE
    location: 2
    description: A plain table.
  217:
    name: CUP
    short: A tin cup
    adjective: TIN
    location: 2
    placed_on: 216
    weight: 1
    size: 2
    movable: true
  218:
    name: SWORD
    short: A sharp sword
    adjective: SHARP
    location: 11
    weight: 6
    size: 8
    movable: true
  219:
    name: COINS
    short: Some silver coins
    adjective: SILVER
    plural: true
    location: 4
    weight: 1
    size: 1
    points: 5
    movable: true
  220:
    name: DOOR
    short: INVISIBLE
    location: 2
    openable: true
    lockable: true
    locked: true
    key: 203
  221:
    name: STONE
    short: A heavy stone
    location: 10
    weight: 300
    size: 40
    movable: true
  222:
    name: LAMP
    short: An oil lamp
    adjective: OIL
    location: 2
    weight: 4
    size: 4
    movable: true
    light_source: true
    on: true
  223:
    name: KEY
    short: A gold key
    adjective: GOLD
    location: 3
    weight: 1
    size: 1
    movable: true
)";

// Param picks creatures as 300 + i % 4, so all four numbers must exist without a gap. The elf,
// 302, is also the one Param names as an addressee and the ASK command expects.
const char* kCreatures = R"(creatures:
  300:
    name: DOG
    short: A dog wags its tail.
    adjective: SHAGGY
    location: 2
    gender: 2
    follows_player: true
    description: A shaggy dog.
  301:
    name: TROLL
    short: A troll glowers at you.
    adjective: UGLY
    location: 3
    gender: 2
    hostile: true
    kill_weapon: 218
    anger_limit: 3
    attack_after_turns: 4
    points: 10
  302:
    name: ELF
    short: An elf smiles.
    location: 5
    gender: 1
    synonyms: [ELF, PIXIE]
  303:
    name: GHOST
    short: A ghost floats here.
    location: 0
    gender: 0
    hostile: true
    anger_limit: 1
)";

// Messages with the text codes: the verb, a counter, a variable, the
// time, a line break.
std::string Messages() {
  // Param draws message numbers from 1 to 5 only, so the tokens that print a message land on the
  // entries with text codes, the box or the plain first line. The numbered ones from 6 on serve
  // the commands, which use 6 to 18 and 20 to 59.
  std::string y = "messages:\n";
  y += "  1: The wall is too smooth to climb.\n";
  y += "  2: You can't $verb$ that way.\n";
  // The quotes are needed: in YAML a # after a space would start a comment and cut the text off.
  y += "  3: 'Counter one is #CTR1#, variable one is #VAR1#.'\n";
  // The doubled backslash is C++ escaping; the description holds a single one, which YAML's single
  // quotes leave as it is.
  y += "  4: 'A line\\and another.'\n";
  y += "  5: |\n    A message box,\n    of three\n    lines.\n";
  for (int m = 6; m <= 60; ++m) y += "  " + Num(m) + ": Message " + Num(m) + ".\n";
  return y;
}

// Param counts on exactly three questions. The quotes keep the space at the end of each prompt.
std::string Questions() {
  return "questions:\n"
         "  1: {question: 'What has keys but no locks? ', answer: PIANO}\n"
         "  2: {question: 'Which way is up? ', answer: UP}\n"
         "  3: {question: 'Say the word: ', answer: PLUGH}\n";
}

// The fifty author verbs, each with a word of its own (CHANTB, CHANTC...).
std::string AuthorVerbs() {
  std::string y = "verbs:\n";
  // Counting from 1 makes the first word CHANTB and the last CHANTBY; the walkthroughs rely on
  // this, so chanti reaches DUMMY_VERB8.
  for (int v = 1; v <= 50; ++v) y += "  DUMMY_VERB" + Num(v) + ": [CHANT" + Letters(v) + "]\n";
  y += "  GET: [GRAB, SNATCH]\n";
  y += "  EXAMINE: [STUDY]\n";
  return y;
}

// extra goes inside the braces after the last entry, so it must be empty or begin with a comma.
// Rooms 2 and 10 are the Hall and the Treasury of kRooms.
std::string Header(const std::string& extra) {
  return "header: {start_room: 2, treasure_room: 10, max_score: 100" + extra + "}\n";
}

// ---- Token parameters ----

// A valid value for a parameter of the given kind; i varies the choice.
std::string Param(ParamKind kind, int i) {
  // A mix of rooms, the places where the bread (1) and the coat (1000) start, the box and the
  // chest, 0, and the dog. The Location case takes i % 9, so that divisor must follow the length
  // of this list.
  const int places[] = {2, 3, 1, 1000, 201, 202, 0, 4, 300};
  switch (kind) {
    case ParamKind::None:
      return "";
    case ParamKind::Room:
    case ParamKind::RoomNumber:
      // Covers 2 to 12, exactly the rooms of kRooms: i = 10 gives 12 and i = 11 starts again at 2.
      return Num(2 + i % 11);
    case ParamKind::RoomOrNone:
      return Num(i % 2 ? 3 : 0);
    case ParamKind::Noun:
      // The 24 nouns of kNouns, 200 to 223; a noun added there is not chosen until this divisor
      // grows, here and in the two cases below.
      return Num(200 + i % 24);
    case ParamKind::Creature:
      return Num(300 + i % 4);
    case ParamKind::Object:
      return Num(i % 3 == 0 ? 300 + i % 4 : 200 + i % 24);
    case ParamKind::Describable:
      // Takes turns between the three kinds of object: i = 6 gives creature 302, i = 7 noun 207
      // and i = 8 room 10.
      return Num(i % 3 == 0 ? 300 + i % 4 : i % 3 == 1 ? 200 + i % 24 : 2 + i % 11);
    case ParamKind::Location:
      return Num(places[i % 9]);
    case ParamKind::Flag:
      return Num(1 + i % 8);
    case ParamKind::Counter:
    case ParamKind::Variable:
      return Num(1 + i % 4);
    case ParamKind::Message:
    case ParamKind::MessageRange:
      return Num(1 + i % 5);
    case ParamKind::Question:
      return Num(1 + i % 3);
    case ParamKind::Direction:
      return Num(1 + i % 12);
    case ParamKind::Addressee:
      return Num(i % 3 == 0 ? 106 : i % 3 == 1 ? 107 : 302);
    case ParamKind::Number:
      break;
  }
  // Plain numbers, and a kind without a case above, end here with 0 to 5.
  return Num(i % 6);
}

// The parameters of a token, special-cased where any number of the kind
// would not do (a range, a tone, a pause).
std::string Params(const TokenSpec& t, int i) {
  // A std::string, so that the comparisons below look at the text and not at pointers.
  const std::string name = t.name;
  // Each result starts with a space because the callers append it straight to the token's name.
  if (name == "random_message") return " 1 5";
  // Odd i asks within a real range, even i within a range of a single number.
  if (name == "ask_number") return i % 2 ? " 1 9" : " 3 3";
  if (name == "tone") return " 440 10";
  if (name == "pause") return " 0";
  if (name == "go_to_random") return " 2 5";
  if (name == "message_variable") return " 1";
  std::string p;
  if (t.param1 != ParamKind::None) p += " " + Param(t.param1, i);
  // The second parameter is drawn one step further on, so two of the same kind differ: with i = 4
  // two nouns become 204 and 205.
  if (t.param2 != ParamKind::None) p += " " + Param(t.param2, i + 1);
  return p;
}

// Tokens that wait for the player: on an author verb of their own, never
// on every turn.
bool Asks(const TokenSpec& t) {
  const std::string name = t.name;
  // A token that waits for input must be listed here. Otherwise ConditionCommands or
  // ActionCommands would put it on an ANY command, where it could take the next walkthrough line
  // as its answer and shift all that follow.
  return name == "player_says_yes" || name == "player_says_no" || name == "ask_number" ||
         name == "ask_question" || name == "wait_for_key";
}

// A token and its parameters form one word here, so {"after_verb", "chance 4"} becomes
// [after_verb, chance 4].
std::string Tokens(const std::vector<std::string>& words) {
  std::string s = "[";
  for (std::size_t i = 0; i < words.size(); ++i) s += (i ? ", " : "") + words[i];
  return s + "]";
}

// ---- The games ----

std::string World(const std::string& name, const std::string& header) {
  // Ends with the creatures and has no commands section; Game adds that by appending
  // CommonCommands directly after it.
  return "game: " + name + "\n" + header +
         "intro: |\n  A small world for trying every corner of the interpreter.\n" + AuthorVerbs() +
         Questions() + Messages() + kRooms + kNouns + kCreatures;
}

// The commands every game has: the questions, a number, yes or no, a
// redirect, the room's key action, a score for the treasure.
std::string CommonCommands() {
  // Opens the commands section and ends inside its list, so further entries can be appended as
  // long as they keep the two-space indent. DUMMY_VERB8 redirects to itself, and DUMMY_VERB7 goes
  // to DUMMY_VERB5, which goes on to GET with noun and object exchanged, so each game holds both a
  // self-redirect and a chain. These commands keep to author verbs 1 to 9; ActionCommands starts
  // at 10.
  return R"(commands:
  - verb: DUMMY_VERB1
    tokens: [before_verb, ask_question 1, answer_right, add_score 5, message 6, stop_verb]
  - verb: DUMMY_VERB2
    tokens: [before_verb, ask_number 1 9, number_is 7, message 7, OR, number_above 7, message 8, stop_verb]
  - verb: DUMMY_VERB3
    tokens: [before_verb, player_says_yes, message 9, stop_verb]
  - verb: DUMMY_VERB4
    tokens: [before_verb, player_says_no, message 10, stop_verb]
  - verb: DUMMY_VERB5
    tokens: [redirect]
    redirect: {verb: GET, noun: OBJECT, object: NOUN}
  - verb: DUMMY_VERB6
    noun: LAMP
    tokens: [before_verb, noun_carried, message 11, stop_verb]
  - verb: DUMMY_VERB6
    noun: ANY
    object: ANY
    tokens: [before_verb, noun_present, object_present, message 12, stop_verb]
  - verb: DUMMY_VERB7
    tokens: [before_verb, wait_for_key, message 13, stop_verb]
  - verb: DUMMY_VERB8
    tokens: [before_verb, ask_question 2, answer_wrong, message 14, stop_verb]
  - verb: DUMMY_VERB9
    tokens: [before_verb, ask_number 5 5, variable_from_noun 1, message 3, stop_verb]
  - verb: DUMMY_VERB8
    tokens: [before_verb, toggle_flag 0, message 17]
  - verb: DUMMY_VERB8
    tokens: [redirect]
    redirect: {verb: DUMMY_VERB8, noun: NOUN, object: OBJECT}
  - verb: DUMMY_VERB7
    tokens: [redirect]
    redirect: {verb: DUMMY_VERB5, noun: NOUN, object: OBJECT}
  - verb: TELL
    tokens: [redirect]
    redirect: {verb: DUMMY_VERB6, noun: NAME, object: VERB}
  - verb: ASK
    noun: ELF
    tokens: [before_verb, addressee_present, message 18, stop_verb]
  - verb: PUSH
    noun: BUTTON
    tokens: [before_verb, player_in_room 2, message 15]
  - verb: ANY
    tokens: [after_verb, first_turn, message 16]
)";
}

// Every condition on every turn, plain and negated, after the verb.
std::string ConditionCommands() {
  // TokenTable sets count through its reference parameter and returns the first entry.
  int count = 0;
  const TokenSpec* table = TokenTable(count);
  std::string y;
  for (int i = 0; i < count; ++i) {
    const TokenSpec& t = table[i];
    if (!t.IsCondition() || Asks(t)) continue;
    // The table index also picks the parameters, so reordering the token table changes the
    // generated games.
    std::string token = std::string(t.name) + Params(t, i);
    // 20 + i % 40 stays within 20 to 59, all of them defined by Messages: index 45 prints message
    // 25.
    y += "  - verb: ANY\n    tokens: " +
         Tokens({"after_verb", token, "message " + Num(20 + i % 40)}) + "\n";
    // The negated form is paired with an alternative after OR that depends only on chance, so OR
    // is exercised beside each condition.
    y += "  - verb: ANY\n    tokens: " +
         Tokens({"after_verb", "NOT " + token, "OR", "chance 50", "remember_room 2"}) + "\n";
  }
  return y;
}

// Every action on an author verb of its own (two to a verb, from verb 10
// on), and once more by chance on every turn where it does no harm.
std::string ActionCommands(int first, int step) {
  int count = 0;
  const TokenSpec* table = TokenTable(count);
  std::string y;
  int verb = 10;
  int onVerb = 0;
  // first and step walk the whole token table, not just its actions. Starts 0 and 1 with step 2
  // therefore cover it between them, though the two halves need not hold equally many actions.
  for (int i = first; i < count; i += step) {
    const TokenSpec& t = table[i];
    // Redirect is left out because it needs a redirect entry of its own beside the tokens, which
    // the text built here does not have; CommonCommands covers it.
    if (!t.IsAction() || t.token == Token::Redirect) continue;
    std::string token = std::string(t.name) + Params(t, i);
    y += "  - verb: DUMMY_VERB" + Num(verb) +
         "\n    tokens: " + Tokens({"before_verb", token, "message " + Num(20 + i % 40)}) + "\n";
    // Verbs 10 to 50 hold 82 actions, two each; after that the count wraps to 10 and verbs get a
    // third and a fourth. It never goes below 10, which keeps the common commands' verbs apart.
    if (++onVerb == 2) {
      onVerb = 0;
      if (++verb > 50) verb = 10;
    }
    // Winning or ending the game at random would cut the walkthroughs short, so those two are
    // reached only through their author verb.
    if (!Asks(t) && t.kind == TokenKind::Action && t.token != Token::WinGame &&
        t.token != Token::EndGame)
      y += "  - verb: ANY\n    tokens: " + Tokens({"after_verb", "chance 4", token}) + "\n";
  }
  return y;
}

// Lines that go everywhere in the shared world and use its things.
const char* kTour = R"(look
take lamp
light lamp
up
take coins
pull lever
northwest
)";

// There are two lamps and two keys, so a bare "take lamp" or "take key" is ambiguous and the line
// after it offers an adjective. "rusty" belongs to the gun and fits neither lamp. The order
// matters later on: the small key has to come out of the box before the chest in the shed can be
// unlocked with it.
const char* kPlay = R"(look
take lamp
brass
drop lamp
oil
take lamp
rusty
x lamp
take oil lamp
north
take key
gold
south
inventory
examine table
take cup
put cup in box
take all
drop all
take lamp and take box
open box
take key from box
look in box
north
take wine, take berry
read book
take book then read it
turn wheel
attack troll
kill troll with sword
south
east
enter
unlock chest with key
open chest
take gun
shoot troll
fire gun at troll
play flute
take flute
play it
exit
push button
take gem
look
south
wear coat
remove coat
take off coat
put on coat
eat bread
drink wine
eat berry
score
)";

// The line after each save or restore is the file name, and the blank line is an empty name, so it
// must stay. Restoring "one" after "two" was saved goes back past the move north. The first
// restart and the final quit are answered with n, so the lines after them still reach a running
// game.
const char* kSaves = R"(take lamp
save
one
north
save
two
restore
one
look
undo
undo
restore

restore
two
inventory
restart
n
restart
y
again
g
script
unscript
brief
verbose
instructions
help
keys
quit
n
)";

// The saves the target leaves beside each game.
const char* kRestores = R"(restore
good
look
restore
short
restore
word
restore
huge
restore
records
restore
nowhere
restore
empty
restore
other
restore
missing
inventory
undo
restore
GOOD
restart
y
)";

// Answers must directly follow the command that asks: chantb is DUMMY_VERB1 and takes piano as
// right and harp as wrong, while chantc asks for a number from 1 to 9 and gets 7, then 12, which
// is out of range, then a letter. chantg lamp comes once before the lamp is taken and once after,
// for both outcomes of noun_carried.
const char* kAuthor = R"(elf, hello
elf, take lamp
tell elf to take lamp
ask elf about gem
talk to elf
dog, sit
chanti
chanti
chanti lamp with dog
voq
look
chantb
piano
chantb
harp
chantc
7
chantc
12
chantc
x
chantd
y
chante
no
chantf lamp with elf
chantg lamp
take lamp
chantg lamp
chantg elf with dog
chanth
x
chanti
up
chantj lamp
5
)";

std::string AuthorVerbLines() {
  std::string s;
  // Starts at 10 like ActionCommands, so the first line is chantk; kAuthor plays the verbs below
  // that.
  for (int v = 10; v <= 50; ++v) {
    s += "chant" + Letters(v) + "\n";
    if (v % 3 == 0) s += "chant" + Letters(v) + " lamp\n";
    // A yes and a number stand ready for an action that asks; where nothing asks, they are simply
    // typed as commands.
    s += "y\n5\n";
  }
  return s;
}

std::vector<std::string> SharedWalkthroughs() {
  std::vector<std::string> w = {kTour, kPlay, kSaves, kRestores, kAuthor, AuthorVerbLines()};
  // One long session: kSaves ends by declining to quit, so the lamp lines still run, and they put
  // the light out in the loft, which needs one.
  w.push_back(std::string(kPlay) + kSaves + "take lamp\nlight lamp\nup\nextinguish lamp\nlook\n");
  return w;
}

std::vector<std::string> SharedWords() {
  // Besides the names there are ALL, IT and THEM and two names with their adjectives, so the verbs
  // also meet groups, pronouns and longer phrases.
  return {"LAMP",  "BOX",   "CHEST",  "KEY",   "BREAD", "WINE",       "BERRY",    "COAT",
          "GUN",   "BOOK",  "BUTTON", "LEVER", "WHEEL", "FLUTE",      "GEM",      "CROWN",
          "TABLE", "CUP",   "SWORD",  "COINS", "DOOR",  "STONE",      "DOG",      "TROLL",
          "ELF",   "GHOST", "ALL",    "IT",    "THEM",  "BRASS LAMP", "OAK CHEST"};
}

SetGame Game(const std::string& name, const std::string& header, const std::string& commands) {
  SetGame g;
  g.name = name;
  // The game's own commands come last, after the common ones, in the same section.
  g.description = World(name, header) + CommonCommands() + commands;
  g.walkthroughs = SharedWalkthroughs();
  // The loop variable is a plain reference so that each text can be moved out of the temporary
  // list, which lives until the loop ends.
  for (std::string& v : VerbWalkthroughs(SharedWords())) g.walkthroughs.push_back(std::move(v));
  return g;
}

}  // namespace

// Types each verb alone, then with three nouns, the third also with a preposition and a second
// noun. The nouns go round in a circle across the verbs, so this is a sample and not every
// pairing. words must not be empty, as its size is used as a divisor.
std::vector<std::string> VerbWalkthroughs(const std::vector<std::string>& words) {
  // The typed forms the parser rewrites, besides the verb names.
  const std::vector<std::string> typed = {
      "pick up", "take off", "take",    "cast",     "dump",      "scream",   "shout",  "inspect",
      "check",   "kill",     "hit",     "fight",    "touch",     "shoot",    "shut",   "look at",
      "look in", "go in",    "go into", "talk to",  "talk with", "put down", "put on", "put out",
      "place",   "e",        "s",       "n",        "w",         "u",        "d",      "l",
      "i",       "h",        "x",       "z",        "ex",        "ne",       "se",     "nw",
      "sw",      "ext",      "leave",   "go north", "walk"};
  const std::vector<std::string> preps = {"in", "on", "with", "to", "at", "from", "under"};
  std::vector<std::string> verbs = typed;
  for (int v = 1; v <= 55; ++v) {
    std::string name = toolkit::VerbName(v);
    // These two would interrupt a long list of verbs; kSaves tries them with their answers
    // instead.
    if (name != "QUIT" && name != "RESTART") verbs.push_back(name);
  }
  std::vector<std::string> out;
  std::string s;
  std::size_t w = 0;
  for (std::size_t v = 0; v < verbs.size(); ++v) {
    const std::string& verb = verbs[v];
    s += verb + "\n";
    // w is not reset between verbs. With SharedWords the first verb gets LAMP, BOX and CHEST, and
    // the next one goes on from KEY.
    for (int k = 0; k < 3; ++k, ++w) {
      const std::string& noun = words[w % words.size()];
      s += verb + " " + noun + "\n";
      // At w = 2 the second noun is number 9, which gives "pick up CHEST in BOOK". The preposition
      // follows the verb's index, not w.
      if (k == 2)
        s += verb + " " + noun + " " + preps[v % preps.size()] + " " +
             words[(w + 7) % words.size()] + "\n";
    }
    // Checked only between verbs, so the lines of one verb stay together and a text may run
    // somewhat past 2000 characters.
    if (s.size() > 2000) {
      out.push_back(s);
      s.clear();
    }
  }
  // The last verbs rarely fill a whole text; without this they would be lost.
  if (!s.empty()) out.push_back(s);
  return out;
}

// The five games share one world and differ in header and added commands; between them status_mode
// takes each value from 0 to 4 once.
std::vector<SetGame> GeneratedGames() {
  std::vector<SetGame> games;
  games.push_back(Game("WORLD", Header(", status_mode: 4, hour: 9, minute: 15"), ""));
  // The clock starts at 11:55 pm, close to midnight, so that a walkthrough can carry it past the
  // change of day.
  games.push_back(Game("CONDS", Header(", status_mode: 1, hour: 11, minute: 55, pm: true"),
                       ConditionCommands()));
  // Takes the even places of the token table; ACTSB below takes the odd ones, and the two must
  // stay a pair to cover all the actions.
  games.push_back(Game("ACTSA", Header(", status_mode: 2, clock24: true, minutes_per_turn: 7"),
                       ActionCommands(0, 2)));
  games.push_back(Game("ACTSB", Header(", status_mode: 3, hour: 23, minute: 50, clock24: true"),
                       ActionCommands(1, 2)));
  // Tight limits on what is carried and worn, which kPlay runs up against by taking far more than
  // two things. Only every fifth token of the table is looked at here.
  games.push_back(Game("LIMITS", Header(", status_mode: 0, carried_count: 2, worn_count: 1"),
                       ActionCommands(0, 5)));
  return games;
}

}  // namespace plove::fuzz
