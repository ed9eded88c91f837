#pragma once
// The settings key as an INI file read and written through QSettings: the values sit in the
// file's [General] section under the registry's value names. Doubles are kept as the
// shortest decimal text that reads back to the same bits ("0.1", "-0", "1e-300"), Integers
// as decimal text; a text that does not read as the value's type is a value of the wrong
// type. The key exists when the file does.

#include "EinstellungsZugriff.h"

#include <QSettings>
#include <QString>
#include <memory>

class TDateiZugriff : public TEinstellungsZugriff {
public:
    explicit TDateiZugriff(QString datei);

    bool SchluesselOeffnen(bool anlegen) override;
    bool WertVorhanden(std::string_view name) override;
    double DoubleLesen(std::string_view name) override;
    std::int32_t IntegerLesen(std::string_view name) override;
    void DoubleSchreiben(std::string_view name, double wert) override;
    void IntegerSchreiben(std::string_view name, std::int32_t wert) override;
    // Writes the file through QSettings, which saves to a temporary file in the same folder
    // and renames it over the old one, so the old file stays whole until the new one is.
    void Abschliessen() override;

private:
    QString WertText(std::string_view name) const;
    void Schreiben(std::string_view name, const QString& text);

    QString m_datei;
    std::unique_ptr<QSettings> m_settings;
    // The first value written names a failure to save the file, as the first failing write
    // would in the registry.
    std::string m_ersterName;
};
