#include "TessavoAktivkohleBeladungInfo.h"

#include "Hausschrift.h"
#include "Hersteller.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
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

QFont Fensterschrift(int pixel, bool fett = false) {
    QFont schrift(Hausschrift);
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}

} // namespace

TFormInformationen::TFormInformationen(QWidget* parent) : QMainWindow(parent, Qt::Window) {
    setWindowTitle(u"Tessavo Aktivkohlebeladung 2018: Informationen und Hilfe"_s);
    if (parent != nullptr) {
        setWindowIcon(parent->windowIcon()); // the same icon as the main window
    }
    setFont(Fensterschrift(12));
    QPalette fenster = palette();
    fenster.setColor(QPalette::Window, fenster.color(QPalette::Button));
    setPalette(fenster);
    setAutoFillBackground(true);

    MainMenu1 = menuBar();
    Ende1 = MainMenu1->addAction(u"Ende"_s);
    connect(Ende1, &QAction::triggered, this, &TFormInformationen::Ende1Click);

    auto* innen = new QWidget(this);
    innen->setFixedSize(Innenbreite, Innenhoehe);
    setCentralWidget(innen);

    Memo2 = new QPlainTextEdit(innen);
    Image1 = new QLabel(innen);
    Label1 = new QLabel(u"Die Tessavo liefert Anlagen zum Reinigen von Wasser, Luft und Boden,"_s,
                        innen);
    Label4 = new QLabel(
        u"natürlich auch Aktivkohlefilter.  Fragen Sie einfach einmal bei uns an."_s, innen);
    Memo1 = new QPlainTextEdit(innen);

    // Places and sizes, from the top-left corner below the menu bar.
    Memo2->setGeometry(6, 8, 281, 106);
    Image1->setGeometry(350, 8, 179, 89);
    Label1->setGeometry(8, 120, 471, 20);
    Label4->setGeometry(8, 144, 481, 20);
    Memo1->setGeometry(8, 176, 529, 145);

    Memo2->setPlainText(AdressZeilen().join(u'\n'));
    Memo2->setReadOnly(true);
    Memo2->setFrameShape(QFrame::NoFrame);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette adresse = Memo2->palette();
    adresse.setColor(QPalette::Base, adresse.color(QPalette::Button));
    Memo2->setPalette(adresse);

    // The logo is drawn for 186 x 89 pixels and squeezed into the label.
    Image1->setPixmap(QPixmap(u":/logo-info.png"_s));
    Image1->setScaledContents(true);
    Image1->setToolTip(u"liefert und betreibt Sanierungsanlagen"_s);

    for (QLabel* werbung : {Label1, Label4}) {
        werbung->setFont(Fensterschrift(15, true));
        QPalette blau = werbung->palette();
        blau.setColor(QPalette::WindowText, QColor(0, 0, 255));
        werbung->setPalette(blau);
        // Like the labels of the main window they grow with their text: the substitute for
        // "Segoe UI" runs wider than the designed width.
        werbung->adjustSize();
    }

    Memo1->setPlainText(BedienungsHinweise.join(u'\n'));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The hints come first in the Tab order and hold the focus when the window is first
    // activated.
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
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const QRect arbeitsbereich = bildschirm->availableGeometry();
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
