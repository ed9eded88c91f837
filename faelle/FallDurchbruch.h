#pragma once
// The filter and the carbon of a case in the case file: the block "durchbruch", each key with
// its unit in its name. The nine figures of the filter, the carbon and the water must be there;
// the water for fouling, the treatment objective and the user's own values of kf, Ds, density
// and viscosity are null when not set.

#include "Durchbruch.h"
#include "DurchbruchGemisch.h"
#include "Ergebnisse.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <span>
#include <variant>

// One key of the block and the member it fills: a figure that must be given, one that may be
// null, or neither (the water for fouling, a name).
struct TDurchbruchFeld {
    const char* Schluessel;
    double TDurchbruchEingabe::*Pflicht = nullptr;
    std::optional<double> TDurchbruchEingabe::*Frei = nullptr;
};

// Every key in the order the file writes them.
std::span<const TDurchbruchFeld> DurchbruchFelder();

// The block as it stands in the case file, indented by `einzug` spaces, without its key.
QByteArray DurchbruchAlsJson(const TDurchbruchEingabe& eingabe, int einzug);

// Checks the block; the message names the first problem.
std::variant<TDurchbruchEingabe, QString> DurchbruchAusJson(const QJsonValue& block);

// The status as a short German text: "konstantes Muster", "innerhalb 10 %", "Bett zu kurz",
// "abgelehnt".
const char* DurchbruchStatusText(TDurchbruchStatus status);

// The substances a pass over `liste` computed, with their rounded concentrations and what the
// curves need beyond the isotherm: molar volume and class for fouling, for an own entry of the
// library from that entry (its row in the list table), for a built-in one from
// DurchbruchStoffdaten. An own entry without a molar volume is left out and named.
struct TDurchbruchStoffwahl {
    std::vector<TDurchbruchStoff> Stoffe;
    std::vector<std::string> OhneMolvolumen;
};
TDurchbruchStoffwahl DurchbruchStoffe(const std::vector<TStoffErgebnis>& durchlauf, TListe liste);

// The curves of the chosen substances, with the ones left out named in the result.
TDurchbruchErgebnis DurchbruchskurvenDerWahl(const TDurchbruchEingabe& eingabe,
                                             const TDurchbruchStoffwahl& wahl, double volumenstrom,
                                             double akInhalt);

// The curves of a water case with filter data from the pass's rounded concentrations; nothing
// for a case without filter data or of air.
std::optional<TDurchbruchErgebnis> DurchbruchDesFalls(const TFall& fall,
                                                      const TErgebnisse& ergebnisse);

// The curves of a water case with filter data for the informational results block: per
// substance, in the order of the 5 % times, the figures of the curve (no points); nothing for
// a case without filter data or of air.
std::optional<QJsonArray> DurchbruchErgebnisse(const TFall& fall, const TErgebnisse& ergebnisse);
