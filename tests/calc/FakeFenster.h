#pragma once
// The main window as the pass sees it, on plain strings. Setting the flow field to a new text
// behaves as in the window: the change handler stores the value and runs a nested pass.

#include "Berechnung.h"
#include "Zahlen.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

struct TNachricht {
    bool Informationsdialog; // otherwise the plain message box
    std::string Text;
    bool operator==(const TNachricht&) const = default;
};

class TFakeFenster : public TBerechnungsFenster {
public:
    std::string Trenner = ",";
    std::map<TFeld, std::string> Felder{{TFeld::Volumenstrom, "100"},
                                        {TFeld::AKInhalt, "80"},
                                        {TFeld::Standzeit, "0"},
                                        {TFeld::Kosten, "0"}};
    std::string Beschriftung = "Standzeit bis zum Durchbruch bei einem AK-Inhalt von ";
    std::vector<std::vector<std::string>> Tabelle; // [zeile][spalte]
    std::optional<double> PreisWert = 2.5;
    std::vector<TNachricht> Nachrichten;
    int Durchlaeufe = 0;
    TDurchlaufWerte Werte; // what the last pass run through Durchlauf() returned

    explicit TFakeFenster(TListe liste = TListe::Luft) { Einrichten(liste); }

    void Einrichten(TListe liste) {
        Tabelle.assign(static_cast<std::size_t>(TabellenZeilen(liste)),
                       std::vector<std::string>(5));
        TabelleEinrichten(*this, liste);
    }

    void Durchlauf() {
        ++Durchlaeufe;
        Werte = BerechnungsDurchlauf(*this);
    }

    std::string Dezimaltrenner() const override { return Trenner; }
    std::string FeldText(TFeld feld) const override { return Felder.at(feld); }
    void SetzeFeldText(TFeld feld, const std::string& text) override {
        const bool geaendert = Felder[feld] != text;
        Felder[feld] = text;
        if (feld == TFeld::Volumenstrom && geaendert && !text.empty() &&
            TextZuDouble(text, Trenner))
            Durchlauf();
    }
    void SetzeStandzeitBeschriftung(const std::string& text) override { Beschriftung = text; }
    int Zeilenzahl() const override { return static_cast<int>(Tabelle.size()); }
    std::string Zelle(int spalte, int zeile) const override {
        return Tabelle.at(static_cast<std::size_t>(zeile)).at(static_cast<std::size_t>(spalte));
    }
    void SetzeZelle(int spalte, int zeile, const std::string& text) override {
        Tabelle.at(static_cast<std::size_t>(zeile)).at(static_cast<std::size_t>(spalte)) = text;
    }
    std::optional<double> Preis() const override { return PreisWert; }
    void Informationsdialog(const std::string& text) override {
        Nachrichten.push_back({true, text});
    }
    void Meldung(const std::string& text) override { Nachrichten.push_back({false, text}); }

    // Sets the concentration of the named substance of the current table.
    void Konzentration(const std::string& name, const std::string& text) {
        for (auto& zeile : Tabelle)
            if (zeile[0] == name) {
                zeile[1] = text;
                return;
            }
        throw std::invalid_argument(name);
    }
    const std::vector<std::string>& Zeile(const std::string& name) const {
        for (const auto& zeile : Tabelle)
            if (zeile[0] == name)
                return zeile;
        throw std::invalid_argument(name);
    }
};
