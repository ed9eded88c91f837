#pragma once
// The window "Stoffbibliothek": the user's own substances and lists beside the built-in ones.
//
// Left the entries, filtered as the user types by name or CAS number and by medium; right the
// chosen entry's fields, each checked as it is typed with the reason beside it (never a box).
// A built-in entry is shown read-only and can be copied to start an own one. Below, lists are
// composed by picking entries from the table. Every change is written at once through the
// library file's merging safe write; what went wrong stands in the status line. A deletion can
// be undone while the window is open. Entries are imported and exported as CSV in both
// dialects.

#include "Bibliothek.h"
#include "BibliotheksDatei.h"
#include "Csv.h"
#include "FreundlichEinheiten.h"

#include <QWidget>
#include <map>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

class TStoffbibliothekFenster : public QWidget {
    Q_OBJECT
public:
    // A window of its own above `eltern`, on the library file `pfad`.
    TStoffbibliothekFenster(QWidget* eltern, const QString& pfad);

    // The entries.
    QLineEdit* EditFilter = nullptr;
    QComboBox* ComboFilterMedium = nullptr; // "Alle", "Luft", "Wasser"
    QTableWidget* TabelleStoffe = nullptr;
    // The chosen entry's fields and the reason beside each; the medium is a choice of its own.
    std::map<TStoffFeld, QLineEdit*> Felder;
    std::map<TStoffFeld, QLabel*> Gruende;
    QComboBox* ComboMedium = nullptr;
    // The class of the fouling fit for the breakthrough curves: empty, then the fits' names.
    QComboBox* ComboFoulingklasse = nullptr;
    QComboBox* ComboKEinheit = nullptr; // the unit K is typed in
    QLabel* LabelUmrechnung = nullptr;
    QPushButton* KnopfNeu = nullptr;
    QPushButton* KnopfKopieren = nullptr;
    QPushButton* KnopfSpeichern = nullptr;
    QPushButton* KnopfLoeschen = nullptr;
    QPushButton* KnopfRueckgaengig = nullptr;
    QPushButton* KnopfCsvEinlesen = nullptr;
    QPushButton* KnopfCsvDeutsch = nullptr;
    QPushButton* KnopfCsvInternational = nullptr;
    // The lists.
    QComboBox* ComboListen = nullptr; // own lists, then "Neue Liste"
    QLineEdit* EditListenName = nullptr;
    QComboBox* ComboListenMedium = nullptr;
    QListWidget* ListeStoffe = nullptr;
    QPushButton* KnopfAufnehmen = nullptr;
    QPushButton* KnopfHerausnehmen = nullptr;
    QPushButton* KnopfHoch = nullptr;
    QPushButton* KnopfRunter = nullptr;
    QPushButton* KnopfListeSpeichern = nullptr;
    QPushButton* KnopfListeLoeschen = nullptr;
    QLabel* LabelStatus = nullptr;
    // How the window is used; F1 shows and hides it.
    QLabel* LabelHilfe = nullptr;

    const TStoffbibliothek& Bibliothek() const { return m_Bibliothek; }
    // The entries the table shows, in its order.
    const std::vector<const TStoff*>& Gezeigt() const { return m_Gezeigt; }

    // Shows the entry in the fields (read-only for a built-in one).
    void StoffZeigen(const TStoff& stoff);
    void NeuerStoff();
    void StoffKopieren();
    void StoffSpeichern();
    void StoffLoeschen();
    void LoeschenRueckgaengig();
    void FilterAnwenden();
    // CSV in and out; the status line says what happened. True when something was read or
    // the file was written.
    bool CsvEinlesen(const QString& datei);
    bool CsvSchreiben(const QString& datei, const TCsvDialekt& dialekt);
    // Lists.
    void ListeZeigen(const QString& name);
    void StoffAufnehmen();
    void ListeSpeichern();
    void ListeLoeschen();

private:
    void Aufbauen();
    void Verbinden();
    void FeldGetippt(TStoffFeld feld);
    void KUmrechnen();
    void Schreiben(const QString& erfolg);
    void ListenAuswahlFuellen(const QString& gewaehlt);
    const TStoff* GewaehlterStoff() const;
    QString Trenner() const;

    TBibliotheksDatei m_Datei;
    TStoffbibliothek m_Bibliothek;
    std::vector<const TStoff*> m_Gezeigt;
    TStoff m_Entwurf;
    QString m_AlterName;             // the own entry being changed; empty for a new one
    bool m_Eingebaut = false;        // the fields show a built-in entry
    std::vector<TStoff> m_Geloescht; // for undo, newest last
    QString m_ListeAlt;              // the own list being changed; empty for a new one
};
