// The author command tokens as the engine, the loader and the toolkit know
// them, read from the one table in tokens.def.
#pragma once

#include <cstdint>
#include <string_view>

namespace plove {

enum class Token : std::uint8_t {
#define PLOVE_TOKEN(code, name, ...) name = code,
#include "database/tokens.def"
#undef PLOVE_TOKEN
};

enum class TokenKind : std::uint8_t { Condition, Action, Stop, Not, Or };

// What a parameter word names. Several kinds are plain numbers to the
// engine and differ only in what the checker can say of them.
enum class ParamKind : std::uint8_t {
  None,
  Room,
  RoomNumber,  // compared with the player's room; need not be a room
  RoomOrNone,  // a room, or 0
  Noun,
  Creature,
  Object,       // a noun or a creature
  Describable,  // a room, a noun or a creature
  Location,
  Flag,
  Counter,
  Variable,
  Number,
  Message,
  MessageRange,  // one end of a range of messages
  Question,
  Direction,  // an exit 1..12
  Addressee,  // a creature, 106 (anyone) or 107 (everyone)
};

// What a token does with the flag, counter or variable a parameter names.
enum class Use : std::uint8_t { No, Read, Write, Change, Reset };

struct TokenSpec {
  Token token;
  const char* name;
  TokenKind kind;
  ParamKind param1;
  Use use1;
  ParamKind param2;
  Use use2;
  const char* meaning;

  constexpr int Code() const { return static_cast<int>(token); }
  constexpr int ArgCount() const {
    return (param1 != ParamKind::None) + (param2 != ParamKind::None);
  }
  constexpr bool IsCondition() const { return kind == TokenKind::Condition; }
  constexpr bool IsAction() const { return kind == TokenKind::Action || kind == TokenKind::Stop; }
};

// Every code 0..189 in code order, NOT and OR included.
const TokenSpec* TokenTable(int& count);
// The row of a code, or nullptr for a code no token has.
const TokenSpec* FindToken(int code);
// The row of a name (NOT and OR by their capitals), or nullptr.
const TokenSpec* FindToken(std::string_view name);
// How many parameter words follow a token word of this code: a code no
// token has takes none.
int TokenArgCount(int code);
bool IsConditionCode(int code);
bool IsActionCode(int code);

constexpr int CodeOf(Token t) {
  return static_cast<int>(t);
}
// The word a parameter kind is shown as: "room", "noun", "number" ...
const char* ParamKindName(ParamKind kind);
// Reads (Read or Change) and writes (Write or Change) of a use.
constexpr bool Reads(Use u) {
  return u == Use::Read || u == Use::Change;
}
constexpr bool Writes(Use u) {
  return u == Use::Write || u == Use::Change;
}

}  // namespace plove
