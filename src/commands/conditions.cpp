#include "commands/conditions.h"

namespace plove {

bool IsConditionCode(int code) { return (code >= 0 && code <= 91) || (code >= 94 && code <= 100); }
bool TestCondition(Game&, int, int, int, const TokenContext&) { return false; }

}  // namespace plove
