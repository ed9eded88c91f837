#include "Briefkopf.h"

#include "Einstellungen.h"
#include "SicheresSchreiben.h"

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

const QString Firma = u"Briefkopf/Firma"_s;
const QString Zeilen = u"Briefkopf/Zeilen"_s;
const QString Logo = u"Briefkopf/Logo"_s;

std::unique_ptr<QSettings> Ablage() {
#ifdef _WIN32
    return std::make_unique<QSettings>(u"HKEY_CURRENT_USER\\Software\\Tessavo mbH\\Aktivkohle"_s,
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(EinstellungsDatei(), QSettings::IniFormat);
#endif
}

// As for the list of recent files: a damaged settings file, a pipe or a device under its name
// is left alone.
bool Beschaedigt() {
#ifdef _WIN32
    return false;
#else
    const QString datei = EinstellungsDatei();
    const TDateiArt art = DateiArt(datei);
    return art == TDateiArt::Ordner || art == TDateiArt::Andere ||
           QFileInfo(datei).size() > EinstellungsDateiGrenze;
#endif
}

} // namespace

TBriefkopfAblage BriefkopfLesen() {
    if (Beschaedigt())
        return {};
    const auto ablage = Ablage();
    return {ablage->value(Firma).toString(), ablage->value(Zeilen).toStringList(),
            ablage->value(Logo).toString()};
}

bool BriefkopfSchreiben(const TBriefkopfAblage& kopf) {
    if (Beschaedigt())
        return false;
#ifdef _WIN32
    const auto ablage = Ablage();
    ablage->setValue(Firma, kopf.Firma);
    ablage->setValue(Zeilen, kopf.Zeilen);
    ablage->setValue(Logo, kopf.Logo);
    ablage->sync();
    return ablage->status() == QSettings::NoError;
#else
    // Written as a section of its own through the store's checked write, never by QSettings
    // replacing the settings file itself.
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return false;
    const QString entwurf = ordner.filePath(u"briefkopf.ini"_s);
    {
        QSettings abschnitt(entwurf, QSettings::IniFormat);
        abschnitt.setValue(Firma, kopf.Firma);
        abschnitt.setValue(Zeilen, kopf.Zeilen);
        abschnitt.setValue(Logo, kopf.Logo);
        abschnitt.sync();
        if (abschnitt.status() != QSettings::NoError)
            return false;
    }
    QFile abschnitt(entwurf);
    return abschnitt.open(QIODevice::ReadOnly) &&
           AbschnittErsetzen(EinstellungsDatei(), abschnitt.readAll());
#endif
}
