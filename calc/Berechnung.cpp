#include "Berechnung.h"

#include "FormatSignifikant.h"
#include "Zahlen.h"

#include <charconv>
#include <cmath>
#include <string_view>

using namespace Tabellenform;

namespace {

// Cuts a message to `zeichen` characters (UTF-8 aware, so no character is split).
std::string Gekuerzt(const std::string& text, std::size_t zeichen) {
    std::size_t gezaehlt = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) {
            if (gezaehlt == zeichen)
                return text.substr(0, i);
            ++gezaehlt;
        }
    }
    return text;
}

// Rounds half to even; nothing when the result leaves the signed 64-bit range.
std::optional<double> GanzzahligGerundet(double wert) {
    const double gerundet = std::nearbyint(wert);
    constexpr double Grenze = 9223372036854775808.0; // 2^63
    if (!(gerundet >= -Grenze && gerundet < Grenze))
        return std::nullopt;
    return gerundet;
}

} // namespace

namespace {
// StoffErgebnisAnfang into a row that may hold one of an earlier pass, with the catalogue of
// the loaded list looked up once for all rows. Every member is set: the row's name keeps its
// storage.
void StoffErgebnisBeginnen(TStoffErgebnis& ergebnis, std::size_t platz,
                           const std::vector<TKatalogEintrag>& katalog) {
    const TStoffDaten& stoff = AktuelleStoffe[platz + 1];
    ergebnis.Stoff = stoff.Name;
    ergebnis.K = stoff.K;
    ergebnis.N = stoff.N;
    // Molar masses come from the list the working list was loaded from.
    ergebnis.Molmasse = platz < katalog.size() ? katalog[platz].Molmasse : 0.0;
    ergebnis.Konzentration = 0.0;
    ergebnis.Berechnet = false;
    ergebnis.Fracht = 0.0;
    ergebnis.Beladung = 0.0;
    ergebnis.Verbrauch = 0.0;
}
} // namespace

TStoffErgebnis StoffErgebnisAnfang(std::size_t platz) {
    TStoffErgebnis ergebnis;
    StoffErgebnisBeginnen(ergebnis, platz, ListenBeschreibung(GeladeneListe()).Katalog);
    return ergebnis;
}

bool TBerechnungsFenster::ZahlDerZelle(int spalte, int zeile, std::string_view dezimaltrenner,
                                       double& wert) const {
    return TextZuDouble(Zelle(spalte, zeile), dezimaltrenner, wert);
}

std::string ZellenText(const TZellenZahl& zahl, std::string_view dezimaltrenner) {
    return zahl.Form == TZellenZahl::TForm::Ganzzahlig
               ? FormatGanzzahlig(zahl.Wert, dezimaltrenner)
               : FormatSignifikant(2, zahl.Wert, dezimaltrenner);
}

double FreundlichBeladung(double K, double N, double c) {
    return K * std::pow(c, N);
}

namespace {
bool VerbrauchReicht(double summeVerbrauch) {
    return summeVerbrauch > 0.0001;
}
} // namespace

std::optional<long double> StandzeitTage(std::int32_t akInhalt, double summeVerbrauch) {
    if (!VerbrauchReicht(summeVerbrauch))
        return std::nullopt;
    return static_cast<long double>(akInhalt) / static_cast<long double>(summeVerbrauch);
}

std::optional<long double> JahresKosten(double summeVerbrauch, double preis) {
    if (!VerbrauchReicht(summeVerbrauch))
        return std::nullopt;
    return static_cast<long double>(summeVerbrauch) * 365 * preis;
}

int TabellenZeilen(TListe liste) {
    return ListenLaenge(liste) + Rahmenzeilen;
}

void TabelleEinrichten(TBerechnungsFenster& fenster, TListe liste) {
    ListeLaden(liste);
    const TListenBeschreibung& titel = ListenBeschreibung(liste);
    const std::string kopf[Kopfzeilen][Spalten] = {
        {titel.TitelZeile1, "Konzentration", "Fracht", "Beladung", "AK-Verbrauch"},
        {titel.TitelZeile2, titel.Einheit, "[kg/Tag]", "[Gew.-%]", "[kg/Tag]"}};
    for (int zeile = 0; zeile < Kopfzeilen; ++zeile)
        for (int spalte = 0; spalte < Spalten; ++spalte)
            fenster.SetzeZelle(spalte, zeile, kopf[zeile][spalte]);
    for (int i = 1; i <= AnzahlStoffe; ++i) {
        fenster.SetzeZelle(SpalteName, Stoffzeile(i - 1), AktuelleStoffe[i].Name);
        fenster.SetzeZelle(SpalteKonzentration, Stoffzeile(i - 1), "0");
    }
    fenster.SetzeZelle(SpalteName, Stoffzeile(AnzahlStoffe), "Summen");
}

namespace {

// Texts the pass writes into many cells, made once rather than for every cell.
const std::string NullText = "0";
const std::string KeinWert = "-";

// The pass itself, into `werte` (which may hold an earlier pass); BerechnungsDurchlauf keeps
// what it computed.
void Durchlauf(TBerechnungsFenster& fenster, TDurchlaufWerte& werte) {
    // Everything as a new value has it, only the rows keep their storage: a member added to
    // the value later cannot keep an earlier pass's figure.
    TDurchlaufWerte neu;
    neu.Stoffe = std::move(werte.Stoffe);
    werte = std::move(neu);
    const std::string trenner = fenster.Dezimaltrenner();
    double summeKonzentration = 0.0;
    double summeFracht = 0.0;
    double summeVerbrauch = 0.0;

    const int zeilen = fenster.Zeilenzahl();
    fenster.RechenspaltenLeeren();

    double volumenstrom = 100.0;
    if (const auto gelesen = TextZuDouble(fenster.FeldText(TFeld::Volumenstrom), trenner)) {
        volumenstrom = *gelesen;
    } else {
        fenster.Informationsdialog(TBerechnungsFenster::VolumenstromFehlertext);
        // The field's change handler stores 100 and runs a complete pass of its own here.
        fenster.SetzeFeldText(TFeld::Volumenstrom, "100");
    }

    const auto akInhalt = TextZuInteger(fenster.FeldText(TFeld::AKInhalt));
    if (!akInhalt) {
        fenster.Informationsdialog("Bitte eine ganze Zahl im Feld Aktivkohleinhalt eingeben");
        // Results of an earlier carbon mass must not stand beside the faulty one.
        fenster.SetzeFeldText(TFeld::Standzeit, "-");
        fenster.SetzeFeldText(TFeld::Kosten, "-");
        werte.Stoffe.clear();
        return;
    }

    // A negative flow gives loads, consumptions and with them a service life and a cost that
    // mean nothing: their places show "-". The loadings depend on the concentrations alone.
    const bool stromNegativ = volumenstrom < 0.0;
    auto setzeSignifikant = [&](int spalte, int zeile, double wert) {
        fenster.SetzeZahl(spalte, zeile, {TZellenZahl::TForm::Signifikant2, wert});
    };
    auto setzeSignifikantOderStrich = [&](int spalte, int zeile, double wert) {
        if (stromNegativ)
            fenster.SetzeZelle(spalte, zeile, KeinWert);
        else
            setzeSignifikant(spalte, zeile, wert);
    };

    // Rows of an earlier pass are overwritten, not made anew.
    werte.Stoffe.resize(static_cast<std::size_t>(AnzahlStoffe));
    const auto& katalog = ListenBeschreibung(GeladeneListe()).Katalog;
    for (int i = 1; i <= AnzahlStoffe; ++i) {
        TStoffDaten& stoff = AktuelleStoffe[static_cast<std::size_t>(i)];
        const int zeile = Stoffzeile(i - 1);
        const auto platz = static_cast<std::size_t>(i) - 1;
        TStoffErgebnis& ergebnis = werte.Stoffe[platz];
        StoffErgebnisBeginnen(ergebnis, platz, katalog);
        double gelesen = 0.0;
        const auto gerundet = fenster.ZahlDerZelle(SpalteKonzentration, zeile, trenner, gelesen)
                                  ? GanzzahligGerundet(gelesen)
                                  : std::nullopt;
        if (gerundet) {
            stoff.Konzentration = *gerundet;
            fenster.SetzeZahl(SpalteKonzentration, zeile,
                              {TZellenZahl::TForm::Ganzzahlig, stoff.Konzentration});
        } else {
            fenster.SetzeZelle(SpalteKonzentration, zeile, NullText);
            stoff.Konzentration = 0.0;
            fenster.Informationsdialog(Gekuerzt("Fehler in Konzentration von " + stoff.Name, 48));
        }
        ergebnis.Konzentration = stoff.Konzentration;
        if (stoff.Konzentration <= Berechnungsschwelle) {
            fenster.SetzeZelle(SpalteKonzentration, zeile, NullText);
            continue;
        }

        stoff.Beladung = FreundlichBeladung(stoff.K, stoff.N, stoff.Konzentration);
        stoff.Fracht = volumenstrom * 24 * stoff.Konzentration / 1000000;
        if (stoff.Beladung < 0.001)
            fenster.Meldung(Gekuerzt("Beladung fast null bei " + stoff.Name, 43));
        stoff.Verbrauch = stoff.Fracht / stoff.Beladung * 100;

        setzeSignifikantOderStrich(SpalteFracht, zeile, stoff.Fracht);
        setzeSignifikant(SpalteBeladung, zeile, stoff.Beladung);
        setzeSignifikantOderStrich(SpalteVerbrauch, zeile, stoff.Verbrauch);

        ergebnis.Berechnet = true;
        ergebnis.Fracht = stoff.Fracht;
        ergebnis.Beladung = stoff.Beladung;
        ergebnis.Verbrauch = stoff.Verbrauch;
        summeKonzentration += stoff.Konzentration;
        summeFracht += stoff.Fracht;
        summeVerbrauch += stoff.Verbrauch;
    }

    const int summenzeile = Summenzeile(zeilen);
    fenster.SetzeZahl(SpalteKonzentration, summenzeile,
                      {TZellenZahl::TForm::Ganzzahlig, summeKonzentration});
    setzeSignifikantOderStrich(SpalteFracht, summenzeile, summeFracht);
    fenster.SetzeZelle(SpalteBeladung, summenzeile, "- - - - -");
    setzeSignifikantOderStrich(SpalteVerbrauch, summenzeile, summeVerbrauch);
    werte.SummeKonzentration = summeKonzentration;
    if (!stromNegativ) {
        werte.SummeFracht = summeFracht;
        werte.SummeVerbrauch = summeVerbrauch;
        // No service life for a negative carbon mass and no cost for a negative price; no
        // cost either while the price field shows no number: it would belong to another price.
        // Without a consumption there is neither.
        if (*akInhalt >= 0)
            werte.Standzeit = StandzeitTage(*akInhalt, summeVerbrauch);
        if (const auto preis = fenster.Preis(); preis && !(*preis < 0.0))
            werte.Kosten = JahresKosten(summeVerbrauch, *preis);
    }
    fenster.SetzeFeldText(TFeld::Standzeit,
                          werte.Standzeit ? FormatSignifikant(2, *werte.Standzeit, trenner) : "-");
    fenster.SetzeFeldText(TFeld::Kosten,
                          werte.Kosten ? FormatSignifikant(2, *werte.Kosten, trenner) : "-");

    fenster.SetzeStandzeitBeschriftung(StandzeitBeschriftung(*akInhalt));
}

} // namespace

TDurchlaufWerte BerechnungsDurchlauf(TBerechnungsFenster& fenster, const TEingabemodus& modus) {
    TDurchlaufWerte werte;
    BerechnungsDurchlauf(fenster, modus, werte);
    return werte;
}

void BerechnungsDurchlauf(TBerechnungsFenster& fenster, const TEingabemodus& modus,
                          TDurchlaufWerte& werte) {
    if (modus.Genau)
        werte = GenauerDurchlauf(fenster, modus);
    else
        Durchlauf(fenster, werte);
}

std::string StandzeitBeschriftung(int akInhalt) {
    // Put together in one string: every pass of the batch program writes it.
    constexpr std::string_view Anfang = "Standzeit bis zum Durchbruch bei einem AK-Inhalt von ";
    char zahl[16];
    const auto ende = std::to_chars(zahl, zahl + sizeof zahl, akInhalt).ptr;
    std::string text;
    text.reserve(Anfang.size() + 16);
    text.append(Anfang);
    text.append(zahl, ende);
    text.append(" kg");
    return text;
}

std::vector<std::string> ErsteZellenJeZeile(std::string_view text) {
    std::vector<std::string> werte;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        werte.emplace_back(zeile.substr(0, zeile.find('\t')));
        if (ende == std::string_view::npos)
            break;
        text.remove_prefix(ende + 1);
    }
    return werte;
}
