// The whole-line keywords: UNDO, KEYS, COLOR, RESTART, VOQ and, in debug
// mode, the debug commands. None is a verb, and none costs a turn.
#pragma once

#include <optional>

#include "database/model.h"
#include "flow/turn.h"

namespace plove {

// What the typed line (g.InputLine) led to when it was a keyword; nothing
// when it was none.
std::optional<Played> HandleKeyword(Game& g);

}  // namespace plove
