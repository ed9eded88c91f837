#pragma once
// Where a window opens: the stored place of its outer frame, checked against the screens
// present now.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

struct TBildschirmFlaeche {
    QRect Ganz;           // the whole screen
    QRect Arbeitsbereich; // without panels and docks
};

// The top-left corner of the outer frame (of size `aussen`) for a window stored at `gespeichert`.
// A stored place where no screen shows enough of the title bar to grab it (a monitor removed
// since) gives way to `start`, fitted into the first screen when no screen shows that either
// (the list starts with the primary screen). The window is then moved, up and left first, until the
// whole frame lies in the work area of the screen that shows most of its title bar; a window larger
// than that work area keeps its top-left corner in it. Every value is safe, however far out of
// range: the arithmetic is done in 64 bits.
QPoint Fensterplatz(QPoint gespeichert, QSize aussen, QPoint start,
                    const QList<TBildschirmFlaeche>& bildschirme);

// The top-left corner of the outer frame (of size `aussen`) of a window placed beside the main
// window (outer frame `haupt`) at its height: right of it where the whole window fits into the
// work area `arbeitsbereich` there, else left of it; nothing where neither side has room.
std::optional<QPoint> NebenfensterPlatz(const QRect& haupt, QSize aussen,
                                        const QRect& arbeitsbereich);

// The top-left corner of the outer frame (of size `aussen`) of a window that accompanies the
// main window (outer frame `haupt`) in the work area `arbeitsbereich`: right of it where the
// whole window fits there, else left of it, else below, else above it. Where none of these
// leaves the main window free, the corner of the work area that hides least of `ergebnisse`
// (the main window's results; on a tie right before left, top before bottom). The window always
// lies wholly in the work area, or with its top-left corner there when it is larger.
QPoint BegleitfensterPlatz(const QRect& haupt, const QRect& ergebnisse, QSize aussen,
                           const QRect& arbeitsbereich);
