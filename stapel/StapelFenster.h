#pragma once
// The main window as the batch program sees it: the pass's window interface on plain strings.
// It differs from the window in one way only: nothing is replaced behind the user's back. A
// flow the pass cannot read keeps its text, and no result computed from a stand-in value is
// shown (the window writes "100" into the field and computes with it). Beyond the window it
// names in its messages the negative inputs for which the pass shows "-", and gives no result
// that overflowed to infinity.

#include "Berechnung.h"
#include "Konkurrenz.h"

#include <string>
#include <string_view>
#include <vector>

// One case as the texts a user would type: the fields and the concentration cells.
struct TFallEingabe {
    TListe Liste = TListe::Luft;
    std::string Volumenstrom;
    std::string AKInhalt;
    std::string Preis; // empty: no price given
    // The concentration cells in the order of the list; missing cells hold "0".
    std::vector<std::string> Konzentrationen;
    // In the exact input mode: the unit of each cell, in the same order (empty: the case's);
    // and the mode a case file was saved in, which then goes before the program's own.
    std::vector<std::string> Einheiten;
    std::optional<TEingabemodus> Modus;
};

class TStapelFenster : public TBerechnungsFenster {
public:
    // With `mitKonkurrenz` each pass is followed by the competitive model, as the window's
    // "Durchbruchsreihenfolge" follows it; without, nothing of it is computed.
    // `modus` is the exact input mode the cases are computed in (off by default): faulty inputs
    // are then named in the messages and no result is given for the case.
    explicit TStapelFenster(std::string dezimaltrenner, bool mitKonkurrenz = false,
                            TEingabemodus modus = {});

    // Sets up the table for the case's list as the window does, fills in the texts and runs
    // one pass. Messages are collected in Meldungen, in the order the window shows them.
    void Rechnen(const TFallEingabe& fall);

    TListe Liste() const { return m_Liste; }
    // The table's texts. The pass's figures become text only when asked for: a CSV line needs
    // the sums row alone, and formatting every cell of every case would cost most of the run.
    const std::vector<std::vector<std::string>>& Tabelle() const;
    const std::vector<std::string>& Summenzeile() const;
    // One cell of the sums row, formatting that cell alone.
    const std::string& Summe(int spalte) const;
    const std::string& Feld(TFeld feld) const { return m_Felder[static_cast<int>(feld)]; }
    const std::string& PreisText() const { return m_Preis; }
    const std::string& Beschriftung() const { return m_Beschriftung; }
    const std::vector<std::string>& Meldungen() const { return m_Meldungen; }
    // The numbers behind the texts; a flow the pass could not read leaves none.
    const TDurchlaufWerte& Werte() const { return m_Werte; }
    std::optional<double> PreisWert() const { return m_PreisWert; }
    // The breakthrough order of the last case; nothing when it was not asked for, or where the
    // window would show none (no substance above 0.9, a flow or carbon mass that is no number).
    const std::optional<TKonkurrenzErgebnis>& Durchbruch() const { return m_Durchbruch; }
    // The exact input mode the last case was computed in (its file's own, else the program's);
    // off for a case computed without it.
    const TEingabemodus& Modus() const { return m_FallModus; }

    std::string Dezimaltrenner() const override { return m_Trenner; }
    std::string FeldText(TFeld feld) const override { return Feld(feld); }
    void SetzeFeldText(TFeld feld, const std::string& text) override;
    void SetzeStandzeitBeschriftung(const std::string& text) override { m_Beschriftung = text; }
    int Zeilenzahl() const override { return static_cast<int>(m_Tabelle.size()); }
    std::string Zelle(int spalte, int zeile) const override;
    bool ZahlDerZelle(int spalte, int zeile, std::string_view dezimaltrenner,
                      double& wert) const override;
    void SetzeZelle(int spalte, int zeile, const std::string& text) override;
    void SetzeZahl(int spalte, int zeile, const TZellenZahl& zahl) override;
    void RechenspaltenLeeren() override;
    std::optional<double> Preis() const override { return m_PreisWert; }
    void Informationsdialog(const std::string& text) override;
    void Meldung(const std::string& text) override { m_Meldungen.push_back(text); }

private:
    void EingabenPruefen();
    void ZuGrosseErgebnisseVerwerfen();
    // Turns the figures still waiting in rows [von, bis) into their texts.
    void ZahlenFormatieren(std::size_t von, std::size_t bis) const;
    // The text of the cell at `platz`, made from its figure if that still waits.
    const std::string& ZelleFormatieren(std::size_t platz) const;
    // Inline: the pass reaches a cell through it over a hundred times per case.
    std::size_t Platz(int spalte, int zeile) const {
        if (zeile < 0 || static_cast<std::size_t>(zeile) >= m_Tabelle.size() || spalte < 0 ||
            spalte >= Tabellenform::Spalten)
            ZelleAusserhalb();
        return static_cast<std::size_t>(zeile) * Tabellenform::Spalten +
               static_cast<std::size_t>(spalte);
    }
    [[noreturn]] static void ZelleAusserhalb();

    std::string m_Trenner;
    TListe m_Liste = TListe::Luft;
    // [zeile][spalte]; a cell whose figure still waits, or that is marked empty, may still hold
    // an older text.
    mutable std::vector<std::vector<std::string>> m_Tabelle;
    // Per cell (zeile * Spalten + spalte): its figure and whether that still waits to become
    // the cell's text; side by side, so that setting a figure writes one place. During a case
    // a concentration cell shows the case's text in place (Eingabe) until the pass writes it.
    // A cell emptied (Leer) is empty whatever its string still holds, until it is asked for:
    // a pass empties three columns of every row, and most of them get a figure again.
    struct TZahlDerZelle {
        TZellenZahl Zahl;
        bool Wartet = false;
        bool Leer = false;
        const std::string* Eingabe = nullptr;
    };
    // Copies the case's texts the pass left standing into the table.
    void EingabenUebernehmen();
    // The text a cell holds, the case's own while it shows that.
    const std::string& GespeicherterText(std::size_t platz) const;
    mutable std::vector<TZahlDerZelle> m_Zahlen;
    std::string m_Felder[4];
    std::string m_Preis;
    std::optional<double> m_PreisWert;
    std::string m_Beschriftung;
    std::vector<std::string> m_Meldungen;
    TDurchlaufWerte m_Werte;
    // Whether the table holds the headings and names of m_Liste, as the list table stood then.
    bool m_Eingerichtet = false;
    unsigned m_ListenStand = 0;
    bool m_VolumenstromVerworfen = false;
    bool m_MitKonkurrenz = false;
    TEingabemodus m_Modus;
    TEingabemodus m_FallModus;
    std::optional<TKonkurrenzErgebnis> m_Durchbruch;
};
