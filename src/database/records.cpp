#include "database/records.h"

#include <bit>
#include <cstring>

namespace plove {

namespace {

std::int16_t Get16(const std::uint8_t* b, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)));
}
void Put16(std::uint8_t* b, std::size_t at, std::int16_t v) {
  auto u = static_cast<std::uint16_t>(v);
  b[at] = static_cast<std::uint8_t>(u & 0xFF);
  b[at + 1] = static_cast<std::uint8_t>(u >> 8);
}

bool GetBool(const std::uint8_t* b, std::size_t at) {
  return b[at] != 0;
}
void PutBool(std::uint8_t* b, std::size_t at, bool v) {
  b[at] = v ? 1 : 0;
}

// A length byte above the capacity keeps only the characters that fit.
template <std::size_t N>
void GetText(const std::uint8_t* b, std::size_t at, PString<N>& s) {
  s.assign_field(reinterpret_cast<const char*>(b + at + 1), b[at]);
}
template <std::size_t N>
void PutText(std::uint8_t* b, std::size_t at, const PString<N>& s) {
  b[at] = static_cast<std::uint8_t>(s.size());
  std::memcpy(b + at + 1, s.data(), s.size());
}

}  // namespace

void DecodeRoom(const std::uint8_t* b, RoomRecord& r) {
  GetText(b, 0, r.Name);
  GetText(b, 31, r.RoomVerb);
  GetText(b, 54, r.RoomSynonyms);
  for (std::size_t i = 0; i < r.Exits.size(); ++i) r.Exits[i] = Get16(b, 135 + 2 * i);
  r.KeyDestination = Get16(b, 159);
  r.Visited = GetBool(b, 161);
  r.KeyNoun = Get16(b, 162);
  r.LockedDoor = GetBool(b, 164);
  r.ContentsCount = Get16(b, 165);
  r.Points = Get16(b, 167);
  r.LightNeeded = Get16(b, 169);
  r.EndsGame = GetBool(b, 171);
  r.WinsGame = GetBool(b, 172);
  r.KillsPlayer = GetBool(b, 173);
}

void EncodeRoom(const RoomRecord& r, std::uint8_t* b) {
  std::memset(b, 0, kRoomRecordSize);
  PutText(b, 0, r.Name);
  PutText(b, 31, r.RoomVerb);
  PutText(b, 54, r.RoomSynonyms);
  for (std::size_t i = 0; i < r.Exits.size(); ++i) Put16(b, 135 + 2 * i, r.Exits[i]);
  Put16(b, 159, r.KeyDestination);
  PutBool(b, 161, r.Visited);
  Put16(b, 162, r.KeyNoun);
  PutBool(b, 164, r.LockedDoor);
  Put16(b, 165, r.ContentsCount);
  Put16(b, 167, r.Points);
  Put16(b, 169, r.LightNeeded);
  PutBool(b, 171, r.EndsGame);
  PutBool(b, 172, r.WinsGame);
  PutBool(b, 173, r.KillsPlayer);
}

void DecodeNoun(const std::uint8_t* b, NounRecord& n) {
  GetText(b, 0, n.Name);
  GetText(b, 23, n.ShortDescr);
  GetText(b, 104, n.Adjective);
  n.Plural = GetBool(b, 127);
  GetText(b, 128, n.Position);
  n.HasPlacedObjects = GetBool(b, 151);
  n.PlacedOn = Get16(b, 152);
  n.HasSynonyms = GetBool(b, 154);
  GetText(b, 155, n.Synonyms);
  n.Location = Get16(b, 236);
  n.Weight = Get16(b, 238);
  n.Size = Get16(b, 240);
  n.KeyNoun = Get16(b, 242);
  n.Pushable = GetBool(b, 244);
  n.Pullable = GetBool(b, 245);
  n.Turnable = GetBool(b, 246);
  n.Playable = GetBool(b, 247);
  n.Readable = GetBool(b, 248);
  n.On = GetBool(b, 249);
  n.Openable = GetBool(b, 250);
  n.Open = GetBool(b, 251);
  n.Lockable = GetBool(b, 252);
  n.Locked = GetBool(b, 253);
  n.Edible = GetBool(b, 254);
  n.Wearable = GetBool(b, 255);
  n.Drinkable = GetBool(b, 256);
  n.Poisonous = GetBool(b, 257);
  n.Movable = GetBool(b, 258);
  n.LightSource = GetBool(b, 259);
  n.CanShoot = GetBool(b, 260);
  n.Shots = Get16(b, 261);
  n.Points = Get16(b, 263);
  n.ContentsCount = Get16(b, 265);
  n.WinsWhenTaken = GetBool(b, 267);
}

void EncodeNoun(const NounRecord& n, std::uint8_t* b) {
  std::memset(b, 0, kNounRecordSize);
  PutText(b, 0, n.Name);
  PutText(b, 23, n.ShortDescr);
  PutText(b, 104, n.Adjective);
  PutBool(b, 127, n.Plural);
  PutText(b, 128, n.Position);
  PutBool(b, 151, n.HasPlacedObjects);
  Put16(b, 152, n.PlacedOn);
  PutBool(b, 154, n.HasSynonyms);
  PutText(b, 155, n.Synonyms);
  Put16(b, 236, n.Location);
  Put16(b, 238, n.Weight);
  Put16(b, 240, n.Size);
  Put16(b, 242, n.KeyNoun);
  PutBool(b, 244, n.Pushable);
  PutBool(b, 245, n.Pullable);
  PutBool(b, 246, n.Turnable);
  PutBool(b, 247, n.Playable);
  PutBool(b, 248, n.Readable);
  PutBool(b, 249, n.On);
  PutBool(b, 250, n.Openable);
  PutBool(b, 251, n.Open);
  PutBool(b, 252, n.Lockable);
  PutBool(b, 253, n.Locked);
  PutBool(b, 254, n.Edible);
  PutBool(b, 255, n.Wearable);
  PutBool(b, 256, n.Drinkable);
  PutBool(b, 257, n.Poisonous);
  PutBool(b, 258, n.Movable);
  PutBool(b, 259, n.LightSource);
  PutBool(b, 260, n.CanShoot);
  Put16(b, 261, n.Shots);
  Put16(b, 263, n.Points);
  Put16(b, 265, n.ContentsCount);
  PutBool(b, 267, n.WinsWhenTaken);
}

void DecodeCreature(const std::uint8_t* b, CreatureRecord& c) {
  GetText(b, 0, c.Name);
  GetText(b, 23, c.ShortDescr);
  GetText(b, 104, c.Adjective);
  c.HasSynonyms = GetBool(b, 127);
  GetText(b, 128, c.Synonyms);
  c.FollowsPlayer = GetBool(b, 209);
  c.Location = Get16(b, 210);
  c.KillWeapon = Get16(b, 212);
  c.Hostile = GetBool(b, 214);
  c.Points = Get16(b, 215);
  c.ContentsCount = Get16(b, 217);
  c.Anger = Get16(b, 219);
  c.AngerLimit = Get16(b, 221);
  c.AttackAfterTurns = Get16(b, 223);
  c.HostileTurns = Get16(b, 225);
  c.Gender = b[227];
}

void EncodeCreature(const CreatureRecord& c, std::uint8_t* b) {
  std::memset(b, 0, kCreatureRecordSize);
  PutText(b, 0, c.Name);
  PutText(b, 23, c.ShortDescr);
  PutText(b, 104, c.Adjective);
  PutBool(b, 127, c.HasSynonyms);
  PutText(b, 128, c.Synonyms);
  PutBool(b, 209, c.FollowsPlayer);
  Put16(b, 210, c.Location);
  Put16(b, 212, c.KillWeapon);
  PutBool(b, 214, c.Hostile);
  Put16(b, 215, c.Points);
  Put16(b, 217, c.ContentsCount);
  Put16(b, 219, c.Anger);
  Put16(b, 221, c.AngerLimit);
  Put16(b, 223, c.AttackAfterTurns);
  Put16(b, 225, c.HostileTurns);
  b[227] = c.Gender;
}

void DecodeCommand(const std::uint8_t* b, CommandRecord& c) {
  c.VerbNumber = Get16(b, 0);
  GetText(b, 2, c.Verb);
  GetText(b, 25, c.Noun);
  GetText(b, 48, c.Object);
  c.Tokens[0] = 0;
  // The tokens are stored as the machine holds them on a little-endian
  // one: a full game has 400 commands of 30 each to read at the start.
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&c.Tokens[1], b + 71, 2 * kTokenWords);
  } else {
    for (int k = 1; k <= kTokenWords; ++k) c.Tokens[k] = Get16(b, 71 + 2 * (k - 1));
  }
}

void EncodeCommand(const CommandRecord& c, std::uint8_t* b) {
  std::memset(b, 0, kCommandRecordSize);
  Put16(b, 0, c.VerbNumber);
  PutText(b, 2, c.Verb);
  PutText(b, 25, c.Noun);
  PutText(b, 48, c.Object);
  for (int k = 1; k <= kTokenWords; ++k) Put16(b, 71 + 2 * (k - 1), c.Tokens[k]);
}

Line DecodeLine(std::string_view stored) {
  Line line(stored);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != ' ')
      line.at(i) = static_cast<char>(static_cast<unsigned char>(line[i]) - (i + 1));
  }
  return line;
}

Line EncodeLine(std::string_view plain) {
  Line line(plain);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != ' ')
      line.at(i) = static_cast<char>(static_cast<unsigned char>(line[i]) + (i + 1));
  }
  return line;
}

}  // namespace plove
