#include "ZuletztGeoeffnet.h"

#include "Einstellungen.h"

#include <QSettings>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString Schluessel = u"ZuletztGeoeffnet"_s;

std::unique_ptr<QSettings> Ablage() {
#ifdef _WIN32
    return std::make_unique<QSettings>(u"HKEY_CURRENT_USER\\Software\\Tessavo mbH\\Aktivkohle"_s,
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(EinstellungsDatei(), QSettings::IniFormat);
#endif
}

void Schreiben(QStringList dateien) {
    while (dateien.size() > ZuletztGeoeffnetAnzahl)
        dateien.removeLast();
    // The list is a convenience: when it cannot be written the user loses nothing else, so a
    // failure is not reported.
    Ablage()->setValue(Schluessel, dateien);
}

} // namespace

QStringList ZuletztGeoeffnetLesen() {
    QStringList dateien = Ablage()->value(Schluessel).toStringList();
    dateien.removeAll(QString());
    dateien.removeDuplicates();
    while (dateien.size() > ZuletztGeoeffnetAnzahl)
        dateien.removeLast();
    return dateien;
}

void ZuletztGeoeffnetVorne(const QString& datei) {
    QStringList dateien = ZuletztGeoeffnetLesen();
    dateien.removeAll(datei);
    dateien.prepend(datei);
    Schreiben(dateien);
}

void ZuletztGeoeffnetEntfernen(const QString& datei) {
    QStringList dateien = ZuletztGeoeffnetLesen();
    dateien.removeAll(datei);
    Schreiben(dateien);
}
