// The twelve exits of a room, by their slot 0..11 in Exits.
#pragma once

namespace plove::toolkit {

constexpr const char* kDirections[12] = {"north",     "south",     "east",      "west",
                                         "northeast", "northwest", "southeast", "southwest",
                                         "up",        "down",      "enter",     "exit"};
// The slots paired as the two ends of a passage.
constexpr int kOpposite[12] = {1, 0, 3, 2, 7, 6, 5, 4, 9, 8, 11, 10};
constexpr int kNorth = 0, kEast = 2, kWest = 3, kNortheast = 4, kNorthwest = 5, kUp = 8;
constexpr int kEnter = 10;

}  // namespace plove::toolkit
