#pragma once
// The pieces of the batch's hand-written JSON.

#include <optional>
#include <string>
#include <string_view>

// JSON pieces: a text (made well-formed UTF-8) and a number at full precision, null for none.
void JsonText(std::string& ziel, std::string_view text);
void JsonZahl(std::string& ziel, std::optional<double> wert);
