// The filter and carbon block of a case file: a case with it survives writing and reading
// exactly and is written as version 2, a case without it stays version 1 byte for byte, and a
// faulty block is refused with a message naming the key. And what the curves take of the
// substances of a pass: own entries of the library with their molar volume and fouling class.

#include "DurchbruchBeispiel.h"
#include "Fall.h"
#include "FallDatei.h"
#include "FallDurchbruch.h"
#include "ListenTabelle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(TDurchbruchEingabe)
Q_DECLARE_METATYPE(std::optional<double>)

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

// An own water entry with Benzol's constants, so that its curve can be set beside Benzol's.
TStoff EigenesBenzol(const QString& name, std::optional<double> molvolumen, const QString& klasse) {
    TStoff stoff;
    stoff.Name = name;
    stoff.Medium = TStoffMedium::Wasser;
    const TDurchbruchStoff benzol = Katalogstoff("Benzol", 1);
    stoff.K = benzol.K;
    stoff.N = benzol.N;
    stoff.Molmasse = benzol.Molmasse;
    stoff.Molvolumen = molvolumen;
    stoff.Foulingklasse = klasse;
    return stoff;
}

// The pass's rows for the list table's row `liste`: each entry at `konzentration`, computed.
std::vector<TStoffErgebnis> Durchlauf(TListe liste, double konzentration) {
    std::vector<TStoffErgebnis> zeilen;
    for (const TKatalogEintrag& e : ListenBeschreibung(liste).Katalog)
        zeilen.push_back({e.Name, e.K, e.N, e.Molmasse, konzentration, true});
    return zeilen;
}

// The list table's row of an own list holding `stoffe` (own entries) after Benzol.
TListe EigeneListe(const QString& listenname, const std::vector<TStoff>& stoffe) {
    TStoffbibliothek bibliothek;
    TStoffListe liste{listenname, TStoffMedium::Wasser, {u"Benzol"_s}, {}};
    for (const TStoff& stoff : stoffe) {
        const QStringList fehler = bibliothek.StoffSetzen(stoff);
        if (!fehler.isEmpty())
            qFatal("%s", qPrintable(fehler.join(u' ')));
        liste.Stoffe.append(stoff.Name);
    }
    if (!bibliothek.ListeSetzen(liste).isEmpty())
        qFatal("list refused");
    const auto zeile = ListeInTabelle(bibliothek, listenname);
    if (!std::holds_alternative<TListe>(zeile))
        qFatal("%s", qPrintable(std::get<QString>(zeile)));
    return std::get<TListe>(zeile);
}

const TDurchbruchKurve* KurveVon(const TDurchbruchErgebnis& ergebnis, const std::string& name) {
    for (const TDurchbruchKurve& kurve : ergebnis.Stoffe)
        if (kurve.Name == name)
            return &kurve;
    return nullptr;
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

    // An own list: each own entry is fed with its own molar volume and class; one without a
    // molar volume is left out and named, the built-in Benzol keeps the catalogue's data.
    void eigeneStoffe_data() {
        QTest::addColumn<std::optional<double>>("molvolumen");
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<bool>("dabei");
        QTest::addColumn<int>("erwarteteKlasse");
        QTest::newRow("mit_molvolumen_und_klasse")
            << std::optional<double>(131.0) << u"PAH"_s << true << int(TFoulingKlasse::PAK);
        QTest::newRow("mit_molvolumen_ohne_klasse")
            << std::optional<double>(77.5) << QString() << true << int(TFoulingKlasse::Keine);
        QTest::newRow("ohne_molvolumen") << std::optional<double>() << u"aromatics"_s << false << 0;
    }
    void eigeneStoffe() {
        QFETCH(std::optional<double>, molvolumen);
        QFETCH(QString, klasse);
        QFETCH(bool, dabei);
        QFETCH(int, erwarteteKlasse);
        const TStoff eigen = EigenesBenzol(u"Eigenstoff"_s, molvolumen, klasse);
        const TListe liste = EigeneListe(QString::fromLatin1(QTest::currentDataTag()), {eigen});
        const TDurchbruchStoffwahl wahl = DurchbruchStoffe(Durchlauf(liste, 20), liste);

        QCOMPARE(wahl.Stoffe.front().Name, std::string("Benzol"));
        QCOMPARE(wahl.Stoffe.front().Molvolumen, 98.0);
        QCOMPARE(wahl.Stoffe.front().Klasse, TFoulingKlasse::Aromaten);
        QCOMPARE(wahl.Stoffe.size(), dabei ? std::size_t{2} : std::size_t{1});
        QCOMPARE(wahl.OhneMolvolumen.empty(), dabei);
        if (dabei) {
            QCOMPARE(wahl.Stoffe.back().Name, std::string("Eigenstoff"));
            QCOMPARE(wahl.Stoffe.back().Molvolumen, *molvolumen);
            QCOMPARE(int(wahl.Stoffe.back().Klasse), erwarteteKlasse);
        } else {
            QCOMPARE(wahl.OhneMolvolumen, std::vector<std::string>{"Eigenstoff"});
        }

        // The curves leave it out and say so; the note names it.
        const TDurchbruchErgebnis ergebnis =
            DurchbruchskurvenDerWahl(KohleF400(), wahl, BeispielVolumenstrom, BeispielAKInhalt);
        QCOMPARE(KurveVon(ergebnis, "Eigenstoff") != nullptr, dabei);
        QCOMPARE(ergebnis.OhneMolvolumen, wahl.OhneMolvolumen);
        QCOMPARE(OhneMolvolumenText(ergebnis.OhneMolvolumen),
                 dabei ? std::string()
                       : std::string("Ohne Molvolumen nicht in den Kurven: "
                                     "Eigenstoff."));
    }

    // Fouling follows the own entry's class: with Benzol's constants, molar volume and class the
    // fouled curve is Benzol's; another class moves it, none refuses it with the reason.
    void foulingklasse_data() {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<int>("vergleich"); // t5 against Benzol's: -1 earlier, 0 same, 1 later
        QTest::newRow("aromatics_wie_benzol") << u"aromatics"_s << 0;
        // PAH keep more of their capacity (m 0.32, b 0.68) than aromatics (0.9, 0.1).
        QTest::newRow("pah_haelt_laenger") << u"PAH"_s << 1;
        // Halogenated alkanes lose more (1.2, -0.2).
        QTest::newRow("halogenierte_alkane_frueher") << u"halogenated alkanes"_s << -1;
        QTest::newRow("ohne_klasse_abgelehnt") << QString() << 2;
    }
    void foulingklasse() {
        QFETCH(QString, klasse);
        QFETCH(int, vergleich);
        // Alone in its list beside Benzol, each at its own place: no competition between
        // them changes the comparison, since each curve is compared alone.
        const TListe liste =
            EigeneListe(u"Fouling "_s + QString::fromLatin1(QTest::currentDataTag()),
                        {EigenesBenzol(u"Benzol eigen"_s, 98.0, klasse)});
        TDurchbruchEingabe e = KohleF400();
        e.Fouling = TFoulingWasser::Karlsruhe;
        const TDurchbruchStoffwahl wahl = DurchbruchStoffe(Durchlauf(liste, 20), liste);
        QCOMPARE(wahl.Stoffe.size(), std::size_t{2});
        // Each alone on the carbon.
        const TDurchbruchErgebnis benzol = DurchbruchskurvenDerWahl(
            e, {{wahl.Stoffe[0]}, {}}, BeispielVolumenstrom, BeispielAKInhalt);
        const TDurchbruchErgebnis eigen = DurchbruchskurvenDerWahl(
            e, {{wahl.Stoffe[1]}, {}}, BeispielVolumenstrom, BeispielAKInhalt);
        const TDurchbruchKurve& b = benzol.Stoffe.front();
        const TDurchbruchKurve& k = eigen.Stoffe.front();
        QVERIFY(b.Fouling && b.P5 && b.P5->Tage);
        if (vergleich == 2) {
            QCOMPARE(k.Status, TDurchbruchStatus::Abgelehnt);
            QVERIFY(k.Grund.find("keine Stoffklasse") != std::string::npos);
            return;
        }
        QVERIFY(k.Fouling && k.P5 && k.P5->Tage);
        const double tb = *b.P5->Tage;
        const double tk = *k.P5->Tage;
        if (vergleich == 0)
            QCOMPARE(tk, tb);
        else
            QVERIFY2(vergleich > 0 ? tk > 1.05 * tb : tk < 0.95 * tb,
                     qPrintable(u"%1 / %2"_s.arg(tk).arg(tb)));
    }
};

QTEST_GUILESS_MAIN(TTestFallDurchbruch)
#include "tst_falldurchbruch.moc"
