/*
 * Shows the breakthrough of the current run as a chart, a sentence and a table, and writes it as
 * CSV, PNG or PDF. Aktualisieren takes the state from m_Fall and fills all three; for a list that
 * is not water it hands over to FrontenZeigen, which shows sharp fronts instead of curves. The
 * results are kept in Bild, from which both paintEvent and the export buttons draw, so a file
 * comes from the same result as the screen. The refresh runs when the window is shown and after a
 * calculation while it is visible.
 */
#include "KurvenFenster.h"

#include "Bildschirm.h"
#include "Csv.h"
#include "DurchbruchStoffe.h"
#include "Ergebnisse.h"
#include "FallDokument.h"
#include "FallDurchbruch.h"
#include "FallFenster.h"
#include "Fensterplatz.h"
#include "KurvenBild.h"
#include "SicheresSchreiben.h"

#include <QBuffer>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>
#include <sstream>

using namespace Qt::StringLiterals;

namespace {

QString Zahl(std::optional<double> wert, const QString& trenner) {
    return KurvenZahl(wert, trenner);
}

// A missing point and a point without a day both end as an empty value, so the table needs no
// distinction between them.
std::optional<double> Tage(const std::optional<TDurchbruchPunkt>& punkt) {
    return punkt ? punkt->Tage : std::nullopt;
}

} // namespace

// Draws whatever Bild holds at this moment. Aktualisieren resets both results and then sets at
// most one, so fronts and curves do not overlay each other; with neither, the area stays white.
void TKurvenFlaeche::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    const QFontMetricsF m(font());
    if (Fronten)
        KurvenSpielen(maler, FrontenZeichnen(
                                 *Fronten, size(),
                                 [&m](const QString& text) {
                                     return QSizeF(m.horizontalAdvance(text), m.height());
                                 },
                                 Trenner));
    if (!Ergebnis)
        return;
    // The target line has to be in the unit of the vertical axis. For C/C0 the share is passed as
    // it is; for concentrations it is multiplied by the inflow of its substance, so a share of 0.1
    // at an inflow of 2 gives a line at 0.2. If that inflow is unknown, no target is passed rather
    // than a share on a concentration axis.
    KurvenSpielen(maler, KurvenZeichnen(
                             *Ergebnis,
                             ZielAnteil && Konzentration && ZielZulauf
                                 ? std::optional<double>(*ZielAnteil * *ZielZulauf)
                                 : (Konzentration ? std::nullopt : ZielAnteil),
                             size(),
                             [&m](const QString& text) {
                                 return QSizeF(m.horizontalAdvance(text), m.height());
                             },
                             Trenner, Bettvolumen, Konzentration));
}

// The main window is the parent and so deletes this window with itself; the Qt::Window flag still
// makes it a separate top-level window.
TFormKurven::TFormKurven(TFallFenster* hauptfenster)
    : QMainWindow(&hauptfenster->Hauptfenster(), Qt::Window), m_Hauptfenster(hauptfenster),
      m_Fall(hauptfenster->Fall()) {
    setWindowTitle(u"Durchbruchskurven"_s);
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    auto* zeile = new QHBoxLayout;
    auto* achseLabel = new QLabel(u"Waagerechte Achse:"_s, mitte);
    Achse = new QComboBox(mitte);
    // The order of the entries matters here and for the vertical axis: the handlers below compare
    // with index 1, so an entry put in front would switch the wrong scale.
    Achse->addItems({u"Tage"_s, u"Bettvolumen"_s});
    achseLabel->setBuddy(Achse);
    zeile->addWidget(achseLabel);
    zeile->addWidget(Achse);
    auto* hochLabel = new QLabel(u"Senkrechte Achse:"_s, mitte);
    Hochachse = new QComboBox(mitte);
    Hochachse->addItems({u"C/C0"_s, u"Konzentration [µg/l]"_s});
    hochLabel->setBuddy(Hochachse);
    zeile->addWidget(hochLabel);
    zeile->addWidget(Hochachse);
    zeile->addStretch();
    // The buttons differ only in the filter of the file dialog. The kind of file written is
    // decided by the ending of the chosen name, in Exportieren.
    for (const auto& [text, filter] : {std::pair{u"Kurven als CSV…"_s, u"CSV (*.csv)"_s},
                                       std::pair{u"Diagramm als PNG…"_s, u"PNG-Bild (*.png)"_s},
                                       std::pair{u"Diagramm als PDF…"_s, u"PDF (*.pdf)"_s}}) {
        auto* knopf = new QPushButton(text, mitte);
        Exportknoepfe.append(knopf);
        zeile->addWidget(knopf);
        connect(knopf, &QPushButton::clicked, this, [this, filter] {
            // One of the two results must be present, because the export below dereferences
            // Ergebnis whenever Fronten is empty.
            if (!Bild->Ergebnis && !Bild->Fronten)
                return;
            const QString datei =
                QFileDialog::getSaveFileName(this, u"Durchbruchskurven speichern"_s, {}, filter);
            // The dialog returns an empty name when it is cancelled.
            if (datei.isEmpty())
                return;
            const auto fehler = Bild->Fronten
                                    ? FrontenExportieren(datei, *Bild->Fronten, Bild->Trenner)
                                    : KurvenExportieren(datei, *Bild->Ergebnis, Bild->ZielAnteil,
                                                        Bild->Bettvolumen, Bild->Trenner);
            // The export functions return an error text, or nothing when the file was written.
            statusBar()->showMessage(fehler ? u"Nicht gespeichert: %1"_s.arg(*fehler)
                                            : u"Gespeichert: %1"_s.arg(datei));
        });
    }
    spalte->addLayout(zeile);
    Bild = new TKurvenFlaeche(mitte);
    Bild->setMinimumSize(520, 300);
    Bild->setAccessibleName(u"Diagramm der Durchbruchskurven; alle Werte stehen in der Tabelle"_s);
    spalte->addWidget(Bild, 1);
    Satz = new QLabel(mitte);
    Satz->setWordWrap(true);
    Satz->setTextInteractionFlags(Qt::TextSelectableByMouse);
    spalte->addWidget(Satz);
    Tabelle = new QTableWidget(mitte);
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    spalte->addWidget(Tabelle, 1);
    Grenzen = new QLabel(QString::fromUtf8(DurchbruchGrenzen), mitte);
    Grenzen->setWordWrap(true);
    spalte->addWidget(Grenzen);
    setCentralWidget(mitte);
    resize(760, 700);

    connect(Achse, &QComboBox::currentIndexChanged, this, [this](int index) {
        Bild->Bettvolumen = index == 1;
        Bild->update();
    });
    connect(Hochachse, &QComboBox::currentIndexChanged, this, [this](int index) {
        Bild->Konzentration = index == 1;
        Bild->update();
    });
    // While the window is hidden the work is skipped; showEvent catches up with the latest state
    // when it opens.
    connect(&m_Fall, &TFallDokument::Berechnet, this, [this] {
        if (isVisible())
            Aktualisieren();
    });
}

// The place is set before the base class shows the window, so it appears there at once instead of
// jumping. m_Platziert limits this to the first opening; later ones leave the place where it was.
void TFormKurven::setVisible(bool visible) {
    if (visible && !isVisible() && !m_Platziert)
        NebenHauptfensterPlatzieren();
    QMainWindow::setVisible(visible);
}

void TFormKurven::NebenHauptfensterPlatzieren() {
    // The first time in a session: right of the main window where its screen has room, else
    // left of it, else where the window system puts it.
    m_Platziert = true;
    // With a work area from 0 to 1920 and a frame 780 wide, a main window from 100 to 1100 puts
    // this one at 1100, since 1100 + 780 = 1880 fits. With a main window from 100 to 1300 neither
    // 2080 on the right nor -680 on the left fits, so no move is made.
    if (const auto lage = NebenfensterLage(m_Hauptfenster->Hauptfenster(), size()))
        if (const auto platz = NebenfensterPlatz(lage->Haupt, lage->Aussen, lage->Bereich))
            move(*platz);
}

void TFormKurven::showEvent(QShowEvent* event) {
    Aktualisieren();
    QMainWindow::showEvent(event);
}

// Starts from an empty window and fills it only as far as the data allow. Each early return
// therefore leaves no chart, an empty table and disabled export buttons, with the sentence giving
// the reason where there is one.
void TFormKurven::Aktualisieren() {
    const TDurchlaufStand& stand = m_Fall.Durchlauf();
    const QString trenner = QString::fromStdString(stand.Dezimaltrenner());
    // Has to be set before FrontenZeigen is called, which reads the separator from Bild.
    Bild->Trenner = trenner;
    Bild->Ergebnis.reset();
    Bild->Fronten.reset();
    Bild->ZielAnteil.reset();
    Bild->ZielZulauf.reset();
    Tabelle->clear();
    Tabelle->setRowCount(0);
    // Curves or fronts are exported; without either the buttons rest.
    for (QPushButton* knopf : Exportknoepfe)
        knopf->setEnabled(false);
    const TListe liste = stand.Liste;
    // The axes can be chosen for water only; the drawing of the fronts takes neither setting.
    Achse->setEnabled(IstWasser(liste));
    Hochachse->setEnabled(IstWasser(liste));
    if (!IstWasser(liste)) {
        FrontenZeigen();
        Bild->update();
        return;
    }
    if (!m_Fall.FilterKohle()) {
        Satz->setText(u"Keine Angaben zu Filter und Kohle: bitte unter „Optionen > Filter und "
                      u"Kohle…“ eingeben."_s);
        Bild->update();
        return;
    }
    // Holds either the case or a message saying why none could be built from the window's state.
    const auto fall = FallAusFenster(stand, liste);
    if (const QString* fehler = std::get_if<QString>(&fall)) {
        Satz->setText(*fehler);
        Bild->update();
        return;
    }
    TFall wert = std::get<TFall>(fall);
    // The filter data come from the document and must be in the case before the curves are
    // calculated from it; their presence was checked above.
    wert.Durchbruch = m_Fall.FilterKohle();
    const auto ergebnis = DurchbruchDesFalls(wert, ErgebnisseDesDurchlaufs(wert, stand.Werte));
    // Without a result there is no reason to show and the sentence is emptied; a result without a
    // bed brings its own reason.
    if (!ergebnis || !ergebnis->Bett) {
        Satz->setText(ergebnis ? QString::fromStdString(ergebnis->Grund) : QString());
        Bild->update();
        return;
    }
    Bild->Ergebnis = ergebnis;

    // The headings and the texts of a row below are matched by position alone. A new column needs
    // an entry at the same place in both lists, and the column count follows the headings.
    const QStringList koepfe = {u"Stoff"_s,
                                u"Kurve"_s,
                                u"Status"_s,
                                u"5 % [Tage]"_s,
                                u"50 % [Tage]"_s,
                                u"95 % [Tage]"_s,
                                u"Zielwert [Tage]"_s,
                                u"Bettvolumen bei 5 %"_s,
                                u"Kohleverbrauch [g/m³]"_s,
                                u"St"_s,
                                u"St_min"_s,
                                u"Bi"_s,
                                u"Dg"_s,
                                u"kf [m/s]"_s,
                                u"Ds [m²/s]"_s,
                                u"Begründung"_s};
    Tabelle->setColumnCount(static_cast<int>(koepfe.size()));
    Tabelle->setHorizontalHeaderLabels(koepfe);
    Tabelle->setRowCount(static_cast<int>(ergebnis->Stoffe.size()));
    for (int zeile = 0; const TDurchbruchKurve& k : ergebnis->Stoffe) {
        // Reads one figure of the model through a member pointer and gives an empty value when the
        // substance has no model, so the row keeps all its columns.
        const auto modell = [&k](double TDurchbruchModell::*w) {
            return k.Modell ? std::optional<double>((*k.Modell).*w) : std::nullopt;
        };
        // kf and Ds are shown only where the model figures exist too, even if the kinetics alone
        // are known.
        const auto kinetik = [&k](double TDurchbruchKinetik::*w) {
            return k.Kinetik && k.Modell ? std::optional<double>((*k.Kinetik).*w) : std::nullopt;
        };
        const QStringList texte = {
            QString::fromStdString(k.Name),
            k.Gemisch ? u"im Gemisch"_s : u"allein"_s,
            QString::fromUtf8(DurchbruchStatusText(k.Status)),
            Zahl(Tage(k.P5), trenner),
            Zahl(Tage(k.P50), trenner),
            Zahl(Tage(k.P95), trenner),
            Zahl(Tage(k.Ziel), trenner),
            Zahl(k.P5 ? k.P5->Bettvolumen : std::nullopt, trenner),
            Zahl(k.Kohleverbrauch, trenner),
            Zahl(modell(&TDurchbruchModell::St), trenner),
            Zahl(modell(&TDurchbruchModell::StMin), trenner),
            Zahl(modell(&TDurchbruchModell::Bi), trenner),
            Zahl(modell(&TDurchbruchModell::Dg), trenner),
            Zahl(kinetik(&TDurchbruchKinetik::Kf), trenner),
            Zahl(kinetik(&TDurchbruchKinetik::Ds), trenner),
            QString::fromStdString(k.Grund),
        };
        for (int s = 0; s < texte.size(); ++s)
            Tabelle->setItem(zeile, s, new QTableWidgetItem(texte[s]));
        ++zeile;
    }
    Tabelle->resizeColumnsToContents();

    const TKurvenPlanung planung = KurvenPlanung(*ergebnis, trenner);
    QString satz = planung.Satz;
    // Share and inflow must come from the same curve, because paintEvent multiplies them for the
    // concentration axis. Without a target curve both stay reset and no target is drawn.
    if (planung.ZielKurve) {
        Bild->ZielAnteil = planung.ZielKurve->Ziel->Anteil;
        Bild->ZielZulauf = planung.ZielKurve->Konzentration;
    }
    const auto gleichgewicht = KonkurrenzDesDurchlaufs(stand, stand.Werte);
    satz += u" Standzeit im Hauptfenster: %1 Tage (jeder Stoff für sich, summiert)."_s.arg(
        QString::fromStdString(stand.FeldText(TFeld::Standzeit)));
    // The comparison is left out when the equilibrium gives no substances, since front() needs at
    // least one. Name and days go into one arg call, so a percent sign in a name is not taken for
    // a placeholder.
    if (gleichgewicht && !gleichgewicht->Stoffe.empty())
        satz += u" Gleichgewicht ohne Stofftransport: %1 nach %2 Tagen."_s.arg(
            QString::fromStdString(gleichgewicht->Stoffe.front().Name),
            Zahl(gleichgewicht->Stoffe.front().Tage, trenner));
    satz += QString::fromUtf16(KurvenUnterschied);
    if (!ergebnis->OhneMolvolumen.empty())
        satz += u' ' + QString::fromStdString(OhneMolvolumenText(ergebnis->OhneMolvolumen));
    Satz->setText(satz);
    // Reached only when a result stands in Bild, which is what the export handlers rely on.
    for (QPushButton* knopf : Exportknoepfe)
        knopf->setEnabled(true);
    Bild->update();
}

// Called from Aktualisieren after it has cleared Bild and the table; the repaint is left to that
// caller.
void TFormKurven::FrontenZeigen() {
    // In the deep beds of air filters the front keeps almost no width: the sharp fronts of the
    // breakthrough order are the curves, C/C0 stepping from 0 to 1 at each substance's day.
    const QString trenner = Bild->Trenner;
    QString satz = u"Für Luft gilt das Gleichgewichtsmodell (tiefe Betten): gezeigt sind die "
                   u"scharfen Fronten der Durchbruchsreihenfolge, ohne Stofftransport."_s;
    const TDurchlaufStand& stand = m_Fall.Durchlauf();
    const auto reihenfolge = KonkurrenzDesDurchlaufs(stand, stand.Werte);
    // Returning here keeps the table empty and the export buttons disabled, as Aktualisieren left
    // them. It also guarantees the first element that the closing sentence reads.
    if (!reihenfolge || reihenfolge->Stoffe.empty()) {
        Satz->setText(satz + u" Für diesen Durchlauf gibt es keine Fronten."_s);
        return;
    }
    // From here on paintEvent draws the fronts, and the export buttons choose the front export
    // because Fronten is set.
    Bild->Fronten = reihenfolge;
    for (QPushButton* knopf : Exportknoepfe)
        knopf->setEnabled(true);
    const QStringList koepfe = {u"Stoff"_s, u"Kurve"_s, u"Durchbruch [Tage]"_s,
                                u"Zulauf [mg/m³]"_s};
    Tabelle->setColumnCount(static_cast<int>(koepfe.size()));
    Tabelle->setHorizontalHeaderLabels(koepfe);
    Tabelle->setRowCount(static_cast<int>(reihenfolge->Stoffe.size()));
    for (int zeile = 0; const TKonkurrenzStoff& stoff : reihenfolge->Stoffe) {
        const QStringList texte = {QString::fromStdString(stoff.Name), u"Gleichgewichtsfront"_s,
                                   Zahl(stoff.Tage, trenner), Zahl(stoff.Konzentration, trenner)};
        for (int s = 0; s < texte.size(); ++s)
            Tabelle->setItem(zeile, s, new QTableWidgetItem(texte[s]));
        ++zeile;
    }
    Tabelle->resizeColumnsToContents();
    const TKonkurrenzStoff& erster = reihenfolge->Stoffe.front();
    satz += u" Zuerst bricht %1 nach %2 Tagen durch; Standzeit im Hauptfenster: %3 Tage (jeder "
            u"Stoff für sich, summiert)."_s.arg(
                QString::fromStdString(erster.Name), Zahl(erster.Tage, trenner),
                QString::fromStdString(stand.FeldText(TFeld::Standzeit)));
    Satz->setText(satz);
}

// Writes one line per point of a curve, repeating the name and kind of the curve, so the curves of
// all substances share one table. Numbers have a decimal comma to match the German dialect,
// whatever separator the window uses.
QByteArray KurvenAlsCsv(const TDurchbruchErgebnis& ergebnis) {
    std::ostringstream text;
    {
        // Buffer and writer live in a block of their own, so they are finished before the text is
        // read below; keep text.str() outside it.
        TAusgabePuffer puffer(text);
        TCsvSchreiber csv(puffer, TCsvDialekt::Deutsch());
        csv.Anfang();
        for (const char* kopf : {"Stoff", "Kurve", "C/C0", "Tage", "Bettvolumen"})
            csv.Feld(kopf);
        csv.Zeilenende();
        for (const TDurchbruchKurve& kurve : ergebnis.Stoffe)
            for (const TKurvenPunkt& punkt : kurve.Kurve) {
                csv.Text(kurve.Name);
                csv.Feld(kurve.Gemisch ? "im Gemisch" : "allein");
                csv.Feld(KuerzesterText(punkt.Anteil, ","));
                csv.Feld(KuerzesterText(punkt.Tage, ","));
                csv.Feld(KuerzesterText(punkt.Bettvolumen, ","));
                csv.Zeilenende();
            }
    }
    return QByteArray::fromStdString(text.str());
}

namespace {

using TZeichnungBauen = std::function<TKurvenZeichnung(QSizeF, const TKurvenMessen&)>;

// Writes `csv` (".csv") or the chart that `bauen` draws (".png", ".pdf") through the checked
// writer.
std::optional<QString> Exportieren(const QString& datei, const std::function<QByteArray()>& csv,
                                   const TZeichnungBauen& bauen) {
    // The whole content is made in memory first and handed to the writer only at the end, so a
    // drawing that fails returns before the target file is touched.
    QByteArray inhalt;
    // Takes what follows the last dot, in lower case: Lauf.2.PDF gives pdf. A name without a dot
    // comes back whole and ends in the message about an unknown kind.
    const QString endung = datei.section(u'.', -1).toLower();
    if (endung == u"csv"_s) {
        inhalt = csv();
    } else if (endung == u"png"_s || endung == u"pdf"_s) {
        QBuffer puffer(&inhalt);
        puffer.open(QIODevice::WriteOnly);
        const auto zeichnen = [&](QPaintDevice& geraet, QSizeF groesse) {
            // The painter ends when this lambda returns, so the drawing is complete before the
            // image is saved or the bytes of the PDF are used. If it cannot start on the device it
            // is inactive, and the caller reports the failure.
            QPainter maler(&geraet);
            if (!maler.isActive())
                return false;
            // Needed for the image above all: a new QImage has uninitialised pixels.
            maler.fillRect(QRectF(QPointF(0, 0), groesse), Qt::white);
            const QFontMetricsF m(maler.font());
            KurvenSpielen(maler, bauen(groesse, [&m](const QString& text) {
                              return QSizeF(m.horizontalAdvance(text), m.height());
                          }));
            return true;
        };
        if (endung == u"png"_s) {
            QImage bild(1200, 720, QImage::Format_RGB32);
            if (!zeichnen(bild, bild.size()) || !bild.save(&puffer, "PNG"))
                return u"Das Bild lässt sich nicht erzeugen."_s;
        } else {
            QPdfWriter pdf(&puffer);
            // Page size, orientation and resolution have to be set before the page is measured and
            // painted. A4 landscape at 150 dots per inch is about 1754 x 1240 pixels (297 mm /
            // 25.4 x 150 = 1754); paintRectPixels takes the margins off. Only its size is used,
            // since painting starts at the corner inside the margins.
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageOrientation(QPageLayout::Landscape);
            pdf.setResolution(150);
            const QRect seite = pdf.pageLayout().paintRectPixels(pdf.resolution());
            if (!zeichnen(pdf, seite.size()))
                return u"Das PDF lässt sich nicht erzeugen."_s;
        }
    } else {
        return u"Unbekannte Dateiart „%1“: CSV, PNG oder PDF."_s.arg(endung);
    }
    return SicherSchreiben(datei, inhalt);
}

} // namespace

// Target, axis and separator affect only the picture: the CSV lists days and bed volumes side by
// side and has its own number format. The lambdas capture by reference, which holds because
// Exportieren calls them before it returns.
std::optional<QString> KurvenExportieren(const QString& datei, const TDurchbruchErgebnis& ergebnis,
                                         std::optional<double> zielAnteil, bool bettvolumen,
                                         const QString& trenner) {
    return Exportieren(
        datei, [&ergebnis] { return KurvenAlsCsv(ergebnis); },
        [&](QSizeF groesse, const TKurvenMessen& messen) {
            return KurvenZeichnen(ergebnis, zielAnteil, groesse, messen, trenner, bettvolumen);
        });
}

// One line per substance is enough here, as a sharp front is fully given by its day and inflow.
// The decimal comma is fixed as in KurvenAlsCsv, and the writer again ends before the text is
// read.
QByteArray FrontenAlsCsv(const TKonkurrenzErgebnis& reihenfolge) {
    std::ostringstream text;
    {
        TAusgabePuffer puffer(text);
        TCsvSchreiber csv(puffer, TCsvDialekt::Deutsch());
        csv.Anfang();
        for (const char* kopf : {"Stoff", "Kurve", "Durchbruch [Tage]", "Zulauf [mg/m³]"})
            csv.Feld(kopf);
        csv.Zeilenende();
        for (const TKonkurrenzStoff& stoff : reihenfolge.Stoffe) {
            csv.Text(stoff.Name);
            csv.Feld("Gleichgewichtsfront");
            csv.Feld(KuerzesterText(stoff.Tage, ","));
            csv.Feld(KuerzesterText(stoff.Konzentration, ","));
            csv.Zeilenende();
        }
    }
    return QByteArray::fromStdString(text.str());
}

// Shares Exportieren with the curves, so endings, picture sizes and error messages are the same
// for both; the separator matters only to the drawing.
std::optional<QString> FrontenExportieren(const QString& datei,
                                          const TKonkurrenzErgebnis& reihenfolge,
                                          const QString& trenner) {
    return Exportieren(
        datei, [&reihenfolge] { return FrontenAlsCsv(reihenfolge); },
        [&](QSizeF groesse, const TKurvenMessen& messen) {
            return FrontenZeichnen(reihenfolge, groesse, messen, trenner);
        });
}
