// The main window as the user sees it: caption, icon and font, the table of its controls, the
// menu, the tab order and the size. Places and sizes are in pixels.

#include "Berichtstext.h"
#include "DurchbruchFenster.h"
#include "ErgebnisTabelle.h"
#include "Fensterbeschreibung.h"
#include "FilterKohleDialog.h"
#include "Hersteller.h"
#include "KurvenFenster.h"
#include "LinkZugang.h"
#include "Stoffliste.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QAction>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace {

// The client area below the menu bar.
constexpr int ClientBreite = 664;
constexpr int ClientHoehe = 472;

// The medium and list buttons carry the names the list table gives media and lists; a list
// button, the name of the list at its place.
QString Beschriftung(TMedium medium) {
    return QString::fromUtf8(MediumName(medium));
}
QString Listenknopftext(int knopf) {
    const std::optional<TListe> liste = ListeZumKnopf(knopf);
    return liste ? QString::fromStdString(ListenBeschreibung(*liste).Name) : QString();
}

// A list button beyond the two of the description lies one row of buttons further down.
constexpr int ListenknopfAbstand = 16;

} // namespace

void TForm1::FensterEinrichten() {
    setWindowTitle(QString::fromUtf8(Hauptfenstertitel));
    QIcon symbol;
    // The sizes window lists, task bars and title bars ask for, also on dense screens.
    for (const int groesse : {16, 24, 32, 48, 64, 96, 128}) {
        symbol.addFile(u":/icon-%1.png"_s.arg(groesse), QSize(groesse, groesse));
    }
    setWindowIcon(symbol);
    setFont(Schrift(TSchrift::Fenster));
}

void TForm1::SteuerelementeErzeugen() {
    auto* client = new QWidget(this);
    client->setFixedSize(ClientBreite, ClientHoehe);
    setCentralWidget(client);

    // Each row makes its control inside the client area, a group box or the panel, in this
    // order, which is also the order in which they lie on top of each other. Place and size
    // are relative to the holder. A button's hint shows while the user has hints switched on;
    // the e-mail label keeps its link as its hint.
    using enum TSchrift;
    using namespace Merkmal;
    // clang-format off
    Beschreiben({
        // control                          place and size        font       properties                text, hint, picture
        {Neu(Label1, client),               {240,   8, 117,  15}, Fenster,   Keine,                    QString::fromUtf8(VolumenstromBeschriftungText)},
        {Neu(Label2, client),               {392,   8, 115,  15}, Fenster,   Keine,                    QString::fromUtf8(AKInhaltBeschriftungText)},
        {Neu(Label3, client),               { 16, 403, 292,  15}, Fenster,   Keine,                    u"Standzeit bis zum Durchbruch bei einem AK-Inhalt von "_s},
        {Neu(Label5, client),               {432, 395,  33,  20}, Gross,     Keine,                    u"Tage"_s},
        {Neu(Image2, client),               {360, 328,  25,  25}, Fenster,   Unsichtbar},
        {Neu(Label6, client),               { 16, 432, 222,  15}, Fenster,   Keine,                    u"Kosten für Aktivkohle bei einem Preis von "_s},
        {Neu(Label13, client),              {432, 427,  62,  20}, Gross,     Keine,                    u"Euro/Jahr"_s},
        {Neu(Label15, client),              {292, 431,  42,  15}, Fenster,   Keine,                    u"Euro/kg"_s},
        {Neu(EditVolumenstrom, client),     {272,  32,  49,  28}, Gross,     Keine,                    u"100"_s},
        {Neu(BitBtnDrucken, client),        {529, 295, 121,  33}, Gross,     Keine,                    u"Drucken"_s, u"auf den Standarddrucker"_s, u":/drucker.png"_s},
        {Neu(BitBtnBeenden, client),        {529, 424, 121,  33}, Gross,     Keine,                    u"Beenden"_s, {}, u":/beenden.png"_s},
        {Neu(EditAKInhalt, client),         {424,  32,  49,  28}, Gross,     Keine,                    u"80"_s},
        {Neu(EditStandzeit, client),        {360, 387,  65,  28}, GrossFett, NurLesen | NurKlickFokus, u"0"_s},
        {Neu(BitBtnHilfe, client),          {529, 335, 121,  33}, Gross,     Keine,                    u"Hilfe und Info"_s, {}, u":/hilfe.png"_s},
        {Neu(BitBtnKopieren, client),       {529, 255, 121,  33}, Gross,     Keine,                    u"Kopieren"_s, u"in die Windows-Zwischenablage kopieren"_s, u":/kopieren.png"_s},
        {Neu(BitBtnBerechnen, client),      {529, 215, 121,  33}, Gross,     Keine,                    u"Berechnen"_s, u"Tabelle berechnen"_s, u":/rechner.png"_s},
        {Neu(Memo1, client),                {471, 374,  33,  25}, Fenster,   Unsichtbar},
        {Neu(GroupBox1, client),            {  8,   0,  97,  57}, Fenster,   Keine},
        {Neu(RadioButtonLuft, GroupBox1),   {  8,  16,  57,  17}, Fenster,   Gewaehlt,                 Beschriftung(TMedium::Luft)},
        {Neu(RadioButtonWasser, GroupBox1), {  8,  32,  73,  17}, Fenster,   Keine,                    Beschriftung(TMedium::Wasser)},
        {Neu(GroupBox2, client),            {112,   0, 113,  57}, Fenster,   Gesperrt},
        {Neu(RadioButtonCKWBTX, GroupBox2), {  8,  16,  97,  17}, Fenster,   Gewaehlt | Gesperrt,      Listenknopftext(0)},
        {Neu(RadioButtonPAK, GroupBox2),    {  8,  32,  97,  17}, Fenster,   Gesperrt,                 Listenknopftext(1)},
        {Neu(StringGrid1, client),          {  8,  63, 490, 305}, Fenster,   Keine},
        {Neu(Panel1, client),               {528,   0, 139, 193}, Fenster,   Erhaben},
        {Neu(Label7, Panel1),               {  4,  60,  86,  15}, Arial,     Keine,                    Hersteller::NamensteilEins},
        {Neu(Label8, Panel1),               {  4,  76, 106,  15}, Arial,     Keine,                    Hersteller::NamensteilZwei},
        {Neu(Label9, Panel1),               {  4,  92, 101,  15}, Arial,     Keine,                    Hersteller::Strasse},
        {Neu(Label10, Panel1),              {  4, 108,  90,  15}, Arial,     Keine,                    Hersteller::Ort},
        {Neu(Label11, Panel1),              {  4, 124, 107,  15}, Arial,     Keine,                    u"Tel. "_s + Hersteller::Telefon},
        {Neu(Label12, Panel1),              {  4, 140, 114,  15}, Arial,     Keine,                    u"Fax "_s + Hersteller::Fax},
        {Neu(LabelWebseiten, Panel1),       {  4, 156, 117,  15}, ArialLink, Blau | Handzeiger,        Hersteller::Webseite},
        {Neu(LabelEmail, Panel1),           {  4, 172,  91,  15}, ArialLink, Blau,                     Hersteller::Email, u"mailto:"_s + Hersteller::Email},
        {Neu(Image1, Panel1),               {  4,   2, 113,  57}, Fenster,   Keine,                    {}, {}, u":/logo-panel.png"_s},
        {Neu(EditKosten, client),           {360, 419,  65,  28}, GrossFett, Keine,                    u"0"_s},
        {Neu(EditEinheitspreis, client),    {244, 424,  33,  23}, Fenster,   Keine,                    u"2,50"_s},
    });
    // clang-format on
    WeitereListenknoepfeErzeugen();
}

void TForm1::WeitereListenknoepfeErzeugen() {
    // Every list of the list table that has a button place gets a button; the places beyond
    // the described two stack below them, and the group grows with them.
    m_Listenknoepfe = {RadioButtonCKWBTX, RadioButtonPAK};
    for (int knopf = static_cast<int>(m_Listenknoepfe.size()); ListeZumKnopf(knopf); ++knopf) {
        QRadioButton* neu = new QRadioButton(GroupBox2);
        const QRect vorher = m_Listenknoepfe.back()->geometry();
        neu->setGeometry(vorher.translated(0, ListenknopfAbstand));
        neu->setFont(RadioButtonPAK->font());
        neu->setText(Listenknopftext(knopf));
        neu->setEnabled(RadioButtonPAK->isEnabled());
        GroupBox2->resize(GroupBox2->width(), GroupBox2->height() + ListenknopfAbstand);
        m_Listenknoepfe.push_back(neu);
    }
}

void TForm1::FuerVorleserBenennen() {
    // What a screen reader says for each control. A field with a caption of its own beside it
    // is named by that caption; the fields inside a sentence, the groups, the table and the
    // logo get a name of their own. Buttons, radio buttons and links are named by their text.
    Label1->setBuddy(EditVolumenstrom);
    Label2->setBuddy(EditAKInhalt);
    const std::pair<QWidget*, QString> namen[] = {
        {EditEinheitspreis, u"Preis [Euro/kg]"_s},
        {EditStandzeit, u"Standzeit bis zum Durchbruch [Tage]"_s},
        {EditKosten, u"Kosten für Aktivkohle [Euro/Jahr]"_s},
        {GroupBox1, u"Medium"_s},
        {GroupBox2, u"Stoffliste"_s},
        {StringGrid1, u"Konzentrationen und Ergebnisse"_s},
        {Panel1, u"Hersteller"_s},
        {Image1, u"Logo "_s + Hersteller::Firmenname},
    };
    for (const auto& [element, name] : namen) {
        element->setAccessibleName(name);
    }
    // The two links are reached with Tab and opened with Return or Space, as with the mouse.
    for (QLabel* link : {LabelWebseiten, LabelEmail}) {
        link->setFocusPolicy(Qt::StrongFocus);
        AlsLinkKennzeichnen(link);
    }
}

void TForm1::MenueErzeugen() {
    MainMenu1 = menuBar();
    Optionen1 = MainMenu1->addMenu(u"Optionen"_s);
    // Checked: the hints are switched off at start.
    Hilfezeilenabschalten1 = Optionen1->addAction(u"Hilfezeilen abschalten"_s);
    Hilfezeilenabschalten1->setCheckable(true);
    Hilfezeilenabschalten1->setChecked(true);
    DurchbruchMenueErzeugen();
    GenauMenueErzeugen();
    StofflistenMenueErzeugen();
    FilterKohleMenueErzeugen();
    KurvenMenueErzeugen();
}

void TForm1::TabReihenfolgeFestlegen() {
    // Of each group only the checked button is a tab stop.
    QList<QWidget*> tabReihenfolge = {
        EditVolumenstrom,  EditAKInhalt,      BitBtnBerechnen, BitBtnKopieren,
        BitBtnDrucken,     BitBtnHilfe,       BitBtnBeenden,   RadioButtonLuft,
        RadioButtonWasser, RadioButtonCKWBTX, RadioButtonPAK,  StringGrid1,
        EditKosten,        EditEinheitspreis, LabelWebseiten,  LabelEmail};
    // Further list buttons follow the described ones.
    for (std::size_t i = 2; i < m_Listenknoepfe.size(); ++i) {
        tabReihenfolge.insert(tabReihenfolge.indexOf(StringGrid1), m_Listenknoepfe[i]);
    }
    for (qsizetype i = 1; i < tabReihenfolge.size(); ++i) {
        setTabOrder(tabReihenfolge[i - 1], tabReihenfolge[i]);
    }
    TabReihenfolgeDerAuswahl();
}

void TForm1::TabReihenfolgeDerAuswahl() {
    for (QRadioButton* knopf : Auswahlknoepfe()) {
        knopf->setFocusPolicy(knopf->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void TForm1::GroesseFestlegen() {
    // The client area is fixed; the menu bar lies above it.
    setFixedSize(ClientBreite, ClientHoehe + MainMenu1->sizeHint().height());
}
