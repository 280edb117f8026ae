#include "verbs/shooting.h"

namespace plove {

void ShootAt(Game&, std::string_view, std::string_view, std::string_view) {}

}  // namespace plove
