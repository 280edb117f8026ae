// Building a game's map: the rooms, their exits paired into passages, the
// key actions and the ways author commands add.
#include "toolkit/map/map.h"

#include <algorithm>

#include "database/directions.h"
#include "toolkit/checks/command_walk.h"
#include "toolkit/description/fields.h"
#include "toolkit/description/text_codec.h"
#include "toolkit/map/map_directions.h"

namespace plove::toolkit {

namespace {

constexpr int kGoTo = CodeOf(Token::GoTo), kWinGame = CodeOf(Token::WinGame);
constexpr int kEndGame = CodeOf(Token::EndGame);

// Only the letters A to Z change; other bytes, such as accented letters in the game's own
// encoding, pass through untouched.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The words of a blank-separated list ("none" is the loader's empty list).
std::vector<std::string> Words(std::string_view list) {
  // A run of blanks yields no empty words: in "go  walk" the second blank is found at i itself, so
  // end equals i and nothing is added.
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < list.size()) {
    std::size_t end = list.find(' ', i);
    if (end == std::string_view::npos) end = list.size();
    if (end > i) words.emplace_back(list.substr(i, end - i));
    i = end + 1;
  }
  // Only a lone "none" means empty; in a longer list it stays an ordinary word.
  if (words.size() == 1 && Lower(words[0]) == "none") words.clear();
  return words;
}

// A room name as the status line shows it: backslashes are blanks, a
// leading one is dropped.
std::string ShownName(std::string_view name) {
  // The leading backslash goes before the rest become blanks, or the name would start with a
  // blank: "\Old\Mill" becomes "Old Mill". The conversion to UTF-8 comes last, as the steps before
  // it work on the game's bytes.
  std::string s(name);
  if (!s.empty() && s[0] == '\\') s.erase(0, 1);
  std::replace(s.begin(), s.end(), '\\', ' ');
  return BytesToUtf8(s);
}

// ---- Collecting the ways ----

class WayList {
 public:
  // Adds a direction (or words) to the way from..to of this kind; a
  // passage found from its other end adds to the existing edge's back.
  void Add(int from, int to, WayKind kind, const std::string& there, const std::string& back,
           int direction = -1, const std::string& opener = "") {
    // An edge is identified by its two ends and its kind, so a one-way exit and a key action
    // between the same rooms stay apart. The opposite orientation is tried only when there are
    // words for the way back; ways without them, from 2 to 3 and from 3 to 2, remain two edges.
    Entry* e = Find(from, to, kind);
    bool reversed = false;
    if (e == nullptr && back.size() > 0 && from != to) {
      e = Find(to, from, kind);
      reversed = e != nullptr;
    }
    if (e == nullptr) {
      // The pointer taken here holds only until the next push_back, so it must not outlive this
      // call.
      entries_.push_back({from, to, kind, -1, {}, {}, {}});
      e = &entries_.back();
    }
    if (!opener.empty()) AddOnce(e->openers, opener);
    // A compass direction lays the edge out better than enter or exit.
    const int fromHere = reversed && direction >= 0 ? kExitDirections[direction].back : direction;
    // The stored direction is seen from the entry's own "from", hence the turn above for a
    // reversed match. The first one found stays, except that enter (10) or exit (11) gives way to
    // a lower slot: enter followed by north ends as north, north followed by east stays north.
    if (fromHere >= 0 && (e->direction < 0 || (e->direction >= kEnter && fromHere < kEnter)))
      e->direction = fromHere;
    // The words follow the edge's orientation too: for a match from the other end, "there" and
    // "back" change places.
    AddOnce(reversed ? e->back : e->there, there);
    AddOnce(reversed ? e->there : e->back, back);
  }

  // Turns the entries into edges in the order they were first added, with labels such as "north,
  // up / south (after open gate)".
  std::vector<MapWay> Ways() const {
    std::vector<MapWay> ways;
    for (const Entry& e : entries_) {
      std::string label = Joined(e.there);
      if (!e.back.empty()) label += " / " + Joined(e.back);
      // A passage a command opens says which command.
      if (!e.openers.empty()) label += " (after " + Joined(e.openers) + ")";
      ways.push_back({e.from, e.to, e.kind, label, e.direction});
    }
    return ways;
  }

 private:
  struct Entry {
    int from, to;
    WayKind kind;
    int direction;
    std::vector<std::string> there, back;
    std::vector<std::string> openers;  // the commands that open it
  };

  Entry* Find(int from, int to, WayKind kind) {
    for (Entry& e : entries_)
      if (e.from == from && e.to == to && e.kind == kind) return &e;
    return nullptr;
  }
  static void AddOnce(std::vector<std::string>& list, const std::string& word) {
    if (!word.empty() && std::find(list.begin(), list.end(), word) == list.end())
      list.push_back(word);
  }
  static std::string Joined(const std::vector<std::string>& list) {
    std::string s;
    for (const std::string& w : list) s += (s.empty() ? "" : ", ") + w;
    return s;
  }

  std::vector<Entry> entries_;
};

// The room's exits: each pair of exits that lead between two rooms both
// ways is a passage (the opposite direction preferred), the rest one-way.
void AddExits(const Game& g, WayList& ways) {
  // Marks the exits already drawn, by room number and slot; room numbers index it directly, hence
  // the extra row.
  std::array<std::array<bool, kDirectionCount>, kLastRoom + 1> used{};
  auto leads = [&](int room, int dir, int to) {
    return !used[room][dir] && g.Rooms[room].Exits[dir] == to;
  };
  for (int a = kFirstRoom; g.IsRoom(a); ++a) {
    for (int d = 0; d < kDirectionCount; ++d) {
      const int b = g.Rooms[a].Exits[d];
      if (used[a][d] || !g.IsRoom(b)) continue;
      // Marked before the search for a way back, so that an exit leading to its own room cannot be
      // paired with itself.
      used[a][d] = true;
      // If the opposite exit does not lead back, the lowest unused slot that does is taken: north
      // from 2 to 3 with only west from 3 to 2 gives "north / west".
      int back = leads(b, kExitDirections[d].back, a) ? kExitDirections[d].back : -1;
      for (int e = 0; e < kDirectionCount && back < 0; ++e)
        if (leads(b, e, a)) back = e;
      if (back < 0) {
        ways.Add(a, b, WayKind::OneWay, kExitNames[d], "", d);
        continue;
      }
      // Keeps the return exit from being drawn again when the loop reaches room b.
      used[b][back] = true;
      ways.Add(a, b, WayKind::Passage, kExitNames[d], kExitNames[back], d);
    }
  }
}

std::string FirstSynonym(const Game& g, int verb) {
  std::vector<std::string> words = Words(g.VerbSynonyms[verb].view());
  return words.empty() ? "" : Lower(words[0]);
}

// What the player types for a room's key action.
std::string KeyActionWords(const Game& g, const RoomRecord& room) {
  // Without a key noun the action is a magic word: the room's own first synonym if its verb is
  // MAGIC_WORD, else the game's first synonym for that verb, else the plain text "magic word".
  if (room.KeyNoun == 0) {
    if (room.RoomVerb == "MAGIC_WORD") {
      std::vector<std::string> own = Words(room.RoomSynonyms.view());
      if (!own.empty()) return Lower(own[0]);
    }
    std::string word = FirstSynonym(g, VerbNumber("MAGIC_WORD"));
    return word.empty() ? "magic word" : word;
  }
  // An empty result makes AddKeyActions leave the way out.
  if (!g.IsNoun(room.KeyNoun)) return "";
  const NounRecord& n = g.Nouns[room.KeyNoun - kFirstNoun];
  std::string verbs;
  // Collects the verbs the noun allows, parted by slashes: a lever that can be turned and pushed
  // gives "turn/push lever".
  auto add = [&](bool able, const std::string& verb) {
    if (able && !verb.empty()) verbs += (verbs.empty() ? "" : "/") + verb;
  };
  add(n.Turnable, "turn");
  add(n.Pushable, "push");
  add(n.Pullable, "pull");
  add(n.Playable, "play");
  add(true, FirstSynonym(g, VerbNumber("CHANGE_LOCATIONS")));
  const std::string noun = Lower(n.Name.str());
  return verbs.empty() ? noun : verbs + " " + noun;
}

void AddKeyActions(const Game& g, WayList& ways) {
  for (int r = kFirstRoom; g.IsRoom(r); ++r) {
    const RoomRecord& room = g.Rooms[r];
    if (!g.IsRoom(room.KeyDestination)) continue;
    const std::string words = KeyActionWords(g, room);
    if (!words.empty()) ways.Add(r, room.KeyDestination, WayKind::KeyAction, words, "");
  }
}

// A command's words as the player would type them.
std::string TypedWords(const Game& g, const AuthorCommand& c) {
  std::string words;
  if (c.under == ADDRESSEE_ANYONE) words = "anyone, ";
  if (c.under == ADDRESSEE_EVERYONE) words = "everyone, ";
  if (g.IsCreature(c.under)) words = Lower(g.Creatures[c.under - kFirstCreature].Name.str()) + ", ";
  const int verb = VerbNumber(c.record.Verb.view());
  // A built-in verb is shown by its own name. An author's verb is shown by its first synonym, or
  // by its name when it has none.
  const std::string synonym = verb >= kBuiltInVerbCount ? FirstSynonym(g, verb) : "";
  words += synonym.empty() ? Lower(c.record.Verb.str()) : synonym;
  for (const Word* w : {&c.record.Noun, &c.record.Object})
    if (*w != "ANY" && !w->empty()) words += " " + Lower(w->str());
  return words;
}

// The rooms of a set, or kAnyRoom alone.
std::vector<int> Sources(const Game& g, const RoomSet& where) {
  // One edge from kAnyRoom stands for the whole set, instead of one from each room.
  if (where.any) return {kAnyRoom};
  std::vector<int> rooms;
  for (int r = kFirstRoom; g.IsRoom(r); ++r)
    if (where.rooms.test(r)) rooms.push_back(r);
  return rooms;
}

void AddCommandEffects(const GameDescription& d, GameMap& map, WayList& ways) {
  const Game& g = *d.game;
  for (const AuthorCommand& c : d.commands) {
    // Each walked token carries the rooms where it can take effect, so a single command may add
    // ways from several rooms.
    for (const WalkedToken& e : WalkCommand(g, c.record)) {
      if (!IsActionCode(e.code)) continue;
      for (int from : Sources(g, e.where)) {
        if (e.code == kGoTo && g.IsRoom(e.p1)) {
          ways.Add(from, e.p1, WayKind::CommandMove, TypedWords(g, c), "");
        } else if (const int to = OpensPassageTo(g, e)) {
          // The token counts directions from 1, the exits from 0: p1 = 1 is slot 0, north.
          const int dir = e.p1 - 1, back = kExitDirections[dir].back;
          // A passage already open in both directions has been drawn by AddExits. kAnyRoom is
          // tested first because it has no exits of its own to compare.
          const bool exists =
              from != kAnyRoom && g.Rooms[from].Exits[dir] == to && g.Rooms[to].Exits[back] == from;
          if (!exists)
            ways.Add(from, to, WayKind::OpenedPassage, kExitNames[dir], kExitNames[back], dir,
                     TypedWords(g, c));
        } else if ((e.code == kWinGame || e.code == kEndGame) && from != kAnyRoom) {
          // The rooms were pushed in order from kFirstRoom, so the number less kFirstRoom is the
          // index. A win or end that applies in any room marks none of them.
          MapRoom& room = map.rooms[from - kFirstRoom];
          (e.code == kWinGame ? room.wins : room.ends) = true;
        }
      }
    }
  }
}

}  // namespace

// The rooms must all be in the map before AddCommandEffects runs, since it sets their wins and
// ends flags by index. The three collecting steps share one WayList, and their order is the order
// of the edges in the result.
GameMap BuildMap(const GameDescription& d) {
  const Game& g = *d.game;
  GameMap map;
  map.name = d.name;
  for (int r = kFirstRoom; g.IsRoom(r); ++r) {
    const RoomRecord& room = g.Rooms[r];
    MapRoom m;
    m.number = r;
    m.name = ShownName(room.Name.view());
    m.start = r == g.StartRoom;
    m.dark = room.LightNeeded > 0;
    m.treasure = r == g.TreasureRoom;
    m.wins = room.WinsGame;
    m.ends = room.EndsGame;
    m.kills = room.KillsPlayer;
    map.rooms.push_back(m);
  }
  WayList ways;
  AddExits(g, ways);
  AddKeyActions(g, ways);
  AddCommandEffects(d, map, ways);
  map.ways = ways.Ways();
  return map;
}

}  // namespace plove::toolkit
