/*
 * Pins the byte layout of room, noun, creature and command records, and the coding of text lines.
 * Each layout test fills a record, encodes it into a buffer, checks the bytes at literal offsets,
 * then decodes the buffer into a fresh record and compares fields. The literal offsets are needed
 * because an encoder and a decoder that agreed on a wrong place would still pass a round trip.
 * Room, noun and creature decoding shares one text store, while command decoding takes none.
 */
#include "database/records.h"

#include <gtest/gtest.h>

#include <vector>

namespace plove {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Where the decoded records' texts are kept until the tests end.
TextStore texts;

// Reads two bytes, low byte first, as a signed number: FE FF gives 0xFFFE, which the cast turns
// into -2. Both at and at + 1 must lie inside the buffer.
std::int16_t At16(const Bytes& b, std::size_t at) {
  return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}
// Reads a text stored as a length byte followed by its characters, so "LAMP" at offset 0 is a 4
// and then bytes 1 to 4. Padding after the text is not looked at.
std::string TextAt(const Bytes& b, std::size_t at) {
  return std::string(reinterpret_cast<const char*>(&b[at + 1]), b[at]);
}

// The tests below size their buffers by these constants, so a field list that grew past its
// constant would let an encoder write beyond the end.
TEST(RecordsTest, FieldListsFillTheirRecordsExactly) {
  const RecordSizes sizes = MeasureRecords();
  EXPECT_EQ(sizes.room, kRoomRecordSize);
  EXPECT_EQ(sizes.noun, kNounRecordSize);
  EXPECT_EQ(sizes.creature, kCreatureRecordSize);
  EXPECT_EQ(sizes.command, kCommandRecordSize);
}

TEST(RecordsTest, RoomLayoutAndRoundTrip) {
  RoomRecord r;
  r.Name = "Great\\Hall";
  r.RoomVerb = "SPECIAL";
  r.RoomSynonyms = " CLIMB SCALE ";
  // Different values in the slots make swapped exits visible. The last slot is then changed to
  // 1012 and lands at 135 + 2 * 11 = 157.
  for (int i = 0; i < 12; ++i) r.Exits[i] = static_cast<std::int16_t>(i + 1);
  r.Exits[11] = 1012;
  r.KeyDestination = 7;
  r.Visited = true;
  r.KeyNoun = 205;
  r.LockedDoor = true;
  r.ContentsCount = -2;
  r.Points = 15;
  r.LightNeeded = 203;
  r.KillsPlayer = true;
  // The 0xEE fill exposes bytes the encoder leaves unwritten. The name takes its length byte and
  // bytes 1 to 10, so byte 11 is the first padding byte and must be cleared to 0.
  Bytes b(kRoomRecordSize, 0xEE);
  EncodeRoom(r, b.data());
  EXPECT_EQ(TextAt(b, 0), "Great\\Hall");
  EXPECT_EQ(TextAt(b, 31), "SPECIAL");
  EXPECT_EQ(TextAt(b, 54), " CLIMB SCALE ");
  EXPECT_EQ(At16(b, 135), 1);
  EXPECT_EQ(At16(b, 157), 1012);
  EXPECT_EQ(At16(b, 159), 7);
  EXPECT_EQ(b[161], 1);
  EXPECT_EQ(At16(b, 162), 205);
  EXPECT_EQ(b[164], 1);
  EXPECT_EQ(At16(b, 165), -2);
  EXPECT_EQ(At16(b, 167), 15);
  EXPECT_EQ(At16(b, 169), 203);
  EXPECT_EQ(b[171], 0);
  EXPECT_EQ(b[172], 0);
  EXPECT_EQ(b[173], 1);
  EXPECT_EQ(b[11], 0);  // past the name's length

  RoomRecord back;
  DecodeRoom(b.data(), back, texts);
  EXPECT_EQ(back.Name, r.Name);
  EXPECT_EQ(back.RoomSynonyms, r.RoomSynonyms);
  EXPECT_EQ(back.Exits, r.Exits);
  EXPECT_EQ(back.KeyNoun, 205);
  EXPECT_EQ(back.ContentsCount, -2);
  EXPECT_EQ(back.LightNeeded, 203);
  EXPECT_TRUE(back.Visited && back.LockedDoor && back.KillsPlayer);
  EXPECT_FALSE(back.EndsGame || back.WinsGame);
}

TEST(RecordsTest, NounLayoutAndRoundTrip) {
  NounRecord n;
  n.Name = "LAMP";
  n.ShortDescr = "A brass lamp.";
  n.Adjective = "BRASS";
  n.Position = "on the table";
  n.PlacedOn = 210;
  n.Synonyms = " LANTERN ";
  n.Location = 1000;
  n.Weight = 5;
  n.Size = -6;
  n.KeyNoun = 207;
  n.Shots = 12;
  n.Points = 30;
  n.ContentsCount = 3;
  // Every boolean on alone, in record order, proves its offset.
  bool NounRecord::*flags[] = {&NounRecord::Plural,       &NounRecord::HasPlacedObjects,
                               &NounRecord::HasSynonyms,  &NounRecord::Pushable,
                               &NounRecord::Pullable,     &NounRecord::Turnable,
                               &NounRecord::Playable,     &NounRecord::Readable,
                               &NounRecord::On,           &NounRecord::Openable,
                               &NounRecord::Open,         &NounRecord::Lockable,
                               &NounRecord::Locked,       &NounRecord::Edible,
                               &NounRecord::Wearable,     &NounRecord::Drinkable,
                               &NounRecord::Poisonous,    &NounRecord::Movable,
                               &NounRecord::LightSource,  &NounRecord::CanShoot,
                               &NounRecord::WinsWhenTaken};
  // Paired with flags by index, from Plural at 127 to WinsWhenTaken at 267, so both arrays must
  // keep the same length and order.
  const std::size_t offsets[] = {127, 151, 154, 244, 245, 246, 247, 248, 249, 250, 251,
                                 252, 253, 254, 255, 256, 257, 258, 259, 260, 267};
  // Each pass copies n, whose flags are all off, and turns on a single one. With f = 1 only byte
  // 151 may be 1, and the other listed bytes must be 0. The synonyms text is set throughout, so
  // HasSynonyms must come from its own field and not from the text.
  for (std::size_t f = 0; f < std::size(flags); ++f) {
    NounRecord one = n;
    one.*flags[f] = true;
    Bytes b(kNounRecordSize);
    EncodeNoun(one, b.data());
    for (std::size_t o : offsets) EXPECT_EQ(b[o], o == offsets[f] ? 1 : 0) << o;
    NounRecord back;
    DecodeNoun(b.data(), back, texts);
    for (std::size_t k = 0; k < std::size(flags); ++k) EXPECT_EQ(back.*flags[k], k == f);
  }
  Bytes b(kNounRecordSize);
  EncodeNoun(n, b.data());
  EXPECT_EQ(TextAt(b, 0), "LAMP");
  EXPECT_EQ(TextAt(b, 23), "A brass lamp.");
  EXPECT_EQ(TextAt(b, 104), "BRASS");
  EXPECT_EQ(TextAt(b, 128), "on the table");
  EXPECT_EQ(TextAt(b, 155), " LANTERN ");
  // Offset and value of each 16-bit field; the -6 also shows that the sign survives.
  const std::pair<std::size_t, int> numbers[] = {{152, 210}, {236, 1000}, {238, 5},  {240, -6},
                                                 {242, 207}, {261, 12},   {263, 30}, {265, 3}};
  for (auto [offset, value] : numbers) EXPECT_EQ(At16(b, offset), value) << offset;
  NounRecord back;
  DecodeNoun(b.data(), back, texts);
  EXPECT_EQ(back.Position, "on the table");
  EXPECT_EQ(back.Synonyms, " LANTERN ");
  EXPECT_EQ(back.PlacedOn, 210);
  EXPECT_EQ(back.Size, -6);
  EXPECT_EQ(back.Shots, 12);
  EXPECT_EQ(back.ContentsCount, 3);
}

TEST(RecordsTest, CreatureLayoutAndRoundTrip) {
  CreatureRecord c;
  c.Name = "TROLL";
  c.ShortDescr = "A troll glowers.";
  c.Adjective = "UGLY";
  c.HasSynonyms = true;
  c.Synonyms = " BRUTE ";
  c.FollowsPlayer = true;
  c.Location = 4;
  c.KillWeapon = 220;
  c.Hostile = true;
  c.Points = -5;
  c.ContentsCount = 1;
  c.Anger = 2;
  c.AngerLimit = 3;
  c.AttackAfterTurns = 4;
  c.HostileTurns = 6;
  c.Gender = 2;
  Bytes b(kCreatureRecordSize);
  EncodeCreature(c, b.data());
  EXPECT_EQ(TextAt(b, 0), "TROLL");
  EXPECT_EQ(TextAt(b, 23), "A troll glowers.");
  EXPECT_EQ(TextAt(b, 104), "UGLY");
  EXPECT_EQ(TextAt(b, 128), " BRUTE ");
  EXPECT_EQ(b[127], 1);
  EXPECT_EQ(b[209], 1);
  EXPECT_EQ(b[214], 1);
  // The gender is read as a single byte, straight after the two bytes of HostileTurns at 225.
  EXPECT_EQ(b[227], 2);
  const std::pair<std::size_t, int> numbers[] = {{210, 4}, {212, 220}, {215, -5}, {217, 1},
                                                 {219, 2}, {221, 3},   {223, 4},  {225, 6}};
  for (auto [offset, value] : numbers) EXPECT_EQ(At16(b, offset), value) << offset;
  CreatureRecord back;
  DecodeCreature(b.data(), back, texts);
  EXPECT_EQ(back.Synonyms, " BRUTE ");
  EXPECT_EQ(back.KillWeapon, 220);
  EXPECT_EQ(back.Points, -5);
  EXPECT_EQ(back.HostileTurns, 6);
  EXPECT_EQ(back.Gender, 2);
  EXPECT_TRUE(back.FollowsPlayer && back.Hostile && back.HasSynonyms);
}

TEST(RecordsTest, CommandLayoutAndRoundTrip) {
  CommandRecord c;
  c.VerbNumber = 2033;
  c.Verb = "GET";
  c.Noun = "LAMP";
  c.Object = "ANY";
  // Token words count from 1. Word 1 is 300 - 1000 = -700 at offset 71, right after the object
  // text, and word 30 is 8000 at 71 + 2 * 29 = 129. Slot 0 keeps its initial value, which the
  // comparison of the whole array at the end relies on.
  for (int k = 1; k <= kTokenWords; ++k) c.Tokens[k] = static_cast<std::int16_t>(k * 300 - 1000);
  Bytes b(kCommandRecordSize);
  EncodeCommand(c, b.data());
  EXPECT_EQ(At16(b, 0), 2033);
  EXPECT_EQ(TextAt(b, 2), "GET");
  EXPECT_EQ(TextAt(b, 25), "LAMP");
  EXPECT_EQ(TextAt(b, 48), "ANY");
  EXPECT_EQ(At16(b, 71), -700);
  EXPECT_EQ(At16(b, 129), 8000);
  CommandRecord back;
  DecodeCommand(b.data(), back);
  EXPECT_EQ(back.VerbNumber, 2033);
  EXPECT_EQ(back.Object, "ANY");
  EXPECT_EQ(back.Tokens, c.Tokens);
}

TEST(RecordsTest, ReadingToleratesOddBytes) {
  Bytes b(kRoomRecordSize, 0);
  // The length must be cut to the capacity, or decoding would take the bytes of the following
  // fields into the name.
  b[0] = 200;  // longer than the name's capacity of 30
  for (int i = 1; i <= 30; ++i) b[i] = static_cast<std::uint8_t>('a' + i % 26);
  b[161] = 0x80;  // any non-zero byte is true
  RoomRecord r;
  DecodeRoom(b.data(), r, texts);
  EXPECT_EQ(r.Name.size(), 30u);
  // The last character kept is the one written at byte 30: 30 % 26 is 4, which gives 'e'.
  EXPECT_EQ(r.Name[29], 'a' + 30 % 26);
  EXPECT_TRUE(r.Visited);
  Bytes out(kRoomRecordSize);
  EncodeRoom(r, out.data());
  // Encoding writes the cleaned values, 30 for the length 200 and 1 for the 0x80, so odd input
  // does not come back byte for byte.
  EXPECT_EQ(out[0], 30);
  EXPECT_EQ(out[161], 1);
}

TEST(DecodeLineTest, RoundTripsAndLeavesBlanks) {
  Line stored = EncodeLine("Hello, world");
  EXPECT_NE(stored, "Hello, world");
  // "Hello," fills indexes 0 to 5, so index 6 is the blank, which is stored unchanged although a
  // letter such as 'A' moves up by one.
  EXPECT_EQ(stored[6], ' ');
  EXPECT_EQ(DecodeLine(stored.view()), "Hello, world");
  EXPECT_EQ(DecodeLine("    "), "    ");
  EXPECT_EQ(static_cast<unsigned char>(EncodeLine("A")[0]), 'A' + 1);
}

}  // namespace
}  // namespace plove
