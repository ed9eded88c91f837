/*
 * Writes the cases as one JSON array, appended piece by piece to the buffer's text. Fall adds one
 * object per case with its input, substances, sums, results and messages, where a figure is given
 * both as text and as number. The breakthrough order and the curves are added on request. Ende has
 * to follow the last case, since only it closes the array. A case without a window keeps the same
 * members, with "-", null or an empty list in place of the window's results.
 */
#include "Ergebnisse.h"
#include "Json.h"
#include "JsonSchluessel.h"
#include "StapelAusgabe.h"
#include "StapelKurven.h"
#include "Zahlen.h"

#include <utility>

namespace {

namespace JS = JsonSchluessel;

// `"schluessel":` after a comma, or after the brace that opens an object.
void Schluessel(std::string& ziel, const char* schluessel, char davor = ',') {
    // The key is appended without escaping, so it must not contain quotes, backslashes or control
    // characters.
    ziel.push_back(davor);
    ziel.push_back('"');
    ziel.append(schluessel);
    ziel.append("\":");
}

// {"text": window text, "wert": number}
void JsonWert(std::string& ziel, std::string_view text, std::optional<double> wert) {
    Schluessel(ziel, JS::Stapel::Text, '{');
    JsonText(ziel, text);
    Schluessel(ziel, JS::Stapel::Wert);
    JsonZahl(ziel, wert);
    ziel.push_back('}');
}

// The figures of one substance of the breakthrough order as the members of a JSON object.
class TJsonKonkurrenz : public TKonkurrenzSchreiber {
public:
    explicit TJsonKonkurrenz(std::string& ziel) : m_Ziel(ziel) {}
    void Text(const char* schluessel, const std::string& wert) override {
        Schluessel(schluessel);
        JsonText(m_Ziel, wert);
    }
    void Zahl(const char* schluessel, double wert) override {
        Schluessel(schluessel);
        JsonZahl(m_Ziel, wert);
    }
    void Wahrheitswert(const char* schluessel, bool wert) override {
        Schluessel(schluessel);
        m_Ziel.append(wert ? "true" : "false");
    }

private:
    // Inside the class this hides the free function of the same name. That one always puts a
    // character in front, while here the first member must have none, as the caller has already
    // written the brace.
    void Schluessel(const char* schluessel) {
        if (!std::exchange(m_Erster, false))
            m_Ziel.push_back(',');
        JsonText(m_Ziel, schluessel);
        m_Ziel.push_back(':');
    }

    std::string& m_Ziel;
    // Never set back, so one writer serves exactly one object; JsonDurchbruch makes a new one for
    // each substance.
    bool m_Erster = true;
};

// The breakthrough order in its order, or null where the window would show none.
void JsonDurchbruch(std::string& ziel, const TStapelFenster* w) {
    // An empty list is written as null too, not as [], so a reader has one case to test for.
    if (!w || !w->Durchbruch() || w->Durchbruch()->Stoffe.empty()) {
        ziel.append("null");
        return;
    }
    ziel.push_back('[');
    bool erster = true;
    for (const TKonkurrenzStoff& stoff : w->Durchbruch()->Stoffe) {
        if (!std::exchange(erster, false))
            ziel.push_back(',');
        ziel.push_back('{');
        TJsonKonkurrenz schreiber(ziel);
        KonkurrenzStoffSchreiben(stoff, schreiber);
        ziel.push_back('}');
    }
    ziel.push_back(']');
}

class TJsonAusgabe : public TStapelAusgabe {
public:
    TJsonAusgabe(TAusgabePuffer& puffer, bool mitKonkurrenz, bool mitKurven)
        : m_Puffer(puffer), m_MitKonkurrenz(mitKonkurrenz), m_MitKurven(mitKurven) {}

    void Fall(const TStapelFall& fall, const TStapelFenster* w) override {
        std::string& z = m_Puffer.Text();
        // The line break between two cases is written here, in front of the later one; the end of
        // a case adds none.
        z.append(m_Erster ? "[\n" : ",\n");
        m_Erster = false;
        Schluessel(z, JS::Stapel::Quelle, '{');
        JsonText(z, fall.Quelle);
        Schluessel(z, JS::Stapel::Zeile);
        z.append(std::to_string(fall.Zeile));
        Schluessel(z, JS::Stapel::Name);
        JsonText(z, fall.Name);
        Schluessel(z, JS::Medium);
        JsonText(z, fall.Medium);
        Schluessel(z, JS::Liste);
        JsonText(z, fall.Liste);
        // Since one branch is a temporary, the expression yields a string of its own, and binding
        // it to the reference keeps it alive to the end of Fall. Without a window the input is
        // read with a decimal point.
        const std::string& trenner = w ? w->Dezimaltrenner() : std::string(".");
        Schluessel(z, JS::Stapel::Volumenstrom);
        JsonWert(z, fall.Eingabe.Volumenstrom, TextZuDouble(fall.Eingabe.Volumenstrom, trenner));
        Schluessel(z, JS::Stapel::AKInhalt);
        const auto masse = TextZuInteger(fall.Eingabe.AKInhalt);
        // The integer is widened to a double for JsonWert; a mass that cannot be read has no
        // number, but its text is still written.
        JsonWert(z, fall.Eingabe.AKInhalt,
                 masse ? std::optional<double>(*masse) : std::optional<double>());
        Schluessel(z, JS::Stapel::Preis);
        // The number comes from the window and not from the text, so without a window the price
        // has none, whereas volume flow and mass are still read from their texts.
        JsonWert(z, fall.Eingabe.Preis, w ? w->PreisWert() : std::nullopt);
        Schluessel(z, JS::Stoffe);
        z.push_back('[');
        if (w) {
            using namespace Tabellenform;
            const auto& tabelle = w->Tabelle();
            const auto& stoffe = w->Werte().Stoffe;
            // Runs over the rows from the first substance up to the one before the sums. If the
            // first substance stood in row 1 and the sums in row 4, platz would go from 0 to 2.
            for (int platz = 0; Stoffzeile(platz) < Summenzeile(w->Zeilenzahl()); ++platz) {
                const auto& reihe = tabelle[static_cast<std::size_t>(Stoffzeile(platz))];
                const auto p = static_cast<std::size_t>(platz);
                // The table can have more rows than there are results. With three results, platz 3
                // gets a null pointer, and zahl then gives no number for that row.
                const TStoffErgebnis* stoff = p < stoffe.size() ? &stoffe[p] : nullptr;
                // Numbers for the figures the table shows computed; none where a cell is empty
                // or "-" marks a figure that means nothing.
                auto zahl = [stoff, &reihe](int spalte, double TStoffErgebnis::*wert) {
                    const std::string& text = reihe[static_cast<std::size_t>(spalte)];
                    return stoff && !text.empty() && text != "-"
                               ? std::optional<double>(stoff->*wert)
                               : std::nullopt;
                };
                if (platz > 0)
                    z.push_back(',');
                Schluessel(z, JS::Stoff, '{');
                JsonText(z, reihe[SpalteName]);
                Schluessel(z, JS::Konzentration);
                // The concentration is read back from the cell's text, so it needs the window's
                // decimal separator; the other three figures come from the calculated result.
                JsonWert(z, reihe[SpalteKonzentration],
                         TextZuDouble(reihe[SpalteKonzentration], trenner));
                Schluessel(z, JS::Stapel::Fracht);
                JsonWert(z, reihe[SpalteFracht], zahl(SpalteFracht, &TStoffErgebnis::Fracht));
                Schluessel(z, JS::Stapel::Beladung);
                JsonWert(z, reihe[SpalteBeladung], zahl(SpalteBeladung, &TStoffErgebnis::Beladung));
                Schluessel(z, JS::Stapel::Verbrauch);
                JsonWert(z, reihe[SpalteVerbrauch],
                         zahl(SpalteVerbrauch, &TStoffErgebnis::Verbrauch));
                z.push_back('}');
            }
        }
        z.push_back(']');
        Schluessel(z, JS::Stapel::Summen);
        if (w) {
            const auto& summen = w->Summenzeile();
            const auto& werte = w->Werte();
            // Only three columns have a sum here; the loading has no member in this object.
            Schluessel(z, JS::Konzentration, '{');
            JsonWert(z, summen[Tabellenform::SpalteKonzentration], werte.SummeKonzentration);
            Schluessel(z, JS::Stapel::Fracht);
            JsonWert(z, summen[Tabellenform::SpalteFracht], werte.SummeFracht);
            Schluessel(z, JS::Stapel::Verbrauch);
            JsonWert(z, summen[Tabellenform::SpalteVerbrauch], werte.SummeVerbrauch);
            z.push_back('}');
        } else {
            z.append("null");
        }
        Schluessel(z, JS::Standzeit);
        // Both branches become a std::string, which may be a temporary. JsonWert only views it,
        // which holds because the temporary lives until the call has returned.
        JsonWert(z, w ? w->Feld(TFeld::Standzeit) : "-",
                 w ? LangAlsDouble(w->Werte().Standzeit) : std::nullopt);
        Schluessel(z, JS::Kosten);
        JsonWert(z, w ? w->Feld(TFeld::Kosten) : "-",
                 w ? LangAlsDouble(w->Werte().Kosten) : std::nullopt);
        // The member is missing altogether unless it was asked for; null under this key means that
        // it was asked for but there is no order to show.
        if (m_MitKonkurrenz) {
            Schluessel(z, JS::Konkurrenz);
            JsonDurchbruch(z, w);
        }
        // The curves are given the case alone, not the window, so they are written for a case
        // without a window as well.
        if (m_MitKurven) {
            Schluessel(z, JS::Kurven::Kurven);
            JsonKurven(z, fall);
        }
        Schluessel(z, JS::Stapel::Meldungen);
        z.push_back('[');
        bool erste = true;
        auto meldung = [&](const std::string& text) {
            if (!erste)
                z.push_back(',');
            erste = false;
            JsonText(z, text);
        };
        // The case's own messages come before the window's, the same order as in the CSV column.
        for (const auto& text : fall.Meldungen)
            meldung(text);
        if (w)
            for (const auto& text : w->Meldungen())
                meldung(text);
        z.append("]}");
        m_Puffer.Weiter();
    }

    void Ende() override {
        // Without a case the bracket was never opened, so both are written here as "[]". Otherwise
        // the line break after the last object and the closing bracket are added.
        m_Puffer.Text().append(m_Erster ? "[]\n" : "\n]\n");
        m_Puffer.Leeren();
    }

private:
    // Borrowed from the caller of JsonAusgabe and used until Ende, so it must live at least that
    // long.
    TAusgabePuffer& m_Puffer;
    bool m_MitKonkurrenz;
    bool m_MitKurven;
    bool m_Erster = true;
};

} // namespace

std::unique_ptr<TStapelAusgabe> JsonAusgabe(TAusgabePuffer& puffer, bool mitKonkurrenz,
                                            bool mitKurven) {
    return std::make_unique<TJsonAusgabe>(puffer, mitKonkurrenz, mitKurven);
}
