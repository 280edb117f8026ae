#include "verbs/manipulation.h"

namespace plove {

void TurnVerb(Game&, std::string_view, std::string_view, std::string_view) {}
void PushVerb(Game&, std::string_view, std::string_view, std::string_view) {}
void PullVerb(Game&, std::string_view, std::string_view, std::string_view) {}
void PlayVerb(Game&, std::string_view) {}
void ChangeLocationsVerb(Game&, std::string_view) {}

}  // namespace plove
