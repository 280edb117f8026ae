#include "verbs/helpers.h"

namespace plove {

std::string_view IsAreFor(Game&, int) {
  return "is";
}
std::string_view ItThemFor(Game&, int) {
  return "it";
}
void RefuseAll(Game&) {}
void SweepPresent(Game&, std::string_view, std::string_view, std::string_view) {}

}  // namespace plove
