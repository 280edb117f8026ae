// A typed line of several parts ("north then get lamp and east"): its
// parts one at a time, AGAIN among them, and the noise at its end.
#pragma once

#include "database/model.h"

namespace plove {

// Drops the blanks, full stops, semicolons and commas at the line's end.
void TrimLineEnd(Line& line);
// AGAIN (or G) as g.InputLine becomes the command it repeats; any other
// line is remembered for the next AGAIN.
void RepeatForAgain(Game& g);
// Takes the first part of g.InputLine into g.SubCommand, leaving the rest
// in g.InputLine; g.CompoundLine says whether there was a rest.
void SplitOffSubCommand(Game& g);

}  // namespace plove
