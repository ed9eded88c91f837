// Reading an arbitrary settings file: the input is written as the INI file in a private
// configuration folder and read with EinstellungenLesen. Every value that comes back must be
// its start value or the number the file holds under its name, and every reported fault must
// name one value, once, that then kept its start value.
#include "Einstellungen.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

// Start values nobody would store, so that a kept start value shows as such.
TEinstellungswerte Startwerte() {
    TEinstellungswerte werte;
    werte.AktivkohlePreisWasser = 1234.5;
    werte.AktivkohlePreisLuft = -0.0625;
    werte.VolumenstromWasser = 7.25e-3;
    werte.VolumenstromLuft = 98765.0;
    werte.AktivkohleInhaltWasser = -31;
    werte.AktivkohleInhaltLuft = 777777;
    werte.Top = -4321;
    werte.Left = 1234567;
    return werte;
}

bool Gleich(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool Gleich(std::int32_t a, std::int32_t b) {
    return a == b;
}

// The number the file holds under `name`, looked up through a QSettings of our own.
template <typename T> bool DateiHaelt(const QString& datei, const char* name, T wert) {
    const QSettings settings(datei, QSettings::IniFormat);
    const QVariant roh = settings.value(QString::fromLatin1(name));
    if (roh.typeId() != QMetaType::QString)
        return false;
    const QByteArray text = roh.toString().toLatin1();
    T gelesen{};
    const char* ende = text.constData() + text.size();
    const auto [rest, fehler] = std::from_chars(text.constData(), ende, gelesen);
    return fehler == std::errc() && rest == ende && Gleich(gelesen, wert);
}

template <typename T>
void Pruefen(const QString& datei, const std::set<std::string>& fehlerhaft, const char* name,
             T start, T fallback, T wert, bool alleFallback) {
    if (fehlerhaft.count(name) != 0) {
        if (!Gleich(wert, start))
            std::abort(); // a faulty value keeps its start value
        return;
    }
    if (Gleich(wert, start) || (alleFallback && Gleich(wert, fallback)))
        return;
    if (!DateiHaelt(datei, name, wert))
        std::abort(); // a value from nowhere
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static QTemporaryDir wurzel;
    static unsigned zaehler = 0;
    // QSettings keeps parsed files and reads one again only when its time stamp or size has
    // changed; a few folders in turn keep each file's previous content long gone.
    const QString ordner = wurzel.filePath(QString::number(zaehler++ % 64));
    qputenv("XDG_CONFIG_HOME", ordner.toUtf8());
    QDir().mkpath(ordner + QStringLiteral("/Tessavo mbH"));
    const QString datei = EinstellungsDatei();
    {
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse));
    }

    const TEinstellungswerte start = Startwerte();
    const TEinstellungswerte fallback = EinstellungsFallback();
    TEinstellungswerte werte = start;
    std::set<std::string> fehlerhaft;
    EinstellungenLesen(werte, [&](const QString& text) {
        // "Ungültiger Datentyp für 'Name'", each name at most once.
        const QString vorne = QStringLiteral("Ungültiger Datentyp für '");
        if (!text.startsWith(vorne) || !text.endsWith(u'\''))
            std::abort();
        const std::string name = text.mid(vorne.size()).chopped(1).toStdString();
        if (!fehlerhaft.insert(name).second)
            std::abort();
    });
    const bool alleFallback = werte == fallback;

#define PRUEFEN(feld)                                                                              \
    Pruefen(datei, fehlerhaft, #feld, start.feld, fallback.feld, werte.feld, alleFallback)
    PRUEFEN(AktivkohlePreisWasser);
    PRUEFEN(AktivkohlePreisLuft);
    PRUEFEN(VolumenstromWasser);
    PRUEFEN(VolumenstromLuft);
    PRUEFEN(AktivkohleInhaltWasser);
    PRUEFEN(AktivkohleInhaltLuft);
    PRUEFEN(Top);
    PRUEFEN(Left);
#undef PRUEFEN
    for (const std::string& name : fehlerhaft) {
        static const std::set<std::string> namen = {
            "AktivkohlePreisWasser", "AktivkohlePreisLuft",    "VolumenstromWasser",
            "VolumenstromLuft",      "AktivkohleInhaltWasser", "AktivkohleInhaltLuft",
            "Top",                   "Left"};
        if (namen.count(name) == 0)
            std::abort();
    }
    return 0;
}
