// The generated games and inputs of the benchmark.
#include "worlds.h"

#include <algorithm>
#include <vector>

namespace plove::bench {

namespace {

// The benchmark world's 24-command cycle; the walkthrough repeats it.
const std::vector<std::string> kCycle = {"take all",
                                         "n",
                                         "x book",
                                         "e",
                                         "s",
                                         "d",
                                         "look",
                                         "drop lamp",
                                         "take lamp",
                                         "u",
                                         "put cup on table",
                                         "take cup",
                                         "w",
                                         "drop all",
                                         "inventory",
                                         "score",
                                         "x lamp",
                                         "examine the old book",
                                         "xyzzy",
                                         "jump",
                                         "n",
                                         "s",
                                         "wait",
                                         "undo"};

// Mixed play on the demo: moves, taking and dropping, containers, the
// author's commands (the riddle, the dial, the tide counter, the dog), and
// SAVE, RESTORE, UNDO and RESTART. Each entry is one line and counts its
// sub-commands; the answers to the game's questions count none.
struct Line {
  std::string text;
  int subCommands;
};
const std::vector<Line> kSoakCycle = {
    {"n", 1},
    {"n", 1},
    {"get lamp and get bread", 2},
    {"get log, get flask", 2},
    {"read log", 1},
    {"drop flask then get flask", 2},
    {"give bread to dog", 1},
    {"drink water", 1},
    {"save", 1},
    {"soak", 0},
    {"s", 1},
    {"e", 1},
    {"u", 1},
    {"read inscription", 1},
    {"enter", 1},
    {"a coin", 0},
    {"turn dial", 1},
    {"47", 0},
    {"get key", 1},
    {"look", 1},
    {"exit", 1},
    {"d", 1},
    {"w", 1},
    {"n", 1},
    {"unlock chest with key", 1},
    {"open chest", 1},
    {"get coat", 1},
    {"wear coat", 1},
    {"get harpoon", 1},
    {"put log in chest", 1},
    {"get log", 1},
    {"undo", 1},
    {"inventory", 1},
    {"s", 1},
    {"s", 1},
    {"e", 1},
    {"light lamp", 1},
    {"e", 1},
    {"e", 1},
    {"throw harpoon at crab", 1},
    {"e", 1},
    {"get pearl", 1},
    {"get doubloon", 1},
    {"w", 1},
    {"wait", 1},
    {"w", 1},
    {"score", 1},
    {"restore", 1},
    {"soak", 0},
    {"inventory", 1},
    {"restart", 1},
    {"y", 0},
};

std::string Num(int n) {
  return std::to_string(n);
}

// A letter name for a number, as game words hold no digits: 0 -> A, 25 -> Z,
// 26 -> BA.
std::string Letters(int n) {
  std::string s;
  do {
    s.insert(s.begin(), static_cast<char>('A' + n % 26));
    n /= 26;
  } while (n > 0);
  return s;
}

// Rooms first..last in a ring: north to the next, south to the one before.
void AddRooms(std::string& y, int first, int last) {
  y += "rooms:\n";
  for (int r = first; r <= last; ++r) {
    int next = r == last ? first : r + 1;
    int before = r == first ? last : r - 1;
    y += "  " + Num(r) + ":\n";
    y += "    name: Room " + Num(r) + "\n";
    y += "    exits: {north: " + Num(next) + ", south: " + Num(before) + "}\n";
    y += "    description: |\n";
    y += "      You are in room " + Num(r) + " of the long ring of rooms. Passages run north\n";
    y += "      and south, and the walls are carved with the number " + Num(r) + ".\n";
    y += "    help: Walk on; every room looks much the same.\n";
  }
}

void AddNouns(std::string& y, int count, int room) {
  if (count == 0) return;
  y += "nouns:\n";
  for (int i = 0; i < count; ++i) {
    std::string name = "STONE" + Letters(i);
    y += "  " + Num(200 + i) + ":\n";
    y += "    name: " + name + "\n";
    y += "    short: A grey stone marked " + Letters(i) + "\n";
    y += "    adjective: GREY\n";
    y += "    synonyms: [" + name + ", PEBBLE" + Letters(i) + ", ROCK" + Letters(i) + "]\n";
    y += "    location: " + Num(room) + "\n";
    y += "    movable: true\n";
    y += "    description: A smooth grey stone with the letters " + Letters(i) + " on it.\n";
  }
}

void AddCreatures(std::string& y, int count, int room) {
  if (count == 0) return;
  y += "creatures:\n";
  for (int i = 0; i < count; ++i) {
    std::string name = "GOBLIN" + Letters(i);
    y += "  " + Num(300 + i) + ":\n";
    y += "    name: " + name + "\n";
    y += "    short: A sleepy goblin called " + Letters(i) + " sits here.\n";
    y += "    adjective: SLEEPY\n";
    y += "    synonyms: [" + name + ", IMP" + Letters(i) + "]\n";
    y += "    location: " + Num(room) + "\n";
    y += "    gender: 2\n";
    y += "    description: A goblin, fast asleep.\n";
  }
}

// The rooms, nouns and creatures of a scale game, the nouns and creatures
// all in one room, and the one author command that scores the first stone.
std::string ScaleWorld(int rooms, int nouns, int creatures, int thingsRoom) {
  std::string y = "game: SCALE\nheader: {start_room: 2, max_score: 10}\n";
  AddRooms(y, 2, 1 + rooms);
  AddNouns(y, nouns, thingsRoom);
  AddCreatures(y, creatures, thingsRoom);
  y += "commands:\n";
  y += "  - verb: GET\n    noun: STONEA\n";
  y += "    tokens: [after_verb, carried 200, flag_clear 1, set_flag 1, add_score 5]\n";
  return y;
}

}  // namespace

std::string Walkthrough(int commands) {
  std::string text;
  for (int i = 0; i < commands; ++i) text += kCycle[i % kCycle.size()] + "\n";
  return text;
}

std::string Soak(int subCommands) {
  std::string text;
  int done = 0;
  for (std::size_t i = 0; done < subCommands; i = (i + 1) % kSoakCycle.size()) {
    text += kSoakCycle[i].text + "\n";
    done += kSoakCycle[i].subCommands;
  }
  return text;
}

// The game at every capacity: 198 rooms, 100 nouns, 100 creatures, 250
// messages, 25 questions, the 50 author verbs and 400 commands.
std::string FullGame() {
  std::string y = "game: FULL\nheader: {start_room: 2, max_score: 500}\n";
  y += "intro: Every slot of this game is filled.\n";
  y += "verbs:\n";
  for (int v = 1; v <= 50; ++v) y += "  DUMMY_VERB" + Num(v) + ": [CHANT" + Letters(v) + "]\n";
  y += "questions:\n";
  for (int q = 1; q <= 25; ++q)
    y += "  " + Num(q) + ": {question: 'Riddle " + Num(q) + "? ', answer: ANSWER" + Letters(q) +
         "}\n";
  y += "messages:\n";
  for (int m = 1; m <= 250; ++m)
    y += "  " + Num(m) + ": Message " + Num(m) + " of the full game, a line of ordinary length.\n";
  AddRooms(y, 2, 199);
  AddNouns(y, 100, 2);
  AddCreatures(y, 100, 3);
  y += "commands:\n";
  for (int c = 0; c < 400; ++c) {
    int room = 2 + c % 198;
    int message = 1 + c % 250;
    if (c < 20) {
      y += "  - verb: ANY\n    tokens: [after_verb, counter_above " + Num(c % 25) + " 5, message " +
           Num(message) + "]\n";
    } else if (c < 220) {
      y += "  - verb: DUMMY_VERB" + Num(1 + c % 50) +
           "\n    tokens: [before_verb, player_in_room " + Num(room) + ", start_counter " +
           Num(c % 25) + ", message " + Num(message) + ", stop_verb]\n";
    } else {
      y += "  - verb: EXAMINE\n    noun: STONE" + Letters(c % 100) +
           "\n    tokens: [before_verb, player_in_room " + Num(room) + ", set_flag " +
           Num(c % 256) + ", message " + Num(message) + ", stop_verb]\n";
    }
  }
  return y;
}

// N objects in all: rooms, nouns and creatures in about equal parts, the
// nouns and creatures in the first room.
std::string ScaleGame(int objects) {
  int things = std::min(objects / 3, 100);
  return ScaleWorld(objects - 2 * things, things, things, 2);
}

// Three rooms in a ring and the rest of N objects, nouns and creatures in
// about equal parts, in the third room: the walkthrough goes north and back
// south, so it never enters it and its output does not grow with N.
std::string AwayGame(int objects) {
  int creatures = std::min((objects - 3) / 2, 100);
  return ScaleWorld(3, std::min(objects - 3 - creatures, 100), creatures, 4);
}

std::string QuestGame(int rooms, int gems) {
  constexpr int kWide = 10;
  const int last = rooms + 1;  // rooms 2 .. last
  std::string y = "game: QUEST\nheader: {max_score: " + std::to_string(5 * gems) + "}\n";
  y += "messages:\n  1: The door will not open for you yet.\nrooms:\n";
  for (int r = 2; r <= last; ++r) {
    const int i = r - 2;
    std::string exits;
    auto exit = [&](const char* d, int to) {
      if (to < 2 || to > last) return;
      exits += std::string(exits.empty() ? "" : ", ") + d + ": " + std::to_string(to);
    };
    if (i % kWide != kWide - 1) exit("east", r + 1);
    if (i % kWide != 0) exit("west", r - 1);
    exit("south", r + kWide);
    exit("north", r - kWide);
    y += "  " + std::to_string(r) + ": {name: Room " + std::to_string(r) +
         ", description: A plain room., exits: {" + exits + "}" +
         (r == last ? ", wins_game: true" : "") + "}\n";
  }
  y += "nouns:\n";
  for (int k = 0; k < gems; ++k)
    y += "  " + std::to_string(200 + k) + ": {name: GEM" +
         std::string(1, static_cast<char>('A' + k)) +
         ", short: A gem, location: " + std::to_string(2 + (k * 37 + 11) % (rooms - 1)) +
         ", movable: true, points: 5}\n";
  // Every way into the last room asks for every gem.
  y += "commands:\n";
  for (const char* d : {"EAST", "SOUTH"})
    for (int k = 0; k < gems; ++k)
      y += std::string("  - verb: ") + d + "\n    tokens: [before_verb, player_in_room " +
           std::to_string(std::string(d) == "EAST" ? last - 1 : last - kWide) + ", NOT carried " +
           std::to_string(200 + k) + ", message 1, stop_verb]\n";
  return y;
}

std::string ScaleWalkthrough() {
  const std::vector<std::string> cycle = {
      "look",      "x stonea", "get stonea", "drop stonea",     "x goblina", "n",     "s",
      "inventory", "take all", "drop all",   "examine pebblea", "wait",      "score", "undo"};
  std::string text;
  for (int i = 0; i < 2000; ++i) text += cycle[i % cycle.size()] + "\n";
  return text;
}

}  // namespace plove::bench
