#pragma once
// Names the user gives (substances, lists, cases whose name becomes a report's file name) and
// how messages quote them.
//
// A name is compared, listed and shown as it looks. A character that changes the direction of
// what follows (U+202E turns "Brunnen\u202Efdp.exe" into "Brunnenexe.pdf" on the screen) or
// that shows nothing at all ("Benzol" followed by U+200B looks like the built-in "Benzol" yet
// is another name) would make two names look alike or one name look like another: such a
// name is refused with the character and its place.

#include <QString>
#include <optional>

// Why `name` cannot be a name: the first control, direction or invisible character, with its
// code and its place as the user counts; nothing when every character shows as itself.
// `wer` begins the sentence: "Der Name", "Der Name der Liste".
std::optional<QString> NamensZeichenPruefen(const QString& name, const QString& wer);

// How a message quotes a name: at most 60 characters, a longer one cut with "…", so that a
// name of 10 000 characters does not fill the box.
QString KurzerName(const QString& name);
inline constexpr qsizetype LaengsterGezeigterName = 60;
