#include "Einstellungen.h"

#include "EinstellungsZugriff.h"

#ifdef _WIN32
#include "RegistryZugriff.h"
#else
#include "DateiZugriff.h"

#include <QStandardPaths>
#endif

namespace {

#ifdef _WIN32
using TZugriff = TRegistryZugriff;
#else
struct TZugriff : TDateiZugriff {
    TZugriff() : TDateiZugriff(EinstellungsDatei()) {}
};
#endif

} // namespace

#ifndef _WIN32
QString EinstellungsDatei() {
    // The place QSettings picks for organisation "Tessavo mbH", application "Aktivkohle" in
    // INI format and user scope, looked up anew each time instead of once per process.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tessavo mbH/Aktivkohle.ini");
}
#endif

void EinstellungenLesen(TEinstellungswerte& werte,
                        const std::function<void(const QString&)>& fehler) {
    TZugriff zugriff;
    EinstellungenLesenUeber(zugriff, werte,
                            [&](const std::string& text) { fehler(QString::fromStdString(text)); });
}

std::optional<QString> EinstellungenSchreiben(const TEinstellungswerte& werte) {
    TZugriff zugriff;
    if (auto fehler = EinstellungenSchreibenUeber(zugriff, werte))
        return QString::fromStdString(*fehler);
    return std::nullopt;
}
