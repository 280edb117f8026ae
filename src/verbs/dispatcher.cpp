#include "verbs/dispatcher.h"

namespace plove {

void CheckObjectsPresent(Game& g, std::string_view, std::string_view) {
  g.StandardVerbPending = true;
}
void DoStandardVerb(Game&, std::string_view, std::string_view, std::string_view, std::string_view) {
}
bool IsLit(Game&) {
  return true;
}
void ShowInstructions(Game&) {}
void SayMagicWord(Game&) {}

}  // namespace plove
