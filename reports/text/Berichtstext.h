#pragma once
// The clipboard report as plain text, built from the texts the main window shows after a
// calculation pass. Standard library only: the window and the batch program write the same
// text from here.

#include <string>
#include <string_view>
#include <vector>

// Texts of the main window that the report quotes. The caption is the report's first line.
inline constexpr const char* Hauptfenstertitel =
    "Tessavo Aktivkohle 2018:  Abschätzung der Standzeit von Aktivkohle-Filtern";
inline constexpr const char* VolumenstromBeschriftungText = "Volumenstrom [m³/h]"; // Label1
inline constexpr const char* AKInhaltBeschriftungText = "Aktivkohle-Inhalt [kg]";  // Label2

struct TBerichtTexte {
    std::string_view Fenstertitel;
    bool LuftGewaehlt = true;
    std::string_view VolumenstromBeschriftung;
    std::string_view AKInhaltBeschriftung;
    std::string_view Volumenstrom;
    std::string_view AKInhalt;
    std::string_view Einheitspreis;
    std::string_view Standzeit;
    std::string_view Kosten;
    // The table, row by row, every row with all its columns.
    const std::vector<std::vector<std::string>>* Zellen = nullptr;
};

// Lines of the maker's identity that the printed page shares with the clipboard report.
std::string AdressZeile();
// The e-mail and web line of the clipboard report. The printed page measures it too: the logo
// stands after it, although the printed letterhead names another address.
std::string EmailUndWebZeile();

// Appends the report to `ziel`: 13 + R lines, each ending in CR LF, cells separated by TAB.
void ZwischenablageTextAnhaengen(const TBerichtTexte& texte, std::string& ziel);
