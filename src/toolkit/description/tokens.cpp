/*
 * Both lookups share one filter, so a miss and a token that is neither condition nor action give
 * nullptr.
 */
#include "toolkit/description/tokens.h"

namespace plove::toolkit {

namespace {

const TokenSpec* Named(const TokenSpec* t) {
  return t && (t->IsCondition() || t->IsAction()) ? t : nullptr;
}

}  // namespace

const TokenSpec* TokenByCode(int code) {
  return Named(FindToken(code));
}

const TokenSpec* TokenByName(std::string_view name) {
  return Named(FindToken(name));
}

}  // namespace plove::toolkit
