#include "FallDurchbruch.h"

#include "JsonSchluessel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

namespace K = JsonSchluessel::Kurven;
using E = TDurchbruchEingabe;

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
    const QByteArray text = QJsonDocument(QJsonArray{wert}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

QString WasserAuswahl() {
    QStringList namen;
    for (const TFoulingWasser w :
         {TFoulingWasser::Rhein, TFoulingWasser::Karlsruhe, TFoulingWasser::Portage,
          TFoulingWasser::Wausau, TFoulingWasser::Houghton})
        namen.append(u"„%1“"_s.arg(QString::fromUtf8(FoulingWasserName(w))));
    return namen.join(u", "_s);
}

} // namespace

std::span<const TDurchbruchFeld> DurchbruchFelder() {
    return Felder;
}

QByteArray DurchbruchAlsJson(const TDurchbruchEingabe& e, int einzug) {
    const QByteArray innen(einzug + 4, ' ');
    QByteArray text = "{";
    bool erster = true;
    for (const TDurchbruchFeld& feld : Felder) {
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

std::variant<TDurchbruchEingabe, QString> DurchbruchAusJson(const QJsonValue& block) {
    const QString kopf = u"Im Block „%1“: "_s.arg(QLatin1StringView(K::Block));
    if (!block.isObject())
        return u"Der Eintrag „%1“ muss ein Objekt sein."_s.arg(QLatin1StringView(K::Block));
    const QJsonObject objekt = block.toObject();
    TDurchbruchEingabe e;
    for (const TDurchbruchFeld& feld : Felder) {
        const QString schluessel = QLatin1StringView(feld.Schluessel);
        const QJsonValue wert = objekt.value(schluessel);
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
            if (!std::isfinite(wert.toDouble()))
                return kopf +
                       u"Der Eintrag „%1“ liegt außerhalb des Zahlenbereichs."_s.arg(schluessel);
            if (feld.Pflicht != nullptr)
                e.*feld.Pflicht = wert.toDouble();
            else
                e.*feld.Frei = wert.toDouble();
            continue;
        }
        if (leer)
            continue;
        if (!wert.isString())
            return kopf + u"Der Eintrag „%1“ muss null oder der Name eines Wassers sein."_s.arg(
                              schluessel);
        const auto wasser = FoulingWasserZumNamen(wert.toString().toStdString());
        if (!wasser)
            return kopf + u"Das Wasser „%1“ gibt es nicht; erlaubt sind null, %2."_s.arg(
                              wert.toString(), WasserAuswahl());
        e.Fouling = *wasser;
    }
    return e;
}
