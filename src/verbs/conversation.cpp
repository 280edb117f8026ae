// The built-in answers to TELL, ASK, HELP, WAIT and YELL, for what no
// author command of the game took care of. None of them changes the game.
#include "verbs/conversation.h"

#include "console/window.h"
#include "database/text.h"
#include "parser/nouns.h"
#include "verbs/helpers.h"
#include "verbs/messages.h"

namespace plove {

namespace {

constexpr std::string_view kNothingLearnt =
    ". However, you don't learn anything that you didn't already know.";

// The checks TELL and ASK share. Returns true when it printed the answer:
// ALL refused or a creature that never talks. notTalking answers an object
// that is no creature.
bool RefuseTalk(Game& g, const Word& noun, const Word& object,
                std::initializer_list<std::string_view> notTalking) {
  if (noun == "all" || object == "all") {
    RefuseAll(g);
    return true;
  }
  if (!g.IsCreature(g.NounNum)) {
    PrintLine(g, notTalking);
    return true;
  }
  if (g.Creature(g.NounNum).Gender == 0) {
    PrintLine(g, {"The ", noun, " just listens to you, but remains strangely silent."});
    return true;
  }
  return false;
}

// Looks both words up (the parser's memory follows the lookups) and gives
// their lower-case copies for the replies.
void MessageWords(Game& g, std::string_view noun, std::string_view object, Word& n, Word& o) {
  n = noun;
  o = object;
  FindObject(g, n);
  FindObject(g, o);
  LowerCase(n);
  LowerCase(o);
}

}  // namespace

void TellCreature(Game& g, std::string_view noun, std::string_view object) {
  Word n, o;
  MessageWords(g, noun, object, n, o);
  if (RefuseTalk(g, n, o,
                 {"Talking with the ", n, " is kind of silly, since the ", n, " can't talk back."}))
    return;
  if (o.empty()) {
    PrintLine(g, {"You spend a few minutes in pleasant conversation with the ", n, kNothingLearnt});
  } else {
    PrintLine(g, {"You spend a few minutes in pleasant conversation with the ", n,
                  " chatting about the ", o, kNothingLearnt});
  }
}

void AskCreature(Game& g, std::string_view noun, std::string_view object) {
  Word n, o;
  MessageWords(g, noun, object, n, o);
  if (RefuseTalk(
          g, n, o,
          {"Asking the ", n, " questions is kind of silly, since the ", n, " can't answer back."}))
    return;
  if (o.empty()) {
    PrintLine(g, {"You must ask the ", n, " ABOUT something."});
  } else {
    PrintLine(g, {"The ", n, " tells you all about the ", o,
                  ", but you don't learn anything that you didn't already know."});
  }
}

void ShowHelp(Game& g) {
  if (g.IsRoom(g.PlayerRoom) && g.HelpDescr[g.PlayerRoom].Start > 0) {
    PrintMessage(g, MessageKind::Help, g.PlayerRoom);
  } else {
    PrintLine(g, {"Sorry, you're on your own."});
  }
}

void WaitTurn(Game& g) {
  PrintLine(g, {"Time passes..."});
}

void Yell(Game& g) {
  PrintLine(g, {"You scream until your throat is sore. Feel better?"});
}

}  // namespace plove
