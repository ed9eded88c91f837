#pragma once
// The window "Durchbruchsreihenfolge": which substance of the mixture breaks through first,
// when, and how high it leaves the filter, from the competitive model in modell/Konkurrenz.h.
// Made at the first choice of "Ansicht > Durchbruchsreihenfolge" with the main window as
// parent; not modal, one window, which "Ende" and the close box only hide. While it is shown it
// is brought up to date after every pass kept in the case document, from the same rounded
// concentrations, flow and carbon mass the pass used; hidden, it computes nothing, so the main
// window works exactly as before for a user who never opens it.

#include "Konkurrenz.h"
#include "Stoffliste.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenuBar;
class QTableWidget;
class TFallDokument;
class TFallFenster;

// What the window shows, as texts: computed from a result alone, so it is checked without a
// window.
struct TDurchbruchAnzeige {
    QString Kopfzeile;
    QStringList Spaltenkoepfe;
    std::vector<QStringList> Zeilen; // in the order of breakthrough
    QStringList Warnungen;           // one per substance that leaves above its inlet concentration
};

// `standzeit` is the main window's service life as it shows it; `trenner` the decimal
// separator.
TDurchbruchAnzeige DurchbruchAnzeige(const std::optional<TKonkurrenzErgebnis>& ergebnis,
                                     TListe liste, const QString& standzeit,
                                     const QString& trenner);

// A column heading broken at blanks into at most `zeilen` lines, as narrow as that allows,
// where `breite` measures a line; neither a word nor a unit in brackets is broken.
QString KopfUmbrechen(const QString& text, int zeilen,
                      const std::function<int(const QString&)>& breite);

// The note that stays below the table whatever it shows.
extern const QString DurchbruchHinweis;

class TFormDurchbruch : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormDurchbruch(TFallFenster* hauptfenster);

    QMenuBar* MainMenu1 = nullptr;
    QAction* Ende1 = nullptr;
    QLabel* LabelKopf = nullptr;
    QTableWidget* Tabelle = nullptr;
    QLabel* LabelWarnungen = nullptr;
    QLabel* LabelHinweis = nullptr;

    // Recomputes from the case's last pass and shows the result.
    void Aktualisieren();

    void setVisible(bool visible) override;

private:
    // The jobs of Aktualisieren, in its order. The headings come back broken into lines; the
    // column widths come back as the table's width.
    QStringList KoepfeSetzen(const QStringList& spaltenkoepfe);
    void ZeilenSetzen(const std::vector<QStringList>& zeilen);
    int SpaltenbreitenSetzen(const QStringList& koepfe, const std::vector<QStringList>& zeilen);
    void TabellenhoeheSetzen();
    void GroesseAnpassen(int tabellenbreite);
    void NebenHauptfensterPlatzieren();

    TFallFenster* m_Hauptfenster;
    TFallDokument& m_Fall;
    bool m_Platziert = false;
};
