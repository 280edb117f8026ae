// Game text is code page 437 bytes; a description is UTF-8. Bytes below 128
// are the same characters, the others the PC's accented letters and signs.
#pragma once

#include <string>
#include <string_view>

namespace plove::toolkit {

std::string BytesToUtf8(std::string_view bytes);
// Converts UTF-8 to bytes. On a character the PC has not got, returns false
// and sets badChar to its 0-based character position.
bool Utf8ToBytes(std::string_view utf8, std::string& bytes, std::size_t& badChar);

}  // namespace plove::toolkit
