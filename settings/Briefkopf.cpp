/*
 * Loads and saves the letterhead as three values of one section. Both directions first ask whether
 * the store is damaged and then leave it alone. Outside Windows, saving goes through a temporary
 * draft that QSettings formats and AbschnittErsetzen merges into the settings file.
 */
#include "Briefkopf.h"

#include "Abschnittsablage.h"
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

// The part before the slash becomes the section header, here [Briefkopf], by which
// AbschnittErsetzen finds the old section to drop.
const QString Firma = u"Briefkopf/Firma"_s;
const QString Zeilen = u"Briefkopf/Zeilen"_s;
const QString Logo = u"Briefkopf/Logo"_s;

} // namespace

// A damaged store and one without a letterhead both give empty fields.
TBriefkopfAblage BriefkopfLesen() {
    if (AbschnittsAblageBeschaedigt())
        return {};
    const auto ablage = AbschnittsAblage();
    return {ablage->value(Firma).toString(), ablage->value(Zeilen).toStringList(),
            ablage->value(Logo).toString()};
}

bool BriefkopfSchreiben(const TBriefkopfAblage& kopf) {
    if (AbschnittsAblageBeschaedigt())
        return false;
#ifdef _WIN32
    const auto ablage = AbschnittsAblage();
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
        // Forces the draft onto disk now, so that status() reports a failed write before the draft
        // is read back.
        abschnitt.sync();
        if (abschnitt.status() != QSettings::NoError)
            return false;
    }
    QFile abschnitt(entwurf);
    return abschnitt.open(QIODevice::ReadOnly) &&
           AbschnittErsetzen(EinstellungsDatei(), abschnitt.readAll());
#endif
}
