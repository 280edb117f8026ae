/*
 * Expands tokens.def into one constant array of rows and answers questions about token codes from
 * it. The argument count and the condition and action tests all go through FindToken by code, so a
 * code outside the table takes no arguments and is neither condition nor action. Nothing is built
 * or changed at run time: lookups need no set-up call, and the returned row pointers stay valid
 * throughout the program.
 */
#include "database/tokens.h"

#include <iterator>

namespace plove {

namespace {

// The code column is dropped here because the Token enumerator already carries that number.
constexpr TokenSpec kTokens[] = {
#define PLOVE_TOKEN(code, name, text, kind, p1, use1, p2, use2, meaning) \
  {Token::name, text, TokenKind::kind, ParamKind::p1, Use::use1, ParamKind::p2, Use::use2, meaning},
#include "database/tokens.def"
#undef PLOVE_TOKEN
};

constexpr int kCount = static_cast<int>(std::size(kTokens));

// Every code has its row at its own index, so a code finds its row at once.
constexpr bool InCodeOrder() {
  for (int i = 0; i < kCount; ++i)
    if (kTokens[i].Code() != i) return false;
  return true;
}
static_assert(InCodeOrder(), "tokens.def must list every code from 0 up, once");

}  // namespace

const TokenSpec* TokenTable(int& count) {
  count = kCount;
  return kTokens;
}

const TokenSpec* FindToken(int code) {
  return code >= 0 && code < kCount ? &kTokens[code] : nullptr;
}

// Compares exactly, capitals included, row by row from code 0.
const TokenSpec* FindToken(std::string_view name) {
  for (const TokenSpec& t : kTokens)
    if (name == t.name) return &t;
  return nullptr;
}

int TokenArgCount(int code) {
  const TokenSpec* t = FindToken(code);
  return t ? t->ArgCount() : 0;
}

bool IsConditionCode(int code) {
  const TokenSpec* t = FindToken(code);
  return t && t->IsCondition();
}

bool IsActionCode(int code) {
  const TokenSpec* t = FindToken(code);
  return t && t->IsAction();
}

const char* ParamKindName(ParamKind kind) {
  switch (kind) {
    case ParamKind::None:
      return "";
    case ParamKind::Room:
    case ParamKind::RoomNumber:
    case ParamKind::RoomOrNone:
      return "room";
    case ParamKind::Noun:
      return "noun";
    case ParamKind::Creature:
      return "creature";
    case ParamKind::Object:
    case ParamKind::Describable:
      return "object";
    case ParamKind::Location:
      return "location";
    case ParamKind::Flag:
      return "flag";
    case ParamKind::Counter:
      return "counter";
    case ParamKind::Variable:
      return "variable";
    case ParamKind::Number:
    case ParamKind::Message:
    case ParamKind::MessageRange:
    case ParamKind::Question:
    case ParamKind::Direction:
    case ParamKind::Addressee:
      return "number";
  }
  // Reached only by a value outside the enumeration, as the switch names every kind.
  return "";
}

}  // namespace plove
