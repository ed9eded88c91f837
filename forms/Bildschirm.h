#pragma once
#include <QRect>
#include <cstdint>
#include <optional>

// What the windows need to know about the screen. The figures are read here and handed on
// (the printed page gets the resolution through its report data), so that no other part of
// the program asks the screen itself.

// The primary screen's pixels per inch as the system reports them: Qt keeps 96 logical ones
// and gives the rest of a high-resolution screen as the device pixel ratio. 96 without a
// screen.
double BildschirmPixelProZoll();

// Whether some screen shows enough of the title bar of a window `breite` pixels wide with its
// top-left corner at (`links`, `oben`) to grab it with the mouse: at least 50 x 10 pixels of
// it. Any stored int32 position is checked without overflow.
bool TitelleisteGreifbar(std::int32_t links, std::int32_t oben, int breite);

// The same for one screen of geometry `bildschirm`.
bool TitelleisteGreifbar(const QRect& bildschirm, std::int32_t links, std::int32_t oben,
                         int breite);

// The primary screen's area that windows may use (without task bars); nothing without a
// screen.
std::optional<QRect> Arbeitsbereich();
