#include "verbs/looking.h"

namespace plove {

void DescribeRoom(Game&) {}
void ListContents(Game&, int, int) {}
void ListCreatures(Game&, int) {}
void ListExits(Game&, int) {}
void ExamineObject(Game&, std::string_view) {}
void ReadObject(Game&, std::string_view) {}

}  // namespace plove
