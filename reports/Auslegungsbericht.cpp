/*
 * Turns a calculated case into a printable design report in two stages. AuslegungsDaten gathers
 * the texts, partly from the case and the pass's values and partly from the cells the window
 * shows, so case, window and pass must belong together. AuslegungsberichtSetzen then runs these
 * texts through TSetzer, which keeps a current page and a vertical position and records each text,
 * rule, picture and chart as a step with its place instead of drawing it. Text sizes come from a
 * measuring function handed in, such as the caching one BerichtsMass makes. Page numbers are added
 * last, once the number of pages is known.
 */
#include "Auslegungsbericht.h"

#include "Berechnung.h"
#include "DurchbruchStoffe.h"
#include "Eingabemodus.h"
#include "Ergebnisse.h"
#include "Fall.h"
#include "FallDurchbruch.h"
#include "Hausschrift.h"
#include "Konkurrenz.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

namespace BS = Berichtsseite;

// Font sizes are in points and go unchanged to the measuring function; the distances after them
// are in the units of the print area.
constexpr int Grundschrift = 9;
constexpr int Abschnittschrift = 11;
constexpr int Titelschrift = 16;
constexpr int Firmenschrift = 12;
constexpr int Spaltenabstand = 120; // between two columns of a table, 2.5 mm
constexpr int Absatzabstand = 60;   // after a paragraph
constexpr int Abschnittsabstand = 200;
constexpr int Fussabstand = 120; // between the last line of content and the page number

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// `text` broken into lines no wider than `breite`: at blanks where it can, inside a word only
// where the word alone is wider; a line break in the text always starts a new line. Words are
// measured one by one and a line as the sum of its words and blanks; only a finished line is
// measured whole, and where kerning makes it wider than the sum said, its last word moves on.
QStringList Umbrechen(const QString& text, int breite,
                      const std::function<int(const QString&)>& mass) {
    QStringList zeilen;
    const int leer = mass(u" "_s);
    for (const QString& absatz : text.split(u'\n')) {
        QStringList woerter = absatz.split(u' ', Qt::SkipEmptyParts);
        if (woerter.isEmpty()) {
            // An empty paragraph still yields one empty line. Tables rely on this: an empty cell
            // counts as one line, so no row has height 0.
            zeilen.append(QString());
            continue;
        }
        // A paragraph that fits whole is one line: the sum of its words, each measured rounded
        // up, may be wider than the line as it is drawn.
        if (const QString ganz = woerter.join(u' '); mass(ganz) <= breite) {
            zeilen.append(ganz);
            continue;
        }
        // Each round builds one line starting at word i. With a width of 100, a blank of 5 and
        // words of 40, 50 and 30, the first two words add up to 95 and share a line; the third
        // would make 130 and opens the next one.
        qsizetype i = 0;
        while (i < woerter.size()) {
            QString wort = woerter[i];
            // A word wider than the line is cut into pieces that fit, at least one character
            // each; the last piece starts the next line.
            while (mass(wort) > breite && wort.size() > 1) {
                // Starting at 1 takes a character even where that alone is too wide, so the loop
                // ends for every width, zero and negative ones included.
                qsizetype n = 1;
                while (n < wort.size() && mass(wort.left(n + 1)) <= breite)
                    ++n;
                zeilen.append(wort.left(n));
                wort = wort.mid(n);
            }
            // Here `wort` is the whole word or the last piece of one that was cut, so following
            // words may still join that piece on its line.
            QStringList zeile{wort};
            int summe = mass(wort);
            qsizetype j = i + 1;
            for (; j < woerter.size(); ++j) {
                const int weiter = summe + leer + mass(woerter[j]);
                if (weiter > breite)
                    break;
                zeile.append(woerter[j]);
                summe = weiter;
            }
            // The first word is never removed, so j stays at least i + 1 and the outer loop moves
            // on. Stepping j back hands the removed word to the next line.
            while (zeile.size() > 1 && mass(zeile.join(u' ')) > breite) {
                zeile.removeLast();
                --j;
            }
            zeilen.append(zeile.join(u' '));
            i = j;
        }
    }
    return zeilen;
}

// Lays out the report page by page, top to bottom.
class TSetzer {
public:
    // Only a reference to the measuring function is kept, so it must outlive this object. Opening
    // the first page here means that m_Seiten.back() exists for every method that records a step.
    explicit TSetzer(const TBerichtMessen& messen) : m_Messen(messen) { NeueSeite(); }

    int Links() const { return BS::Druckbereich.left(); }
    // QRect::right() is the last position inside the rectangle, so 1 is added to get the edge
    // behind it: left 0 and width 100 give right() 99 and an edge of 100. Rules that run to the
    // margin therefore end at Rechts() - 1.
    int Rechts() const { return BS::Druckbereich.right() + 1; }
    int Breite() const { return BS::Druckbereich.width(); }
    int Unten() const { return m_Unten; }
    // A reference, so that KopfSetzen can place the letterhead itself and then move the position
    // below it.
    int& Y() { return m_Y; }

    // Line height is taken from one fixed sample text, so that all lines of a font advance equally
    // whatever they contain.
    int Zeile(int punkte, bool fett = false) const {
        return m_Messen(u"Dummy"_s, punkte, fett).height();
    }
    int Weite(const QString& text, int punkte, bool fett = false) const {
        return m_Messen(text, punkte, fett).width();
    }
    QStringList Zeilen(const QString& text, int breite, int punkte, bool fett = false) const {
        return Umbrechen(text, breite, [&](const QString& t) { return Weite(t, punkte, fett); });
    }

    // Moves to a fresh page without any test; steps recorded from now on go there, since all of
    // them are added to the last page.
    void NeueSeite() {
        m_Seiten.emplace_back();
        m_Y = BS::Druckbereich.top();
    }
    // Starts a new page unless `hoehe` fits below what stands on this one.
    void Platz(int hoehe) {
        // On a page where nothing has been placed yet no break is made. Otherwise a unit higher
        // than a whole page would leave an empty page behind and still not fit on the next.
        if (m_Y + hoehe > m_Unten && m_Y > BS::Druckbereich.top())
            NeueSeite();
    }

    // Records one unwrapped line with its top left corner at (x, y). It neither moves m_Y nor
    // checks for room, so callers wrap first, reserve space and advance themselves. A `tabelle` of
    // -1 marks text outside any table; otherwise it is the number Tabelle gave out, and `kopf`
    // marks the heading cells.
    void Text(int x, int y, const QString& text, int punkte, bool fett = false, int tabelle = -1,
              bool kopf = false) {
        if (text.isEmpty())
            return;
        TBerichtSchritt schritt;
        schritt.Art = TBerichtSchritt::TArt::Text;
        const QSize groesse = m_Messen(text, punkte, fett);
        schritt.Rahmen = QRect(QPoint(x, y), groesse);
        schritt.Punkte = punkte;
        schritt.Fett = fett;
        schritt.Text = text;
        schritt.Tabelle = tabelle;
        schritt.Kopf = kopf;
        m_Seiten.back().push_back(schritt);
    }
    void Linie(int x1, int x2, int y) {
        TBerichtSchritt schritt;
        schritt.Art = TBerichtSchritt::TArt::Linie;
        schritt.Strecke = QLine(x1, y, x2, y);
        m_Seiten.back().push_back(schritt);
    }
    // The file name travels in the step's Text; the picture is not opened here, and its size must
    // already be worked out.
    void Bild(const QRect& rahmen, const QString& datei) {
        TBerichtSchritt schritt;
        schritt.Art = TBerichtSchritt::TArt::Bild;
        schritt.Rahmen = rahmen;
        schritt.Text = datei;
        m_Seiten.back().push_back(schritt);
    }

    // A paragraph over the whole width, `einzug` from the left; its lines may go to the next page.
    void Absatz(const QString& text, int punkte = Grundschrift, bool fett = false, int einzug = 0) {
        // Room is asked for line by line, so a long paragraph fills the page before it continues
        // on the next. An empty text still takes up one line and the gap after it.
        const int zeile = Zeile(punkte, fett);
        for (const QString& z : Zeilen(text, Breite() - einzug, punkte, fett)) {
            Platz(zeile);
            Text(Links() + einzug, m_Y, z, punkte, fett);
            m_Y += zeile;
        }
        m_Y += Absatzabstand;
    }

    // A section heading stays on the page of the lines that follow it, or of the first
    // `danach` units that follow it.
    void Abschnitt(const QString& titel, int danach = 0) {
        // The gap is added before room is checked, so when the heading moves to a new page the gap
        // is dropped and the heading stands at the top.
        m_Y += Abschnittsabstand;
        const int zeile = Zeile(Abschnittschrift, true);
        // Without `danach` room for three body lines is kept beneath the heading. With it the sum
        // is heading, gap and `danach`, just what a following block of that height needs, so its
        // own call of Platz does not part it from the heading.
        Platz(zeile + (danach > 0 ? Absatzabstand + danach : 3 * Zeile(Grundschrift)));
        Text(Links(), m_Y, titel, Abschnittschrift, true);
        m_Y += zeile + Absatzabstand;
    }

    // Labels in one column, their values wrapped beside them.
    void Felder(const std::vector<std::pair<QString, QString>>& felder) {
        int spalte = 0;
        for (const auto& [name, wert] : felder)
            spalte = std::max(spalte, Weite(name + u':', Grundschrift));
        // Long labels may take at most a third of the width and wrap beyond that: at a width of
        // 9000 the label column ends at 3000, however long the longest label is.
        spalte = std::min(spalte, Breite() / 3);
        const int zeile = Zeile(Grundschrift);
        for (const auto& [name, wert] : felder) {
            const QStringList namen = Zeilen(name + u':', spalte, Grundschrift);
            const QStringList werte =
                Zeilen(wert, Breite() - spalte - Spaltenabstand, Grundschrift);
            // Label and value may wrap to different numbers of lines; the longer of the two sets
            // the height of the field.
            const int n = static_cast<int>(std::max(namen.size(), werte.size()));
            // A field that fits on one page is kept together.
            Platz(std::min(n * zeile, m_Unten - BS::Druckbereich.top()));
            for (int i = 0; i < n; ++i) {
                // This matters only for a field longer than a page: the reservation above is
                // capped at one page, and the lines beyond it break here one by one.
                Platz(zeile);
                if (i < namen.size())
                    Text(Links(), m_Y, namen[i], Grundschrift);
                if (i < werte.size())
                    Text(Links() + spalte + Spaltenabstand, m_Y, werte[i], Grundschrift);
                m_Y += zeile;
            }
        }
        m_Y += Absatzabstand;
    }

    // A table: the first column left-aligned and as wide as the others leave, the others
    // right-aligned as wide as their widest word or cell. Every text wraps inside its column.
    // A row never splits; before a row that does not fit, a new page starts with the heading.
    void Tabelle(const QStringList& koepfe, const std::vector<QStringList>& zeilen,
                 const QStringList& summen = {}) {
        // Every step of this table carries the same number, on all pages it spreads over, which
        // tells its cells from those of other tables.
        const int nummer = m_Tabellen++;
        const qsizetype spalten = koepfe.size();
        std::vector<int> breiten(static_cast<std::size_t>(spalten), 0);
        // Measured in bold because it is used for the headings, which are set in bold; in the
        // ordinary weight a word could turn out too wide for its column and be cut.
        const auto breitestesWort = [&](const QString& text) {
            int b = 0;
            for (const QString& wort :
                 text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts))
                b = std::max(b, Weite(wort, Grundschrift, true));
            return b;
        };
        for (qsizetype c = 1; c < spalten; ++c) {
            // Column 0 is left out here, as it gets what remains. Body cells count with their full
            // width, so in these columns they wrap only if the columns are narrowed afterwards.
            // Rows and sums may be shorter than the heading.
            int& b = breiten[static_cast<std::size_t>(c)];
            // Wide enough for the heading in about three lines where the page allows it.
            b = std::max(breitestesWort(koepfe[c]), Weite(koepfe[c], Grundschrift, true) / 3);
            for (const QStringList& zeile : zeilen)
                if (c < zeile.size())
                    b = std::max(b, Weite(zeile[c], Grundschrift));
            if (c < summen.size())
                b = std::max(b, Weite(summen[c], Grundschrift, true));
        }
        int andere = 0;
        for (qsizetype c = 1; c < spalten; ++c)
            andere += breiten[static_cast<std::size_t>(c)] + Spaltenabstand;
        // The first column keeps at least a quarter of the width; the others share the rest.
        const int frei = Breite() - andere;
        // The gap is scaled along with each column and then taken off again. At a width of 8000
        // and others adding up to 12000, the factor is 6000 / 12000 = 0.5, and a column of 1080
        // with its gap of 120 becomes 1200 * 0.5 - 120 = 480.
        if (frei < Breite() / 4 && andere > 0) {
            const double faktor = (Breite() - Breite() / 4.0) / andere;
            for (qsizetype c = 1; c < spalten; ++c) {
                int& b = breiten[static_cast<std::size_t>(c)];
                b = static_cast<int>((b + Spaltenabstand) * faktor) - Spaltenabstand;
            }
            // Added up again from the rounded widths instead of assuming three quarters. Rounding
            // down can only leave a little more for the first column, and the last column still
            // ends exactly at the right margin.
            andere = 0;
            for (qsizetype c = 1; c < spalten; ++c)
                andere += breiten[static_cast<std::size_t>(c)] + Spaltenabstand;
        }
        // This needs at least one heading, since column 0 must exist to take the remaining width.
        breiten[0] = Breite() - andere;
        std::vector<int> xs(static_cast<std::size_t>(spalten), Links());
        for (qsizetype c = 1; c < spalten; ++c)
            xs[static_cast<std::size_t>(c)] = xs[static_cast<std::size_t>(c - 1)] +
                                              breiten[static_cast<std::size_t>(c - 1)] +
                                              Spaltenabstand;

        // The cells of a row as lines, and the row's height.
        const auto gesetzt = [&](const QStringList& zellen, bool fett) {
            // Missing cells are filled with empty text, so the result has one entry for each
            // column and `zeichnen` can index it without a check. The tallest cell sets the row's
            // height.
            std::vector<QStringList> z;
            int hoehe = 0;
            for (qsizetype c = 0; c < spalten; ++c) {
                z.push_back(Zeilen(c < zellen.size() ? zellen[c] : QString(),
                                   breiten[static_cast<std::size_t>(c)], Grundschrift, fett));
                hoehe =
                    std::max(hoehe, static_cast<int>(z.back().size()) * Zeile(Grundschrift, fett));
            }
            return std::pair{z, hoehe};
        };
        // Draws every cell from the same top edge with a y of its own and leaves m_Y alone; the
        // caller adds the row's height afterwards.
        const auto zeichnen = [&](const std::vector<QStringList>& z, bool fett, bool kopf) {
            const int zeile = Zeile(Grundschrift, fett);
            for (qsizetype c = 0; c < spalten; ++c) {
                const std::size_t s = static_cast<std::size_t>(c);
                int y = m_Y;
                for (const QString& t : z[s]) {
                    // Right alignment is worked out for each line from its own width, so the lines
                    // of a wrapped cell all end at the column's right edge.
                    const int x =
                        c == 0 ? xs[s] : xs[s] + breiten[s] - Weite(t, Grundschrift, fett);
                    Text(x, y, t, Grundschrift, fett, nummer, kopf);
                    y += zeile;
                }
            }
        };
        // The heading is wrapped once and drawn again from these lines on each page the table
        // reaches.
        const auto [kopfzellen, kopfhoehe] = gesetzt(koepfe, true);
        const auto kopfZeichnen = [&] {
            zeichnen(kopfzellen, true, true);
            m_Y += kopfhoehe + Regelabstand;
            Linie(Links(), Rechts() - 1, m_Y);
            m_Y += Regelabstand;
        };
        const auto reihe = [&](const QStringList& zellen, bool fett, bool kopfDavor) {
            const auto [z, hoehe] = gesetzt(zellen, fett);
            // The row is measured before anything is drawn, so the break falls between rows, and
            // the heading is repeated before the row that moved.
            if (m_Y + hoehe > m_Unten) {
                NeueSeite();
                kopfZeichnen();
            } else if (kopfDavor)
                kopfZeichnen();
            zeichnen(z, fett, false);
            m_Y += hoehe;
        };
        // The heading with the first row (or the sums) on one page.
        Platz(kopfhoehe + 2 * Regelabstand + 2 * Zeile(Grundschrift));
        // The reservation above covers the heading, the space around its rule and two body lines,
        // so that a heading does not stand alone at the foot of a page.
        kopfZeichnen();
        for (const QStringList& zeile : zeilen)
            reihe(zeile, false, false);
        if (!summen.isEmpty()) {
            // Checked before the rule above the sums is drawn, counting the space on both sides of
            // it and one bold line, so that the rule is not left behind when the sums move to a
            // new page.
            if (m_Y + Regelabstand * 2 + Zeile(Grundschrift, true) > m_Unten) {
                NeueSeite();
                kopfZeichnen();
            }
            m_Y += Regelabstand;
            Linie(Links(), Rechts() - 1, m_Y);
            m_Y += Regelabstand;
            reihe(summen, true, false);
        }
        m_Y += Absatzabstand;
    }

    // The chart of the curves over the whole width, `hoehe` high, kept on one page.
    void Diagramm(const TKurvenTexte& kurven, int hoehe) {
        Platz(hoehe);
        // The chart is composed in units of its own, `punkt` report units each. Texts and frame
        // are divided by the same number, which keeps labels and curves in proportion to the box
        // on the page.
        constexpr double punkt = BS::Diagrammpunkt;
        const TKurvenMessen messen = [this](const QString& text) {
            return QSizeF(m_Messen(text, BS::Diagrammschrift, false)) / punkt;
        };
        TBerichtSchritt schritt;
        schritt.Art = TBerichtSchritt::TArt::Diagramm;
        schritt.Rahmen = QRect(Links(), m_Y, Breite(), hoehe);
        schritt.Punkte = BS::Diagrammschrift;
        // The caller must make sure that kurven.Ergebnis holds a value, as it is dereferenced
        // here. Copies of the step share the finished drawing, which is const and therefore cannot
        // change under any of them.
        schritt.Diagramm = std::make_shared<const TKurvenZeichnung>(
            KurvenZeichnen(*kurven.Ergebnis, kurven.ZielAnteil,
                           QSizeF(Breite() / punkt, hoehe / punkt), messen, kurven.Trenner, false));
        m_Seiten.back().push_back(schritt);
        m_Y += hoehe + Absatzabstand;
    }

    // Place, date and signature: two rules with their captions, never split.
    void Unterschrift() {
        const int zeile = Zeile(Grundschrift);
        // Reserved are the section gap, three lines of blank space for writing and one line for
        // the captions.
        Platz(Abschnittsabstand + 4 * zeile);
        m_Y += Abschnittsabstand + 3 * zeile;
        // The left rule ends two column gaps before 45 % of the width, the right one starts at 55
        // %. At a width of 10000 that is 4260 and 5500 from the left margin.
        const int mitte = Links() + Breite() * 45 / 100;
        Linie(Links(), mitte - Spaltenabstand * 2, m_Y);
        Linie(Links() + Breite() * 55 / 100, Rechts() - 1, m_Y);
        m_Y += Regelabstand;
        Text(Links(), m_Y, u"Ort, Datum"_s, Grundschrift);
        Text(Links() + Breite() * 55 / 100, m_Y, u"Unterschrift"_s, Grundschrift);
        m_Y += zeile;
    }

    // Every page gets its number at its foot once the count is known.
    std::vector<TBerichtSeite> Seiten() {
        // Must be the last call and made only once: the pages are moved out at the end, and
        // nothing placed later would reach the caller.
        const int n = static_cast<int>(m_Seiten.size());
        const int zeile = Zeile(Grundschrift);
        for (int i = 0; i < n; ++i) {
            const QString text = u"Seite %1 von %2"_s.arg(i + 1).arg(n);
            TBerichtSchritt schritt;
            // The number stands in the strip below m_Unten that the content never counts on.
            // Neither Art nor Punkte is set, so the step depends on the defaults of
            // TBerichtSchritt, while its box is measured in Grundschrift.
            schritt.Rahmen = QRect(
                QPoint(Rechts() - Weite(text, Grundschrift), BS::Druckbereich.bottom() + 1 - zeile),
                m_Messen(text, Grundschrift, false));
            schritt.Text = text;
            m_Seiten[static_cast<std::size_t>(i)].push_back(schritt);
        }
        return std::move(m_Seiten);
    }

    // Space on either side of a rule; public because KopfSetzen uses it for the rule below the
    // letterhead.
    static constexpr int Regelabstand = 30;

private:
    const TBerichtMessen& m_Messen;
    std::vector<TBerichtSeite> m_Seiten;
    int m_Y = 0;
    // The lower limit for content: the print area less one line for the page number and the gap
    // above it. The initialiser already measures through m_Messen, which must therefore stay
    // declared before this member.
    int m_Unten = BS::Druckbereich.bottom() + 1 - Zeile(Grundschrift) - Fussabstand;
    int m_Tabellen = 0;
};

// Sets the letterhead, the title and the case's name and date at the top of the first page. An
// empty letterhead leaves out its rule as well, so the report then begins with the title.
void KopfSetzen(TSetzer& setzer, const TAuslegungsDaten& daten) {
    const TBriefkopf& kopf = daten.Briefkopf;
    if (!kopf.Leer()) {
        int logoHoehe = 0;
        int textBreite = setzer.Breite();
        if (!kopf.Logo.isEmpty() && !daten.LogoGroesse.isEmpty()) {
            // The logo is scaled to fill its field as far as its proportions allow. In a field of
            // 100 by 50, a logo of 10000 by 10 would come out as 100 by 0, and the lower limit of
            // 1 then applies.
            const QSize groesse = daten.LogoGroesse.scaled(BS::LogoFeld, Qt::KeepAspectRatio);
            // At least one unit either way, so that a hair-thin logo is still a box.
            const QSize gezeichnet(std::max(groesse.width(), 1), std::max(groesse.height(), 1));
            setzer.Bild(QRect(QPoint(setzer.Rechts() - gezeichnet.width(), setzer.Y()), gezeichnet),
                        kopf.Logo);
            logoHoehe = gezeichnet.height();
            // The text gives up the full width of the logo field, not just that of the drawn logo,
            // so its line breaks do not depend on the logo's shape.
            textBreite -= BS::LogoFeld.width() + Spaltenabstand;
        }
        // Text and logo stand side by side, so the text runs on a y of its own; the shared
        // position moves only afterwards, below whichever of the two reaches further down.
        int y = setzer.Y();
        const auto zeilen = [&](const QString& text, int punkte, bool fett) {
            for (const QString& z : setzer.Zeilen(text, textBreite, punkte, fett)) {
                setzer.Text(setzer.Links(), y, z, punkte, fett);
                y += setzer.Zeile(punkte, fett);
            }
        };
        if (!kopf.Firma.isEmpty())
            zeilen(kopf.Firma, Firmenschrift, true);
        // Lines beyond BriefkopfZeilen are dropped, which limits the height of the letterhead. An
        // empty line among the others keeps its height as a gap.
        for (const QString& zeile : kopf.Zeilen.mid(0, BriefkopfZeilen))
            zeilen(zeile, Grundschrift, false);
        setzer.Y() = std::max(y, setzer.Y() + logoHoehe) + TSetzer::Regelabstand;
        setzer.Linie(setzer.Links(), setzer.Rechts() - 1, setzer.Y());
        setzer.Y() += Abschnittsabstand;
    }
    setzer.Absatz(u"Auslegungsbericht"_s, Titelschrift, true);
    std::vector<std::pair<QString, QString>> kopfzeilen;
    if (!daten.Fallname.isEmpty())
        kopfzeilen.emplace_back(u"Fall"_s, daten.Fallname);
    kopfzeilen.emplace_back(u"Datum"_s, daten.Datum);
    setzer.Felder(kopfzeilen);
}

} // namespace

// The order of the calls is the order of the sections. Optional parts of `daten` leave out their
// whole section, heading included, when they hold nothing.
std::vector<TBerichtSeite> AuslegungsberichtSetzen(const TAuslegungsDaten& daten,
                                                   const TBerichtMessen& messen) {
    TSetzer setzer(messen);
    KopfSetzen(setzer, daten);
    if (!daten.Projekt.empty()) {
        setzer.Abschnitt(u"Projektangaben"_s);
        setzer.Felder(daten.Projekt);
    }
    setzer.Abschnitt(u"Eingaben"_s);
    setzer.Felder(daten.Eingaben);
    setzer.Abschnitt(u"Stoffe und Ergebnisse"_s);
    if (daten.Stoffzeilen.empty())
        setzer.Absatz(u"Kein Stoff hat eine Konzentration über 0,9; es ist nichts berechnet."_s);
    else
        setzer.Tabelle(daten.Spaltenkoepfe, daten.Stoffzeilen, daten.Summen);
    for (const QString& satz : daten.Ergebnis)
        setzer.Absatz(satz, Grundschrift, true);
    if (daten.Durchbruch) {
        const TDurchbruchTexte& d = *daten.Durchbruch;
        setzer.Abschnitt(u"Durchbruchsreihenfolge"_s);
        setzer.Absatz(d.Kopfzeile);
        if (!d.Zeilen.empty())
            setzer.Tabelle(d.Spaltenkoepfe, d.Zeilen);
        for (const QString& warnung : d.Warnungen)
            setzer.Absatz(warnung, Grundschrift, true);
        if (!d.Hinweis.isEmpty())
            setzer.Absatz(d.Hinweis);
    }
    if (daten.Kurven) {
        const TKurvenTexte& k = *daten.Kurven;
        // The chart is 55 % as high as it is wide. The height goes to the heading too, so that
        // both land on one page; with no result it is 0 and the heading keeps its usual room for
        // three lines.
        const int hoehe = k.Ergebnis ? setzer.Breite() * 55 / 100 : 0;
        setzer.Abschnitt(u"Durchbruchskurven (Stofftransport)"_s, hoehe);
        if (k.Ergebnis)
            setzer.Diagramm(k, hoehe);
        if (!k.Zeilen.empty())
            setzer.Tabelle(k.Spaltenkoepfe, k.Zeilen);
        // Printed with or without a chart: where no curves could be calculated, this sentence
        // holds the reason and is all the section shows.
        setzer.Absatz(k.Satz);
    }
    setzer.Abschnitt(u"Berechnungsgrundlagen"_s);
    for (const QString& absatz : daten.Grundlagen)
        setzer.Absatz(absatz);
    setzer.Unterschrift();
    return setzer.Seiten();
}

namespace {

// Reads the text as it stands in the window's field, so that the report repeats the figures shown
// there instead of formatting them anew.
QString Wert(const TBerechnungsFenster& fenster, TFeld feld) {
    return Q(fenster.FeldText(feld));
}

// Every own entry the list names, in its order, with its source, one a line; built-in entries
// need none. Empty for a list of built-in entries only.
QString Quellen(const TEigeneListe& eigene) {
    QStringList zeilen;
    for (const QString& name : eigene.Liste.Stoffe)
        for (const TStoff& stoff : eigene.Stoffe)
            if (stoff.Name == name) {
                // Line breaks and repeated blanks in a source are reduced to single blanks,
                // because in the result a line break separates the entries.
                const QString quelle = stoff.Quelle.simplified();
                zeilen << name + u": "_s + (quelle.isEmpty() ? u"ohne Quelle"_s : quelle);
                // The first own entry with the name counts, so a name that occurs twice among the
                // entries does not give two lines for one list position.
                break;
            }
    return zeilen.join(u'\n');
}

// What "< x" counts as, named as the window's options menu names it.
QString LaborwertText(TLaborwert laborwert) {
    switch (laborwert) {
    case TLaborwert::HalbeGrenze:
        return u"x/2 (halbe Grenze)"_s;
    case TLaborwert::Grenze:
        return u"x (Grenze)"_s;
    case TLaborwert::Null:
        break;
    }
    // Reached for Null, and also for a value outside the enumeration, so the function always
    // returns a text.
    return u"0"_s;
}

// The unit of the substance at `platz` after a blank, where it was typed in another unit than
// the case's; else nothing.
QString AndereEinheit(const std::vector<std::string>& stoffEinheiten, std::size_t platz,
                      const std::string& falleinheit) {
    // A list of units that is shorter than the substance list, or empty, is allowed: a position
    // without a unit counts as typed in the unit of the case. The blank in front lets callers
    // append the result directly.
    if (platz >= stoffEinheiten.size() || stoffEinheiten[platz].empty() ||
        stoffEinheiten[platz] == falleinheit)
        return {};
    return u' ' + Q(stoffEinheiten[platz]);
}

// The inputs of a case in the exact mode: the mode, what "< x" counts as, the unit, and every
// cell that holds a lab notation exactly as it stands in the window.
void GenaueEingaben(std::vector<std::pair<QString, QString>>& eingaben, const TFall& fall,
                    const TBerechnungsFenster& fenster,
                    const std::vector<std::string>& stoffEinheiten) {
    namespace T = Tabellenform;
    const TEingabemodus modus = EingabemodusDesFalls(fall);
    const std::string trenner = fenster.Dezimaltrenner();
    const std::string einheit = Eingabeeinheit(modus, fall.Liste);
    const std::vector<std::string> namen = StoffNamen(fall.Liste);
    // One differing unit is enough to add the words that the common unit holds only where nothing
    // else is stated.
    bool gemischt = false;
    for (std::size_t i = 0; i < namen.size(); ++i)
        gemischt = gemischt || !AndereEinheit(stoffEinheiten, i, einheit).isEmpty();
    eingaben.emplace_back(u"Eingabe"_s, u"Genaue Eingabe (Laborwerte)"_s);
    eingaben.emplace_back(u"Laborwerte „< x“ zählen als"_s, LaborwertText(modus.Laborwert));
    eingaben.emplace_back(u"Konzentrationen"_s,
                          u"in "_s + Q(einheit) +
                              (gemischt ? u", wo nicht anders angegeben"_s : QString()) +
                              u", wie eingegeben (ohne Rundung)"_s);
    QStringList laborangaben;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        const std::string text =
            fenster.Zelle(T::SpalteKonzentration, T::Stoffzeile(static_cast<int>(i)));
        // The cell is parsed only to learn whether it is a lab notation; what is printed is its
        // text. A digit marks a notation with a limit: "< 0,5" typed in another unit gets that
        // unit appended, "n.n." does not.
        if (KonzentrationLesen(text, trenner, modus.Laborwert).Laborwert)
            // A notation with a limit carries its unit; "n.n." and the like have none.
            laborangaben << Q(namen[i]) + u": "_s + Q(text).trimmed() +
                                (std::ranges::any_of(text,
                                                     [](char c) { return c >= '0' && c <= '9'; })
                                     ? AndereEinheit(stoffEinheiten, i, einheit)
                                     : QString());
    }
    if (!laborangaben.isEmpty())
        eingaben.emplace_back(u"Laborangaben"_s, laborangaben.join(u'\n'));
}

// The curves with mass transfer of a water case with filter data; nothing for any other.
std::optional<TKurvenTexte> KurvenTexte(const TFall& fall, const TDurchlaufWerte& werte,
                                        const QString& trenner, const QString& standzeit) {
    if (!fall.Durchbruch)
        return std::nullopt;
    const auto ergebnis = DurchbruchDesFalls(fall, ErgebnisseDesDurchlaufs(fall, werte));
    if (!ergebnis)
        return std::nullopt;
    TKurvenTexte k;
    k.Trenner = trenner;
    // No bed means that no curves were calculated. The texts are still returned, with the reason
    // as their sentence and without Ergebnis, which makes AuslegungsberichtSetzen print the
    // section without a chart.
    if (!ergebnis->Bett) {
        k.Satz = Q(ergebnis->Grund);
        return k;
    }
    k.Ergebnis = ergebnis;
    // Keeps a point that was not reached as an empty value, leaving its text to KurvenZahl instead
    // of printing a made-up number.
    const auto tage = [](const std::optional<TDurchbruchPunkt>& punkt) {
        return punkt ? std::optional<double>(punkt->Tage) : std::nullopt;
    };
    k.Spaltenkoepfe = {u"Stoff"_s, u"5 % [Tage]"_s, u"50 % [Tage]"_s, u"Zielwert [Tage]"_s,
                       u"Status"_s};
    for (const TDurchbruchKurve& kurve : ergebnis->Stoffe)
        k.Zeilen.push_back({Q(kurve.Name) + (kurve.Gemisch ? u" (im Gemisch)"_s : QString()),
                            KurvenZahl(tage(kurve.P5), trenner),
                            KurvenZahl(tage(kurve.P50), trenner),
                            KurvenZahl(tage(kurve.Ziel), trenner),
                            QString::fromUtf8(DurchbruchStatusText(kurve.Status))});
    const TKurvenPlanung planung = KurvenPlanung(*ergebnis, trenner);
    // Without such a curve ZielAnteil keeps its default. Where there is one, its Ziel is read
    // unchecked, so KurvenPlanung must choose only curves that have a target point.
    if (planung.ZielKurve)
        k.ZielAnteil = planung.ZielKurve->Ziel->Anteil;
    // The operating time is filled into this literal alone, before the parts are joined, so
    // percent signs in the planning sentence are not taken for placeholders.
    k.Satz = planung.Satz +
             u" Standzeit oben: %1 Tage (jeder Stoff für sich, summiert)."_s.arg(standzeit) +
             QString::fromUtf16(KurvenUnterschied);
    if (!ergebnis->OhneMolvolumen.empty())
        k.Satz += u' ' + Q(OhneMolvolumenText(ergebnis->OhneMolvolumen));
    return k;
}

// Builds the paragraphs on method and limits. Their order matters, because the exact mode replaces
// the second one by its index; anything new belongs behind it.
QStringList Grundlagen(const QString& trenner, bool mitDurchbruch,
                       const std::optional<TFallGenau>& genau) {
    QStringList absaetze{
        u"Beladung: Für jeden Stoff wird die Beladung der Aktivkohle aus seiner "
        u"Freundlich-Isotherme bei seiner Zulaufkonzentration berechnet, so als wäre er allein im "
        u"Zulauf. Der Aktivkohle-Verbrauch ist die Summe der Verbräuche der einzelnen Stoffe. "
        u"Liegen mehrere Stoffe zugleich vor, verdrängen sie sich gegenseitig; die tatsächliche "
        u"Beladung ist dann geringer, der Verbrauch höher und die Standzeit kürzer. Die Summe "
        u"der Einzelstoffe ist insofern optimistisch."_s,
        u"Konzentrationen werden auf ganze Zahlen gerundet; Stoffe mit einer Konzentration bis "
        u"0,9 werden nicht berechnet und sind in der Tabelle nicht aufgeführt."_s,
        u"Standzeit: Aktivkohle-Inhalt geteilt durch den Verbrauch je Tag. Angenommen ist eine "
        u"scharfe Gleichgewichtsfront: Die Kohle wird bis zum Durchbruch vollständig bis zu "
        u"ihrer Gleichgewichtsbeladung genutzt. Der Stofftransport (die Breite der "
        u"Massenübergangszone) ist nicht berücksichtigt; der tatsächliche Durchbruch kommt "
        u"früher."_s,
        u"Nicht berücksichtigt sind natürliche organische Wasserinhaltsstoffe, die Luftfeuchte "
        u"und die Temperatur. Die Freundlich-Konstanten gelten für die Bedingungen ihrer "
        u"Messung; Wasserinhaltsstoffe, hohe Luftfeuchte und höhere Temperaturen verringern die "
        u"Beladung."_s,
        u"Kosten: Verbrauch je Tag mal 365 Tage mal Aktivkohlepreis. Wechsel, Transport und "
        u"Entsorgung der Kohle sind nicht enthalten."_s,
    };
    if (mitDurchbruch)
        absaetze.append(u"Durchbruchsreihenfolge: Gleichgewichtsrechnung mit der Theorie der ideal "
                        u"adsorbierten Lösung aus den Freundlich-Isothermen der Stoffe und einem "
                        u"Festbettmodell mit scharfen Fronten. Schwächer adsorbierte Stoffe werden "
                        u"verdrängt und können den Filter vor ihrem Durchbruch über ihrer "
                        u"Zulaufkonzentration verlassen."_s);
    // Adapts the threshold to the decimal separator of the window: with a point, "0,9" becomes
    // "0.9".
    for (QString& absatz : absaetze)
        absatz.replace(u"0,9"_s, u"0"_s + trenner + u"9"_s);
    // Rounding and the threshold of 0.9 do not apply in the exact mode, so the whole paragraph
    // about them gives way to one on lab values. The paragraph on the breakthrough order was
    // appended at the end and does not shift the index.
    if (genau)
        absaetze[1] = u"Genaue Eingabe (Laborwerte): Die Konzentrationen werden so gerechnet, wie "
                      u"sie eingegeben sind, ohne Rundung; jeder Stoff mit einer Konzentration "
                      u"über 0 wird berechnet. Laborangaben „< x“ zählen als %1, „<BG“, „n.n.“ "
                      u"und „n.b.“ als 0. Stoffe, die als 0 zählen, sind in der Tabelle nicht "
                      u"aufgeführt."_s.arg(LaborwertText(genau->Laborwert));
    return absaetze;
}

} // namespace

// Collects the report's content without any layout. Results are read from the window's cells,
// while `werte` decides which substances appear, so the window must still show this pass.
// `stoffEinheiten` is indexed by list position, like werte.Stoffe.
TAuslegungsDaten AuslegungsDaten(const TFall& fall, const TBerechnungsFenster& fenster,
                                 const TDurchlaufWerte& werte,
                                 const std::optional<TDurchbruchTexte>& durchbruch,
                                 const TBriefkopf& briefkopf, const QString& fallname,
                                 const QDate& datum,
                                 const std::vector<std::string>& stoffEinheiten) {
    namespace T = Tabellenform;
    const std::string trenner = fenster.Dezimaltrenner();
    const TListenBeschreibung& liste = ListenBeschreibung(fall.Liste);
    // Cuts off the first and last character, the brackets around the unit, since the texts below
    // add their own: "[mg/m³]" would give "mg/m³".
    const QString einheit = Q(liste.Einheit).mid(1).chopped(1);
    const TFallTexte texte = FallAlsTexte(fall, trenner);

    TAuslegungsDaten daten;
    daten.Briefkopf = briefkopf;
    // An empty size makes KopfSetzen leave out the logo and give the text the full width.
    daten.LogoGroesse = briefkopf.Logo.isEmpty() ? QSize() : BriefkopfLogoGroesse(briefkopf.Logo);
    daten.Datum = DeutschesDatum(datum);
    daten.Fallname = fallname;
    if (fall.Projekt) {
        const TProjektdaten& p = *fall.Projekt;
        const std::pair<QString, QString> felder[] = {
            {u"Projekt"_s, p.Projekt},
            {u"Anlage/Standort"_s, p.Anlage},
            {u"Probe/Messstelle"_s, p.Probe},
            {u"Probenahme"_s, DeutschesDatum(p.Probenahme)},
            {u"Labor"_s, p.Labor},
            {u"Bearbeiter"_s, p.Bearbeiter},
            {u"Kunde"_s, p.Kunde},
            {u"Bemerkung"_s, p.Bemerkung},
        };
        // Fields that hold nothing but blanks are skipped. If all of them are, daten.Projekt stays
        // empty and the section does not appear.
        for (const auto& feld : felder)
            if (!feld.second.trimmed().isEmpty())
                daten.Projekt.push_back(feld);
        daten.Autor = p.Bearbeiter;
    }
    // Where no person is entered, or the case has no project data, the company of the letterhead
    // stands in as author.
    if (daten.Autor.isEmpty())
        daten.Autor = briefkopf.Firma;

    daten.Eingaben = {
        {u"Medium"_s, QString::fromUtf8(MediumName(fall.Liste))},
        {u"Stoffliste"_s, Q(liste.Name)},
    };
    if (const QString quellen = fall.EigeneListe ? Quellen(*fall.EigeneListe) : QString();
        !quellen.isEmpty())
        daten.Eingaben.emplace_back(u"Quellen der eigenen Einträge"_s, quellen);
    daten.Eingaben.insert(daten.Eingaben.end(),
                          {
                              {u"Volumenstrom"_s, Wert(fenster, TFeld::Volumenstrom) + u" m³/h"_s},
                              {u"Aktivkohle-Inhalt"_s, Wert(fenster, TFeld::AKInhalt) + u" kg"_s},
                              {u"Aktivkohlepreis"_s, Q(texte.Einheitspreis) + u" Euro/kg"_s},
                          });
    if (fall.Genau)
        GenaueEingaben(daten.Eingaben, fall, fenster, stoffEinheiten);
    else
        daten.Eingaben.emplace_back(u"Konzentrationen"_s, u"in "_s + einheit +
                                                              u", wie eingegeben und wie gerechnet "
                                                              u"(auf ganze Zahlen gerundet)"_s);

    // A heading is spread over the first two rows of the window's table; trimming removes the
    // joining blank where one of them is empty.
    const auto kopf = [&](int spalte) {
        return (Q(fenster.Zelle(spalte, 0)) + u' ' + Q(fenster.Zelle(spalte, 1))).trimmed();
    };
    daten.Spaltenkoepfe = {kopf(T::SpalteName),          u"eingegeben ["_s + einheit + u']',
                           kopf(T::SpalteKonzentration), kopf(T::SpalteFracht),
                           kopf(T::SpalteBeladung),      kopf(T::SpalteVerbrauch)};
    // In the exact mode the window's concentration column holds the values as typed, in the
    // case's unit: the table shows that column alone.
    const bool genau = fall.Genau.has_value();
    // Headings, substance rows and sums must keep the same number of columns. Whatever is done at
    // index 1 here has its counterpart in the rows and in the sums below.
    if (genau)
        daten.Spaltenkoepfe.removeAt(1);
    const std::vector<double> eingegeben = KonzentrationenDerListe(fall);
    const auto zellen = [&](int zeile) {
        QStringList z;
        for (int c = 0; c < T::Spalten; ++c)
            z.append(Q(fenster.Zelle(c, zeile)));
        return z;
    };
    for (std::size_t i = 0; i < werte.Stoffe.size(); ++i) {
        // Skipped substances still count in i, which is the position in the list and picks the
        // window row, the typed value and the unit alike.
        if (!werte.Stoffe[i].Berechnet)
            continue;
        QStringList z = zellen(T::Stoffzeile(static_cast<int>(i)));
        // In the exact mode index 1 is the window's own concentration column, and only a differing
        // unit is added to its text. Otherwise the typed value is inserted before it, so that
        // typed and rounded figures stand side by side, such as 12,4 next to 12.
        if (genau)
            z[1] += AndereEinheit(stoffEinheiten, i,
                                  Eingabeeinheit(EingabemodusDesFalls(fall), fall.Liste));
        else
            z.insert(1,
                     i < eingegeben.size() ? Q(KuerzesterText(eingegeben[i], trenner)) : QString());
        daten.Stoffzeilen.push_back(z);
    }
    // The window's row of sums has no cell for the inserted column, so an empty one keeps the sums
    // under their headings.
    daten.Summen = zellen(T::Summenzeile(fenster.Zeilenzahl()));
    if (!genau)
        daten.Summen.insert(1, QString());

    // Passing both values in one call fills the placeholders together, so the text of the first is
    // not searched for the second.
    daten.Ergebnis = {
        u"Standzeit bis zum Durchbruch bei einem AK-Inhalt von %1 kg: %2 Tage"_s.arg(
            Wert(fenster, TFeld::AKInhalt), Wert(fenster, TFeld::Standzeit)),
        u"Kosten für Aktivkohle bei einem Preis von %1 Euro/kg: %2 Euro/Jahr"_s.arg(
            Q(texte.Einheitspreis), Wert(fenster, TFeld::Kosten)),
    };
    // An order of breakthrough says something only from two calculated substances on. This has to
    // be settled before Grundlagen is called, which explains the method only if the section is
    // there.
    if (daten.Stoffzeilen.size() > 1 && durchbruch) {
        daten.Durchbruch = durchbruch;
        if (daten.Durchbruch->Hinweis.isEmpty())
            daten.Durchbruch->Hinweis = QString::fromUtf8(KonkurrenzHinweis);
    }
    daten.Kurven = KurvenTexte(fall, werte, Q(trenner), Wert(fenster, TFeld::Standzeit));
    daten.Grundlagen = Grundlagen(Q(trenner), daten.Durchbruch.has_value(), fall.Genau);
    // The curves go with the limits every place that shows them names.
    if (daten.Kurven)
        daten.Grundlagen.append(u"Durchbruchskurven (Stofftransport): "_s +
                                QString::fromUtf8(DurchbruchGrenzen));
    return daten;
}

// Makes the measuring function for the layout. Its cache lives as long as the function or a copy
// of it; copies share it, and it is changed without a lock, so they belong in one thread.
TBerichtMessen BerichtsMass() {
    // Fonts are set in pixels of the steps' units, so that measuring and drawing agree on any
    // device. The layout measures the same texts many times (a cell for its column, for its
    // lines and for its box): each text is shaped once per font.
    struct TSchrift {
        QFontMetricsF Mass;
        QHash<QString, QSize> Texte;
    };
    auto schriften = std::make_shared<QHash<int, TSchrift>>();
    return [schriften](const QString& text, int punkte, bool fett) {
        // Size and weight in one number: 9 points give 18, 9 points bold 19 and 10 points 20, so
        // no two fonts share a key.
        const int schluessel = punkte * 2 + (fett ? 1 : 0);
        auto it = schriften->find(schluessel);
        if (it == schriften->end()) {
            QFont schrift(Hausschrift);
            // A point is 1/72 inch, hence the division. With 1200 units to an inch, 9 points would
            // be 150 pixels. Multiplying first keeps the integer division from losing more than a
            // fraction of one unit.
            schrift.setPixelSize(punkte * Berichtsseite::Einheiten / 72);
            schrift.setBold(fett);
            it = schriften->insert(schluessel, TSchrift{QFontMetricsF(schrift), {}});
        }
        auto gemessen = it->Texte.constFind(text);
        if (gemessen != it->Texte.constEnd())
            return *gemessen;
        // Rounded up, so that a box is not narrower than the measured advance of its text. The
        // height belongs to the font and is the same for every text, which TSetzer::Zeile relies
        // on.
        const QSize groesse(static_cast<int>(std::ceil(it->Mass.horizontalAdvance(text))),
                            static_cast<int>(std::ceil(it->Mass.height())));
        it->Texte.insert(text, groesse);
        return groesse;
    };
}
