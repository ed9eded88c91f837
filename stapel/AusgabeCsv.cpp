/*
 * Writes the cases as CSV, one row each, driven by a list of columns that pair a heading with a
 * function appending the cell's text. CsvSpalten assembles the list from the fixed columns and, on
 * request, the breakthrough and curve columns. TCsvAusgabe writes the headings when it is
 * constructed and then walks the same list for each case, so headings and cells stay in step. A
 * case without a window still gets its row, with "-" for the results taken from the window.
 */
#include "FormatSignifikant.h"
#include "StapelAusgabe.h"
#include "StapelKurven.h"

#include <algorithm>

// Joins the case's own messages and then the window's with " | ": "a" and "b" become "a | b".
// Without messages the text is empty, and a null window simply adds none.
std::string MeldungenText(const TStapelFall& fall, const TStapelFenster* fenster) {
    std::string text;
    auto anhaengen = [&text](const std::string& meldung) {
        if (!text.empty())
            text += " | ";
        text += meldung;
    };
    for (const auto& meldung : fall.Meldungen)
        anhaengen(meldung);
    if (fenster)
        for (const auto& meldung : fenster->Meldungen())
            anhaengen(meldung);
    return text;
}

namespace {

using TF = const TStapelFall&;
using TW = const TStapelFenster*;

// A result text of the window, "-" for a case that could not be computed.
void Ergebnis(TW fenster, const std::string& (*text)(const TStapelFenster&), std::string& ziel) {
    if (fenster)
        ziel.append(text(*fenster));
    else
        ziel.push_back('-');
}

// Built once at the first call and then shared. CsvSpalten relies on the positions: the name has
// to stay first and the messages last.
const std::vector<TCsvSpalte>& AlleCsvSpalten() {
    static const std::vector<TCsvSpalte> spalten = {
        {"Name", [](TF f, TW, std::string& z) { z.append(f.Name); }, true},
        {"Medium", [](TF f, TW, std::string& z) { z.append(f.Medium); }, true},
        {"Liste", [](TF f, TW, std::string& z) { z.append(f.Liste); }, true},
        {"Volumenstrom", [](TF f, TW, std::string& z) { z.append(f.Eingabe.Volumenstrom); }, true},
        {"AK-Inhalt", [](TF f, TW, std::string& z) { z.append(f.Eingabe.AKInhalt); }, true},
        {"Preis", [](TF f, TW, std::string& z) { z.append(f.Eingabe.Preis); }, true},
        {"Summe Fracht [kg/Tag]",
         [](TF, TW w, std::string& z) {
             // The lambdas state their return type because Ergebnis takes a pointer to a function
             // returning a reference; a deduced type would be a plain std::string, and the lambda
             // would not convert to that pointer.
             Ergebnis(
                 w,
                 [](const TStapelFenster& f) -> const std::string& {
                     return f.Summe(Tabellenform::SpalteFracht);
                 },
                 z);
         }},
        {"Summe AK-Verbrauch [kg/Tag]",
         [](TF, TW w, std::string& z) {
             Ergebnis(
                 w,
                 [](const TStapelFenster& f) -> const std::string& {
                     return f.Summe(Tabellenform::SpalteVerbrauch);
                 },
                 z);
         }},
        {"Standzeit [Tage]",
         [](TF, TW w, std::string& z) {
             Ergebnis(
                 w,
                 [](const TStapelFenster& f) -> const std::string& {
                     return f.Feld(TFeld::Standzeit);
                 },
                 z);
         }},
        {"Kosten [Euro/Jahr]",
         [](TF, TW w, std::string& z) {
             Ergebnis(
                 w,
                 [](const TStapelFenster& f) -> const std::string& {
                     return f.Feld(TFeld::Kosten);
                 },
                 z);
         }},
        {"Meldungen", [](TF f, TW w, std::string& z) { z.append(MeldungenText(f, w)); }, true},
    };
    return spalten;
}

// A figure of the breakthrough order as the window shows it, "-" where there is none.
void Durchbruchswert(TW fenster,
                     std::string (*text)(const TKonkurrenzErgebnis&, const std::string& trenner),
                     std::string& ziel) {
    // The check for an empty list is what allows the column functions below to call front()
    // without a test of their own.
    if (fenster && fenster->Durchbruch() && !fenster->Durchbruch()->Stoffe.empty())
        ziel.append(text(*fenster->Durchbruch(), fenster->Dezimaltrenner()));
    else
        ziel.append("-");
}

const std::vector<TCsvSpalte>& KonkurrenzSpalten() {
    static const std::vector<TCsvSpalte> spalten = {
        {"Erster Durchbruch Konkurrenz [Tage]",
         [](TF, TW w, std::string& z) {
             Durchbruchswert(
                 w,
                 [](const TKonkurrenzErgebnis& e, const std::string& trenner) {
                     // Nothing is searched here: the figure is the first breakthrough only as long
                     // as the list is kept in that order. The next column takes its name from the
                     // same entry, so the two belong together.
                     return FormatSignifikant(2, e.Stoffe.front().Tage, trenner);
                 },
                 z);
         }},
        {"Zuerst durch",
         [](TF, TW w, std::string& z) {
             Durchbruchswert(
                 w,
                 [](const TKonkurrenzErgebnis& e, const std::string&) {
                     return e.Stoffe.front().Name;
                 },
                 z);
         }},
        {"Max. Überhöhung [x Zulauf]",
         [](TF, TW w, std::string& z) {
             Durchbruchswert(
                 w,
                 [](const TKonkurrenzErgebnis& e, const std::string& trenner) {
                     // The highest value over all substances, so it may belong to another one than
                     // the name in the column before. Values of 1.2, 1.5 and 0.9 give 1.5; nothing
                     // below 0 can come out.
                     double hoechste = 0.0;
                     for (const auto& stoff : e.Stoffe)
                         hoechste = std::max(hoechste, stoff.Ueberhoehung);
                     return FormatSignifikant(2, hoechste, trenner);
                 },
                 z);
         }},
    };
    return spalten;
}

class TCsvAusgabe : public TStapelAusgabe {
public:
    TCsvAusgabe(TAusgabePuffer& puffer, const TCsvDialekt& dialekt, bool mitName,
                bool mitKonkurrenz, bool mitKurven)
        : m_Schreiber(puffer, dialekt), m_Spalten(CsvSpalten(mitName, mitKonkurrenz, mitKurven)) {
        // The heading row is written here and not with the first case, so it is there even if no
        // case follows.
        m_Schreiber.Anfang();
        for (const auto& spalte : m_Spalten)
            m_Schreiber.Feld(spalte.Kopf);
        m_Schreiber.Zeilenende();
    }

    void Fall(const TStapelFall& fall, const TStapelFenster* fenster) override {
        // Each column's text goes straight into the output.
        for (const auto& spalte : m_Spalten) {
            // The start position tells FeldBeenden where this cell's text begins. The column
            // function appends in between, and nothing else may write to the output until the
            // field is ended.
            const std::size_t anfang = m_Schreiber.FeldAnfangen();
            spalte.Text(fall, fenster, m_Schreiber.Ausgabe());
            m_Schreiber.FeldBeenden(anfang, spalte.Eingabetext);
        }
        m_Schreiber.Zeilenende();
    }

private:
    TCsvSchreiber m_Schreiber;
    // Chosen once in the constructor and not changed afterwards, since the heading row already
    // written depends on it.
    std::vector<TCsvSpalte> m_Spalten;
};

} // namespace

std::vector<TCsvSpalte> CsvSpalten(bool mitName, bool mitKonkurrenz, bool mitKurven) {
    // A copy, because the shared list must keep all its columns for the next call.
    std::vector<TCsvSpalte> spalten = AlleCsvSpalten();
    if (!mitName)
        spalten.erase(spalten.begin());
    // The messages stay the last column.
    if (mitKonkurrenz)
        spalten.insert(spalten.end() - 1, KonkurrenzSpalten().begin(), KonkurrenzSpalten().end());
    // This also goes in just before the messages and so lands behind the breakthrough columns.
    // With the name and the breakthrough figures there are 11 + 3 = 14 columns before the curves
    // are added.
    if (mitKurven)
        spalten.insert(spalten.end() - 1, KurvenSpalten().begin(), KurvenSpalten().end());
    return spalten;
}

std::unique_ptr<TStapelAusgabe> CsvAusgabe(TAusgabePuffer& puffer, const TCsvDialekt& dialekt,
                                           bool mitName, bool mitKonkurrenz, bool mitKurven) {
    return std::make_unique<TCsvAusgabe>(puffer, dialekt, mitName, mitKonkurrenz, mitKurven);
}
