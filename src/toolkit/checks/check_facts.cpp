#include "toolkit/checks/check_facts.h"

#include <algorithm>

#include "database/tokens.h"

namespace plove::toolkit::check {

namespace {

using T = Token;

bool Is(const TokenUse& t, Token token) {
  return t.code == CodeOf(token);
}

// Whether the token writes the variable its first parameter names.
bool WritesVariable(const TokenUse& t) {
  const TokenSpec* spec = FindToken(t.code);
  return spec && spec->param1 == ParamKind::Variable && Writes(spec->use1);
}

std::array<VariableValues, kVariableCount> ValuesOfVariables(const std::vector<TokenUse>& tokens) {
  std::array<VariableValues, kVariableCount> v;
  for (const TokenUse& t : tokens) {
    if (t.p1 < 0 || t.p1 >= kVariableCount) continue;
    // remember_room stores a room the player is in already.
    if (!WritesVariable(t) || Is(t, T::RememberRoom)) continue;
    if (Is(t, T::SetVariable))
      v[t.p1].values.insert(t.p2);
    else
      v[t.p1].unknown = true;
  }
  return v;
}

}  // namespace

bool In(int code, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

Facts::Facts(const GameDescription& description) : d(description), g(*description.game) {
  for (int c = 0; c < static_cast<int>(d.commands.size()); ++c) {
    for (const WalkedToken& t : WalkCommand(g, d.commands[c].record)) tokens.push_back({t, c});
  }
  FindRunnableCommands();
  std::array<VariableValues, kVariableCount> variables = ValuesOfVariables(tokens);
  FindReachableRooms(variables);
  FindObjectsInPlay(variables);
}

namespace {

// An author's verb is typed through its synonyms or a room's verb words.
bool HasTypedWords(const Game& g, int verb) {
  if (!WordsOf(g.VerbSynonyms[verb].view()).empty()) return true;
  for (int r = kFirstRoom; g.IsRoom(r); ++r)
    if (g.Rooms[r].RoomVerb == VerbName(verb) && !WordsOf(g.Rooms[r].RoomSynonyms.view()).empty())
      return true;
  return false;
}

// The verb words a typed line brings to a filing key.
Arrivals TypedArrivals(const Game& g, int key) {
  Arrivals a;
  if (key == 0) {
    // The pass of the ANY commands, and a typed VERB (a verb of no entry).
    a.reached = true;
    a.words = {"ANY", "VERB"};
  } else if (key >= 1 && key <= LastVerbIndex) {
    a.reached = key <= kLastBuiltInVerb || HasTypedWords(g, key);
    a.words = {VerbName(key)};
  } else if (key == ADDRESSEE_ANYONE || key == ADDRESSEE_EVERYONE || g.IsCreature(key)) {
    a.reached = a.anyWord = true;
  }
  return a;
}

bool MatchesArrivals(const AuthorCommand& c, const Arrivals& a) {
  const CommandRecord& r = c.record;
  if (!a.reached) return false;
  if (!a.anyWord && r.Verb != "ANY" && !a.words.count(r.Verb.str())) return false;
  // The ANY pass gives the noun and the object as ANY too.
  bool anyPass = c.under == 0 && !a.byRedirect;
  return !anyPass || (r.Noun == "ANY" && r.Object == "ANY");
}

}  // namespace

// Typed lines reach some filing keys; the redirects of commands that can
// run reach more, until nothing changes.
void Facts::FindRunnableCommands() {
  for (const AuthorCommand& c : d.commands)
    if (!arrivals.count(c.under)) arrivals[c.under] = TypedArrivals(g, c.under);
  runs.assign(d.commands.size(), false);
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t i = 0; i < d.commands.size(); ++i) {
      const AuthorCommand& c = d.commands[i];
      if (runs[i] || !MatchesArrivals(c, arrivals[c.under])) continue;
      runs[i] = grew = true;
      if (!c.hasRedirect) continue;
      Arrivals& to = arrivals[c.redirectUnder];
      to.reached = to.byRedirect = true;
      std::string verb = c.redirect.Verb.str();
      if (verb == "VERB" || verb == "NOUN" || verb == "OBJECT" || verb == "NAME")
        to.anyWord = true;
      else
        to.words.insert(verb);
    }
  }
}

// Exits and key actions lead on from a reached room; a command that moves
// the player or opens a passage does once a room it can run in is reached.
void Facts::FindReachableRooms(const std::array<VariableValues, kVariableCount>& variables) {
  if (g.IsRoom(g.StartRoom)) reachableRooms.insert(g.StartRoom);
  for (bool grew = true; grew;) {
    std::size_t before = reachableRooms.size();
    std::vector<int> work(reachableRooms.begin(), reachableRooms.end());
    while (!work.empty()) {
      const RoomRecord& r = g.Rooms[work.back()];
      work.pop_back();
      auto reach = [&](int to) {
        if (g.IsRoom(to) && reachableRooms.insert(to).second) work.push_back(to);
      };
      for (int to : r.Exits) reach(to);
      if (r.KeyNoun == 0 || g.IsNoun(r.KeyNoun)) reach(r.KeyDestination);
    }
    for (const TokenUse& t : tokens) {
      if (!RunsInReachedRoom(t)) continue;
      auto reach = [&](int to) {
        if (g.IsRoom(to)) reachableRooms.insert(to);
      };
      const RoomSet moves = MovesTo(g, t);
      for (int r = kFirstRoom; g.IsRoom(r); ++r)
        if (moves.rooms.test(r)) reach(r);
      reach(OpensPassageTo(g, t));
      if (Is(t, T::GoToVariable) && t.p1 >= 0 && t.p1 < kVariableCount) {
        const VariableValues& v = variables[t.p1];
        for (int r = kFirstRoom; v.unknown && r <= g.MaxRoom; ++r) reach(r);
        for (int r : v.values) reach(r);
      }
    }
    grew = reachableRooms.size() != before;
  }
}

namespace {

// Whether the token puts object p1 somewhere, or the command's noun.
bool BringsIntoPlay(const TokenUse& t) {
  return In(t.code, {CodeOf(T::MoveToVariable), CodeOf(T::Carry), CodeOf(T::Wear), CodeOf(T::Bring),
                     CodeOf(T::BringHere), CodeOf(T::PutHere), CodeOf(T::MoveBeside)}) ||
         (Is(t, T::MoveTo) && t.p2 != LOC_NOWHERE);
}
bool BringsNounIntoPlay(const TokenUse& t) {
  return In(t.code,
            {CodeOf(T::CarryNoun), CodeOf(T::WearNoun), CodeOf(T::BringNoun),
             CodeOf(T::BringNounHere), CodeOf(T::PutNounHere), CodeOf(T::MoveNounBeside)}) ||
         (Is(t, T::MoveNounTo) && t.p1 != LOC_NOWHERE);
}

}  // namespace

// The objects somewhere at the start, and those a command moves.
void Facts::FindObjectsInPlay(const std::array<VariableValues, kVariableCount>& variables) {
  auto all = [&] {
    for (int n = kFirstNoun; g.IsNoun(n); ++n) inPlay.insert(n);
    for (int n = kFirstCreature; g.IsCreature(n); ++n) inPlay.insert(n);
  };
  auto named = [&](const Word& word) {
    for (int n = kFirstNoun; g.IsNoun(n); ++n)
      if (g.Nouns[n - kFirstNoun].Name == word) inPlay.insert(n);
    for (int n = kFirstCreature; g.IsCreature(n); ++n)
      if (g.Creatures[n - kFirstCreature].Name == word) inPlay.insert(n);
  };
  for (int n = kFirstNoun; g.IsNoun(n); ++n)
    if (g.Nouns[n - kFirstNoun].Location != LOC_NOWHERE) inPlay.insert(n);
  for (int n = kFirstCreature; g.IsCreature(n); ++n)
    if (g.Creatures[n - kFirstCreature].Location != LOC_NOWHERE) inPlay.insert(n);
  for (const TokenUse& t : tokens) {
    if (!Runs(t)) continue;
    if (BringsIntoPlay(t)) inPlay.insert(t.p1);
    if (Is(t, T::Swap)) inPlay.insert({t.p1, t.p2});
    if (Is(t, T::CarryVariable) && t.p1 >= 0 && t.p1 < kVariableCount) {
      if (variables[t.p1].unknown) all();
      inPlay.insert(variables[t.p1].values.begin(), variables[t.p1].values.end());
    }
    if (Is(t, T::MoveAllFrom) && t.p1 == LOC_NOWHERE && t.p2 != LOC_NOWHERE)
      for (int n = kFirstNoun; g.IsNoun(n); ++n) inPlay.insert(n);
    // The command's noun: whatever the player names when the command takes
    // any noun, else the objects its noun word names.
    if (BringsNounIntoPlay(t)) {
      const Word& noun = d.commands[t.command].record.Noun;
      if (noun == "ANY") all();
      named(noun);
    }
  }
}

bool Facts::RunsInReachedRoom(const TokenUse& t) const {
  if (!Runs(t)) return false;
  if (t.where.any) return !reachableRooms.empty();
  for (int r : reachableRooms)
    if (t.where.rooms.test(r)) return true;
  return false;
}

bool Facts::IsLocation(int v) const {
  return v == LOC_NOWHERE || v == LOC_CARRIED || v == LOC_WORN || g.IsRoom(v) || IsObject(v);
}

std::string Facts::MessageMistake(int m) const {
  if (m < 1 || m > kMaxMessages)
    return "there is no message " + std::to_string(m) + " (messages are 1..250)";
  if (!d.messages[m]) return "message " + std::to_string(m) + " does not exist";
  if (IsEmpty(d.messages[m])) return "message " + std::to_string(m) + " has no text";
  return "";
}

bool Facts::IsBlankRoom(int r) const {
  const RoomRecord& room = g.Rooms[r];
  bool noExits = std::all_of(room.Exits.begin(), room.Exits.end(), [](int e) { return e == 0; });
  return room.Name == "none" && noExits && !d.roomTexts[r].description;
}

bool Facts::IsBlankObject(int n) const {
  if (g.IsNoun(n)) {
    const NounRecord& r = g.Nouns[n - kFirstNoun];
    return r.Name == "none" && r.Location == 0 && !d.nounTexts[n - kFirstNoun].description;
  }
  const CreatureRecord& r = g.Creatures[n - kFirstCreature];
  return r.Name == "none" && r.Location == 0 && !d.creatureTexts[n - kFirstCreature];
}

bool IsEmpty(const Text& t) {
  if (!t) return true;
  if (t->pastTheEnd > 0) return false;  // it stops the game: said on its own
  return std::all_of(t->begin(), t->end(), [](const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
  });
}

std::vector<std::string> WordsOf(std::string_view list) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < list.size()) {
    std::size_t j = list.find(' ', i);
    if (j == std::string_view::npos) break;  // the last word has no blank after it
    if (j > i && i > 0 && list[i - 1] == ' ') words.emplace_back(list.substr(i, j - i));
    i = j + 1;
  }
  return words;
}

std::string Labelled(int n, std::string_view name) {
  return ObjectName(n) + (name == "none" ? "" : " (" + std::string(name) + ")");
}

std::string ObjectName(int n) {
  if (n >= kFirstRoom && n <= kLastRoom) return "room " + std::to_string(n);
  if (n >= kFirstNoun && n <= kLastNoun) return "noun " + std::to_string(n);
  if (n >= kFirstCreature && n <= kLastCreature) return "creature " + std::to_string(n);
  return std::to_string(n);
}

}  // namespace plove::toolkit::check
