// The settings file outside Windows: first start, partial and faulty files, exact round trips,
// write failures and the whole-file replacement. Every test works in a temporary home of its
// own, never in the developer's configuration.

#include "Dateiarten.h"
#include "Einstellungen.h"
#include "ZuletztGeoeffnet.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QScopeGuard>
#include <QSettings>
#include <QStringList>
#include <QSysInfo>
#include <QTemporaryDir>
#include <bit>
#include <cfloat>
#include <clocale>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

class TEinstellungsDateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_Home.isValid());
        qputenv("HOME", QFile::encodeName(m_Home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_Home.filePath(".config")));
    }

    static QString Ordner() { return QFileInfo(EinstellungsDatei()).absolutePath(); }

    // Writes the settings file by hand, as a user or another version might have left it.
    static void DateiAnlegen(const QByteArray& inhalt) {
        ASSERT_TRUE(QDir().mkpath(Ordner()));
        QFile datei(EinstellungsDatei());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    }

    static QByteArray DateiInhalt() {
        QFile datei(EinstellungsDatei());
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

    // Reads the settings over the start values, collecting the error texts.
    static TEinstellungswerte Lesen(QStringList* fehler = nullptr) {
        TEinstellungswerte werte;
        EinstellungenLesen(werte, [&](const QString& text) {
            if (fehler)
                fehler->append(text);
            else
                ADD_FAILURE() << "unexpected error: " << text.toStdString();
        });
        return werte;
    }

    QTemporaryDir m_Home;
};

// Values unlike both the start values and the fallbacks, to see where each one came from.
TEinstellungswerte Gespeichert() {
    TEinstellungswerte werte;
    werte.AktivkohlePreisWasser = 3.25;
    werte.AktivkohlePreisLuft = 4.5;
    werte.VolumenstromWasser = 25.0;
    werte.VolumenstromLuft = 333.0;
    werte.AktivkohleInhaltWasser = 150;
    werte.AktivkohleInhaltLuft = 90;
    werte.Top = -20;
    werte.Left = -1680;
    return werte;
}

// Doubles compared bit for bit, so that -0 and 0 or two NaNs are told apart.
bool Gleich(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool Gleich(std::int32_t a, std::int32_t b) {
    return a == b;
}

void ErwarteBitgleich(const TEinstellungswerte& ist, const TEinstellungswerte& soll) {
    for (const TEinstellung& einstellung : EinstellungsTabelle)
        std::visit(
            [&](auto glied) {
                EXPECT_TRUE(Gleich(ist.*glied, soll.*glied))
                    << einstellung.Name << ": " << ist.*glied << " instead of " << soll.*glied;
            },
            einstellung.Glied);
}

// `werte` with the value of this name taken from `von`.
TEinstellungswerte MitWertAus(TEinstellungswerte werte, std::string_view name,
                              const TEinstellungswerte& von) {
    bool gefunden = false;
    for (const TEinstellung& einstellung : EinstellungsTabelle)
        if (einstellung.Name == name) {
            std::visit([&](auto glied) { werte.*glied = von.*glied; }, einstellung.Glied);
            gefunden = true;
        }
    EXPECT_TRUE(gefunden) << "no stored value is called " << name;
    return werte;
}

TEST_F(TEinstellungsDateiTest, DateiLiegtWoQSettingsDieIniDateiDesNutzersAnlegt) {
    EXPECT_EQ(EinstellungsDatei(), m_Home.filePath(".config/Tessavo mbH/Aktivkohle.ini"));
    const QSettings qt(QSettings::IniFormat, QSettings::UserScope, "Tessavo mbH", "Aktivkohle");
    EXPECT_EQ(qt.fileName(), EinstellungsDatei());
}

TEST_F(TEinstellungsDateiTest, ErsterStartGibtErsatzwerteUndErstesSchliessenSchreibtAlleAcht) {
    ErwarteBitgleich(Lesen(), EinstellungsFallback());
    EXPECT_FALSE(QFile::exists(EinstellungsDatei())) << "reading must not create the file";

    EXPECT_EQ(EinstellungenSchreiben(EinstellungsFallback()), std::nullopt);
    QSettings datei(EinstellungsDatei(), QSettings::IniFormat);
    EXPECT_EQ(datei.allKeys(), (QStringList{"AktivkohleInhaltLuft", "AktivkohleInhaltWasser",
                                            "AktivkohlePreisLuft", "AktivkohlePreisWasser", "Left",
                                            "Top", "VolumenstromLuft", "VolumenstromWasser"}));
    ErwarteBitgleich(Lesen(), EinstellungsFallback());
}

struct TTeilDatei {
    const char* fall;
    QByteArray inhalt;
    TEinstellungswerte erwartet;
};

void PrintTo(const TTeilDatei& fall, std::ostream* aus) {
    *aus << fall.fall;
}

class TTeilDateiTest : public TEinstellungsDateiTest,
                       public ::testing::WithParamInterface<TTeilDatei> {};

TEST_P(TTeilDateiTest, FehlendeWerteBehaltenIhreStartwerte) {
    DateiAnlegen(GetParam().inhalt);
    ErwarteBitgleich(Lesen(), GetParam().erwartet);
}

TEinstellungswerte MitTop(std::int32_t top) {
    TEinstellungswerte werte;
    werte.Top = top;
    return werte;
}

TEinstellungswerte MitWasser() {
    TEinstellungswerte werte;
    werte.VolumenstromWasser = 25.0;
    werte.AktivkohleInhaltWasser = -3;
    return werte;
}

INSTANTIATE_TEST_SUITE_P(
    Einstellungen, TTeilDateiTest,
    ::testing::Values(
        TTeilDatei{"leere_datei_ist_ein_schluessel_ohne_werte", "", TEinstellungswerte{}},
        TTeilDatei{"nur_Top", "[General]\nTop=250\n", MitTop(250)},
        TTeilDatei{"zeile_ohne_gleichheitszeichen_uebersprungen", "[General]\nkaputt\nTop=250\n",
                   MitTop(250)},
        TTeilDatei{"leerzeichen_um_den_wert", "[General]\nTop =  -7 \n", MitTop(-7)},
        TTeilDatei{"andere_abschnitte_und_schluessel_uebergangen",
                   "[Fremd]\nTop=1\n[General]\nVolumenstromWasser=25\nAktivkohleInhaltWasser=-3\n"
                   "Unbekannt=x\n",
                   MitWasser()}),
    [](const auto& info) { return std::string(info.param.fall); });

class TRundreiseTest
    : public TEinstellungsDateiTest,
      public ::testing::WithParamInterface<std::pair<const char*, TEinstellungswerte>> {};

TEST_P(TRundreiseTest, WerteKommenBitGenauZurueck) {
    ASSERT_EQ(EinstellungenSchreiben(GetParam().second), std::nullopt);
    ErwarteBitgleich(Lesen(), GetParam().second);
}

TEinstellungswerte Werte(double pw, double pl, double vw, double vl, std::int32_t iw,
                         std::int32_t il, std::int32_t top, std::int32_t left) {
    return {pw, pl, vw, vl, iw, il, top, left};
}

constexpr auto intMin = std::numeric_limits<std::int32_t>::min();
constexpr auto intMax = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Einstellungen, TRundreiseTest,
    ::testing::Values(
        std::pair{"dezimalbrueche", Werte(0.1, 1.0 / 3.0, 2.555, 0.125, 1, 2, 3, 4)},
        std::pair{"negative_null_und_extreme", Werte(-0.0, 1e-300, DBL_MAX, -DBL_MAX, 0, 0, 0, 0)},
        std::pair{"subnormal_und_kleinste_normale",
                  Werte(std::numeric_limits<double>::denorm_min(), DBL_MIN, 4.9406564584124654e-324,
                        -2.2250738585072009e-308, 7, 7, 7, 7)},
        std::pair{"int32_grenzen", Werte(2, 2, 5, 200, intMin, intMax, intMin, intMax)},
        std::pair{"negative_positionen_links_vom_hauptbildschirm",
                  Werte(2, 2, 5, 200, -1, 75, -20, -1680)},
        std::pair{"grosse_ganze_Doubles",
                  Werte(9007199254740993.0, 1e22, 123456789012.0, 25, 0, 0, 0, 0)}),
    [](const auto& info) { return std::string(info.param.first); });

TEST_F(TEinstellungsDateiTest, DeutscheLocaleSchreibtUndLiestDieselbeDatei) {
    const std::string vorher = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "German locale not generated";
    const auto werte = Werte(2.5, 0.1, 25, 1e-300, 1, 2, 3, 4);
    const auto fehler = EinstellungenSchreiben(werte);
    const auto gelesen = Lesen();
    std::setlocale(LC_ALL, vorher.c_str());
    ASSERT_EQ(fehler, std::nullopt);
    EXPECT_TRUE(DateiInhalt().contains("AktivkohlePreisWasser=2.5\n")) << DateiInhalt().data();
    ErwarteBitgleich(gelesen, werte);
}

TEST_F(TEinstellungsDateiTest, UnlesbareDateiZaehltAlsFehlenderSchluessel) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    DateiAnlegen("[General]\nTop=250\n");
    ASSERT_TRUE(QFile::setPermissions(EinstellungsDatei(), QFileDevice::WriteOwner));
    ErwarteBitgleich(Lesen(), EinstellungsFallback());
}

struct TFehlerhafterWert {
    const char* fall;
    const char* name;
    const char* text;
};

void PrintTo(const TFehlerhafterWert& fall, std::ostream* aus) {
    *aus << fall.name << "=" << fall.text;
}

class TFehlerhafterWertTest : public TEinstellungsDateiTest,
                              public ::testing::WithParamInterface<TFehlerhafterWert> {};

// All eight values stored, one of them replaced by a faulty text: that one is reported and
// keeps its start value, the other seven are read.
TEST_P(TFehlerhafterWertTest, WirdGemeldetUndDerRestGelesen) {
    const auto& fall = GetParam();
    // Written by hand rather than by a first write: QSettings keeps a file it has seen in
    // memory and would miss a change of the same size within the same millisecond.
    QByteArray inhalt = "[General]\nAktivkohlePreisWasser=3.25\nAktivkohlePreisLuft=4.5\n"
                        "VolumenstromWasser=25\nVolumenstromLuft=333\n"
                        "AktivkohleInhaltWasser=150\nAktivkohleInhaltLuft=90\nTop=-20\n"
                        "Left=-1680\n";
    const QByteArray zeile = QByteArray(fall.name) + '=';
    const auto anfang = inhalt.indexOf("\n" + zeile) + 1;
    ASSERT_GT(anfang, 0);
    inhalt.replace(anfang, inhalt.indexOf('\n', anfang) - anfang, zeile + fall.text);
    DateiAnlegen(inhalt);

    QStringList fehler;
    const auto werte = Lesen(&fehler);
    EXPECT_EQ(fehler,
              QStringList{QString::fromUtf8("Ungültiger Datentyp für '%1'").arg(fall.name)});

    // The expected result: the stored values with the faulty one at its start value.
    ErwarteBitgleich(werte, MitWertAus(Gespeichert(), fall.name, TEinstellungswerte{}));
}

INSTANTIATE_TEST_SUITE_P(
    Einstellungen, TFehlerhafterWertTest,
    ::testing::Values(
        TFehlerhafterWert{"text_in_einem_Double", "AktivkohlePreisWasser", "billig"},
        TFehlerhafterWert{"dezimalkomma_in_einem_Double", "AktivkohlePreisLuft", "2,5"},
        TFehlerhafterWert{"zahl_mit_text_dahinter", "VolumenstromWasser", "25 m3/h"},
        TFehlerhafterWert{"leeres_Double", "VolumenstromLuft", ""},
        TFehlerhafterWert{"Double_ausserhalb_des_bereichs", "VolumenstromLuft", "1e400"},
        TFehlerhafterWert{"hex_bits_sind_kein_Double", "AktivkohlePreisWasser",
                          "0x3FB999999999999A"},
        TFehlerhafterWert{"nachkommastellen_in_einem_Integer", "AktivkohleInhaltWasser", "12.5"},
        TFehlerhafterWert{"exponent_in_einem_Integer", "AktivkohleInhaltLuft", "1e3"},
        TFehlerhafterWert{"Integer_ueber_int32", "Top", "2147483648"},
        TFehlerhafterWert{"Integer_unter_int32", "Left", "-2147483649"},
        TFehlerhafterWert{"pluszeichen_in_einem_Integer", "Top", "+5"},
        TFehlerhafterWert{"bytefeld_in_einem_Integer", "AktivkohleInhaltLuft", "@ByteArray(75)"},
        TFehlerhafterWert{"nan_als_preis", "AktivkohlePreisLuft", "nan"},
        TFehlerhafterWert{"nan_mit_vorzeichen", "AktivkohlePreisWasser", "-nan"},
        TFehlerhafterWert{"unendlicher_volumenstrom", "VolumenstromWasser", "inf"},
        TFehlerhafterWert{"negativ_unendlicher_volumenstrom", "VolumenstromLuft", "-inf"},
        TFehlerhafterWert{"infinity_ausgeschrieben", "AktivkohlePreisWasser", "infinity"}),
    [](const auto& info) { return std::string(info.param.fall); });

TEST_F(TEinstellungsDateiTest, MehrereFehlerhafteWerteInLesereihenfolgeGemeldet) {
    DateiAnlegen("[General]\nLeft=links\nAktivkohlePreisLuft=x\nTop=5\n");
    QStringList fehler;
    const auto werte = Lesen(&fehler);
    EXPECT_EQ(fehler,
              (QStringList{QString::fromUtf8("Ungültiger Datentyp für 'AktivkohlePreisLuft'"),
                           QString::fromUtf8("Ungültiger Datentyp für 'Left'")}));
    ErwarteBitgleich(werte, MitTop(5));
}

// What stands in the way of the settings folder; a plain file blocks even root. The full
// disks are a small tmpfs over the configuration folder, which only root may mount.
enum class THindernis {
    KonfigurationIstDatei,
    OrdnerIstDatei,
    OrdnerSchreibgeschuetzt,
    PlatteVoll,
    EinBlockFrei
};

class TSchreibfehlerTest
    : public TEinstellungsDateiTest,
      public ::testing::WithParamInterface<std::pair<const char*, THindernis>> {};

TEST_P(TSchreibfehlerTest, MeldetDenErstenWertUndBehaeltDieAlteDatei) {
    QByteArray alt;
    TKleinePlatte platte;
    switch (GetParam().second) {
    case THindernis::KonfigurationIstDatei:
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_Home.filePath("datei")));
        ASSERT_TRUE(QFile(m_Home.filePath("datei")).open(QIODevice::WriteOnly));
        break;
    case THindernis::OrdnerIstDatei:
        ASSERT_TRUE(QDir().mkpath(m_Home.filePath(".config")));
        ASSERT_TRUE(QFile(Ordner()).open(QIODevice::WriteOnly));
        break;
    case THindernis::OrdnerSchreibgeschuetzt:
        if (geteuid() == 0)
            GTEST_SKIP() << "root writes into read-only folders";
        ASSERT_EQ(EinstellungenSchreiben(Gespeichert()), std::nullopt);
        alt = DateiInhalt();
        ASSERT_EQ(chmod(QFile::encodeName(Ordner()).constData(), 0555), 0);
        break;
    case THindernis::PlatteVoll:
    case THindernis::EinBlockFrei:
        if (geteuid() != 0)
            GTEST_SKIP() << "mounting the small tmpfs needs root";
        if (!platte.Einhaengen(m_Home.filePath(".config"), 256 * 1024))
            GTEST_SKIP() << "no tmpfs could be mounted here";
        ASSERT_EQ(EinstellungenSchreiben(Gespeichert()), std::nullopt);
        alt = DateiInhalt();
        if (GetParam().second == THindernis::EinBlockFrei) {
            // The last free block: enough for the lock file, not for the new file as well.
            QFile platz(m_Home.filePath(".config/platz"));
            ASSERT_TRUE(platz.open(QIODevice::WriteOnly));
            ASSERT_EQ(platz.write(QByteArray(4096, 'x')), 4096);
            platz.close();
            ASSERT_TRUE(PlatteFuellen(m_Home.filePath(".config")));
            ASSERT_TRUE(platz.remove());
        } else {
            ASSERT_TRUE(PlatteFuellen(m_Home.filePath(".config")));
        }
        break;
    }
    EXPECT_EQ(EinstellungenSchreiben(EinstellungsFallback()),
              QString::fromUtf8("Fehler beim Setzen der Daten für 'AktivkohlePreisWasser'"));
    EXPECT_EQ(DateiInhalt(), alt);
    // Writing the list of files opened last meets the same obstacle and leaves the file too.
    ZuletztGeoeffnetVorne(QStringLiteral("/daten/neu.aktivkohle"));
    EXPECT_EQ(DateiInhalt(), alt);
    chmod(QFile::encodeName(Ordner()).constData(), 0755);
}

// The list of files opened last goes into a section of its own; every other line of the file
// stays as it stands, and a later list replaces the section instead of adding another.
TEST_F(TEinstellungsDateiTest, ListeDerZuletztGeoeffnetenLaesstDenRestStehen) {
    const QByteArray rest = "[General]\r\nTop=250\r\n[Notiz]\nkaputt\n; Kommentar\n";
    DateiAnlegen(rest);
    ZuletztGeoeffnetVorne(QStringLiteral("/daten/a, b.aktivkohle"));
    ZuletztGeoeffnetVorne(QStringLiteral("/daten/Größe \"1\".aktivkohle"));
    EXPECT_EQ(ZuletztGeoeffnetLesen(), (QStringList{QStringLiteral("/daten/Größe \"1\".aktivkohle"),
                                                    QStringLiteral("/daten/a, b.aktivkohle")}));
    const QByteArray inhalt = DateiInhalt();
    EXPECT_TRUE(inhalt.startsWith(rest)) << inhalt.toStdString();
    EXPECT_EQ(inhalt.count("[ZuletztGeoeffnet]"), 1) << inhalt.toStdString();
    EXPECT_EQ(Lesen().Top, 250);
}

INSTANTIATE_TEST_SUITE_P(
    Einstellungen, TSchreibfehlerTest,
    ::testing::Values(
        std::pair{"konfigurationsordner_ist_eine_datei", THindernis::KonfigurationIstDatei},
        std::pair{"einstellungsordner_ist_eine_datei", THindernis::OrdnerIstDatei},
        std::pair{"einstellungsordner_schreibgeschuetzt", THindernis::OrdnerSchreibgeschuetzt},
        std::pair{"platte_voll", THindernis::PlatteVoll},
        std::pair{"ein_block_frei_auf_der_platte", THindernis::EinBlockFrei}),
    [](const auto& info) { return std::string(info.param.first); });

// The close replaces the file by renaming a complete new one over it: a second name for the
// old file still shows the old settings whole, and nothing else is left in the folder.
TEST_F(TEinstellungsDateiTest, SchreibenErsetztDieDateiGanz) {
    ASSERT_EQ(EinstellungenSchreiben(Gespeichert()), std::nullopt);
    const QByteArray alt = DateiInhalt();
    const QString zweiterName = m_Home.filePath("alte-einstellungen.ini");
    ASSERT_EQ(link(QFile::encodeName(EinstellungsDatei()).constData(),
                   QFile::encodeName(zweiterName).constData()),
              0);
    struct stat vorher {};
    ASSERT_EQ(stat(QFile::encodeName(EinstellungsDatei()).constData(), &vorher), 0);

    ASSERT_EQ(EinstellungenSchreiben(EinstellungsFallback()), std::nullopt);

    struct stat nachher {};
    ASSERT_EQ(stat(QFile::encodeName(EinstellungsDatei()).constData(), &nachher), 0);
    EXPECT_NE(vorher.st_ino, nachher.st_ino) << "the file was rewritten in place";
    QFile alteDatei(zweiterName);
    ASSERT_TRUE(alteDatei.open(QIODevice::ReadOnly));
    EXPECT_EQ(alteDatei.readAll(), alt);
    EXPECT_EQ(QDir(Ordner()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Aktivkohle.ini"});
    ErwarteBitgleich(Lesen(), EinstellungsFallback());
}

// What the user put into other sections of the file stays byte for byte, also after lines
// QSettings cannot parse; the values are written and read back, and no failure is reported.
struct TAndereAbschnitte {
    const char* fall;
    QByteArray vorher;
    QByteArray bleibt;
};

void PrintTo(const TAndereAbschnitte& fall, std::ostream* aus) {
    *aus << fall.fall;
}

class TAndereAbschnitteTest : public TEinstellungsDateiTest,
                              public ::testing::WithParamInterface<TAndereAbschnitte> {};

TEST_P(TAndereAbschnitteTest, BleibenUndDieWerteWerdenGeschrieben) {
    DateiAnlegen(GetParam().vorher);
    ASSERT_EQ(EinstellungenSchreiben(Gespeichert()), std::nullopt);
    EXPECT_EQ(DateiInhalt(), "[General]\nAktivkohlePreisWasser=3.25\nAktivkohlePreisLuft=4.5\n"
                             "VolumenstromWasser=25\nVolumenstromLuft=333\n"
                             "AktivkohleInhaltWasser=150\nAktivkohleInhaltLuft=90\nTop=-20\n"
                             "Left=-1680\n" +
                                 GetParam().bleibt);
    ErwarteBitgleich(Lesen(), Gespeichert());
}

INSTANTIATE_TEST_SUITE_P(
    Einstellungen, TAndereAbschnitteTest,
    ::testing::Values(
        TAndereAbschnitte{"notiz_mit_zeile_ohne_gleichheitszeichen",
                          "[General]\nTop=5\n[Notiz]\nFilter 3 tauschen\nkaputt ohne Zeichen\n",
                          "[Notiz]\nFilter 3 tauschen\nkaputt ohne Zeichen\n"},
        TAndereAbschnitte{"muellbytes_in_einem_abschnitt", "[Notiz]\n\x01\xff=\\\n=\n",
                          "[Notiz]\n\x01\xff=\\\n=\n"},
        TAndereAbschnitte{"abschnitte_davor_und_danach_mit_ihren_zeilenenden",
                          "[Vorher]\r\na=1\r\n[General]\nTop=5\nUnbekannt=x\n[Nachher]\nb=2",
                          "[Vorher]\r\na=1\r\n[Nachher]\nb=2\n"},
        TAndereAbschnitte{"general_in_jeder_schreibweise_wird_ersetzt",
                          "[general]\nTop=5\n[GENERAL]\nLeft=7\n[Notiz]\nx=1\n", "[Notiz]\nx=1\n"},
        TAndereAbschnitte{"zeilen_vor_dem_ersten_abschnitt_sind_werte",
                          "Top=5\n; Kommentar\n[Notiz]\nx=1\n", "[Notiz]\nx=1\n"},
        TAndereAbschnitte{"kodierte_abschnittsnamen_bleiben_nicht",
                          "[%General]\nTop=5\n[a%20b]\nx=1\n[Notiz]\ny=2\n", "[Notiz]\ny=2\n"}),
    [](const auto& info) { return std::string(info.param.fall); });

// A lock file left behind by a program killed while closing: the next close takes it over
// and writes, and leaves no lock behind.
class TLiegengebliebeneSperreTest
    : public TEinstellungsDateiTest,
      public ::testing::WithParamInterface<std::pair<const char*, QByteArray>> {};

TEST_P(TLiegengebliebeneSperreTest, WirdUebernommenUndDieWerteWerdenGeschrieben) {
    DateiAnlegen("[General]\nTop=5\n");
    QFile sperre(EinstellungsDatei() + ".lock");
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.write(GetParam().second);
    sperre.close();
    ASSERT_EQ(EinstellungenSchreiben(Gespeichert()), std::nullopt);
    EXPECT_FALSE(sperre.exists());
    ErwarteBitgleich(Lesen(), Gespeichert());
}

INSTANTIATE_TEST_SUITE_P(
    Einstellungen, TLiegengebliebeneSperreTest,
    ::testing::Values(std::pair{"leere_sperrdatei", QByteArray()},
                      std::pair{"sperre_eines_beendeten_prozesses",
                                QByteArray("2147483646\nTessavoaktivkohlebeladung\n") +
                                    QSysInfo::machineHostName().toUtf8() + "\n"}),
    [](const auto& info) { return std::string(info.param.first); });

// A file far larger than the store writes counts as damaged: it is reported once, start-up
// uses the fallback values, and the file is moved aside unread, kept under a telling name.
// One at the limit is still read. The list of files opened last lives in the same file and is
// read before the values: it must not read a damaged file either.
struct TGrosseDatei {
    const char* fall;
    QByteArray inhalt;
    bool beschaedigt;
};

void PrintTo(const TGrosseDatei& fall, std::ostream* aus) {
    *aus << fall.fall;
}

class TGrosseDateiTest : public TEinstellungsDateiTest,
                         public ::testing::WithParamInterface<TGrosseDatei> {};

const QByteArray GrosserAnfang =
    "[General]\nTop=250\n[ZuletztGeoeffnet]\nDateien=/daten/filter.aktivkohle\n";

QByteArray AufGroesse(QByteArray inhalt, qsizetype groesse) {
    inhalt += ";";
    inhalt += QByteArray(groesse - inhalt.size() - 1, 'x');
    return inhalt + "\n";
}

QByteArray VieleAbschnitte(qsizetype mindestens) {
    QByteArray inhalt = GrosserAnfang;
    for (int i = 0; inhalt.size() <= mindestens; ++i)
        inhalt += "[Abschnitt" + QByteArray::number(i) + "]\nWert=" + QByteArray::number(i) + "\n";
    return inhalt;
}

TEST_P(TGrosseDateiTest, UeberDerGrenzeUngelesenBeiseitegelegt) {
    const auto& fall = GetParam();
    DateiAnlegen(fall.inhalt);
    EXPECT_EQ(ZuletztGeoeffnetLesen(),
              fall.beschaedigt ? QStringList() : QStringList{"/daten/filter.aktivkohle"});
    QStringList fehler;
    const auto werte = Lesen(&fehler);
    const QStringList beiseite =
        QDir(Ordner()).entryList({"Aktivkohle.zu-gross-*.ini"}, QDir::Files);
    if (!fall.beschaedigt) {
        EXPECT_EQ(fehler, QStringList());
        ErwarteBitgleich(werte, MitTop(250));
        EXPECT_EQ(DateiInhalt(), fall.inhalt);
        EXPECT_EQ(beiseite, QStringList());
        return;
    }
    EXPECT_EQ(fehler, QStringList{QString::fromUtf8(
                          "Fehler beim Holen der Daten für 'AktivkohlePreisWasser'")});
    ErwarteBitgleich(werte, EinstellungsFallback());
    EXPECT_FALSE(QFile::exists(EinstellungsDatei()));
    ASSERT_EQ(beiseite.size(), 1);
    QFile kopie(Ordner() + "/" + beiseite.front());
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopie.readAll(), fall.inhalt);

    // The next close writes a file of normal size again.
    ASSERT_EQ(EinstellungenSchreiben(Gespeichert()), std::nullopt);
    EXPECT_LT(DateiInhalt().size(), 1024);
    ErwarteBitgleich(Lesen(), Gespeichert());
}

INSTANTIATE_TEST_SUITE_P(
    Einstellungen, TGrosseDateiTest,
    ::testing::Values(TGrosseDatei{"genau_64_KiB_wird_gelesen", AufGroesse(GrosserAnfang, 65536),
                                   false},
                      TGrosseDatei{"ein_byte_ueber_64_KiB", AufGroesse(GrosserAnfang, 65537), true},
                      TGrosseDatei{"viele_abschnitte", VieleAbschnitte(1024 * 1024), true}),
    [](const auto& info) { return std::string(info.param.fall); });

// A pipe or a device under the name of the settings file, itself or behind a link: the start
// neither waits on it nor reads it, says why it uses the fallback values, and no write at the
// close or of the recent files changes it. The node is the test's own (c 1 3, as /dev/null).
enum class TNichtDatei { Pipe, LinkAufPipe, Geraet, LinkAufGeraet };

class TNichtDateiTest : public TEinstellungsDateiTest,
                        public ::testing::WithParamInterface<std::pair<const char*, TNichtDatei>> {
};

TEST_P(TNichtDateiTest, WirdWederGelesenNochErsetzt) {
    const TNichtDatei art = GetParam().second;
    const bool geraet = art == TNichtDatei::Geraet || art == TNichtDatei::LinkAufGeraet;
    if (geraet && geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    ASSERT_TRUE(QDir().mkpath(Ordner()));
    const bool link = art == TNichtDatei::LinkAufPipe || art == TNichtDatei::LinkAufGeraet;
    const QString knoten = link ? m_Home.filePath("knoten") : EinstellungsDatei();
    ASSERT_TRUE(geraet ? GeraetAnlegen(knoten) : PipeAnlegen(knoten));
    if (link) {
        ASSERT_TRUE(LinkAnlegen(knoten, EinstellungsDatei()));
    }
    struct stat vorher {};
    ASSERT_EQ(stat(QFile::encodeName(knoten).constData(), &vorher), 0);

    const TPipenWaechter waechter(knoten);
    QStringList fehler;
    const auto werte = Lesen(&fehler);
    const QString grund = QString::fromUtf8(". Unter dem Namen der Einstellungsdatei „%1“ steht "
                                            "keine gewöhnliche Datei (sondern etwa ein Gerät oder "
                                            "eine Pipe); sie wird nicht ")
                              .arg(EinstellungsDatei());
    EXPECT_EQ(fehler, QStringList{QString::fromUtf8("Fehler beim Holen der Daten für "
                                                    "'AktivkohlePreisWasser'") +
                                  grund + QString::fromUtf8("gelesen")});
    ErwarteBitgleich(werte, EinstellungsFallback());
    EXPECT_EQ(ZuletztGeoeffnetLesen(), QStringList());
    EXPECT_FALSE(waechter.Geholfen()) << "the start waited for a writer on the pipe";

    const QString fall = m_Home.filePath("fall.aktivkohle");
    ASSERT_TRUE(QFile(fall).open(QIODevice::WriteOnly));
    ZuletztGeoeffnetVorne(fall);
    EXPECT_EQ(EinstellungenSchreiben(Gespeichert()),
              QString::fromUtf8("Fehler beim Setzen der Daten für 'AktivkohlePreisWasser'") +
                  grund + QString::fromUtf8("überschrieben"));
    struct stat nachher {};
    ASSERT_EQ(stat(QFile::encodeName(knoten).constData(), &nachher), 0);
    EXPECT_EQ(nachher.st_mode, vorher.st_mode);
    EXPECT_EQ(nachher.st_rdev, vorher.st_rdev);
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    EXPECT_EQ(EintragsArt(EinstellungsDatei()), link ? S_IFLNK : (vorher.st_mode & S_IFMT));
}

INSTANTIATE_TEST_SUITE_P(
    Einstellungen, TNichtDateiTest,
    ::testing::Values(std::pair{"pipe", TNichtDatei::Pipe},
                      std::pair{"link_auf_eine_pipe", TNichtDatei::LinkAufPipe},
                      std::pair{"geraet", TNichtDatei::Geraet},
                      std::pair{"link_auf_ein_geraet", TNichtDatei::LinkAufGeraet}),
    [](const auto& info) { return std::string(info.param.first); });

// A file whose settings file is a link keeps the link: the file behind it is replaced, with its
// permissions.
TEST_F(TEinstellungsDateiTest, LinkBleibtUndDieDateiDahinterBehaeltIhreRechte) {
    ASSERT_TRUE(QDir().mkpath(Ordner()));
    const QString ziel = m_Home.filePath("echte.ini");
    ASSERT_TRUE(QFile(ziel).open(QIODevice::WriteOnly));
    ASSERT_EQ(chmod(QFile::encodeName(ziel).constData(), 0600), 0);
    ASSERT_TRUE(LinkAnlegen(ziel, EinstellungsDatei()));
    ASSERT_EQ(EinstellungenSchreiben(Gespeichert()), std::nullopt);
    ZuletztGeoeffnetVorne(ziel);
    EXPECT_EQ(EintragsArt(EinstellungsDatei()), S_IFLNK);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(ziel).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    ErwarteBitgleich(Lesen(), Gespeichert());
    EXPECT_EQ(ZuletztGeoeffnetLesen(), QStringList{ziel});
}

// The list names each file by its absolute path with links resolved, so that it opens the same
// file from any working folder; a name that cannot be made absolute is not put in, and a
// relative one found in the file is passed over.
TEST_F(TEinstellungsDateiTest, ZuletztGeoeffnetNurAbsoluteKanonischeNamen) {
    const QString echt = m_Home.filePath("echt");
    ASSERT_TRUE(QDir().mkpath(echt + "/unter"));
    ASSERT_TRUE(LinkAnlegen(echt, m_Home.filePath("verweis")));
    ASSERT_TRUE(QFile(echt + "/a.aktivkohle").open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile(echt + "/b.aktivkohle").open(QIODevice::WriteOnly));
    const QString vorher = QDir::currentPath();
    const auto zurueck = qScopeGuard([&] { QDir::setCurrent(vorher); });

    ZuletztGeoeffnetVorne(m_Home.filePath("verweis/unter/../a.aktivkohle"));
    ASSERT_TRUE(QDir::setCurrent(echt));
    ZuletztGeoeffnetVorne("b.aktivkohle");
    EXPECT_EQ(ZuletztGeoeffnetLesen(),
              (QStringList{echt + "/b.aktivkohle", echt + "/a.aktivkohle"}));

    // A working folder deeper than the system can name (over 4096 characters): the name of a
    // file in it cannot be made absolute.
    const QString teil(200, QChar(u'o'));
    for (int i = 0; i < 22; ++i) {
        ASSERT_TRUE(QDir().mkdir(teil));
        ASSERT_EQ(chdir(QFile::encodeName(teil).constData()), 0);
    }
    ASSERT_TRUE(QFile("tief.aktivkohle").open(QIODevice::WriteOnly));
    ZuletztGeoeffnetVorne("tief.aktivkohle");
    ASSERT_TRUE(QDir::setCurrent(vorher));
    EXPECT_EQ(ZuletztGeoeffnetLesen(),
              (QStringList{echt + "/b.aktivkohle", echt + "/a.aktivkohle"}));

    // A relative name stored by hand is not offered.
    DateiAnlegen("[ZuletztGeoeffnet]\nDateien=b.aktivkohle, " + QFile::encodeName(echt) +
                 "/a.aktivkohle\n");
    EXPECT_EQ(ZuletztGeoeffnetLesen(), QStringList{echt + "/a.aktivkohle"});
}

// The exact input mode's choices: absent from the file while they keep their start values, so
// that a user who never changes them keeps the same file.
struct TZusatzFall {
    const char* Was;
    std::int32_t GenaueEingabe, Laborwert, EinheitLuft; // what is written first
    bool ImText;                                        // whether "GenaueEingabe" is in the file
};

class TZusatzTest : public TEinstellungsDateiTest,
                    public ::testing::WithParamInterface<TZusatzFall> {};

TEST_P(TZusatzTest, NurGeschriebenWennGeaendertOderSchonGespeichert) {
    const TZusatzFall& fall = GetParam();
    TEinstellungswerte werte = Gespeichert();
    werte.GenaueEingabe = fall.GenaueEingabe;
    werte.Laborwert = fall.Laborwert;
    werte.EinheitLuft = fall.EinheitLuft;
    ASSERT_EQ(EinstellungenSchreiben(werte), std::nullopt);
    EXPECT_EQ(DateiInhalt().contains("GenaueEingabe="), fall.ImText) << fall.Was;
    const TEinstellungswerte gelesen = Lesen();
    EXPECT_EQ(gelesen, werte) << fall.Was;

    // Switched back to the start values: they read back so, and the file is again the one of a
    // user who never changed them (the file is written whole; the registry overwrites them).
    werte.GenaueEingabe = werte.Laborwert = werte.EinheitLuft = 0;
    ASSERT_EQ(EinstellungenSchreiben(werte), std::nullopt);
    EXPECT_EQ(Lesen(), werte) << fall.Was;
    const QByteArray zurueck = DateiInhalt();
    ASSERT_TRUE(QFile::remove(EinstellungsDatei()));
    ASSERT_EQ(EinstellungenSchreiben(Gespeichert()), std::nullopt);
    EXPECT_EQ(zurueck, DateiInhalt()) << fall.Was;
}

INSTANTIATE_TEST_SUITE_P(Tabelle, TZusatzTest,
                         ::testing::Values(TZusatzFall{"start values are not written", 0, 0, 0,
                                                       false},
                                           TZusatzFall{"mode on, half limit, ppm", 1, 1, 2, true},
                                           TZusatzFall{"only the unit changed", 0, 0, 1, false}));

} // namespace
