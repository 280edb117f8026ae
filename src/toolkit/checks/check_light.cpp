// Tests of the light that give the same answer in every room a command
// runs in. room_is_dark is true in any room that needs light, whether a
// lamp is lit there or not; a command kept to such rooms that tests it to
// mean "no light here" never sees the lamp.
#include "toolkit/checks/check_facts.h"

namespace plove::toolkit::check {

namespace {

constexpr int kRoomIsDark = 58;

}  // namespace

void FindLightTestsThatNeverChange(const Facts& f, std::vector<Finding>& out) {
  const Game& g = f.g;
  for (const TokenUse& t : f.tokens) {
    if (t.code != kRoomIsDark || t.where.any || t.where.rooms.none() || !f.Runs(t)) continue;
    int needing = 0, lit = 0, example = 0;
    for (int r = kFirstRoom; g.IsRoom(r); ++r) {
      if (!t.where.rooms.test(static_cast<std::size_t>(r))) continue;
      if (g.Rooms[r].LightNeeded > 0) {
        ++needing;
        if (example == 0) example = r;
      } else {
        ++lit;
      }
    }
    Place p{Place::Kind::Command, t.command, "", t.word};
    bool alwaysTrue = (lit == 0) != t.negated;
    if (lit == 0 && needing > 0)
      out.push_back({p, std::string(t.negated ? "NOT room_is_dark" : "room_is_dark") + " is " +
                            (alwaysTrue ? "always true" : "never true") +
                            " here: every room this command runs in needs light (" +
                            Labelled(example, g.Rooms[example].Name.view()) +
                            "), lit lamp or not; to test for no light, use NOT room_is_lit"});
    else if (needing == 0 && lit > 0)
      out.push_back({p, std::string(t.negated ? "NOT room_is_dark" : "room_is_dark") + " is " +
                            (t.negated ? "always true" : "never true") +
                            " here: no room this command runs in needs light"});
  }
}

}  // namespace plove::toolkit::check
