// Writes a small compiled game (header text, record files, description
// file) into a temporary directory, for the loader and save tests.
#pragma once

#include <string>
#include <vector>

#include "database/model.h"
#include "support/game_fixture.h"

namespace plove::testing {

struct GameFiles {
  std::vector<RoomRecord> rooms;  // rooms 2, 3, ...
  std::vector<NounRecord> nouns;  // nouns 200, 201, ...
  std::vector<CreatureRecord> creatures;
  std::vector<CommandRecord> commands;
  std::string authorLine = "TRUE";  // line 10 of the header
  std::string isPM = "FALSE", clock24 = "TRUE";
  DescrRef intro;
  std::vector<std::string> descriptions;  // plain lines from record 1 on

  // The header lines as the compiler writes them for this game.
  std::vector<std::string> HeaderLines() const;
  // Writes every file of the game named name.
  void Write(const TempDir& dir, const std::string& name = "TEST") const;
  static void WriteHeader(const TempDir& dir, const std::vector<std::string>& lines,
                          const std::string& name = "TEST");
  std::string RoomBytes() const;
  std::string NounBytes() const;
  std::string CreatureBytes() const;
  std::string CommandBytes() const;
  std::string DescriptionBytes() const;
};

// Index of the first header line of each line group, as GameFiles writes it.
namespace header_line {
constexpr int kStartRoom = 0, kMaxRoom = 5, kMaxNoun = 6, kMaxCreature = 7, kCommandCount = 8,
              kCarried = 9, kIntro = 11, kQuestions = 13, kAuthorFlag = 63, kIndex = 64;
}

}  // namespace plove::testing
