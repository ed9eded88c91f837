#include "ZuletztGeoeffnet.h"

#include "Abschnittsablage.h"
#include "Einstellungen.h"
#include "SicheresSchreiben.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <memory>

#ifndef _WIN32
#include "DateiZugriff.h"

#include <QFile>
#include <QTemporaryDir>
#endif

using namespace Qt::StringLiterals;

namespace {

// A section of its own: closing the main window writes the eight values' [General] section
// anew and keeps only the other sections of the file as they stand.
const QString Schluessel = u"ZuletztGeoeffnet/Dateien"_s;

// The name as the list keeps it: absolute, with links and "." and ".." resolved, so that it
// names the same file from any working folder (a file that is gone keeps its absolute name,
// cleaned). Empty where it cannot be made absolute: a working folder whose path is too long
// for the system to tell leaves a relative name relative.
QString Kanonisch(const QString& datei) {
    const QFileInfo info(datei);
    const QString pfad = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    return QDir::isAbsolutePath(pfad) ? QDir::cleanPath(pfad) : QString();
}

void Schreiben(QStringList dateien) {
    if (AbschnittsAblageBeschaedigt())
        return;
    while (dateien.size() > ZuletztGeoeffnetAnzahl)
        dateien.removeLast();
        // The list is a convenience: when it cannot be written the user loses nothing else, so a
        // failure is not reported.
#ifdef _WIN32
    AbschnittsAblage()->setValue(Schluessel, dateien);
#else
    // QSettings writing the settings file itself would wait for a crashed copy's lock as long
    // as Qt likes and, on a full disk, put an empty file in its place. It writes the list into
    // a file of its own instead, in its own notation, and the store puts that section into the
    // settings file with its checked write.
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return;
    const QString entwurf = ordner.filePath(u"liste.ini"_s);
    {
        QSettings liste(entwurf, QSettings::IniFormat);
        liste.setValue(Schluessel, dateien);
        liste.sync();
        if (liste.status() != QSettings::NoError)
            return;
    }
    QFile abschnitt(entwurf);
    if (abschnitt.open(QIODevice::ReadOnly))
        AbschnittErsetzen(EinstellungsDatei(), abschnitt.readAll());
#endif
}

} // namespace

QStringList ZuletztGeoeffnetLesen() {
    if (AbschnittsAblageBeschaedigt())
        return {};
    QStringList dateien = AbschnittsAblage()->value(Schluessel).toStringList();
    // A relative name, as older versions could store, would open whatever file has that name
    // in the working folder of the day.
    dateien.removeIf([](const QString& datei) { return !QDir::isAbsolutePath(datei); });
    dateien.removeDuplicates();
    while (dateien.size() > ZuletztGeoeffnetAnzahl)
        dateien.removeLast();
    return dateien;
}

void ZuletztGeoeffnetVorne(const QString& datei) {
    const QString name = Kanonisch(datei);
    if (name.isEmpty())
        return;
    QStringList dateien = ZuletztGeoeffnetLesen();
    dateien.removeAll(name);
    dateien.prepend(name);
    Schreiben(dateien);
}

void ZuletztGeoeffnetEntfernen(const QString& datei) {
    QStringList dateien = ZuletztGeoeffnetLesen();
    dateien.removeAll(datei);
    if (const QString name = Kanonisch(datei); !name.isEmpty())
        dateien.removeAll(name);
    Schreiben(dateien);
}
