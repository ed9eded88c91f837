#pragma once
// Walking UTF-8 text character by character, for messages that quote a character or name
// its place the way the user counts: one umlaut is one character.

#include <cstddef>
#include <string_view>

// Length in bytes of the UTF-8 character that begins with `byte` (1 for a stray byte).
inline std::size_t ZeichenLaenge(unsigned char byte) {
    if (byte >= 0xF0 && byte < 0xF8)
        return 4;
    if (byte >= 0xE0)
        return byte < 0xF0 ? 3 : 1;
    if (byte >= 0xC0)
        return 2;
    return 1;
}

// The character beginning at byte `pos`, cut short where the text ends.
inline std::string_view ZeichenBei(std::string_view text, std::size_t pos) {
    return text.substr(pos, ZeichenLaenge(static_cast<unsigned char>(text[pos])));
}
