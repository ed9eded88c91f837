/*
 * Moves a case between its values and the texts of the input window. FallAlsTexte produces the
 * texts to fill in, FallAusFenster reads the fields and table cells back into a TFall. Both go by
 * the substance order of StoffNamen, so position i in a vector of concentrations, a table row and
 * a name belong together. Lab notations are kept in the case with "." and get the window's decimal
 * separator on the way out.
 */
#include "Fall.h"

#include "FormatSignifikant.h"
#include "Zahlen.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

// The window's own text of a value where it reads back to the same number.
std::string EigeneFormOderKuerzeste(const std::string& eigene, double wert,
                                    std::string_view trenner) {
    // The text is read back as the window would read it. The sign is compared separately because
    // -0 equals 0 under ==. If the price form of 2.505 showed fewer digits, it would read back as
    // another number and the shortest text would be taken.
    const auto gelesen = TextZuDouble(eigene, trenner);
    if (gelesen && *gelesen == wert && std::signbit(*gelesen) == std::signbit(wert))
        return eigene;
    return KuerzesterText(wert, trenner);
}

// A lab notation's text with the decimal separator of its limit exchanged; blanks around it
// left out.
std::string MitTrenner(std::string_view text, std::string_view von, std::string_view nach) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    std::string ergebnis(text);
    // Only a limit ("< 0,5") has a number; "n.n." keeps its dots.
    if (ergebnis.empty() || ergebnis.front() != '<')
        return ergebnis;
    // Replaces the first separator found: "< 0,5" becomes "< 0.5" from "," to ".". An empty `von`
    // is ruled out because it would be found at position 0 and `nach` put in front of the text.
    if (const auto stelle = ergebnis.find(von); !von.empty() && stelle != std::string::npos)
        ergebnis.replace(stelle, von.size(), nach);
    return ergebnis;
}

} // namespace

TEingabemodus EingabemodusDesFalls(const TFall& fall) {
    if (!fall.Genau)
        return {};
    return {true, fall.Genau->Laborwert, fall.Genau->Einheit, {}};
}

bool IstWasser(TListe liste) {
    return ListenBeschreibung(liste).Medium == TMedium::Wasser;
}

const char* MediumName(TListe liste) {
    return MediumName(ListenBeschreibung(liste).Medium);
}

const char* ListenName(TListe liste) {
    return ListenBeschreibung(liste).Name.c_str();
}

std::vector<std::string> StoffNamen(TListe liste) {
    std::vector<std::string> namen;
    for (const TKatalogEintrag& eintrag : ListenBeschreibung(liste).Katalog)
        namen.emplace_back(eintrag.Name);
    return namen;
}

// Starts with 0 for the whole list and fills in by name, so the result has the length of the list
// whatever the case names. A name the list lacks is passed over; of two entries for one substance
// the later one counts.
std::vector<double> KonzentrationenDerListe(const TFall& fall) {
    const std::vector<std::string> namen = StoffNamen(fall.Liste);
    std::vector<double> werte(namen.size(), 0.0);
    for (const TKonzentration& k : fall.Konzentrationen)
        for (std::size_t i = 0; i < namen.size(); ++i)
            if (namen[i] == k.Stoff)
                werte[i] = k.Wert;
    return werte;
}

std::string KuerzesterText(double wert, std::string_view trenner) {
    std::array<char, 64> puffer{};
    // Without a format argument, to_chars gives the shortest text that reads back to the same
    // double, independent of the locale, and may choose the exponent form: 100000 becomes "1e+05".
    // Should the conversion fail, the text is empty.
    const auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), wert);
    std::string text(puffer.data(), fehler == std::errc() ? ende : puffer.data());
    if (const auto punkt = text.find('.'); punkt != std::string::npos)
        text.replace(punkt, 1, trenner);
    return text;
}

TFallTexte FallAlsTexte(const TFall& fall, std::string_view trenner) {
    TFallTexte texte;
    texte.Volumenstrom = EigeneFormOderKuerzeste(FormatSignifikant(2, fall.Volumenstrom, trenner),
                                                 fall.Volumenstrom, trenner);
    texte.AKInhalt = std::to_string(fall.AKInhalt);
    texte.Einheitspreis =
        EigeneFormOderKuerzeste(FormatPreis(fall.Preis, trenner), fall.Preis, trenner);
    // The numbers come first, one per substance of the list, because the lab notations below
    // overwrite them by index.
    for (const double wert : KonzentrationenDerListe(fall))
        texte.Konzentrationen.push_back(KuerzesterText(wert, trenner));
    if (fall.Genau) {
        const std::vector<std::string> namen = StoffNamen(fall.Liste);
        for (const TLaborangabe& angabe : fall.Genau->Laborangaben)
            for (std::size_t i = 0; i < namen.size(); ++i)
                if (namen[i] == angabe.Stoff)
                    texte.Konzentrationen[i] = MitTrenner(angabe.Text, ".", trenner);
    }
    return texte;
}

// Stops at the first field that cannot be read and returns its message; a half-filled case does
// not get out. Projekt, EigeneListe and Durchbruch are left empty here, since the window's fields
// and table read here do not supply them.
std::variant<TFall, QString> FallAusFenster(const TBerechnungsFenster& fenster, TListe liste,
                                            const TEingabemodus& modus) {
    const std::string trenner = fenster.Dezimaltrenner();
    TFall fall;
    fall.Liste = liste;
    const auto strom = TextZuDouble(fenster.FeldText(TFeld::Volumenstrom), trenner);
    if (!strom)
        return u"Der Volumenstrom ist keine Zahl."_s;
    fall.Volumenstrom = *strom;
    const auto inhalt = TextZuInteger(fenster.FeldText(TFeld::AKInhalt));
    if (!inhalt)
        return u"Der Aktivkohle-Inhalt ist keine ganze Zahl."_s;
    fall.AKInhalt = *inhalt;
    const auto preis = fenster.Preis();
    if (!preis)
        return u"Der Aktivkohlepreis ist keine Zahl."_s;
    fall.Preis = *preis;

    const std::vector<std::string> namen = StoffNamen(liste);
    if (modus.Genau) {
        fall.Genau = TFallGenau{modus.Laborwert, modus.Einheit, {}};
        for (std::size_t i = 0; i < namen.size(); ++i) {
            const std::string text = fenster.Zelle(Tabellenform::SpalteKonzentration,
                                                   Tabellenform::Stoffzeile(static_cast<int>(i)));
            // The limit is passed here whatever the mode counts "< x" as: for a lab notation the
            // value is thrown away, and what matters is whether the text reads as one.
            const TGelesenerWert gelesen = KonzentrationLesen(text, trenner, TLaborwert::Grenze);
            if (!gelesen.Wert)
                return u"Die Konzentration von %1 ist keine Zahl und keine Laborangabe."_s.arg(
                    QString::fromStdString(namen[i]));
            if (gelesen.Laborwert) {
                // The notation is kept as text and the substance still gets an entry of 0, so the
                // concentrations stay complete and in the list's order.
                fall.Genau->Laborangaben.push_back({namen[i], MitTrenner(text, trenner, ".")});
                fall.Konzentrationen.push_back({namen[i], 0.0});
            } else {
                fall.Konzentrationen.push_back({namen[i], *gelesen.Wert});
            }
        }
        return fall;
    }
    // Outside the exact input mode a cell must be a plain number; a lab notation ends in the
    // message below.
    for (std::size_t i = 0; i < namen.size(); ++i) {
        const auto wert = TextZuDouble(fenster.Zelle(Tabellenform::SpalteKonzentration,
                                                     Tabellenform::Stoffzeile(static_cast<int>(i))),
                                       trenner);
        if (!wert)
            return u"Die Konzentration von %1 ist keine Zahl."_s.arg(
                QString::fromStdString(namen[i]));
        fall.Konzentrationen.push_back({namen[i], *wert});
    }
    return fall;
}
