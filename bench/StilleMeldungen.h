#pragma once
// The boxes are counted, never shown: a box would wait for a click.

#include "Meldungen.h"

struct TStilleMeldungen : TMeldungen {
    int Anzahl = 0;
    void Informationsdialog(QWidget*, const QString&) override { ++Anzahl; }
    void Meldung(QWidget*, const QString&) override { ++Anzahl; }
    void Fehlerbox(QWidget*, const QString&) override { ++Anzahl; }
};
