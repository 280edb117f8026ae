// Tidying a typed line and finding the creature it addresses.
#pragma once

#include "database/model.h"

namespace plove {

void NormaliseLine(Game& g, Line& line);
void DetectAddressee(Game& g, Line& line);

}  // namespace plove
