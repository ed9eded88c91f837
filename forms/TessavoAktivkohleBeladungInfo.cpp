#include "TessavoAktivkohleBeladungInfo.h"

#include "Bildschirm.h"
#include "Fensterbeschreibung.h"
#include "Hersteller.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The area below the menu bar, in pixels.
constexpr int Innenbreite = 544;
constexpr int Innenhoehe = 332;

const QStringList BedienungsHinweise = {
    u"Hinweise zur Bedienung:"_s,
    QString(),
    u"Wählen Sie, ob Sie Luft oder Wasser reinigen wollen. Bei der Wassereinigung haben"_s,
    u"Sie die Möglichkeit zwischen zwei Stofflisten auszuwählen (CKW+BTX bzw. PAK und"_s,
    u"sonstige)."_s,
    QString(),
    u"Geben Sie den Volumenstrom, den Aktivkohle-Inhalt des Filters und den "_s,
    u"Aktivkohle-Preis ein."_s,
    QString(),
    u"Geben Sie Ihre Analysendaten in die Spalte Konzentration ein. Die Tabelle wird neu"_s,
    u"berechnet, sobald Sie ein Eingabefeld verlassen. Sie können aber auch auf die"_s,
    u"Schaltfläche \"Berechnen\" klicken."_s,
    QString(),
    u"Mit der Schaltfläche \"Kopieren\" kopieren Sie die Tabelle in die"_s,
    u"Windows-Zwischenablage. In anderen Windows-Anwendungen"_s,
    u"können Sie dann diese Daten in Ihre eigene Tabelle einfügen."_s,
    QString(),
    u"Die Standzeit von Aktivkohlefiltern wird von vielen Faktoren beeinflusst."_s,
    u"Drei wichtige werden hier nicht berücksichtigt: Die Aktivkohlesorte, die"_s,
    u"Luftfeuchtigkeit und die gegenseitige Beeinflussung der zu adsorbierenden Stoffe."_s,
    u"Bei der Wasserreinigung können sich z.B. Huminsäuren ungünstig auswirken."_s,
    u"Dies bedeutet eine erhebliche Unsicherheit in der Vorhersage."_s,
    QString(),
    u"Die interne Berechnung erfolgt mit Freundlich-Isothermen. Deren Parameter wurden"_s,
    u"zum Teil selbst gemessen, zum Teil der Literatur entnommen."_s,
};

// What the program offers beyond the table, after the hints above, which stay as they are.
// The table's service life still takes every substance for itself; the competition between
// the substances is the window "Durchbruchsreihenfolge".
const QStringList WeitereHinweise = {
    QString(),
    u"Was das Programm außerdem bietet:"_s,
    QString(),
    u"Die gegenseitige Beeinflussung der Stoffe schätzt das Fenster"_s,
    u"\"Durchbruchsreihenfolge\" (Menü \"Ansicht\") ab: welcher Stoff zuerst durchbricht,"_s,
    u"wann, und wie weit er im Ablauf über seine Zulaufkonzentration steigt. Die Standzeit"_s,
    u"unter der Tabelle rechnet weiterhin jeden Stoff für sich."_s,
    QString(),
    u"Das Fenster \"Durchbruchskurven\" (Menü \"Ansicht\") zeigt für Wasser die Kurven mit"_s,
    u"Stofftransport aus den Angaben unter \"Filter und Kohle…\" (Menü \"Optionen\"), für"_s,
    u"Luft die Durchbruchsfronten. Die Grenzen des Modells stehen im Fenster."_s,
    QString(),
    u"\"Genaue Eingabe (Laborwerte)\" (Menü \"Optionen\") nimmt die Konzentrationen wie"_s,
    u"eingegeben, Laborangaben (< x, <BG, n.n., n.b.) und eine Einheit je Medium."_s,
    QString(),
    u"Eigene Stoffe und Listen pflegen Sie unter \"Stoffliste\" > \"Stoffbibliothek…\"."_s,
    QString(),
    u"Im Menü \"Datei\" speichern und öffnen Sie Fälle und erstellen den Auslegungsbericht"_s,
    u"(PDF, Vorschau, Drucken) mit den Projektangaben und dem Briefkopf aus \"Optionen\"."_s,
    QString(),
    u"F1 öffnet dieses Fenster."_s,
};

QStringList AdressZeilen() {
    const QStringList zeilen = {
        u"Tessavo "_s + Hersteller::NameNachMarke,
        Hersteller::Strasse,
        Hersteller::Ort,
        u"Tel. "_s + Hersteller::Telefon,
        u"Fax "_s + Hersteller::Fax + u' ',
        u"E-Mail "_s + Hersteller::Email,
    };
    QStringList eingerueckt;
    for (const QString& zeile : zeilen)
        eingerueckt << u"  "_s + zeile;
    return eingerueckt;
}

} // namespace

QAction* InformationsfensterAussehen(QMainWindow& fenster) {
    fenster.setFont(Schrift(TSchrift::Fenster));
    QPalette farben = fenster.palette();
    farben.setColor(QPalette::Window, farben.color(QPalette::Button));
    fenster.setPalette(farben);
    fenster.setAutoFillBackground(true);
    QAction* ende = fenster.menuBar()->addAction(u"Ende"_s);
    // Escape ends the window as "Ende" does, as it closes a dialog.
    QObject::connect(new QShortcut(QKeySequence::Cancel, &fenster), &QShortcut::activated, ende,
                     &QAction::trigger);
    return ende;
}

TFormInformationen::TFormInformationen(QWidget* parent) : QMainWindow(parent, Qt::Window) {
    setWindowTitle(u"Tessavo Aktivkohlebeladung 2018: Informationen und Hilfe"_s);
    // Open or not, it never keeps the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    if (parent != nullptr) {
        setWindowIcon(parent->windowIcon()); // the same icon as the main window
    }
    Ende1 = InformationsfensterAussehen(*this);
    MainMenu1 = menuBar();
    connect(Ende1, &QAction::triggered, this, &TFormInformationen::Ende1Click);

    auto* innen = new QWidget(this);
    innen->setFixedSize(Innenbreite, Innenhoehe);
    setCentralWidget(innen);

    // Each row makes its control below the menu bar, in this order. The logo is drawn for
    // 186 x 89 pixels and squeezed into its label. The two advertising lines grow with their
    // text like the labels of the main window: the substitute for "Segoe UI" runs wider than
    // the designed width.
    using enum TSchrift;
    using namespace Merkmal;
    const TMerkmale adresse = NurLesen | OhneRahmen | OhneUmbruch | OhneRollbalken | Fenstergrund;
    // clang-format off
    Beschreiben({
        // control          place and size        font       properties             text, hint, picture
        {Neu(Memo2, innen),  {  6,   8, 281, 106}, Fenster,   adresse,               AdressZeilen().join(u'\n')},
        {Neu(Image1, innen), {350,   8, 179,  89}, Fenster,   HinweisAlsTooltip,     {}, u"liefert und betreibt Sanierungsanlagen"_s, u":/logo-info.png"_s},
        {Neu(Label1, innen), {  8, 120, 471,  20}, GrossFett, Blau,                  u"Die Tessavo liefert Anlagen zum Reinigen von Wasser, Luft und Boden,"_s},
        {Neu(Label4, innen), {  8, 144, 481,  20}, GrossFett, Blau,                  u"natürlich auch Aktivkohlefilter.  Fragen Sie einfach einmal bei uns an."_s},
        {Neu(Memo1, innen),  {  8, 176, 529, 145}, Fenster,   NurLesen | Rollbalken, (BedienungsHinweise + WeitereHinweise).join(u'\n')},
    });
    // clang-format on

    // The hints come first in the Tab order and hold the focus when the window is first
    // activated.
    // What a screen reader says for the two text boxes.
    Memo1->setAccessibleName(u"Hinweise zur Bedienung"_s);
    Memo2->setAccessibleName(u"Adresse"_s);
    setTabOrder(Memo1, Memo2);
    Memo1->setFocus();

    // The window cannot be resized; the menu bar comes on top of the designed area.
    setFixedSize(Innenbreite, Innenhoehe + MainMenu1->sizeHint().height());
}

void TFormInformationen::setVisible(bool visible) {
    if (visible && !isVisible())
        ImBildschirmZentrieren();
    QMainWindow::setVisible(visible);
}

void TFormInformationen::Ende1Click() {
    // Not the main window: closing only hides it, and the program goes on.
    close();
}

void TFormInformationen::ImBildschirmZentrieren() {
    const std::optional<QRect> bereich = Arbeitsbereich();
    if (!bereich)
        return;
    const QRect arbeitsbereich = *bereich;
    // The outer size includes the frame. Creating the native window first lets platforms
    // that know their frame in advance report it; an X11 window manager reports it only
    // after the first showing, so that one is centred on the window without its frame.
    create();
    const QSize aussen = frameGeometry().size();
    m_OhneRahmenZentriert = aussen == size();
    move(arbeitsbereich.left() + (arbeitsbereich.width() - aussen.width()) / 2,
         arbeitsbereich.top() + (arbeitsbereich.height() - aussen.height()) / 2);
}

bool TFormInformationen::event(QEvent* ereignis) {
    const bool ergebnis = QMainWindow::event(ereignis);
    // Once the window manager has put its frame around the window, a window that was centred
    // without it is centred once more, now with the frame.
    if (m_OhneRahmenZentriert &&
        (ereignis->type() == QEvent::Move || ereignis->type() == QEvent::WindowActivate) &&
        frameGeometry().size() != size()) {
        m_OhneRahmenZentriert = false;
        ImBildschirmZentrieren();
        m_OhneRahmenZentriert = false;
    }
    return ergebnis;
}
