#pragma once
// The main window. It holds the last valid price, flow and carbon mass of each medium (air
// and water) and shows the values of the checked medium in the three input fields. Every
// change of a field's text is converted, stored into the checked medium and followed by a
// calculation pass; so are leaving the flow or carbon-mass field, Up/Down/Enter and any mouse
// press in the table, "Berechnen" and both reports. The pass itself lives in calc/ and reaches
// the widgets through the TBerechnungsFenster interface implemented here.
//
// Re-entry: setting a field's text from the program runs its change handler (and a pass)
// before setText returns. This happens at start-up, when a medium or list is chosen, and
// inside a pass that cannot read the flow (it writes "100" into the flow field, whose handler
// runs a complete nested pass). Handlers and the pass are written to be entered that way.
//
// Cases as files (the "Datei" menu, TessavoAktivkohleBeladungU1Datei.cpp): a case is opened by
// choosing its medium and list as a user's click would, typing its fields and concentrations
// and running one pass; saving runs a pass and writes what the window then shows. Only while
// the window holds a case from a file does closing or replacing it ask about changes.
//
// The case document (faelle/FallDokument.h): what the case is beside the fields' and the
// table's texts (the own list shown and its definition, filter and carbon, project data, the
// file and its state) and the last pass, kept after every pass as a copy of what it left in the
// window. The side windows, the dialogs' results and the reports go through the document and
// TFallFenster; none of them reads this window's widgets.

#include "Berechnung.h"
#include "Einstellungswerte.h"
#include "Fall.h"
#include "FallDokument.h"
#include "FallFenster.h"
#include "Konkurrenz.h"

#include <QMainWindow>
#include <QRect>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidgetItem;
class TDateiDialoge;
class TFormInformationen;
class TMeldungen;
class TStoffbibliothek;
class TStringGrid;
class TZellenDelegate;
struct TBerichtDaten;

// Point size of the table's cell font: 9, or 8 on a screen of more than 100 pixels per inch.
// 0 until the main window's start-up sets it.
extern int TabellenSchriftgroesse;

// The table font size for a screen of `pixelProZoll` pixels per inch.
int TabellenSchriftgroesseFuer(double pixelProZoll);

class TForm1 : public QMainWindow, public TBerechnungsFenster, public TFallFenster {
    Q_OBJECT
    // The case this window shows. First of the members, so that those below can refer to it.
    std::unique_ptr<TFallDokument> m_Fall;

public:
    // `meldungen` shows the message boxes; without one the window uses modal QMessageBoxes.
    explicit TForm1(TMeldungen* meldungen = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    // The controls, named as in the window description.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Image2 = nullptr; // invisible; the printed report draws the vector logo itself
    QLabel* Label6 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label15 = nullptr;
    QLineEdit* EditVolumenstrom = nullptr;
    QPushButton* BitBtnDrucken = nullptr;
    QPushButton* BitBtnBeenden = nullptr;
    QLineEdit* EditAKInhalt = nullptr;
    QLineEdit* EditStandzeit = nullptr;
    QPushButton* BitBtnHilfe = nullptr;
    QPushButton* BitBtnKopieren = nullptr;
    QPushButton* BitBtnBerechnen = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButtonLuft = nullptr;
    QRadioButton* RadioButtonWasser = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* RadioButtonCKWBTX = nullptr;
    QRadioButton* RadioButtonPAK = nullptr;
    TStringGrid* StringGrid1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* LabelWebseiten = nullptr;
    QLabel* LabelEmail = nullptr;
    QLabel* Image1 = nullptr;
    QLineEdit* EditKosten = nullptr;
    QLineEdit* EditEinheitspreis = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Optionen1 = nullptr;
    QAction* Hilfezeilenabschalten1 = nullptr;
    // The filter and the carbon of the case for the breakthrough curves ("Filter und Kohle…"),
    // as the document holds them.
    const std::optional<TDurchbruchEingabe>& FilterKohle;

    // The "Datei" menu, left of "Optionen".
    QMenu* Datei1 = nullptr;
    QAction* Neu1 = nullptr;
    QAction* Oeffnen1 = nullptr;
    QMenu* ZuletztGeoeffnet1 = nullptr;
    QAction* Speichern1 = nullptr;
    QAction* SpeichernUnter1 = nullptr;
    QAction* AlsPdfSpeichern1 = nullptr;
    QAction* Druckvorschau1 = nullptr;
    QAction* Drucken1 = nullptr;
    QAction* Beenden1 = nullptr;

    // The exact input mode (TessavoAktivkohleBeladungU1Genau.cpp): its entries in "Optionen"
    // and the status line below the table that names what is faulty while the mode is on.
    QAction* GenaueEingabe1 = nullptr;
    QMenu* Laborwerte1 = nullptr;
    QMenu* EinheitWasser1 = nullptr;
    QMenu* EinheitLuft1 = nullptr;
    QLabel* LabelEingabefehler = nullptr;
    // The "Stoffliste" menu: the user's own lists from the substance library, read when the
    // menu is about to show (U1MenuStoffliste.cpp).
    QMenu* Stoffliste1 = nullptr;

    // The information window, made at the first click on "Hilfe und Info": a top-level window
    // without parent, owned and deleted by this window; hidden, not destroyed, when the user
    // closes it.
    TFormInformationen* FormInformationen = nullptr;

    // Start-up and shut-down.
    void FormCreate();
    void FormActivate();
    void FormClose();

    // Medium and list selection.
    void RadioButtonLuftClick();
    void RadioButtonWasserClick();
    void RadioButtonCKWBTXClick();
    void RadioButtonPAKClick();
    void ErsteKonzentrationWaehlen();
    // The list the table shows: an own list chosen from the "Stoffliste" menu until a medium or
    // list button is chosen; else air when its button is checked, otherwise the checked water
    // list. Everything that depends on the medium or the list asks this.
    TListe ListeInGebrauch() const;
    // Loads a list of the list table that has no button, as a list button loads its list: the
    // medium's values into the fields, the table set up for the list, one pass.
    void EigeneListeWaehlen(TListe liste);
    // Reads the user's substance library again and fills the "Stoffliste" menu from it.
    void StofflistenMenueFuellen();
    // The medium buttons and the list buttons, one list button for each list of the list
    // table that has a button place, in the order of the places.
    std::vector<QRadioButton*> Auswahlknoepfe() const;
    // TFallFenster: the case this window shows, with its last pass, for its side windows.
    TFallDokument& Fall() const override { return *m_Fall; }
    QWidget& Hauptfenster() override { return *this; }
    QRect Ergebnisbereich() const override;
    // What the last pass over this window computed.
    const TDurchlaufWerte& LetzterDurchlauf() const { return m_Fall->DurchlaufWerte(); }

    // The exact input mode as the pass takes it: on or off, what "< x" counts as, and the unit
    // of the medium in use. Each setter stores the choice and runs a pass.
    TEingabemodus Eingabemodus() const;
    void GenaueEingabeSetzen(bool an);
    void LaborwertSetzen(TLaborwert laborwert);
    void EinheitSetzen(TMedium medium, int platz);
    // Why the concentration cell of this row is faulty, after the last pass in the mode.
    QString Zellfehler(int zeile) const;

    // Input handling.
    void EditVolumenstromChange();
    void EditAKInhaltChange();
    void EditEinheitspreisChange();
    void EditVolumenstromExit();
    void EditAKInhaltExit();
    void EditStandzeitClick();
    void BitBtn5Click();
    void StringGrid1KeyDown(int key);
    void StringGrid1MouseDown();
    // Pasting and deleting as in a spreadsheet: only the concentration cells take the text,
    // followed by one pass.
    void KonzentrationenEinfuegen(const QString& text);
    void KonzentrationenLoeschen();

    // The calculation pass.
    void BitBtnBerechnenClick();

    // Reports.
    void BitBtnKopierenClick();
    void BitBtnDruckenClick();
    TBerichtDaten BerichtDaten() const;

    // Cell drawing, help and links (TessavoAktivkohleBeladungU1Zeichnen.cpp and
    // TessavoAktivkohleBeladungU1Hilfe.cpp). `Rect` is the cell without its grid lines.
    void StringGrid1DrawCell(QPainter* painter, int ACol, int ARow, const QRect& Rect,
                             bool gdSelected);
    void Hilfezeilenabschalten1Click();
    void BitBtnHilfeClick();
    void LabelWebseitenClick();
    void LabelEmailClick();

    // Cases as files. The handlers that save return whether the case was written.
    void Neu1Click();
    void Oeffnen1Click();
    bool Speichern1Click();
    bool SpeichernUnter1Click();
    void AlsPdfSpeichern1Click();
    void Druckvorschau1Click();
    // Opens a case file; a faulty one is reported and leaves the window exactly as it was.
    // True when the case was applied.
    bool FallOeffnen(const QString& datei);
    // Runs a pass and writes the window's case to `datei`; a failure is reported.
    bool FallSpeichern(const QString& datei);
    // Chooses the case's medium and list, types its fields and concentrations, runs one pass.
    void FallAnwenden(const TFall& fall);
    // The file the window's case was opened from or saved to; empty for none.
    QString FallDatei() const { return m_Fall->Datei(); }
    // Whether the inputs differ from the case as last opened or saved (false without a file).
    bool FallGeaendert() const;
    // Replaces the file dialogs and the unsaved-changes question (tests answer them).
    void SetzeDateiDialoge(TDateiDialoge* dialoge) { m_Dialoge = dialoge; }
    TDateiDialoge& DateiDialoge() const { return *m_Dialoge; }
    TMeldungen& Meldungen() const { return *m_Meldungen; }
    // The project data of the window's case: opened and saved with it, none for a new case.
    const std::optional<TProjektdaten>& Projekt() const { return m_Fall->Projekt(); }
    void SetzeProjekt(const std::optional<TProjektdaten>& projekt) {
        m_Fall->SetzeProjekt(projekt);
    }
    // The case the window holds after its last pass, with its project data and the definition
    // of an own list it shows.
    std::variant<TFall, QString> FensterFall() const;

    // The per-medium values, read-only for tests and reports.
    double PreisWasser() const { return m_Einstellungen.AktivkohlePreisWasser; }
    double PreisLuft() const { return m_Einstellungen.AktivkohlePreisLuft; }
    double StromWasser() const { return m_Einstellungen.VolumenstromWasser; }
    double StromLuft() const { return m_Einstellungen.VolumenstromLuft; }
    std::int32_t InhaltWasser() const { return m_Einstellungen.AktivkohleInhaltWasser; }
    std::int32_t InhaltLuft() const { return m_Einstellungen.AktivkohleInhaltLuft; }

    // TBerechnungsFenster: the pass's view of this window.
    std::string Dezimaltrenner() const override;
    std::string FeldText(TFeld feld) const override;
    void SetzeFeldText(TFeld feld, const std::string& text) override;
    void SetzeStandzeitBeschriftung(const std::string& text) override;
    int Zeilenzahl() const override;
    std::string Zelle(int spalte, int zeile) const override;
    void SetzeZelle(int spalte, int zeile, const std::string& text) override;
    std::optional<double> Preis() const override;
    void Informationsdialog(const std::string& text) override;
    void Meldung(const std::string& text) override;

signals:
    // After every calculation pass, also one that ended early or ran nested in another.
    void Berechnet();

protected:
    bool event(QEvent* ereignis) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    // The event filter's jobs on the service-life field, the links and the radio buttons.
    bool IstLink(const QObject* objekt) const;
    bool TasteGefiltert(QObject* objekt, const QKeyEvent* taste);
    bool LinkMitFokusrahmenGemalt(QObject* objekt, QEvent* event);
    void KlickBeimLoslassen(QObject* objekt, const QMouseEvent* maus);

    // The set-up, in the order the constructor runs it.
    void FensterEinrichten();
    void SteuerelementeErzeugen();
    void FuerVorleserBenennen();
    void MenueErzeugen();
    void ErgebnistabelleEinrichten();
    void TabReihenfolgeFestlegen();
    void GroesseFestlegen();
    void VerbindungenHerstellen();
    // Cases as files.
    void DateiMenueErzeugen();
    // The exact input mode.
    void GenauMenueErzeugen();
    void GenauAuswahlZeigen();
    void EingabefehlerZeigen();
    void KonzentrationGetippt(const QTableWidgetItem* zelle);
    // Pastes a block of names and values into the rows of the named substances; false for any
    // other text (see BenannterBlock).
    bool BenanntEinfuegen(const QString& text);
    void StofflistenMenueErzeugen();
    // Whether the own list shown has the constants of the case file it came with, and the
    // user's library has none or other ones under its name (read by StofflistenMenueFuellen).
    bool ListeAusDemFallGezeigt() const;
    // The entries for the side windows and the dialog "Filter und Kohle"
    // (TessavoAktivkohleBeladungU1Nebenfenster.cpp).
    void DurchbruchMenueErzeugen();
    void FilterKohleMenueErzeugen();
    void KurvenMenueErzeugen();
    // The lists of a medium that its buttons choose among: those with a button place, or the
    // medium's first list where none has one.
    std::vector<TListe> KnopfListen(TMedium medium) const;
    // After a click on an already checked medium or list button while an own list is shown:
    // back to the button's list.
    void AuswahlZurueck(const std::function<void()>& handler);
    // The mode a case from a file is shown in: its own, or off for a case saved without it.
    void GenauAusFall(const TFall& fall);
    void FallAblageEinrichten();
    void ZuletztGeoeffnetZeigen();
    void ZuletztGeoeffnetWaehlen(const QString& datei);
    bool FallFreigeben();
    void ListeWaehlen(TListe liste);
    QString FallDialogName() const;
    // Says once which own entries of a case the user's library holds with other constants.
    void AbweichungenMelden(const TEigeneListe& eigene, bool mitKurven);

    void TabellenSchriftgroesseFestlegen();
    bool LuftInGebrauch() const;
    void FeldwerteZeigen(double preis, double strom, std::int32_t inhalt);
    void TabelleFuerListe(TListe liste);
    void EigeneStoffeBeschriften(TListe liste);
    void NachAuswahlKlick();
    void FokusGewechselt(QWidget* alt, QWidget* neu);
    void TabReihenfolgeDerAuswahl();
    bool AuswahlMitPfeiltaste(QRadioButton* knopf, int taste);
    void WeitereListenknoepfeErzeugen();
    QRadioButton* Mediumknopf(TMedium medium) const;
    // The list of the medium that the list buttons choose.
    TListe GewaehlteListe(TMedium medium) const;
    // The selection handler of the medium's button, which sets the table up for the list.
    void MediumKlick(TMedium medium);
    void ListenauswahlFreigeben(bool frei);
    void FensterPlatzieren(std::int32_t links, std::int32_t oben);
    QLineEdit* Eingabefeld(TFeld feld) const;
    template <class T, class Umwandlung>
    void FeldUebernehmen(const QLineEdit* feld, Umwandlung umwandeln, T& luft, T& wasser,
                         const QString& fehlertext);

    // Price, flow and carbon mass of each medium, kept while the window is open and stored at
    // close; the position members are filled only then.
    TEinstellungswerte m_Einstellungen;

    std::unique_ptr<TMeldungen> m_EigeneMeldungen;
    TMeldungen* m_Meldungen = nullptr;
    TZellenDelegate* m_Delegate = nullptr;
    bool m_ErsteAktivierungErledigt = false;
    // Set while the window was placed without knowing its frame (see event()).
    bool m_PlatzOhneRahmen = false;
    QMetaObject::Connection m_FokusVerbindung;
    std::vector<QRadioButton*> m_Listenknoepfe; // by button place
    int m_Stoffzeilen = 0; // substance rows of the list set up; none before the first
    std::unique_ptr<TStoffbibliothek> m_Bibliothek; // read when the menu first shows
    QString m_BibliotheksStand;                     // time and size of the file when it was read

    // Set while a pass and the marking of its faults run: what they write into the table is
    // no typing.
    bool m_ImDurchlauf = false;
    std::map<int, QString> m_Zellfehler; // by table row

    std::unique_ptr<TDateiDialoge> m_EigeneDialoge;
    TDateiDialoge* m_Dialoge = nullptr;
};

// The breakthrough order of the window's last pass, as its window "Durchbruchsreihenfolge"
// shows it.
std::optional<TKonkurrenzErgebnis> KonkurrenzDesDurchlaufs(const TForm1& fenster);
