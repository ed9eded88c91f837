#include "StapelFenster.h"

#include "ListenStand.h"
#include "Zahlen.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Tabellenform;

namespace {
// What a result field shows when there is no result. Copied from a string rather than
// assigned from the literal, which GCC 12 optimising falsely takes for an overlapping copy
// (-Wrestrict inside char_traits.h).
const std::string KeinWert = "-";
// A concentration the case leaves out.
const std::string Null = "0";

// The window's message for an unreadable flow names the decimal comma; a table in the
// international dialect is read with a decimal point.
constexpr const char* VolumenstromFehlertextPunkt =
    "Bitte eine Zahl (mit Dezimalpunkt) für den Volumenstrom eingeben";

bool Endlich(const std::optional<double>& wert) {
    return !wert || std::isfinite(*wert);
}
// Service life and cost are computed in long double; what lies beyond the range of a double
// is no number for the JSON form and no sensible figure either.
bool Endlich(const std::optional<long double>& wert) {
    return !wert || std::isfinite(static_cast<double>(*wert));
}
} // namespace

TStapelFenster::TStapelFenster(std::string dezimaltrenner, bool mitKonkurrenz, TEingabemodus modus)
    : m_Trenner(std::move(dezimaltrenner)), m_MitKonkurrenz(mitKonkurrenz),
      m_Modus(std::move(modus)) {}

void TStapelFenster::Rechnen(const TFallEingabe& fall) {
    if (m_Eingerichtet && m_Liste == fall.Liste && m_ListenStand == ListenStand()) {
        // The headings and names of the list stand from the case before, and the pass clears
        // every cell it computes; only the working list and the inputs are new.
        ListeLaden(fall.Liste);
        SetzeZelle(SpalteKonzentration, Tabellenform::Summenzeile(Zeilenzahl()), "");
        // A case in the exact input mode (a case file saved in it) heads the column with its
        // own unit; the next one starts from the list's again.
        SetzeZelle(SpalteKonzentration, Tabellenform::Kopfzeilen - 1,
                   ListenBeschreibung(fall.Liste).Einheit);
    } else {
        // The strings are kept from case to case, so a run of cases allocates little.
        m_Tabelle.resize(static_cast<std::size_t>(TabellenZeilen(fall.Liste)));
        for (auto& zeile : m_Tabelle) {
            zeile.resize(Spalten);
            for (auto& zelle : zeile)
                zelle.clear();
        }
        m_Zahlen.assign(m_Tabelle.size() * Spalten, {});
        TabelleEinrichten(*this, fall.Liste);
        m_Liste = fall.Liste;
        m_ListenStand = ListenStand();
        m_Eingerichtet = true;
    }
    // The concentration cells show the case's texts where they are: the pass reads each once
    // and writes its figure over it, so only a text the pass leaves is copied, after it.
    const std::size_t stoffe = m_Tabelle.size() - Rahmenzeilen;
    for (std::size_t i = 0; i < stoffe; ++i) {
        TZahlDerZelle& zelle =
            m_Zahlen[Platz(SpalteKonzentration, static_cast<int>(i) + ErsteStoffzeile)];
        zelle.Wartet = false;
        zelle.Leer = false;
        zelle.Eingabe = i < fall.Konzentrationen.size() ? &fall.Konzentrationen[i] : &Null;
    }
    // Also when the pass throws: no cell may point into the case once this call has ended.
    struct TUebernahme {
        TStapelFenster& Fenster;
        ~TUebernahme() { Fenster.EingabenUebernehmen(); }
    };

    m_Felder[static_cast<int>(TFeld::Volumenstrom)] = fall.Volumenstrom;
    m_Felder[static_cast<int>(TFeld::AKInhalt)] = fall.AKInhalt;
    m_Felder[static_cast<int>(TFeld::Standzeit)].clear();
    m_Felder[static_cast<int>(TFeld::Kosten)].clear();
    m_Beschriftung.clear();
    m_Meldungen.clear();
    m_VolumenstromVerworfen = false;

    // The price field's own check comes first, as it does when the price is typed.
    m_Preis = fall.Preis;
    m_PreisWert.reset();
    if (!m_Preis.empty()) {
        m_PreisWert = TextZuDouble(m_Preis, m_Trenner);
        if (!m_PreisWert)
            m_Meldungen.emplace_back(PreisFehlertext);
    }

    m_FallModus = {};
    const TUebernahme uebernahme{*this};
    if (fall.Modus || m_Modus.Genau) {
        TEingabemodus modus = fall.Modus ? *fall.Modus : m_Modus;
        if (!fall.Modus) {
            // A column without a unit is in the list's; where every column names the same
            // unit, the case is in it, as a window set to that unit shows it.
            const std::string eigene = Listeneinheit(fall.Liste);
            modus.StoffEinheiten = fall.Einheiten;
            for (std::string& einheit : modus.StoffEinheiten)
                if (einheit.empty())
                    einheit = eigene;
            const auto& e = modus.StoffEinheiten;
            if (!e.empty() && std::all_of(e.begin(), e.end(),
                                          [&](const std::string& x) { return x == e.front(); }))
                modus.Einheit = e.front();
        }
        BerechnungsDurchlauf(*this, modus, m_Werte);
        m_FallModus = modus;
        // The window marks these; here they are the case's messages.
        for (const TEingabefehler& fehler : m_Werte.Fehler)
            m_Meldungen.push_back(fehler.Grund);
        m_Meldungen.insert(m_Meldungen.end(), m_Werte.Hinweise.begin(), m_Werte.Hinweise.end());
    } else {
        BerechnungsDurchlauf(*this, {}, m_Werte);
    }

    if (m_VolumenstromVerworfen) {
        // The pass went on with a stand-in flow; none of what it computed belongs to this
        // case. The table then looks as after a faulty carbon mass.
        const int zeilen = Zeilenzahl();
        for (int zeile = ErsteStoffzeile; zeile < zeilen; ++zeile)
            for (int spalte = SpalteKonzentration + 1; spalte < Spalten; ++spalte)
                SetzeZelle(spalte, zeile, "");
        SetzeZelle(SpalteKonzentration, Tabellenform::Summenzeile(zeilen), "");
        m_Felder[static_cast<int>(TFeld::Standzeit)] = KeinWert;
        m_Felder[static_cast<int>(TFeld::Kosten)] = KeinWert;
        m_Werte = {};
    }
    EingabenPruefen();
    ZuGrosseErgebnisseVerwerfen();
    // The flow field still holds the unreadable text, so a discarded flow gives nothing here.
    if (m_MitKonkurrenz) {
        m_Durchbruch = KonkurrenzDesDurchlaufs(*this, m_Werte);
        // An own entry without molar mass is left out of the order; the case says which.
        std::string ohne;
        for (const std::string& name : OhneMolmasse(m_Werte))
            ohne += (ohne.empty() ? "" : ", ") + name;
        if (!ohne.empty())
            m_Meldungen.push_back("Ohne Molmasse nicht in der Durchbruchsreihenfolge: " + ohne);
    }
}

void TStapelFenster::EingabenPruefen() {
    // The window shows "-" where a negative input makes a result meaningless and says no more;
    // a table of many cases says why.
    const auto volumenstrom = TextZuDouble(Feld(TFeld::Volumenstrom), m_Trenner);
    if (!m_VolumenstromVerworfen && volumenstrom && *volumenstrom < 0.0)
        m_Meldungen.emplace_back("Volumenstrom negativ: keine Fracht, kein AK-Verbrauch, keine "
                                 "Standzeit und keine Kosten");
    const auto akInhalt = TextZuInteger(Feld(TFeld::AKInhalt));
    if (akInhalt && *akInhalt < 0)
        m_Meldungen.emplace_back("AK-Inhalt negativ: keine Standzeit");
    if (m_PreisWert && *m_PreisWert < 0.0)
        m_Meldungen.emplace_back("Preis negativ: keine Kosten");
}

void TStapelFenster::ZuGrosseErgebnisseVerwerfen() {
    // Inputs near the largest double overflow the loads or the cost to infinity (or beyond a
    // double). The window would show "∞" and a service life of 0 computed from it; here no
    // such number is given.
    bool verworfen = false;
    for (std::size_t platz = 0; platz < m_Werte.Stoffe.size(); ++platz) {
        const TStoffErgebnis& stoff = m_Werte.Stoffe[platz];
        const int zeile = Stoffzeile(static_cast<int>(platz));
        // Only the loads the pass wrote as figures; "-" of a negative flow stays.
        if (!m_Zahlen[Platz(SpalteFracht, zeile)].Wartet)
            continue;
        if (!std::isfinite(stoff.Fracht) || !std::isfinite(stoff.Verbrauch)) {
            SetzeZelle(SpalteFracht, zeile, KeinWert);
            SetzeZelle(SpalteVerbrauch, zeile, KeinWert);
            verworfen = true;
        }
    }
    if (!Endlich(m_Werte.SummeFracht) || !Endlich(m_Werte.SummeVerbrauch)) {
        const int summen = Tabellenform::Summenzeile(Zeilenzahl());
        SetzeZelle(SpalteFracht, summen, KeinWert);
        SetzeZelle(SpalteVerbrauch, summen, KeinWert);
        m_Werte.SummeFracht.reset();
        m_Werte.SummeVerbrauch.reset();
        m_Werte.Standzeit.reset();
        m_Werte.Kosten.reset();
        m_Felder[static_cast<int>(TFeld::Standzeit)] = KeinWert;
        m_Felder[static_cast<int>(TFeld::Kosten)] = KeinWert;
        verworfen = true;
    }
    if (!Endlich(m_Werte.Kosten)) {
        m_Werte.Kosten.reset();
        m_Felder[static_cast<int>(TFeld::Kosten)] = KeinWert;
        verworfen = true;
    }
    if (verworfen)
        m_Meldungen.emplace_back("Ergebnis zu groß für eine Zahl: Volumenstrom, Konzentrationen "
                                 "und Preis prüfen");
}

void TStapelFenster::Informationsdialog(const std::string& text) {
    if (m_Trenner == "." && text == TBerechnungsFenster::VolumenstromFehlertext)
        m_Meldungen.emplace_back(VolumenstromFehlertextPunkt);
    else
        m_Meldungen.push_back(text);
}

void TStapelFenster::SetzeFeldText(TFeld feld, const std::string& text) {
    // The pass sets the flow only to put a stand-in for an unreadable one.
    if (feld == TFeld::Volumenstrom) {
        m_VolumenstromVerworfen = true;
        return;
    }
    m_Felder[static_cast<int>(feld)] = text;
}

void TStapelFenster::ZelleAusserhalb() {
    throw std::out_of_range("Zelle außerhalb der Tabelle");
}

std::string TStapelFenster::Zelle(int spalte, int zeile) const {
    const std::size_t platz = Platz(spalte, zeile);
    if (m_Zahlen[platz].Wartet)
        return ZellenText(m_Zahlen[platz].Zahl, m_Trenner);
    return GespeicherterText(platz);
}

const std::string& TStapelFenster::GespeicherterText(std::size_t platz) const {
    static const std::string leer;
    if (const std::string* eingabe = m_Zahlen[platz].Eingabe)
        return *eingabe;
    if (m_Zahlen[platz].Leer)
        return leer;
    return m_Tabelle[platz / Spalten][platz % Spalten];
}

void TStapelFenster::EingabenUebernehmen() {
    for (std::size_t zeile = ErsteStoffzeile; zeile < m_Tabelle.size(); ++zeile) {
        TZahlDerZelle& zelle = m_Zahlen[zeile * Spalten + SpalteKonzentration];
        if (zelle.Eingabe) {
            m_Tabelle[zeile][SpalteKonzentration] = *zelle.Eingabe;
            zelle.Eingabe = nullptr;
        }
    }
}

bool TStapelFenster::ZahlDerZelle(int spalte, int zeile, std::string_view dezimaltrenner,
                                  double& wert) const {
    const std::size_t platz = Platz(spalte, zeile);
    if (m_Zahlen[platz].Wartet)
        return TextZuDouble(ZellenText(m_Zahlen[platz].Zahl, m_Trenner), dezimaltrenner, wert);
    return TextZuDouble(GespeicherterText(platz), dezimaltrenner, wert);
}

void TStapelFenster::SetzeZelle(int spalte, int zeile, const std::string& text) {
    const std::size_t platz = Platz(spalte, zeile);
    TZahlDerZelle& zelle = m_Zahlen[platz];
    zelle.Wartet = false;
    zelle.Eingabe = nullptr;
    zelle.Leer = text.empty();
    if (!zelle.Leer)
        m_Tabelle[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)] = text;
}

void TStapelFenster::RechenspaltenLeeren() {
    for (std::size_t zeile = ErsteStoffzeile; zeile < m_Tabelle.size(); ++zeile)
        for (std::size_t spalte = SpalteFracht; spalte < Spalten; ++spalte) {
            TZahlDerZelle& zelle = m_Zahlen[zeile * Spalten + spalte];
            zelle.Wartet = false;
            zelle.Leer = true;
        }
}

void TStapelFenster::SetzeZahl(int spalte, int zeile, const TZellenZahl& zahl) {
    const std::size_t platz = Platz(spalte, zeile);
    // Field by field: the caller has just written the two fields, and one wide load of the
    // whole figure could not take them from its stores and would wait for them.
    TZahlDerZelle& ziel = m_Zahlen[platz];
    ziel.Zahl.Form = zahl.Form;
    ziel.Zahl.Wert = zahl.Wert;
    ziel.Wartet = true;
    ziel.Eingabe = nullptr;
}

void TStapelFenster::ZahlenFormatieren(std::size_t von, std::size_t bis) const {
    for (std::size_t platz = von * Spalten; platz < bis * Spalten; ++platz)
        ZelleFormatieren(platz);
}

const std::string& TStapelFenster::ZelleFormatieren(std::size_t platz) const {
    std::string& text = m_Tabelle[platz / Spalten][platz % Spalten];
    TZahlDerZelle& zelle = m_Zahlen[platz];
    if (zelle.Wartet)
        text = ZellenText(zelle.Zahl, m_Trenner);
    else if (zelle.Leer)
        text.clear();
    zelle.Wartet = false;
    zelle.Leer = false;
    return text;
}

const std::vector<std::vector<std::string>>& TStapelFenster::Tabelle() const {
    ZahlenFormatieren(0, m_Tabelle.size());
    return m_Tabelle;
}

const std::string& TStapelFenster::Summe(int spalte) const {
    return ZelleFormatieren(Platz(spalte, Zeilenzahl() - 1));
}

const std::vector<std::string>& TStapelFenster::Summenzeile() const {
    ZahlenFormatieren(m_Tabelle.size() - 1, m_Tabelle.size());
    return m_Tabelle.back();
}
