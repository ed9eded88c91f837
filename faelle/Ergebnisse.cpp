#include "Ergebnisse.h"

#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

namespace {

QJsonValue ZahlOderNull(const std::optional<double>& wert) {
    return wert ? QJsonValue(*wert) : QJsonValue(QJsonValue::Null);
}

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
    if (!ergebnis || ergebnis->Stoffe.empty())
        return QJsonValue(QJsonValue::Null);
    QJsonArray stoffe;
    for (const TKonkurrenzStoff& stoff : ergebnis->Stoffe) {
        TJsonObjektKonkurrenz schreiber;
        KonkurrenzStoffSchreiben(stoff, schreiber);
        stoffe.append(schreiber.Objekt);
    }
    return stoffe;
}

} // namespace

void KonkurrenzStoffSchreiben(const TKonkurrenzStoff& stoff, TKonkurrenzSchreiber& schreiber) {
    schreiber.Text("stoff", stoff.Name);
    schreiber.Zahl("durchbruch_tage", stoff.Tage);
    schreiber.Zahl("beladung_zulauf_gew_prozent", stoff.BeladungZulauf);
    schreiber.Zahl("beladung_zone_gew_prozent", stoff.BeladungZone);
    schreiber.Zahl("ueberhoehung", stoff.Ueberhoehung);
    schreiber.Wahrheitswert("unsicher", stoff.Unsicher);
}

TErgebnisse ErgebnisseDesDurchlaufs(const TFall& fall) {
    TErgebnisse ergebnisse;
    // The table's unit without its brackets.
    const std::string einheit = ListenBeschreibung(fall.Liste).Einheit;
    ergebnisse.Einheit = einheit.substr(1, einheit.size() - 2);
    // The sums are added in the pass's order, so they are bit for bit the pass's own.
    for (int i = 1; i <= AnzahlStoffe; ++i) {
        const TStoffDaten& stoff = AktuelleStoffe[static_cast<std::size_t>(i)];
        TStoffErgebnis zeile;
        zeile.Stoff = stoff.Name;
        zeile.Konzentration = stoff.Konzentration;
        zeile.Berechnet = stoff.Konzentration > 0.9;
        if (zeile.Berechnet) {
            zeile.Fracht = stoff.Fracht;
            zeile.Beladung = stoff.Beladung;
            zeile.Verbrauch = stoff.Verbrauch;
            ergebnisse.SummeKonzentration += stoff.Konzentration;
            ergebnisse.SummeFracht += stoff.Fracht;
            ergebnisse.SummeVerbrauch += stoff.Verbrauch;
        }
        ergebnisse.Stoffe.push_back(zeile);
    }
    if (const auto standzeit = StandzeitTage(fall.AKInhalt, ergebnisse.SummeVerbrauch))
        ergebnisse.Standzeit = static_cast<double>(*standzeit);
    if (const auto kosten = JahresKosten(ergebnisse.SummeVerbrauch, fall.Preis))
        ergebnisse.Kosten = static_cast<double>(*kosten);
    // Cheap enough (well under a millisecond) to go with every saved case, whether or not the
    // window showing it was ever opened.
    ergebnisse.Konkurrenz = Konkurrenz(KonkurrenzEingaben(), fall.Volumenstrom, fall.AKInhalt);
    return ergebnisse;
}

QJsonObject ErgebnisBlock(const TErgebnisse& ergebnisse) {
    QJsonArray stoffe;
    for (const TStoffErgebnis& zeile : ergebnisse.Stoffe) {
        QJsonObject stoff{{u"stoff"_s, QString::fromStdString(zeile.Stoff)},
                          {u"konzentration"_s, zeile.Konzentration}};
        if (zeile.Berechnet) {
            stoff.insert(u"fracht_kg_tag"_s, zeile.Fracht);
            stoff.insert(u"beladung_gew_prozent"_s, zeile.Beladung);
            stoff.insert(u"ak_verbrauch_kg_tag"_s, zeile.Verbrauch);
        }
        stoffe.append(stoff);
    }
    return QJsonObject{
        {u"hinweis"_s, u"Nur zur Information; beim Öffnen wird neu berechnet."_s},
        {u"konzentrationseinheit"_s, QString::fromStdString(ergebnisse.Einheit)},
        {u"stoffe"_s, stoffe},
        {u"summe_konzentration"_s, ergebnisse.SummeKonzentration},
        {u"summe_fracht_kg_tag"_s, ergebnisse.SummeFracht},
        {u"summe_ak_verbrauch_kg_tag"_s, ergebnisse.SummeVerbrauch},
        {u"standzeit_tage"_s, ZahlOderNull(ergebnisse.Standzeit)},
        {u"kosten_euro_jahr"_s, ZahlOderNull(ergebnisse.Kosten)},
        {u"konkurrenz"_s, KonkurrenzOderNull(ergebnisse.Konkurrenz)},
        {u"konkurrenz_hinweis"_s, QString::fromUtf8(KonkurrenzHinweis)},
    };
}
