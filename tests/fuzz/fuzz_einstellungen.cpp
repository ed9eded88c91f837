// Reading an arbitrary settings file, then the round trip through the real main window: the
// input is written as the INI file in a private configuration folder and read with
// EinstellungenLesen. Every value that comes back must be its start value or the number the
// file holds under its name, and every reported fault must name one value, once, that then
// kept its start value; a file over the size limit must be reported, moved aside and give the
// fallback values. Then the main window starts on the same file (offscreen, boxes recorded)
// and closes, which writes; reading again must give exactly what the window held at its close,
// with no fault, and the sections of the file other than the values must still be there. A
// second start and close on that file must write it again unchanged.
#include "DateiZugriff.h"
#include "Einstellungen.h"
#include "Hausschrift.h"
#include "Meldungen.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QApplication>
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
#include <memory>
#include <set>
#include <string>
#include <variant>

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

struct TProtokoll : TMeldungen {
    QStringList Eintraege;
    void Informationsdialog(QWidget*, const QString& text) override { Eintraege.append(text); }
    void Meldung(QWidget*, const QString& text) override { Eintraege.append(text); }
    void Fehlerbox(QWidget*, const QString& text) override { Eintraege.append(text); }
};

QByteArray DateiLesen(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void DateiSchreiben(const QString& datei, const std::uint8_t* daten, std::size_t groesse) {
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse)) !=
            static_cast<qint64>(groesse))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static QTemporaryDir wurzel;
    static unsigned zaehler = 0;
    static const bool anwendung = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_einstellungen";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        HausschriftErsatzEinrichten();
        return true;
    }();
    (void)anwendung;
    // QSettings keeps parsed files and reads one again only when its time stamp or size has
    // changed; a few folders in turn keep each file's previous content long gone.
    const QString ordner = wurzel.filePath(QString::number(zaehler++ % 64));
    qputenv("XDG_CONFIG_HOME", ordner.toUtf8());
    QDir(ordner + QStringLiteral("/Tessavo mbH")).removeRecursively();
    QDir().mkpath(ordner + QStringLiteral("/Tessavo mbH"));
    const QString datei = EinstellungsDatei();
    DateiSchreiben(datei, daten, groesse);
    const QByteArray eingabe = DateiLesen(datei);
    const bool zuGross = static_cast<qint64>(groesse) > EinstellungsDateiGrenze;

    const TEinstellungswerte start = Startwerte();
    const TEinstellungswerte fallback = EinstellungsFallback();
    TEinstellungswerte werte = start;
    std::set<std::string> fehlerhaft;
    int holfehler = 0;
    EinstellungenLesen(werte, [&](const QString& text) {
        if (text == QStringLiteral("Fehler beim Holen der Daten für 'AktivkohlePreisWasser'")) {
            ++holfehler;
            return;
        }
        // "Ungültiger Datentyp für 'Name'", each name at most once.
        const QString vorne = QStringLiteral("Ungültiger Datentyp für '");
        if (!text.startsWith(vorne) || !text.endsWith(u'\''))
            std::abort();
        const std::string name = text.mid(vorne.size()).chopped(1).toStdString();
        if (!fehlerhaft.insert(name).second)
            std::abort();
    });
    if (zuGross) {
        // Reported once, the fallback values, the file moved aside whole.
        if (holfehler != 1 || !fehlerhaft.empty() || !(werte == fallback) || QFile::exists(datei))
            std::abort();
        const QStringList beiseite = QDir(ordner + QStringLiteral("/Tessavo mbH"))
                                         .entryList({QStringLiteral("Aktivkohle.zu-gross-*.ini")});
        if (beiseite.size() != 1 ||
            DateiLesen(ordner + QStringLiteral("/Tessavo mbH/") + beiseite.front()) != eingabe)
            std::abort();
        return 0;
    }
    if (holfehler != 0)
        std::abort();
    const bool alleFallback = werte == fallback;
    for (const TEinstellung& einstellung : EinstellungsTabelle) {
        const std::string name(einstellung.Name);
        std::visit(
            [&](auto glied) {
                Pruefen(datei, fehlerhaft, name.c_str(), start.*glied, fallback.*glied,
                        werte.*glied, alleFallback);
            },
            einstellung.Glied);
        fehlerhaft.erase(name);
    }
    if (!fehlerhaft.empty())
        std::abort(); // a fault named after no stored value

    // The round trip through the window.
    TProtokoll boxen;
    TEinstellungswerte geschrieben;
    {
        TForm1 fenster(&boxen);
        fenster.close();
        geschrieben = {fenster.PreisWasser(), fenster.PreisLuft(),    fenster.StromWasser(),
                       fenster.StromLuft(),   fenster.InhaltWasser(), fenster.InhaltLuft(),
                       fenster.pos().y(),     fenster.pos().x()};
    }
    for (const QString& box : boxen.Eintraege)
        if (box.startsWith(QStringLiteral("Fehler beim Setzen")))
            std::abort(); // writing into a private folder must not fail
    TEinstellungswerte wieder = start;
    EinstellungenLesen(wieder, [](const QString&) { std::abort(); });
    for (const TEinstellung& einstellung : EinstellungsTabelle)
        std::visit(
            [&](auto glied) {
                if (!Gleich(wieder.*glied, geschrieben.*glied))
                    std::abort(); // not read back as written
            },
            einstellung.Glied);
    const QByteArray andere = AndereAbschnitte(eingabe);
    const QByteArray neu = DateiLesen(datei);
    if (neu.size() > EinstellungsDateiGrenze ||
        (andere.size() <= EinstellungsDateiGrenze - 1024 && !neu.endsWith(andere)))
        std::abort(); // the other sections lost, or a file too large to read again

    // A second start and close on the file just written leaves it byte for byte as it is: it
    // neither grows nor drifts from close to close, and the window does not wander.
    {
        TProtokoll zweite;
        TForm1 fenster(&zweite);
        fenster.close();
    }
    if (DateiLesen(datei) != neu)
        std::abort();
    return 0;
}
