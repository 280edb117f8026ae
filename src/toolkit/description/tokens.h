// The conditions and actions as an author writes them in a description:
// by name, with NOT and OR written apart between them.
#pragma once

#include <string_view>

#include "database/tokens.h"

namespace plove::toolkit {

// The condition or action of a code or a name, or nullptr: NOT and OR are
// not tokens an author names.
const TokenSpec* TokenByCode(int code);
const TokenSpec* TokenByName(std::string_view name);

}  // namespace plove::toolkit
