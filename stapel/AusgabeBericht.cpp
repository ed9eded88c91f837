/*
 * Turns each computed case into a text report: the window's texts are gathered in a TBerichtTexte,
 * appended to the shared buffer's text, and the buffer is then told to go on. A case without a
 * window adds nothing.
 */
#include "Berichtstext.h"
#include "StapelAusgabe.h"

namespace {

class TBerichtAusgabe : public TStapelAusgabe {
public:
    explicit TBerichtAusgabe(TAusgabePuffer& puffer) : m_Puffer(puffer) {}

    // A case that could not be computed has no table to report; its messages say why.
    void Fall(const TStapelFall&, const TStapelFenster* w) override {
        if (!w)
            return;
        TBerichtTexte texte;
        texte.Fenstertitel = Hauptfenstertitel;
        texte.LuftGewaehlt = ListenBeschreibung(w->Liste()).Medium == TMedium::Luft;
        texte.VolumenstromBeschriftung = VolumenstromBeschriftungText;
        texte.AKInhaltBeschriftung = AKInhaltBeschriftungText;
        texte.Volumenstrom = w->Feld(TFeld::Volumenstrom);
        texte.AKInhalt = w->Feld(TFeld::AKInhalt);
        texte.Einheitspreis = w->PreisText();
        texte.Standzeit = w->Feld(TFeld::Standzeit);
        texte.Kosten = w->Feld(TFeld::Kosten);
        // Only a pointer to the window's table; it is used up by the append below, while the
        // window is still there.
        texte.Zellen = &w->Tabelle();
        ZwischenablageTextAnhaengen(texte, m_Puffer.Text());
        m_Puffer.Weiter();
    }

private:
    // Borrowed from the caller of BerichtAusgabe, so it must outlive the output object.
    TAusgabePuffer& m_Puffer;
};

} // namespace

std::unique_ptr<TStapelAusgabe> BerichtAusgabe(TAusgabePuffer& puffer) {
    return std::make_unique<TBerichtAusgabe>(puffer);
}
