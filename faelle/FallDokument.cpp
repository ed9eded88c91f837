/*
 * Holds the state of one case and tells listeners when a part of it changes. A pass is frozen into
 * a snapshot of plain strings, and the case is rebuilt from that snapshot and completed with
 * project data, filter and carbon, and the own list's definition. The setters compare before they
 * store and stay silent when nothing differs, so a listener that writes the same value back starts
 * no loop.
 */
#include "FallDokument.h"

#include <utility>

TDurchlaufStand::TDurchlaufStand(const TBerechnungsFenster& fenster, TListe liste,
                                 TEingabemodus modus, TDurchlaufWerte werte)
    : Liste(liste), Modus(std::move(modus)), Werte(std::move(werte)),
      m_Trenner(fenster.Dezimaltrenner()), m_Preis(fenster.Preis()) {
    // These four are the fields a copy knows from the start; for another one FeldText finds no
    // entry and gives empty text.
    for (const TFeld feld : {TFeld::Volumenstrom, TFeld::AKInhalt, TFeld::Standzeit, TFeld::Kosten})
        m_Felder[feld] = fenster.FeldText(feld);
    // The rows are sized first and the cells appended in column order, which makes the index
    // [zeile][spalte] hold.
    m_Zellen.resize(static_cast<std::size_t>(fenster.Zeilenzahl()));
    for (std::size_t zeile = 0; zeile < m_Zellen.size(); ++zeile)
        for (int spalte = 0; spalte < Tabellenform::Spalten; ++spalte)
            m_Zellen[zeile].push_back(fenster.Zelle(spalte, static_cast<int>(zeile)));
}

std::string TDurchlaufStand::FeldText(TFeld feld) const {
    const auto gefunden = m_Felder.find(feld);
    return gefunden != m_Felder.end() ? gefunden->second : std::string();
}

std::string TDurchlaufStand::Zelle(int spalte, int zeile) const {
    // The signs are tested before the casts below, where -1 would turn into a huge index. A
    // default-constructed copy has no rows and therefore answers each cell with empty text.
    if (zeile < 0 || spalte < 0 || zeile >= Zeilenzahl() || spalte >= Tabellenform::Spalten)
        return {};
    return m_Zellen[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)];
}

void TDurchlaufStand::SetzeZelle(int spalte, int zeile, const std::string& text) {
    if (zeile < 0 || spalte < 0 || zeile >= Zeilenzahl() || spalte >= Tabellenform::Spalten)
        return;
    m_Zellen[static_cast<std::size_t>(zeile)][static_cast<std::size_t>(spalte)] = text;
}

TFallDokument::TFallDokument(QObject* parent) : QObject(parent) {}

void TFallDokument::DurchlaufSpeichern(TDurchlaufStand stand) {
    // Stored before the signal, so a slot that calls Durchlauf() already sees the new pass.
    m_Durchlauf = std::move(stand);
    emit Berechnet();
}

std::variant<TFall, QString> TFallDokument::FallDesDurchlaufs() const {
    return FallMitEingaben(FallAusFenster(m_Durchlauf, m_Durchlauf.Liste, m_Durchlauf.Modus));
}

std::variant<TFall, QString>
TFallDokument::FallMitEingaben(std::variant<TFall, QString> eingaben) const {
    // An error message passes through untouched; only a readable case is completed.
    if (TFall* fall = std::get_if<TFall>(&eingaben)) {
        fall->Projekt = m_Projekt;
        fall->Durchbruch = m_FilterKohle;
        // An own list goes with its definition, so that the case computes the same elsewhere.
        if (m_EigeneListe)
            fall->EigeneListe = m_EigeneDefinition;
    }
    return eingaben;
}

void TFallDokument::SetzeFilterKohle(const std::optional<TDurchbruchEingabe>& werte) {
    if (werte == m_FilterKohle)
        return;
    m_FilterKohle = werte;
    emit FilterKohleGeaendert();
}

void TFallDokument::SetzeProjekt(const std::optional<TProjektdaten>& projekt) {
    if (projekt == m_Projekt)
        return;
    m_Projekt = projekt;
    emit ProjektGeaendert();
}

void TFallDokument::SetzeEigeneDefinition(const std::optional<TEigeneListe>& definition,
                                          TListenHerkunft herkunft) {
    // Both parts are compared: the same definition from another origin still counts as a change.
    if (definition == m_EigeneDefinition && herkunft == m_Herkunft)
        return;
    m_EigeneDefinition = definition;
    m_Herkunft = herkunft;
    emit ListeGeaendert();
}

void TFallDokument::SetzeEigeneListe(const std::optional<TListe>& liste) {
    if (liste == m_EigeneListe)
        return;
    m_EigeneListe = liste;
    emit ListeGeaendert();
}

void TFallDokument::DateiSetzen(const QString& datei, const std::optional<TFall>& stand) {
    // Compared before m_Datei is overwritten. Saving again to the same file renews the kept case
    // without a signal.
    const bool andereDatei = datei != m_Datei;
    m_Datei = datei;
    m_Stand = stand;
    if (andereDatei)
        emit DateiGeaendert();
}

bool TFallDokument::Geaendert(const std::variant<TFall, QString>& jetzt) const {
    if (m_Datei.isEmpty())
        return false;
    // Inputs that give no case count as changed, as does a file without a kept case.
    return !m_Stand || !std::holds_alternative<TFall>(jetzt) || std::get<TFall>(jetzt) != *m_Stand;
}

void TFallDokument::Neu() {
    // The file goes first: when ProjektGeaendert is emitted, Geaendert already answers false.
    DateiSetzen({}, std::nullopt);
    SetzeProjekt(std::nullopt);
}
