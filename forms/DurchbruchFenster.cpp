#include "DurchbruchFenster.h"

#include "Bildschirm.h"
#include "ErgebnisTabelle.h"
#include "FallDokument.h"
#include "FallFenster.h"
#include "Fensterbeschreibung.h"
#include "FormatSignifikant.h"
#include "TessavoAktivkohleBeladungInfo.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

const QString DurchbruchHinweis = QString::fromUtf8(KonkurrenzHinweis);

namespace {

QString Zahl(long double wert, const QString& trenner) {
    return QString::fromStdString(FormatSignifikant(2, wert, trenner.toStdString()));
}

QString Tage(double tage, const QString& trenner) {
    return Zahl(tage, trenner) + (Zahl(tage, trenner) == u"1"_s ? u" Tag"_s : u" Tagen"_s);
}

constexpr int Rand = 8;
// Lines of a column heading at the most: the columns stay narrow enough for the window to fit
// beside the main window on a common screen, and on a 1024-pixel one at all.
constexpr int KopfZeilen = 3;
// Room around a text in a heading or cell, as the style draws them.
constexpr int Polster = 12;

} // namespace

QString KopfUmbrechen(const QString& text, int zeilen,
                      const std::function<int(const QString&)>& breite) {
    // Words at blanks, a unit in brackets as one word.
    QStringList woerter;
    QString wort;
    int klammern = 0;
    for (const QChar zeichen : text) {
        if (zeichen == u' ' && klammern == 0) {
            if (!wort.isEmpty())
                woerter.append(std::exchange(wort, QString()));
            continue;
        }
        klammern += zeichen == u'[' ? 1 : zeichen == u']' && klammern > 0 ? -1 : 0;
        wort += zeichen;
    }
    if (!wort.isEmpty())
        woerter.append(wort);
    // The narrowest width among those of runs of whole words that needs no more lines.
    std::vector<int> breiten;
    for (qsizetype von = 0; von < woerter.size(); ++von)
        for (qsizetype bis = von + 1; bis <= woerter.size(); ++bis)
            breiten.push_back(breite(woerter.mid(von, bis - von).join(u' ')));
    std::sort(breiten.begin(), breiten.end());
    QStringList umbrochen;
    for (const int hoechstens : breiten) {
        umbrochen.clear();
        for (const QString& wort : woerter) {
            if (!umbrochen.isEmpty() && breite(umbrochen.back() + u' ' + wort) <= hoechstens)
                umbrochen.back() += u' ' + wort;
            else
                umbrochen.append(wort);
        }
        if (umbrochen.size() <= zeilen)
            break;
    }
    return umbrochen.join(u'\n');
}

TDurchbruchAnzeige DurchbruchAnzeige(const std::optional<TKonkurrenzErgebnis>& ergebnis,
                                     TListe liste, const QString& standzeit,
                                     const QString& trenner) {
    TDurchbruchAnzeige anzeige;
    anzeige.Spaltenkoepfe = {
        u"Stoff"_s,
        u"Zulauf "_s + QString::fromUtf8(ListenBeschreibung(liste).Einheit),
        u"Beladung allein [Gew.-%]"_s,
        u"Beladung im Gemisch am Zulauf [Gew.-%]"_s,
        u"Beladung in seiner Zone [Gew.-%]"_s,
        u"Durchbruch nach [Tage]"_s,
        u"Ablauf vor dem Durchbruch [× Zulauf]"_s,
    };
    if (!ergebnis || ergebnis->Stoffe.empty()) {
        anzeige.Kopfzeile = u"Keine Durchbruchsreihenfolge: Sie braucht mindestens eine "
                            u"Konzentration über 0,9, einen Volumenstrom über 0 und einen "
                            u"gültigen Aktivkohle-Inhalt."_s;
        anzeige.Kopfzeile.replace(u"0,9"_s, u"0"_s + trenner + u"9"_s);
        return anzeige;
    }

    const auto& stoffe = ergebnis->Stoffe;
    const auto& erster = stoffe.front();
    anzeige.Kopfzeile =
        u"Zuerst bricht %1 durch, nach %2. Standzeit im Hauptfenster, jeder Stoff "
        u"für sich gerechnet: %3 Tage."_s.arg(QString::fromStdString(erster.Name),
                                              Tage(erster.Tage, trenner), standzeit);
    QStringList unsicher;
    for (std::size_t p = 0; p < stoffe.size(); ++p) {
        const auto& stoff = stoffe[p];
        const QString name = QString::fromStdString(stoff.Name);
        anzeige.Zeilen.push_back({
            name,
            QString::fromStdString(FormatGanzzahlig(stoff.Konzentration, trenner.toStdString())),
            Zahl(stoff.BeladungAllein, trenner),
            Zahl(stoff.BeladungZulauf, trenner),
            Zahl(stoff.BeladungZone, trenner),
            Zahl(stoff.Tage, trenner),
            Zahl(stoff.Ueberhoehung, trenner),
        });
        if (stoff.Unsicher)
            unsicher << name;
        // The last substance leaves with the feed itself; every other one leaves at its zone
        // concentration until the next front arrives.
        if (stoff.Ueberhoehung > 1.0 && p + 1 < stoffe.size()) {
            const auto& naechster = stoffe[p + 1];
            anzeige.Warnungen << u"Achtung: %1 verlässt den Filter nach %2 mit dem %3-fachen "
                                 u"seiner Zulaufkonzentration, bis %4 nach %5 durchbricht."_s.arg(
                                     name, Tage(stoff.Tage, trenner),
                                     Zahl(stoff.Ueberhoehung, trenner),
                                     QString::fromStdString(naechster.Name),
                                     Tage(naechster.Tage, trenner));
        }
    }
    if (!unsicher.isEmpty())
        anzeige.Warnungen << u"Die Zonengleichungen haben hier mehr als eine Lösung; unsicher "
                             u"sind die Werte für: %1."_s.arg(unsicher.join(u", "_s));
    return anzeige;
}

TFormDurchbruch::TFormDurchbruch(TFallFenster* hauptfenster)
    : QMainWindow(&hauptfenster->Hauptfenster(), Qt::Window), m_Hauptfenster(hauptfenster),
      m_Fall(hauptfenster->Fall()) {
    setWindowTitle(u"Tessavo Aktivkohlebeladung 2018: Durchbruchsreihenfolge"_s);
    setWindowIcon(hauptfenster->Hauptfenster().windowIcon());
    // The look of the information window: its font, the button colour as background and a
    // menu bar with "Ende".
    Ende1 = InformationsfensterAussehen(*this);
    MainMenu1 = menuBar();
    connect(Ende1, &QAction::triggered, this, &QWidget::close);

    auto* innen = new QWidget(this);
    setCentralWidget(innen);
    auto* spalte = new QVBoxLayout(innen);
    spalte->setContentsMargins(Rand, Rand, Rand, Rand);
    spalte->setSpacing(Rand);

    LabelKopf = new QLabel(innen);
    LabelKopf->setFont(Schrift(TSchrift::GrossFett));
    LabelKopf->setWordWrap(true);
    QPalette blau = LabelKopf->palette();
    blau.setColor(QPalette::WindowText, QColor(0, 0, 255));
    LabelKopf->setPalette(blau);

    Tabelle = new QTableWidget(innen);
    Tabelle->setAccessibleName(u"Durchbruchsreihenfolge"_s);
    Tabelle->setAccessibleDescription(u"Ein Stoff je Zeile, in der Reihenfolge des Durchbruchs"_s);
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabelle->setTabKeyNavigation(false);
    Tabelle->verticalHeader()->setVisible(false);
    Tabelle->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    Tabelle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    LabelWarnungen = new QLabel(innen);
    LabelWarnungen->setWordWrap(true);
    QFont fett = Schrift(TSchrift::Fenster);
    fett.setBold(true);
    LabelWarnungen->setFont(fett);
    QPalette rot = LabelWarnungen->palette();
    rot.setColor(QPalette::WindowText, QColor(176, 0, 0));
    LabelWarnungen->setPalette(rot);

    LabelHinweis = new QLabel(DurchbruchHinweis, innen);
    LabelHinweis->setWordWrap(true);

    spalte->addWidget(LabelKopf);
    spalte->addWidget(Tabelle);
    spalte->addWidget(LabelWarnungen);
    spalte->addWidget(LabelHinweis);

    connect(&m_Fall, &TFallDokument::Berechnet, this, [this] {
        if (isVisible())
            Aktualisieren();
    });
}

void TFormDurchbruch::Aktualisieren() {
    const TDurchlaufStand& stand = m_Fall.Durchlauf();
    const QString trenner = QString::fromStdString(stand.Dezimaltrenner());
    TDurchbruchAnzeige anzeige =
        DurchbruchAnzeige(KonkurrenzDesDurchlaufs(stand, stand.Werte), stand.Liste,
                          QString::fromStdString(stand.FeldText(TFeld::Standzeit)), trenner);
    // An own entry without molar mass cannot take part; the user learns which.
    QStringList ohne;
    for (const std::string& name : OhneMolmasse(stand.Werte))
        ohne << QString::fromStdString(name);
    if (!ohne.isEmpty())
        anzeige.Warnungen.prepend(
            u"Ohne Molmasse nicht in der Durchbruchsreihenfolge: %1."_s.arg(ohne.join(u", "_s)));

    LabelKopf->setText(anzeige.Kopfzeile);
    const QStringList koepfe = KoepfeSetzen(anzeige.Spaltenkoepfe);
    ZeilenSetzen(anzeige.Zeilen);
    const int breite = SpaltenbreitenSetzen(koepfe, anzeige.Zeilen);
    TabellenhoeheSetzen();
    LabelWarnungen->setText(anzeige.Warnungen.join(u'\n'));
    LabelWarnungen->setVisible(!anzeige.Warnungen.isEmpty());
    GroesseAnpassen(breite);
}

QStringList TFormDurchbruch::KoepfeSetzen(const QStringList& spaltenkoepfe) {
    Tabelle->setColumnCount(static_cast<int>(spaltenkoepfe.size()));
    const QFontMetrics kopfMass(Tabelle->horizontalHeader()->font());
    const auto kopfBreite = [&kopfMass](const QString& zeile) {
        return kopfMass.horizontalAdvance(zeile);
    };
    QStringList koepfe;
    for (const QString& kopf : spaltenkoepfe)
        koepfe << KopfUmbrechen(kopf, KopfZeilen, kopfBreite);
    Tabelle->setHorizontalHeaderLabels(koepfe);
    for (int spalte = 0; spalte < Tabelle->columnCount(); ++spalte) {
        // A screen reader reads the heading as one line.
        Tabelle->horizontalHeaderItem(spalte)->setData(Qt::AccessibleTextRole,
                                                       spaltenkoepfe[spalte]);
    }
    return koepfe;
}

void TFormDurchbruch::ZeilenSetzen(const std::vector<QStringList>& zeilen) {
    Tabelle->setRowCount(static_cast<int>(zeilen.size()));
    for (int zeile = 0; zeile < Tabelle->rowCount(); ++zeile) {
        const QStringList& texte = zeilen[static_cast<std::size_t>(zeile)];
        for (int spalte = 0; spalte < texte.size(); ++spalte) {
            auto* zelle = new QTableWidgetItem(texte[spalte]);
            zelle->setTextAlignment(spalte == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                : Qt::AlignRight | Qt::AlignVCenter);
            Tabelle->setItem(zeile, spalte, zelle);
        }
    }
}

int TFormDurchbruch::SpaltenbreitenSetzen(const QStringList& koepfe,
                                          const std::vector<QStringList>& zeilen) {
    // Each column as wide as its heading's longest line or its widest text; the names as wide
    // as the longest of every list, so that the window keeps its width while the user types.
    const QFontMetrics kopfMass(Tabelle->horizontalHeader()->font());
    const QFontMetrics zellenMass(Tabelle->font());
    int breite = 2 * Tabelle->frameWidth();
    for (int spalte = 0; spalte < Tabelle->columnCount(); ++spalte) {
        int inhalt = 0;
        for (const QString& zeile : koepfe[spalte].split(u'\n'))
            inhalt = std::max(inhalt, kopfMass.horizontalAdvance(zeile));
        for (const QStringList& texte : zeilen)
            inhalt = std::max(inhalt, zellenMass.horizontalAdvance(texte.value(spalte)));
        if (spalte == 0)
            for (const TListe liste : AlleListen)
                for (const auto& stoff : ListenBeschreibung(liste).Katalog)
                    inhalt = std::max(inhalt,
                                      zellenMass.horizontalAdvance(QString::fromUtf8(stoff.Name)));
        Tabelle->setColumnWidth(spalte, inhalt + Polster);
        breite += inhalt + Polster;
    }
    Tabelle->setFixedWidth(breite);
    return breite;
}

void TFormDurchbruch::TabellenhoeheSetzen() {
    // The table is as high as its rows, each as high as its text: no scroll bar for the twelve
    // substances of a list.
    Tabelle->resizeRowsToContents();
    int hoehe = Tabelle->horizontalHeader()->sizeHint().height() + 2 * Tabelle->frameWidth();
    for (int zeile = 0; zeile < Tabelle->rowCount(); ++zeile)
        hoehe += Tabelle->rowHeight(zeile);
    Tabelle->setFixedHeight(hoehe);
}

void TFormDurchbruch::GroesseAnpassen(int tabellenbreite) {
    // As high as the wrapped texts need: left to itself, Qt would give a window no more than
    // two thirds of the screen's height and cut the warnings.
    QWidget* innen = centralWidget();
    innen->setFixedWidth(tabellenbreite + 2 * Rand);
    innen->layout()->invalidate();
    innen->setFixedHeight(innen->layout()->totalHeightForWidth(innen->width()));
    const QSize vorher = size();
    adjustSize();
    // Grown by rows typed in the main window, it is moved back onto its screen as far as needed.
    if (m_Platziert && isVisible() && size() != vorher)
        move(Fensterplatz(pos(), frameGeometry().size(), pos(), Bildschirmflaechen()));
}

void TFormDurchbruch::setVisible(bool visible) {
    if (visible && !isVisible()) {
        Aktualisieren();
        if (!m_Platziert)
            NebenHauptfensterPlatzieren();
    }
    QMainWindow::setVisible(visible);
}

void TFormDurchbruch::NebenHauptfensterPlatzieren() {
    // Beside the main window where its screen has room, else where it hides least of the main
    // window's results; the user's own placement is kept from then on.
    m_Platziert = true;
    if (const auto lage = NebenfensterLage(m_Hauptfenster->Hauptfenster(), size()))
        move(BegleitfensterPlatz(lage->Haupt, m_Hauptfenster->Ergebnisbereich(), lage->Aussen,
                                 lage->Bereich));
}
