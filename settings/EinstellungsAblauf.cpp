// Order and error handling of reading and writing the settings, the same for every back end.

#include "EinstellungsZugriff.h"

#include <variant>

namespace {

std::string MitName(std::string_view vorne, std::string_view name) {
    std::string text(vorne);
    text += name;
    text += '\'';
    return text;
}

// A Double or an Integer, as the member's type says.
void Lesen(TEinstellungsZugriff& zugriff, std::string_view name, double& ziel) {
    ziel = zugriff.DoubleLesen(name);
}

void Lesen(TEinstellungsZugriff& zugriff, std::string_view name, std::int32_t& ziel) {
    ziel = zugriff.IntegerLesen(name);
}

void Schreiben(TEinstellungsZugriff& zugriff, std::string_view name, double wert) {
    zugriff.DoubleSchreiben(name, wert);
}

void Schreiben(TEinstellungsZugriff& zugriff, std::string_view name, std::int32_t wert) {
    zugriff.IntegerSchreiben(name, wert);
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
    // A user's first start: no key yet. A key too damaged to read is reported and counts as
    // missing.
    try {
        if (!zugriff.SchluesselOeffnen(false)) {
            werte = EinstellungsFallback();
            return;
        }
    } catch (const TEinstellungsFehler& f) {
        werte = EinstellungsFallback();
        fehler(f.what());
        return;
    }
    // A missing value keeps its start value. A faulty one is reported and keeps it too, and
    // the others are still read, so one damaged value costs only itself.
    const auto lesen = [&](const TEinstellung& einstellung) {
        if (!zugriff.WertVorhanden(einstellung.Name))
            return;
        try {
            std::visit([&](auto glied) { Lesen(zugriff, einstellung.Name, werte.*glied); },
                       einstellung.Glied);
        } catch (const TEinstellungsFehler& f) {
            fehler(f.what());
        }
    };
    for (const TEinstellung& einstellung : EinstellungsTabelle)
        lesen(einstellung);
    for (const TEinstellung& einstellung : ZusatzEinstellungen)
        lesen(einstellung);
}

std::optional<std::string> EinstellungenSchreibenUeber(TEinstellungsZugriff& zugriff,
                                                       const TEinstellungswerte& werte) {
    // The result of the open is not looked at: if the key is missing and cannot be made,
    // the first write fails and names its value.
    zugriff.SchluesselOeffnen(true);
    try {
        for (const TEinstellung& einstellung : EinstellungsTabelle)
            std::visit([&](auto glied) { Schreiben(zugriff, einstellung.Name, werte.*glied); },
                       einstellung.Glied);
        // A user who never changed them finds the same settings as before they existed.
        const TEinstellungswerte start;
        for (const TEinstellung& einstellung : ZusatzEinstellungen)
            std::visit(
                [&](auto glied) {
                    if (werte.*glied != start.*glied || zugriff.WertVorhanden(einstellung.Name))
                        Schreiben(zugriff, einstellung.Name, werte.*glied);
                },
                einstellung.Glied);
        zugriff.Abschliessen();
    } catch (const TEinstellungsFehler& f) {
        return std::string(f.what());
    }
    return std::nullopt;
}
