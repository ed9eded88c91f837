// The main window's handlers and its side of TBerechnungsFenster. What the window looks like
// is in TessavoAktivkohleBeladungU1Beschreibung.cpp; how it is put together and which event
// runs which handler, in TessavoAktivkohleBeladungU1Aufbau.cpp.

#include "TessavoAktivkohleBeladungU1.h"

#include "Bericht.h"
#include "Bildschirm.h"
#include "Einstellungen.h"
#include "ErgebnisTabelle.h"
#include "Fensterplatz.h"
#include "FormatSignifikant.h"
#include "Geschuetzt.h"
#include "Meldungen.h"
#include "Stoffliste.h"
#include "TessavoAktivkohleBeladungInfo.h"
#include "Zahlen.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

using namespace Qt::StringLiterals;

int TabellenSchriftgroesse = 0;

namespace {
// The table as the window describes it: 490 pixels wide, with room for 15 rows (the longest
// built-in list with its headings and sums) above the results.
constexpr int TabellenBreite = 490;
constexpr int SichtbareZeilen = 15;
} // namespace

// The arrow keys on the radio buttons.

bool TForm1::AuswahlMitPfeiltaste(QRadioButton* knopf, int taste) {
    if (taste != Qt::Key_Up && taste != Qt::Key_Down && taste != Qt::Key_Left &&
        taste != Qt::Key_Right) {
        return false;
    }
    // An arrow key moves to the other button of the group and, if the focused one was
    // checked, chooses it as a click would; the selection handler then puts the focus into
    // the table. Qt's own handling would take the focus back to the button afterwards.
    const std::vector<QRadioButton*> medien = {RadioButtonLuft, RadioButtonWasser};
    const std::vector<QRadioButton*>& gruppe =
        std::find(medien.begin(), medien.end(), knopf) != medien.end() ? medien : m_Listenknoepfe;
    const auto platz = std::find(gruppe.begin(), gruppe.end(), knopf) - gruppe.begin();
    if (platz == std::ssize(gruppe)) {
        return false;
    }
    const bool zurueck = taste == Qt::Key_Up || taste == Qt::Key_Left;
    const auto anzahl = std::ssize(gruppe);
    QRadioButton* andere =
        gruppe[static_cast<std::size_t>((platz + (zurueck ? anzahl - 1 : 1)) % anzahl)];
    if (andere->isEnabled()) {
        const bool waehlen = knopf->isChecked();
        andere->setFocus(Qt::TabFocusReason);
        if (waehlen) {
            andere->click();
        }
    }
    return true;
}

// Start-up and shut-down.

void TForm1::FormCreate() {
    // The start values, replaced by the stored ones. A faulty stored value is reported and
    // keeps its start value; reading goes on.
    EinstellungenLesen(m_Einstellungen, [this](const QString& fehler) {
        m_Meldungen->Fehlerbox(this, MitSchlusspunkt(fehler));
    });
    GenauAuswahlZeigen();
    FensterPlatzieren(m_Einstellungen.Left, m_Einstellungen.Top);

    // Each text that changes runs its change handler, which stores the value read back into
    // the air value and runs a pass over the still empty working list.
    FeldwerteZeigen(m_Einstellungen.AktivkohlePreisLuft, m_Einstellungen.VolumenstromLuft,
                    m_Einstellungen.AktivkohleInhaltLuft);
    InitStofflisten();
    TabellenSchriftgroesseFestlegen();
}

void TForm1::FensterPlatzieren(std::int32_t links, std::int32_t oben) {
    // The stored place, or the start place where no screen shows enough of the title bar (a
    // monitor removed since); then moved until the whole window, "Beenden" and the results
    // included, lies on the screen. An X11 window manager puts its frame around the window
    // only after the first showing: until then the frame is not counted, and event() fits
    // the window once more when it is known.
    const TEinstellungswerte startwerte;
    m_PlatzOhneRahmen = frameGeometry().size() == size();
    move(Fensterplatz({links, oben}, frameGeometry().size(), {startwerte.Left, startwerte.Top},
                      Bildschirmflaechen()));
}

bool TForm1::event(QEvent* ereignis) {
    const bool ergebnis = QMainWindow::event(ereignis);
    if (m_PlatzOhneRahmen &&
        (ereignis->type() == QEvent::Move || ereignis->type() == QEvent::WindowActivate) &&
        frameGeometry().size() != size()) {
        m_PlatzOhneRahmen = false;
        FensterPlatzieren(pos().x(), pos().y());
        m_PlatzOhneRahmen = false;
    }
    return ergebnis;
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
    // When the stored values matched the designed field texts, no pass has run yet; the
    // results must not be the designed placeholders either way.
    NachAuswahlKlick();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Only a case from a file with unsaved changes asks first; "Abbrechen" keeps the window.
    bool schliessen = true;
    Geschuetzt(*m_Meldungen, this, [&] { schliessen = FallFreigeben(); });
    if (!schliessen) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    // The information window goes with the main window.
    if (FormInformationen != nullptr) {
        FormInformationen->hide();
    }
}

void TForm1::FormClose() {
    m_Einstellungen.Top = pos().y();
    m_Einstellungen.Left = pos().x();
    // When the settings cannot be written the user learns it once; the window closes anyway,
    // since refusing would keep the program from ever ending.
    if (const std::optional<QString> fehler = EinstellungenSchreiben(m_Einstellungen)) {
        m_Meldungen->Fehlerbox(this, MitSchlusspunkt(*fehler));
    }
}

// Medium and list selection.

void TForm1::FeldwerteZeigen(double preis, double strom, std::int32_t inhalt) {
    const std::string trenner = Dezimaltrenner();
    EditEinheitspreis->setText(QString::fromStdString(FormatPreis(preis, trenner)));
    EditVolumenstrom->setText(QString::fromStdString(FormatAllgemein(strom, trenner)));
    EditAKInhalt->setText(QString::number(inhalt));
}

void TForm1::TabelleFuerListe(TListe liste) {
    // New rows get their items too: ZellenLeeren after the row count empties them all.
    const int zeilen = TabellenZeilen(liste);
    StringGrid1->setRowCount(zeilen);
    StringGrid1->ZellenLeeren();
    // A list longer than the window has room for scrolls, with its scroll bar beside the
    // columns; every other list shows whole, as the built-in ones do.
    const bool rollen = zeilen > SichtbareZeilen;
    StringGrid1->SetzeRollbar(rollen);
    QRect ort = StringGrid1->geometry();
    ort.setHeight(TStringGrid::HoeheFuer(rollen ? SichtbareZeilen : zeilen));
    ort.setWidth(TabellenBreite + (rollen ? StringGrid1->RollleistenBreite() : 0));
    StringGrid1->setGeometry(ort);
    StringGrid1->setColumnWidth(Tabellenform::SpalteName, 126); // 125 pixels and the grid line
    TabelleEinrichten(*this, liste);
    if (const TEingabemodus modus = Eingabemodus(); modus.Genau) {
        SetzeZelle(Tabellenform::SpalteKonzentration, Tabellenform::Kopfzeilen - 1,
                   Einheitenkopf(modus, liste));
    }
    m_Stoffzeilen = ListenLaenge(liste);
    EigeneStoffeBeschriften(liste);
}

void TForm1::EigeneStoffeBeschriften(TListe liste) {
    // What the colour and the corner mark of an own entry mean, for the mouse and for a screen
    // reader.
    const auto& katalog = ListenBeschreibung(liste).Katalog;
    for (std::size_t i = 0; i < katalog.size(); ++i) {
        if (!katalog[i].Eigen) {
            continue;
        }
        QTableWidgetItem* zelle = StringGrid1->item(Tabellenform::Stoffzeile(static_cast<int>(i)),
                                                    Tabellenform::SpalteName);
        if (zelle != nullptr) {
            zelle->setToolTip(katalog[i].OhneQuelle ? u"Eigener Stoff ohne Quelle"_s
                                                    : u"Eigener Stoff"_s);
        }
    }
}

// The list buttons choose among the lists of a medium; they are open while the checked
// medium has more than one.
void TForm1::ListenauswahlFreigeben(bool frei) {
    GroupBox2->setEnabled(frei);
    for (QRadioButton* knopf : m_Listenknoepfe) {
        knopf->setEnabled(frei);
    }
}

void TForm1::RadioButtonLuftClick() {
    FeldwerteZeigen(m_Einstellungen.AktivkohlePreisLuft, m_Einstellungen.VolumenstromLuft,
                    m_Einstellungen.AktivkohleInhaltLuft);
    ListenauswahlFreigeben(KnopfListen(TMedium::Luft).size() > 1);
    // The air table, even where the water button is checked (at the first activation).
    TabelleFuerListe(GewaehlteListe(TMedium::Luft));
    ErsteKonzentrationWaehlen();
}

void TForm1::RadioButtonWasserClick() {
    FeldwerteZeigen(m_Einstellungen.AktivkohlePreisWasser, m_Einstellungen.VolumenstromWasser,
                    m_Einstellungen.AktivkohleInhaltWasser);
    ListenauswahlFreigeben(KnopfListen(TMedium::Wasser).size() > 1);
    TabelleFuerListe(ListeInGebrauch());
    ErsteKonzentrationWaehlen();
}

void TForm1::MediumKlick(TMedium medium) {
    if (medium == TMedium::Luft) {
        RadioButtonLuftClick();
    } else {
        RadioButtonWasserClick();
    }
}

QRadioButton* TForm1::Mediumknopf(TMedium medium) const {
    return medium == TMedium::Luft ? RadioButtonLuft : RadioButtonWasser;
}

std::vector<QRadioButton*> TForm1::Auswahlknoepfe() const {
    std::vector<QRadioButton*> knoepfe = {RadioButtonLuft, RadioButtonWasser};
    knoepfe.insert(knoepfe.end(), m_Listenknoepfe.begin(), m_Listenknoepfe.end());
    return knoepfe;
}

TListe TForm1::ListeInGebrauch() const {
    if (const std::optional<TListe>& eigene = m_Fall->EigeneListe()) {
        return *eigene;
    }
    return GewaehlteListe(RadioButtonLuft->isChecked() ? TMedium::Luft : TMedium::Wasser);
}

TListe TForm1::GewaehlteListe(TMedium medium) const {
    // A medium with one list needs no list button; of several, the checked button chooses,
    // and the last of them where none of its buttons is checked.
    const std::vector<TListe> listen = KnopfListen(medium);
    for (const TListe liste : listen) {
        const std::optional<int> knopf = ListenBeschreibung(liste).Knopf;
        if (knopf && static_cast<std::size_t>(*knopf) < m_Listenknoepfe.size() &&
            m_Listenknoepfe[static_cast<std::size_t>(*knopf)]->isChecked()) {
            return liste;
        }
    }
    return listen.back();
}

std::vector<TListe> TForm1::KnopfListen(TMedium medium) const {
    const std::vector<TListe> alle = ListenDesMediums(medium);
    std::vector<TListe> listen;
    for (const TListe liste : alle) {
        if (ListenBeschreibung(liste).Knopf) {
            listen.push_back(liste);
        }
    }
    if (listen.empty() && !alle.empty()) {
        listen.push_back(alle.front());
    }
    return listen;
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
    StringGrid1->setCurrentCell(Tabellenform::ErsteStoffzeile, Tabellenform::SpalteKonzentration,
                                QItemSelectionModel::ClearAndSelect);
    StringGrid1->setFocus();
}

void TForm1::NachAuswahlKlick() {
    // What a pass over the new table of zeros shows: the passes run by the field changes of
    // a selection computed over the previous list's table (or none ran, at start-up when the
    // fields already held their texts), and their results do not belong beside it.
    EditStandzeit->setText(u"-"_s);
    EditKosten->setText(u"-"_s);
    if (const std::optional<std::int32_t> inhalt =
            TextZuInteger(EditAKInhalt->text().toStdString())) {
        SetzeStandzeitBeschriftung(StandzeitBeschriftung(*inhalt));
    }
}

// Input handling.

// The change handler the three input fields share: an empty text is left alone; a text that
// converts is stored as the value of the checked medium and the table is computed again;
// any other text gets the field's message and changes nothing.
template <class T, class Umwandlung>
void TForm1::FeldUebernehmen(const QLineEdit* feld, Umwandlung umwandeln, T& luft, T& wasser,
                             const QString& fehlertext) {
    const QString text = feld->text();
    if (Eingabemodus().Genau) {
        // No box and no value kept from before: the pass marks an empty or faulty field and
        // shows no results while it is.
        if (const std::optional<T> wert = umwandeln(text.toStdString())) {
            (LuftInGebrauch() ? luft : wasser) = *wert;
        }
        BitBtnBerechnenClick();
        return;
    }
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
        m_Einstellungen.VolumenstromLuft, m_Einstellungen.VolumenstromWasser,
        u"Fehler beim Erkennen der Zahl des Volumenstroms"_s);
}

void TForm1::EditAKInhaltChange() {
    FeldUebernehmen(EditAKInhalt, TextZuInteger, m_Einstellungen.AktivkohleInhaltLuft,
                    m_Einstellungen.AktivkohleInhaltWasser,
                    u"Bitte eine ganze Zahle für den Aktivkohleinhalt eingeben"_s);
}

void TForm1::EditEinheitspreisChange() {
    FeldUebernehmen(
        EditEinheitspreis,
        [this](const std::string& t) { return TextZuDouble(t, Dezimaltrenner()); },
        m_Einstellungen.AktivkohlePreisLuft, m_Einstellungen.AktivkohlePreisWasser,
        QString::fromUtf8(PreisFehlertext));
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

namespace {
// The concentration cells: the concentration column of the rows of the list set up.
bool IstKonzentrationszelle(int spalte, int zeile, int stoffe) {
    return spalte == Tabellenform::SpalteKonzentration && zeile >= Tabellenform::ErsteStoffzeile &&
           zeile < Tabellenform::Stoffzeile(stoffe);
}
} // namespace

void TForm1::KonzentrationenEinfuegen(const QString& text) {
    if (BenanntEinfuegen(text)) {
        return;
    }
    const int spalte = StringGrid1->currentColumn();
    const int start = StringGrid1->currentRow();
    if (!IstKonzentrationszelle(spalte, start, m_Stoffzeilen)) {
        return;
    }
    const std::vector<std::string> werte = ErsteZellenJeZeile(text.toStdString());
    if (werte.empty()) {
        return;
    }
    // From the current cell downwards, as far as the list reaches.
    int zeile = start;
    for (const std::string& wert : werte) {
        if (!IstKonzentrationszelle(spalte, zeile, m_Stoffzeilen)) {
            break;
        }
        SetzeZelle(spalte, zeile++, wert);
    }
    BitBtnBerechnenClick();
}

void TForm1::KonzentrationenLoeschen() {
    bool geaendert = false;
    for (QTableWidgetItem* zelle : StringGrid1->selectedItems()) {
        if (IstKonzentrationszelle(zelle->column(), zelle->row(), m_Stoffzeilen)) {
            zelle->setText(u"0"_s);
            geaendert = true;
        }
    }
    if (geaendert) {
        BitBtnBerechnenClick();
    }
}

void TForm1::BitBtnBerechnenClick() {
    const bool vorher = m_ImDurchlauf;
    m_ImDurchlauf = true;
    const TEingabemodus modus = Eingabemodus();
    TDurchlaufWerte werte = BerechnungsDurchlauf(*this, modus);
    m_Fall->DurchlaufSpeichern(TDurchlaufStand(*this, ListeInGebrauch(), modus, std::move(werte)));
    EingabefehlerZeigen();
    m_ImDurchlauf = vorher;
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
    if (const auto fehler = BerichtDrucken(this, BerichtDaten()))
        m_Meldungen->Fehlerbox(this, *fehler);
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
    return LuftInGebrauch() ? m_Einstellungen.AktivkohlePreisLuft
                            : m_Einstellungen.AktivkohlePreisWasser;
}

void TForm1::Informationsdialog(const std::string& text) {
    m_Meldungen->Informationsdialog(this, QString::fromStdString(text));
}

void TForm1::Meldung(const std::string& text) {
    m_Meldungen->Meldung(this, QString::fromStdString(text));
}
