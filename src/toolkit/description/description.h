// A game as the toolkit holds it between its readable description and the
// compiled files: the model's records and header values, the author's texts
// as plain lines, and the author commands with their filing.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "database/model.h"

namespace plove::toolkit {

// An author text's lines (code page 437 bytes). A damaged game's text may
// claim lines that lie past the end of its description file: the game shows
// those it has and stops at the first missing one, so they are kept as a
// count.
struct TextLines : std::vector<std::string> {
  TextLines() = default;
  TextLines(std::vector<std::string> lines) : vector(std::move(lines)) {}  // NOLINT: implicit
  TextLines(std::initializer_list<std::string> lines) : vector(lines) {}
  int pastTheEnd = 0;
};
// An author text; nullopt = no text.
using Text = std::optional<TextLines>;

struct RoomTexts {
  Text description, help, special;
};
struct NounTexts {
  Text description, push, pull, read, turn, play;
};

// Where the engine looks for a command: a verb number 0..105, 106 (a line
// addressed to anyone), 107 (everyone) or a creature number.
using FilingKey = int;

struct AuthorCommand {
  CommandRecord record;  // VerbNumber is the filing key unless set apart
  FilingKey under = 0;
  bool hasRedirect = false;
  CommandRecord redirect;  // its VerbNumber is kRedirectBase + the target's key
  FilingKey redirectUnder = 0;
};

struct GameDescription {
  std::string name;  // the game name, 1 to 8 characters
  // Records, header values, questions, answers and verb synonyms. The
  // description tables are filled by the packer from the texts below.
  std::unique_ptr<Game> game = std::make_unique<Game>();

  std::array<RoomTexts, 200> roomTexts;
  std::array<NounTexts, 100> nounTexts;
  std::array<Text, 100> creatureTexts;
  std::array<Text, kMaxMessages + 1> messages;  // 1..250
  Text intro;
  Text title;         // the .TTL lines before its "END OF FILE" line
  Text instructions;  // the .INS lines

  std::vector<AuthorCommand> commands;
  // A compiled index kept as it was, when it is not the one the packer
  // would lay out for the commands (games compiled elsewhere).
  bool keepIndex = false;
};

// The values an unset field takes.
RoomRecord DefaultRoom();
NounRecord DefaultNoun();
CreatureRecord DefaultCreature();
// A description holding no objects and the default header.
void ResetDescription(GameDescription& d);

// The counts that follow from the locations: every ContentsCount,
// CarriedCount and WornCount, in a copy of the game.
struct DerivedCounts {
  std::array<std::int16_t, 200> rooms{};
  std::array<std::int16_t, 100> nouns{};
  std::array<std::int16_t, 100> creatures{};
  std::int16_t carried = 0, worn = 0;
};
DerivedCounts CountContents(const Game& g);
// HasPlacedObjects as the PlacedOn links imply it.
bool HasPlacedObjectsDerived(const Game& g, int noun);

// The verb number of a verb word, 0 when the verb table does not hold it.
int VerbNumber(std::string_view word);
// The name of a verb number 0..105.
std::string VerbName(int number);

}  // namespace plove::toolkit
