// The save file: the state of the game as text lines, one value a line in
// a fixed order, after a line naming the game and one with the size of its
// description file. What SAVE and RESTORE ask and answer is in
// verbs/saving.h.
#pragma once

#include <cstdint>
#include <string>

#include "database/model.h"

namespace plove {

// Writes the state as it was before this command, which costs no turn, and
// counts the save; false when the file could not be written, which leaves
// any old file as it was.
bool WriteSaveFile(Game& g, const std::string& path);

enum class SaveFileRead : std::uint8_t { Restored, Damaged, OtherGame, GameChanged };
// Reads the state back from path and counts the restore. A file that is
// damaged, written by another game or by this game before it changed
// changes nothing; savedBy is the game the file names.
SaveFileRead ReadSaveFile(Game& g, const std::string& path, Word& savedBy);

}  // namespace plove
