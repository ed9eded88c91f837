// Case files of format version 1 as they are found on disk: each is read as it always was,
// whatever the writer of this program's version puts into new files.

#include "FallDatei.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Feeds fixed file texts to FallAusJson and compares the outcome, so the reader is checked apart
// from the writer. Each row expects either a message or a case: a non-empty `fehler` makes
// gelesen() compare the message and stop, otherwise the case is compared whole with one built from
// the list and Benzol at 50.
class TTestVersion1 : public QObject {
    Q_OBJECT

private slots:
    void gelesen_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("fehler"); // empty: read as `liste` with Benzol 50
        QTest::addColumn<int>("liste");

        // Without a "liste" entry the medium decides: Luft gives TListe::Luft.
        QTest::newRow("luft_ohne_liste")
            << R"({"format": "Tessavo Aktivkohle-Fall", "version": 1, "medium": "Luft",
                  "volumenstrom_m3_h": 100, "aktivkohle_inhalt_kg": 80, "preis_euro_kg": 2.5,
                  "konzentrationen": [{"stoff": "Benzol", "konzentration": 50}]})"_ba
            << QString() << static_cast<int>(TListe::Luft);
        // Unknown entries and stored results are passed over, even a text where a number of days
        // would stand.
        QTest::newRow("wasser_mit_ergebnissen_und_notiz")
            << R"({"format": "Tessavo Aktivkohle-Fall", "version": 1, "medium": "Wasser",
                  "liste": "CKW + BTX", "volumenstrom_m3_h": 100, "aktivkohle_inhalt_kg": 80,
                  "preis_euro_kg": 2.5, "notiz": "von Hand",
                  "konzentrationen": [{"stoff": "Benzol", "konzentration": 50}],
                  "ergebnisse": {"standzeit_tage": "nie gelesen"}})"_ba
            << QString() << static_cast<int>(TListe::CKWBTX);
        // The flow, carbon mass and price are missing too, yet only the version is reported, so it
        // is checked before them.
        QTest::newRow("neuere_version")
            << R"({"format": "Tessavo Aktivkohle-Fall", "version": 3, "medium": "Luft"})"_ba
            << u"Sie stammt aus einer neueren Programmversion (Format-Version 3; dieses "
               u"Programm liest Version 2)."_s
            << 0;
        // Two names are wrong here, but the message names only the flow's.
        QTest::newRow("schluessel_der_stapelausgabe")
            << R"({"format": "Tessavo Aktivkohle-Fall", "version": 1, "medium": "Luft",
                  "volumenstrom": 100, "ak_inhalt": 80, "preis_euro_kg": 2.5,
                  "konzentrationen": []})"_ba
            << u"Der Eintrag „volumenstrom_m3_h“ fehlt."_s << 0;
        QTest::newRow("liste_fremden_mediums")
            << R"({"format": "Tessavo Aktivkohle-Fall", "version": 1, "medium": "Luft",
                  "liste": "PAK + sonst.", "volumenstrom_m3_h": 100,
                  "aktivkohle_inhalt_kg": 80, "preis_euro_kg": 2.5, "konzentrationen": []})"_ba
            << u"Die Liste „PAK + sonst.“ gibt es für Luft nicht; erlaubt ist „Luft“."_s << 0;
        // 80.5 is refused, not rounded to a whole number.
        QTest::newRow("kohle_nicht_ganz")
            << R"({"format": "Tessavo Aktivkohle-Fall", "version": 1, "medium": "Luft",
                  "volumenstrom_m3_h": 100, "aktivkohle_inhalt_kg": 80.5,
                  "preis_euro_kg": 2.5, "konzentrationen": []})"_ba
            << u"Der Eintrag „aktivkohle_inhalt_kg“ muss eine ganze Zahl von -2147483648 bis "
               u"2147483647 sein."_s
            << 0;
    }

    void gelesen() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, fehler);
        QFETCH(int, liste);
        const std::variant<TFall, QString> gelesen = FallAusJson(datei);
        if (!fehler.isEmpty()) {
            QCOMPARE(std::get<QString>(gelesen), fehler);
            return;
        }
        // Flow, carbon mass and price keep TFall's defaults, so a row that expects a case has to
        // carry values equal to those.
        TFall erwartet;
        erwartet.Liste = static_cast<TListe>(liste);
        erwartet.Konzentrationen = {{"Benzol", 50.0}};
        QCOMPARE(std::get<TFall>(gelesen), erwartet);
    }
};

// No window is opened, so QCoreApplication is enough.
QTEST_GUILESS_MAIN(TTestVersion1)
#include "tst_version1.moc"
