// Numbers the game does not have, texts that print nothing, and questions
// that cannot be asked or answered.
#include <algorithm>

#include "toolkit/checks/check_facts.h"
#include "toolkit/description/tokens.h"

namespace plove::toolkit::check {

namespace {

std::string Num(int n) {
  return std::to_string(n);
}

// "" for one of the count numbers from 0 on; else that there is no such.
std::string NoneSuch(int v, int count, const std::string& what) {
  // The last valid number is count - 1: with 26 counters, 25 passes and 26 gives "there is no
  // counter 26 (counters are 0..25)".
  return v >= 0 && v < count ? ""
                             : "there is no " + what + " " + Num(v) + " (" + what + "s are 0.." +
                                   Num(count - 1) + ")";
}

// What is wrong with a parameter value of a kind, or "".
std::string Mistake(const Facts& f, ParamKind kind, int v) {
  // An empty result means the value is fine, and callers test for that. The record and text arrays
  // are indexed only after IsRoom, IsNoun or IsCreature has accepted the number.
  const Game& g = f.g;
  const std::string rooms = " (rooms are 2.." + Num(g.MaxRoom) + ")";
  switch (kind) {
    case ParamKind::Room:
      // With a MaxRoom of 50, a value of 60 that is no room gives "60 is no room of the game
      // (rooms are 2..50)".
      return g.IsRoom(v) ? "" : Num(v) + " is no room of the game" + rooms;
    case ParamKind::RoomOrNone:
      // 0 is let through here as "no room", which the plain Room kind leaves to IsRoom.
      return v == 0 || g.IsRoom(v) ? "" : Num(v) + " is no room of the game" + rooms;
    case ParamKind::Noun:
      return g.IsNoun(v) ? "" : Num(v) + " is no noun of the game";
    case ParamKind::Creature:
      return g.IsCreature(v) ? "" : Num(v) + " is no creature of the game";
    case ParamKind::Object:
      return f.IsObject(v) ? "" : Num(v) + " is no noun or creature of the game";
    case ParamKind::Location:
      return f.IsLocation(v) ? ""
                             : Num(v) + " is no location of the game (0 nowhere, 1 carried, " +
                                   "1000 worn, a room, a noun or a creature)";
    case ParamKind::Message:
      return f.MessageMistake(v);
    case ParamKind::Flag:
      return NoneSuch(v, kFlagCount, "flag");
    case ParamKind::Counter:
      return NoneSuch(v, kCounterCount, "counter");
    case ParamKind::Variable:
      return NoneSuch(v, kVariableCount, "variable");
    case ParamKind::Direction:
      // Directions count from 1, so NoneSuch, which counts from 0, does not fit them.
      return v >= 1 && v <= kDirectionCount ? ""
                                            : Num(v) + " is no exit (exits are 1.." +
                                                  Num(kDirectionCount) + ", north to exit)";
    case ParamKind::Addressee:
      return v == ADDRESSEE_ANYONE || v == ADDRESSEE_EVERYONE || g.IsCreature(v)
                 ? ""
                 : Num(v) + " is no creature of the game, nor 106 (anyone) or 107 (everyone)";
    case ParamKind::Describable:
      // Existence alone is not enough for this kind: the thing must also have something to print.
      // Room texts are indexed by the room number itself, noun and creature texts by their
      // distance from the first number.
      if (g.IsRoom(v))
        return IsEmpty(f.d.roomTexts[v].description)
                   ? "room " + Num(v) + " has no description (it prints \"Sorry, I can't " +
                         "describe that.\")"
                   : "";
      // Either text will do for a noun, so it is reported only when the description and the short
      // text are both empty. Creatures follow the same rule.
      if (g.IsNoun(v))
        return IsEmpty(f.d.nounTexts[v - kFirstNoun].description) &&
                       g.Nouns[v - kFirstNoun].ShortDescr.empty()
                   ? "noun " + Num(v) + " has neither a description nor a short text"
                   : "";
      if (g.IsCreature(v))
        return IsEmpty(f.d.creatureTexts[v - kFirstCreature]) &&
                       g.Creatures[v - kFirstCreature].ShortDescr.empty()
                   ? "creature " + Num(v) + " has neither a description nor a short text"
                   : "";
      return Num(v) + " is no room, noun or creature of the game";
    // MessageRange ends up here as well, because its two numbers have to be judged together;
    // FindMissingNumbers does that itself.
    default:  // numbers the engine takes as they are
      break;
  }
  return "";
}

// The token as the author writes it: "go_to 60".
std::string Written(const TokenUse& t) {
  // A code without a token entry is written as its number, so the finding still shows something to
  // look for.
  const TokenSpec* info = TokenByCode(t.code);
  std::string s = info ? info->name : Num(t.code);
  int params = TokenArgCount(t.code);
  if (params >= 1) s += " " + Num(t.p1);
  if (params == 2) s += " " + Num(t.p2);
  return s;
}

Place TokenPlace(const TokenUse& t) {
  return {Place::Kind::Command, t.command, "", t.word};
}

// The numbers records hold in their fields.
void FindMissingFieldNumbers(const Facts& f, std::vector<Finding>& out) {
  const Game& g = f.g;
  // The text in what is built before each call, even when ok is true, so building it must not
  // depend on the number being valid.
  auto check = [&](Place::Kind kind, int n, const char* field, bool ok, const std::string& what) {
    if (!ok) out.push_back({{kind, n, field, 0}, std::string(field) + " " + what});
  };
  auto nounOrNone = [&](Place::Kind kind, int n, const char* field, int v) {
    check(kind, n, field, v == 0 || g.IsNoun(v), Num(v) + " is no noun of the game");
  };
  auto location = [&](Place::Kind kind, int n, int v) {
    check(kind, n, "location", f.IsLocation(v),
          Num(v) + " is no room, noun or creature of the game");
  };
  for (int r = kFirstRoom; g.IsRoom(r); ++r) {
    const RoomRecord& room = g.Rooms[r];
    check(Place::Kind::Room, r, "key_destination",
          room.KeyDestination == 0 || g.IsRoom(room.KeyDestination),
          Num(room.KeyDestination) + " is no room of the game");
    nounOrNone(Place::Kind::Room, r, "key_noun", room.KeyNoun);
    // Values up to 1 need no noun; anything larger is taken as the number of one particular noun
    // and must exist.
    check(Place::Kind::Room, r, "light_needed", room.LightNeeded <= 1 || g.IsNoun(room.LightNeeded),
          Num(room.LightNeeded) + " is no noun of the game (1: any light)");
    // Only rooms the player can get to are reported, since the missing text shows on arrival. This
    // needs reachableRooms to be filled already.
    if (f.reachableRooms.count(r) && IsEmpty(f.d.roomTexts[r].description))
      out.push_back({{Place::Kind::Room, r, "description", 0},
                     Labelled(r, room.Name.view()) +
                         " has no description: arriving there prints \"Sorry, " +
                         "I can't describe that.\""});
  }
  for (int n = kFirstNoun; g.IsNoun(n); ++n) {
    const NounRecord& noun = g.Nouns[n - kFirstNoun];
    location(Place::Kind::Noun, n, noun.Location);
    nounOrNone(Place::Kind::Noun, n, "key", noun.KeyNoun);
  }
  for (int n = kFirstCreature; g.IsCreature(n); ++n) {
    const CreatureRecord& c = g.Creatures[n - kFirstCreature];
    location(Place::Kind::Creature, n, c.Location);
    nounOrNone(Place::Kind::Creature, n, "kill_weapon", c.KillWeapon);
  }
  // There is only one header, so the place carries 0 as its number. A treasure room of 0 means
  // none.
  check(Place::Kind::Header, 0, "treasure_room", g.TreasureRoom == 0 || g.IsRoom(g.TreasureRoom),
        Num(g.TreasureRoom) + " is no room of the game");
}

// What a reply typed at the keyboard cannot hold, or "".
std::string Untypable(const std::string& answer) {
  // Only a leading "-" matters, so "-A" is refused and "A-1" passes. The caller must strip leading
  // blanks first, or " -A" would slip through.
  if (!answer.empty() && answer[0] == '-')
    return "begins with \"-\", which typed first gives the reply UP";
  // Reading the characters as unsigned keeps those above 127 from turning negative, which would
  // make them fail the test for control characters below.
  for (unsigned char c : answer) {
    if (c >= 'a' && c <= 'z') return "has small letters, and a typed reply comes in capitals";
    if (c == '\\') return "has a backslash, which typed comes in as a blank";
    if (c == '+') return "has \"+\", which typed gives the reply DOWN";
    if (c < ' ' || c == 127) return "has a character no key types";
  }
  return "";
}

bool IsBlank(std::string_view s) {
  // An empty text counts as blank too, because nothing is found in it. Tabs are not blanks here.
  return s.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

void FindMissingNumbers(const Facts& f, std::vector<Finding>& out) {
  for (const TokenUse& t : f.tokens) {
    // A code with no spec tells nothing about its parameters, so the token is skipped.
    const TokenSpec* spec = FindToken(t.code);
    if (!spec) continue;
    // The second parameter is looked at only when the first is fine, so a token gives at most one
    // finding.
    std::string what = Mistake(f, spec->param1, t.p1);
    if (what.empty()) what = Mistake(f, spec->param2, t.p2);
    if (spec->param1 == ParamKind::MessageRange) {
      // A range from 5 to 3 is empty, while one from 5 to 5 holds a single message.
      if (t.p1 > t.p2) what = "the range " + Num(t.p1) + ".." + Num(t.p2) + " is empty";
      // The loop ends at the first message with a mistake, and what being set by an empty range
      // keeps it from starting. The cap holds it to kMaxMessages + 1 steps however wide the range
      // is.
      for (int m = t.p1; what.empty() && m <= t.p2 && m <= t.p1 + kMaxMessages; ++m)
        what = f.MessageMistake(m);
    }
    if (!what.empty()) out.push_back({TokenPlace(t), Written(t) + ": " + what});
  }
  FindMissingFieldNumbers(f, out);
}

void FindBadQuestions(const Facts& f, std::vector<Finding>& out) {
  const Game& g = f.g;
  for (const TokenUse& t : f.tokens) {
    if (t.code != CodeOf(Token::AskQuestion)) continue;
    int q = t.p1;
    std::string what;
    // The range test must stay first, because q indexes Questions and Answers in the branches
    // after it.
    if (q < 1 || q > kMaxQuestions)
      what = "there is no question " + Num(q) + " (questions are 1.." + Num(kMaxQuestions) + ")";
    else if (g.Questions[q] == "NONE")
      what = "question " + Num(q) + " is not given: the token asks nothing and the answer " +
             "counts as wrong";
    else if (IsBlank(g.Questions[q].view()))
      what = "question " + Num(q) + " has no question text";
    else if (IsBlank(g.Answers[q].view()))
      what = "question " + Num(q) + " has no answer: only an empty reply counts as right";
    if (!what.empty()) out.push_back({TokenPlace(t), Written(t) + ": " + what});
  }
  // This second pass goes by question and not by token, so a given question is checked even when
  // no command asks it.
  for (int q = 1; q <= kMaxQuestions; ++q) {
    if (g.Questions[q] == "NONE") continue;
    std::string answer(g.Answers[q].view());
    // For an answer of blanks alone the search gives npos, and erase then empties the string.
    // Untypable accepts an empty answer, so that case is reported only by the loop above.
    answer.erase(0, answer.find_first_not_of(' '));
    std::string why = Untypable(answer);
    if (!why.empty())
      out.push_back({{Place::Kind::Question, q, "answer", 0},
                     "the answer \"" + answer + "\" can never be typed: it " + why});
  }
}

}  // namespace plove::toolkit::check
