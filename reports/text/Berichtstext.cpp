/*
 * Builds the clipboard report by appending to the caller's string, so text already in it stays in
 * front. The maker's lines come from fixed constants, the figures from views the caller must keep
 * valid during the call.
 */
#include "Berichtstext.h"

#include "HerstellerDaten.h"

std::string AdressZeile() {
    return std::string(HerstellerDaten::Strasse) + "  " + HerstellerDaten::Ort;
}

std::string EmailUndWebZeile() {
    return std::string("E-Mail: ") + HerstellerDaten::EmailBericht +
           "  Web: " + HerstellerDaten::Webseite;
}

void ZwischenablageTextAnhaengen(const TBerichtTexte& t, std::string& ziel) {
    // The pieces are only views; temporaries such as AdressZeile() live until the call ends, after
    // they have been copied.
    auto zeile = [&ziel](std::initializer_list<std::string_view> teile) {
        for (const std::string_view teil : teile)
            ziel.append(teil);
        ziel.append("\r\n");
    };
    zeile({t.Fenstertitel});
    zeile({HerstellerDaten::Firmenname});
    zeile({AdressZeile()});
    zeile({"Tel. ", HerstellerDaten::Telefon, "    Fax. ", HerstellerDaten::Fax});
    zeile({EmailUndWebZeile()});
    zeile({});
    zeile({t.LuftGewaehlt ? "Reinigung von belasteter LUFT" : "Reinigung von belastetetem WASSER"});
    zeile({t.VolumenstromBeschriftung, "\t", t.Volumenstrom});
    zeile({t.AKInhaltBeschriftung, "\t", t.AKInhalt});
    // Without a table the 13 fixed lines still appear.
    if (t.Zellen)
        for (const auto& reihe : *t.Zellen) {
            for (const auto& zelle : reihe) {
                ziel.append(zelle);
                // The last cell gets a TAB too: cells A and B give "A", TAB, "B", TAB, CR LF.
                ziel.push_back('\t');
            }
            ziel.append("\r\n");
        }
    zeile({"Voraussichtliche Standzeit bis zum Durchbruch"});
    zeile({"bei einem Aktivkohle-Inhalt von ", t.AKInhalt, " kg: \t", t.Standzeit, " Tage"});
    zeile({});
    zeile({"Kosten für Aktivkohle bei einem Preis von ", t.Einheitspreis, " Euro/kg:\t", t.Kosten,
           " Euro/Jahr"});
}
