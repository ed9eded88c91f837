#pragma once
// A case: everything a user puts into the main window for one filter, as values. The window,
// the batch program and the case file all speak in this type, so that a case read from a file
// reaches the calculation pass in exactly the same texts whichever front end shows it.

#include "Berechnung.h"
#include "Durchbruch.h"
#include "ListenTabelle.h"
#include "Projektdaten.h"
#include "Stoffliste.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct TKonzentration {
    std::string Stoff;
    double Wert = 0.0; // in the list's unit: mg/m³ for air, µg/l for water
    bool operator==(const TKonzentration&) const = default;
};

// A concentration cell of a case in the exact input mode that holds a lab notation ("<BG",
// "< 0.5"), kept as typed with "." as decimal separator.
struct TLaborangabe {
    std::string Stoff;
    std::string Text;
    bool operator==(const TLaborangabe&) const = default;
};

// What a case saved in the exact input mode carries beside its numbers: what "< x" counts as,
// the unit its concentrations are in, and the cells that hold a lab notation.
struct TFallGenau {
    TLaborwert Laborwert = TLaborwert::Null;
    std::string Einheit; // empty for the list's unit
    std::vector<TLaborangabe> Laborangaben;
    bool operator==(const TFallGenau&) const = default;
};

struct TFall {
    TListe Liste = TListe::Luft; // the medium follows from the list: air or water
    double Volumenstrom = 100.0; // m³/h
    std::int32_t AKInhalt = 80;  // kg
    double Preis = 2.5;          // Euro/kg
    // By substance name, in the list's order; a substance of the list not named here has a
    // concentration of 0.
    std::vector<TKonzentration> Konzentrationen;
    std::optional<TProjektdaten> Projekt; // none: the case file carries no project data
    // An own list: its definition and that of the own entries it names, carried so that the
    // case computes the same where the user's library lacks them. `Liste` is then its row.
    std::optional<TEigeneListe> EigeneListe;
    // Only for a case in the exact input mode: its concentrations are then in Genau->Einheit,
    // taken as typed, and a substance with a lab notation has the concentration 0 here.
    std::optional<TFallGenau> Genau;
    // The filter and the carbon for the breakthrough curves, if the user gave them.
    std::optional<TDurchbruchEingabe> Durchbruch;
    bool operator==(const TFall&) const = default;
};

bool IstWasser(TListe liste);
// "Luft" or "Wasser".
const char* MediumName(TListe liste);
// "Luft", "CKW + BTX" or "PAK + sonst.", as the window names the lists.
const char* ListenName(TListe liste);
// The substance names of a list, in its order.
std::vector<std::string> StoffNamen(TListe liste);

// The concentration of every substance of the case's list, in the list's order (0 for one the
// case does not name).
std::vector<double> KonzentrationenDerListe(const TFall& fall);

// The texts a case puts into the window: what a user would type to get exactly these values.
// Flow and price take the window's own form of them where that reads back to the same
// number, otherwise the shortest text that does.
struct TFallTexte {
    std::string Volumenstrom;
    std::string AKInhalt;
    std::string Einheitspreis;
    std::vector<std::string> Konzentrationen; // in the list's order
};
TFallTexte FallAlsTexte(const TFall& fall, std::string_view dezimaltrenner);

// The shortest text that reads back to exactly `wert` with this decimal separator.
std::string KuerzesterText(double wert, std::string_view dezimaltrenner);

// The case a window holds after a pass: flow and carbon mass from their fields, the price the
// pass used, the concentrations from the table. A field that holds no number gives a German
// message naming it instead.
// In the exact input mode (`modus.Genau`) the case records the mode, and the concentrations are
// read as the mode reads them.
std::variant<TFall, QString> FallAusFenster(const TBerechnungsFenster& fenster, TListe liste,
                                            const TEingabemodus& modus = {});

// The mode a case is to be shown in: off for a case without TFall::Genau.
TEingabemodus EingabemodusDesFalls(const TFall& fall);
