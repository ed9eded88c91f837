#pragma once
// What a report says about the job a case belongs to: the project, the plant, the sample and
// who works on it. Kept in the case file; none of it enters the calculation.

#include <QDate>
#include <QString>

struct TProjektdaten {
    QString Projekt;
    QString Anlage;   // Anlage/Standort
    QString Probe;    // Probe/Messstelle
    QDate Probenahme; // invalid: not given
    QString Labor;
    QString Bearbeiter;
    QString Kunde;
    QString Bemerkung; // may hold line breaks
    bool operator==(const TProjektdaten&) const = default;

    bool Leer() const { return *this == TProjektdaten{}; }
};

// A date as reports and dialogs write it: "18.12.2026".
inline QString DeutschesDatum(const QDate& datum) {
    return datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}
