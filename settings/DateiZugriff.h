#pragma once
// The settings key as an INI file: the values sit in the file's [General] section under the
// registry's value names. Doubles are kept as the shortest decimal text that reads back to the
// same bits ("0.1", "-0", "1e-300"), Integers as decimal text; a text that does not read as the
// value's type, or a Double that is not a finite number, is a value of the wrong type. The key
// exists when the file does.
//
// Reading goes through QSettings. Writing does not: the store writes the file itself through
// QSaveFile, checking every step, so that a failed write leaves the old file exactly as it
// was. Other sections a user put into the file are kept as they stand.

#include "EinstellungsZugriff.h"

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

// The largest settings file that is read. The store writes a few hundred bytes; anything over
// this counts as damaged: it is moved aside unread, and start-up uses the fallback values.
inline constexpr qint64 EinstellungsDateiGrenze = 64 * 1024;

// How long the lock of the settings file, left behind by a crashed program, counts as held,
// and how long a close waits for it at most (milliseconds).
inline constexpr int EinstellungsSperreVeraltet = 500;
inline constexpr int EinstellungsSperreWarten = 1000;

class TDateiZugriff : public TEinstellungsZugriff {
public:
    explicit TDateiZugriff(QString datei);

    // Throws TEinstellungsFehler for a file over EinstellungsDateiGrenze, after moving it
    // aside.
    bool SchluesselOeffnen(bool anlegen) override;
    bool WertVorhanden(std::string_view name) override;
    double DoubleLesen(std::string_view name) override;
    std::int32_t IntegerLesen(std::string_view name) override;
    // Writes only collect the values; Abschliessen writes the file.
    void DoubleSchreiben(std::string_view name, double wert) override;
    void IntegerSchreiben(std::string_view name, std::int32_t wert) override;
    void Abschliessen() override;

private:
    QString WertText(std::string_view name) const;
    void Schreiben(std::string_view name, const QString& text);
    [[noreturn]] void SchreibFehler() const;

    QString m_datei;
    std::unique_ptr<QSettings> m_settings;
    // The lines of the [General] section in writing order. The first value written names a
    // failure to save the file, as the first failing write would in the registry.
    std::vector<std::pair<std::string, QByteArray>> m_zeilen;
};

// The name a damaged settings file is moved to: beside it, with what is wrong and when.
QString BeiseiteName(const QString& datei, const QString& grund);

// The sections of an INI file other than [General] (plain section names only), byte for byte
// in their order; the text before the first section and every [General] section are left out.
QByteArray AndereAbschnitte(const QByteArray& inhalt);

// Replaces one section of the settings file `datei` by `abschnitt` (its header line and its
// lines, as QSettings writes them), keeping every other line as it stands, under the store's
// lock and through the same checked write. False when the file was not written whole (the old
// one then stays as it was) or would pass the size limit.
bool AbschnittErsetzen(const QString& datei, const QByteArray& abschnitt);
