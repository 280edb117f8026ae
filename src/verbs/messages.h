// Printing the author's texts from the description file. A text names the
// words of the parsed command ($NOUN$, $ADJECTIVE$ ...) and an open noun's
// description lists what it holds, so the printing sits above the parser,
// beside the listings.
#pragma once

#include <string_view>

#include "database/model.h"

namespace plove {

// The kinds of author text, each a table of the description file.
enum class MessageKind {
  Intro,
  RoomDescr,
  Special,
  Help,
  NounDescr,
  PlayDescr,
  PushDescr,
  PullDescr,
  TurnDescr,
  Text,  // what READ shows
  CreatureDescr,
  Message,
  Quote,  // a message shown in a box
};

// Prints the text of the given kind and number, with its substitutions;
// Quote collects the lines into QuoteLines.
void PrintMessage(Game& g, MessageKind kind, int n);
// The game's introduction, when it has one, once the game is loaded.
void PrintIntroduction(Game& g);
// Applies the #VAR, #CTR and $TOKEN$ substitutions to a decoded line.
void SubstituteLine(Game& g, Line& line);

}  // namespace plove
