// The dialog "Filter und Kohle": what it says of each faulty field as it is typed, that the
// values it shows come back exactly, and that what it takes is saved with the main window's
// case and comes back when the case is opened.

#include "DurchbruchBeispiel.h"
#include "FallDatei.h"
#include "FensterTest.h"
#include "FilterKohleDialog.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
namespace F = FilterKohleFeld;

class TTestFilterKohle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitStofflisten(); }

    // Typed into a dialog holding the typical values and a filter of 2 m: "feld:text" pairs.
    void pruefen_data() {
        QTest::addColumn<QStringList>("eingaben");
        QTest::addColumn<QString>("grund"); // empty: accepted

        QTest::newRow("typisch") << QStringList() << QString();
        QTest::newRow("ohne_filter")
            << QStringList{u"0:"_s} << u"Filterdurchmesser: bitte einen Wert eingeben."_s;
        QTest::newRow("keine_zahl")
            << QStringList{u"2:1.026"_s} << u"Korndurchmesser: „1.026“ ist keine Zahl."_s;
        QTest::newRow("erster_fehler_zuerst")
            << QStringList{u"7:x"_s, u"1:"_s} << u"Schüttdichte: bitte einen Wert eingeben."_s;
        QTest::newRow("porositaet")
            << QStringList{u"4:1,2"_s} << u"Die Kornporosität muss zwischen 0 und 1 liegen."_s;
        QTest::newRow("kf_negativ")
            << QStringList{u"10:-1e-5"_s}
            << u"Vorgegebene Werte für kf und Ds müssen größer als 0 sein."_s;
        QTest::newRow("heisses_wasser")
            << QStringList{u"7:120"_s}
            << u"Die Wassertemperatur muss zwischen 0 und 100 °C liegen."_s;
        // With the water's own density and viscosity the temperature is not used.
        QTest::newRow("heiss_mit_eigenen_werten")
            << QStringList{u"7:120"_s, u"12:958"_s, u"13:0,000282"_s} << QString();
        QTest::newRow("ziel_leer_ist_gut") << QStringList{u"9:"_s} << QString();
        QTest::newRow("ziel_text")
            << QStringList{u"9:zehn"_s} << u"Zielwert im Ablauf: „zehn“ ist keine Zahl."_s;
    }
    void pruefen() {
        QFETCH(QStringList, eingaben);
        QFETCH(QString, grund);
        TFilterKohleDialog dialog(std::nullopt, u","_s, u"µg/l"_s);
        QVERIFY(!dialog.KnopfOk->isEnabled());
        dialog.TypischeWerte();
        QTest::keyClicks(dialog.Feld(F::Filterdurchmesser), u"2"_s);
        for (const QString& eingabe : eingaben) {
            const qsizetype stelle = eingabe.indexOf(u':');
            QLineEdit* feld = dialog.Feld(eingabe.left(stelle).toInt());
            feld->clear();
            QTest::keyClicks(feld, eingabe.mid(stelle + 1));
        }
        QCOMPARE(dialog.Grund(), grund);
        QCOMPARE(dialog.LabelGrund->text(), grund);
        QCOMPARE(dialog.KnopfOk->isEnabled(), grund.isEmpty());
        QCOMPARE(dialog.Eingabe().has_value(), grund.isEmpty());
        if (grund.isEmpty() && eingaben.isEmpty()) {
            const TDurchbruchEingabe e = *dialog.Eingabe();
            QCOMPARE(e.Korndurchmesser, 1.026);
            QCOMPARE(e.Kornporositaet, 0.641);
            QCOMPARE(e.Formfaktor, 1.5);
            QCOMPARE(e.Spdfr, 4.0);
            QCOMPARE(e.Filterdurchmesser, 2.0);
            QVERIFY(!e.Kf && !e.Zielwert && e.Fouling == TFoulingWasser::Keines);
        }
    }

    // What the dialog shows of a case's values reads back to exactly those values.
    void zeigtWerteGenau_data() {
        QTest::addColumn<QString>("trenner");
        QTest::newRow("komma") << u","_s;
        QTest::newRow("punkt") << u"."_s;
    }
    void zeigtWerteGenau() {
        QFETCH(QString, trenner);
        TDurchbruchEingabe e = KohleF400(); // its bulk density has no short decimal form
        e.Fouling = TFoulingWasser::Wausau;
        e.Ds = 1.1e-14;
        TFilterKohleDialog dialog(e, trenner, u"µg/l"_s);
        QCOMPARE(dialog.Fouling->currentText(), u"Wausau"_s);
        QVERIFY(dialog.Eingabe() == e);
        QVERIFY(dialog.Feld(F::Kf)->text().isEmpty());
    }

    // Through the menu of the main window into its case, the case file and back.
    void mitDemFallGespeichert() {
        QTemporaryDir ordner;
        TMeldungsProtokoll boxen;
        TForm1 fenster(&boxen);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        // A water case: its curves go into the results block of the file.
        TFall wasser;
        wasser.Liste = TListe::CKWBTX;
        wasser.Volumenstrom = 50;
        wasser.AKInhalt = 5000;
        wasser.Konzentrationen = {{"Benzol", 50}};
        QCOMPARE(FallSchreiben(ordner.filePath(u"wasser.aktivkohle"_s), wasser), std::nullopt);
        QVERIFY(fenster.FallOeffnen(ordner.filePath(u"wasser.aktivkohle"_s)));
        QAction* aktion = nullptr;
        for (QAction* a : fenster.Optionen1->actions())
            if (a->text() == u"Filter und Kohle…"_s)
                aktion = a;
        QVERIFY(aktion);

        bool ausgefuellt = false;
        QTimer::singleShot(0, this, [&ausgefuellt] {
            auto* dialog = dynamic_cast<TFilterKohleDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->TypischeWerte();
            dialog->Feld(F::Filterdurchmesser)->setText(u"3"_s);
            dialog->Fouling->setCurrentText(u"Rhein"_s);
            ausgefuellt = dialog->KnopfOk->isEnabled();
            dialog->KnopfOk->click();
        });
        aktion->trigger();
        QVERIFY(ausgefuellt);
        QVERIFY(fenster.FilterKohle);
        QCOMPARE(fenster.FilterKohle->Filterdurchmesser, 3.0);
        QCOMPARE(fenster.FilterKohle->Fouling, TFoulingWasser::Rhein);

        const QString datei = ordner.filePath(u"fall.aktivkohle"_s);
        QVERIFY(fenster.FallSpeichern(datei));
        const auto gelesen = FallLesen(datei);
        QVERIFY(std::holds_alternative<TFall>(gelesen));
        QVERIFY(std::get<TFall>(gelesen).Durchbruch == fenster.FilterKohle);
        QVERIFY(!fenster.FallGeaendert());
        QFile geschrieben(datei);
        QVERIFY(geschrieben.open(QIODevice::ReadOnly));
        const QJsonArray kurven = QJsonDocument::fromJson(geschrieben.readAll())
                                      .object()
                                      .value(u"ergebnisse"_s)
                                      .toObject()
                                      .value(u"durchbruchskurven"_s)
                                      .toArray();
        QCOMPARE(kurven.size(), 1);
        QCOMPARE(kurven[0].toObject().value(u"stoff"_s).toString(), u"Benzol"_s);
        QVERIFY(kurven[0].toObject().value(u"t5_tage"_s).toDouble() > 0);

        // Another case without the block takes the values away; the first brings them back.
        TFall ohne;
        QCOMPARE(FallSchreiben(ordner.filePath(u"ohne.aktivkohle"_s), ohne), std::nullopt);
        QVERIFY(fenster.FallOeffnen(ordner.filePath(u"ohne.aktivkohle"_s)));
        QVERIFY(!fenster.FilterKohle);
        QVERIFY(fenster.FallOeffnen(datei));
        QVERIFY(fenster.FilterKohle == std::get<TFall>(gelesen).Durchbruch);

        // "Angaben entfernen" leaves the case without them, which counts as a change.
        QTimer::singleShot(0, this, [] {
            if (auto* dialog = dynamic_cast<TFilterKohleDialog*>(QApplication::activeModalWidget()))
                dialog->KnopfEntfernen->click();
        });
        aktion->trigger();
        QVERIFY(!fenster.FilterKohle);
        QVERIFY(fenster.FallGeaendert());
        QCOMPARE(boxen.Eintraege, QStringList());
    }
};

QTEST_MAIN(TTestFilterKohle)
#include "test_filterkohle.moc"
