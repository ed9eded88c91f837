// The filter and carbon block of a case file: a case with it survives writing and reading
// exactly and is written as version 2, a case without it stays version 1 byte for byte, and a
// faulty block is refused with a message naming the key.

#include "DurchbruchBeispiel.h"
#include "Fall.h"
#include "FallDatei.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TDurchbruchEingabe)

namespace {

TFall WasserFall() {
    TFall fall;
    fall.Liste = TListe::CKWBTX;
    fall.Konzentrationen = {{"Benzol", 50}};
    return fall;
}

// A document of version 2 with the example's block, one key of the block replaced (or
// removed, for an undefined value).
QByteArray MitBlockEintrag(const QString& schluessel, const QJsonValue& wert) {
    TFall fall = WasserFall();
    fall.Durchbruch = KohleF400();
    QJsonObject objekt = QJsonDocument::fromJson(FallAlsJson(fall)).object();
    QJsonObject block = objekt.value(u"durchbruch"_s).toObject();
    if (wert.isUndefined())
        block.remove(schluessel);
    else
        block.insert(schluessel, wert);
    objekt.insert(u"durchbruch"_s, block);
    return QJsonDocument(objekt).toJson();
}

} // namespace

class TTestFallDurchbruch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitStofflisten(); }

    void ueberstehtDieDatei_data() {
        QTest::addColumn<TDurchbruchEingabe>("eingabe");
        QTest::newRow("beispiel_mit_ziel") << KohleF400();
        TDurchbruchEingabe ohne = KohleF400();
        ohne.Zielwert.reset();
        QTest::newRow("ohne_ziel") << ohne;
        TDurchbruchEingabe alles = KohleF400();
        alles.Fouling = TFoulingWasser::Karlsruhe;
        alles.Kf = 1.234567890123e-5;
        alles.Ds = 3.3e-15;
        alles.WasserDichte = 999.7;
        alles.WasserViskositaet = 0.0013059;
        alles.Temperatur = -0.1; // refused by the curves, kept by the file as typed
        QTest::newRow("alle_eigenen_werte_und_fouling") << alles;
        TDurchbruchEingabe rhein = KohleF400();
        rhein.Fouling = TFoulingWasser::Rhein;
        rhein.Schuettdichte = 0.1 + 0.2; // no short decimal form
        QTest::newRow("rhein") << rhein;
    }
    void ueberstehtDieDatei() {
        QFETCH(TDurchbruchEingabe, eingabe);
        TFall fall = WasserFall();
        fall.Durchbruch = eingabe;
        QCOMPARE(NoetigeFallVersion(fall), 2);
        const QByteArray text = FallAlsJson(fall, QJsonObject{{u"standzeit_tage"_s, 3}});
        const QJsonObject objekt = QJsonDocument::fromJson(text).object();
        QCOMPARE(objekt.value(u"version"_s).toInt(), 2);
        // Every key is written, the ones not set as null.
        const QJsonObject block = objekt.value(u"durchbruch"_s).toObject();
        QCOMPARE(block.size(), 15);
        QVERIFY(block.value(u"kf_m_s"_s).isNull() == !eingabe.Kf);
        QVERIFY(block.value(u"zielwert"_s).isNull() == !eingabe.Zielwert);
        QVERIFY(block.value(u"fouling"_s).isNull() == (eingabe.Fouling == TFoulingWasser::Keines));
        const auto gelesen = FallAusJson(text);
        QVERIFY2(std::holds_alternative<TFall>(gelesen),
                 qPrintable(std::get_if<QString>(&gelesen) ? *std::get_if<QString>(&gelesen)
                                                           : QString()));
        // The reader names every substance of the list; the block comes back bit for bit.
        QVERIFY(std::get<TFall>(gelesen).Durchbruch == fall.Durchbruch);
        // Written again, the same bytes.
        QCOMPARE(FallAlsJson(std::get<TFall>(gelesen), QJsonObject{{u"standzeit_tage"_s, 3}}),
                 text);
    }

    // Without the block the file is the one this program has always written.
    void ohneBlockVersion1() {
        const TFall fall = WasserFall();
        QCOMPARE(NoetigeFallVersion(fall), 1);
        const QByteArray text = FallAlsJson(fall);
        QVERIFY(!text.contains("durchbruch"));
        QVERIFY(text.contains("\"version\": 1,"));
        // A file of version 1 with such a block (a note by hand) is read as before: the block is
        // a key the reader does not know.
        QJsonObject objekt = QJsonDocument::fromJson(text).object();
        objekt.insert(u"durchbruch"_s, u"von Hand"_s);
        const auto gelesen = FallAusJson(QJsonDocument(objekt).toJson());
        QVERIFY(std::holds_alternative<TFall>(gelesen));
        QVERIFY(!std::get<TFall>(gelesen).Durchbruch);
    }

    void eintraege_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("fehler"); // empty: read
        QTest::addColumn<bool>("kfGesetzt");
        QTest::addColumn<bool>("zielGesetzt");

        const QString kopf = u"Im Block „durchbruch“: "_s;
        for (const char* pflicht :
             {"filterdurchmesser_m", "schuettdichte_kg_m3", "korndurchmesser_mm",
              "scheinbare_dichte_kg_m3", "kornporositaet", "tortuositaet", "formfaktor",
              "temperatur_c", "spdfr"}) {
            const QString s = QLatin1StringView(pflicht);
            QTest::addRow("%s_fehlt", pflicht)
                << MitBlockEintrag(s, QJsonValue::Undefined)
                << kopf + u"Der Eintrag „%1“ fehlt."_s.arg(s) << false << true;
            QTest::addRow("%s_null", pflicht)
                << MitBlockEintrag(s, QJsonValue::Null)
                << kopf + u"Der Eintrag „%1“ muss eine Zahl sein."_s.arg(s) << false << true;
            QTest::addRow("%s_text", pflicht)
                << MitBlockEintrag(s, u"1,5"_s)
                << kopf + u"Der Eintrag „%1“ muss eine Zahl sein."_s.arg(s) << false << true;
        }
        for (const char* frei :
             {"kf_m_s", "ds_m2_s", "wasser_dichte_kg_m3", "wasser_viskositaet_pa_s", "zielwert"}) {
            const QString s = QLatin1StringView(frei);
            QTest::addRow("%s_text", frei)
                << MitBlockEintrag(s, u"0,1"_s)
                << kopf + u"Der Eintrag „%1“ muss eine Zahl oder null sein."_s.arg(s) << false
                << true;
            QTest::addRow("%s_wahr", frei)
                << MitBlockEintrag(s, true)
                << kopf + u"Der Eintrag „%1“ muss eine Zahl oder null sein."_s.arg(s) << false
                << true;
        }
        QTest::newRow("kf_gesetzt")
            << MitBlockEintrag(u"kf_m_s"_s, 2e-5) << QString() << true << true;
        QTest::newRow("ziel_null")
            << MitBlockEintrag(u"zielwert"_s, QJsonValue::Null) << QString() << false << false;
        QTest::newRow("ziel_fehlt")
            << MitBlockEintrag(u"zielwert"_s, QJsonValue::Undefined) << QString() << false << false;
        QTest::newRow("fouling_unbekannt")
            << MitBlockEintrag(u"fouling"_s, u"Elbe"_s)
            << kopf + u"Das Wasser „Elbe“ gibt es nicht; erlaubt sind null, „Rhein“, "
                      u"„Karlsruhe“, „Portage“, „Wausau“, „Houghton“."_s
            << false << true;
        QTest::newRow("fouling_zahl")
            << MitBlockEintrag(u"fouling"_s, 1)
            << kopf + u"Der Eintrag „fouling“ muss null oder der Name eines Wassers sein."_s
            << false << true;
        // Names are written exactly as the model names its waters.
        QTest::newRow("fouling_klein")
            << MitBlockEintrag(u"fouling"_s, u"rhein"_s)
            << kopf + u"Das Wasser „rhein“ gibt es nicht; erlaubt sind null, „Rhein“, "
                      u"„Karlsruhe“, „Portage“, „Wausau“, „Houghton“."_s
            << false << true;

        TFall fall = WasserFall();
        fall.Durchbruch = KohleF400();
        QJsonObject objekt = QJsonDocument::fromJson(FallAlsJson(fall)).object();
        objekt.insert(u"durchbruch"_s, QJsonValue::Null);
        QTest::newRow("block_null")
            << QJsonDocument(objekt).toJson() << u"Der Eintrag „durchbruch“ muss ein Objekt sein."_s
            << false << true;
        objekt.insert(u"durchbruch"_s, QJsonArray{});
        QTest::newRow("block_liste")
            << QJsonDocument(objekt).toJson() << u"Der Eintrag „durchbruch“ muss ein Objekt sein."_s
            << false << true;
    }
    void eintraege() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, fehler);
        QFETCH(bool, kfGesetzt);
        QFETCH(bool, zielGesetzt);
        const auto gelesen = FallAusJson(datei);
        if (!fehler.isEmpty()) {
            QVERIFY(std::holds_alternative<QString>(gelesen));
            QCOMPARE(std::get<QString>(gelesen), fehler);
            return;
        }
        QVERIFY(std::holds_alternative<TFall>(gelesen));
        const auto& eingabe = std::get<TFall>(gelesen).Durchbruch;
        QVERIFY(eingabe);
        QCOMPARE(eingabe->Kf.has_value(), kfGesetzt);
        QCOMPARE(eingabe->Zielwert.has_value(), zielGesetzt);
        QCOMPARE(eingabe->Korndurchmesser, KohleF400().Korndurchmesser);
    }
};

QTEST_GUILESS_MAIN(TTestFallDurchbruch)
#include "tst_falldurchbruch.moc"
