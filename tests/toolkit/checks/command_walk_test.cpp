// The walk through an author command's tokens that the checker and the map
// share: which tokens it lists and the rooms each can run in, held against
// what the engine itself does with the same command in every room.
#include "toolkit/checks/command_walk.h"

#include <gtest/gtest.h>

#include "commands/engine_fixture.h"
#include "toolkit/description/tokens.h"

namespace plove::toolkit {
namespace {

constexpr int kNot = 92, kOr = 93, kInRoom = 0, kRoomAbove = 1, kRoomBelow = 2;
constexpr int kGoTo = 101, kGoToRandom = 102, kSay = 157, kRedirect = 136;
constexpr int kStopCommand = 187, kStopScan = 188, kFlagIsSet = 59;

class CommandWalk : public plove::testing::EngineFixture {
 protected:
  CommandWalk() {
    AddRoom(4, "Attic");
    AddRoom(5, "Yard");
  }

  static std::string Rooms(const RoomSet& where) {
    if (where.any) return "*";
    std::string s;
    for (int r = kFirstRoom; r <= 5; ++r)
      if (where.rooms.test(r)) s += (s.empty() ? "" : ",") + std::to_string(r);
    return s.empty() ? "-" : s;
  }

  // "name@rooms" for each token the walk lists ("*" any room, "-" none).
  std::string Walk(const std::vector<int>& words) {
    CommandRecord& c = AnyCmd({});
    SetTokens(c, words);
    std::string s;
    for (const WalkedToken& t : WalkCommand(g, c)) {
      const TokenSpec* info = TokenByCode(t.code);
      s += (s.empty() ? "" : " ") + std::string(t.negated ? "NOT " : "") +
           (info ? info->name : std::to_string(t.code)) + "@" + Rooms(t.where);
    }
    return s;
  }

  // The rooms in which the engine prints each message of the command,
  // as the walk writes them: "m1@2,4 m2@*".
  std::string EngineRooms(const std::vector<int>& words, const std::vector<int>& messages) {
    SetTokens(g.Commands[1], words);
    std::string s;
    for (int m : messages) {
      std::string rooms;
      int count = 0;
      for (int r = kFirstRoom; r <= 5; ++r) {
        g.PlayerRoom = static_cast<std::int16_t>(r);
        const std::string out = Pass("LOOK");
        if (out.find("m" + std::to_string(m) + "\n") == std::string::npos) continue;
        rooms += (rooms.empty() ? "" : ",") + std::to_string(r);
        ++count;
      }
      if (count == 4) rooms = "*";
      s += (s.empty() ? "" : " ") + ("m" + std::to_string(m)) + "@" + (rooms.empty() ? "-" : rooms);
    }
    return s;
  }

  // The walk's rooms of the message tokens alone, in the same form.
  std::string WalkRooms() {
    std::string s;
    for (const WalkedToken& t : WalkCommand(g, g.Commands[1]))
      if (t.code == kSay)
        s += (s.empty() ? "" : " ") + ("m" + std::to_string(t.p1)) + "@" + Rooms(t.where);
    return s;
  }
};

TEST_F(CommandWalk, ListsTheTokensTheEngineCanMeetWithTheirRooms) {
  struct Case {
    std::vector<int> words;
    const char* walk;
  } cases[] = {
      {{}, ""},
      {{kInRoom, 3, kSay, 1}, "player_in_room@* message@3"},
      {{kNot, kInRoom, 3, kSay, 1}, "NOT player_in_room@* message@2,4,5"},
      {{kRoomAbove, 3, kSay, 1}, "player_room_above@* message@4,5"},
      {{kRoomBelow, 4, kSay, 1}, "player_room_below@* message@2,3"},
      {{kInRoom, 2, kOr, kInRoom, 4, kSay, 1}, "player_in_room@* player_in_room@* message@2,4"},
      // Behind a room test that holds nowhere the tokens are still listed:
      // the checker names their mistakes, the map draws nothing of them.
      {{kInRoom, 9, kSay, 1, kSay, 2}, "player_in_room@* message@- message@-"},
      // Stopping codes end the command, and with NOT let it go on.
      {{kSay, 1, kStopScan, kSay, 2}, "message@* stop_scan@*"},
      {{kSay, 1, kNot, kSay, 2, kSay, 3}, "message@* NOT message@*"},
      {{kNot, kStopCommand, kSay, 1}, "NOT stop_command@* message@*"},
      // Inside an OR group a stop fails only its own alternative.
      {{kInRoom, 2, kOr, kStopCommand, kSay, 1}, "player_in_room@* stop_command@* message@2"},
      {{kRedirect, kSay, 1}, "redirect@*"},
      // After a move the command goes on in the new room.
      {{kInRoom, 2, kGoTo, 4, kSay, 1}, "player_in_room@* go_to@2 message@4"},
      {{kGoTo, 99, kSay, 1}, "go_to@* message@*"},
      // A random room of a range the wrong way round is its first room.
      {{kGoToRandom, 5, 3, kSay, 1}, "go_to_random@* message@5"},
      {{kGoToRandom, 3, 5, kSay, 1}, "go_to_random@* message@3,4,5"},
  };
  for (const Case& c : cases) EXPECT_EQ(Walk(c.words), c.walk);
}

TEST_F(CommandWalk, GivesTheRoomsInWhichTheEngineRunsEachAction) {
  AnyCmd({});
  g.Flags[1] = true;
  struct Case {
    std::vector<int> words;
    std::vector<int> messages;
  } cases[] = {
      {{kInRoom, 3, kSay, 1}, {1}},
      {{kNot, kInRoom, 3, kSay, 1, kRoomBelow, 5, kSay, 2}, {1, 2}},
      {{kRoomAbove, 2, kRoomBelow, 5, kSay, 1}, {1}},
      {{kInRoom, 2, kOr, kInRoom, 4, kOr, kRoomAbove, 4, kSay, 1}, {1}},
      // A B OR C D: A and (B or (C and D)).
      {{kRoomBelow, 5, kInRoom, 2, kOr, kInRoom, 4, kInRoom, 4, kSay, 1}, {1}},
      {{kFlagIsSet, 1, kInRoom, 2, kOr, kInRoom, 3, kFlagIsSet, 1, kSay, 1}, {1}},
      {{kInRoom, 2, kOr, kStopCommand, kSay, 1}, {1}},
      {{kInRoom, 3, kOr, kNot, kSay, 1, kSay, 2}, {1, 2}},
      {{kNot, kStopCommand, kInRoom, 4, kSay, 1}, {1}},
      {{kInRoom, 9, kSay, 1}, {1}},
  };
  for (const Case& c : cases) {
    const std::string engine = EngineRooms(c.words, c.messages);
    EXPECT_EQ(WalkRooms(), engine);
  }
}

TEST_F(CommandWalk, MovesAndPassagesLeadToRoomsOfTheGame) {
  auto token = [](int code, int p1, int p2 = 0) {
    WalkedToken t;
    t.code = code;
    t.p1 = p1;
    t.p2 = p2;
    return t;
  };
  EXPECT_EQ(Rooms(MovesTo(g, token(kGoTo, 4))), "4");
  EXPECT_EQ(Rooms(MovesTo(g, token(kGoTo, 9))), "-");
  EXPECT_EQ(Rooms(MovesTo(g, token(kGoToRandom, 4, 9))), "4,5");
  EXPECT_EQ(Rooms(MovesTo(g, token(kSay, 4))), "-");
  constexpr int kChangePassage = 163;
  EXPECT_EQ(OpensPassageTo(g, token(kChangePassage, 3, 4)), 4);
  EXPECT_EQ(OpensPassageTo(g, token(kChangePassage, 3, 0)), 0);   // closes it
  EXPECT_EQ(OpensPassageTo(g, token(kChangePassage, 13, 4)), 0);  // no such direction
  EXPECT_EQ(OpensPassageTo(g, token(kChangePassage, 3, 9)), 0);
}

}  // namespace
}  // namespace plove::toolkit
