// A world for the author command engine: short messages "m1", "m2", ...
// to show which actions ran and in what order, and helpers that build a
// command and run one author command pass on parsed words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commands/engine.h"
#include "database/tokens.h"
#include "parser/vocabulary.h"
#include "support/game_fixture.h"
#include "verbs/messages.h"

namespace plove::testing {

class EngineFixture : public GameFixture {
 protected:
  explicit EngineFixture(bool plain = true) : GameFixture(plain) {
    WriteMessages(20);
    AddRoom(2, "Hall");
    AddRoom(3, "Cellar");
    Start(2);
  }

  // Messages 1..count read "m1".."mN"; message k is line k of the file.
  void WriteMessages(int count) {
    WriteDescriptions(Messages(count));
    for (int k = 1; k <= count; ++k) g.MessageDescr[k] = {static_cast<std::int16_t>(k), 1};
  }
  // Adds the lines as message n (after messages 1..20).
  void WriteMessageLines(int n, std::initializer_list<std::string_view> lines) {
    std::vector<std::string> texts = Messages(20);
    texts.insert(texts.end(), lines.begin(), lines.end());
    WriteDescriptions(texts);
    g.MessageDescr[n] = {21, static_cast<std::int16_t>(lines.size())};
  }

  // A small world for the condition and action tests. The player, in the
  // Hall (2), carries the lit LAMP (200), the closed BAG (204) with the GEM
  // (205) in it and the STONE (207), and wears the RING (203); the open BOX
  // (201) in the Hall holds the COIN (202); the NOTE (206) is nowhere; BOB
  // (300) follows the player, ANN (301) waits in the Cellar (3, dark).
  void BuildWorld() {
    g.EditRoom(3).LightNeeded = 1;
    NounRecord& lamp = AddNoun(200, "LAMP", LOC_CARRIED);
    lamp.On = lamp.Movable = lamp.LightSource = true;
    lamp.Points = 5;
    lamp.Weight = 3;
    NounRecord& box = AddNoun(201, "BOX", 2);
    box.Open = true;
    box.Points = -5;
    box.Weight = 10;
    AddNoun(202, "COIN", 201).Weight = 1;
    NounRecord& ring = AddNoun(203, "RING", LOC_WORN);
    ring.Locked = ring.Edible = ring.Drinkable = ring.Poisonous = true;
    AddNoun(204, "BAG", LOC_CARRIED);
    NounRecord& gem = AddNoun(205, "GEM", 204);
    gem.Points = 9;
    gem.Weight = 2;
    AddNoun(206, "NOTE", LOC_NOWHERE);
    AddNoun(207, "STONE", LOC_CARRIED).Points = -5;
    AddCreature(300, "BOB", 2).FollowsPlayer = true;
    AddCreature(301, "ANN", 3);
    g.NounNum = 201;
    g.ObjectNum = 200;
  }

  int Verb(std::string_view word) { return VerbNumber(VerbIndex(g, word)); }

  // A command filed under the verb word's number.
  CommandRecord& Cmd(std::string_view verb, std::string_view noun, std::string_view object,
                     std::initializer_list<int> tokens) {
    return AddCommand(Verb(verb), verb, noun, object, tokens);
  }
  CommandRecord& AnyCmd(std::initializer_list<int> tokens) {
    return AddCommand(0, "ANY", "ANY", "ANY", tokens);
  }

  // One author command pass over the parsed words; returns what it printed.
  std::string Pass(std::string_view verb, std::string_view noun = "", std::string_view object = "",
                   bool beforeVerb = true) {
    g.VerbWord = verb;
    g.NounWord = noun;
    g.ObjectWord = object;
    verbAfter = AuthorCommandPass(g, beforeVerb ? Pass::BeforeVerb : Pass::AfterVerb);
    return Output();
  }
  VerbAfterPass verbAfter = VerbAfterPass::Runs;  // what the last Pass left for the verb

  // The tokens of one token with its parameters, as many as its code takes.
  std::vector<int> Token(int code, int p1 = 0, int p2 = 0) {
    std::vector<int> t{code};
    if (TokenArgCount(code) >= 1) t.push_back(p1);
    if (TokenArgCount(code) == 2) t.push_back(p2);
    return t;
  }
  // Fills a command's token words from a list (the rest stays 0).
  static void SetTokens(CommandRecord& c, const std::vector<int>& words) {
    c.Tokens.fill(0);
    for (std::size_t k = 0; k < words.size() && k < kTokenWords; ++k)
      c.Tokens[k + 1] = static_cast<std::int16_t>(words[k]);
  }

 private:
  static std::vector<std::string> Messages(int count) {
    std::vector<std::string> texts;
    for (int k = 1; k <= count; ++k) texts.push_back('m' + std::to_string(k));
    return texts;
  }
};

}  // namespace plove::testing
