#pragma once
// Ill-formed UTF-8 in the batch's input made well-formed for the JSON form.

#include "StapelFall.h"

#include <cstddef>
#include <string>
#include <string_view>

// Length of the well-formed UTF-8 sequence at `text[i]`; else 0, and `teil` is the length of
// the maximal ill-formed part there (at least 1), which one U+FFFD replaces.
std::size_t Utf8Folge(std::string_view text, std::size_t i, std::size_t& teil);

// Replaces each ill-formed UTF-8 sequence of `text` (a stray byte, an overlong form, an encoded
// surrogate, a code point beyond U+10FFFF) by U+FFFD, one for each maximal ill-formed part.
// True if anything was replaced.
bool Utf8Ersetzen(std::string& text);

// Makes the case's texts well-formed UTF-8 for the JSON form and says in its messages which of
// its inputs held bytes that were replaced.
void TexteAlsUtf8(TStapelFall& fall);
