// Writing a map as a DOT graph, laid out by dot with north at the top.
#include <algorithm>

#include "toolkit/map/map.h"
#include "toolkit/map/map_directions.h"

namespace plove::toolkit {

namespace {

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
    case kNorth:
    case kNortheast:
    case kNorthwest:
    case kUp:
      return Heading::Up;
    case kEast:
      return Heading::Right;
    case kWest:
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
