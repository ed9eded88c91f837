#include "ZuletztGeoeffnet.h"

#include "Einstellungen.h"

#include <QSettings>
#include <memory>

#ifndef _WIN32
#include "DateiZugriff.h"

#include <QFileInfo>
#endif

using namespace Qt::StringLiterals;

namespace {

// A section of its own: closing the main window writes the eight values' [General] section
// anew and keeps only the other sections of the file as they stand.
const QString Schluessel = u"ZuletztGeoeffnet/Dateien"_s;

std::unique_ptr<QSettings> Ablage() {
#ifdef _WIN32
    return std::make_unique<QSettings>(u"HKEY_CURRENT_USER\\Software\\Tessavo mbH\\Aktivkohle"_s,
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(EinstellungsDatei(), QSettings::IniFormat);
#endif
}

// A settings file over the size limit counts as damaged: start-up moves it aside unread. The
// list is read while the window is built, before that, and QSettings would parse every byte of
// it, so the list leaves such a file alone too.
bool Beschaedigt() {
#ifdef _WIN32
    return false;
#else
    return QFileInfo(EinstellungsDatei()).size() > EinstellungsDateiGrenze;
#endif
}

void Schreiben(QStringList dateien) {
    if (Beschaedigt())
        return;
    while (dateien.size() > ZuletztGeoeffnetAnzahl)
        dateien.removeLast();
    // The list is a convenience: when it cannot be written the user loses nothing else, so a
    // failure is not reported.
    Ablage()->setValue(Schluessel, dateien);
}

} // namespace

QStringList ZuletztGeoeffnetLesen() {
    if (Beschaedigt())
        return {};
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
