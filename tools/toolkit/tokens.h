// Readable names of the author command tokens, with their parameters.
#pragma once

#include <string_view>

namespace plove::toolkit {

constexpr int kNotCode = 92;
constexpr int kOrCode = 93;
constexpr int kRedirectCode = 136;

struct TokenInfo {
  int code;
  const char* name;
  // What the parameters are ("room", "noun", "number", ...), or nullptr.
  const char* param1;
  const char* param2;
  const char* meaning;
};

// Every condition and action (not NOT and OR), in code order.
const TokenInfo* TokenTable(int& count);
// The token of a code, or nullptr for NOT, OR and codes above 189.
const TokenInfo* TokenByCode(int code);
// The token of a name, or nullptr.
const TokenInfo* TokenByName(std::string_view name);
// How many parameter words follow a token word of this code (the engine's
// own table).
int TokenParams(int code);

}  // namespace plove::toolkit
