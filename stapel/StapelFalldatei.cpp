#include "StapelFalldatei.h"

#include "FallDatei.h"

bool IstFalldatei(std::string_view anfang) {
    if (anfang.starts_with("\xEF\xBB\xBF"))
        anfang.remove_prefix(3);
    const auto zeichen = anfang.find_first_not_of(" \t\r\n");
    return zeichen != std::string_view::npos && anfang[zeichen] == '{';
}

std::optional<std::string> FalldateiLesen(const std::string& inhalt,
                                          std::string_view dezimaltrenner, TStapelFall& fall) {
    const auto gelesen =
        FallAusJson(QByteArray::fromRawData(inhalt.data(), static_cast<qsizetype>(inhalt.size())));
    if (const auto* fehler = std::get_if<QString>(&gelesen))
        return fehler->toStdString();
    const TFall& fallWerte = std::get<TFall>(gelesen);
    const TFallTexte texte = FallAlsTexte(fallWerte, dezimaltrenner);
    fall.Medium = MediumName(fallWerte.Liste);
    fall.Liste = IstWasser(fallWerte.Liste) ? ListenName(fallWerte.Liste) : "";
    fall.Eingabe.Liste = fallWerte.Liste;
    fall.Eingabe.Volumenstrom = texte.Volumenstrom;
    fall.Eingabe.AKInhalt = texte.AKInhalt;
    fall.Eingabe.Preis = texte.Einheitspreis;
    fall.Eingabe.Konzentrationen = texte.Konzentrationen;
    fall.Meldungen.clear();
    fall.Berechenbar = true;
    return std::nullopt;
}
