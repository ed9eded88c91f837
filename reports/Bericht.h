#pragma once
// The two reports of a calculation: the tab-separated text for the clipboard and the printed
// page. Both are built from the texts the main window shows after a calculation pass.

#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

struct TBerichtDaten {
    QString Fenstertitel;          // caption of the main window
    bool LuftGewaehlt = true;      // RadioButtonLuft checked
    QString VolumenstromBeschriftung; // caption of Label1
    QString AKInhaltBeschriftung;     // caption of Label2
    QString Volumenstrom;          // EditVolumenstrom
    QString AKInhalt;              // EditAKInhalt
    QString Einheitspreis;         // EditEinheitspreis
    QString Standzeit;             // EditStandzeit
    QString Kosten;                // EditKosten
    QVector<QStringList> Zellen;   // the table, row by row, every row with all its columns
};

// The clipboard report: 13 + R lines, each ending in CR LF.
QString ZwischenablageText(const TBerichtDaten& daten);

// Puts the report on the system clipboard as plain text. Nothing happens if the clipboard
// cannot take it.
void BerichtKopieren(const TBerichtDaten& daten);

// Shows the print dialog over `eltern` and prints the page on the chosen printer; cancelling
// prints nothing.
void BerichtDrucken(QWidget* eltern, const TBerichtDaten& daten);
