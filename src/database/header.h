// The header file of a game (GAME.DA1): one value a line, in the order of
// this list, which the loader reads and the game toolkit's packer writes.
#pragma once

#include "database/model.h"

namespace plove {

// The header holds the game's settings (game) and where its texts and
// commands lie in the other files (layout); to the loader both are the
// game it loads. The visitor takes:
//   Number(std::int16_t&), Byte(std::uint8_t&), Text(StoredLine&), Descr(DescrRef&),
//   SaysTrue(bool&) for a truth the line gives only by "TRUE",
//   NotFalse(bool&) for one that any line but "FALSE" gives,
//   Unused() for a number the game does not use, and
//   Declared(what, value, fits, limit) after a number that bounds a table,
//   for the reader to refuse what the tables cannot hold.
template <typename Game1, typename Game2, typename V>
void HeaderFields(Game1& game, Game2& layout, V& v) {
  v.Number(game.StartRoom);
  v.Number(game.TreasureRoom);
  v.Unused();
  v.Unused();
  v.Number(game.MaxScore);
  v.Number(game.MaxRoom);
  v.Declared("rooms up to", game.MaxRoom, game.MaxRoom <= kLastRoom, "rooms up to 199");
  v.Number(game.MaxNoun);
  v.Declared("nouns up to", game.MaxNoun, game.MaxNoun <= kLastNoun, "nouns up to 299");
  v.Number(game.MaxCreature);
  v.Declared("creatures up to", game.MaxCreature,
             game.MaxCreature <= 0 ||
                 (game.MaxCreature >= kFirstCreature && game.MaxCreature <= kLastCreature),
             "creatures 300 to 399 (0 for none)");
  v.Number(layout.CommandCount);
  v.Declared("author commands:", layout.CommandCount,
             layout.CommandCount >= 0 && layout.CommandCount <= kMaxCommands, "0 to 400");
  v.Number(game.CarriedCount);
  v.Number(game.WornCount);
  v.Descr(layout.IntroDescr);
  for (int q = 1; q <= kMaxQuestions; ++q) {
    v.Text(game.Questions[q]);
    v.Text(game.Answers[q]);
  }
  v.SaysTrue(layout.HasAuthorCommands);
  if (layout.HasAuthorCommands) {
    for (int k = 0; k < kIndexCount; ++k) {
      v.Number(layout.StartIndex[k]);
      v.Number(layout.EndIndex[k]);
    }
  }
  for (auto& synonyms : game.VerbSynonyms) v.Text(synonyms);
  for (int m = 1; m <= kMaxMessages; ++m) v.Descr(layout.MessageDescr[m]);
  for (int r = kFirstRoom; r <= game.MaxRoom; ++r) {
    v.Descr(layout.RoomDescr[r]);
    v.Descr(layout.HelpDescr[r]);
    v.Descr(layout.SpecialDescr[r]);
  }
  for (int i = 0; i <= game.MaxNoun - kFirstNoun; ++i) {
    v.Descr(layout.NounDescr[i]);
    v.Descr(layout.PushDescr[i]);
    v.Descr(layout.PullDescr[i]);
    v.Descr(layout.ReadText[i]);
    v.Descr(layout.TurnDescr[i]);
    v.Descr(layout.PlayDescr[i]);
  }
  if (game.MaxCreature > 0)
    for (int i = 0; i <= game.MaxCreature - kFirstCreature; ++i) v.Descr(layout.CreatureDescr[i]);
  v.Byte(game.StatusMode);
  v.Number(game.Hour);
  v.Number(game.Minute);
  v.NotFalse(game.IsPM);
  v.NotFalse(game.Clock24);
  v.Byte(game.MaxMinutesPerTurn);
}

}  // namespace plove
