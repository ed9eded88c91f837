/*
 * Brings a case saved by the window program into the batch as a TStapelFall. IstFalldatei tells
 * such a file from a table by its beginning; FalldateiLesen reads it and turns its numbers back
 * into texts, the form in which TStapelFenster takes its inputs. Bytes already taken from standard
 * input for that check must be passed on as `vorlauf`, or the JSON would lack its start.
 */
#include "StapelFalldatei.h"

#include "FallDatei.h"

#include <QFile>

bool IstFalldatei(std::string_view anfang) {
    if (anfang.starts_with("\xEF\xBB\xBF"))
        anfang.remove_prefix(3);
    // Empty or blank input finds no character and so does not count as a case file.
    const auto zeichen = anfang.find_first_not_of(" \t\r\n");
    return zeichen != std::string_view::npos && anfang[zeichen] == '{';
}

namespace {

// Standard input as a case file: read up to one byte beyond the limit, no further.
std::variant<TFall, QString> FallAusStrom(std::string_view vorlauf, std::istream& strom) {
    QByteArray inhalt(vorlauf.data(), static_cast<qsizetype>(vorlauf.size()));
    char puffer[1 << 14];
    // Content of exactly the limit is read once more, to tell a file that ends there from one that
    // is too large.
    while (inhalt.size() <= FallGroessteDatei) {
        strom.read(puffer, sizeof puffer);
        // A short last chunk already sets the stream's fail bit, so the byte count decides, not
        // the stream's state.
        if (strom.gcount() == 0)
            break;
        inhalt.append(puffer, static_cast<qsizetype>(strom.gcount()));
    }
    if (inhalt.size() > FallGroessteDatei)
        return QString::fromUtf8("Sie ist zu groß für eine Fall-Datei.");
    return FallAusJson(inhalt);
}

} // namespace

std::optional<std::string> FalldateiLesen(const std::string& datei, std::string_view vorlauf,
                                          std::istream& strom, std::string_view dezimaltrenner,
                                          TStapelFall& fall) {
    const auto gelesen =
        datei == "-" ? FallAusStrom(vorlauf, strom) : FallLesen(QFile::decodeName(datei.c_str()));
    // Returns before `fall` is touched, so a failed reading leaves it unchanged.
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
    // A case saved in the exact input mode is computed in it, whatever the program was told.
    fall.Eingabe.Einheiten.clear();
    fall.Eingabe.Modus.reset();
    if (fallWerte.Genau)
        fall.Eingabe.Modus = EingabemodusDesFalls(fallWerte);
    // Quelle, Zeile and Name stay as the caller set them; the design report finds the file again
    // by Quelle and a Zeile of 0.
    fall.Durchbruch = fallWerte.Durchbruch;
    fall.KurvenTexte.clear();
    fall.Meldungen.clear();
    fall.Berechenbar = true;
    return std::nullopt;
}
