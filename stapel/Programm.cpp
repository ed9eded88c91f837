#include "Programm.h"

#include "Stapel.h"
#include "StapelFalldatei.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#ifndef STAPEL_VERSION
#define STAPEL_VERSION "0"
#endif

namespace {

constexpr const char* Programmname = "TessavoAktivkohleStapel";

constexpr const char* Hilfetext = R"(Aufruf: TessavoAktivkohleStapel [Optionen] [Datei ...]

Berechnet Standzeit und Kosten von Aktivkohle-Filtern für viele Fälle auf einmal, genau so
wie das Programmfenster "Tessavo Aktivkohle 2018". Jede Zeile einer CSV-Tabelle ist ein Fall,
ebenso jede Falldatei des Programms (.aktivkohle). Gelesen wird aus den genannten Dateien,
ohne Datei oder bei "-" von der Standardeingabe; geschrieben wird auf die Standardausgabe.

Optionen:
  -f, --format FORMAT  csv: eine Zeile je Fall mit den Summen, der Standzeit, den
                         Kosten und den Meldungen (Vorgabe)
                       bericht: je Fall der Text, den "Kopieren" in die
                         Zwischenablage legt
                       json: je Fall ein Objekt mit den Eingaben, jeder Tabellenzeile
                         und den Ergebnissen, als Zahl und als Text des Fensters
  -k, --konkurrenz     dazu die Durchbruchsreihenfolge der Stoffe, die um die Kohle
                         konkurrieren, wie im Fenster "Durchbruchsreihenfolge"
                       csv: die Spalten "Erster Durchbruch Konkurrenz [Tage]",
                         "Zuerst durch" und "Max. Überhöhung [x Zulauf]" vor den
                         Meldungen, "-" ohne Ergebnis
                       json: je Fall die Liste "konkurrenz" in der Reihenfolge des
                         Durchbruchs, null ohne Ergebnis
                       bericht: ohne Wirkung (der Text der Zwischenablage bleibt)
                       Eine Gleichgewichtsabschätzung ohne Stofftransport,
                         organische Wasserinhaltsstoffe, Luftfeuchte und
                         Temperatur: der tatsächliche Durchbruch kommt früher.
  -h, --help           diese Hilfe zeigen
  -v, --version        die Version zeigen

CSV-Eingabe: UTF-8, auf Wunsch mit Byte-Order-Mark, Zeilenenden LF oder CR LF, Felder mit
Anführungszeichen wie in Tabellenkalkulationen. Die Kopfzeile bestimmt die Schreibweise:
mit ";" zwischen den Feldern gilt das Dezimalkomma, mit "," der Dezimalpunkt. Die
CSV-Ausgabe folgt der Schreibweise der ersten Eingabe (nach einer Falldatei: deutsch).

Spalten (Groß- und Kleinschreibung egal, in beliebiger Reihenfolge):
  Name          eine Bezeichnung des Falls (nicht nötig)
  Medium        Luft oder Wasser
  Liste         leer bei Luft; bei Wasser CKW + BTX oder PAK + sonst.
  Volumenstrom  in m³/h
  AK-Inhalt     Aktivkohle-Inhalt in kg, eine ganze Zahl
  Preis         Aktivkohlepreis in Euro/kg (leer: keine Kosten)
  je Stoff eine Spalte mit seinem Namen wie im Programmfenster, Konzentration in
  mg/m³ (Luft) oder µg/l (Wasser); eine fehlende Spalte oder ein leeres Feld gilt als 0.

Rückgabewert: 0, wenn jeder Fall ohne Meldung berechnet wurde; 1, wenn eine Eingabe nicht
verwendet werden konnte (Datei fehlt, Kopfzeile fehlerhaft, unbekannte Spalte, Falldatei
fehlerhaft); 2, wenn Fälle Meldungen tragen.
)";

enum class TFormat { Csv, Bericht, Json };

struct TAufruf {
    TFormat Format = TFormat::Csv;
    bool Konkurrenz = false;
    std::vector<std::string> Dateien; // "-" for standard input
    bool Hilfe = false;
    bool Version = false;
    std::string Fehler;
};

TAufruf AufrufLesen(const std::vector<std::string>& argumente) {
    TAufruf aufruf;
    bool nurDateien = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        if (nurDateien || arg == "-" || !arg.starts_with("-")) {
            aufruf.Dateien.push_back(arg);
        } else if (arg == "--") {
            nurDateien = true;
        } else if (arg == "-h" || arg == "--help") {
            aufruf.Hilfe = true;
        } else if (arg == "-v" || arg == "--version") {
            aufruf.Version = true;
        } else if (arg == "-k" || arg == "--konkurrenz") {
            aufruf.Konkurrenz = true;
        } else if (arg == "-f" || arg == "--format" || arg.starts_with("--format=")) {
            std::string wert;
            if (arg.starts_with("--format=")) {
                wert = arg.substr(9);
            } else if (i + 1 < argumente.size()) {
                wert = argumente[++i];
            } else {
                aufruf.Fehler = "Die Option " + arg + " braucht ein Format (csv, bericht, json)";
                return aufruf;
            }
            if (wert == "csv") {
                aufruf.Format = TFormat::Csv;
            } else if (wert == "bericht") {
                aufruf.Format = TFormat::Bericht;
            } else if (wert == "json") {
                aufruf.Format = TFormat::Json;
            } else {
                aufruf.Fehler = "Unbekanntes Format \"" + wert + "\": csv, bericht oder json";
                return aufruf;
            }
        } else {
            aufruf.Fehler = "Unbekannte Option \"" + arg + "\"";
            return aufruf;
        }
    }
    if (aufruf.Dateien.empty())
        aufruf.Dateien.push_back("-");
    return aufruf;
}

// The clipboard report is the window's text and has no place for the breakthrough order; for
// it the figures are not computed at all.
bool MitKonkurrenz(const TAufruf& aufruf) {
    return aufruf.Konkurrenz && aufruf.Format != TFormat::Bericht;
}

std::unique_ptr<TStapelAusgabe> AusgabeAnlegen(const TAufruf& aufruf, TAusgabePuffer& puffer,
                                               const TCsvDialekt& dialekt, bool mitName) {
    switch (aufruf.Format) {
    case TFormat::Csv:
        return CsvAusgabe(puffer, dialekt, mitName, MitKonkurrenz(aufruf));
    case TFormat::Bericht:
        return BerichtAusgabe(puffer);
    case TFormat::Json:
        break;
    }
    return JsonAusgabe(puffer, MitKonkurrenz(aufruf));
}

std::string Ort(const std::string& datei) {
    return datei == "-" ? std::string("Standardeingabe") : datei;
}

} // namespace

int StapelProgramm(const std::vector<std::string>& argumente, std::istream& eingabe,
                   std::ostream& ausgabe, std::ostream& fehler) {
    const TAufruf aufruf = AufrufLesen(argumente);
    if (!aufruf.Fehler.empty()) {
        fehler << Programmname << ": " << aufruf.Fehler << "\nHilfe: " << Programmname
               << " --help\n";
        return 1;
    }
    if (aufruf.Hilfe) {
        ausgabe << Hilfetext;
        return 0;
    }
    if (aufruf.Version) {
        ausgabe << Programmname << ' ' << STAPEL_VERSION << '\n';
        return 0;
    }

    InitStofflisten();
    int status = 0;
    auto melden = [&status](int stufe) {
        // An input that could not be used outweighs messages on single lines.
        if (status != 1)
            status = stufe;
    };

    TAusgabePuffer puffer(ausgabe);
    std::unique_ptr<TStapelAusgabe> stapelAusgabe;
    std::optional<TCsvDialekt> ausgabeDialekt;
    std::vector<std::string> felder;
    TStapelFall fall;

    for (const std::string& datei : aufruf.Dateien) {
        std::ifstream datenstrom;
        if (datei != "-") {
            datenstrom.open(datei, std::ios::binary);
            if (!datenstrom) {
                fehler << Programmname << ": Datei \"" << datei << "\" kann nicht gelesen werden\n";
                melden(1);
                continue;
            }
        }
        std::istream& strom = datei == "-" ? eingabe : datenstrom;
        // A case file or a table: told by the first characters, which are kept for the reader.
        std::string vorlauf;
        while (vorlauf.size() < 64) {
            const int zeichen = strom.get();
            if (zeichen == std::char_traits<char>::eof())
                break;
            vorlauf.push_back(static_cast<char>(zeichen));
            if (zeichen == '\n')
                break;
        }
        if (IstFalldatei(vorlauf)) {
            vorlauf.append(std::istreambuf_iterator<char>(strom), {});
            if (!ausgabeDialekt) {
                ausgabeDialekt = TCsvDialekt::Deutsch();
                stapelAusgabe = AusgabeAnlegen(aufruf, puffer, *ausgabeDialekt, true);
            }
            fall.Quelle = datei == "-" ? std::string() : datei;
            fall.Zeile = 0;
            fall.Name = datei == "-" ? std::string() : std::filesystem::path(datei).stem().string();
            if (const auto fehlerText =
                    FalldateiLesen(vorlauf, ausgabeDialekt->Dezimaltrenner, fall)) {
                fehler << Programmname << ": " << Ort(datei) << ": " << *fehlerText << '\n';
                melden(1);
                continue;
            }
            TStapelFenster fenster(ausgabeDialekt->Dezimaltrenner, MitKonkurrenz(aufruf));
            fenster.Rechnen(fall.Eingabe);
            stapelAusgabe->Fall(fall, &fenster);
            if (!fenster.Meldungen().empty()) {
                melden(2);
                if (aufruf.Format == TFormat::Bericht)
                    fehler << Programmname << ": " << Ort(datei) << ": "
                           << MeldungenText(fall, &fenster) << '\n';
            }
            continue;
        }
        TCsvLeser leser(strom, vorlauf);
        const auto eingabeFehler = [&](const std::string& text) {
            fehler << Programmname << ": " << Ort(datei) << ": " << text << '\n';
            melden(1);
        };
        if (!leser.Lesen(felder)) {
            eingabeFehler("keine Kopfzeile, die Eingabe ist leer");
            continue;
        }
        if (leser.OffenesAnfuehrungszeichen()) {
            eingabeFehler("Kopfzeile: Anführungszeichen nicht geschlossen");
            continue;
        }
        const TKopfErgebnis kopf = KopfLesen(felder);
        if (!kopf.Fehler.empty()) {
            eingabeFehler("Kopfzeile: " + kopf.Fehler);
            continue;
        }
        if (!ausgabeDialekt) {
            ausgabeDialekt = leser.Dialekt();
            stapelAusgabe = AusgabeAnlegen(aufruf, puffer, *ausgabeDialekt,
                                           kopf.Kopf.HatName || aufruf.Dateien.size() > 1);
        } else if (aufruf.Format == TFormat::Csv &&
                   leser.Dialekt().Trenner != ausgabeDialekt->Trenner) {
            eingabeFehler("andere CSV-Schreibweise als die erste Eingabe");
            continue;
        }

        TStapelFenster fenster(leser.Dialekt().Dezimaltrenner, MitKonkurrenz(aufruf));
        fall.Quelle = datei == "-" ? std::string() : datei;
        while (leser.Lesen(felder)) {
            fall.Zeile = leser.Zeile();
            ZeileLesen(kopf.Kopf, felder, fall);
            if (leser.OffenesAnfuehrungszeichen()) {
                fall.Meldungen.assign(1, "Anführungszeichen nicht geschlossen");
                fall.Berechenbar = false;
            }
            const TStapelFenster* berechnet = nullptr;
            if (fall.Berechenbar) {
                fenster.Rechnen(fall.Eingabe);
                berechnet = &fenster;
            }
            stapelAusgabe->Fall(fall, berechnet);
            if (!fall.Meldungen.empty() || (berechnet && !berechnet->Meldungen().empty())) {
                melden(2);
                // The report text has no place for messages; they go beside it.
                if (aufruf.Format == TFormat::Bericht)
                    fehler << Programmname << ": " << Ort(datei) << ": Zeile " << fall.Zeile << ": "
                           << MeldungenText(fall, berechnet) << '\n';
            }
        }
    }
    if (stapelAusgabe)
        stapelAusgabe->Ende();
    puffer.Leeren();
    ausgabe.flush();
    if (!ausgabe) {
        fehler << Programmname << ": die Ausgabe konnte nicht geschrieben werden\n";
        return 1;
    }
    return status;
}
