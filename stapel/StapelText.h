#pragma once
// Texts of the batch's input compared and quoted: a header's column names and a line's medium
// and list cells.

#include <string>
#include <string_view>

// A plain loop: find_first_not_of goes through the character traits for every character, and
// every field of every line passes here.
inline std::string_view OhneRand(std::string_view text) {
    auto leer = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && leer(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && leer(text.back()))
        text.remove_suffix(1);
    return text;
}

inline char Klein(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal without regard to the case of ASCII letters and to blanks around `text`.
inline bool Gleich(std::string_view text, std::string_view name) {
    text = OhneRand(text);
    if (text.size() != name.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (Klein(text[i]) != Klein(name[i]))
            return false;
    return true;
}

inline std::string Angefuehrt(std::string_view text) {
    return "„" + std::string(text) + "“";
}
