#pragma once
#include <QRect>
#include <optional>

// What the windows need to know about the screen. The figures are read here and handed on
// (the printed page gets the resolution through its report data), so that no other part of
// the program asks the screen itself.

// The primary screen's pixels per inch as the system reports them: Qt keeps 96 logical ones
// and gives the rest of a high-resolution screen as the device pixel ratio. 96 without a
// screen.
double BildschirmPixelProZoll();

// Whether some screen shows enough of a window's title bar (`titelleiste`, in screen
// coordinates) to grab it with the mouse: at least 50 x 10 pixels of it.
bool TitelleisteGreifbar(const QRect& titelleiste);

// The primary screen's area that windows may use (without task bars); nothing without a
// screen.
std::optional<QRect> Arbeitsbereich();
