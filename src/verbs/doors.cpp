#include "verbs/doors.h"

namespace plove {

void OpenObject(Game&, std::string_view, std::string_view, std::string_view) {}
void CloseObject(Game&, std::string_view) {}
void LockObject(Game&, std::string_view, std::string_view, std::string_view) {}
void UnlockObject(Game&, std::string_view, std::string_view, std::string_view) {}

}  // namespace plove
