// TURN, PUSH, PULL, PLAY and CHANGE_LOCATIONS. They share one pattern:
// find the noun, make sure it is here, let it set off the room's key
// action, else show the noun's own text for the action or a fixed reply.
#include "verbs/manipulation.h"

#include "console/window.h"
#include "database/locations.h"
#include "database/text.h"
#include "parser/nouns.h"
#include "verbs/food_light.h"
#include "verbs/helpers.h"
#include "verbs/messages.h"
#include "verbs/movement.h"

namespace plove {

namespace {

// What a member of the family needs from the noun. A member without a
// capability flag (CHANGE_LOCATIONS) accepts any present noun.
struct Member {
  bool NounRecord::*capability;
  std::array<DescrRef, 100> Game::*texts;
  MessageKind textKind;
};

constexpr Member kTurn{&NounRecord::Turnable, &Game::TurnDescr, MessageKind::TurnDescr};
constexpr Member kPush{&NounRecord::Pushable, &Game::PushDescr, MessageKind::PushDescr};
constexpr Member kPull{&NounRecord::Pullable, &Game::PullDescr, MessageKind::PullDescr};
constexpr Member kPlay{&NounRecord::Playable, &Game::PlayDescr, MessageKind::PlayDescr};
constexpr Member kChange{nullptr, nullptr, MessageKind::NounDescr};  // prints no text

// What is left for the member to say once the shared steps are done.
enum class Outcome { Done, Creature, NotANoun, NoDescription, Cannot };

struct Target {
  Word word;  // lower case once looked up
  int number = 0;
};

Target LookUp(Game& g, std::string_view word) {
  Target t{Word(word), 0};
  t.number = FindObject(g, t.word);
  LowerCase(t.word);
  return t;
}

// PLAY WITH BALL: the object word stands in when the noun names nothing.
Target LookUpOrObject(Game& g, std::string_view noun) {
  Word w(noun);
  if (FindObject(g, w) == 0 && !g.ObjectWord.empty()) w = g.ObjectWord;
  return LookUp(g, w);
}

bool HasText(const DescrRef& d) {
  return d.Start >= 1 && d.Lines >= 1;
}

bool Capable(Game& g, const Member& m, int n) {
  return m.capability == nullptr || g.Noun(n).*m.capability;
}

// The shared steps after the lookup: presence, creatures, the key action
// and the noun's own text.
Outcome Manipulate(Game& g, const Member& m, const Target& t) {
  const ObjectNumber loc = LocationOf(g, t.number);
  if (!IsPresent(g, t.number)) {
    PrintLine(g, {"I see no ", t.word, " here."});
    return Outcome::Done;
  }
  if (g.IsCreature(t.number)) return Outcome::Creature;
  if (!g.IsNoun(t.number)) return Outcome::NotANoun;
  const RoomRecord& room = g.Room(g.PlayerRoom);
  const bool atHand = loc == g.PlayerRoom || loc == LOC_CARRIED;  // worn does not count
  const bool keyAction = g.IsRoom(room.KeyDestination) && room.KeyNoun == t.number;
  if (keyAction && Capable(g, m, t.number) && atHand) {
    EnterSpecialRoom(g, room.KeyDestination);
    return Outcome::Done;
  }
  if (m.capability == nullptr || !Capable(g, m, t.number)) return Outcome::Cannot;
  if (!HasText((g.*m.texts)[t.number - kFirstNoun])) return Outcome::NoDescription;
  PrintMessage(g, m.textKind, t.number);
  BlankLine(g);
  return Outcome::Done;
}

void PushCreature(Game& g, const Target& t) {
  const CreatureRecord& c = g.Creature(t.number);
  const int gender = GenderIndex(c.Gender);
  if (gender == 0 && c.Hostile) {
    PrintLine(g, {"I wouldn't do that if I were you..."});
  } else if (gender == 0) {
    PrintLine(g, {"The ", t.word, " makes a pleasant sound as you pat it gently on the head."});
  } else if (c.Hostile) {
    PrintLine(g, {"The ", t.word, " scowls and pushes your hand away as you reach toward ",
                  PronounObject[gender], "."});
  } else {
    PrintLine(g, {"The ", t.word, " smiles as your hand touches ", PronounObject[gender], "."});
  }
}

}  // namespace

void TurnVerb(Game& g, std::string_view noun, std::string_view prep, std::string_view object) {
  const Word n(noun), o(object), p(prep);
  if (n == "ALL" || o == "ALL") {
    RefuseAll(g);
    return;
  }
  const Target t = LookUp(g, n.empty() ? o : n);  // TURN ON LAMP
  switch (Manipulate(g, kTurn, t)) {
    case Outcome::Done:
      return;
    case Outcome::Creature:
    case Outcome::NotANoun:
      PrintLine(g, {"I don't know how to turn the ", t.word, "."});
      return;
    case Outcome::NoDescription:
      PrintLine(g, {"Turning the ", t.word, " doesn't seem to accomplish anything."});
      return;
    case Outcome::Cannot:
      break;
  }
  // A lamp without a turning text of its own is a light switch.
  if (g.Noun(t.number).LightSource) {
    p == "ON" ? LightObject(g, t.word) : ExtinguishObject(g, t.word);
  } else {
    PrintLine(g, {"You can't seem to turn the ", t.word, "."});
  }
}

void PushVerb(Game& g, std::string_view noun, std::string_view, std::string_view object) {
  const Word n(noun), o(object);
  if (n == "ALL" || o == "ALL") {
    RefuseAll(g);
    return;
  }
  const Target t = LookUp(g, n);
  switch (Manipulate(g, kPush, t)) {
    case Outcome::Done:
      return;
    case Outcome::Creature:
      PushCreature(g, t);
      return;
    case Outcome::NotANoun:
      PrintLine(g, {"Nothing happens when you touch the ", t.word, "."});
      return;
    case Outcome::NoDescription:
      PrintLine(g, {"The ", t.word, " cleverly ignores your touch."});
      return;
    case Outcome::Cannot:
      PrintLine(g, {"The ", t.word, " cleverly resists your touch."});
      return;
  }
}

void PullVerb(Game& g, std::string_view noun, std::string_view, std::string_view object) {
  const Word n(noun), o(object);
  if (n == "ALL" || o == "ALL") {
    RefuseAll(g);
    return;
  }
  const Target t = LookUp(g, n);
  switch (Manipulate(g, kPull, t)) {
    case Outcome::Done:
      return;
    case Outcome::Creature:
    case Outcome::NotANoun:
      PrintLine(g, {"Pulling the ", t.word, " doesn't seem possible."});
      return;
    case Outcome::NoDescription:
      PrintLine(g, {"Pulling the ", t.word, " doesn't seem to affect ",
                    ItThem[g.Noun(t.number).Plural ? 1 : 0], "."});
      return;
    case Outcome::Cannot:
      PrintLine(g, {"Pulling on the ", t.word, " doesn't seem to work."});
      return;
  }
}

void PlayVerb(Game& g, std::string_view noun) {
  const Word n(noun);
  if (n == "ALL") {
    RefuseAll(g);
    return;
  }
  const Target t = LookUpOrObject(g, n);
  switch (Manipulate(g, kPlay, t)) {
    case Outcome::Done:
      return;
    case Outcome::Creature:
    case Outcome::NotANoun:
      PrintLine(g, {"Playing with the ", t.word, " doesn't make much sense."});
      return;
    case Outcome::NoDescription:
    case Outcome::Cannot:
      PrintLine(g,
                {"You play with the ", t.word, " for a while, but nothing significant happens."});
      return;
  }
}

void ChangeLocationsVerb(Game& g, std::string_view noun) {
  const Word n(noun);
  if (n == "ALL") {
    RefuseAll(g);
    return;
  }
  const Target t = LookUpOrObject(g, n);
  switch (Manipulate(g, kChange, t)) {
    case Outcome::Done:
      return;
    case Outcome::Creature:
    case Outcome::NotANoun:
      PrintLine(g, {"To \"", g.TypedVerb, "\" the ", t.word, " doesn't make much sense."});
      return;
    case Outcome::NoDescription:
    case Outcome::Cannot:
      PrintLine(g, {"You ", g.TypedVerb, " the ", t.word,
                    " for a while, but nothing significant happens."});
      return;
  }
}

}  // namespace plove
