// Condition tokens 0-91 and 94-100.
#pragma once

#include "commands/engine.h"

namespace plove {

bool IsConditionCode(int code);
// The result of condition code with its parameters.
bool TestCondition(Game& g, int code, int p1, int p2, const TokenContext& ctx);

}  // namespace plove
