// Running the finders, and naming the place of a finding in the file the
// author reads: a line and column of the description, or a record of the
// compiled files.
#include "toolkit/checks/check.h"

#include <algorithm>

#include "toolkit/checks/check_facts.h"
#include "toolkit/description/text_codec.h"

namespace plove::toolkit {

// The finders share one Facts, built once from d, and each appends to the same list, so the order
// of the names in the loop is the order of the groups in the result. Nothing is sorted here; a
// caller that wants another order has the line and column of Located.
std::vector<Finding> CheckGame(const GameDescription& d) {
  check::Facts facts(d);
  std::vector<Finding> out;
  for (auto find : {check::FindExitsToNowhere, check::FindUnreachable, check::FindMissingNumbers,
                    check::FindUnusedState, check::FindBadQuestions, check::FindDeadCommands,
                    check::FindScoreMismatch, check::FindNoWayToWin, check::FindBadSubstitutions,
                    check::FindTextsPastTheEnd, check::FindLightTestsThatNeverChange,
                    check::FindTreasureRoomNowhere, check::FindPlayTraps})
    find(facts, out);
  return out;
}

namespace {

// Compares with the plain decimal form, so a key written "07" does not match 7.
bool IsNumber(const std::string& s, int n) {
  return s == std::to_string(n);
}

// A null or non-mapping node gives nullptr, which lets calls be nested without a test between
// them, as Locate does for a header field. Of duplicate keys the first wins.
const Node* Value(const Node* map, std::string_view key) {
  if (!map || map->kind != Node::Kind::Mapping) return nullptr;
  for (const NodePair& p : map->pairs)
    if (p.first.value == key) return &p.second;
  return nullptr;
}

// Gives the whole pair, not just its value, because Entry may need the node of the key for its
// line and column.
const NodePair* Numbered(const Node* map, int n) {
  if (!map || map->kind != Node::Kind::Mapping) return nullptr;
  for (const NodePair& p : map->pairs)
    if (IsNumber(p.first.value, n)) return &p;
  return nullptr;
}

// Follows "exits.north" into a mapping; the deepest node found.
const Node* Field(const Node* at, const std::string& path) {
  // For "exits.north" the first pass looks up "exits" and moves from to 6; the second looks up
  // "north", finds no further dot and ends the loop. An empty path gives the starting node.
  std::size_t from = 0;
  while (at && from <= path.size() && !path.empty()) {
    std::size_t dot = path.find('.', from);
    std::string key = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
    const Node* next = Value(at, key);
    // Any missing step gives nullptr, upon which Entry falls back to the entry's number.
    if (!next) return nullptr;
    at = next;
    if (dot == std::string::npos) break;
    from = dot + 1;
  }
  return at;
}

// A numbered entry of a section, at its field when the field is given,
// else at its number.
const Node* Entry(const Node& root, const char* section, int n, const std::string& field) {
  const NodePair* entry = Numbered(Value(&root, section), n);
  if (!entry) return nullptr;
  if (const Node* f = field.empty() ? nullptr : Field(&entry->second, field)) return f;
  return &entry->first;
}

// The token item of a command that holds token word k.
const Node* TokenItem(const Node& command, int k) {
  const Node* tokens = Value(&command, "tokens");
  if (!tokens || tokens->kind != Node::Kind::Sequence) return nullptr;
  // Token words count from 1 across the items, and word is the number of the current item's first.
  // With the items "raw 12 5" and "7 8 9" the first holds words 1 and 2 and the second 3 to 5, so
  // k = 3 passes over the first and gives the second.
  int word = 1;
  for (const Node& item : tokens->items) {
    int words = 0;
    bool raw = false;
    for (std::size_t i = 0; i < item.value.size();) {
      while (i < item.value.size() && item.value[i] == ' ') ++i;
      std::size_t j = item.value.find(' ', i);
      if (j == std::string::npos) j = item.value.size();
      if (j > i) {
        // Only a leading "raw" is left out of the count; a later one counts as a word.
        if (words == 0 && !raw && item.value.compare(i, j - i, "raw") == 0)
          raw = true;
        else
          ++words;
      }
      i = j;
    }
    if (k < word + words) return &item;
    word += words;
  }
  // A k beyond the last word gives the whole token list.
  return tokens;
}

const Node* CommandNode(const Node& root, const Place& p) {
  const Node* commands = Value(&root, "commands");
  if (!commands || commands->kind != Node::Kind::Sequence ||
      p.number >= static_cast<int>(commands->items.size()))
    return nullptr;
  const Node& command = commands->items[p.number];
  // A token takes precedence over the field.
  if (p.token > 0) return TokenItem(command, p.token);
  if (const Node* f = p.field.empty() ? nullptr : Value(&command, p.field)) return f;
  // Where a command is filed: its "under", or else its verb.
  if (const Node* verb = p.field == "under" ? Value(&command, "verb") : nullptr) return verb;
  return &command;
}

// An entry may be keyed by the verb's name or its number. When the verb has none, the finding is
// placed at the whole section.
const Node* VerbNode(const Node& root, int verb) {
  const Node* verbs = Value(&root, "verbs");
  if (!verbs || verbs->kind != Node::Kind::Mapping) return nullptr;
  for (const NodePair& p : verbs->pairs)
    if (p.first.value == VerbName(verb) || IsNumber(p.first.value, verb)) return &p.second;
  return verbs;
}

const Node* Locate(const Document& doc, const Place& p) {
  const Node& root = doc.root;
  using K = Place::Kind;
  switch (p.kind) {
    case K::Game:
      return Value(&root, p.field.empty() ? "game" : p.field);
    case K::Header:
      if (const Node* f = Value(Value(&root, "header"), p.field)) return f;
      return Value(&root, "header");
    case K::Verb:
      return VerbNode(root, p.number);
    case K::Question:
      return Entry(root, "questions", p.number, p.field);
    case K::Message:
      return Entry(root, "messages", p.number, p.field);
    case K::Room:
      return Entry(root, "rooms", p.number, p.field);
    case K::Noun:
      return Entry(root, "nouns", p.number, p.field);
    case K::Creature:
      return Entry(root, "creatures", p.number, p.field);
    case K::Command:
      return CommandNode(root, p);
  }
  return nullptr;
}

// The record number of each command in the compiled command file.
int RecordNumber(const GameDescription& d, int command) {
  // Commands are numbered in order of their filing key unless keepIndex holds the description's
  // order. The sort must be stable, so that commands under one key stay in the order they were
  // written.
  std::vector<int> order(d.commands.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  if (!d.keepIndex)
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return d.commands[a].under < d.commands[b].under; });
  // A redirect takes a second record. For commands filed under 5 (with a redirect), 2 and 5, the
  // order is 2, 5, 5 and their record numbers are 1, 2 and 4.
  int record = 1;
  for (int c : order) {
    if (c == command) return record;
    record += d.commands[c].hasRedirect ? 2 : 1;
  }
  return record;
}

}  // namespace

Located LocateInDescription(const Document& doc, const Finding& f) {
  const Node* at = Locate(doc, f.place);
  // Every finding needs a line and column, so one whose section is absent is placed at the root.
  if (!at) at = &doc.root;
  Located l;
  l.note = f.note;
  l.undecided = f.undecided;
  l.line = at->line;
  l.column = at->column;
  l.text = doc.file + ":" + std::to_string(l.line) + ":" + std::to_string(l.column) +
           (f.note ? ": note: " : ": warning: ") + BytesToUtf8(f.what);
  return l;
}

Located LocateInGameFiles(const GameFilePaths& path, const GameDescription& d, const Finding& f) {
  using K = Place::Kind;
  const Place& p = f.place;
  const char* extension = ".DA1";
  std::string entry;
  Located l;
  l.note = f.note;
  l.undecided = f.undecided;
  // Here line and column serve only for sorting: line is 0 for .DA1 and 2 to 5 for .DA2 to .DA5,
  // and column is the number within the file.
  l.column = p.number;
  switch (p.kind) {
    case K::Game:
      break;
    case K::Header:
      entry = "header";
      break;
    case K::Verb:
      entry = "verb " + VerbName(p.number);
      break;
    case K::Question:
      entry = "question " + std::to_string(p.number);
      break;
    case K::Message:
      entry = "message " + std::to_string(p.number);
      break;
    case K::Room:
      extension = ".DA2";
      entry = "room " + std::to_string(p.number);
      l.line = 2;
      break;
    case K::Noun:
      extension = ".DA3";
      entry = "noun " + std::to_string(p.number);
      l.line = 3;
      break;
    case K::Creature:
      extension = ".DA4";
      entry = "creature " + std::to_string(p.number);
      l.line = 4;
      break;
    case K::Command:
      extension = ".DA5";
      // p.number is an index into the description's commands, so it is replaced by the record
      // number, both for sorting and in the text.
      l.column = RecordNumber(d, p.number);
      entry = "command " + std::to_string(l.column);
      l.line = 5;
      break;
  }
  l.text = path(extension) + ": " + (entry.empty() ? "" : entry + ": ") +
           (f.note ? "note: " : "warning: ") + BytesToUtf8(f.what);
  return l;
}

}  // namespace plove::toolkit
