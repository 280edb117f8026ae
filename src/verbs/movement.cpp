#include "verbs/movement.h"

namespace plove {

void MoveInDirection(Game&, std::string_view) {}
void MoveFollowers(Game&, int, int) {}
void EnterSpecialRoom(Game&, int) {}
int OppositeDirection(int) {
  return 0;
}
int DirectionNumber(std::string_view) {
  return 0;
}

}  // namespace plove
