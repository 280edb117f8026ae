// The save file: the state of the game as text lines, one value a line in
// a fixed order, after a line naming the game and one with the size of its
// description file. What SAVE and RESTORE ask and answer is in
// verbs/saving.h.
#pragma once

#include <cstdint>
#include <string>

#include "database/model.h"

namespace plove {

// Writes the state as it is, changing nothing; false when the file could
// not be written, which leaves any old file as it was. (SAVE, which costs
// no turn and counts itself, sets the game so first: verbs/saving.cpp.)
bool WriteSaveFile(const Game& g, const std::string& path);

enum class SaveFileRead : std::uint8_t { Restored, Damaged, OtherGame, GameChanged };
// Reads the state back from path, as it was written (RESTORE counts
// itself). A file that is damaged, written by another game or by this game
// before it changed changes nothing; savedBy is the game the file names.
SaveFileRead ReadSaveFile(Game& g, const std::string& path, Word& savedBy);

}  // namespace plove
