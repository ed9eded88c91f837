/*
 * Ties the breakthrough curves to the case: it reads and writes their inputs as a JSON block,
 * picks the substances of a pass that take part, and turns the computed curves into result rows.
 * One table of keys and member pointers drives both reading and writing, so the two cannot drift
 * apart. For the results, the selection of substances is computed first, then the curves, then the
 * rows; a case without these inputs or not for water stops before that with no value.
 */
#include "FallDurchbruch.h"

#include "DurchbruchGemisch.h"
#include "DurchbruchStoffe.h"
#include "JsonSchluessel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

namespace K = JsonSchluessel::Kurven;
using E = TDurchbruchEingabe;

// The pointer that is set decides how a row is treated: the first marks a required number, the
// second one that may be null. The row with neither is handled as the fouling water, so a second
// row of that kind would read and write the same member. The order here is the order in the
// written block and the order in which problems are found.
constexpr std::array<TDurchbruchFeld, 15> Felder{{
    {K::Filterdurchmesser, &E::Filterdurchmesser},
    {K::Schuettdichte, &E::Schuettdichte},
    {K::Korndurchmesser, &E::Korndurchmesser},
    {K::ScheinbareDichte, &E::ScheinbareDichte},
    {K::Kornporositaet, &E::Kornporositaet},
    {K::Tortuositaet, &E::Tortuositaet},
    {K::Formfaktor, &E::Formfaktor},
    {K::Temperatur, &E::Temperatur},
    {K::Spdfr, &E::Spdfr},
    {K::Fouling},
    {K::Zielwert, nullptr, &E::Zielwert},
    {K::Kf, nullptr, &E::Kf},
    {K::Ds, nullptr, &E::Ds},
    {K::WasserDichte, nullptr, &E::WasserDichte},
    {K::WasserViskositaet, nullptr, &E::WasserViskositaet},
}};

// A single JSON value as Qt writes it, without the array around it.
QByteArray Text(const QJsonValue& wert) {
    // QJsonDocument takes only an array or an object, hence the wrapping. For 2.5 it writes
    // "[2.5]", five characters, of which the middle three are kept.
    const QByteArray text = QJsonDocument(QJsonArray{wert}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

// The names allowed in a file, for the error message. Keines is left out because null stands for
// it. A further water has to be added to this list by hand to be named.
QString WasserAuswahl() {
    QStringList namen;
    for (const TFoulingWasser w :
         {TFoulingWasser::Rhein, TFoulingWasser::Karlsruhe, TFoulingWasser::Portage,
          TFoulingWasser::Wausau, TFoulingWasser::Houghton})
        namen.append(u"„%1“"_s.arg(QString::fromUtf8(FoulingWasserName(w))));
    return namen.join(u", "_s);
}

} // namespace

// The span points into a constant with static lifetime, so a caller may keep it.
std::span<const TDurchbruchFeld> DurchbruchFelder() {
    return Felder;
}

// Put together by hand because QJsonObject would sort the keys and lose the table's order.
// `einzug` is the depth of the closing brace: with 4, the entries stand at 8 spaces and the brace
// at 4. The opening brace gets no indentation, so it can follow a key on the same line.
QByteArray DurchbruchAlsJson(const TDurchbruchEingabe& e, int einzug) {
    const QByteArray innen(einzug + 4, ' ');
    QByteArray text = "{";
    bool erster = true;
    for (const TDurchbruchFeld& feld : Felder) {
        // Stays null for an empty optional and for Keines. The key is written all the same, which
        // shows a reader of the file what could be filled in.
        QJsonValue wert = QJsonValue::Null;
        if (feld.Pflicht != nullptr)
            wert = e.*feld.Pflicht;
        else if (feld.Frei != nullptr) {
            if (const auto& frei = e.*feld.Frei)
                wert = *frei;
        } else if (e.Fouling != TFoulingWasser::Keines)
            wert = QString::fromUtf8(FoulingWasserName(e.Fouling));
        text += (erster ? "\n" : ",\n") + innen + '"' + feld.Schluessel + "\": " + Text(wert);
        erster = false;
    }
    return text + '\n' + QByteArray(einzug, ' ') + '}';
}

// Goes through the table and returns at the first problem, so a caller never gets a half-filled
// set. Only kind and finiteness are checked here, not whether a number makes sense as a dimension
// or density.
std::variant<TDurchbruchEingabe, QString> DurchbruchAusJson(const QJsonValue& block) {
    const QString kopf = u"Im Block „%1“: "_s.arg(QLatin1StringView(K::Block));
    if (!block.isObject())
        return u"Der Eintrag „%1“ muss ein Objekt sein."_s.arg(QLatin1StringView(K::Block));
    const QJsonObject objekt = block.toObject();
    TDurchbruchEingabe e;
    for (const TDurchbruchFeld& feld : Felder) {
        const QString schluessel = QLatin1StringView(feld.Schluessel);
        const QJsonValue wert = objekt.value(schluessel);
        // Missing and null mean the same for optional entries and the water. A required entry
        // tells them apart: missing gives "fehlt", while null fails the number check below.
        const bool leer = wert.isUndefined() || wert.isNull();
        if (feld.Pflicht != nullptr || feld.Frei != nullptr) {
            if (feld.Pflicht != nullptr && wert.isUndefined())
                return kopf + u"Der Eintrag „%1“ fehlt."_s.arg(schluessel);
            if (feld.Frei != nullptr && leer)
                continue;
            if (!wert.isDouble())
                return kopf + (feld.Pflicht != nullptr
                                   ? u"Der Eintrag „%1“ muss eine Zahl sein."_s
                                   : u"Der Eintrag „%1“ muss eine Zahl oder null sein."_s)
                                  .arg(schluessel);
            // Infinity and NaN are doubles to QJsonValue too, so the type check above does not
            // stop them.
            if (!std::isfinite(wert.toDouble()))
                return kopf +
                       u"Der Eintrag „%1“ liegt außerhalb des Zahlenbereichs."_s.arg(schluessel);
            if (feld.Pflicht != nullptr)
                e.*feld.Pflicht = wert.toDouble();
            else
                e.*feld.Frei = wert.toDouble();
            continue;
        }
        // Only the fouling row gets this far; without a name, the value the struct starts with
        // remains.
        if (leer)
            continue;
        if (!wert.isString())
            return kopf + u"Der Eintrag „%1“ muss null oder der Name eines Wassers sein."_s.arg(
                              schluessel);
        const auto wasser = FoulingWasserZumNamen(wert.toString().toStdString());
        // Both texts go into one arg call, which fills the places in a single step, so a name from
        // the file that contains "%2" appears as typed.
        if (!wasser)
            return kopf + u"Das Wasser „%1“ gibt es nicht; erlaubt sind null, %2."_s.arg(
                              wert.toString(), WasserAuswahl());
        e.Fouling = *wasser;
    }
    return e;
}

const char* DurchbruchStatusText(TDurchbruchStatus status) {
    // No default branch, so a compiler can warn when a new status is not handled. Abgelehnt leaves
    // the switch and shares the final return.
    switch (status) {
    case TDurchbruchStatus::KonstantesMuster:
        return "konstantes Muster";
    case TDurchbruchStatus::Innerhalb10Prozent:
        return "innerhalb 10 %";
    case TDurchbruchStatus::BettZuKurz:
        return "Bett zu kurz";
    case TDurchbruchStatus::Abgelehnt:
        break;
    }
    return "abgelehnt";
}

// Sorts the substances of a pass. One that was not calculated is dropped silently, an own one
// without a molar volume is noted by name, and the rest go on to the curves. `liste` must be the
// list the pass ran with, since substances are found in its catalogue by exact name.
TDurchbruchStoffwahl DurchbruchStoffe(const std::vector<TStoffErgebnis>& durchlauf, TListe liste) {
    const std::vector<TKatalogEintrag>& katalog = ListenBeschreibung(liste).Katalog;
    TDurchbruchStoffwahl wahl;
    for (const TStoffErgebnis& stoff : durchlauf) {
        if (!stoff.Berechnet)
            continue;
        const auto eintrag =
            std::find_if(katalog.begin(), katalog.end(),
                         [&stoff](const TKatalogEintrag& e) { return e.Name == stoff.Stoff; });
        std::optional<TDurchbruchStoffdaten> daten;
        if (eintrag != katalog.end() && eintrag->Eigen) {
            // Written as a negation so that NaN is caught along with zero and negative values.
            if (!(eintrag->Molvolumen > 0.0)) {
                wahl.OhneMolvolumen.push_back(stoff.Stoff);
                continue;
            }
            daten = TDurchbruchStoffdaten{eintrag->Molvolumen, eintrag->Klasse};
        } else {
            // Also reached by a name the catalogue lacks. If no data is found, the substance still
            // goes on, with molar volume 0.0 and class Keine, and is not listed in OhneMolvolumen.
            daten = DurchbruchStoffdaten(stoff.Stoff);
        }
        wahl.Stoffe.push_back({stoff.Stoff, stoff.K, stoff.N, stoff.Konzentration, stoff.Molmasse,
                               daten ? daten->Molvolumen : 0.0,
                               daten ? daten->Klasse : TFoulingKlasse::Keine});
    }
    return wahl;
}

TDurchbruchErgebnis DurchbruchskurvenDerWahl(const TDurchbruchEingabe& eingabe,
                                             const TDurchbruchStoffwahl& wahl, double volumenstrom,
                                             double akInhalt) {
    TDurchbruchErgebnis ergebnis = Durchbruchskurven(eingabe, wahl.Stoffe, volumenstrom, akInhalt);
    // The calculation sees only wahl.Stoffe, so the names left out have to be added to its result
    // afterwards.
    ergebnis.OhneMolvolumen = wahl.OhneMolvolumen;
    return ergebnis;
}

std::optional<TDurchbruchErgebnis> DurchbruchDesFalls(const TFall& fall,
                                                      const TErgebnisse& ergebnisse) {
    // `ergebnisse` must come from a pass over this same case, because its substances are looked up
    // in the case's list.
    if (!fall.Durchbruch || !IstWasser(fall.Liste))
        return std::nullopt;
    return DurchbruchskurvenDerWahl(*fall.Durchbruch,
                                    DurchbruchStoffe(ergebnisse.Stoffe, fall.Liste),
                                    fall.Volumenstrom, fall.AKInhalt);
}

// No value means the curves do not apply to the case; an empty array means they do, but no
// substance took part.
std::optional<QJsonArray> DurchbruchErgebnisse(const TFall& fall, const TErgebnisse& ergebnisse) {
    const auto ergebnis = DurchbruchDesFalls(fall, ergebnisse);
    if (!ergebnis)
        return std::nullopt;
    const TDurchbruchErgebnis& kurven = *ergebnis;
    const auto zahl = [](std::optional<double> wert) {
        return wert ? QJsonValue(*wert) : QJsonValue(QJsonValue::Null);
    };
    // Two gaps end in the same null: no point at all, and a point that has no day.
    const auto tage = [&zahl](const std::optional<TDurchbruchPunkt>& punkt) {
        return zahl(punkt ? punkt->Tage : std::nullopt);
    };
    QJsonArray liste;
    for (const TDurchbruchKurve& k : kurven.Stoffe) {
        const auto modell = [&k, &zahl](double TDurchbruchModell::*wert) {
            return zahl(k.Modell ? std::optional<double>((*k.Modell).*wert) : std::nullopt);
        };
        // Needs the model as well: kinetics without a model are written as null, so a row never
        // shows them beside empty model values.
        const auto kinetik = [&k, &zahl](double TDurchbruchKinetik::*wert) {
            return zahl(k.Kinetik && k.Modell ? std::optional<double>((*k.Kinetik).*wert)
                                              : std::nullopt);
        };
        liste.append(QJsonObject{
            {QLatin1StringView(JsonSchluessel::Stoff), QString::fromStdString(k.Name)},
            {QLatin1StringView(K::T5), tage(k.P5)},
            {QLatin1StringView(K::T50), tage(k.P50)},
            {QLatin1StringView(K::T95), tage(k.P95)},
            {QLatin1StringView(K::TZiel), tage(k.Ziel)},
            {QLatin1StringView(K::Kohleverbrauch), zahl(k.Kohleverbrauch)},
            {QLatin1StringView(K::St), modell(&TDurchbruchModell::St)},
            {QLatin1StringView(K::StMin), modell(&TDurchbruchModell::StMin)},
            {QLatin1StringView(K::Bi), modell(&TDurchbruchModell::Bi)},
            {QLatin1StringView(K::Dg), modell(&TDurchbruchModell::Dg)},
            {QLatin1StringView(K::Kf), kinetik(&TDurchbruchKinetik::Kf)},
            {QLatin1StringView(K::Ds), kinetik(&TDurchbruchKinetik::Ds)},
            {QLatin1StringView(K::Status), QString::fromUtf8(DurchbruchStatusText(k.Status))},
            {QLatin1StringView(K::Gemisch), k.Gemisch},
        });
    }
    return liste;
}
