// Extreme inputs through the main window: flows, carbon masses, prices and concentrations at
// the limits of their types, and texts of 100 000 characters pasted into every field and
// cell. Each must give its message or a sensible result (short number texts, no "inf" or
// "nan"), never a crash or a hang, and the window must still close and write its settings.

#include "Einstellungen.h"
#include "ErgebnisTabelle.h"
#include "FensterTest.h"
#include "Hausschrift.h"
#include "Meldungen.h"
#include "TessavoAktivkohleBeladungU1.h"
#include "TestSpur.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Selects in Eingabe() which input receives the text: one of the three fields or a concentration
// cell.
enum class TZiel { Volumenstrom, AKInhalt, Einheitspreis, Konzentration };

// NaN is unequal to itself, so a stored "nan" that comes back as NaN needs its own case to count
// as unchanged.
bool GleicheZahl(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

class TTestExtrem : public QObject {
    Q_OBJECT

    std::unique_ptr<TTestHeim> m_Heim;
    // The window holds a pointer to this log. Members are destroyed in reverse order, so declaring
    // it before m_Fenster keeps it alive as long as the window.
    TMeldungsProtokoll m_Boxen;
    std::unique_ptr<TForm1> m_Fenster;

    // Valid from Starten() until m_Fenster is reset; after SchliessenUndGespeichertPruefen() there
    // is no window to refer to.
    TForm1& F() { return *m_Fenster; }

    void Starten() {
        m_Fenster = std::make_unique<TForm1>(&m_Boxen);
        m_Fenster->show();
        // A failing QVERIFY returns from this helper alone, so callers ask currentTestFailed()
        // before they touch the window. The same holds for InZelleEinfuegen().
        QVERIFY(QTest::qWaitForWindowExposed(m_Fenster.get()));
    }

    // The leading :: is required: inside the class the member's name hides the free function.
    QString Zelle(int spalte, int zeile) { return ::Zelle(F().StringGrid1, spalte, zeile); }

    // Opens the cell's editor by typing into it, replaces its text by pasting and leaves it
    // with Return, which runs a pass.
    void InZelleEinfuegen(int zeile, const QString& text) {
        TStringGrid* tabelle = F().StringGrid1;
        ZelleKlicken(tabelle, 1, zeile);
        QTest::keyClicks(tabelle, u"1"_s);
        // The editor exists just while the cell is being edited, so it is fetched after the
        // keystroke that opens it.
        auto* editor = qobject_cast<QLineEdit*>(tabelle->indexWidget(tabelle->currentIndex()));
        QVERIFY(editor != nullptr);
        Einfuegen(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // What the window shows after a pass must be short number texts or the usual "-".
    void ErgebnisPruefen() {
        // The flow text is cut to 64 characters, still above the limit of 48 checked below, so an
        // overlong text fails while at most 64 characters are passed on.
        QList<std::pair<QString, QString>> texte = {
            {u"EditStandzeit"_s, F().EditStandzeit->text()},
            {u"EditKosten"_s, F().EditKosten->text()},
            {u"EditVolumenstrom"_s, F().EditVolumenstrom->text().left(64)}};
        // Goes one row further than the loops that fill in concentrations: the last row is not
        // filled by the tests, but what it shows is checked too.
        for (int zeile = 2; zeile < F().StringGrid1->rowCount(); ++zeile)
            for (int spalte = 2; spalte <= 4; ++spalte)
                texte.append({u"cell %1, %2"_s.arg(spalte).arg(zeile), Zelle(spalte, zeile)});
        for (const auto& [ort, text] : texte) {
            const TFallSpur spur(ort);
            // Rejects large values written out in full: 1e308 without an exponent has 309 digits.
            QVERIFY2(text.size() <= 48, qPrintable(text.left(80)));
            QVERIFY2(!text.contains(u"inf"_s, Qt::CaseInsensitive) &&
                         !text.contains(u"nan"_s, Qt::CaseInsensitive),
                     qPrintable(text));
        }
    }

    // Closes the window as the user does and checks that the file holds its values.
    void SchliessenUndGespeichertPruefen() {
        // Copied now because the window is destroyed before the file is compared with these
        // values.
        const double preisLuft = F().PreisLuft(), preisWasser = F().PreisWasser();
        const double stromLuft = F().StromLuft(), stromWasser = F().StromWasser();
        const std::int32_t inhaltLuft = F().InhaltLuft(), inhaltWasser = F().InhaltWasser();
        QVERIFY(F().close());
        // Destroyed before reading, so that nothing the window might still write comes after the
        // check.
        m_Fenster.reset();
        QVERIFY(QFile::exists(EinstellungsDatei()));
        TEinstellungswerte gelesen;
        QStringList fehler;
        // Each complaint about the file goes into the list, which must stay empty: the window may
        // not write settings that its own reader rejects.
        EinstellungenLesen(gelesen, [&](const QString& text) { fehler.append(text); });
        QCOMPARE(fehler, QStringList());
        // Compared without a tolerance, so the number text in the file must lead back to the same
        // double, even for 1e308 or 1e-320.
        QVERIFY(GleicheZahl(gelesen.AktivkohlePreisLuft, preisLuft));
        QVERIFY(GleicheZahl(gelesen.AktivkohlePreisWasser, preisWasser));
        QVERIFY(GleicheZahl(gelesen.VolumenstromLuft, stromLuft));
        QVERIFY(GleicheZahl(gelesen.VolumenstromWasser, stromWasser));
        QCOMPARE(gelesen.AktivkohleInhaltLuft, inhaltLuft);
        QCOMPARE(gelesen.AktivkohleInhaltWasser, inhaltWasser);
    }

private slots:
    void initTestCase() { HausschriftErsatzEinrichten(); }

    void init() {
        // Each test starts without stored settings.
        m_Heim = std::make_unique<TTestHeim>();
        QVERIFY(m_Heim->IstGueltig());
        m_Boxen.Eintraege.clear();
    }

    // Also runs after a failed test, when the window may still be open. It goes before the home
    // whose settings it uses; resetting an already empty pointer does nothing.
    void cleanup() {
        m_Fenster.reset();
        m_Heim.reset();
    }

    // One value pasted into one field or into the concentration of Toluol (all other
    // concentrations 50), then "Berechnen": the boxes raised, and what the window shows.
    void Eingabe_data() {
        QTest::addColumn<TZiel>("ziel");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("meldungen");
        const QString langeZiffern(100000, u'9');
        const QString langeBuchstaben(100000, u'x');
        const QStringList keine;
        // Eingabe() compares the whole list, so the order of the boxes and their repetition count:
        // two for the flow, three for the mass.
        const QStringList strom = {u"Meldung: Fehler beim Erkennen der Zahl des Volumenstroms"_s,
                                   u"Info: Bitte eine Zahl (mit Dezimalkomma) für den "
                                   u"Volumenstrom eingeben"_s};
        // The change handler's box, then the passes on leaving the field and on the click.
        const QString inhaltPass =
            u"Info: Bitte eine ganze Zahl im Feld Aktivkohleinhalt eingeben"_s;
        const QStringList inhalt = {
            u"Meldung: Bitte eine ganze Zahle für den Aktivkohleinhalt eingeben"_s, inhaltPass,
            inhaltPass};
        // One box and no further one from the passes, unlike for flow and mass.
        const QStringList preis = {
            u"Meldung: Fehler beim Erkennen der Zahl des Aktivkohlepreises"_s};
        const QStringList konzentration = {u"Info: Fehler in Konzentration von Toluol"_s};

        // The values sit at type limits: 1e309 exceeds the largest double, about 1.8e308; 1e-320
        // lies below the smallest normal one, about 2.2e-308; 1e19 exceeds the 64-bit integer
        // range, about 9.2e18. The mass takes whole 32-bit numbers, so even "1e19" and "1e-320"
        // are refused there because of their form.
        const struct {
            const char* Name;
            TZiel Ziel;
            QString Text;
            QStringList Meldungen;
        } faelle[] = {
            {"flow overflows the loads to infinity", TZiel::Volumenstrom, u"1e308"_s, keine},
            {"flow most negative double", TZiel::Volumenstrom, u"-1e308"_s, keine},
            {"flow int32 maximum", TZiel::Volumenstrom, u"2147483647"_s, keine},
            {"flow int32 minimum", TZiel::Volumenstrom, u"-2147483648"_s, keine},
            {"flow denormal", TZiel::Volumenstrom, u"1e-320"_s, keine},
            {"flow 1e19", TZiel::Volumenstrom, u"1e19"_s, keine},
            {"flow beyond double", TZiel::Volumenstrom, u"1e309"_s, strom},
            {"flow 100000 digits", TZiel::Volumenstrom, langeZiffern, strom},
            {"flow 100000 letters", TZiel::Volumenstrom, langeBuchstaben, strom},
            {"mass 1e308 is no whole number", TZiel::AKInhalt, u"1e308"_s, inhalt},
            {"mass -1e308", TZiel::AKInhalt, u"-1e308"_s, inhalt},
            {"mass int32 maximum", TZiel::AKInhalt, u"2147483647"_s, keine},
            {"mass int32 minimum", TZiel::AKInhalt, u"-2147483648"_s, keine},
            {"mass one beyond int32", TZiel::AKInhalt, u"2147483648"_s, inhalt},
            {"mass one below int32", TZiel::AKInhalt, u"-2147483649"_s, inhalt},
            {"mass denormal", TZiel::AKInhalt, u"1e-320"_s, inhalt},
            {"mass 1e19", TZiel::AKInhalt, u"1e19"_s, inhalt},
            {"mass 100000 digits", TZiel::AKInhalt, langeZiffern, inhalt},
            {"mass 100000 letters", TZiel::AKInhalt, langeBuchstaben, inhalt},
            {"price 1e308", TZiel::Einheitspreis, u"1e308"_s, keine},
            {"price -1e308", TZiel::Einheitspreis, u"-1e308"_s, keine},
            {"price int32 maximum", TZiel::Einheitspreis, u"2147483647"_s, keine},
            {"price int32 minimum", TZiel::Einheitspreis, u"-2147483648"_s, keine},
            {"price denormal", TZiel::Einheitspreis, u"1e-320"_s, keine},
            {"price 1e19", TZiel::Einheitspreis, u"1e19"_s, keine},
            {"price beyond double", TZiel::Einheitspreis, u"1e309"_s, preis},
            {"price 100000 digits", TZiel::Einheitspreis, langeZiffern, preis},
            {"price 100000 letters", TZiel::Einheitspreis, langeBuchstaben, preis},
            {"concentration 1e308 cannot be rounded", TZiel::Konzentration, u"1e308"_s,
             konzentration},
            {"concentration -1e308", TZiel::Konzentration, u"-1e308"_s, konzentration},
            {"concentration int32 maximum", TZiel::Konzentration, u"2147483647"_s, keine},
            {"concentration int32 minimum", TZiel::Konzentration, u"-2147483648"_s, keine},
            {"concentration denormal", TZiel::Konzentration, u"1e-320"_s, keine},
            {"concentration 1e19 cannot be rounded", TZiel::Konzentration, u"1e19"_s,
             konzentration},
            {"concentration beyond double", TZiel::Konzentration, u"1e309"_s, konzentration},
            {"concentration 100000 digits", TZiel::Konzentration, langeZiffern, konzentration},
            {"concentration 100000 letters", TZiel::Konzentration, langeBuchstaben, konzentration},
        };
        for (const auto& f : faelle)
            QTest::newRow(f.Name) << f.Ziel << f.Text << f.Meldungen;
    }

    void Eingabe() {
        QFETCH(TZiel, ziel);
        QFETCH(QString, text);
        QFETCH(QStringList, meldungen);
        Starten();
        if (QTest::currentTestFailed())
            return;
        // Written straight into the items, not through an editor. Rows 0 and 1 and the last row
        // are not concentrations and stay as they are.
        for (int zeile = 2; zeile < F().StringGrid1->rowCount() - 1; ++zeile)
            F().StringGrid1->item(zeile, 1)->setText(u"50"_s);
        // Cleared after the preparation, so the comparison below sees just the boxes raised by the
        // pasted text and the click.
        m_Boxen.Eintraege.clear();
        switch (ziel) {
        case TZiel::Volumenstrom:
            Einfuegen(F().EditVolumenstrom, text);
            break;
        case TZiel::AKInhalt:
            Einfuegen(F().EditAKInhalt, text);
            break;
        case TZiel::Einheitspreis:
            Einfuegen(F().EditEinheitspreis, text);
            break;
        case TZiel::Konzentration:
            // Row 3 is Toluol, the substance named in the expected message.
            InZelleEinfuegen(3, text);
            if (QTest::currentTestFailed())
                return;
            break;
        }
        // The click also takes the focus from the field just edited, so leaving the field can
        // raise its own box before the click does.
        QTest::mouseClick(F().BitBtnBerechnen, Qt::LeftButton);
        QCOMPARE(m_Boxen.Eintraege, meldungen);
        ErgebnisPruefen();
        // Comes last because it closes and destroys the window.
        SchliessenUndGespeichertPruefen();
    }

    // Long texts pasted into every concentration cell of a list and into all three fields.
    void LangeTexteUeberall_data() {
        QTest::addColumn<int>("liste");
        QTest::addColumn<QString>("text");
        const char* listen[] = {"air", "CKW BTX", "PAK"};
        // The mixed text repeats a six-character piece 100000 / 6 = 16666 times, giving 99996
        // characters. It begins with the readable number 1,5e3, so a reader that stopped at the
        // first bad character would wrongly accept it.
        for (int liste = 0; liste < 3; ++liste) {
            QTest::addRow("%s, 100000 digits", listen[liste]) << liste << QString(100000, u'7');
            QTest::addRow("%s, 100000 mixed", listen[liste])
                << liste << QString(u"1,5e3x"_s).repeated(100000 / 6);
        }
    }

    void LangeTexteUeberall() {
        QFETCH(int, liste);
        QFETCH(QString, text);
        Starten();
        if (QTest::currentTestFailed())
            return;
        // List 0 is what the window shows at the start. For the other two, water is chosen first
        // and then the list within it.
        if (liste > 0) {
            QTest::mouseClick(F().RadioButtonWasser, Qt::LeftButton);
            QTest::mouseClick(liste == 1 ? F().RadioButtonCKWBTX : F().RadioButtonPAK,
                              Qt::LeftButton);
        }
        // Read after the list has been chosen, since the number of rows can depend on it.
        const int zeilen = F().StringGrid1->rowCount();
        // The condition on currentTestFailed() ends the loop after the first failure, which the
        // helper cannot do by itself.
        for (int zeile = 2; zeile < zeilen - 1 && !QTest::currentTestFailed(); ++zeile)
            InZelleEinfuegen(zeile, text);
        for (QLineEdit* feld : {F().EditVolumenstrom, F().EditAKInhalt, F().EditEinheitspreis})
            Einfuegen(feld, text);
        QTest::mouseClick(F().BitBtnBerechnen, Qt::LeftButton);
        // No number was read: every concentration is back at "0" and nothing was computed.
        for (int zeile = 2; zeile < zeilen - 1; ++zeile) {
            const TFallSpur spur(u"concentration in row %1"_s.arg(zeile));
            QCOMPARE(Zelle(1, zeile), u"0"_s);
        }
        // The pasted text is far longer than the field allows, so it must be cut to exactly
        // maxLength and remain there, although it is not a valid mass.
        QCOMPARE(F().EditAKInhalt->text().size(), F().EditAKInhalt->maxLength());
        // A box must not quote the pasted text; under 100 characters leaves no room for it.
        // as_const keeps the loop from detaching the list.
        for (const QString& eintrag : std::as_const(m_Boxen.Eintraege))
            QVERIFY2(eintrag.size() < 100, qPrintable(eintrag.left(100)));
        ErgebnisPruefen();
        SchliessenUndGespeichertPruefen();
    }

    // Extreme values in the settings file: the window starts, shows something sensible and
    // writes back what it holds.
    void GespeicherteWerte_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("wert");
        // Schluessel is the key as it stands in the settings file and Wert its raw text, so values
        // such as "inf" and "nan" reach the reader unchanged.
        const struct {
            const char* Name;
            const char* Schluessel;
            const char* Wert;
        } faelle[] = {
            {"flow 1e308", "VolumenstromLuft", "1e308"},
            {"flow -1e308", "VolumenstromLuft", "-1e308"},
            {"flow infinite", "VolumenstromLuft", "inf"},
            {"flow not a number", "VolumenstromLuft", "nan"},
            {"flow denormal", "VolumenstromLuft", "1e-320"},
            {"price 1e308", "AktivkohlePreisLuft", "1e308"},
            {"price not a number", "AktivkohlePreisLuft", "nan"},
            {"mass int32 minimum", "AktivkohleInhaltLuft", "-2147483648"},
            {"mass int32 maximum", "AktivkohleInhaltLuft", "2147483647"},
            {"window far outside", "Left", "-2147483648"},
        };
        for (const auto& f : faelle)
            QTest::newRow(f.Name) << QString::fromLatin1(f.Schluessel)
                                  << QString::fromLatin1(f.Wert);
    }

    void GespeicherteWerte() {
        QFETCH(QString, name);
        QFETCH(QString, wert);
        // The file has to be complete before Starten(), because the window is to start with these
        // values. The folder is created first, as QFile does not make missing folders.
        QVERIFY(QDir().mkpath(QFileInfo(EinstellungsDatei()).path()));
        QFile datei(EinstellungsDatei());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        // Builds an INI file with a single key, for example the line VolumenstromLuft=1e308 under
        // [General].
        datei.write("[General]\n" + name.toLatin1() + '=' + wert.toLatin1() + '\n');
        // Closing flushes the text to disk before the window is created.
        datei.close();
        Starten();
        if (QTest::currentTestFailed())
            return;
        for (int zeile = 2; zeile < F().StringGrid1->rowCount() - 1; ++zeile)
            F().StringGrid1->item(zeile, 1)->setText(u"50"_s);
        QTest::mouseClick(F().BitBtnBerechnen, Qt::LeftButton);
        // The boxes raised are not compared here, unlike in Eingabe(); what counts is the text
        // shown and the file written on closing.
        ErgebnisPruefen();
        // Compares the file with what the window held before closing, not with the value put in
        // above, so a start value that the window replaced is accepted.
        SchliessenUndGespeichertPruefen();
    }
};

// Creates a full QApplication, which the widgets need.
QTEST_MAIN(TTestExtrem)
#include "test_extrem.moc"
