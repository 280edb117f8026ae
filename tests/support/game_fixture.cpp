/*
 * Builds a small game world in memory for tests, and gives them a temporary directory for files.
 * The constructor sets up an empty game wired to the in-memory screen; the Add methods and Connect
 * fill its tables, Start places the player, and Play runs one typed line and returns what it
 * printed. All of them work on the one Game behind g, whose word and place lookups are dropped
 * when the world may have changed.
 */
#include "support/game_fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "database/loader.h"
#include "database/locations.h"
#include "database/places.h"
#include "database/records.h"
#include "database/word_index.h"
#include "flow/main_loop.h"

namespace plove::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "plove-test-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's in place, so it gets the string's own buffer.
  char* made = mkdtemp(pattern.data());
  if (made == nullptr) throw std::runtime_error("cannot make a temporary directory");
  path_ = made;
}

TempDir::~TempDir() {
  // The form of remove_all without an error variable can throw, and a throw out of a destructor
  // ends the program.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(std::string_view name, std::string_view content) const {
  std::ofstream out(File(name), std::ios::binary);
  out << content;
}

std::string TempDir::Read(std::string_view name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool TempDir::Exists(std::string_view name) const {
  return std::filesystem::exists(File(name));
}

// g refers to *game, so game has to be made first; the class declares them in that order, and
// members are initialised as declared.
GameFixture::GameFixture(bool plain) : screen(plain), game(std::make_unique<Game>()), g(*game) {
  g.Io = &screen;
  g.GameName = "TEST";
  g.GameDir = '.';
  BuildVerbTable(g);
  for (auto& synonyms : g.VerbSynonyms) synonyms = "none";
  for (int q = 1; q <= kMaxQuestions; ++q) g.Questions[q] = "NONE";
  g.StartIndex.fill(0);
  // An end of -1 marks a verb without commands; AddCommand tests for it.
  g.EndIndex.fill(-1);
  g.MaxNoun = 199;
  g.MaxCreature = 0;
  g.StatusMode = 1;
  g.Verbose = true;
  SeedRandom(g, 1);
}

RoomRecord& GameFixture::AddRoom(int number, std::string_view name) {
  if (number > g.MaxRoom) g.MaxRoom = static_cast<std::int16_t>(number);
  RoomRecord& r = g.EditRoom(number);
  g.Texts.Set(r.Name, name);
  return r;
}

NounRecord& GameFixture::AddNoun(int number, std::string_view name, int location) {
  if (number > g.MaxNoun) g.MaxNoun = static_cast<std::int16_t>(number);
  NounRecord& n = g.EditNoun(number);
  g.Texts.Set(n.Name, name);
  n.Adjective = " ";
  n.Position = "none";
  g.Texts.Set(n.ShortDescr, "A " + std::string(name) + ".");
  n.Location = static_cast<std::int16_t>(location);
  // Counts the noun in at its location, so a second call for the same number would count it twice.
  AdjustCount(g, location, +1);
  ForgetWordIndex(g);
  ForgetPlaces(g);
  return n;
}

CreatureRecord& GameFixture::AddCreature(int number, std::string_view name, int location) {
  if (number > g.MaxCreature) g.MaxCreature = static_cast<std::int16_t>(number);
  CreatureRecord& c = g.EditCreature(number);
  g.Texts.Set(c.Name, name);
  c.Adjective = " ";
  g.Texts.Set(c.ShortDescr, "A " + std::string(name) + " is here.");
  c.Location = static_cast<std::int16_t>(location);
  ForgetWordIndex(g);
  ForgetPlaces(g);
  return c;
}

void GameFixture::Connect(int from, int direction, int to) {
  // Indexed by direction 1..12; entry 0 is filler. Connect(2, 5, 3) sets Exits[4] of room 2 to 3
  // and, as the opposite of 5 is 8, Exits[7] of room 3 to 2.
  static constexpr int kOpposite[13] = {0, 2, 1, 4, 3, 8, 7, 6, 5, 10, 9, 12, 11};
  g.EditRoom(from).Exits[direction - 1] = static_cast<std::int16_t>(to);
  g.EditRoom(to).Exits[kOpposite[direction] - 1] = static_cast<std::int16_t>(from);
}

CommandRecord& GameFixture::AddCommand(int verbIndex, std::string_view verb, std::string_view noun,
                                       std::string_view object, std::initializer_list<int> tokens) {
  // Commands are kept filed by verb: the new one goes right after the
  // verb's range, and the ranges behind it move up by one.
  int at = g.EndIndex[verbIndex] >= 0 ? g.EndIndex[verbIndex] + 1 : g.CommandCount + 1;
  // Moves from the back so that no command is overwritten before it is copied. With verb A at 1..2
  // and B at 3..3, a new command for A goes to 3, B's moves to 4, and the ranges become 1..3 and
  // 4..4.
  for (int i = g.CommandCount; i >= at; --i) g.Commands[i + 1] = g.Commands[i];
  for (int v = 0; v < kIndexCount; ++v) {
    if (v == verbIndex || g.EndIndex[v] < 0) continue;
    if (g.StartIndex[v] >= at) ++g.StartIndex[v];
    if (g.EndIndex[v] >= at) ++g.EndIndex[v];
  }
  if (g.EndIndex[verbIndex] < 0) g.StartIndex[verbIndex] = static_cast<std::int16_t>(at);
  g.EndIndex[verbIndex] = static_cast<std::int16_t>(at);
  ++g.CommandCount;
  g.HasAuthorCommands = true;
  CommandRecord& c = g.Commands[at];
  c = CommandRecord{};
  c.Verb = verb;
  c.Noun = noun;
  c.Object = object;
  int k = 1;
  for (int t : tokens) {
    // Tokens are filled from index 1, and those beyond kTokenWords are dropped.
    if (k <= kTokenWords) c.Tokens[k++] = static_cast<std::int16_t>(t);
  }
  return c;
}

void GameFixture::WriteDescriptions(const std::vector<std::string>& lines) {
  std::string bytes(kTextLineSize, '\0');
  for (const std::string& plain : lines) {
    const Line encoded = EncodeLine(plain);
    std::string record(kTextLineSize, '\0');
    // A record is a length byte, the encoded text, and zeros up to kTextLineSize.
    record[0] = static_cast<char>(encoded.size());
    for (std::size_t i = 0; i < encoded.size(); ++i) record[1 + i] = encoded[i];
    bytes += record;
  }
  if (!descriptionDir_) descriptionDir_ = std::make_unique<TempDir>();
  g.DescrFile.Close();
  descriptionDir_->Write("TEST.D$$", bytes);
  ASSERT_TRUE(g.DescrFile.Open(descriptionDir_->File("TEST.D$$"), kTextLineSize));
}

void GameFixture::Start(int room) {
  g.StartRoom = static_cast<std::int16_t>(room);
  g.PlayerRoom = static_cast<std::int16_t>(room);
  g.LastDescribedRoom = static_cast<std::int16_t>(room);
  g.EditRoom(room).Visited = true;
  g.FirstTurnPending = true;
  g.LastCommand = " ";
  g.UndoUnavailable = true;
  ForgetWordIndex(g);
  ForgetPlaces(g);
  screen.ClearTranscript();
}

std::string GameFixture::Play(std::string_view typed) {
  // The test may have changed the world since.
  ForgetWordIndex(g);
  ForgetPlaces(g);
  screen.ClearTranscript();
  screen.TypeLine(typed);
  lineEnded = MainLoopEnds(g, PlayTypedLine(g));
  return Output();
}

std::string GameFixture::Output() {
  std::string out = screen.Transcript();
  screen.ClearTranscript();
  return out;
}

}  // namespace plove::testing
