#pragma once
#include "Fensterplatz.h"

#include <QList>
#include <QRect>
#include <optional>

class QWidget;

// What the windows need to know about the screen. The figures are read here and handed on
// (the printed page gets the resolution through its report data), so that no other part of
// the program asks the screen itself.

// The primary screen's pixels per inch as the system reports them: Qt keeps 96 logical ones
// and gives the rest of a high-resolution screen as the device pixel ratio. 96 without a
// screen.
double BildschirmPixelProZoll();

// Every screen's whole area and work area, the primary screen first.
QList<TBildschirmFlaeche> Bildschirmflaechen();

// The primary screen's area that windows may use (without task bars); nothing without a
// screen.
std::optional<QRect> Arbeitsbereich();

// The work area of the screen a window is on; nothing without a screen.
std::optional<QRect> ArbeitsbereichVon(const QWidget& fenster);

// What placing a window beside the main window needs: the main window's frame, the frame the
// window of inner size `innen` will have (a window manager adds the frame only once the window
// is shown: until then it is taken to be the main window's) and the main window's work area.
struct TNebenfensterLage {
    QRect Haupt;
    QSize Aussen;
    QRect Bereich;
};
std::optional<TNebenfensterLage> NebenfensterLage(const QWidget& hauptfenster, const QSize& innen);
