// The design report's layout, on its drawing steps with a fake measure: nothing leaves the
// printable area, no two texts overlap, every page of a table starts with its heading, and
// the report shows the substances present and nothing of the absent ones.

#include "AuslegungsBeispiele.h"
#include "Hausschrift.h"
#include "TestSpur.h"

#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <set>

using namespace Qt::StringLiterals;
using namespace AuslegungsBeispiele;

namespace {

// Bold and plain differ, every size differs, so a text measured in the wrong font overlaps.
QSize FalschesMass(const QString& text, int punkte, bool fett) {
    return QSize(static_cast<int>(text.size()) * punkte * (fett ? 11 : 10), punkte * 20);
}

bool Innen(const QRect& r) {
    return Berichtsseite::Druckbereich.contains(r);
}

QString Alles(const std::vector<TBerichtSeite>& seiten) {
    QString text;
    for (const TBerichtSeite& seite : seiten)
        for (const TBerichtSchritt& s : seite)
            if (s.Art == TBerichtSchritt::TArt::Text)
                text += s.Text + u'\n';
    return text;
}

struct TFallDaten {
    TFall Fall;
    TBriefkopf Kopf;
    int MindestSeiten = 1;
    QSize Logo; // expected logo size; empty: no logo
};

} // namespace

Q_DECLARE_METATYPE(TFallDaten)

class TTestAuslegungsbericht : public QObject {
    Q_OBJECT
    QTemporaryDir m_Ordner;

private slots:
    void initTestCase() {
        HausschriftErsatzEinrichten();
        InitStofflisten();
    }

    void seiten_data() {
        QTest::addColumn<TFallDaten>("daten");
        QTest::addColumn<bool>("echt");
        // Every case with the fake measure and with the report's real font.
        const auto zeile = [](const char* name, const TFallDaten& daten) {
            QTest::addRow("%s, fake measure", name) << daten << false;
            QTest::addRow("%s, real font", name) << daten << true;
        };
        TBriefkopf kopf{u"Ingenieurbüro Kohle & Partner GmbH"_s,
                        {u"Am Filterweg 12"_s, u"12345 Musterstadt"_s, u"Tel. 0123 456789"_s},
                        {}};
        zeile("ein Stoff", TFallDaten{FallMitAllen(TListe::Luft, 1), kopf, 1, {}});
        zeile("alle Stoffe", TFallDaten{FallMitAllen(TListe::Luft), kopf, 1, {}});
        zeile("ohne Briefkopf", TFallDaten{FallMitAllen(TListe::CKWBTX), {}, 1, {}});
        zeile("60 Stoffe über mehrere Seiten",
              TFallDaten{FallMitAllen(Sechzigerliste()), kopf, 3, {}});

        TFall lang = FallMitAllen(LangeNamenListe());
        TProjektdaten p;
        p.Projekt = u"Grundwassersanierung ehemaliges Chemiewerk, Bauabschnitt 3, "_s.repeated(4);
        p.Anlage = u"Ein_Standortname_ohne_jede_Leerstelle_der_breiter_ist_als_die_ganze_Zeile_"
                   u"und_deshalb_mitten_im_Wort_umbrochen_werden_muss_damit_nichts_verschwindet"_s;
        p.Probe = u"Messstelle GWM 4"_s;
        p.Probenahme = QDate(2026, 2, 28);
        p.Bemerkung =
            u"Erste Zeile der Bemerkung.\nZweite Zeile: "_s +
            u"Der Zulauf schwankt stark; die Werte gelten für das Mittel. "_s.repeated(20);
        lang.Projekt = p;
        TBriefkopf langerKopf = kopf;
        langerKopf.Firma = u"Gesellschaft für Umwelttechnik, Wasseraufbereitung und "_s
                           u"Abluftreinigung mit einem sehr langen Namen mbH & Co. KG"_s;
        langerKopf.Zeilen << u"Zeile vier"_s << u"Zeile fünf"_s;
        zeile("lange Namen und Felder", TFallDaten{lang, langerKopf, 2, {}});

        TBriefkopf breit = kopf;
        breit.Logo = LogoDatei(m_Ordner.path(), QSize(4000, 10));
        zeile("Logo sehr breit", TFallDaten{FallMitAllen(TListe::PAK), breit, 1, QSize(2400, 6)});
        TBriefkopf hoch = kopf;
        hoch.Logo = LogoDatei(m_Ordner.path(), QSize(10, 4000));
        zeile("Logo sehr hoch", TFallDaten{FallMitAllen(TListe::PAK), hoch, 1, QSize(2, 1000)});
        TBriefkopf nurLogo;
        nurLogo.Logo = LogoDatei(m_Ordner.path(), QSize(300, 200));
        zeile("nur ein Logo",
              TFallDaten{FallMitAllen(TListe::Luft, 3), nurLogo, 1, QSize(1500, 1000)});
    }

    void seiten() {
        QFETCH(TFallDaten, daten);
        QFETCH(bool, echt);
        const TBerichtMessen messen = echt ? BerichtsMass() : TBerichtMessen(FalschesMass);
        const TGerechnet g = Rechnen(daten.Fall, daten.Kopf);
        const std::vector<TBerichtSeite> seiten = AuslegungsberichtSetzen(g.Daten, messen);
        QVERIFY(static_cast<int>(seiten.size()) >= daten.MindestSeiten);
        const int n = static_cast<int>(seiten.size());

        for (int i = 0; i < n; ++i) {
            TFallSpur spur(u"Seite %1"_s.arg(i + 1));
            const TBerichtSeite& seite = seiten[static_cast<std::size_t>(i)];
            std::vector<QRect> texte;
            std::map<int, int> kopfUnten, ersteZeile; // by table: lowest heading, first row
            bool nummer = false;
            for (const TBerichtSchritt& s : seite) {
                if (s.Art == TBerichtSchritt::TArt::Linie) {
                    QVERIFY2(Innen(QRect(s.Strecke.p1(), s.Strecke.p2())), "rule outside");
                    continue;
                }
                QVERIFY2(Innen(s.Rahmen), qPrintable(s.Text));
                if (s.Art != TBerichtSchritt::TArt::Text)
                    continue;
                // The step's box is the text as measured in its own font.
                QCOMPARE(s.Rahmen.size(), messen(s.Text, s.Punkte, s.Fett));
                for (const QRect& r : texte)
                    QVERIFY2(!r.intersects(s.Rahmen), qPrintable(u"overlaps: "_s + s.Text));
                texte.push_back(s.Rahmen);
                nummer = nummer || s.Text == u"Seite %1 von %2"_s.arg(i + 1).arg(n);
                if (s.Tabelle < 0)
                    continue;
                if (s.Kopf)
                    kopfUnten[s.Tabelle] = std::max(kopfUnten[s.Tabelle], s.Rahmen.bottom());
                else if (!ersteZeile.contains(s.Tabelle))
                    ersteZeile[s.Tabelle] = s.Rahmen.top();
            }
            QVERIFY2(nummer, "page number missing");
            for (const auto& [tabelle, oben] : ersteZeile) {
                QVERIFY2(kopfUnten.contains(tabelle), "table page without its heading");
                QVERIFY(kopfUnten[tabelle] < oben);
            }
        }

        // The substances present are there with their sums; the absent ones are not.
        const QString text = Alles(seiten);
        for (const TStoffErgebnis& stoff : g.Fenster.Werte().Stoffe) {
            const QString name = QString::fromStdString(stoff.Stoff);
            if (name.size() > 20)
                continue; // wrapped: checked piecewise below
            const bool steht = text.contains(u'\n' + name + u'\n') || text.startsWith(name + u'\n');
            QVERIFY2(steht == stoff.Berechnet, qPrintable(name));
        }
        QVERIFY(text.contains(u"Summen"_s));
        QVERIFY(text.contains(u"Berechnungsgrundlagen"_s));
        QVERIFY(text.contains(u"Unterschrift"_s));
        // No text is lost to wrapping: every word of a long name is on the pages.
        if (daten.Fall.Liste == LangeNamenListe())
            for (const QString& wort : StoffNamenText(daten.Fall.Liste).split(u' '))
                QVERIFY2(text.contains(wort) || WortUmbrochen(text, wort), qPrintable(wort));

        // The logo keeps its shape inside its box; no letterhead, no logo and no rule above
        // the title.
        std::vector<QRect> bilder;
        for (const TBerichtSchritt& s : seiten.front())
            if (s.Art == TBerichtSchritt::TArt::Bild)
                bilder.push_back(s.Rahmen);
        if (daten.Logo.isEmpty()) {
            QVERIFY(bilder.empty());
        } else {
            QCOMPARE(bilder.size(), std::size_t{1});
            QCOMPARE(bilder.front().size(), daten.Logo);
            QCOMPARE(bilder.front().right(), Berichtsseite::Druckbereich.right());
        }
        if (daten.Kopf.Leer())
            QCOMPARE(seiten.front().front().Text, u"Auslegungsbericht"_s);
    }

    void dateiname_data() {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("datei");
        QTest::newRow("plain name") << u"Brunnen Süd"_s << u"Brunnen Süd 2026-03-07.pdf"_s;
        QTest::newRow("separators and reserved characters")
            << u"../Halle 2/Probe: *neu*?"_s << u"_Halle 2_Probe_ _neu__ 2026-03-07.pdf"_s;
        QTest::newRow("leading dots and blanks")
            << u" ..versteckt"_s << u"versteckt 2026-03-07.pdf"_s;
        QTest::newRow("device name of Windows") << u"nul"_s << u"_nul 2026-03-07.pdf"_s;
        QTest::newRow("device name with an ending")
            << u"COM1.txt"_s << u"_COM1.txt 2026-03-07.pdf"_s;
        QTest::newRow("no name") << u"  "_s << u"Auslegungsbericht 2026-03-07.pdf"_s;
        QTest::newRow("control characters") << u"a\tb\nc"_s << u"a_b_c 2026-03-07.pdf"_s;
    }
    void dateiname() {
        QFETCH(QString, fall);
        QFETCH(QString, datei);
        QCOMPARE(AuslegungsberichtDateiname(fall, QDate(2026, 3, 7)), datei);
    }

private:
    static QString StoffNamenText(TListe liste) {
        QStringList namen;
        for (const std::string& n : StoffNamen(liste))
            namen << QString::fromStdString(n);
        return namen.join(u' ');
    }
    // A word cut inside, found as its pieces on consecutive lines.
    static bool WortUmbrochen(const QString& text, const QString& wort) {
        QString ohne = text;
        ohne.remove(u'\n');
        return ohne.contains(wort);
    }
};

QTEST_MAIN(TTestAuslegungsbericht)
#include "tst_auslegungsbericht.moc"
