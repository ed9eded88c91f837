// Order and error handling of reading and writing the settings, the same for every back end.

#include "EinstellungsZugriff.h"

#include <type_traits>

namespace {

std::string MitName(std::string_view vorne, std::string_view name) {
    std::string text(vorne);
    text += name;
    text += '\'';
    return text;
}

} // namespace

std::string TextUngueltigerDatentyp(std::string_view name) {
    return MitName("Ungültiger Datentyp für '", name);
}

std::string TextFehlerBeimHolen(std::string_view name) {
    return MitName("Fehler beim Holen der Daten für '", name);
}

std::string TextFehlerBeimSetzen(std::string_view name) {
    return MitName("Fehler beim Setzen der Daten für '", name);
}

TEinstellungswerte EinstellungsFallback() {
    TEinstellungswerte werte;
    werte.AktivkohlePreisWasser = 2.0;
    werte.AktivkohlePreisLuft = 2.0;
    werte.VolumenstromWasser = 5.0;
    werte.VolumenstromLuft = 200.0;
    werte.AktivkohleInhaltWasser = 200;
    werte.AktivkohleInhaltLuft = 75;
    werte.Top = 200;
    werte.Left = 200;
    return werte;
}

void EinstellungenLesenUeber(TEinstellungsZugriff& zugriff, TEinstellungswerte& werte,
                             const std::function<void(const std::string&)>& fehler) {
    // A user's first start: no key yet.
    if (!zugriff.SchluesselOeffnen(false)) {
        werte = EinstellungsFallback();
        return;
    }
    // A missing value keeps its start value. A faulty one is reported and keeps it too, and
    // the others are still read, so one damaged value costs only itself.
    auto lese = [&](std::string_view name, auto& ziel) {
        if (!zugriff.WertVorhanden(name))
            return;
        try {
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(ziel)>, double>)
                ziel = zugriff.DoubleLesen(name);
            else
                ziel = zugriff.IntegerLesen(name);
        } catch (const TEinstellungsFehler& f) {
            fehler(f.what());
        }
    };
    lese("AktivkohlePreisWasser", werte.AktivkohlePreisWasser);
    lese("AktivkohlePreisLuft", werte.AktivkohlePreisLuft);
    lese("VolumenstromWasser", werte.VolumenstromWasser);
    lese("VolumenstromLuft", werte.VolumenstromLuft);
    lese("AktivkohleInhaltWasser", werte.AktivkohleInhaltWasser);
    lese("AktivkohleInhaltLuft", werte.AktivkohleInhaltLuft);
    lese("Top", werte.Top);
    lese("Left", werte.Left);
}

std::optional<std::string> EinstellungenSchreibenUeber(TEinstellungsZugriff& zugriff,
                                                       const TEinstellungswerte& werte) {
    // The result of the open is not looked at: if the key is missing and cannot be made,
    // the first write fails and names its value.
    zugriff.SchluesselOeffnen(true);
    try {
        zugriff.DoubleSchreiben("AktivkohlePreisWasser", werte.AktivkohlePreisWasser);
        zugriff.DoubleSchreiben("AktivkohlePreisLuft", werte.AktivkohlePreisLuft);
        zugriff.DoubleSchreiben("VolumenstromWasser", werte.VolumenstromWasser);
        zugriff.DoubleSchreiben("VolumenstromLuft", werte.VolumenstromLuft);
        zugriff.IntegerSchreiben("AktivkohleInhaltWasser", werte.AktivkohleInhaltWasser);
        zugriff.IntegerSchreiben("AktivkohleInhaltLuft", werte.AktivkohleInhaltLuft);
        zugriff.IntegerSchreiben("Top", werte.Top);
        zugriff.IntegerSchreiben("Left", werte.Left);
        zugriff.Abschliessen();
    } catch (const TEinstellungsFehler& f) {
        return std::string(f.what());
    }
    return std::nullopt;
}
