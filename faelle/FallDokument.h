#pragma once
// The case a main window shows, as a document: what the case is beside the texts in the
// window's fields and table (the own list it computes with, the filter and carbon, the project
// data, the file it belongs to and that file's state) and what its last pass computed. The
// window writes into it; every side window, dialog and report reads the case from here, never
// from the main window, and learns of a change through its signals. Two windows with two
// documents do not see each other's passes.

#include "Berechnung.h"
#include "Fall.h"

#include <QObject>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The window as a pass left it, on plain strings: the fields, the caption, every cell and the
// price, with the list, the input mode and what the pass computed. A copy: what is written into
// it stays in it, and it shows no box.
class TDurchlaufStand : public TBerechnungsFenster {
public:
    TDurchlaufStand() = default;
    TDurchlaufStand(const TBerechnungsFenster& fenster, TListe liste, TEingabemodus modus,
                    TDurchlaufWerte werte);

    TListe Liste = TListe::Luft;
    TEingabemodus Modus;
    TDurchlaufWerte Werte;

    std::string Dezimaltrenner() const override { return m_Trenner; }
    std::string FeldText(TFeld feld) const override;
    void SetzeFeldText(TFeld feld, const std::string& text) override { m_Felder[feld] = text; }
    // The caption follows from the carbon mass; the copy keeps no text of its own.
    void SetzeStandzeitBeschriftung(const std::string&) override {}
    int Zeilenzahl() const override { return static_cast<int>(m_Zellen.size()); }
    std::string Zelle(int spalte, int zeile) const override;
    void SetzeZelle(int spalte, int zeile, const std::string& text) override;
    std::optional<double> Preis() const override { return m_Preis; }
    void Informationsdialog(const std::string&) override {}
    void Meldung(const std::string&) override {}

private:
    std::string m_Trenner = ",";
    std::map<TFeld, std::string> m_Felder;
    std::vector<std::vector<std::string>> m_Zellen; // [zeile][spalte]
    std::optional<double> m_Preis;
};

// Where the own list a window computes with comes from: chosen from the user's library, or
// carried by the case file it was opened from (whose constants may differ from the library's
// list of the same name).
enum class TListenHerkunft { Bibliothek, Fall };

class TFallDokument : public QObject {
    Q_OBJECT
public:
    explicit TFallDokument(QObject* parent = nullptr);

    // The last pass over the window that shows this case; empty before the first.
    const TDurchlaufStand& Durchlauf() const { return m_Durchlauf; }
    const TDurchlaufWerte& DurchlaufWerte() const { return m_Durchlauf.Werte; }
    // Keeps a pass's result (the window runs it) and announces it with Berechnet.
    void DurchlaufSpeichern(TDurchlaufStand stand);

    // The case as the last pass read it, with its project data, filter and carbon and the
    // definition of the own list it shows; the German reason where a field held no number.
    std::variant<TFall, QString> FallDesDurchlaufs() const;
    // The same case with the inputs the window holds now in place of the pass's.
    std::variant<TFall, QString> FallMitEingaben(std::variant<TFall, QString> eingaben) const;

    // The filter and the carbon for the breakthrough curves ("Filter und Kohle…").
    const std::optional<TDurchbruchEingabe>& FilterKohle() const { return m_FilterKohle; }
    void SetzeFilterKohle(const std::optional<TDurchbruchEingabe>& werte);

    // The project data: opened and saved with the case, none for a new case.
    const std::optional<TProjektdaten>& Projekt() const { return m_Projekt; }
    void SetzeProjekt(const std::optional<TProjektdaten>& projekt);

    // The own list shown (a row of the list table no button chooses), with its definition and
    // where that comes from; nothing while a built-in list is shown.
    const std::optional<TListe>& EigeneListe() const { return m_EigeneListe; }
    const std::optional<TEigeneListe>& EigeneDefinition() const { return m_EigeneDefinition; }
    TListenHerkunft Herkunft() const { return m_Herkunft; }
    // The definition and its origin, kept for the list a later SetzeEigeneListe names.
    void SetzeEigeneDefinition(const std::optional<TEigeneListe>& definition,
                               TListenHerkunft herkunft);
    void SetzeEigeneListe(const std::optional<TListe>& liste);

    // The file the case was opened from or saved to (absolute; empty for none) and the case as
    // it then was.
    const QString& Datei() const { return m_Datei; }
    const std::optional<TFall>& Stand() const { return m_Stand; }
    void DateiSetzen(const QString& datei, const std::optional<TFall>& stand);
    // Whether `jetzt` differs from the case as last opened or saved (false without a file).
    bool Geaendert(const std::variant<TFall, QString>& jetzt) const;
    // A new case: no file, no project data; the filter and carbon stay.
    void Neu();

signals:
    // After every pass kept here, also one that ended early or ran nested in another.
    void Berechnet();
    void FilterKohleGeaendert();
    void ProjektGeaendert();
    void ListeGeaendert();
    void DateiGeaendert();

private:
    TDurchlaufStand m_Durchlauf;
    std::optional<TDurchbruchEingabe> m_FilterKohle;
    std::optional<TProjektdaten> m_Projekt;
    std::optional<TListe> m_EigeneListe;
    std::optional<TEigeneListe> m_EigeneDefinition;
    TListenHerkunft m_Herkunft = TListenHerkunft::Bibliothek;
    QString m_Datei;
    std::optional<TFall> m_Stand;
};
