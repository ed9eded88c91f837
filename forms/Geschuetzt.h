#pragma once
// The guard around every handler of the windows.

#include "Meldungen.h"

#include <QString>

class QWidget;

// Runs a handler and shows a failure that escapes it in the error box, so that no exception
// leaves a slot: whatever the application's last net would catch is caught here.
template <class F> void Geschuetzt(TMeldungen& meldungen, QWidget* fenster, F&& handler) {
    try {
        handler();
    } catch (...) {
        meldungen.Fehlerbox(fenster, MitSchlusspunkt(AufgefangenerFehler()));
    }
}
