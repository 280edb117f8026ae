// A small world built in C++ on a fresh Game, with an in-memory screen and
// scripted keys: the starting point of most unit tests.
//
//   class LampTest : public GameFixture {};
//   TEST_F(LampTest, TakesIt) {
//     AddRoom(2, "Kitchen");
//     AddNoun(200, "LAMP", 2).Movable = true;
//     Start(2);
//     EXPECT_EQ(Play("get lamp"), ...);
//   }
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/model.h"
#include "platform/memory_console.h"

namespace plove::testing {

// Sets a text of a record made outside a game, for a test to write into
// files or compare: such texts are kept until the tests end.
template <std::size_t N>
void SetText(StoredText<N>& field, std::string_view text) {
  static TextStore texts;
  texts.Set(field, text);
}

// A temporary directory, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& Path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }
  void Write(std::string_view name, std::string_view content) const;
  std::string Read(std::string_view name) const;  // empty when missing
  bool Exists(std::string_view name) const;

 private:
  std::string path_;
};

class GameFixture : public ::testing::Test {
 protected:
  // plain: the screen behaves like plain mode (no "[More]" pauses).
  explicit GameFixture(bool plain = true);

  // Each Add keeps the Max numbers and the contents counts right, and
  // has the word index made again at its next lookup (as do Start, Play
  // and the fixtures that play parsed words), as loading a game has it.
  RoomRecord& AddRoom(int number, std::string_view name);
  NounRecord& AddNoun(int number, std::string_view name, int location);
  CreatureRecord& AddCreature(int number, std::string_view name, int location);
  // Links two rooms both ways; directions are 1..12 in the order of Exits.
  void Connect(int from, int direction, int to);
  // Adds author command number `index` under verb number `verbIndex`
  // (extending that verb's index range) and returns it.
  CommandRecord& AddCommand(int verbIndex, std::string_view verb, std::string_view noun,
                            std::string_view object, std::initializer_list<int> tokens);

  // Writes a description file holding these lines (stored encoded) as
  // records 1, 2, ... and opens it as the game's; record 0 stays empty, so
  // a DescrRef {k, n} names n lines from line k. Calling it again replaces
  // the file.
  void WriteDescriptions(const std::vector<std::string>& lines);

  // Puts the player in room and sets the state a loaded game starts with.
  void Start(int room);

  // Types one line and plays it through the main loop; returns what was
  // printed for it.
  std::string Play(std::string_view typed);
  bool lineEnded = false;  // whether the line Play played last ended the main loop
  // Everything printed since the last call of Output or Play.
  std::string Output();

  MemoryConsole screen;
  std::unique_ptr<Game> game;
  Game& g;

 private:
  std::unique_ptr<TempDir> descriptionDir_;  // made on first use
};

}  // namespace plove::testing
