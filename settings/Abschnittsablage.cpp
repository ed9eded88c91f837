/*
 * Opens the store of the extra sections, a registry key on Windows and an INI file elsewhere.
 * Callers check AbschnittsAblageBeschaedigt first, since AbschnittsAblage itself tests nothing.
 */
#include "Abschnittsablage.h"

#include "Einstellungen.h"

#ifndef _WIN32
#include "DateiZugriff.h"
#include "SicheresSchreiben.h"

#include <QFileInfo>
#endif

using namespace Qt::StringLiterals;

std::unique_ptr<QSettings> AbschnittsAblage() {
#ifdef _WIN32
    return std::make_unique<QSettings>(u"HKEY_CURRENT_USER\\Software\\Tessavo mbH\\Aktivkohle"_s,
                                       QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(EinstellungsDatei(), QSettings::IniFormat);
#endif
}

bool AbschnittsAblageBeschaedigt() {
#ifdef _WIN32
    return false;
#else
    const QString datei = EinstellungsDatei();
    const TDateiArt art = DateiArt(datei);
    // A missing file has size 0 and passes, so a first write can create it; exactly 65536 bytes
    // passes too.
    return art == TDateiArt::Ordner || art == TDateiArt::Andere ||
           QFileInfo(datei).size() > EinstellungsDateiGrenze;
#endif
}
