#pragma once
// What a side window sees of the window whose case it shows: the case document, the window as
// the parent to stay with and place beside, and where that window shows its results on the
// screen (which the side window should hide as little as it can). The main window implements
// it; its widgets stay its own.

#include <QRect>

class QWidget;
class TFallDokument;

class TFallFenster {
public:
    virtual TFallDokument& Fall() const = 0;
    virtual QWidget& Hauptfenster() = 0;
    // The result table, the service life and the cost with their captions, in screen
    // coordinates.
    virtual QRect Ergebnisbereich() const = 0;

protected:
    ~TFallFenster() = default;
};
