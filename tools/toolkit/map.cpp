#include "toolkit/map.h"

#include <algorithm>
#include <bitset>

#include "toolkit/text_codec.h"
#include "toolkit/tokens.h"

namespace plove::toolkit {

namespace {

constexpr const char* kDirections[12] = {"north",     "south",     "east",      "west",
                                         "northeast", "northwest", "southeast", "southwest",
                                         "up",        "down",      "enter",     "exit"};
// Direction slots 0..11 paired as the exits of a two-way passage.
constexpr int kOpposite[12] = {1, 0, 3, 2, 7, 6, 5, 4, 9, 8, 11, 10};
constexpr int kEnter = 10;

constexpr int kGoTo = 101, kGoToRandom = 102, kGoToVariable = 106;
constexpr int kChangePassage = 163, kWinGame = 185, kEndGame = 186;
constexpr int kInRoom = 0, kRoomAbove = 1, kRoomBelow = 2;
constexpr int kDie = 120, kStopCommand = 187, kStopScan = 188, kStopTurn = 189;

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The words of a blank-separated list ("none" is the loader's empty list).
std::vector<std::string> Words(std::string_view list) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < list.size()) {
    std::size_t end = list.find(' ', i);
    if (end == std::string_view::npos) end = list.size();
    if (end > i) words.emplace_back(list.substr(i, end - i));
    i = end + 1;
  }
  if (words.size() == 1 && Lower(words[0]) == "none") words.clear();
  return words;
}

// A room name as the status line shows it: backslashes are blanks, a
// leading one is dropped.
std::string ShownName(std::string_view name) {
  std::string s(name);
  if (!s.empty() && s[0] == '\\') s.erase(0, 1);
  std::replace(s.begin(), s.end(), '\\', ' ');
  return BytesToUtf8(s);
}

// ---- Which rooms the player can be in while a command runs ----

// A set of rooms; "any" when nothing in the command says which.
struct Rooms {
  bool any = true;
  std::bitset<kLastRoom + 1> set;

  static Rooms None() { return Rooms{false, {}}; }
  static Rooms Only(std::bitset<kLastRoom + 1> s) { return Rooms{false, s}; }
  bool Empty() const { return !any && set.none(); }
};

Rooms Both(const Rooms& a, const Rooms& b) {
  if (a.any) return b;
  if (b.any) return a;
  return Rooms::Only(a.set & b.set);
}
Rooms Either(const Rooms& a, const Rooms& b) {
  if (a.any || b.any) return Rooms{};
  return Rooms::Only(a.set | b.set);
}

// The rooms first..last of the game.
std::bitset<kLastRoom + 1> Range(const Game& g, int first, int last) {
  std::bitset<kLastRoom + 1> s;
  for (int r = std::max<int>(first, kFirstRoom); r <= last && g.IsRoom(r); ++r) s.set(r);
  return s;
}

// The rooms in which a condition can hold; any for the conditions that do
// not test the player's room.
Rooms RoomsWhere(const Game& g, int code, int p1, bool negated) {
  std::bitset<kLastRoom + 1> s;
  if (code == kInRoom)
    s = Range(g, p1, p1);
  else if (code == kRoomAbove)
    s = Range(g, p1 + 1, g.MaxRoom);
  else if (code == kRoomBelow)
    s = Range(g, kFirstRoom, p1 - 1);
  else
    return Rooms{};
  if (negated) s = Range(g, kFirstRoom, g.MaxRoom) & ~s;
  return Rooms::Only(s);
}

struct CommandEffect {
  int code = 0, p1 = 0, p2 = 0;
  Rooms where;  // the rooms the player can be in when it happens
};

std::int16_t TokenWordAt(const CommandRecord& rec, int k) {
  return k >= 1 && k <= kTokenWords ? rec.Tokens[k] : 0;
}
int CodeAt(const CommandRecord& rec, int k) {
  return TokenWordAt(rec, k) & 0xFF;
}

bool IsCondition(int code) {
  return (code >= 0 && code <= 91) || (code >= 94 && code <= 100);
}

// Steps through a command's tokens as the engine does, keeping for R the
// set of rooms in which it can still be true, and notes every action with
// the rooms it can happen in. Everything but the player's room is taken
// to be possibly true.
std::vector<CommandEffect> EffectsOf(const Game& g, const CommandRecord& rec) {
  std::vector<CommandEffect> effects;
  Rooms base, r, orSoFar = Rooms::None(), andSoFar;
  bool inOr = false;
  int k = 1;
  while (!r.Empty() && k <= kTokenWords) {
    int t = CodeAt(rec, k);
    const bool negated = t == kNotCode;
    if (negated) t = CodeAt(rec, ++k);
    const int n = TokenParams(t);
    const int p1 = n >= 1 ? TokenWordAt(rec, k + 1) : 0;
    const int p2 = n == 2 ? TokenWordAt(rec, k + 2) : 0;
    const Rooms before = base;
    bool stops = false;
    if (IsCondition(t)) {
      r = Both(base, RoomsWhere(g, t, p1, negated));
    } else if (t >= 101 && t <= 189) {
      effects.push_back({t, p1, p2, r});
      stops = negated || t == kDie || t == kStopCommand || t == kStopScan || t == kStopTurn ||
              t == kRedirectCode;
      if (t == kGoTo && g.IsRoom(p1)) r = Rooms::Only(Range(g, p1, p1));
      const auto randomRooms = Range(g, p1, std::max(p1, p2));
      if (t == kGoToRandom && randomRooms.any()) r = Rooms::Only(randomRooms);
      if (t == kGoToVariable) r = Rooms{};
    }
    if (stops) break;
    k += n + 1;
    const int nx = CodeAt(rec, k);
    if (inOr) {
      andSoFar = Both(andSoFar, r);
      r = base;
      if (nx > kOrCode) {
        r = Either(orSoFar, andSoFar);
        inOr = false;
        orSoFar = Rooms::None();
      }
    }
    if (nx == kOrCode) {
      if (!inOr) {
        // The group's first alternative is the condition just tested: the
        // others start from the rooms before it.
        orSoFar = r;
        base = before;
      } else {
        orSoFar = Either(orSoFar, andSoFar);
      }
      inOr = true;
      r = base;
      andSoFar = base;
      ++k;
    }
    if (!inOr) base = r;
  }
  return effects;
}

// ---- Collecting the ways ----

class WayList {
 public:
  // Adds a direction (or words) to the way from..to of this kind; a
  // passage found from its other end adds to the existing edge's back.
  void Add(int from, int to, WayKind kind, const std::string& there, const std::string& back,
           int direction = -1) {
    Entry* e = Find(from, to, kind);
    bool reversed = false;
    if (e == nullptr && back.size() > 0 && from != to) {
      e = Find(to, from, kind);
      reversed = e != nullptr;
    }
    if (e == nullptr) {
      entries_.push_back({from, to, kind, -1, {}, {}});
      e = &entries_.back();
    }
    // A compass direction lays the edge out better than enter or exit.
    const int fromHere = reversed && direction >= 0 ? kOpposite[direction] : direction;
    if (fromHere >= 0 && (e->direction < 0 || (e->direction >= kEnter && fromHere < kEnter)))
      e->direction = fromHere;
    AddOnce(reversed ? e->back : e->there, there);
    AddOnce(reversed ? e->there : e->back, back);
  }

  std::vector<MapWay> Ways() const {
    std::vector<MapWay> ways;
    for (const Entry& e : entries_) {
      std::string label = Joined(e.there);
      if (!e.back.empty()) label += " / " + Joined(e.back);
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
  std::array<std::array<bool, 12>, kLastRoom + 1> used{};
  auto leads = [&](int room, int dir, int to) {
    return !used[room][dir] && g.Rooms[room].Exits[dir] == to;
  };
  for (int a = kFirstRoom; g.IsRoom(a); ++a) {
    for (int d = 0; d < 12; ++d) {
      const int b = g.Rooms[a].Exits[d];
      if (used[a][d] || !g.IsRoom(b)) continue;
      used[a][d] = true;
      int back = leads(b, kOpposite[d], a) ? kOpposite[d] : -1;
      for (int e = 0; e < 12 && back < 0; ++e)
        if (leads(b, e, a)) back = e;
      if (back < 0) {
        ways.Add(a, b, WayKind::OneWay, kDirections[d], "", d);
        continue;
      }
      used[b][back] = true;
      ways.Add(a, b, WayKind::Passage, kDirections[d], kDirections[back], d);
    }
  }
}

std::string FirstSynonym(const Game& g, int verb) {
  std::vector<std::string> words = Words(g.VerbSynonyms[verb].view());
  return words.empty() ? "" : Lower(words[0]);
}

// What the player types for a room's key action.
std::string KeyActionWords(const Game& g, const RoomRecord& room) {
  if (room.KeyNoun == 0) {
    if (room.RoomVerb == "MAGIC_WORD") {
      std::vector<std::string> own = Words(room.RoomSynonyms.view());
      if (!own.empty()) return Lower(own[0]);
    }
    std::string word = FirstSynonym(g, VerbNumber("MAGIC_WORD"));
    return word.empty() ? "magic word" : word;
  }
  if (!g.IsNoun(room.KeyNoun)) return "";
  const NounRecord& n = g.Nouns[room.KeyNoun - kFirstNoun];
  std::string verbs;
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
  const std::string synonym = verb >= 56 ? FirstSynonym(g, verb) : "";
  words += synonym.empty() ? Lower(c.record.Verb.str()) : synonym;
  for (const Word* w : {&c.record.Noun, &c.record.Object})
    if (*w != "ANY" && !w->empty()) words += " " + Lower(w->str());
  return words;
}

// The rooms of a set, or kAnyRoom alone.
std::vector<int> Sources(const Game& g, const Rooms& where) {
  if (where.any) return {kAnyRoom};
  std::vector<int> rooms;
  for (int r = kFirstRoom; g.IsRoom(r); ++r)
    if (where.set.test(r)) rooms.push_back(r);
  return rooms;
}

void AddCommandEffects(const GameDescription& d, GameMap& map, WayList& ways) {
  const Game& g = *d.game;
  for (const AuthorCommand& c : d.commands) {
    for (const CommandEffect& e : EffectsOf(g, c.record)) {
      for (int from : Sources(g, e.where)) {
        if (e.code == kGoTo && g.IsRoom(e.p1)) {
          ways.Add(from, e.p1, WayKind::CommandMove, TypedWords(g, c), "");
        } else if (e.code == kChangePassage && e.p1 >= 1 && e.p1 <= 12 && g.IsRoom(e.p2)) {
          const int dir = e.p1 - 1, back = kOpposite[dir];
          const bool exists = from != kAnyRoom && g.Rooms[from].Exits[dir] == e.p2 &&
                              g.Rooms[e.p2].Exits[back] == from;
          if (!exists)
            ways.Add(from, e.p2, WayKind::OpenedPassage, kDirections[dir], kDirections[back], dir);
        } else if ((e.code == kWinGame || e.code == kEndGame) && from != kAnyRoom) {
          MapRoom& room = map.rooms[from - kFirstRoom];
          (e.code == kWinGame ? room.wins : room.ends) = true;
        }
      }
    }
  }
}

// ---- Writing DOT ----

std::string Quoted(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '\n') {
      q += "\\n";
      continue;
    }
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

std::string Node(int room) {
  return room == kAnyRoom ? "anywhere" : "r" + std::to_string(room);
}

std::string RoomNode(const MapRoom& r) {
  std::string label = (r.treasure ? "\u2605 " : "") + r.name;
  label += (r.name.empty() ? "" : " ") + std::string("(") + std::to_string(r.number) + ")";
  if (r.treasure) label += "\ntreasure room";
  if (r.wins) label += "\nwins the game";
  if (r.ends) label += "\nends the game";
  if (r.kills) label += "\nkills the player";
  std::string style = "rounded";
  if (r.start) style += ",bold";
  if (r.dark) style += ",filled";
  std::string attrs = "label=" + Quoted(label) + ", style=" + Quoted(style);
  if (r.dark) attrs += ", fillcolor=grey75";
  if (r.kills)
    attrs += ", color=red3, peripheries=2";
  else if (r.wins)
    attrs += ", color=green4, peripheries=2";
  else if (r.ends)
    attrs += ", color=blue3, peripheries=2";
  if (r.start) attrs += ", penwidth=2.5";
  return "  " + Node(r.number) + " [" + attrs + "];\n";
}

// Where a way's far end should be drawn: dot puts an edge's head below
// its tail, so a way north is written from its far end, and a way east or
// west is let lie flat.
enum class Heading { Down, Up, Right, Left };

Heading HeadingOf(int direction) {
  switch (direction) {
    case 0:  // north
    case 4:  // northeast
    case 5:  // northwest
    case 8:  // up
      return Heading::Up;
    case 2:
      return Heading::Right;
    case 3:
      return Heading::Left;
    default:
      return Heading::Down;
  }
}

std::string WayEdge(const MapWay& w) {
  const bool arrow = w.kind != WayKind::Passage && w.kind != WayKind::OpenedPassage;
  const bool dashed = w.kind != WayKind::Passage && w.kind != WayKind::OneWay;
  const Heading heading = HeadingOf(w.direction);
  const bool reversed = heading == Heading::Up || heading == Heading::Left;
  // The blanks keep the labels of two edges side by side apart.
  std::string attrs = "label=" + Quoted(" " + w.label + " ");
  if (!arrow)
    attrs += ", dir=none";
  else if (reversed)
    attrs += ", dir=back";
  if (dashed) attrs += ", style=dashed";
  if (heading == Heading::Right || heading == Heading::Left) attrs += ", minlen=0, weight=4";
  const int tail = reversed ? w.to : w.from, head = reversed ? w.from : w.to;
  return "  " + Node(tail) + " -> " + Node(head) + " [" + attrs + "];\n";
}

}  // namespace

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

std::string MapToDot(const GameMap& map) {
  std::string dot = "digraph " + Quoted(map.name) + " {\n";
  dot += "  graph [fontname=\"Helvetica\", label=" + Quoted(map.name) + ", labelloc=t];\n";
  dot += "  node [shape=box, fontname=\"Helvetica\", fontsize=11];\n";
  dot += "  edge [fontname=\"Helvetica\", fontsize=9];\n";
  for (const MapRoom& r : map.rooms) dot += RoomNode(r);
  const bool anywhere = std::any_of(map.ways.begin(), map.ways.end(),
                                    [](const MapWay& w) { return w.from == kAnyRoom; });
  if (anywhere)
    dot += "  " + Node(kAnyRoom) + " [label=\"any room\", shape=ellipse, style=dashed];\n";
  for (const MapWay& w : map.ways) dot += WayEdge(w);
  return dot + "}\n";
}

}  // namespace plove::toolkit
