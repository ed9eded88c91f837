/*
 * Shows and edits a library of substances and named lists in one window. The table shows
 * m_Gezeigt, filtered pointers into m_Bibliothek; choosing a row copies the entry into m_Entwurf,
 * which the form edits field by field. Saving, deleting, undoing and importing change m_Bibliothek
 * first and then go through Schreiben, which writes the file and refills the table and the list
 * choice. m_Eingebaut marks a built-in entry in the form and switches its editing off; m_AlterName
 * and m_ListeAlt hold the names under which the shown entry and list are stored.
 */
#include "StoffbibliothekFenster.h"

#include "BibliotheksDatei.h"
#include "SicheresSchreiben.h"
#include "StoffCsv.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The label of each field in the form, in the file's order (the medium has a choice of its own).
struct TFeldFeld {
    TStoffFeld Feld;
    // The ampersand marks the letter for the keyboard shortcut; Aufbauen strips it for the
    // accessible name.
    const char* Beschriftung;
};
constexpr TFeldFeld FormFelder[] = {
    {TStoffFeld::Name, "&Name"},
    {TStoffFeld::K, "&K"},
    {TStoffFeld::N, "N (&Exponent)"},
    {TStoffFeld::Cas, "&CAS-Nr."},
    {TStoffFeld::Formel, "Summen&formel"},
    {TStoffFeld::Molmasse, "&Molmasse [g/mol]"},
    {TStoffFeld::Molvolumen, "Mol&volumen [cm³/mol]"},
    {TStoffFeld::CMin, "c min (Messbereich)"},
    {TStoffFeld::CMax, "c max (Messbereich)"},
    {TStoffFeld::Temperatur, "&Temperatur [°C]"},
    {TStoffFeld::Kohle, "&Aktivkohle"},
    {TStoffFeld::Quelle, "&Quelle (Zitat oder DOI)"},
    {TStoffFeld::Notiz, "N&otiz"},
};

// The table's columns.
const QStringList Spalten = {u"Name"_s, u"Medium"_s, u"K"_s, u"N"_s, u"CAS-Nr."_s, u"Quelle"_s};

// The constexpr table holds plain char text, and labels such as "[cm³/mol]" go beyond ASCII, so
// they are decoded as UTF-8 on use.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

TStoffbibliothekFenster::TStoffbibliothekFenster(QWidget* eltern, const QString& pfad)
    : QWidget(eltern, Qt::Window), m_Datei(pfad) {
    setWindowTitle(u"Stoffbibliothek"_s);
    // Closing the window deletes it, so it must be created with new, and a plain pointer to it
    // dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    Aufbauen();
    // Needs the widgets from Aufbauen, and must precede NeuerStoff: the unit choice beside K is
    // still empty and gets its items only through the signal of ComboMedium.
    Verbinden();
    TBibliotheksDatei::TLaden geladen = m_Datei.Laden();
    m_Bibliothek = std::move(geladen.Bibliothek);
    LabelStatus->setText(geladen.Meldung);
    ListenAuswahlFuellen({});
    FilterAnwenden();
    NeuerStoff();
    // Comes last because NeuerStoff puts the focus on the name field.
    EditFilter->setFocus();
}

// Asked of the system locale at each use, so the form's texts are written and read with the same
// separator: "," on a German system, "." on an English one.
QString TStoffbibliothekFenster::Trenner() const {
    return QLocale::system().decimalPoint();
}

void TStoffbibliothekFenster::Aufbauen() {
    // Most widgets below are created without a parent; the layouts, which hang on this window,
    // hand them to it, and it deletes them with itself.
    auto* gesamt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    gesamt->addLayout(oben, 1);

    // The entries with their filter.
    auto* links = new QVBoxLayout;
    oben->addLayout(links, 3);
    auto* filterZeile = new QHBoxLayout;
    auto* filterBeschriftung = new QLabel(u"&Suchen:"_s);
    EditFilter = new QLineEdit;
    EditFilter->setPlaceholderText(u"Name oder CAS-Nr."_s);
    EditFilter->setAccessibleName(u"Suchen nach Name oder CAS-Nummer"_s);
    filterBeschriftung->setBuddy(EditFilter);
    ComboFilterMedium = new QComboBox;
    ComboFilterMedium->addItems({u"Alle Medien"_s, u"Luft"_s, u"Wasser"_s});
    ComboFilterMedium->setAccessibleName(u"Nur Stoffe dieses Mediums"_s);
    filterZeile->addWidget(filterBeschriftung);
    filterZeile->addWidget(EditFilter, 1);
    filterZeile->addWidget(ComboFilterMedium);
    links->addLayout(filterZeile);
    TabelleStoffe = new QTableWidget(0, static_cast<int>(Spalten.size()));
    TabelleStoffe->setHorizontalHeaderLabels(Spalten);
    TabelleStoffe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabelleStoffe->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabelleStoffe->setSelectionMode(QAbstractItemView::SingleSelection);
    TabelleStoffe->verticalHeader()->hide();
    TabelleStoffe->horizontalHeader()->setStretchLastSection(true);
    // Tab leaves the table for the next control instead of walking through its cells.
    TabelleStoffe->setTabKeyNavigation(false);
    TabelleStoffe->setWordWrap(false);
    // The row height follows the font: with a font height of 16 pixels a row gets 22.
    TabelleStoffe->verticalHeader()->setDefaultSectionSize(TabelleStoffe->fontMetrics().height() +
                                                           6);
    TabelleStoffe->setAccessibleName(u"Stoffe"_s);
    links->addWidget(TabelleStoffe, 1);
    auto* csvZeile = new QHBoxLayout;
    KnopfCsvEinlesen = new QPushButton(u"CSV &einlesen…"_s);
    KnopfCsvDeutsch = new QPushButton(u"CSV (;) a&usgeben…"_s);
    KnopfCsvInternational = new QPushButton(u"CSV (,) ausge&ben…"_s);
    KnopfCsvDeutsch->setToolTip(u"Semikolon und Dezimalkomma"_s);
    KnopfCsvInternational->setToolTip(u"Komma und Dezimalpunkt"_s);
    for (QPushButton* knopf : {KnopfCsvEinlesen, KnopfCsvDeutsch, KnopfCsvInternational})
        csvZeile->addWidget(knopf);
    links->addLayout(csvZeile);

    // The chosen entry.
    auto* stoffGruppe = new QGroupBox(u"Stoff"_s);
    oben->addWidget(stoffGruppe, 2);
    auto* stoffSpalte = new QVBoxLayout(stoffGruppe);
    auto* formular = new QFormLayout;
    stoffSpalte->addLayout(formular);
    // Created before the loop, because the pass for the name field places it in the form.
    ComboMedium = new QComboBox;
    ComboMedium->addItems({u"Luft"_s, u"Wasser"_s});
    ComboMedium->setAccessibleName(u"Medium"_s);
    // Each pass makes the input field and the red line below it that says why its text is not
    // accepted. Both are registered under the field's enum value, the key by which the other
    // methods find them.
    for (const TFeldFeld& eintrag : FormFelder) {
        auto* feld = new QLineEdit;
        auto* grund = new QLabel;
        grund->setWordWrap(true);
        // The palette is a copy, so only this label turns red.
        QPalette rot = grund->palette();
        rot.setColor(QPalette::WindowText, QColor(170, 0, 0));
        grund->setPalette(rot);
        feld->setAccessibleName(Text(eintrag.Beschriftung).remove(u'&'));
        Felder[eintrag.Feld] = feld;
        Gruende[eintrag.Feld] = grund;
        auto* zeile = new QWidget;
        auto* zeilenLayout = new QVBoxLayout(zeile);
        zeilenLayout->setContentsMargins(0, 0, 0, 0);
        zeilenLayout->setSpacing(0);
        // K alone gets a unit choice beside the field and a line below that shows the conversion.
        // The choice stays empty here; the handler of ComboMedium fills it to suit the medium.
        if (eintrag.Feld == TStoffFeld::K) {
            auto* kZeile = new QHBoxLayout;
            kZeile->addWidget(feld, 1);
            ComboKEinheit = new QComboBox;
            ComboKEinheit->setAccessibleName(u"Einheit von K"_s);
            kZeile->addWidget(ComboKEinheit);
            zeilenLayout->addLayout(kZeile);
            LabelUmrechnung = new QLabel;
            LabelUmrechnung->setWordWrap(true);
            zeilenLayout->addWidget(LabelUmrechnung);
        } else {
            zeilenLayout->addWidget(feld);
        }
        zeilenLayout->addWidget(grund);
        auto* beschriftung = new QLabel(Text(eintrag.Beschriftung));
        beschriftung->setBuddy(feld);
        formular->addRow(beschriftung, zeile);
        // The fouling class is a choice, not typed text, so it is not in FormFelder and gets its
        // row here, right after the molar volume.
        if (eintrag.Feld == TStoffFeld::Molvolumen) {
            ComboFoulingklasse = new QComboBox;
            // The empty first item means "none". StoffZeigen relies on it at index 0 as the
            // fallback for a class that is not among the choices.
            ComboFoulingklasse->addItem(QString(), QString());
            for (const QString& klasse : FoulingKlassen())
                ComboFoulingklasse->addItem(klasse, klasse);
            ComboFoulingklasse->setAccessibleName(u"Foulingklasse"_s);
            ComboFoulingklasse->setToolTip(u"Stoffklasse der Fouling-Korrelation für die "
                                           u"Durchbruchskurven; leer: keine"_s);
            auto* klassenBeschriftung = new QLabel(u"Foulin&gklasse"_s);
            klassenBeschriftung->setBuddy(ComboFoulingklasse);
            formular->addRow(klassenBeschriftung, ComboFoulingklasse);
        }
        // The medium is a choice as well, and this puts its row between the name and K.
        if (eintrag.Feld == TStoffFeld::Name) {
            auto* mediumBeschriftung = new QLabel(u"Me&dium"_s);
            mediumBeschriftung->setBuddy(ComboMedium);
            formular->addRow(mediumBeschriftung, ComboMedium);
        }
    }
    auto* knoepfe = new QHBoxLayout;
    KnopfNeu = new QPushButton(u"&Neu"_s);
    KnopfKopieren = new QPushButton(u"Als eigenen Stoff &kopieren"_s);
    KnopfSpeichern = new QPushButton(u"&Speichern"_s);
    KnopfLoeschen = new QPushButton(u"&Löschen"_s);
    KnopfRueckgaengig = new QPushButton(u"Löschen &rückgängig"_s);
    for (QPushButton* knopf :
         {KnopfNeu, KnopfKopieren, KnopfSpeichern, KnopfLoeschen, KnopfRueckgaengig})
        knoepfe->addWidget(knopf);
    stoffSpalte->addLayout(knoepfe);

    // The lists.
    auto* listenGruppe = new QGroupBox(u"Listen"_s);
    gesamt->addWidget(listenGruppe);
    auto* listenZeile = new QHBoxLayout(listenGruppe);
    auto* listenFormular = new QFormLayout;
    listenZeile->addLayout(listenFormular, 1);
    ComboListen = new QComboBox;
    ComboListen->setAccessibleName(u"Liste"_s);
    EditListenName = new QLineEdit;
    EditListenName->setAccessibleName(u"Name der Liste"_s);
    ComboListenMedium = new QComboBox;
    ComboListenMedium->addItems({u"Luft"_s, u"Wasser"_s});
    ComboListenMedium->setAccessibleName(u"Medium der Liste"_s);
    listenFormular->addRow(u"L&iste"_s, ComboListen);
    listenFormular->addRow(u"Name der Liste"_s, EditListenName);
    listenFormular->addRow(u"Medium der Liste"_s, ComboListenMedium);
    ListeStoffe = new QListWidget;
    ListeStoffe->setAccessibleName(u"Stoffe der Liste"_s);
    listenZeile->addWidget(ListeStoffe, 1);
    auto* listenKnoepfe = new QVBoxLayout;
    KnopfAufnehmen = new QPushButton(u"Gewählten Stoff &aufnehmen"_s);
    KnopfHerausnehmen = new QPushButton(u"Heraus&nehmen"_s);
    KnopfHoch = new QPushButton(u"Nach &oben"_s);
    KnopfRunter = new QPushButton(u"Nach &unten"_s);
    KnopfListeSpeichern = new QPushButton(u"Liste s&peichern"_s);
    KnopfListeLoeschen = new QPushButton(u"Liste lö&schen"_s);
    for (QPushButton* knopf : {KnopfAufnehmen, KnopfHerausnehmen, KnopfHoch, KnopfRunter,
                               KnopfListeSpeichern, KnopfListeLoeschen})
        listenKnoepfe->addWidget(knopf);
    listenZeile->addLayout(listenKnoepfe);

    LabelHilfe = new QLabel(
        u"Eigene Stoffe: „Neu“ oder einen eingebauten Stoff wählen und „Als eigenen Stoff "
        u"kopieren“, die Felder ausfüllen (rot daneben steht, was noch nicht stimmt) und "
        u"„Speichern“. K und N gelten für die Beladung in Gew.-% bei der Konzentration 1 in "
        u"mg/m³ (Luft) bzw. µg/l (Wasser); K aus der Literatur lässt sich in deren Einheit "
        u"eingeben und wird umgerechnet. Ohne Molmasse (oder Summenformel) bleibt ein Stoff "
        u"aus der Durchbruchsreihenfolge. Eigene Listen: Namen und Medium angeben, Stoffe in "
        u"der Tabelle wählen und „Gewählten Stoff aufnehmen“, dann „Liste speichern“; das "
        u"Hauptfenster bietet sie im Menü „Stoffliste“ an. Strg+F sucht, Strg+Z holt einen "
        u"gelöschten Stoff zurück, F1 blendet diese Hilfe aus."_s);
    LabelHilfe->setWordWrap(true);
    LabelHilfe->setAccessibleName(u"Hilfe"_s);
    LabelHilfe->setFrameStyle(QFrame::StyledPanel);
    LabelHilfe->hide();
    gesamt->addWidget(LabelHilfe);
    // The window's one message line: load, save, delete, CSV and list actions report here instead
    // of opening a box.
    LabelStatus = new QLabel;
    LabelStatus->setWordWrap(true);
    LabelStatus->setAccessibleName(u"Meldung"_s);
    gesamt->addWidget(LabelStatus);
    resize(1100, 760);
}

void TStoffbibliothekFenster::Verbinden() {
    connect(EditFilter, &QLineEdit::textChanged, this, &TStoffbibliothekFenster::FilterAnwenden);
    connect(ComboFilterMedium, &QComboBox::currentIndexChanged, this,
            &TStoffbibliothekFenster::FilterAnwenden);
    // The row is -1 when no cell is current, and such a change leaves the form as it is.
    connect(TabelleStoffe, &QTableWidget::currentCellChanged, this, [this](int zeile) {
        if (zeile >= 0 && zeile < static_cast<int>(m_Gezeigt.size()))
            StoffZeigen(*m_Gezeigt[static_cast<std::size_t>(zeile)]);
    });
    // textEdited fires for typing but not for setText, so filling the form in StoffZeigen does not
    // pass through FeldGetippt. The key is copied first because capturing a structured binding in
    // a lambda needs C++20.
    for (const auto& [feld, edit] : Felder) {
        const TStoffFeld f = feld;
        connect(edit, &QLineEdit::textEdited, this, [this, f] { FeldGetippt(f); });
    }
    // Besides setting the draft's medium, this rebuilds the units offered for K, since the
    // literature units differ between air and water. Index 0 is air; anything else, including the
    // -1 that StoffZeigen sets for a moment, counts as water.
    connect(ComboMedium, &QComboBox::currentIndexChanged, this, [this](int platz) {
        if (m_Eingebaut)
            return;
        m_Entwurf.Medium = platz == 0 ? TStoffMedium::Luft : TStoffMedium::Wasser;
        // Without the block, clear and the first addItem would each call KUmrechnen on a
        // half-filled choice; instead it runs once, when the items are complete.
        ComboKEinheit->blockSignals(true);
        ComboKEinheit->clear();
        // Must stay at index 0 and carries no data: KUmrechnen takes index 0 as the program's own
        // unit, which needs no conversion.
        ComboKEinheit->addItem(u"Gew.-%"_s);
        for (const TKEinheit einheit : AlleKEinheiten)
            if (KEinheitFuerWasser(einheit) == (m_Entwurf.Medium == TStoffMedium::Wasser))
                ComboKEinheit->addItem(Text(KEinheitName(einheit)), static_cast<int>(einheit));
        ComboKEinheit->blockSignals(false);
        KUmrechnen();
    });
    connect(ComboKEinheit, &QComboBox::currentIndexChanged, this,
            &TStoffbibliothekFenster::KUmrechnen);
    // Stores the item's data rather than its index, so the order of the classes may change without
    // affecting saved entries.
    connect(ComboFoulingklasse, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_Eingebaut)
            FeldSetzen(m_Entwurf, TStoffFeld::Foulingklasse,
                       ComboFoulingklasse->currentData().toString(), Trenner());
    });
    connect(KnopfNeu, &QPushButton::clicked, this, &TStoffbibliothekFenster::NeuerStoff);
    connect(KnopfKopieren, &QPushButton::clicked, this, &TStoffbibliothekFenster::StoffKopieren);
    connect(KnopfSpeichern, &QPushButton::clicked, this, &TStoffbibliothekFenster::StoffSpeichern);
    connect(KnopfLoeschen, &QPushButton::clicked, this, &TStoffbibliothekFenster::StoffLoeschen);
    connect(KnopfRueckgaengig, &QPushButton::clicked, this,
            &TStoffbibliothekFenster::LoeschenRueckgaengig);
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this,
            &TStoffbibliothekFenster::LoeschenRueckgaengig);
    // F1 toggles the help panel, which starts hidden.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, LabelHilfe,
            [this] { LabelHilfe->setVisible(!LabelHilfe->isVisible()); });
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, EditFilter,
            [this] { EditFilter->setFocus(Qt::ShortcutFocusReason); });
    connect(KnopfCsvEinlesen, &QPushButton::clicked, this, [this] {
        const QString datei = QFileDialog::getOpenFileName(
            this, u"Stoffe aus CSV einlesen"_s, {}, u"CSV-Tabellen (*.csv);;Alle Dateien (*)"_s);
        if (!datei.isEmpty())
            CsvEinlesen(datei);
    });
    // Shared by both export buttons, which differ only in the dialect. The connections keep copies
    // of the lambda, so it may outlive this method; a cancelled file dialog returns an empty name
    // and writes nothing.
    const auto ausgeben = [this](const TCsvDialekt& dialekt) {
        const QString datei = QFileDialog::getSaveFileName(
            this, u"Stoffe als CSV ausgeben"_s, u"stoffe.csv"_s, u"CSV-Tabellen (*.csv)"_s);
        if (!datei.isEmpty())
            CsvSchreiben(datei, dialekt);
    };
    connect(KnopfCsvDeutsch, &QPushButton::clicked, this,
            [ausgeben] { ausgeben(TCsvDialekt::Deutsch()); });
    connect(KnopfCsvInternational, &QPushButton::clicked, this,
            [ausgeben] { ausgeben(TCsvDialekt::International()); });

    // The item "Neue Liste" carries an empty name, for which ListeZeigen empties the editor.
    connect(ComboListen, &QComboBox::currentIndexChanged, this,
            [this] { ListeZeigen(ComboListen->currentData().toString()); });
    connect(KnopfAufnehmen, &QPushButton::clicked, this, &TStoffbibliothekFenster::StoffAufnehmen);
    // Deleting a QListWidgetItem also takes it out of its list, and with no current item this
    // deletes a null pointer, which does nothing. The library changes only with "Liste speichern".
    connect(KnopfHerausnehmen, &QPushButton::clicked, this,
            [this] { delete ListeStoffe->currentItem(); });
    // Moves the current item by one row and keeps it current. It stops at both ends, and without a
    // current row (-1).
    const auto schieben = [this](int richtung) {
        const int zeile = ListeStoffe->currentRow();
        const int ziel = zeile + richtung;
        if (zeile < 0 || ziel < 0 || ziel >= ListeStoffe->count())
            return;
        // The item is taken out before it is inserted, so the target counts in the shortened list:
        // moving A down in A, B, C takes it from row 0, leaves B, C, and inserts it at 1, giving
        // B, A, C.
        ListeStoffe->insertItem(ziel, ListeStoffe->takeItem(zeile));
        ListeStoffe->setCurrentRow(ziel);
    };
    connect(KnopfHoch, &QPushButton::clicked, this, [schieben] { schieben(-1); });
    connect(KnopfRunter, &QPushButton::clicked, this, [schieben] { schieben(1); });
    connect(KnopfListeSpeichern, &QPushButton::clicked, this,
            &TStoffbibliothekFenster::ListeSpeichern);
    connect(KnopfListeLoeschen, &QPushButton::clicked, this,
            &TStoffbibliothekFenster::ListeLoeschen);
}

// Rebuilds m_Gezeigt and the table from the search text and the medium choice; index 0, "Alle
// Medien", leaves the medium unset. It must also run after each change to m_Bibliothek, because
// m_Gezeigt holds pointers that such a change can leave dangling.
void TStoffbibliothekFenster::FilterAnwenden() {
    std::optional<TStoffMedium> medium;
    if (ComboFilterMedium->currentIndex() == 1)
        medium = TStoffMedium::Luft;
    else if (ComboFilterMedium->currentIndex() == 2)
        medium = TStoffMedium::Wasser;
    m_Gezeigt = m_Bibliothek.Filtern(EditFilter->text().trimmed(), medium);
    const QString trenner = Trenner();
    TabelleStoffe->setUpdatesEnabled(false);
    // Changing the row count can move the current cell; unblocked, that would call StoffZeigen and
    // replace the draft being edited.
    TabelleStoffe->blockSignals(true);
    TabelleStoffe->setRowCount(static_cast<int>(m_Gezeigt.size()));
    const QColor grau(110, 110, 110);
    for (int zeile = 0; zeile < static_cast<int>(m_Gezeigt.size()); ++zeile) {
        const TStoff& stoff = *m_Gezeigt[static_cast<std::size_t>(zeile)];
        // The order must match the column titles in Spalten, which also set the number of columns.
        const QString texte[] = {stoff.Name,
                                 MediumText(stoff.Medium),
                                 FeldText(stoff, TStoffFeld::K, trenner),
                                 FeldText(stoff, TStoffFeld::N, trenner),
                                 stoff.Cas,
                                 stoff.Quelle};
        for (int spalte = 0; spalte < static_cast<int>(std::size(texte)); ++spalte) {
            auto* zelle = new QTableWidgetItem(texte[spalte]);
            // Built-in entries are grey: they can be read and copied, not changed.
            if (stoff.Eingebaut)
                zelle->setForeground(grau);
            // The table owns the item and deletes the one it replaces in this cell.
            TabelleStoffe->setItem(zeile, spalte, zelle);
        }
    }
    TabelleStoffe->blockSignals(false);
    TabelleStoffe->setUpdatesEnabled(true);
}

// Table row and index in m_Gezeigt are the same number, as FilterAnwenden fills them together.
// Null means that no row is current.
const TStoff* TStoffbibliothekFenster::GewaehlterStoff() const {
    const int zeile = TabelleStoffe->currentRow();
    return zeile >= 0 && zeile < static_cast<int>(m_Gezeigt.size())
               ? m_Gezeigt[static_cast<std::size_t>(zeile)]
               : nullptr;
}

// Loads an entry into the form and makes it the draft. The argument must not be m_Entwurf itself:
// the signal handlers triggered below change the draft before it is assigned a second time.
void TStoffbibliothekFenster::StoffZeigen(const TStoff& stoff) {
    // Cleared for now even for a built-in entry, because the handler of ComboMedium returns early
    // while it is set and the units for K would not be refilled.
    m_Eingebaut = false;
    m_Entwurf = stoff;
    // The stored name tells StoffSpeichern which entry to replace, so that renaming does not add a
    // second one. It is empty for built-in and for new entries.
    m_AlterName = stoff.Eingebaut ? QString() : stoff.Name;
    // Going through -1 forces a change signal even when the new entry has the same medium as the
    // last one.
    ComboMedium->setCurrentIndex(-1);
    ComboMedium->setCurrentIndex(stoff.Medium == TStoffMedium::Luft ? 0 : 1);
    // Assigned again because the handlers have just written into the draft: the medium for index
    // -1, and K from the text still in the field from the entry before.
    m_Entwurf = stoff;
    m_Eingebaut = stoff.Eingebaut;
    const QString trenner = Trenner();
    for (const auto& [feld, edit] : Felder) {
        edit->setText(FeldText(stoff, feld, trenner));
        edit->setReadOnly(m_Eingebaut);
        // Reasons left over from the previous entry would otherwise stop StoffSpeichern.
        Gruende[feld]->clear();
    }
    ComboMedium->setEnabled(!m_Eingebaut);
    {
        // Without the blocker, an own entry's class would be written back into the draft from the
        // choice, so a class missing there would be lost just by showing the entry.
        const QSignalBlocker ruhig(ComboFoulingklasse);
        // findData returns -1 for a class that is not offered; max turns that into 0, the empty
        // item.
        ComboFoulingklasse->setCurrentIndex(
            std::max(0, ComboFoulingklasse->findData(stoff.Foulingklasse)));
    }
    ComboFoulingklasse->setEnabled(!m_Eingebaut);
    ComboKEinheit->setEnabled(!m_Eingebaut);
    // Stored constants are already in the program's unit, so the field starts without a
    // conversion.
    ComboKEinheit->setCurrentIndex(0);
    LabelUmrechnung->clear();
    LabelUmrechnung->setVisible(false);
    KnopfKopieren->setEnabled(m_Eingebaut);
    KnopfSpeichern->setEnabled(!m_Eingebaut);
    // Only an entry with a stored name can be deleted, which rules out built-in and new ones.
    KnopfLoeschen->setEnabled(!m_Eingebaut && !m_AlterName.isEmpty());
}

// The new entry takes the medium of the filter: air when only air is shown, water for "Wasser" and
// for "Alle Medien".
void TStoffbibliothekFenster::NeuerStoff() {
    TStoff neu;
    neu.Medium = ComboFilterMedium->currentIndex() == 1 ? TStoffMedium::Luft : TStoffMedium::Wasser;
    StoffZeigen(neu);
    // A new entry has no constants yet; the fields wait for them.
    Felder[TStoffFeld::K]->clear();
    Felder[TStoffFeld::N]->clear();
    Felder[TStoffFeld::Name]->setFocus();
}

// Turns the built-in entry in the form into an unsaved draft of the user's own, with " (eigen)"
// added to the name. Nothing reaches the library before StoffSpeichern.
void TStoffbibliothekFenster::StoffKopieren() {
    if (!m_Eingebaut)
        return;
    const QString original = m_Entwurf.Name;
    // A separate copy, since StoffZeigen must not be given the draft itself.
    TStoff kopie = m_Entwurf;
    kopie.Eingebaut = false;
    kopie.Name = original + u" (eigen)"_s;
    StoffZeigen(kopie);
    // StoffZeigen took the copy's name for a stored one and enabled deleting; both are undone, as
    // the copy is not in the library yet.
    m_AlterName.clear();
    KnopfLoeschen->setEnabled(false);
    LabelStatus->setText(u"Kopie von „%1“: Werte anpassen und speichern."_s.arg(original));
    Felder[TStoffFeld::Name]->setFocus();
}

// Checks and stores one field after each keystroke. FeldSetzen returns the reason for a refusal or
// nothing; the reason goes into the red line, and an accepted text clears it.
void TStoffbibliothekFenster::FeldGetippt(TStoffFeld feld) {
    if (m_Eingebaut)
        return;
    const std::optional<QString> grund =
        FeldSetzen(m_Entwurf, feld, Felder[feld]->text(), Trenner());
    Gruende[feld]->setText(grund.value_or(QString()));
    // N enters the conversion as well, so changing either one recomputes K. For K, the line above
    // has put the typed number into the draft, and KUmrechnen replaces it with the converted one.
    if (feld == TStoffFeld::K || feld == TStoffFeld::N)
        KUmrechnen();
}

// Derives the draft's K from the text in the field, the chosen unit and N. It starts from the text
// each time, not from the draft's K, so repeated calls never convert a value twice.
void TStoffbibliothekFenster::KUmrechnen() {
    // K typed in a literature unit is converted with the N typed beside it; the conversion is
    // shown as a sum.
    if (m_Eingebaut || ComboKEinheit->currentIndex() <= 0) {
        LabelUmrechnung->clear();
        LabelUmrechnung->setVisible(false);
        // After a switch back to "Gew.-%" the draft still holds the converted K, so the typed
        // number is read in again.
        if (!m_Eingebaut)
            FeldSetzen(m_Entwurf, TStoffFeld::K, Felder[TStoffFeld::K]->text(), Trenner());
        return;
    }
    const auto einheit = static_cast<TKEinheit>(ComboKEinheit->currentData().toInt());
    // The typed number goes into a scratch copy, so the draft never holds it unconverted from
    // here.
    TStoff roh = m_Entwurf;
    // A returned reason means the text is not a usable K; the sum is cleared and the draft left
    // alone.
    if (FeldSetzen(roh, TStoffFeld::K, Felder[TStoffFeld::K]->text(), Trenner())) {
        LabelUmrechnung->clear();
        return;
    }
    m_Entwurf.K = KInProgrammform(einheit, roh.K, m_Entwurf.N);
    LabelUmrechnung->setVisible(true);
    LabelUmrechnung->setText(QString::fromStdString(
        KUmrechnungText(einheit, roh.K, m_Entwurf.N, Trenner().toStdString())));
}

// The last step of each change to the library: writes it, reports the given success text or the
// failure, and refreshes the views. On failure m_Bibliothek keeps the change in memory, and any
// conflicts follow the error text.
void TStoffbibliothekFenster::Schreiben(const QString& erfolg) {
    const TBibliotheksDatei::TSpeichern gespeichert = m_Datei.Speichern(m_Bibliothek);
    if (gespeichert.Fehler) {
        QString text = *gespeichert.Fehler;
        if (!gespeichert.Konflikte.isEmpty())
            text += u' ' + gespeichert.Konflikte.join(u' ');
        LabelStatus->setText(text);
    } else {
        // The library returned by Speichern replaces the one in memory, so pointers obtained
        // before this call must not be used afterwards.
        m_Bibliothek = gespeichert.Bibliothek;
        LabelStatus->setText(erfolg);
    }
    // Runs after a failure too, because the caller has already changed m_Bibliothek and the
    // table's pointers date from before.
    FilterAnwenden();
    ListenAuswahlFuellen(ComboListen->currentData().toString());
}

// Stores the draft in the library and writes the file. Refused input leaves both untouched and the
// form as typed.
void TStoffbibliothekFenster::StoffSpeichern() {
    if (m_Eingebaut)
        return;
    // Every field's own check first, as typed, then what only the whole entry shows.
    for (const auto& [feld, edit] : Felder)
        if (!Gruende[feld]->text().isEmpty()) {
            LabelStatus->setText(Gruende[feld]->text());
            edit->setFocus();
            return;
        }
    // With a stored name the draft replaces that entry, even under a new name; with an empty one
    // it is added.
    const QStringList fehler = m_Bibliothek.StoffSetzen(m_Entwurf, m_AlterName);
    if (!fehler.isEmpty()) {
        LabelStatus->setText(fehler.join(u' '));
        return;
    }
    // From now on the entry is known by its new name, so a second save replaces it instead of
    // adding another.
    m_AlterName = m_Entwurf.Name;
    Schreiben(u"„%1“ gespeichert."_s.arg(m_Entwurf.Name));
    KnopfLoeschen->setEnabled(true);
}

// Deletes the stored entry, looked up by its stored name rather than by what the name field now
// says, and then offers an empty form.
void TStoffbibliothekFenster::StoffLoeschen() {
    if (m_Eingebaut || m_AlterName.isEmpty())
        return;
    const TStoff* stoff = m_Bibliothek.Stoff(m_Entwurf.Medium, m_AlterName);
    if (stoff == nullptr)
        return;
    // A copy, because removing the entry invalidates the pointer; the copy also serves the undo.
    const TStoff geloescht = *stoff;
    if (const std::optional<QString> fehler =
            m_Bibliothek.StoffEntfernen(geloescht.Medium, geloescht.Name)) {
        LabelStatus->setText(*fehler);
        return;
    }
    // Pushed only once the removal has succeeded, so an undo never brings back an entry that is
    // still there.
    m_Geloescht.push_back(geloescht);
    Schreiben(u"„%1“ gelöscht; „Löschen rückgängig“ holt den Stoff zurück."_s.arg(geloescht.Name));
    NeuerStoff();
}

// Brings back deleted entries in reverse order, the last one first; after deleting A and then B,
// the first call restores B. The stack lives in this window and ends with it.
void TStoffbibliothekFenster::LoeschenRueckgaengig() {
    if (m_Geloescht.empty()) {
        LabelStatus->setText(u"Nichts zurückzuholen."_s);
        return;
    }
    const TStoff stoff = m_Geloescht.back();
    const QStringList fehler = m_Bibliothek.StoffSetzen(stoff);
    if (!fehler.isEmpty()) {
        LabelStatus->setText(fehler.join(u' '));
        return;
    }
    // Taken off the stack only after the library has accepted the entry; if it refuses, the undo
    // can be tried again.
    m_Geloescht.pop_back();
    Schreiben(u"„%1“ ist wieder da."_s.arg(stoff.Name));
    // Looked up afresh, because Schreiben may have replaced the whole library.
    if (const TStoff* zurueck = m_Bibliothek.Stoff(stoff.Medium, stoff.Name))
        StoffZeigen(*zurueck);
}

// Takes entries from a CSV file into the library one by one: a refused entry is reported with its
// reasons and the others still go in. Returns true when at least one was taken.
bool TStoffbibliothekFenster::CsvEinlesen(const QString& datei) {
    // Only a regular file, and no larger than a library may be: a pipe or a device would never
    // end, a huge file would only fill the memory.
    QFile eingabe(datei);
    if (const auto grund = ZumLesenOeffnen(eingabe)) {
        LabelStatus->setText(u"Die Datei „%1“ lässt sich nicht lesen: %2"_s.arg(datei, *grund));
        return false;
    }
    // Asks for one byte beyond the limit to notice an excess without reading the whole file: a
    // file exactly at the limit passes, and a longer one yields limit + 1 bytes and is refused.
    const QByteArray inhalt = eingabe.read(GroessteBibliothek + 1);
    if (inhalt.size() > GroessteBibliothek) {
        LabelStatus->setText(u"Die Datei „%1“ ist zu groß für eine Stoffliste."_s.arg(datei));
        return false;
    }
    const TCsvEinfuhr einfuhr = StoffeAusCsv(inhalt);
    // Starts with the parser's messages, so unreadable rows and refused entries are reported
    // together.
    QStringList fehler = einfuhr.Fehler;
    int aufgenommen = 0;
    for (const TStoff& stoff : einfuhr.Stoffe) {
        const QStringList gruende = m_Bibliothek.StoffSetzen(stoff);
        if (gruende.isEmpty())
            ++aufgenommen;
        else
            fehler << u"„%1“: %2"_s.arg(stoff.Name, gruende.join(u' '));
    }
    // One write for the whole import, and none when nothing was taken.
    if (aufgenommen > 0)
        Schreiben(u"%1 Stoffe eingelesen."_s.arg(aufgenommen));
    // Appended, so the success or failure text from Schreiben stays readable in front.
    if (!fehler.isEmpty())
        LabelStatus->setText(LabelStatus->text() + u' ' + fehler.join(u' '));
    return aufgenommen > 0;
}

// Built-in entries are exported too when the filter shows them.
bool TStoffbibliothekFenster::CsvSchreiben(const QString& datei, const TCsvDialekt& dialekt) {
    // What the table shows, as filtered.
    if (const auto fehler = SicherSchreiben(datei, StoffeAlsCsv(m_Gezeigt, dialekt))) {
        LabelStatus->setText(*fehler);
        return false;
    }
    LabelStatus->setText(u"%1 Stoffe ausgegeben."_s.arg(m_Gezeigt.size()));
    return true;
}

// Refills the choice of lists and selects the named one, or "Neue Liste" when there is no such
// list.
void TStoffbibliothekFenster::ListenAuswahlFuellen(const QString& gewaehlt) {
    // Clearing and filling would otherwise call ListeZeigen for passing selections; it is called
    // once at the end instead.
    const QSignalBlocker sperre(ComboListen);
    ComboListen->clear();
    for (const TStoffListe& liste : m_Bibliothek.EigeneListen())
        ComboListen->addItem(liste.Name, liste.Name);
    ComboListen->addItem(u"Neue Liste"_s, QString());
    const int platz = ComboListen->findData(gewaehlt);
    // "Neue Liste" always comes last: with three own lists they have the indices 0 to 2 and it has
    // 3, which is count 4 minus 1.
    ComboListen->setCurrentIndex(platz >= 0 ? platz : ComboListen->count() - 1);
    ListeZeigen(ComboListen->currentData().toString());
}

// Loads a stored list into the editor, or empties the editor for an empty or unknown name; a new
// list starts with the medium water. m_ListeAlt records which stored list is being edited.
void TStoffbibliothekFenster::ListeZeigen(const QString& name) {
    const TStoffListe* liste = name.isEmpty() ? nullptr : m_Bibliothek.Liste(name);
    m_ListeAlt = liste != nullptr ? liste->Name : QString();
    EditListenName->setText(liste != nullptr ? liste->Name : QString());
    ComboListenMedium->setCurrentIndex(liste != nullptr && liste->Medium == TStoffMedium::Luft ? 0
                                                                                               : 1);
    ListeStoffe->clear();
    if (liste != nullptr)
        ListeStoffe->addItems(liste->Stoffe);
    KnopfListeLoeschen->setEnabled(liste != nullptr);
}

// Puts the table's current entry into the list editor, not yet into the library. The list names
// its substances by text alone, so one of the other medium or one already present is refused.
void TStoffbibliothekFenster::StoffAufnehmen() {
    const TStoff* stoff = GewaehlterStoff();
    if (stoff == nullptr) {
        LabelStatus->setText(u"Erst einen Stoff in der Tabelle wählen."_s);
        return;
    }
    const TStoffMedium medium =
        ComboListenMedium->currentIndex() == 0 ? TStoffMedium::Luft : TStoffMedium::Wasser;
    if (stoff->Medium != medium) {
        LabelStatus->setText(u"„%1“ gilt für %2, die Liste für %3."_s.arg(
            stoff->Name, MediumText(stoff->Medium), MediumText(medium)));
        return;
    }
    // Compares whole names, so a substance whose name merely contains this one does not count as a
    // duplicate.
    if (!ListeStoffe->findItems(stoff->Name, Qt::MatchExactly).isEmpty()) {
        LabelStatus->setText(u"„%1“ steht schon in der Liste."_s.arg(stoff->Name));
        return;
    }
    ListeStoffe->addItem(stoff->Name);
}

void TStoffbibliothekFenster::ListeSpeichern() {
    TStoffListe liste;
    // Starting from the stored list keeps whatever it holds besides the name, medium and
    // substances set below.
    if (const TStoffListe* alt = m_ListeAlt.isEmpty() ? nullptr : m_Bibliothek.Liste(m_ListeAlt))
        liste = *alt;
    liste.Name = EditListenName->text().trimmed();
    liste.Medium =
        ComboListenMedium->currentIndex() == 0 ? TStoffMedium::Luft : TStoffMedium::Wasser;
    liste.Stoffe.clear();
    // The order in the editor, as arranged with "Nach oben" and "Nach unten", becomes the stored
    // order.
    for (int i = 0; i < ListeStoffe->count(); ++i)
        liste.Stoffe << ListeStoffe->item(i)->text();
    // The old name lets a renamed list replace the stored one.
    const QStringList fehler = m_Bibliothek.ListeSetzen(liste, m_ListeAlt);
    if (!fehler.isEmpty()) {
        LabelStatus->setText(fehler.join(u' '));
        return;
    }
    m_ListeAlt = liste.Name;
    Schreiben(u"Liste „%1“ gespeichert."_s.arg(liste.Name));
    // Schreiben has reselected by the name in the choice, which for a new or renamed list is not
    // yet the saved one; this selects it by its new name.
    ListenAuswahlFuellen(liste.Name);
}

// Removes the list under its stored name, whatever the name field says now. Unlike substances,
// lists are not kept for the undo.
void TStoffbibliothekFenster::ListeLoeschen() {
    if (m_ListeAlt.isEmpty())
        return;
    if (const auto fehler = m_Bibliothek.ListeEntfernen(m_ListeAlt)) {
        LabelStatus->setText(*fehler);
        return;
    }
    // Kept for the message, since the member is cleared next.
    const QString name = m_ListeAlt;
    m_ListeAlt.clear();
    Schreiben(u"Liste „%1“ gelöscht."_s.arg(name));
    // Leaves the editor on "Neue Liste".
    ListenAuswahlFuellen({});
}
