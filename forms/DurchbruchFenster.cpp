#include "DurchbruchFenster.h"

#include "Fensterbeschreibung.h"
#include "FormatSignifikant.h"
#include "TessavoAktivkohleBeladungInfo.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

const QString DurchbruchHinweis = QString::fromUtf8(KonkurrenzHinweis);

namespace {

QString Zahl(long double wert, const QString& trenner) {
    return QString::fromStdString(FormatSignifikant(2, wert, trenner.toStdString()));
}

QString Tage(double tage, const QString& trenner) {
    return Zahl(tage, trenner) + (Zahl(tage, trenner) == u"1"_s ? u" Tag"_s : u" Tagen"_s);
}

constexpr int Innenbreite = 760;
constexpr int Rand = 8;

} // namespace

TDurchbruchAnzeige DurchbruchAnzeige(const std::optional<TKonkurrenzErgebnis>& ergebnis,
                                     TListe liste, const QString& standzeit,
                                     const QString& trenner) {
    TDurchbruchAnzeige anzeige;
    anzeige.Spaltenkoepfe = {
        u"Stoff"_s,
        u"Zulauf\n"_s + QString::fromUtf8(ListenBeschreibung(liste).Einheit),
        u"Beladung allein\n[Gew.-%]"_s,
        u"Beladung im Gemisch\nam Zulauf [Gew.-%]"_s,
        u"Beladung in\nseiner Zone [Gew.-%]"_s,
        u"Durchbruch nach\n[Tage]"_s,
        u"Ablauf vor dem\nDurchbruch [× Zulauf]"_s,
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

TFormDurchbruch::TFormDurchbruch(TForm1* hauptfenster)
    : QMainWindow(hauptfenster, Qt::Window), m_Hauptfenster(hauptfenster) {
    setWindowTitle(u"Tessavo Aktivkohlebeladung 2018: Durchbruchsreihenfolge"_s);
    setWindowIcon(hauptfenster->windowIcon());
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
    innen->setFixedWidth(Innenbreite);

    connect(hauptfenster, &TForm1::Berechnet, this, [this] {
        if (isVisible())
            Aktualisieren();
    });
}

void TFormDurchbruch::Aktualisieren() {
    TForm1& f = *m_Hauptfenster;
    const QString trenner = QString::fromStdString(f.Dezimaltrenner());
    const TDurchbruchAnzeige anzeige =
        DurchbruchAnzeige(KonkurrenzDesDurchlaufs(f), f.ListeInGebrauch(),
                          QString::fromStdString(f.FeldText(TFeld::Standzeit)), trenner);

    LabelKopf->setText(anzeige.Kopfzeile);
    Tabelle->setColumnCount(static_cast<int>(anzeige.Spaltenkoepfe.size()));
    Tabelle->setHorizontalHeaderLabels(anzeige.Spaltenkoepfe);
    for (int spalte = 0; spalte < Tabelle->columnCount(); ++spalte) {
        // A screen reader reads the heading as one line.
        Tabelle->horizontalHeaderItem(spalte)->setData(
            Qt::AccessibleTextRole, QString(anzeige.Spaltenkoepfe[spalte]).replace(u'\n', u' '));
    }
    Tabelle->setRowCount(static_cast<int>(anzeige.Zeilen.size()));
    for (int zeile = 0; zeile < Tabelle->rowCount(); ++zeile) {
        const QStringList& texte = anzeige.Zeilen[static_cast<std::size_t>(zeile)];
        for (int spalte = 0; spalte < texte.size(); ++spalte) {
            auto* zelle = new QTableWidgetItem(texte[spalte]);
            zelle->setTextAlignment(spalte == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                                : Qt::AlignRight | Qt::AlignVCenter);
            Tabelle->setItem(zeile, spalte, zelle);
        }
    }
    Tabelle->setColumnWidth(0, 150);
    for (int spalte = 1; spalte < Tabelle->columnCount(); ++spalte)
        Tabelle->setColumnWidth(spalte, (Innenbreite - 2 * Rand - 150 - 4) / 6);
    // The table is as high as its rows: no scroll bar for the twelve substances of a list.
    int hoehe = Tabelle->horizontalHeader()->sizeHint().height() + 2 * Tabelle->frameWidth();
    for (int zeile = 0; zeile < Tabelle->rowCount(); ++zeile)
        hoehe += Tabelle->rowHeight(zeile);
    Tabelle->setFixedHeight(hoehe);

    LabelWarnungen->setText(anzeige.Warnungen.join(u'\n'));
    LabelWarnungen->setVisible(!anzeige.Warnungen.isEmpty());
    adjustSize();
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
    // Beside the main window, to its right where the screen has room, else to its left; the
    // user's own placement is kept from then on.
    m_Platziert = true;
    const QScreen* bildschirm = m_Hauptfenster->screen();
    if (!bildschirm)
        return;
    const QRect frei = bildschirm->availableGeometry();
    const QRect haupt = m_Hauptfenster->frameGeometry();
    const QSize groesse = sizeHint();
    int links = haupt.right() + 1;
    if (links + groesse.width() > frei.right())
        links = std::max(frei.left(), haupt.left() - groesse.width());
    const int oben =
        std::clamp(haupt.top(), frei.top(), std::max(frei.top(), frei.bottom() - groesse.height()));
    move(links, oben);
}

void DurchbruchMenueEinrichten(TForm1& hauptfenster) {
    QMenu* ansicht = hauptfenster.MainMenu1->addMenu(u"Ansicht"_s);
    QAction* durchbruch = ansicht->addAction(u"Durchbruchsreihenfolge"_s);
    durchbruch->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    QObject::connect(durchbruch, &QAction::triggered, &hauptfenster, [&hauptfenster] {
        auto* fenster =
            hauptfenster.findChild<TFormDurchbruch*>(QString(), Qt::FindDirectChildrenOnly);
        if (!fenster)
            fenster = new TFormDurchbruch(&hauptfenster);
        fenster->show();
        fenster->raise();
        fenster->activateWindow();
    });
}
