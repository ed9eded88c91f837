/*
 * Turns the outcome of a calculation pass into the JSON block of a case file.
 * ErgebnisseDesDurchlaufs gathers the pass's figures in a TErgebnisse and adds the breakthrough
 * order computed from the same pass; ErgebnisBlock then writes that struct as an object. The
 * substances of the breakthrough order go through KonkurrenzStoffSchreiben, which knows no JSON
 * type and hands keys and values to whatever writer it is given.
 */
#include "Ergebnisse.h"

#include "JsonSchluessel.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

namespace JS = JsonSchluessel;
QString S(const char* schluessel) {
    return QLatin1StringView(schluessel);
}

// The key stays in the block with null, so a reader can tell "no result" from a result of 0.
QJsonValue ZahlOderNull(const std::optional<double>& wert) {
    return wert ? QJsonValue(*wert) : QJsonValue(QJsonValue::Null);
}

// Collects one substance's entries in a QJsonObject. The base class has a protected, non-virtual
// destructor, so an instance is held by value and not deleted through the interface.
class TJsonObjektKonkurrenz : public TKonkurrenzSchreiber {
public:
    QJsonObject Objekt;
    void Text(const char* schluessel, const std::string& wert) override {
        Objekt.insert(QLatin1StringView(schluessel), QString::fromStdString(wert));
    }
    void Zahl(const char* schluessel, double wert) override {
        Objekt.insert(QLatin1StringView(schluessel), wert);
    }
    void Wahrheitswert(const char* schluessel, bool wert) override {
        Objekt.insert(QLatin1StringView(schluessel), wert);
    }
};

// The breakthrough order in its order, or null where there is none.
QJsonValue KonkurrenzOderNull(const std::optional<TKonkurrenzErgebnis>& ergebnis) {
    // A result without substances counts as none, so an array that is written has at least one
    // element.
    if (!ergebnis || ergebnis->Stoffe.empty())
        return QJsonValue(QJsonValue::Null);
    QJsonArray stoffe;
    for (const TKonkurrenzStoff& stoff : ergebnis->Stoffe) {
        // A fresh writer for each substance, or the entries of the previous one would still be in
        // the object.
        TJsonObjektKonkurrenz schreiber;
        KonkurrenzStoffSchreiben(stoff, schreiber);
        stoffe.append(schreiber.Objekt);
    }
    return stoffe;
}

} // namespace

// The order of these calls is the order of the entries for a writer that keeps it; a QJsonObject
// sorts its keys itself.
void KonkurrenzStoffSchreiben(const TKonkurrenzStoff& stoff, TKonkurrenzSchreiber& schreiber) {
    schreiber.Text(JS::Stoff, stoff.Name);
    schreiber.Zahl(JS::Durchbruch, stoff.Tage);
    schreiber.Zahl(JS::BeladungZulauf, stoff.BeladungZulauf);
    schreiber.Zahl(JS::BeladungZone, stoff.BeladungZone);
    schreiber.Zahl(JS::Ueberhoehung, stoff.Ueberhoehung);
    schreiber.Wahrheitswert(JS::Unsicher, stoff.Unsicher);
}

std::optional<double> LangAlsDouble(const std::optional<long double>& wert) {
    if (!wert)
        return std::nullopt;
    return static_cast<double>(*wert);
}

TErgebnisse ErgebnisseDesDurchlaufs(const TFall& fall, const TDurchlaufWerte& durchlauf) {
    TErgebnisse ergebnisse;
    // The table's unit without its brackets.
    const std::string& einheit = ListenBeschreibung(fall.Liste).Einheit;
    // Needs one byte of bracket at either end: "[mg/m³]" becomes "mg/m³".
    ergebnisse.Einheit = einheit.substr(1, einheit.size() - 2);
    ergebnisse.Stoffe = durchlauf.Stoffe;
    // A missing sum becomes 0, whereas a missing Standzeit or Kosten stays empty and is written as
    // null.
    ergebnisse.SummeKonzentration = durchlauf.SummeKonzentration.value_or(0.0);
    ergebnisse.SummeFracht = durchlauf.SummeFracht.value_or(0.0);
    ergebnisse.SummeVerbrauch = durchlauf.SummeVerbrauch.value_or(0.0);
    ergebnisse.Standzeit = LangAlsDouble(durchlauf.Standzeit);
    ergebnisse.Kosten = LangAlsDouble(durchlauf.Kosten);
    // Cheap enough (well under a millisecond) to go with every saved case, whether or not the
    // window showing it was ever opened.
    ergebnisse.Konkurrenz =
        Konkurrenz(KonkurrenzEingaben(durchlauf), fall.Volumenstrom, fall.AKInhalt);
    return ergebnisse;
}

QJsonObject ErgebnisBlock(const TErgebnisse& ergebnisse) {
    QJsonArray stoffe;
    for (const TStoffErgebnis& zeile : ergebnisse.Stoffe) {
        QJsonObject stoff{{S(JS::Stoff), QString::fromStdString(zeile.Stoff)},
                          {S(JS::Konzentration), zeile.Konzentration}};
        // A substance that was not calculated has just its name and concentration; the other three
        // keys are left out, not set to null.
        if (zeile.Berechnet) {
            stoff.insert(S(JS::Fracht), zeile.Fracht);
            stoff.insert(S(JS::Beladung), zeile.Beladung);
            stoff.insert(S(JS::Verbrauch), zeile.Verbrauch);
        }
        stoffe.append(stoff);
    }
    return QJsonObject{
        {S(JS::Hinweis), u"Nur zur Information; beim Öffnen wird neu berechnet."_s},
        {S(JS::Konzentrationseinheit), QString::fromStdString(ergebnisse.Einheit)},
        {S(JS::Stoffe), stoffe},
        {S(JS::SummeKonzentration), ergebnisse.SummeKonzentration},
        {S(JS::SummeFracht), ergebnisse.SummeFracht},
        {S(JS::SummeVerbrauch), ergebnisse.SummeVerbrauch},
        {S(JS::Standzeit), ZahlOderNull(ergebnisse.Standzeit)},
        {S(JS::Kosten), ZahlOderNull(ergebnisse.Kosten)},
        {S(JS::Konkurrenz), KonkurrenzOderNull(ergebnisse.Konkurrenz)},
        {S(JS::KonkurrenzHinweis), QString::fromUtf8(KonkurrenzHinweis)},
    };
}
