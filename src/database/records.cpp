#include "database/records.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

namespace plove {

namespace {

// The fields of each record file in their order there; one list serves
// reading and writing. An integer takes two bytes, little-endian, a
// boolean or a byte one, a string a length byte and then its capacity,
// an array its elements in turn.
template <typename V, typename... F>
void Fields(V& v, F&... fields) {
  (v(fields), ...);
}

template <typename Room, typename V>
void RoomFields(Room& r, V& v) {
  Fields(v, r.Name, r.RoomVerb, r.RoomSynonyms, r.Exits, r.KeyDestination, r.Visited, r.KeyNoun,
         r.LockedDoor, r.ContentsCount, r.Points, r.LightNeeded, r.EndsGame, r.WinsGame,
         r.KillsPlayer);
}

template <typename Noun, typename V>
void NounFields(Noun& n, V& v) {
  Fields(v, n.Name, n.ShortDescr, n.Adjective, n.Plural, n.Position, n.HasPlacedObjects, n.PlacedOn,
         n.HasSynonyms, n.Synonyms, n.Location, n.Weight, n.Size, n.KeyNoun, n.Pushable, n.Pullable,
         n.Turnable, n.Playable, n.Readable, n.On, n.Openable, n.Open, n.Lockable, n.Locked,
         n.Edible, n.Wearable, n.Drinkable, n.Poisonous, n.Movable, n.LightSource, n.CanShoot,
         n.Shots, n.Points, n.ContentsCount, n.WinsWhenTaken);
}

template <typename Creature, typename V>
void CreatureFields(Creature& c, V& v) {
  Fields(v, c.Name, c.ShortDescr, c.Adjective, c.HasSynonyms, c.Synonyms, c.FollowsPlayer,
         c.Location, c.KillWeapon, c.Hostile, c.Points, c.ContentsCount, c.Anger, c.AngerLimit,
         c.AttackAfterTurns, c.HostileTurns, c.Gender);
}

// Token word 0 is not in the file: the words are 1..30.
template <typename Command, typename V>
void CommandFields(Command& c, V& v) {
  Fields(v, c.VerbNumber, c.Verb, c.Noun, c.Object);
  v(std::span(c.Tokens).subspan(1));
}

// Reads the fields in turn from the record's bytes, the texts into texts.
struct FieldReader {
  const std::uint8_t* b;
  TextStore* texts = nullptr;
  std::size_t at = 0;

  void operator()(std::int16_t& v) {
    v = static_cast<std::int16_t>(static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)));
    at += 2;
  }
  void operator()(bool& v) { v = b[at++] != 0; }
  void operator()(std::uint8_t& v) { v = b[at++]; }
  // A length byte above the capacity keeps only the characters that fit.
  // The whole field is copied at once (the characters past the length are
  // never read): a full game has some thousands of them to read.
  template <std::size_t N>
  void operator()(PString<N>& s) {
    s.assign_field(reinterpret_cast<const char*>(b + at + 1), b[at]);
    at += N + 1;
  }
  template <std::size_t N>
  void operator()(StoredText<N>& s) {
    texts->SetField(s, reinterpret_cast<const char*>(b + at + 1), b[at]);
    at += N + 1;
  }
  // Runs of integers are copied as they stand on a little-endian machine.
  void operator()(std::span<std::int16_t> a) {
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(a.data(), b + at, 2 * a.size());
      at += 2 * a.size();
    } else {
      for (std::int16_t& v : a) (*this)(v);
    }
  }
  template <std::size_t N>
  void operator()(std::array<std::int16_t, N>& a) {
    (*this)(std::span<std::int16_t>(a));
  }
};

// Writes them; the bytes must be zero already, so that a string's unused
// capacity stays zero.
struct FieldWriter {
  std::uint8_t* b;
  std::size_t at = 0;

  void operator()(std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    b[at] = static_cast<std::uint8_t>(u & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(u >> 8);
    at += 2;
  }
  void operator()(bool v) { b[at++] = v ? 1 : 0; }
  void operator()(std::uint8_t v) { b[at++] = v; }
  template <typename Text>
  requires(Text::kCapacity > 0) void operator()(const Text& s) {
    b[at] = static_cast<std::uint8_t>(s.size());
    std::memcpy(b + at + 1, s.data(), s.size());
    at += Text::kCapacity + 1;
  }
  void operator()(std::span<const std::int16_t> a) {
    for (std::int16_t v : a) (*this)(v);
  }
  template <std::size_t N>
  void operator()(const std::array<std::int16_t, N>& a) {
    (*this)(std::span<const std::int16_t>(a));
  }
};

// Counts the bytes the fields take, for the check of the record sizes.
struct FieldCounter {
  std::size_t at = 0;
  void operator()(std::int16_t) { at += 2; }
  void operator()(bool) { at += 1; }
  void operator()(std::uint8_t) { at += 1; }
  template <typename Text>
  requires(Text::kCapacity > 0) void operator()(const Text&) { at += Text::kCapacity + 1; }
  void operator()(std::span<const std::int16_t> a) { at += 2 * a.size(); }
  template <std::size_t N>
  void operator()(const std::array<std::int16_t, N>&) {
    at += 2 * N;
  }
};

// A writer over bytes cleared first.
FieldWriter Cleared(std::uint8_t* bytes, std::size_t size) {
  std::memset(bytes, 0, size);
  return FieldWriter{bytes};
}

template <typename Record, typename F>
std::size_t Measure(F fields) {
  const Record r{};
  FieldCounter counter;
  fields(r, counter);
  return counter.at;
}

}  // namespace

void DecodeRoom(const std::uint8_t* b, RoomRecord& r, TextStore& texts) {
  FieldReader v{b, &texts};
  RoomFields(r, v);
}
void DecodeNoun(const std::uint8_t* b, NounRecord& n, TextStore& texts) {
  FieldReader v{b, &texts};
  NounFields(n, v);
}
void DecodeCreature(const std::uint8_t* b, CreatureRecord& c, TextStore& texts) {
  FieldReader v{b, &texts};
  CreatureFields(c, v);
}
void DecodeCommand(const std::uint8_t* b, CommandRecord& c) {
  c.Tokens[0] = 0;
  FieldReader v{b};
  CommandFields(c, v);
}

void EncodeRoom(const RoomRecord& r, std::uint8_t* b) {
  FieldWriter v = Cleared(b, kRoomRecordSize);
  RoomFields(r, v);
}
void EncodeNoun(const NounRecord& n, std::uint8_t* b) {
  FieldWriter v = Cleared(b, kNounRecordSize);
  NounFields(n, v);
}
void EncodeCreature(const CreatureRecord& c, std::uint8_t* b) {
  FieldWriter v = Cleared(b, kCreatureRecordSize);
  CreatureFields(c, v);
}
void EncodeCommand(const CommandRecord& c, std::uint8_t* b) {
  FieldWriter v = Cleared(b, kCommandRecordSize);
  CommandFields(c, v);
}

RecordSizes MeasureRecords() {
  auto room = [](const RoomRecord& r, FieldCounter& v) { RoomFields(r, v); };
  auto noun = [](const NounRecord& n, FieldCounter& v) { NounFields(n, v); };
  auto creature = [](const CreatureRecord& c, FieldCounter& v) { CreatureFields(c, v); };
  auto command = [](const CommandRecord& c, FieldCounter& v) { CommandFields(c, v); };
  return {Measure<RoomRecord>(room), Measure<NounRecord>(noun), Measure<CreatureRecord>(creature),
          Measure<CommandRecord>(command)};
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
