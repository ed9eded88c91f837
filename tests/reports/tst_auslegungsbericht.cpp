// The design report's layout, on its drawing steps with a fake measure: nothing leaves the
// printable area, no two texts overlap, every page of a table starts with its heading, and
// the report shows the substances present and nothing of the absent ones.

#include "AuslegungsBeispiele.h"
#include "Hausschrift.h"
#include "TestSpur.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

using namespace Qt::StringLiterals;
using namespace AuslegungsBeispiele;

namespace {

// Bold and plain differ, every size differs, so a text measured in the wrong font overlaps.
QSize FalschesMass(const QString& text, int punkte, bool fett) {
    // Six characters at 9 points measure 540 wide in plain and 594 in bold, and 180 high either
    // way. The result depends on nothing but the arguments, so the layout is the same on every
    // machine.
    return QSize(static_cast<int>(text.size()) * punkte * (fett ? 11 : 10), punkte * 20);
}

// QRect::contains also accepts a rectangle that touches the edge from inside, so text flush with
// the margin passes.
bool Innen(const QRect& r) {
    return Berichtsseite::Druckbereich.contains(r);
}

// Puts every text step on a line of its own, in drawing order over all pages. The checks rely on
// this: a name between two line breaks is a whole step, and a wrapped text appears as several
// lines.
QString Alles(const std::vector<TBerichtSeite>& seiten) {
    QString text;
    for (const TBerichtSeite& seite : seiten)
        for (const TBerichtSchritt& s : seite)
            if (s.Art == TBerichtSchritt::TArt::Text)
                text += s.Text + u'\n';
    return text;
}

// One case for seiten(). MindestSeiten is a lower bound and not an exact count, because the fake
// measure and the real font may break pages differently.
struct TFallDaten {
    TFall Fall;
    TBriefkopf Kopf;
    int MindestSeiten = 1;
    QSize Logo; // expected logo size; empty: no logo
};

// A case for the report's inputs: the case, its cells as typed (empty: as the case gives
// them), every input field the report must show, in order, and concentration cells of the
// substance table by substance name.
struct TEingabeFall {
    TFall Fall;
    std::vector<std::string> Getippt;
    // Compared as a whole with the report's inputs, so a missing, additional or moved field fails
    // the case.
    std::vector<std::pair<QString, QString>> Felder;
    // Six columns with rounded input, five in the exact mode. The sums and every substance row
    // must have the same number.
    int Spalten = 6;
    std::vector<std::pair<QString, QString>> Zellen;
    QStringList Fehlt; // substances not in the table
};

using TFelder = std::vector<std::pair<QString, QString>>;

} // namespace

// The macro specialises a template of the global namespace, so it has to stand after the unnamed
// namespace is closed.
Q_DECLARE_METATYPE(TFallDaten)
Q_DECLARE_METATYPE(TEingabeFall)

class TTestAuslegungsbericht : public QObject {
    Q_OBJECT
    QTemporaryDir m_Ordner;

private slots:
    // QtTest calls this once before the first data function. The data functions already read the
    // substance lists, so the lists have to be set up here and not in a test.
    void initTestCase() {
        HausschriftErsatzEinrichten();
        InitStofflisten();
    }

    void seiten_data() {
        QTest::addColumn<TFallDaten>("daten");
        QTest::addColumn<bool>("echt");
        // Every case with the fake measure and with the report's real font.
        const auto zeile = [](const char* name, const TFallDaten& daten) {
            // addRow formats its tag like printf, so each case gets two distinct tags, one for
            // each measure.
            QTest::addRow("%s, fake measure", name) << daten << false;
            QTest::addRow("%s, real font", name) << daten << true;
        };
        TBriefkopf kopf{u"Ingenieurbüro Kohle & Partner GmbH"_s,
                        {u"Am Filterweg 12"_s, u"12345 Musterstadt"_s, u"Tel. 0123 456789"_s},
                        {}};
        // Only the first substance has a concentration, 10.4; the others are 0 and must not appear
        // in the report.
        zeile("ein Stoff", TFallDaten{FallMitAllen(TListe::Luft, 1), kopf, 1, {}});
        zeile("alle Stoffe", TFallDaten{FallMitAllen(TListe::Luft), kopf, 1, {}});
        zeile("ohne Briefkopf", TFallDaten{FallMitAllen(TListe::CKWBTX), {}, 1, {}});
        // Water with filter and carbon: the curves' chart, table and sentence; the same case
        // of air has none (its fronts are the equilibrium's).
        TFall mitFilter = FallMitAllen(TListe::CKWBTX, 4);
        // Setting Durchbruch on a water case is what makes seiten() expect the section with the
        // curves, here for four substances from 10.4 to 40.4.
        mitFilter.Durchbruch = FilterUndKohle();
        zeile("Wasser mit Filter und Kohle", TFallDaten{mitFilter, kopf, 2, {}});
        TFall einStoffMitFilter = FallMitAllen(TListe::PAK, 1);
        einStoffMitFilter.Durchbruch = FilterUndKohle();
        TFall alleMitFilter = FallMitAllen(TListe::CKWBTX);
        alleMitFilter.Durchbruch = FilterUndKohle();
        zeile("alle Stoffe mit Filter und Kohle", TFallDaten{alleMitFilter, kopf, 2, {}});
        // Passes an empty letterhead on purpose, so the curves are also laid out on a page that
        // begins with the title.
        zeile("ein Stoff mit Filter und Kohle", TFallDaten{einStoffMitFilter, {}, 1, {}});
        TFall luftMitFilter = FallMitAllen(TListe::Luft, 3);
        // The same filter data on an air list: seiten() then expects neither a chart nor the
        // curves' heading.
        luftMitFilter.Durchbruch = FilterUndKohle();
        zeile("Luft mit Filterangaben", TFallDaten{luftMitFilter, kopf, 1, {}});
        // Sixty rows cannot fit on one page, so this case tests that the table's heading is
        // repeated on each page it continues on.
        zeile("60 Stoffe über mehrere Seiten",
              TFallDaten{FallMitAllen(Sechzigerliste()), kopf, 3, {}});

        // Brings together the texts most likely to run over: long substance names, project fields
        // of several lines and a tall letterhead.
        TFall lang = FallMitAllen(LangeNamenListe());
        TProjektdaten p;
        p.Projekt = u"Grundwassersanierung ehemaliges Chemiewerk, Bauabschnitt 3, "_s.repeated(4);
        // Has no blank to break at, so the layout must cut inside the word to stay within the
        // printable area.
        p.Anlage = u"Ein_Standortname_ohne_jede_Leerstelle_der_breiter_ist_als_die_ganze_Zeile_"
                   u"und_deshalb_mitten_im_Wort_umbrochen_werden_muss_damit_nichts_verschwindet"_s;
        p.Probe = u"Messstelle GWM 4"_s;
        p.Probenahme = QDate(2026, 2, 28);
        // Mixes a line break typed by the user with a paragraph long enough to wrap many times;
        // the layout has to cope with both in one field.
        p.Bemerkung =
            u"Erste Zeile der Bemerkung.\nZweite Zeile: "_s +
            u"Der Zulauf schwankt stark; die Werte gelten für das Mittel. "_s.repeated(20);
        lang.Projekt = p;
        // Works on a copy, because the logo cases below start from the short letterhead again.
        // With the two added lines the copy has five below the firm's name.
        TBriefkopf langerKopf = kopf;
        langerKopf.Firma = u"Gesellschaft für Umwelttechnik, Wasseraufbereitung und "_s
                           u"Abluftreinigung mit einem sehr langen Namen mbH & Co. KG"_s;
        langerKopf.Zeilen << u"Zeile vier"_s << u"Zeile fünf"_s;
        zeile("lange Namen und Felder", TFallDaten{lang, langerKopf, 2, {}});

        TBriefkopf breit = kopf;
        // The file is written into the member directory, which lives as long as the test object,
        // so it still exists when seiten() runs later.
        breit.Logo = LogoDatei(m_Ordner.path(), QSize(4000, 10));
        // Width is the limit here: 4000 by 10 scaled by 0.6 gives 2400 by 6.
        zeile("Logo sehr breit", TFallDaten{FallMitAllen(TListe::PAK), breit, 1, QSize(2400, 6)});
        TBriefkopf hoch = kopf;
        hoch.Logo = LogoDatei(m_Ordner.path(), QSize(10, 4000));
        // Height is the limit here: 4000 becomes 1000, a factor of 0.25, and the width of 10
        // becomes 2.5, expected as the whole number 2.
        zeile("Logo sehr hoch", TFallDaten{FallMitAllen(TListe::PAK), hoch, 1, QSize(2, 1000)});
        TBriefkopf nurLogo;
        nurLogo.Logo = LogoDatei(m_Ordner.path(), QSize(300, 200));
        // A small logo is enlarged: 300 by 200 times 5 gives 1500 by 1000. Height stops it first,
        // since the full width of 2400 would need a height of 1600.
        zeile("nur ein Logo",
              TFallDaten{FallMitAllen(TListe::Luft, 3), nurLogo, 1, QSize(1500, 1000)});
    }

    // Sets the report once per case and checks it in two passes: first the geometry page by page,
    // then the wording over all pages together.
    void seiten() {
        QFETCH(TFallDaten, daten);
        QFETCH(bool, echt);
        // The explicit conversion gives both branches the same type; a bare function name and the
        // report's measure would not have to agree on one.
        const TBerichtMessen messen = echt ? BerichtsMass() : TBerichtMessen(FalschesMass);
        const TGerechnet g = Rechnen(daten.Fall, daten.Kopf);
        const std::vector<TBerichtSeite> seiten = AuslegungsberichtSetzen(g.Daten, messen);
        QVERIFY(static_cast<int>(seiten.size()) >= daten.MindestSeiten);
        const int n = static_cast<int>(seiten.size());
        int diagramme = 0;

        for (int i = 0; i < n; ++i) {
            TFallSpur spur(u"Seite %1"_s.arg(i + 1));
            const TBerichtSeite& seite = seiten[static_cast<std::size_t>(i)];
            // Starts empty on every page, because steps on different pages use the same
            // coordinates and may share a place.
            std::vector<QRect> texte;
            std::map<int, int> kopfUnten, ersteZeile; // by table: lowest heading, first row
            bool nummer = false;
            for (const TBerichtSchritt& s : seite) {
                if (s.Art == TBerichtSchritt::TArt::Linie) {
                    // A QRect built from two points includes both, so a horizontal rule becomes a
                    // box one unit high and can be tested like any other.
                    QVERIFY2(Innen(QRect(s.Strecke.p1(), s.Strecke.p2())), "rule outside");
                    continue;
                }
                // Applies to texts, charts and pictures alike; the rules have already left the
                // loop above.
                QVERIFY2(Innen(s.Rahmen), qPrintable(s.Text));
                if (s.Art == TBerichtSchritt::TArt::Diagramm) {
                    // The chart's own steps stay inside its box, and no text runs into it.
                    QVERIFY(s.Diagramm && !s.Diagramm->empty());
                    // The chart's steps use their own coordinates, starting at 0, 0. Dividing the
                    // frame's size by Diagrammpunkt converts it from page units to those.
                    const QRectF box(QPointF(0, 0),
                                     QSizeF(s.Rahmen.size()) / Berichtsseite::Diagrammpunkt);
                    // The small tolerance lets a point on the edge pass although the division and
                    // the chart's own arithmetic may round in the last digits.
                    const auto innen = [&](QPointF p) {
                        return p.x() >= box.left() - 1e-6 && p.x() <= box.right() + 1e-6 &&
                               p.y() >= box.top() - 1e-6 && p.y() <= box.bottom() + 1e-6;
                    };
                    for (const TKurvenSchritt& k : *s.Diagramm) {
                        for (const QPointF& p : k.Punkte)
                            QVERIFY2(innen(p), qPrintable(u"chart step outside "_s + k.Text));
                        // Checked for every step, even one drawn from its list of points: a
                        // QPointF left at its default is 0, 0, a corner of the box, and passes.
                        QVERIFY2(innen(k.Punkt), qPrintable(u"chart step outside "_s + k.Text));
                    }
                    for (const QRect& r : texte)
                        QVERIFY2(!r.intersects(s.Rahmen), "chart overlaps a text");
                    // The chart's frame joins the texts, so texts drawn after it are tested
                    // against it too. The loop above covers those drawn before.
                    texte.push_back(s.Rahmen);
                    ++diagramme;
                    continue;
                }
                // Pictures stop here: they have to lie inside the printable area but take no part
                // in the overlap test.
                if (s.Art != TBerichtSchritt::TArt::Text)
                    continue;
                // The step's box is the text as measured in its own font.
                QCOMPARE(s.Rahmen.size(), messen(s.Text, s.Punkte, s.Fett));
                // Each text is compared with all earlier ones on the page, so every pair is tested
                // once. Boxes that only touch pass: one from 100 with height 180 ends at 279, and
                // the next may start at 280.
                for (const QRect& r : texte)
                    QVERIFY2(!r.intersects(s.Rahmen), qPrintable(u"overlaps: "_s + s.Text));
                texte.push_back(s.Rahmen);
                // The whole text of a step must match, with the page counted from 1 and the total
                // taken from the finished layout. One match anywhere on the page is enough.
                nummer = nummer || s.Text == u"Seite %1 von %2"_s.arg(i + 1).arg(n);
                // A negative number marks a step outside any table; it has no part in the heading
                // check.
                if (s.Tabelle < 0)
                    continue;
                // Heading cells may differ in their number of lines, so the deepest one counts:
                // with bottoms at 500 and 700 the first row must start below 700.
                if (s.Kopf)
                    kopfUnten[s.Tabelle] = std::max(kopfUnten[s.Tabelle], s.Rahmen.bottom());
                else if (!ersteZeile.contains(s.Tabelle))
                    ersteZeile[s.Tabelle] = s.Rahmen.top();
            }
            QVERIFY2(nummer, "page number missing");
            // The maps are new for each page, so a heading on an earlier page does not count for
            // the rows that continue here.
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
            // The name must fill a whole line, otherwise "Stoff 1" would be found inside "Stoff
            // 10". The second half covers a name on the very first line, which has no line break
            // before it.
            const bool steht = text.contains(u'\n' + name + u'\n') || text.startsWith(name + u'\n');
            // Tests both directions: a calculated substance that is missing fails, and so does an
            // absent one that is printed.
            QVERIFY2(steht == stoff.Berechnet, qPrintable(name));
        }
        // The curves with mass transfer only for water with filter and carbon: heading, chart,
        // a row per substance and the planning sentence.
        const bool kurven = daten.Fall.Durchbruch && IstWasser(daten.Fall.Liste);
        QCOMPARE(text.contains(u"Durchbruchskurven (Stofftransport)"_s), kurven);
        // Counted over all pages, so a chart repeated on a second page fails as well.
        QCOMPARE(diagramme, kurven ? 1 : 0);
        // The chart is on the page of its section's heading.
        for (const TBerichtSeite& seite : seiten)
            if (std::ranges::any_of(seite, [](const TBerichtSchritt& s) {
                    return s.Art == TBerichtSchritt::TArt::Diagramm;
                }))
                QVERIFY(std::ranges::any_of(seite, [](const TBerichtSchritt& s) {
                    return s.Text == u"Durchbruchskurven (Stofftransport)"_s;
                }));
        // Sentences may wrap: looked for with their lines joined.
        const QString fliesstext = QString(text).replace(u'\n', u' ');
        // Equality with `kurven` also proves the explanation is left out when there are no curves.
        QCOMPARE(fliesstext.contains(u"Film- und Korndiffusion"_s), kurven);
        QCOMPARE(fliesstext.contains(u"Modell des konstanten Musters"_s), kurven);
        if (kurven) {
            // Must come first: the loops below dereference both the curves and their result.
            QVERIFY(g.Daten.Kurven && g.Daten.Kurven->Ergebnis);
            // A status that fits its column stands on one line.
            for (const QStringList& zeile : g.Daten.Kurven->Zeilen)
                QVERIFY2(text.contains(u'\n' + zeile.last() + u'\n'), qPrintable(zeile.last()));
            for (const TDurchbruchKurve& k : g.Daten.Kurven->Ergebnis->Stoffe)
                QVERIFY2(text.contains(QString::fromStdString(k.Name)), k.Name.c_str());
            // The planning sentence has two forms, one about the objective and one about 5 %
            // breakthrough. Either is accepted, since the case decides which applies.
            QVERIFY(fliesstext.contains(u"Zielwert für "_s) ||
                    fliesstext.contains(u"5 % Durchbruch von "_s));
        }
        // These three parts belong in every report, whatever the list, letterhead or curves.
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
        // Only the first page is searched, because the letterhead with its logo stands there.
        for (const TBerichtSchritt& s : seiten.front())
            if (s.Art == TBerichtSchritt::TArt::Bild)
                bilder.push_back(s.Rahmen);
        // A default QSize is -1 by -1 and counts as empty, so cases that give `{}` expect no
        // picture at all.
        if (daten.Logo.isEmpty()) {
            QVERIFY(bilder.empty());
        } else {
            QCOMPARE(bilder.size(), std::size_t{1});
            QCOMPARE(bilder.front().size(), daten.Logo);
            // The logo must end flush with the right edge of the printable area, however narrow it
            // is.
            QCOMPARE(bilder.front().right(), Berichtsseite::Druckbereich.right());
        }
        // The very first step must be the title; a rule or picture drawn before it would have
        // another text and fail.
        if (daten.Kopf.Leer())
            QCOMPARE(seiten.front().front().Text, u"Auslegungsbericht"_s);
    }

    // The inputs name an own list's sources and the exact mode with the cells as typed;
    // a case using neither shows the inputs it always did.
    void eingaben_data() {
        QTest::addColumn<TEingabeFall>("fall");
        // The figures FallMitAllen() sets, 35.5, 250 and 2.75, as the report writes them with a
        // decimal comma and unit.
        const TFelder gemeinsam{{u"Volumenstrom"_s, u"35,5 m³/h"_s},
                                {u"Aktivkohle-Inhalt"_s, u"250 kg"_s},
                                {u"Aktivkohlepreis"_s, u"2,75 Euro/kg"_s}};
        const QString gerundet =
            u"in µg/l, wie eingegeben und wie gerechnet (auf ganze Zahlen gerundet)"_s;
        // Builds the expected fields in report order: medium and list, then `davor` for the
        // sources, the three shared figures, and `danach` for whatever concerns the
        // concentrations.
        const auto felder = [&](const QString& liste, const TFelder& davor, const TFelder& danach) {
            TFelder f{{u"Medium"_s, u"Wasser"_s}, {u"Stoffliste"_s, liste}};
            f.insert(f.end(), davor.begin(), davor.end());
            f.insert(f.end(), gemeinsam.begin(), gemeinsam.end());
            f.insert(f.end(), danach.begin(), danach.end());
            return f;
        };
        // Names are taken from the list itself, so the cases speak of its first three places and
        // need no change if a name is spelled differently.
        const std::vector<std::string> namen = StoffNamen(TListe::CKWBTX);
        const QString n0 = QString::fromStdString(namen[0]);
        const QString n1 = QString::fromStdString(namen[1]);
        const QString n2 = QString::fromStdString(namen[2]);

        // Two substances are present at 10.4 and 20.4. The table shows them unrounded although the
        // calculation uses whole numbers, and the third, at 0, has no row.
        QTest::newRow("built-in list, plain input")
            << TEingabeFall{FallMitAllen(TListe::CKWBTX, 2),
                            {},
                            felder(u"CKW + BTX"_s, {}, {{u"Konzentrationen"_s, gerundet}}),
                            6,
                            {{n0, u"10,4"_s}, {n1, u"20,4"_s}},
                            {n2}};

        // The case holds its own entries as Beta, Alpha, but the report must follow the list:
        // Alpha, Beta. Beta's source is two blanks and counts as none, while the built-in Benzol
        // gets no line.
        QTest::newRow("own list: sources in the list's order, a blank one named missing")
            << TEingabeFall{FallMitEigenerListe(),
                            {},
                            felder(u"Eigene Messreihe"_s,
                                   {{u"Quellen der eigenen Einträge"_s,
                                     u"Eigenstoff Alpha: Müller et al. 2019, Tab. 3\n"
                                     u"Eigenstoff Beta: ohne Quelle"_s}},
                                   {{u"Konzentrationen"_s, gerundet}}),
                            6,
                            {{u"Eigenstoff Alpha"_s, u"10,4"_s}, {u"Benzol"_s, u"20,4"_s}},
                            {}};

        TFall eingebaut = FallMitEigenerListe();
        // The own list itself stays set; only its own entries are gone, so the sources field must
        // disappear entirely and not stand there empty.
        eingebaut.EigeneListe->Stoffe.clear();
        QTest::newRow("own list of built-in entries: no sources to name")
            << TEingabeFall{eingebaut,
                            {},
                            felder(u"Eigene Messreihe"_s, {}, {{u"Konzentrationen"_s, gerundet}}),
                            6,
                            {{u"Benzol"_s, u"20,4"_s}},
                            {}};

        TFall genau = FallMitAllen(TListe::CKWBTX);
        genau.Genau = TFallGenau{TLaborwert::HalbeGrenze, "mg/l", {}};
        // One cell for each substance in the list's order, as Rechnen() hands them on. A plain "0"
        // keeps a substance out of the table.
        std::vector<std::string> getippt(namen.size(), "0");
        // The trailing zeros show whether the typed text is kept; a number formatted again would
        // lose them.
        getippt[0] = "0,0500";
        getippt[1] = "< 0,5";
        getippt[2] = "n.n.";
        const TFelder genauFelder{
            {u"Eingabe"_s, u"Genaue Eingabe (Laborwerte)"_s},
            {u"Laborwerte „< x“ zählen als"_s, u"x/2 (halbe Grenze)"_s},
            {u"Konzentrationen"_s, u"in mg/l, wie eingegeben (ohne Rundung)"_s},
            {u"Laborangaben"_s, n1 + u": < 0,5\n"_s + n2 + u": n.n."_s}};
        // With half the limit, "< 0,5" counts as 0.25, so the second substance has a row. "n.n."
        // has none, but both notations are listed under the lab entries.
        QTest::newRow("exact mode in mg/l: cells as typed, lab notations listed")
            << TEingabeFall{genau,
                            getippt,
                            felder(u"CKW + BTX"_s, {}, genauFelder),
                            5,
                            {{n0, u"0,0500"_s}, {n1, u"< 0,5"_s}},
                            {n2}};

        TFall null = genau;
        // Now "< 0,5" counts as 0 and the second substance leaves the table, yet its notation must
        // still be listed.
        null.Genau->Laborwert = TLaborwert::Null;
        TFelder nullFelder = genauFelder;
        // Index 1 is the field for the lab values in genauFelder, so a field inserted before it
        // there would shift this change to the wrong one.
        nullFelder[1].second = u"0"_s;
        QTest::newRow("exact mode, \"< x\" as 0: listed though not in the table") << TEingabeFall{
            null,    getippt, felder(u"CKW + BTX"_s, {}, nullFelder), 5, {{n0, u"0,0500"_s}},
            {n1, n2}};
    }
    // Checks the report's data first and the laid-out pages last, so a failure tells whether the
    // content or the layout is at fault.
    void eingaben() {
        QFETCH(TEingabeFall, fall);
        const TGerechnet g = Rechnen(fall.Fall, {}, u"Probe Nord"_s, fall.Getippt);
        QCOMPARE(g.Daten.Eingaben, fall.Felder);
        QCOMPARE(g.Daten.Spaltenkoepfe.size(), fall.Spalten);
        QCOMPARE(g.Daten.Summen.size(), fall.Spalten);
        std::map<QString, QString> zeilen;
        // Turns the rows into a lookup from name to concentration cell. The size is checked before
        // the first two cells are read.
        for (const QStringList& z : g.Daten.Stoffzeilen) {
            QCOMPARE(z.size(), fall.Spalten);
            zeilen[z[0]] = z[1];
        }
        for (const auto& [stoff, zelle] : fall.Zellen) {
            // Asked before the lookup, because operator[] on a map would add an empty entry and
            // hide that the row is missing.
            QVERIFY2(zeilen.contains(stoff), qPrintable(stoff));
            QCOMPARE(zeilen[stoff], zelle);
        }
        for (const QString& stoff : fall.Fehlt)
            QVERIFY2(!zeilen.contains(stoff), qPrintable(stoff));
        // The heading of the concentrations names the unit they are typed in.
        const QString einheit = fall.Fall.Genau ? u"[mg/l]"_s : u"[µg/l]"_s;
        QVERIFY2(g.Daten.Spaltenkoepfe[1].contains(einheit), qPrintable(g.Daten.Spaltenkoepfe[1]));
        // What the figures assume follows the mode.
        const QString grundlagen = g.Daten.Grundlagen.join(u'\n');
        // The note on rounding must stand there in the normal mode and must be gone in the exact
        // one.
        QCOMPARE(grundlagen.contains(u"auf ganze Zahlen gerundet"_s), !fall.Fall.Genau);
        for (const auto& [name, wert] : fall.Felder)
            if (name == u"Laborwerte „< x“ zählen als"_s)
                QVERIFY2(grundlagen.contains(u"„< x“ zählen als "_s + wert + u','),
                         qPrintable(grundlagen));
        // Every line of the fields reaches the pages.
        const QString text = Alles(AuslegungsberichtSetzen(g.Daten, BerichtsMass()));
        // Fields of several lines are split first, since each line is a text step of its own.
        // Every piece must then stand unbroken on one line in the real font.
        for (const auto& [name, wert] : fall.Felder)
            for (const QString& zeile : wert.split(u'\n'))
                QVERIFY2(text.contains(zeile), qPrintable(zeile));
    }

    void dateiname_data() {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("datei");
        // The pattern is the case's name, a blank, the date as year-month-day and the ending.
        QTest::newRow("plain name") << u"Brunnen Süd"_s << u"Brunnen Süd 2026-03-07.pdf"_s;
        // The leading dots go, and each reserved character becomes one underscore: both slashes,
        // the colon, each asterisk and the question mark, so "*?" at the end gives two.
        QTest::newRow("separators and reserved characters")
            << u"../Halle 2/Probe: *neu*?"_s << u"_Halle 2_Probe_ _neu__ 2026-03-07.pdf"_s;
        QTest::newRow("leading dots and blanks")
            << u" ..versteckt"_s << u"versteckt 2026-03-07.pdf"_s;
        QTest::newRow("device name of Windows") << u"nul"_s << u"_nul 2026-03-07.pdf"_s;
        // Windows reserves these names with an ending too, so the underscore is needed here just
        // as for the bare name.
        QTest::newRow("device name with an ending")
            << u"COM1.txt"_s << u"_COM1.txt 2026-03-07.pdf"_s;
        // Blanks alone count as no name, and the report's own title takes its place.
        QTest::newRow("no name") << u"  "_s << u"Auslegungsbericht 2026-03-07.pdf"_s;
        QTest::newRow("control characters") << u"a\tb\nc"_s << u"a_b_c 2026-03-07.pdf"_s;
    }
    void dateiname() {
        QFETCH(QString, fall);
        QFETCH(QString, datei);
        // The date is passed in, so the expected names do not depend on the day the test runs.
        QCOMPARE(AuslegungsberichtDateiname(fall, QDate(2026, 3, 7)), datei);
    }

private:
    // Joins the names with blanks, so that seiten() can split the result at blanks into single
    // words, whichever name they come from.
    static QString StoffNamenText(TListe liste) {
        QStringList namen;
        for (const std::string& n : StoffNamen(liste))
            namen << QString::fromStdString(n);
        return namen.join(u' ');
    }
    // A word cut inside, found as its pieces on consecutive lines.
    static bool WortUmbrochen(const QString& text, const QString& wort) {
        // Works on a copy, since remove() changes the string in place. With the line breaks gone,
        // pieces drawn directly after one another form the word again.
        QString ohne = text;
        ohne.remove(u'\n');
        return ohne.contains(wort);
    }
};

// Needs an application object, unlike a test of plain values, because half the cases measure text
// with real fonts.
QTEST_MAIN(TTestAuslegungsbericht)
#include "tst_auslegungsbericht.moc"
