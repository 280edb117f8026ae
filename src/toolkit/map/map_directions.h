// The exits of a room the map lays out by, by their slot 0..11 in Exits;
// their names are the description's (kExitNames), the way back of each the
// model's (kExitDirections).
#pragma once

namespace plove::toolkit {

constexpr int kNorth = 0, kEast = 2, kWest = 3, kNortheast = 4, kNorthwest = 5, kUp = 8;
constexpr int kEnter = 10;

}  // namespace plove::toolkit
