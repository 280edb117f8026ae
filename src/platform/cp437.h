// Code page 437, the PC's character set, and its Unicode equivalents: the
// game's bytes are shown as these characters, and typed characters are
// turned back into bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plove {

// The Unicode character a CP437 byte shows as. Bytes 1..31 and 127 are the
// PC's glyphs (smileys, arrows, ...); byte 0 shows as a blank.
char32_t Cp437ToUnicode(std::uint8_t byte);

// The CP437 byte of a typed character: printable ASCII as is, and the
// characters of bytes 128..255. -1 when the PC has no such character.
int UnicodeToCp437(char32_t ch);

// Appends ch encoded as UTF-8.
void AppendUtf8(std::string& out, char32_t ch);
// Appends a text of code page 437 bytes as UTF-8, keeping its line ends.
void AppendCp437AsUtf8(std::string& out, std::string_view text);

}  // namespace plove
