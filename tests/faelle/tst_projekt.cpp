// Project data in the case file: written as version 2 only when there is some, read back
// exactly, version-1 files open without any, and a broken block is named in the message.

#include "FallDatei.h"
#include "JsonSchluessel.h"

#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

// Round trips and error cases for the project block of a case file. Each row of rundreise_data
// goes from Grundfall through FallAlsJson and back through FallAusJson, and both the raw JSON and
// the case read back are checked. The error rows instead splice a hand-written block into the JSON
// of Grundfall and expect FallAusJson to return a message in place of a case. The substance lists
// are set up once, before the first of these tests.
Q_DECLARE_METATYPE(TProjektdaten)

namespace {

// Leaves Projekt unset, so FallAlsJson writes it as version 1. fehler() relies on that when it
// replaces the version in the text.
TFall Grundfall() {
    TFall fall;
    fall.Liste = TListe::CKWBTX;
    fall.Volumenstrom = 12.5;
    fall.AKInhalt = 300;
    fall.Konzentrationen = {{"Benzol", 40.0}, {"Toluol", 7.5}};
    return fall;
}

} // namespace

class TTestProjekt : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitStofflisten(); }

    void rundreise_data() {
        QTest::addColumn<TProjektdaten>("projekt");
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("schluessel"); // written under "projekt"

        TProjektdaten voll{u"Sanierung Süd"_s,
                           u"Werk 3 / Halle 2"_s,
                           u"GWM 7"_s,
                           QDate(2026, 2, 28),
                           u"Labor Weiß"_s,
                           u"Jörg Müller"_s,
                           u"Stadtwerke „Nord“"_s,
                           u"Zeile 1\nZeile 2\t\"zitiert\""_s};
        QTest::newRow("every field, quotes, tab and line break")
            << voll << 2
            << QStringList{u"projekt"_s,    u"anlage_standort"_s, u"probe_messstelle"_s,
                           u"probenahme"_s, u"labor"_s,           u"bearbeiter"_s,
                           u"kunde"_s,      u"bemerkung"_s};
        TProjektdaten nurDatum;
        nurDatum.Probenahme = QDate(1999, 12, 31);
        QTest::newRow("only the sampling date") << nurDatum << 2 << QStringList{u"probenahme"_s};
        TProjektdaten nurBemerkung;
        // One blank is enough for the project to count as given; an emptiness test that trimmed
        // the text would drop it and fall back to version 1.
        nurBemerkung.Bemerkung = u" "_s;
        QTest::newRow("a blank is a text") << nurBemerkung << 2 << QStringList{u"bemerkung"_s};
        QTest::newRow("nothing given stays version 1") << TProjektdaten{} << 1 << QStringList{};
    }

    void rundreise() {
        QFETCH(TProjektdaten, projekt);
        QFETCH(int, version);
        QFETCH(QStringList, schluessel);
        TFall fall = Grundfall();
        // Projekt holds a value from here on even for the row with nothing in it, so version 1
        // there shows that the writer looks at the content and not just at whether a value is set.
        fall.Projekt = projekt;
        const QByteArray json = FallAlsJson(fall);
        const QJsonObject objekt = QJsonDocument::fromJson(json).object();
        QCOMPARE(objekt.value(u"version"_s).toInt(), version);
        // With no "projekt" entry, toObject() gives an empty object and so an empty key list,
        // which is what the version-1 row expects.
        QStringList geschrieben = objekt.value(u"projekt"_s).toObject().keys();
        geschrieben.sort();
        schluessel.sort();
        QCOMPARE(geschrieben, schluessel);
        if (projekt.Leer()) // byte for byte as a case that never had project data
            QCOMPARE(json, FallAlsJson(Grundfall()));

        const auto zurueck = FallAusJson(json);
        QVERIFY(std::holds_alternative<TFall>(zurueck));
        const TFall& gelesen = std::get<TFall>(zurueck);
        // An empty project comes back as no project at all, not as an empty one.
        QCOMPARE(gelesen.Projekt.has_value(), !projekt.Leer());
        if (gelesen.Projekt)
            QVERIFY(*gelesen.Projekt == projekt);
        QCOMPARE(NoetigeFallVersion(gelesen), version);
    }

    void fehler_data() {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("block as text")
            << QByteArray(R"("Sanierung")") << u"Der Eintrag „projekt“ muss ein Objekt sein."_s;
        QTest::newRow("field as number")
            << QByteArray(R"({"labor": 5})")
            << u"Der Eintrag „labor“ unter „projekt“ muss ein Text sein."_s;
        QTest::newRow("date in German form")
            << QByteArray(R"({"probenahme": "28.02.2026"})")
            << u"Der Eintrag „probenahme“ unter „projekt“ muss ein Datum der Form JJJJ-MM-TT "
               u"sein."_s;
        // The form is right but February 2026 has 28 days, so the date itself is checked, with the
        // same message as for a wrong form.
        QTest::newRow("date that does not exist")
            << QByteArray(R"({"probenahme": "2026-02-30"})")
            << u"Der Eintrag „probenahme“ unter „projekt“ muss ein Datum der Form JJJJ-MM-TT "
               u"sein."_s;
    }

    void fehler() {
        QFETCH(QByteArray, block);
        QFETCH(QString, meldung);
        QByteArray json = FallAlsJson(Grundfall());
        json.replace("\"version\": 1", "\"version\": 2");
        // The last brace closes the outermost object, so the block becomes its last member: with
        // "Sanierung" the text ends in , "projekt": "Sanierung" }.
        json.insert(json.lastIndexOf('}'), ",\n    \"projekt\": " + block + "\n");
        const auto fall = FallAusJson(json);
        QVERIFY(std::holds_alternative<QString>(fall));
        QCOMPARE(std::get<QString>(fall), meldung);
    }

    void version1OhneProjekt() {
        const auto fall = FallAusJson(R"({"format": "Tessavo Aktivkohle-Fall", "version": 1,
            "medium": "Luft", "volumenstrom_m3_h": 100, "aktivkohle_inhalt_kg": 80,
            "preis_euro_kg": 2.5, "konzentrationen": []})");
        QVERIFY(std::holds_alternative<TFall>(fall));
        QVERIFY(!std::get<TFall>(fall).Projekt);
    }
};

QTEST_MAIN(TTestProjekt)
#include "tst_projekt.moc"
