#include "DateiZugriff.h"

#include <QFileInfo>
#include <QVariant>
#include <charconv>
#include <system_error>

namespace {

QString Schluessel(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The whole text must be the number; from_chars ignores the locale, so a German system
// writes and reads the same file as any other.
template <typename T> bool GanzLesen(const QByteArray& text, T& wert) {
    const char* ende = text.constData() + text.size();
    const auto [rest, fehler] = std::from_chars(text.constData(), ende, wert);
    return fehler == std::errc() && rest == ende && !text.isEmpty();
}

template <typename T> QString AlsText(T wert) {
    char puffer[32];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert);
    (void)fehler; // 32 characters hold every double and int32 in their shortest form
    return QString::fromLatin1(puffer, ende - puffer);
}

} // namespace

TDateiZugriff::TDateiZugriff(QString datei) : m_datei(std::move(datei)) {}

bool TDateiZugriff::SchluesselOeffnen(bool anlegen) {
    m_ersterName.clear();
    if (!anlegen && !QFileInfo(m_datei).isFile())
        return false;
    m_settings = std::make_unique<QSettings>(m_datei, QSettings::IniFormat);
    // A file that cannot be read counts as a key that does not open. A file with lines
    // QSettings cannot parse still gives the values it could (a format error), so one
    // damaged line does not cost all the settings.
    return anlegen || m_settings->status() != QSettings::AccessError;
}

bool TDateiZugriff::WertVorhanden(std::string_view name) {
    return m_settings && m_settings->contains(Schluessel(name));
}

QString TDateiZugriff::WertText(std::string_view name) const {
    if (!m_settings)
        throw TEinstellungsFehler(TextFehlerBeimHolen(name));
    // QSettings turns a text with a comma into a list, and "@..." texts into other types;
    // none of them is a number.
    const QVariant wert = m_settings->value(Schluessel(name));
    if (wert.typeId() != QMetaType::QString)
        throw TEinstellungsFehler(TextUngueltigerDatentyp(name));
    return wert.toString();
}

double TDateiZugriff::DoubleLesen(std::string_view name) {
    double wert = 0.0;
    if (!GanzLesen(WertText(name).toLatin1(), wert))
        throw TEinstellungsFehler(TextUngueltigerDatentyp(name));
    return wert;
}

std::int32_t TDateiZugriff::IntegerLesen(std::string_view name) {
    std::int32_t wert = 0;
    if (!GanzLesen(WertText(name).toLatin1(), wert))
        throw TEinstellungsFehler(TextUngueltigerDatentyp(name));
    return wert;
}

void TDateiZugriff::Schreiben(std::string_view name, const QString& text) {
    if (!m_settings)
        throw TEinstellungsFehler(TextFehlerBeimSetzen(name));
    if (m_ersterName.empty())
        m_ersterName = name;
    m_settings->setValue(Schluessel(name), text);
}

void TDateiZugriff::DoubleSchreiben(std::string_view name, double wert) {
    Schreiben(name, AlsText(wert));
}

void TDateiZugriff::IntegerSchreiben(std::string_view name, std::int32_t wert) {
    Schreiben(name, AlsText(wert));
}

void TDateiZugriff::Abschliessen() {
    if (!m_settings)
        return;
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        throw TEinstellungsFehler(TextFehlerBeimSetzen(m_ersterName));
}
