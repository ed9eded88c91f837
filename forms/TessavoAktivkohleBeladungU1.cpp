#include "TessavoAktivkohleBeladungU1.h"

#include "Bildschirm.h"
#include "ErgebnisTabelle.h"
#include "FormatSignifikant.h"
#include "Hausschrift.h"
#include "Meldungen.h"
#include "Stoffliste.h"
#include "Zahlen.h"
#include "reports/Bericht.h"
#include "reports/Hersteller.h"
#include "settings/Einstellungen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

using namespace Qt::StringLiterals;

int TabellenSchriftgroesse = 0;

namespace {

constexpr int ClientBreite = 664;
constexpr int ClientHoehe = 472;

enum class TSchrift { Fenster, Gross, GrossFett, Arial, ArialLink };

QFont Schrift(TSchrift art) {
    QFont schrift(art == TSchrift::Arial || art == TSchrift::ArialLink ? u"Arial"_s : Hausschrift);
    switch (art) {
    case TSchrift::Fenster:
    case TSchrift::Arial:
        schrift.setPixelSize(12);
        break;
    case TSchrift::Gross:
        schrift.setPixelSize(15);
        break;
    case TSchrift::GrossFett:
        schrift.setPixelSize(15);
        schrift.setBold(true);
        break;
    case TSchrift::ArialLink:
        schrift.setPixelSize(12);
        schrift.setUnderline(true);
        break;
    }
    return schrift;
}

// Runs a handler and shows a failure that escapes it in the error box, so that no exception
// leaves a slot: whatever the application's last net would catch is caught here.
template <class F> void Geschuetzt(TMeldungen& meldungen, QWidget* fenster, F&& handler) {
    try {
        handler();
    } catch (...) {
        meldungen.Fehlerbox(fenster, MitSchlusspunkt(AufgefangenerFehler()));
    }
}

} // namespace

TForm1::TForm1(TMeldungen* meldungen, QWidget* parent) : QMainWindow(parent) {
    if (meldungen == nullptr) {
        m_EigeneMeldungen = std::make_unique<TMeldungsboxen>();
        meldungen = m_EigeneMeldungen.get();
    }
    m_Meldungen = meldungen;

    SteuerelementeErzeugen();
    MenueErzeugen();
    FensterbeschreibungAnwenden();
    VerbindungenHerstellen();

    // A failure that escapes the create handler ends it; the window is still created.
    Geschuetzt(*m_Meldungen, this, [this] { FormCreate(); });
}

TForm1::~TForm1() {
    // The focus moves while the child widgets are destroyed; by then this is no TForm1 any
    // more, so the handler must not run.
    disconnect(m_FokusVerbindung);
}

void TForm1::SteuerelementeErzeugen() {
    auto* client = new QWidget(this);
    client->setFixedSize(ClientBreite, ClientHoehe);
    setCentralWidget(client);

    Label1 = new QLabel(client);
    Label2 = new QLabel(client);
    Label3 = new QLabel(client);
    Label5 = new QLabel(client);
    Image2 = new QLabel(client);
    Label6 = new QLabel(client);
    Label13 = new QLabel(client);
    Label15 = new QLabel(client);
    EditVolumenstrom = new QLineEdit(client);
    BitBtnDrucken = new QPushButton(client);
    BitBtnBeenden = new QPushButton(client);
    EditAKInhalt = new QLineEdit(client);
    EditStandzeit = new QLineEdit(client);
    BitBtnHilfe = new QPushButton(client);
    BitBtnKopieren = new QPushButton(client);
    BitBtnBerechnen = new QPushButton(client);
    Memo1 = new QPlainTextEdit(client);
    GroupBox1 = new QGroupBox(client);
    RadioButtonLuft = new QRadioButton(GroupBox1);
    RadioButtonWasser = new QRadioButton(GroupBox1);
    GroupBox2 = new QGroupBox(client);
    RadioButtonCKWBTX = new QRadioButton(GroupBox2);
    RadioButtonPAK = new QRadioButton(GroupBox2);
    StringGrid1 = new TStringGrid(client);
    Panel1 = new QFrame(client);
    Label7 = new QLabel(Panel1);
    Label8 = new QLabel(Panel1);
    Label9 = new QLabel(Panel1);
    Label10 = new QLabel(Panel1);
    Label11 = new QLabel(Panel1);
    Label12 = new QLabel(Panel1);
    LabelWebseiten = new QLabel(Panel1);
    LabelEmail = new QLabel(Panel1);
    Image1 = new QLabel(Panel1);
    EditKosten = new QLineEdit(client);
    EditEinheitspreis = new QLineEdit(client);
}

void TForm1::MenueErzeugen() {
    MainMenu1 = menuBar();
    Optionen1 = MainMenu1->addMenu(u"Optionen"_s);
    Hilfezeilenabschalten1 = Optionen1->addAction(u"Hilfezeilen abschalten"_s);
    Hilfezeilenabschalten1->setCheckable(true);
    Hilfezeilenabschalten1->setChecked(true);
}

void TForm1::FensterbeschreibungAnwenden() {
    setWindowTitle(u"Tessavo Aktivkohle 2018:  Abschätzung der Standzeit von Aktivkohle-Filtern"_s);
    QIcon symbol;
    for (const int groesse : {16, 32, 48}) {
        symbol.addFile(u":/icon-%1.png"_s.arg(groesse), QSize(groesse, groesse));
    }
    setWindowIcon(symbol);
    setFont(Schrift(TSchrift::Fenster));

    // The window description: place and size in pixels (relative to the client area or to the
    // group box or panel holding the control), text, font and hint. Hints are kept in the
    // property "Hinweis"; the window shows none of them while hints are switched off.
    struct TBeschreibung {
        QWidget* Element;
        QRect Ort;
        QString Text;
        TSchrift Schrift;
        QString Hinweis;
    };
    const TBeschreibung beschreibung[] = {
        {Label1, {240, 8, 117, 15}, u"Volumenstrom [m³/h]"_s, TSchrift::Fenster, {}},
        {Label2, {392, 8, 115, 15}, u"Aktivkohle-Inhalt [kg]"_s, TSchrift::Fenster, {}},
        {Label3,
         {16, 403, 292, 15},
         u"Standzeit bis zum Durchbruch bei einem AK-Inhalt von "_s,
         TSchrift::Fenster,
         {}},
        {Label5, {432, 395, 33, 20}, u"Tage"_s, TSchrift::Gross, {}},
        {Image2, {360, 328, 25, 25}, {}, TSchrift::Fenster, {}},
        {Label6,
         {16, 432, 222, 15},
         u"Kosten für Aktivkohle bei einem Preis von "_s,
         TSchrift::Fenster,
         {}},
        {Label13, {432, 427, 62, 20}, u"Euro/Jahr"_s, TSchrift::Gross, {}},
        {Label15, {292, 431, 42, 15}, u"Euro/kg"_s, TSchrift::Fenster, {}},
        {EditVolumenstrom, {272, 32, 49, 28}, u"100"_s, TSchrift::Gross, {}},
        {BitBtnDrucken,
         {529, 295, 121, 33},
         u"Drucken"_s,
         TSchrift::Gross,
         u"auf den Standarddrucker"_s},
        {BitBtnBeenden, {529, 424, 121, 33}, u"Beenden"_s, TSchrift::Gross, {}},
        {EditAKInhalt, {424, 32, 49, 28}, u"80"_s, TSchrift::Gross, {}},
        {EditStandzeit, {360, 387, 65, 28}, u"0"_s, TSchrift::GrossFett, {}},
        {BitBtnHilfe, {529, 335, 121, 33}, u"Hilfe und Info"_s, TSchrift::Gross, {}},
        {BitBtnKopieren,
         {529, 255, 121, 33},
         u"Kopieren"_s,
         TSchrift::Gross,
         u"in die Windows-Zwischenablage kopieren"_s},
        {BitBtnBerechnen,
         {529, 215, 121, 33},
         u"Berechnen"_s,
         TSchrift::Gross,
         u"Tabelle berechnen"_s},
        {Memo1, {471, 374, 33, 25}, {}, TSchrift::Fenster, {}},
        {GroupBox1, {8, 0, 97, 57}, {}, TSchrift::Fenster, {}},
        {RadioButtonLuft, {8, 16, 57, 17}, u"Luft"_s, TSchrift::Fenster, {}},
        {RadioButtonWasser, {8, 32, 73, 17}, u"Wasser"_s, TSchrift::Fenster, {}},
        {GroupBox2, {112, 0, 113, 57}, {}, TSchrift::Fenster, {}},
        {RadioButtonCKWBTX, {8, 16, 97, 17}, u"CKW + BTX"_s, TSchrift::Fenster, {}},
        {RadioButtonPAK, {8, 32, 97, 17}, u"PAK + sonst."_s, TSchrift::Fenster, {}},
        {StringGrid1, {8, 63, 490, 305}, {}, TSchrift::Fenster, {}},
        {Panel1, {528, 0, 139, 193}, {}, TSchrift::Fenster, {}},
        {Label7, {4, 60, 86, 15}, Hersteller::NamensteilEins, TSchrift::Arial, {}},
        {Label8, {4, 76, 106, 15}, Hersteller::NamensteilZwei, TSchrift::Arial, {}},
        {Label9, {4, 92, 101, 15}, Hersteller::Strasse, TSchrift::Arial, {}},
        {Label10, {4, 108, 90, 15}, Hersteller::Ort, TSchrift::Arial, {}},
        {Label11, {4, 124, 107, 15}, u"Tel. "_s + Hersteller::Telefon, TSchrift::Arial, {}},
        {Label12, {4, 140, 114, 15}, u"Fax "_s + Hersteller::Fax, TSchrift::Arial, {}},
        {LabelWebseiten, {4, 156, 117, 15}, Hersteller::Webseite, TSchrift::ArialLink, {}},
        {LabelEmail,
         {4, 172, 91, 15},
         Hersteller::Email,
         TSchrift::ArialLink,
         u"mailto:"_s + Hersteller::Email},
        {Image1, {4, 2, 113, 57}, {}, TSchrift::Fenster, {}},
        {EditKosten, {360, 419, 65, 28}, u"0"_s, TSchrift::GrossFett, {}},
        {EditEinheitspreis, {244, 424, 33, 23}, u"2,50"_s, TSchrift::Fenster, {}},
    };
    for (const TBeschreibung& b : beschreibung) {
        b.Element->setGeometry(b.Ort);
        b.Element->setFont(Schrift(b.Schrift));
        if (!b.Hinweis.isEmpty()) {
            b.Element->setProperty("Hinweis", b.Hinweis);
        }
        if (auto* label = qobject_cast<QLabel*>(b.Element)) {
            label->setText(b.Text);
            // Labels grow with their text instead of cutting it.
            if (!b.Text.isEmpty()) {
                label->adjustSize();
            }
        } else if (auto* feld = qobject_cast<QLineEdit*>(b.Element)) {
            feld->setText(b.Text);
        } else if (auto* knopf = qobject_cast<QAbstractButton*>(b.Element)) {
            knopf->setText(b.Text);
        }
    }

    // Further settings of the window description.
    Image2->setVisible(false);
    Memo1->setVisible(false);
    EditStandzeit->setReadOnly(true);
    EditStandzeit->setFocusPolicy(Qt::ClickFocus);
    RadioButtonLuft->setChecked(true);
    RadioButtonCKWBTX->setChecked(true);
    GroupBox2->setEnabled(false);
    RadioButtonCKWBTX->setEnabled(false);
    RadioButtonPAK->setEnabled(false);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(1);
    for (QLabel* link : {LabelWebseiten, LabelEmail}) {
        QPalette farben = link->palette();
        farben.setColor(QPalette::WindowText, Qt::blue);
        link->setPalette(farben);
    }
    LabelWebseiten->setCursor(Qt::PointingHandCursor);
    Image1->setPixmap(QPixmap(u":/logo-panel.png"_s));
    Image1->setScaledContents(true);

    // With its size given, an image is read only when it is first drawn.
    const auto bild = [](const QString& datei) {
        QIcon symbol;
        symbol.addFile(datei, QSize(16, 16));
        return symbol;
    };
    BitBtnBerechnen->setIcon(bild(u":/rechner.png"_s));
    BitBtnKopieren->setIcon(bild(u":/kopieren.png"_s));
    BitBtnDrucken->setIcon(bild(u":/drucker.png"_s));
    BitBtnHilfe->setIcon(bild(u":/hilfe.png"_s));
    BitBtnBeenden->setIcon(bild(u":/beenden.png"_s));
    for (QPushButton* knopf :
         {BitBtnBerechnen, BitBtnKopieren, BitBtnDrucken, BitBtnHilfe, BitBtnBeenden}) {
        knopf->setIconSize(QSize(16, 16));
        // Buttons take the focus on click (so the field left runs its exit handler first)
        // and click on Enter while focused.
        knopf->setFocusPolicy(Qt::StrongFocus);
        knopf->setAutoDefault(true);
    }

    StringGrid1->setColumnCount(5);
    StringGrid1->setRowCount(14);
    StringGrid1->ZellenLeeren();
    m_Delegate = new TZellenDelegate(StringGrid1, [this](QPainter* painter, int spalte, int zeile,
                                                         const QRect& rect, bool ausgewaehlt) {
        StringGrid1DrawCell(painter, spalte, zeile, rect, ausgewaehlt);
    });
    StringGrid1->setItemDelegate(m_Delegate);

    // Tab order; of each group only the checked button is a tab stop.
    const QList<QWidget*> tabReihenfolge = {
        EditVolumenstrom, EditAKInhalt,  BitBtnBerechnen, BitBtnKopieren,    BitBtnDrucken,
        BitBtnHilfe,      BitBtnBeenden, RadioButtonLuft, RadioButtonWasser, RadioButtonCKWBTX,
        RadioButtonPAK,   StringGrid1,   EditKosten,      EditEinheitspreis};
    for (qsizetype i = 1; i < tabReihenfolge.size(); ++i) {
        setTabOrder(tabReihenfolge[i - 1], tabReihenfolge[i]);
    }
    TabReihenfolgeDerAuswahl();

    // The client area is fixed; the menu bar lies above it.
    setFixedSize(ClientBreite, ClientHoehe + MainMenu1->sizeHint().height());
}

void TForm1::TabReihenfolgeDerAuswahl() {
    for (QRadioButton* knopf :
         {RadioButtonLuft, RadioButtonWasser, RadioButtonCKWBTX, RadioButtonPAK}) {
        knopf->setFocusPolicy(knopf->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void TForm1::VerbindungenHerstellen() {
    TMeldungen& m = *m_Meldungen;
    auto geschuetzt = [this, &m](void (TForm1::*handler)()) {
        return
            [this, &m, handler] { Geschuetzt(m, this, [this, handler] { (this->*handler)(); }); };
    };

    connect(EditVolumenstrom, &QLineEdit::textChanged, this,
            geschuetzt(&TForm1::EditVolumenstromChange));
    connect(EditAKInhalt, &QLineEdit::textChanged, this, geschuetzt(&TForm1::EditAKInhaltChange));
    connect(EditEinheitspreis, &QLineEdit::textChanged, this,
            geschuetzt(&TForm1::EditEinheitspreisChange));
    m_FokusVerbindung =
        connect(qApp, &QApplication::focusChanged, this, [this, &m](QWidget* alt, QWidget* neu) {
            Geschuetzt(m, this, [&] { FokusGewechselt(alt, neu); });
        });

    connect(BitBtnBerechnen, &QPushButton::clicked, this, geschuetzt(&TForm1::BitBtn5Click));
    connect(BitBtnKopieren, &QPushButton::clicked, this, geschuetzt(&TForm1::BitBtnKopierenClick));
    connect(BitBtnDrucken, &QPushButton::clicked, this, geschuetzt(&TForm1::BitBtnDruckenClick));
    connect(BitBtnHilfe, &QPushButton::clicked, this, geschuetzt(&TForm1::BitBtnHilfeClick));
    connect(BitBtnBeenden, &QPushButton::clicked, this, &QWidget::close);
    connect(Hilfezeilenabschalten1, &QAction::triggered, this,
            geschuetzt(&TForm1::Hilfezeilenabschalten1Click));

    // A selection handler runs when the user makes its button the checked one.
    const std::pair<QRadioButton*, void (TForm1::*)()> auswahl[] = {
        {RadioButtonLuft, &TForm1::RadioButtonLuftClick},
        {RadioButtonWasser, &TForm1::RadioButtonWasserClick},
        {RadioButtonCKWBTX, &TForm1::RadioButtonCKWBTXClick},
        {RadioButtonPAK, &TForm1::RadioButtonPAKClick},
    };
    for (const auto& [knopf, handler] : auswahl) {
        connect(knopf, &QRadioButton::toggled, this, [this, &m, handler](bool gewaehlt) {
            TabReihenfolgeDerAuswahl();
            if (gewaehlt) {
                Geschuetzt(m, this, [this, handler] {
                    (this->*handler)();
                    NachAuswahlKlick();
                });
            }
        });
    }

    connect(StringGrid1, &TStringGrid::TasteGedrueckt, this, [this, &m](int taste) {
        Geschuetzt(m, this, [this, taste] { StringGrid1KeyDown(taste); });
    });
    connect(StringGrid1, &TStringGrid::MausGedrueckt, this,
            geschuetzt(&TForm1::StringGrid1MouseDown));

    // Clicks on the read-only service-life field and on the two link labels.
    for (QWidget* element :
         {static_cast<QWidget*>(EditStandzeit), static_cast<QWidget*>(LabelWebseiten),
          static_cast<QWidget*>(LabelEmail)}) {
        element->installEventFilter(this);
    }
    // The arrow keys on the radio buttons.
    for (QRadioButton* knopf :
         {RadioButtonLuft, RadioButtonWasser, RadioButtonCKWBTX, RadioButtonPAK}) {
        knopf->installEventFilter(this);
    }
}

bool TForm1::AuswahlMitPfeiltaste(QRadioButton* knopf, int taste) {
    if (taste != Qt::Key_Up && taste != Qt::Key_Down && taste != Qt::Key_Left &&
        taste != Qt::Key_Right) {
        return false;
    }
    // An arrow key moves to the other button of the group and, if the focused one was
    // checked, chooses it as a click would; the selection handler then puts the focus into
    // the table. Qt's own handling would take the focus back to the button afterwards.
    QRadioButton* andere = knopf == RadioButtonLuft     ? RadioButtonWasser
                           : knopf == RadioButtonWasser ? RadioButtonLuft
                           : knopf == RadioButtonCKWBTX ? RadioButtonPAK
                                                        : RadioButtonCKWBTX;
    if (andere->isEnabled()) {
        const bool waehlen = knopf->isChecked();
        andere->setFocus(Qt::TabFocusReason);
        if (waehlen) {
            andere->click();
        }
    }
    return true;
}

bool TForm1::eventFilter(QObject* objekt, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (auto* knopf = qobject_cast<QRadioButton*>(objekt)) {
            if (AuswahlMitPfeiltaste(knopf, static_cast<QKeyEvent*>(event)->key())) {
                return true;
            }
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* maus = static_cast<QMouseEvent*>(event);
        auto* element = static_cast<QWidget*>(objekt);
        if (maus->button() == Qt::LeftButton &&
            element->rect().contains(maus->position().toPoint())) {
            Geschuetzt(*m_Meldungen, this, [&] {
                if (objekt == EditStandzeit) {
                    EditStandzeitClick();
                } else if (objekt == LabelWebseiten) {
                    LabelWebseitenClick();
                } else if (objekt == LabelEmail) {
                    LabelEmailClick();
                }
            });
        }
    }
    return QMainWindow::eventFilter(objekt, event);
}

// Start-up and shut-down.

void TForm1::FormCreate() {
    // The start values, replaced by the stored ones. A faulty stored value is reported and
    // keeps its start value; reading goes on.
    TEinstellungswerte werte;
    EinstellungenLesen(werte, [this](const QString& fehler) {
        m_Meldungen->Fehlerbox(this, MitSchlusspunkt(fehler));
    });
    AktivkohlePreisWasser = werte.AktivkohlePreisWasser;
    AktivkohlePreisLuft = werte.AktivkohlePreisLuft;
    VolumenstromWasser = werte.VolumenstromWasser;
    VolumenstromLuft = werte.VolumenstromLuft;
    AktivkohleInhaltWasser = werte.AktivkohleInhaltWasser;
    AktivkohleInhaltLuft = werte.AktivkohleInhaltLuft;
    FensterPlatzieren(werte.Left, werte.Top);

    // Each text that changes runs its change handler, which stores the value read back into
    // the air value and runs a pass over the still empty working list.
    FeldwerteZeigen(AktivkohlePreisLuft, VolumenstromLuft, AktivkohleInhaltLuft);
    InitStofflisten();
    TabellenSchriftgroesseFestlegen();
}

void TForm1::FensterPlatzieren(int links, int oben) {
    // A stored place where no screen shows enough of the title bar to grab it (a monitor
    // removed since) would open the window out of reach: use the start place instead.
    const QRect titelleiste(links, oben, width(), 30);
    const TEinstellungswerte startwerte;
    bool sichtbar = false;
    for (const QScreen* bildschirm : QGuiApplication::screens()) {
        const QRect teil = bildschirm->geometry().intersected(titelleiste);
        if (teil.width() >= 50 && teil.height() >= 10) {
            sichtbar = true;
            break;
        }
    }
    if (!sichtbar) {
        links = startwerte.Left;
        oben = startwerte.Top;
    }
    move(links, oben);
}

int TabellenSchriftgroesseFuer(double pixelProZoll) {
    // A screen finer than 100 pixels per inch gets the smaller table font.
    return pixelProZoll > 100.0 ? 8 : 9;
}

void TForm1::TabellenSchriftgroesseFestlegen() {
    TabellenSchriftgroesse = TabellenSchriftgroesseFuer(BildschirmPixelProZoll());
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The air set-up belongs to the first activation only: later ones (after the information
    // window or a message box had the focus) would throw away typed concentrations.
    if (!m_ErsteAktivierungErledigt) {
        m_ErsteAktivierungErledigt = true;
        Geschuetzt(*m_Meldungen, this, [this] { FormActivate(); });
    }
}

void TForm1::FormActivate() {
    RadioButtonLuftClick();
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm1::FormClose() {
    TEinstellungswerte werte;
    werte.AktivkohlePreisWasser = AktivkohlePreisWasser;
    werte.AktivkohlePreisLuft = AktivkohlePreisLuft;
    werte.VolumenstromWasser = VolumenstromWasser;
    werte.VolumenstromLuft = VolumenstromLuft;
    werte.AktivkohleInhaltWasser = AktivkohleInhaltWasser;
    werte.AktivkohleInhaltLuft = AktivkohleInhaltLuft;
    werte.Top = pos().y();
    werte.Left = pos().x();
    // When the settings cannot be written the user learns it once; the window closes anyway,
    // since refusing would keep the program from ever ending.
    if (const std::optional<QString> fehler = EinstellungenSchreiben(werte)) {
        m_Meldungen->Fehlerbox(this, MitSchlusspunkt(*fehler));
    }
}

// Medium and list selection.

void TForm1::FeldwerteZeigen(double preis, double strom, std::int32_t inhalt) {
    const std::string trenner = Dezimaltrenner();
    EditEinheitspreis->setText(QString::fromStdString(FormatPreis(preis, trenner)));
    EditVolumenstrom->setText(QString::fromStdString(FormatSignifikant(2, strom, trenner)));
    EditAKInhalt->setText(QString::number(inhalt));
}

void TForm1::TabelleFuerListe(TListe liste) {
    // New rows get their items too: ZellenLeeren after the row count empties them all.
    const int zeilen = TabellenZeilen(liste);
    StringGrid1->setRowCount(zeilen);
    StringGrid1->ZellenLeeren();
    QRect ort = StringGrid1->geometry();
    ort.setHeight(TStringGrid::HoeheFuer(zeilen));
    StringGrid1->setGeometry(ort);
    StringGrid1->setColumnWidth(0, 126); // 125 pixels and the grid line
    TabelleEinrichten(*this, liste);
}

void TForm1::RadioButtonLuftClick() {
    FeldwerteZeigen(AktivkohlePreisLuft, VolumenstromLuft, AktivkohleInhaltLuft);
    GroupBox2->setEnabled(false);
    RadioButtonCKWBTX->setEnabled(false);
    RadioButtonPAK->setEnabled(false);
    TabelleFuerListe(TListe::Luft);
    ErsteKonzentrationWaehlen();
}

void TForm1::RadioButtonWasserClick() {
    FeldwerteZeigen(AktivkohlePreisWasser, VolumenstromWasser, AktivkohleInhaltWasser);
    GroupBox2->setEnabled(true);
    RadioButtonCKWBTX->setEnabled(true);
    RadioButtonPAK->setEnabled(true);
    TabelleFuerListe(ListeInGebrauch());
    ErsteKonzentrationWaehlen();
}

TListe TForm1::ListeInGebrauch() const {
    if (RadioButtonLuft->isChecked()) {
        return TListe::Luft;
    }
    return RadioButtonCKWBTX->isChecked() ? TListe::CKWBTX : TListe::PAK;
}

bool TForm1::LuftInGebrauch() const {
    return ListenBeschreibung(ListeInGebrauch()).Medium == TMedium::Luft;
}

void TForm1::RadioButtonCKWBTXClick() {
    RadioButtonWasserClick();
}

void TForm1::RadioButtonPAKClick() {
    RadioButtonWasserClick();
}

void TForm1::ErsteKonzentrationWaehlen() {
    StringGrid1->setCurrentCell(2, 1, QItemSelectionModel::ClearAndSelect);
    StringGrid1->setFocus();
}

void TForm1::NachAuswahlKlick() {
    // The passes run by the field changes of a selection computed over the previous list's
    // table; their results do not belong beside the new table of zeros.
    EditStandzeit->setText(u"-"_s);
    EditKosten->setText(u"-"_s);
}

// Input handling.

// The change handler the three input fields share: an empty text is left alone; a text that
// converts is stored as the value of the checked medium and the table is computed again;
// any other text gets the field's message and changes nothing.
template <class T, class Umwandlung>
void TForm1::FeldUebernehmen(const QLineEdit* feld, Umwandlung umwandeln, T& luft, T& wasser,
                             const QString& fehlertext) {
    const QString text = feld->text();
    if (text.isEmpty()) {
        return;
    }
    const std::optional<T> wert = umwandeln(text.toStdString());
    if (!wert) {
        m_Meldungen->Meldung(this, fehlertext);
        return;
    }
    (LuftInGebrauch() ? luft : wasser) = *wert;
    BitBtnBerechnenClick();
}

void TForm1::EditVolumenstromChange() {
    FeldUebernehmen(
        EditVolumenstrom,
        [this](const std::string& t) { return TextZuDouble(t, Dezimaltrenner()); },
        VolumenstromLuft, VolumenstromWasser, u"Fehler beim Erkennen der Zahl des Volumenstroms"_s);
}

void TForm1::EditAKInhaltChange() {
    FeldUebernehmen(EditAKInhalt, TextZuInteger, AktivkohleInhaltLuft, AktivkohleInhaltWasser,
                    u"Bitte eine ganze Zahle für den Aktivkohleinhalt eingeben"_s);
}

void TForm1::EditEinheitspreisChange() {
    FeldUebernehmen(
        EditEinheitspreis,
        [this](const std::string& t) { return TextZuDouble(t, Dezimaltrenner()); },
        AktivkohlePreisLuft, AktivkohlePreisWasser,
        u"Fehler beim Erkennen der Zahl des Aktivkohlepreises"_s);
}

void TForm1::FokusGewechselt(QWidget* alt, QWidget* neu) {
    // Only a move to another control of this window counts as leaving the field; a box, a
    // menu or another program taking the focus does not.
    if (neu == nullptr || neu->window() != this) {
        return;
    }
    if (alt == EditVolumenstrom) {
        EditVolumenstromExit();
    } else if (alt == EditAKInhalt) {
        EditAKInhaltExit();
    }
}

void TForm1::EditVolumenstromExit() {
    BitBtnBerechnenClick();
}

void TForm1::EditAKInhaltExit() {
    BitBtnBerechnenClick();
}

void TForm1::EditStandzeitClick() {
    m_Meldungen->Informationsdialog(this, u"Bitte hier nichts eingeben"_s);
}

void TForm1::BitBtn5Click() {
    BitBtnBerechnenClick();
}

void TForm1::StringGrid1KeyDown(int key) {
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
        BitBtnBerechnenClick();
    }
}

void TForm1::StringGrid1MouseDown() {
    BitBtnBerechnenClick();
}

void TForm1::BitBtnBerechnenClick() {
    BerechnungsDurchlauf(*this);
    emit Berechnet();
}

// Reports.

TBerichtDaten TForm1::BerichtDaten() const {
    TBerichtDaten daten;
    daten.Fenstertitel = windowTitle();
    daten.LuftGewaehlt = LuftInGebrauch();
    daten.PixelProZoll = BildschirmPixelProZoll();
    daten.VolumenstromBeschriftung = Label1->text();
    daten.AKInhaltBeschriftung = Label2->text();
    daten.Volumenstrom = EditVolumenstrom->text();
    daten.AKInhalt = EditAKInhalt->text();
    daten.Einheitspreis = EditEinheitspreis->text();
    daten.Standzeit = EditStandzeit->text();
    daten.Kosten = EditKosten->text();
    for (int zeile = 0; zeile < StringGrid1->rowCount(); ++zeile) {
        QStringList zellen;
        for (int spalte = 0; spalte < StringGrid1->columnCount(); ++spalte) {
            zellen.append(QString::fromStdString(Zelle(spalte, zeile)));
        }
        daten.Zellen.append(zellen);
    }
    return daten;
}

void TForm1::BitBtnKopierenClick() {
    BitBtnBerechnenClick();
    BerichtKopieren(BerichtDaten());
}

void TForm1::BitBtnDruckenClick() {
    BitBtnBerechnenClick();
    BerichtDrucken(this, BerichtDaten());
}

// The pass's view of this window.

std::string TForm1::Dezimaltrenner() const {
    return QLocale::system().decimalPoint().toStdString();
}

QLineEdit* TForm1::Eingabefeld(TFeld feld) const {
    switch (feld) {
    case TFeld::Volumenstrom:
        return EditVolumenstrom;
    case TFeld::AKInhalt:
        return EditAKInhalt;
    case TFeld::Standzeit:
        return EditStandzeit;
    case TFeld::Kosten:
        break;
    }
    return EditKosten;
}

std::string TForm1::FeldText(TFeld feld) const {
    return Eingabefeld(feld)->text().toStdString();
}

void TForm1::SetzeFeldText(TFeld feld, const std::string& text) {
    Eingabefeld(feld)->setText(QString::fromStdString(text));
}

void TForm1::SetzeStandzeitBeschriftung(const std::string& text) {
    Label3->setText(QString::fromStdString(text));
    Label3->adjustSize();
}

int TForm1::Zeilenzahl() const {
    return StringGrid1->rowCount();
}

std::string TForm1::Zelle(int spalte, int zeile) const {
    const QTableWidgetItem* zelle = StringGrid1->item(zeile, spalte);
    return zelle != nullptr ? zelle->text().toStdString() : std::string();
}

void TForm1::SetzeZelle(int spalte, int zeile, const std::string& text) {
    if (QTableWidgetItem* zelle = StringGrid1->item(zeile, spalte)) {
        zelle->setText(QString::fromStdString(text));
    }
}

std::optional<double> TForm1::Preis() const {
    // While the price field shows no number, the result would belong to another price than
    // the one on screen.
    if (!TextZuDouble(EditEinheitspreis->text().toStdString(), Dezimaltrenner())) {
        return std::nullopt;
    }
    return LuftInGebrauch() ? AktivkohlePreisLuft : AktivkohlePreisWasser;
}

void TForm1::Informationsdialog(const std::string& text) {
    m_Meldungen->Informationsdialog(this, QString::fromStdString(text));
}

void TForm1::Meldung(const std::string& text) {
    m_Meldungen->Meldung(this, QString::fromStdString(text));
}
