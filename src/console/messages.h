// Printing the author's texts from the description file.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

// Prints the text of the given kind ("ROOM_DESCR", "MESSAGE", ...) and
// number, with its substitutions; QUOTE collects the lines into QuoteLines.
void PrintMessage(Game& g, std::string_view kind, int n);
// Undoes the storage encoding of one description line.
Line DecodeLine(std::string_view stored);
// The storage encoding (used by the game toolkit).
Line EncodeLine(std::string_view plain);
// Applies the #VAR, #CTR and $TOKEN$ substitutions to a decoded line.
void SubstituteLine(Game& g, Line& line);

}  // namespace plove
