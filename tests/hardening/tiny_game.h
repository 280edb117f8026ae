// The small game the hardening tests break: two rooms, a box holding a
// coin, a cat, a question and a few author commands, and a walk that
// touches all of them.
#pragma once

#include <string>

namespace plove::hardening {

inline const std::string kTinyYaml = R"(game: TINY
header:
  start_room: 2
  treasure_room: 3
  max_score: 20
verbs:
  DUMMY_VERB1: [ZAP]
  DUMMY_VERB2: [POKE]
  DUMMY_VERB3: [RIDDLE]
questions:
  1: {question: 'Password? ', answer: SWORDFISH}
messages:
  1: Zap!
  2: Poke!
  3: Right!
rooms:
  2:
    name: Hall
    exits: {north: 3}
    description: A bare hall.
    help: Try the cellar.
  3:
    name: Cellar
    exits: {south: 2}
    description: A damp cellar.
nouns:
  200:
    name: BOX
    short: A wooden box
    location: 2
    openable: true
    open: true
    size: 50
    weight: 5
    movable: true
    description: A plain box.
  201:
    name: COIN
    short: A gold coin
    location: 200
    size: 1
    weight: 1
    movable: true
    points: 10
creatures:
  300:
    name: CAT
    short: A grey cat
    location: 3
    gender: 1
    description: A sleepy cat.
commands:
  - verb: DUMMY_VERB1
    tokens: [before_verb, message 1, stop_verb]
  - verb: DUMMY_VERB3
    tokens: [before_verb, ask_question 1, answer_right, message 3, stop_verb]
  - verb: DUMMY_VERB2
    tokens: [before_verb, message 2, stop_verb]
)";

// Touches every room, noun, creature and command of the tiny game.
inline const std::string kTinyWalk =
    "look\nhelp\nzap\npoke\nriddle\nswordfish\nget all\nlook in box\nx box\ni\nn\nx cat\n"
    "drop all\ns\nscore\nquit\ny\n";

}  // namespace plove::hardening
