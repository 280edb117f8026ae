#include "verbs/containers.h"

namespace plove {

void PutObject(Game&, std::string_view, std::string_view, std::string_view) {}
void ThrowObject(Game&, std::string_view, std::string_view, std::string_view) {}

}  // namespace plove
