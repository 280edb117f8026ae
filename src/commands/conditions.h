// The condition tokens: the tests of the token table.
#pragma once

#include "commands/engine.h"
#include "database/tokens.h"

namespace plove {

// The result of condition code with its parameters.
bool TestCondition(Game& g, int code, int p1, int p2, const TokenContext& ctx);

}  // namespace plove
