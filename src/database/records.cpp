#include "database/records.h"

namespace plove {

void DecodeRoom(const std::uint8_t*, RoomRecord&) {}
void DecodeNoun(const std::uint8_t*, NounRecord&) {}
void DecodeCreature(const std::uint8_t*, CreatureRecord&) {}
void DecodeCommand(const std::uint8_t*, CommandRecord&) {}
void EncodeRoom(const RoomRecord&, std::uint8_t*) {}
void EncodeNoun(const NounRecord&, std::uint8_t*) {}
void EncodeCreature(const CreatureRecord&, std::uint8_t*) {}
void EncodeCommand(const CommandRecord&, std::uint8_t*) {}

}  // namespace plove
