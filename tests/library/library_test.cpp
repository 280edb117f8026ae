// The C interface of libplove, as a program uses it: the demo played a line
// at a time against the plove program's own transcript, questions, states
// copied between handles, the commands that change something, the world,
// the errors, and two games in two threads.
#include <gtest/gtest.h>
#include <plove/plove.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "hardening/program_run.h"
#include "hardening/tiny_game.h"

namespace plove {
namespace {

using hardening::GameBytes;

// A file that cannot be opened gives an empty string and no failure here, so a wrong path shows up
// only in the tests that use the text.
std::string SourceFile(const std::string& relative) {
  std::ifstream in(std::string(PLOVE_SOURCE_DIR) + "/" + relative);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Blank lines inside the text are kept as empty strings, since an empty line is input too. A
// newline at the very end adds no further line: "n\ns\n" gives "n" and "s".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Packed on the first call and shared from then on. It is returned as const, so a test that wants
// damaged files must change its own copy.
const GameBytes& DemoFiles() {
  static const GameBytes files = hardening::PackYaml(SourceFile("games/demo/demo.yaml"));
  return files;
}

// Several tests play up to a given line by comparing text, with no other end to their loops. So
// "enter", "turn dial" and "get harpoon" must each stay in the walkthrough as a whole line.
const std::vector<std::string>& Walkthrough() {
  static const std::vector<std::string> lines = Lines(SourceFile("tests/e2e/demo_walkthrough.txt"));
  return lines;
}

// Lets unique_ptr close the game on every way out of a test, including the early return of a
// failed ASSERT.
struct Closer {
  void operator()(plove_game* g) const { plove_close(g); }
};
using Handle = std::unique_ptr<plove_game, Closer>;

// The plove_file entries only point into the names and bytes of files, so files must outlive the
// call. A failed open is recorded with the library's message, and the test then goes on with
// whatever g holds, which is null unless the library set it.
Handle OpenFiles(const GameBytes& files, const std::string& name, std::uint32_t seed = 1) {
  std::vector<plove_file> given;
  for (const auto& [extension, bytes] : files)
    given.push_back({extension.c_str(), bytes.data(), bytes.size()});
  plove_game* g = nullptr;
  char message[200] = "";
  EXPECT_EQ(
      plove_open_files(name.c_str(), given.data(), given.size(), seed, &g, message, sizeof message),
      PLOVE_OK)
      << message;
  return Handle(g);
}

Handle OpenDemo(std::uint32_t seed = 1) {
  return OpenFiles(DemoFiles(), "DEMO", seed);
}

// The struct is zeroed first, so a failed call leaves no random values for the checks that follow.
plove_info Info(plove_game* g) {
  plove_info info{};
  EXPECT_EQ(plove_get_info(g, &info), PLOVE_OK) << plove_error(g);
  return info;
}

// Sends one line, be it a command or the answer to a question, and returns a copy of the text it
// produced. The copy matters because the next step replaces what plove_text gives, while tests
// compare texts from several steps.
std::string Step(plove_game* g, const std::string& line) {
  EXPECT_EQ(plove_step(g, line.c_str()), PLOVE_OK) << line << ": " << plove_error(g);
  return plove_text(g);
}

// Asks twice: a null buffer of size 0 only reports the size needed, and the second call fills a
// buffer of just that size.
std::vector<std::uint8_t> State(plove_game* g) {
  std::size_t needed = 0;
  EXPECT_EQ(plove_get_state(g, nullptr, 0, &needed), PLOVE_OK);
  std::vector<std::uint8_t> bytes(needed);
  EXPECT_EQ(plove_get_state(g, bytes.data(), bytes.size(), &needed), PLOVE_OK);
  return bytes;
}

// A failed ASSERT leaves only this helper, not the test that called it, so the caller plays on
// from the state it had.
void SetState(plove_game* g, const std::vector<std::uint8_t>& bytes) {
  ASSERT_EQ(plove_set_state(g, bytes.data(), bytes.size()), PLOVE_OK) << plove_error(g);
}

// The whole game as plain mode prints it, put together from the texts of
// the start and of each line: the command prompt and the echo of what was
// typed are what the library leaves out.
std::string PlayedAsPlainMode(plove_game* g, const std::vector<std::string>& lines) {
  // The opening text has to be taken before the first step, which replaces it.
  std::string all = plove_text(g);
  for (const std::string& line : lines) {
    // What the game waits for must be read before the step, because the step changes it. At a
    // command, "n" adds " \n>n\n" and then the reply; at a question, "a coin" adds only "a coin\n"
    // and the reply, as the question itself ended the text before.
    const bool command = Info(g).wait == PLOVE_WAIT_COMMAND;
    all += (command ? " \n>" : "") + line + "\n" + Step(g, line);
  }
  return all;
}

TEST(Library, PlaysTheDemoToTheWinWithThePlainProgramsText) {
  Handle g = OpenDemo();
  const std::string played = PlayedAsPlainMode(g.get(), Walkthrough());
  plove_info end = Info(g.get());
  EXPECT_EQ(end.ending, PLOVE_END_WON);
  EXPECT_EQ(end.wait, PLOVE_WAIT_NOTHING);
  EXPECT_EQ(end.score, 100);
  EXPECT_EQ(end.max_score, 100);
  EXPECT_EQ(end.turns, 45);
  EXPECT_STREQ(end.room_name, "Open Sea");

  // The same files and lines go through the program itself, with the whole walkthrough as its
  // input. The two outputs must agree to the last character, blanks and prompts included.
  hardening::GameDir dir(DemoFiles(), "DEMO");
  std::string input;
  for (const std::string& line : Walkthrough()) input += line + "\n";
  hardening::ProgramRun plain = dir.Play(input);
  EXPECT_EQ(played, plain.output);

  // Once the game waits for nothing, a further line is refused with a code of its own and a
  // message, not quietly ignored.
  EXPECT_EQ(plove_step(g.get(), "look"), PLOVE_E_ENDED);
  EXPECT_NE(std::string(plove_error(g.get())), "");
}

TEST(Library, TellsWhatTheGameWaitsForAndTheStateOfPlay) {
  Handle g = OpenDemo();
  plove_info start = Info(g.get());
  EXPECT_EQ(start.wait, PLOVE_WAIT_COMMAND);
  EXPECT_EQ(start.ending, PLOVE_END_PLAYING);
  EXPECT_EQ(start.room, 2);
  EXPECT_STREQ(start.room_name, "Beach");
  EXPECT_EQ(start.turns, 0);
  const std::vector<std::string>& way = Walkthrough();
  // Plays up to the line before "enter", so that the step which brings up the riddle can be
  // checked by itself.
  for (std::size_t i = 0; way[i] != "enter"; ++i) Step(g.get(), way[i]);
  EXPECT_NE(Step(g.get(), "enter").find("What has a head and a tail"), std::string::npos);
  EXPECT_EQ(Info(g.get()).wait, PLOVE_WAIT_ANSWER);
  Step(g.get(), "a coin");
  EXPECT_EQ(Info(g.get()).wait, PLOVE_WAIT_COMMAND);
  // A number question is a third kind of wait, apart from commands and worded answers. The whole
  // text is compared here, so the question is all that "turn dial" prints.
  EXPECT_EQ(Step(g.get(), "turn dial"), "What number (from 0 to 99)? ");
  EXPECT_EQ(Info(g.get()).wait, PLOVE_WAIT_NUMBER);
  EXPECT_NE(Step(g.get(), "47").find("safe door swings open"), std::string::npos);
  plove_info after = Info(g.get());
  EXPECT_EQ(after.score, 35);
  EXPECT_EQ(after.turns, 15);
  EXPECT_STREQ(after.clock, "6:45 AM");
  EXPECT_EQ(after.hour, 6);
  EXPECT_EQ(after.minute, 45);
  // The screen shows the last rows of the game's text.
  std::string screen = plove_screen(g.get());
  // 25 newlines mean 25 rows, each ended by its own newline, the last one too.
  EXPECT_EQ(std::count(screen.begin(), screen.end(), '\n'), 25);
  EXPECT_NE(screen.find("safe door swings open"), std::string::npos);
}

TEST(Library, DiesAndIsAskedWhatNextThenUndoes) {
  Handle g = OpenDemo();
  Step(g.get(), "n");
  Step(g.get(), "n");
  Step(g.get(), "get mushroom");
  std::string said = Step(g.get(), "eat mushroom");
  EXPECT_NE(said.find("*** You have died ***"), std::string::npos) << said;
  // Death alone does not finish the game: the ending already reads as died, but the game still
  // waits for an answer, and "undo" at that point sets the ending back to playing.
  plove_info dead = Info(g.get());
  EXPECT_EQ(dead.ending, PLOVE_END_DIED);
  EXPECT_EQ(dead.wait, PLOVE_WAIT_ANSWER);
  Step(g.get(), "undo");
  EXPECT_EQ(Info(g.get()).ending, PLOVE_END_PLAYING);
  EXPECT_EQ(Info(g.get()).wait, PLOVE_WAIT_COMMAND);
  // The undo took back only the eating, so the mushroom is still there to be eaten again. Quitting
  // at the question after death keeps the ending as died, not quit, and only then does the game
  // wait for nothing.
  Step(g.get(), "eat mushroom");
  said = Step(g.get(), "quit");
  EXPECT_NE(said.find("Your score is"), std::string::npos) << said;
  EXPECT_EQ(Info(g.get()).ending, PLOVE_END_DIED);
  EXPECT_EQ(Info(g.get()).wait, PLOVE_WAIT_NOTHING);
}

TEST(Library, QuitsAndRestartsWhenTheAnswerSaysSo) {
  Handle g = OpenDemo();
  const std::string start = plove_text(g.get());
  Step(g.get(), "n");
  Step(g.get(), "quit");
  // This "n" answers the question that "quit" asked, so it means no and does not walk north. The
  // same letter two lines earlier was a command.
  Step(g.get(), "n");
  EXPECT_EQ(Info(g.get()).ending, PLOVE_END_PLAYING);
  Step(g.get(), "quit");
  Step(g.get(), "y");
  EXPECT_EQ(Info(g.get()).ending, PLOVE_END_QUIT);
  // A reset works on a game that has ended and gives the very text the handle had when it was
  // opened.
  ASSERT_EQ(plove_reset(g.get()), PLOVE_OK);
  EXPECT_EQ(plove_text(g.get()), start);
  Step(g.get(), "n");
  Step(g.get(), "restart");
  std::string again = Step(g.get(), "y");
  // The reply to "restart" may print something before the new game begins, so only its tail, as
  // long as the opening text, is compared.
  EXPECT_EQ(again.substr(again.size() - start.size()), start);
  EXPECT_EQ(Info(g.get()).room, 2);
  EXPECT_EQ(Info(g.get()).turns, 0);
}

// What is played from a state put back is what was played from it first,
// in the same handle or another, at a command or at a question.
TEST(Library, StatesPutBackPlayOnAlike) {
  Handle g = OpenDemo();
  const std::vector<std::string>& way = Walkthrough();
  std::size_t i = 0;
  for (; way[i] != "enter"; ++i) Step(g.get(), way[i]);
  // The first pass saves at the command prompt just before "enter". The second pass saves one line
  // later, with the riddle open, so a state has to carry the pending question as well.
  for (const bool atQuestion : {false, true}) {
    std::vector<std::uint8_t> saved = State(g.get());
    std::vector<std::string> first;
    for (std::size_t j = i; j < i + 6; ++j) first.push_back(Step(g.get(), way[j]));
    // Opened with another seed and never played, so that nothing but the state put into it can
    // make its six replies equal to the first ones.
    Handle other = OpenDemo(7);
    for (plove_game* h : {g.get(), other.get()}) {
      SetState(h, saved);
      EXPECT_EQ(Info(h).wait, atQuestion ? PLOVE_WAIT_ANSWER : PLOVE_WAIT_COMMAND);
      for (std::size_t j = i; j < i + 6; ++j) EXPECT_EQ(Step(h, way[j]), first[j - i]) << way[j];
    }
    // The replay left this game six lines ahead. It has to go back to the saved point before the
    // next line of the walkthrough is played.
    SetState(g.get(), saved);
    Step(g.get(), way[i++]);  // "enter": the riddle is asked
  }
}

TEST(Library, RefusesStatesThatAreDamagedOrOfAnotherGame) {
  Handle g = OpenDemo();
  Step(g.get(), "n");
  std::vector<std::uint8_t> good = State(g.get());
  Handle tiny = OpenFiles(hardening::PackYaml(hardening::kTinyYaml), "TINY");
  // Each of these spoils a good state in one way: the last byte missing, one byte too many, a
  // wrong first byte, or a single bit changed in the middle. The state of the tiny game, added
  // below, is whole but belongs to other files.
  std::vector<std::uint8_t> cut(good.begin(), good.end() - 1), longer = good, wrong = good;
  std::vector<std::uint8_t> flipped = good;
  longer.push_back(0);
  wrong[0] = 'X';
  flipped[good.size() / 2] ^= 1;
  for (const auto& bytes : {cut, longer, wrong, flipped, State(tiny.get())}) {
    EXPECT_EQ(plove_set_state(g.get(), bytes.data(), bytes.size()), PLOVE_E_STATE);
    EXPECT_NE(std::string(plove_error(g.get())), "");
  }
  EXPECT_EQ(Info(g.get()).room, 3);  // a state refused changes nothing
  // A buffer one byte short is refused, yet the size needed is still reported, so a caller can
  // make room and ask again.
  std::vector<std::uint8_t> small(good.size() - 1);
  std::size_t needed = 0;
  EXPECT_EQ(plove_get_state(g.get(), small.data(), small.size(), &needed), PLOVE_E_ARGUMENT);
  EXPECT_EQ(needed, good.size());
}

TEST(Library, ValidActionsChangeTheStateAndLeaveTheGameAsItWas) {
  Handle g = OpenDemo();
  Step(g.get(), "n");
  Step(g.get(), "n");
  // Finding the actions must leave no trace, so both the state and the screen are kept here and
  // compared after the call.
  const std::vector<std::uint8_t> before = State(g.get());
  const std::string screen = plove_screen(g.get());
  std::size_t count = 0;
  ASSERT_EQ(plove_valid_actions(g.get(), &count), PLOVE_OK) << plove_error(g.get());
  std::vector<std::string> actions;
  for (std::size_t i = 0; i < count; ++i) actions.push_back(plove_valid_action(g.get(), i));
  // The valid indexes run from 0 to count - 1; the one after them gives null.
  EXPECT_EQ(plove_valid_action(g.get(), count), nullptr);
  for (const char* expected : {"SOUTH", "GET LAMP", "GET BREAD"})
    EXPECT_NE(std::find(actions.begin(), actions.end(), expected), actions.end())
        << expected << " is missing";
  // NORTH is a proper command, but it leads nowhere from this room and so leaves the state as it
  // was. That is what keeps it off the list, along with LOOK and INVENTORY.
  for (const char* unchanging : {"LOOK", "INVENTORY", "NORTH"})
    EXPECT_EQ(std::find(actions.begin(), actions.end(), unchanging), actions.end()) << unchanging;
  EXPECT_EQ(State(g.get()), before);
  EXPECT_EQ(plove_screen(g.get()), screen);
  // Each one does change the state when played.
  for (const std::string& action : actions) {
    // Every action is tried from the same starting state, since one may undo or prevent another:
    // once the lamp is taken, GET LAMP would change nothing.
    SetState(g.get(), before);
    Step(g.get(), action);
    // An action that only brings up a question counts as well, even if the state bytes are the
    // same so far.
    EXPECT_TRUE(State(g.get()) != before || Info(g.get()).wait != PLOVE_WAIT_COMMAND) << action;
  }
  // At a question the answers are tried.
  Handle q = OpenDemo();
  const std::vector<std::string>& way = Walkthrough();
  for (std::size_t i = 0; way[i] != "turn dial"; ++i) Step(q.get(), way[i]);
  Step(q.get(), "turn dial");
  ASSERT_EQ(plove_valid_actions(q.get(), &count), PLOVE_OK);
  ASSERT_EQ(count, 1u);  // the other numbers leave the safe shut, or are asked again
  EXPECT_STREQ(plove_valid_action(q.get(), 0), "47");
  EXPECT_EQ(Info(q.get()).wait, PLOVE_WAIT_NUMBER);
}

TEST(Library, ShowsTheWorldWithWhatIsCarriedAndWorn) {
  Handle g = OpenDemo();
  // Asks for the world anew on each call, so it shows what the steps in between have moved. The
  // first object with the name wins; a missing one is a failure and gives a zeroed object, so the
  // remaining checks still run.
  auto find = [&](const std::string& name) {
    const plove_object* objects = nullptr;
    std::size_t count = 0;
    EXPECT_EQ(plove_world(g.get(), &objects, &count), PLOVE_OK);
    for (std::size_t i = 0; i < count; ++i)
      if (objects[i].name == name) return objects[i];
    ADD_FAILURE() << name << " is not in the world";
    return plove_object{};
  };
  EXPECT_EQ(find("Beach").kind, PLOVE_ROOM);
  EXPECT_EQ(find("Beach").number, 2);
  plove_object lamp = find("LAMP");
  EXPECT_EQ(lamp.kind, PLOVE_NOUN);
  // For an object lying about, the location is the number of its room. Below, the same field holds
  // PLOVE_CARRIED or PLOVE_WORN instead, so it must be tested for those before it is used as a
  // room.
  EXPECT_EQ(lamp.location, 5);
  EXPECT_STREQ(lamp.description, "An old oil lamp");
  EXPECT_EQ(find("DOG").kind, PLOVE_CREATURE);
  const std::vector<std::string>& way = Walkthrough();
  for (std::size_t i = 0; way[i] != "get harpoon"; ++i) Step(g.get(), way[i]);
  EXPECT_EQ(find("LAMP").location, PLOVE_CARRIED);
  EXPECT_EQ(find("COAT").location, PLOVE_WORN);
}

TEST(Library, FailuresAreCodesWithMessages) {
  // Starts as a pointer that is not null, so the check for null below proves that a failed open
  // writes to it.
  plove_game* g = reinterpret_cast<plove_game*>(1);
  char message[200] = "";
  EXPECT_EQ(plove_open("/nowhere/NOGAME", 1, &g, message, sizeof message), PLOVE_E_NOT_FOUND);
  EXPECT_EQ(g, nullptr);
  EXPECT_NE(std::string(message).find("NOGAME"), std::string::npos) << message;
  EXPECT_EQ(plove_open(nullptr, 1, &g, nullptr, 0), PLOVE_E_ARGUMENT);
  EXPECT_EQ(plove_open("DEMO", 1, nullptr, nullptr, 0), PLOVE_E_ARGUMENT);
  EXPECT_EQ(plove_open_files("../DEMO", nullptr, 0, 1, &g, message, sizeof message),
            PLOVE_E_ARGUMENT);
  // A game file cut short is named.
  GameBytes broken = DemoFiles();
  // The extension is the key, with its dot, and the message is expected to join it to the game's
  // name as "DEMO.DA2".
  broken[".DA2"].resize(broken[".DA2"].size() / 2 + 3);
  std::vector<plove_file> given;
  for (const auto& [extension, bytes] : broken)
    given.push_back({extension.c_str(), bytes.data(), bytes.size()});
  EXPECT_EQ(plove_open_files("DEMO", given.data(), given.size(), 1, &g, message, sizeof message),
            PLOVE_E_GAME_FILE);
  EXPECT_NE(std::string(message).find("DEMO.DA2"), std::string::npos) << message;

  Handle demo = OpenDemo();
  EXPECT_EQ(plove_step(demo.get(), nullptr), PLOVE_E_ARGUMENT);
  EXPECT_EQ(plove_step(nullptr, "look"), PLOVE_E_ARGUMENT);
  EXPECT_EQ(plove_step(demo.get(), std::string(5000, 'x').c_str()), PLOVE_E_ARGUMENT);
  EXPECT_EQ(plove_get_info(demo.get(), nullptr), PLOVE_E_ARGUMENT);
  EXPECT_STREQ(plove_status_text(PLOVE_E_ENDED), "the game is over");
  // Closing a null handle has to return quietly; there is nothing to compare.
  plove_close(nullptr);
}

// A game given in memory keeps its saves in its own folder, which RESTORE
// reads again.
TEST(Library, SavesAndRestoresAGameGivenInMemory) {
  Handle g = OpenDemo();
  Step(g.get(), "n");
  // The name is asked for as a question, so the next line is the file name and not a command.
  EXPECT_EQ(Step(g.get(), "save"), "Enter save game file name. Default is DEMO: ");
  EXPECT_EQ(Step(g.get(), "spot"), "Saved.\n");
  Step(g.get(), "s");
  // The save was named "spot" but is listed in capitals; the lower case name still finds it in the
  // next step.
  EXPECT_NE(Step(g.get(), "restore").find("SPOT"), std::string::npos);
  Step(g.get(), "spot");
  EXPECT_EQ(Info(g.get()).room, 3);
}

TEST(Library, OpensAGameByItsNameAsThePlayerDoes) {
  testing::TempDir dir;
  // The files are written as "demo" but opened as "DEMO", so the name must be found whatever its
  // case.
  for (const auto& [extension, bytes] : DemoFiles()) dir.Write("demo" + extension, bytes);
  plove_game* g = nullptr;
  char message[200] = "";
  ASSERT_EQ(plove_open((dir.Path() + "/DEMO").c_str(), 1, &g, message, sizeof message), PLOVE_OK)
      << message;
  // Declared after dir, so the game is closed before the folder object is destroyed.
  Handle h(g);
  EXPECT_NE(std::string(plove_text(g)).find("Beach"), std::string::npos);
  EXPECT_STREQ(plove_version(), PLOVE_VERSION);
}

// Two games played at once in two threads each play as one alone does.
TEST(Library, TwoGamesInTwoThreadsDoNotMeet) {
  auto play = [](std::uint32_t seed) {
    Handle g = OpenDemo(seed);
    std::string all = PlayedAsPlainMode(g.get(), Walkthrough());
    // With the first playing this makes 21 games on one handle. Many rounds give the two threads
    // time to overlap, and any state shared between handles would show as a difference in the
    // text.
    for (int round = 0; round < 20; ++round) {
      plove_reset(g.get());
      all += PlayedAsPlainMode(g.get(), Walkthrough());
      size_t count = 0;
      plove_valid_actions(g.get(), &count);
    }
    return all;
  };
  // The runs alone come first, one after the other. They give the texts to compare with, and they
  // also fill the shared demo files and walkthrough before any thread starts.
  const std::string alone1 = play(1), alone2 = play(2);
  std::string together1, together2;
  // Each thread writes only its own string, and both are joined before the strings are read.
  std::thread a([&] { together1 = play(1); });
  std::thread b([&] { together2 = play(2); });
  a.join();
  b.join();
  EXPECT_EQ(together1, alone1);
  EXPECT_EQ(together2, alone2);
}

}  // namespace
}  // namespace plove
