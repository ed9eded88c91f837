/*
 * Runs a batch of filter cases from the command line. The arguments become one TAufruf, and a
 * single TStapelLauf then takes the inputs in order, tells case files from CSV tables by their
 * first bytes, computes the cases and passes them to one output. Output and dialect are shared by
 * the whole run and settled by the first input that gets far enough; only the design report's
 * writer is made earlier. Messages and unusable inputs are gathered into one exit status. Ende has
 * to come last, because it closes the output, empties the buffer and returns that status.
 */
#include "Programm.h"

#include "BibliotheksDatei.h"
#include "ListenTabelle.h"
#include "Stapel.h"
#include "StapelFalldatei.h"
#include "StapelKurven.h"

#include <QFile>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>
#include <variant>

#ifndef STAPEL_VERSION
// Takes effect when the build passes no STAPEL_VERSION of its own; --version prints it.
#define STAPEL_VERSION "0"
#endif

namespace {

// Starts the messages on the error stream and the --version line. The help text spells the name
// out itself, so a change here has to be made there too.
constexpr const char* Programmname = "TessavoAktivkohleStapel";

// Printed exactly as it stands, so options, column names and exit statuses have to be kept in step
// by hand with the parser and the readers. The limits of 1 MiB and 64 KiB are plain text here,
// while the messages in ZeileMelden work theirs out from the constants of TCsvLeser. The HILFE
// delimiter lets the text hold quotes and brackets unescaped.
constexpr const char* Hilfetext = R"HILFE(Aufruf: TessavoAktivkohleStapel [Optionen] [Datei ...]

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
                       auslegungsbericht: je Fall der Auslegungsbericht als PDF/A-Datei
                         im Ordner von --ausgabe, benannt nach dem Fall; auf die
                         Standardausgabe kommen die Namen der geschriebenen Dateien
  -o, --ausgabe ORDNER der Ordner für die Auslegungsberichte (wird angelegt)
  -b, --briefkopf DATEI  Briefkopf der Auslegungsberichte, eine JSON-Datei:
                         {"firma": "…", "zeilen": ["…", …], "logo": "logo.png"}
                         (Logo PNG, JPEG oder SVG, relativ zur JSON-Datei); ohne die
                         Option ein schlichter Kopf ohne Briefkopf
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
  -s, --stoffe DATEI   eine Stoffbibliothek (JSON-Datei des Programms): ihre
                         eigenen Listen stehen in der Spalte "Liste" zur Wahl, ihre
                         Stoffe als Spalten. Ohne diese Option liest das Programm
                         keine Stoffbibliothek, auch nicht die des Benutzers.
  -g, --genau          genaue Eingabe (Laborwerte): Konzentrationen wie angegeben (ohne
                         Runden, berechnet ab über 0), Laborangaben "< x", "<BG",
                         "n.n." und "n.b."; je Stoffspalte eine Einheit in eckigen
                         Klammern, etwa "Benzol [mg/l]" (Wasser: µg/l, mg/l, ng/l;
                         Luft: mg/m³, µg/m³, ppm); leere oder fehlerhafte Eingaben,
                         auch ein leerer Preis, geben keine Ergebnisse
  --laborwert WERT     was "< x" mit --genau zählt: 0 (Vorgabe), halb (x/2) oder
                         grenze (x)
  -d, --durchbruch     dazu die Durchbruchskurven mit Stofftransport (nur Wasser);
                         Filter und Kohle aus dem Block "durchbruch" der Falldatei
                         oder aus CSV-Spalten derselben Namen (filterdurchmesser_m,
                         schuettdichte_kg_m3, korndurchmesser_mm,
                         scheinbare_dichte_kg_m3, kornporositaet, tortuositaet,
                         formfaktor, temperatur_c, spdfr, fouling, zielwert,
                         kf_m_s, ds_m2_s, wasser_dichte_kg_m3,
                         wasser_viskositaet_pa_s)
                       csv: die Spalten "Zuerst durch (Stofftransport)",
                         "Zielwert erreicht [Tage]", "Durchbruch 5 % [Tage]",
                         "Durchbruch 50 % [Tage]", "Kohleverbrauch [g/m³]" und
                         "Modellstatus" vor den Meldungen
                       json: je Fall die Liste "durchbruchskurven" in der
                         Reihenfolge der 5-%-Zeiten, null ohne Ergebnis
                       bericht: ohne Wirkung
  -h, --help           diese Hilfe zeigen
  -v, --version        die Version zeigen

CSV-Eingabe: UTF-8, auf Wunsch mit Byte-Order-Mark, Zeilenenden LF oder CR LF, Felder mit
Anführungszeichen wie in Tabellenkalkulationen. Die Kopfzeile bestimmt die Schreibweise:
mit ";" zwischen den Feldern gilt das Dezimalkomma, mit "," der Dezimalpunkt. Die
CSV-Ausgabe folgt der Schreibweise der ersten Eingabe (nach einer Falldatei: deutsch).
Eine Zeile darf höchstens 1 MiB lang sein, ein Feld höchstens 64 KiB; eine längere Zeile
wird mit einer Meldung übersprungen. Texte der Eingabe, die mit =, +, -, @, Tabulator oder
Wagenrücklauf beginnen und keine Zahl sind, stehen in der CSV-Ausgabe mit einem ' davor.

Spalten (Groß- und Kleinschreibung egal, in beliebiger Reihenfolge):
  Name          eine Bezeichnung des Falls (nicht nötig)
  Medium        Luft oder Wasser
  Liste         leer bei Luft; bei Wasser CKW + BTX oder PAK + sonst.; oder der
                  Name einer Liste der Stoffbibliothek (--stoffe)
  Volumenstrom  in m³/h
  AK-Inhalt     Aktivkohle-Inhalt in kg, eine ganze Zahl
  Preis         Aktivkohlepreis in Euro/kg (leer: keine Kosten)
  je Stoff eine Spalte mit seinem Namen wie im Programmfenster, Konzentration in
  mg/m³ (Luft) oder µg/l (Wasser); eine fehlende Spalte oder ein leeres Feld gilt als 0.

Rückgabewert: 0, wenn jeder Fall ohne Meldung berechnet wurde; 1, wenn eine Eingabe nicht
verwendet werden konnte (Datei fehlt, ist ein Ordner oder keine gewöhnliche Datei, ist nicht
in UTF-8, Kopfzeile fehlerhaft, unbekannte Spalte, Falldatei fehlerhaft); 2, wenn Fälle
Meldungen tragen.
)HILFE";

enum class TFormat { Csv, Bericht, Json, Auslegungsbericht };

// The parsed command line. If Fehler is not empty, parsing may have stopped half-way and the other
// fields must not be used. TStapelLauf keeps a reference to this object, so it has to outlive the
// run.
struct TAufruf {
    TFormat Format = TFormat::Csv;
    bool Konkurrenz = false;
    std::string Stoffe;  // the library file named by --stoffe; empty for none
    TEingabemodus Modus; // the exact input mode, off unless asked for
    bool Durchbruch = false;
    std::vector<std::string> Dateien; // "-" for standard input
    std::string Ausgabe;              // folder of the design reports
    std::string Briefkopf;
    bool Hilfe = false;
    bool Version = false;
    std::string Fehler;
};

// Goes through the arguments once from left to right and stops at the first faulty one, leaving
// the reason in Fehler. An option given twice keeps its last value: "-f csv -f json" gives json.
// Rules that join several options are checked after the loop.
TAufruf AufrufLesen(const std::vector<std::string>& argumente) {
    TAufruf aufruf;
    bool nurDateien = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& arg = argumente[i];
        // A lone "-" counts as an input although it starts with a dash. After "--" a name such as
        // "-alt.csv" is an input too, but "-" still stands for standard input there.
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
        } else if (arg == "-s" || arg == "--stoffe" || arg.starts_with("--stoffe=")) {
            if (arg.starts_with("--stoffe=")) {
                // "--stoffe=" is 9 characters long, so "--stoffe=lib.json" leaves "lib.json".
                aufruf.Stoffe = arg.substr(9);
            } else if (i + 1 < argumente.size()) {
                // The next argument is taken as the value whatever it looks like, and ++i keeps
                // the loop from reading it again as an option or an input. arg stays bound to the
                // option's own element, so a message still names the option.
                aufruf.Stoffe = argumente[++i];
            }
            // An empty value has to be refused here, because an empty Stoffe later means that no
            // library was asked for.
            if (aufruf.Stoffe.empty()) {
                aufruf.Fehler = "Die Option " + arg + " braucht eine Stoffbibliothek (Datei)";
                return aufruf;
            }
        } else if (arg == "-g" || arg == "--genau") {
            // Independent of --laborwert: either option may come first, and --laborwert alone does
            // not switch the exact mode on.
            aufruf.Modus.Genau = true;
        } else if (arg == "--laborwert" || arg.starts_with("--laborwert=")) {
            std::string wert;
            if (arg.starts_with("--laborwert=")) {
                // The prefix "--laborwert=" has 12 characters. An empty rest matches none of the
                // three words below and is reported as unknown.
                wert = arg.substr(12);
            } else if (i + 1 < argumente.size()) {
                wert = argumente[++i];
            } else {
                aufruf.Fehler = "Die Option " + arg + " braucht einen Wert (0, halb, grenze)";
                return aufruf;
            }
            if (wert == "0") {
                aufruf.Modus.Laborwert = TLaborwert::Null;
            } else if (wert == "halb") {
                aufruf.Modus.Laborwert = TLaborwert::HalbeGrenze;
            } else if (wert == "grenze") {
                aufruf.Modus.Laborwert = TLaborwert::Grenze;
            } else {
                aufruf.Fehler = "Unbekannter Laborwert \"" + wert + "\": 0, halb oder grenze";
                return aufruf;
            }
        } else if (arg == "-o" || arg == "--ausgabe" || arg == "-b" || arg == "--briefkopf") {
            // These two options take their value from the next argument alone. A spelling such as
            // "--ausgabe=x" matches no branch and ends as an unknown option.
            if (i + 1 >= argumente.size()) {
                aufruf.Fehler = "Die Option " + arg +
                                (arg == "-o" || arg == "--ausgabe" ? " braucht einen Ordner"
                                                                   : " braucht eine Datei");
                return aufruf;
            }
            (arg == "-o" || arg == "--ausgabe" ? aufruf.Ausgabe : aufruf.Briefkopf) =
                argumente[++i];
        } else if (arg == "-d" || arg == "--durchbruch") {
            aufruf.Durchbruch = true;
        } else if (arg == "-f" || arg == "--format" || arg.starts_with("--format=")) {
            std::string wert;
            if (arg.starts_with("--format=")) {
                wert = arg.substr(9);
            } else if (i + 1 < argumente.size()) {
                wert = argumente[++i];
            } else {
                aufruf.Fehler = "Die Option " + arg +
                                " braucht ein Format (csv, bericht, json, auslegungsbericht)";
                return aufruf;
            }
            if (wert == "csv") {
                aufruf.Format = TFormat::Csv;
            } else if (wert == "bericht") {
                aufruf.Format = TFormat::Bericht;
            } else if (wert == "json") {
                aufruf.Format = TFormat::Json;
            } else if (wert == "auslegungsbericht") {
                aufruf.Format = TFormat::Auslegungsbericht;
            } else {
                aufruf.Fehler = "Unbekanntes Format \"" + wert +
                                "\": csv, bericht, json oder auslegungsbericht";
                return aufruf;
            }
        } else {
            aufruf.Fehler = "Unbekannte Option \"" + arg + "\"";
            return aufruf;
        }
    }
    // Checked after the loop because the options may come in any order: "-o x -f
    // auslegungsbericht" is as good as the reverse. The second rule refuses a folder or letterhead
    // that another format would silently ignore.
    if (aufruf.Format == TFormat::Auslegungsbericht && aufruf.Ausgabe.empty())
        aufruf.Fehler = "Das Format auslegungsbericht braucht mit --ausgabe einen Ordner";
    else if (aufruf.Format != TFormat::Auslegungsbericht &&
             (!aufruf.Ausgabe.empty() || !aufruf.Briefkopf.empty()))
        aufruf.Fehler = "--ausgabe und --briefkopf gelten nur für --format auslegungsbericht";
    // Without a named input the run reads standard input. As the list is never empty after this,
    // the loop in StapelProgramm has at least one input to process.
    if (aufruf.Dateien.empty())
        aufruf.Dateien.push_back("-");
    return aufruf;
}

// Holds the one factory for design reports. Being a local static, it is constructed at the first
// call, so it can be registered even while other static objects are being initialised. The
// reference serves both to set it and to call it; it is empty until something is registered.
TBerichtsAusgabeFabrik& BerichtsAusgabeFabrik() {
    static TBerichtsAusgabeFabrik fabrik;
    return fabrik;
}

// The clipboard report is the window's text and has no place for the breakthrough order; for
// it the figures are not computed at all. The design report always shows it.
bool MitKonkurrenz(const TAufruf& aufruf) {
    // The design report needs no --konkurrenz, whereas the clipboard report stays without the
    // figures even if the option is given.
    return aufruf.Format == TFormat::Auslegungsbericht ||
           (aufruf.Konkurrenz && aufruf.Format != TFormat::Bericht);
}

// Makes the output for the table, text and JSON formats. The dialect and mitName matter to the CSV
// output alone; the others get just the buffer and, for JSON, the two switches.
std::unique_ptr<TStapelAusgabe> AusgabeAnlegen(const TAufruf& aufruf, TAusgabePuffer& puffer,
                                               const TCsvDialekt& dialekt, bool mitName) {
    switch (aufruf.Format) {
    case TFormat::Csv:
        return CsvAusgabe(puffer, dialekt, mitName, MitKonkurrenz(aufruf), aufruf.Durchbruch);
    case TFormat::Bericht:
        return BerichtAusgabe(puffer);
    case TFormat::Json:
    // For the design report TStapelLauf already holds an output and does not call this function.
    // The label keeps the switch complete, and the return after it serves JSON.
    case TFormat::Auslegungsbericht: // made before the run (BerichtsAusgabe)
        break;
    }
    return JsonAusgabe(puffer, MitKonkurrenz(aufruf), aufruf.Durchbruch);
}

// The name an input has in messages, where "-" would tell the user little.
std::string Ort(const std::string& datei) {
    return datei == "-" ? std::string("Standardeingabe") : datei;
}

// Why a named input is not read, or nothing. Only a regular file is opened (after following
// links): reading a folder gives nothing, and a FIFO or a device would block or never end.
std::optional<std::string> DateiUngeeignet(const std::string& datei) {
    std::error_code fehler;
    const auto status = std::filesystem::status(datei, fehler);
    // Tested first, since after a failed query the file type says nothing about the file. The
    // overload with an error code is used so that a missing or unreachable path becomes a message
    // and not an exception.
    if (status.type() == std::filesystem::file_type::not_found || fehler)
        return "Datei \"" + datei + "\" kann nicht gelesen werden";
    if (status.type() == std::filesystem::file_type::directory)
        return "\"" + datei + "\" ist ein Ordner, keine Datei";
    if (status.type() != std::filesystem::file_type::regular)
        return "\"" + datei +
               "\" ist keine gewöhnliche Datei (etwa ein Gerät oder eine benannte Pipe) und "
               "wird nicht gelesen";
    return std::nullopt;
}

// The encoding a byte-order mark at the start names, where it is not UTF-8.
std::optional<std::string> FremdeKodierung(std::string_view anfang) {
    // UTF-32 has to be tested before UTF-16: the little-endian mark FF FE 00 00 also starts with
    // FF FE and would otherwise be reported as UTF-16. The length 4 is given because the marks
    // contain zero bytes; taken as a C string, the second one would be empty and match every
    // input.
    if (anfang.starts_with(std::string_view("\xFF\xFE\0\0", 4)) ||
        anfang.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
        return "UTF-32";
    if (anfang.starts_with("\xFF\xFE") || anfang.starts_with("\xFE\xFF"))
        return "UTF-16";
    return std::nullopt;
}

// The first characters of an input, enough to tell a case file from a table: up to the first
// line break or 64 bytes. They are handed to the reader with the rest.
std::string Vorlauf(std::istream& strom) {
    std::string vorlauf;
    while (vorlauf.size() < 64) {
        // get() is compared with eof as an int before the cast. After a cast to char, the byte
        // 0xFF could be mistaken for the end of the input.
        const int zeichen = strom.get();
        if (zeichen == std::char_traits<char>::eof())
            break;
        vorlauf.push_back(static_cast<char>(zeichen));
        // The line break itself is kept, so the reader gets the text complete. Stopping here also
        // means that a short first line typed or piped in is looked at without waiting for 64
        // bytes.
        if (zeichen == '\n')
            break;
    }
    return vorlauf;
}

// Rounds down to whole MiB: 1048576 bytes give "1 MiB", and so would 1.5 MiB. It suits limits that
// are whole multiples.
std::string MiB(std::size_t bytes) {
    return std::to_string(bytes >> 20) + " MiB";
}
// The same for KiB: 65536 >> 10 gives "64 KiB".
std::string KiB(std::size_t bytes) {
    return std::to_string(bytes >> 10) + " KiB";
}

// Reads the library named by --stoffe and adds its own lists to the list table; the library,
// or why it cannot. The file is only read: a damaged one stays where it is.
std::variant<TStoffbibliothek, std::string> StoffbibliothekLesen(const std::string& datei) {
    if (const auto ungeeignet = DateiUngeeignet(datei))
        return *ungeeignet;
    QFile bibliotheksDatei(QString::fromLocal8Bit(datei));
    if (!bibliotheksDatei.open(QIODevice::ReadOnly))
        return "Datei \"" + datei + "\" kann nicht gelesen werden";
    // The size is checked before readAll, so that an oversized file is never loaded into memory.
    if (bibliotheksDatei.size() > GroessteBibliothek)
        return "\"" + datei + "\" ist zu groß für eine Stoffbibliothek";
    const TGeleseneBibliothek gelesen = BibliothekAusJson(bibliotheksDatei.readAll());
    if (gelesen.Zustand != TLeseZustand::Gelesen)
        return "\"" + datei +
               "\" ist keine gültige Stoffbibliothek: " + gelesen.Fehler.join(u' ').toStdString();
    // Lists go into the table one by one, and the first that fails ends the function. Those added
    // before it stay there, which does not matter to StapelProgramm because it ends the run on any
    // message from here.
    for (const TStoffListe& liste : gelesen.Bibliothek.EigeneListen()) {
        const std::variant<TListe, QString> zeile = ListeInTabelle(gelesen.Bibliothek, liste.Name);
        if (const QString* fehler = std::get_if<QString>(&zeile))
            return "\"" + datei + "\": " + fehler->toStdString();
    }
    return gelesen.Bibliothek;
}

// One run of the program over its inputs.
class TStapelLauf {
public:
    // Keeps references to the call and the error stream, and the buffer keeps one to the output
    // stream; all three must outlive this object.
    TStapelLauf(const TAufruf& aufruf, std::ostream& ausgabe, std::ostream& fehler)
        : m_Aufruf(aufruf), m_Fehler(fehler), m_Puffer(ausgabe) {}

    void Eingabe(const std::string& datei, std::istream& standardeingabe);
    // Ends the output; the exit status.
    int Ende(std::ostream& ausgabe);

private:
    // Keeps the gravest result so far, where 1 ranks above 2: the order 2, 1 ends as 1, and 1, 2
    // stays 1. A plain maximum would get this wrong.
    void Melden(int stufe) {
        // An input that could not be used outweighs messages on single lines.
        if (m_Status != 1)
            m_Status = stufe;
    }
    // For messages that do not name the input themselves. The texts of DateiUngeeignet already
    // contain the file name and are written without this prefix.
    void EingabeFehler(const std::string& datei, const std::string& text) {
        m_Fehler << Programmname << ": " << Ort(datei) << ": " << text << '\n';
        Melden(1);
    }
    // Called while m_Dialekt is still empty, so the first input to get here settles the dialect
    // for the run. With the design report m_Ausgabe is already set and just the dialect is noted.
    // The leading :: is needed because this method hides the free function of the same name.
    void AusgabeAnlegen(const TCsvDialekt& dialekt, bool mitName) {
        m_Dialekt = dialekt;
        if (!m_Ausgabe)
            m_Ausgabe = ::AusgabeAnlegen(m_Aufruf, m_Puffer, dialekt, mitName);
    }

public:
    // The design report's writer, made before any input is read: a folder or letterhead that
    // cannot be used ends the run at once. The message, or nothing.
    std::optional<std::string> BerichtsAusgabe(const TStoffbibliothek* bibliothek) {
        // Other formats get their output later, in AusgabeAnlegen, once the first input has shown
        // the dialect.
        if (m_Aufruf.Format != TFormat::Auslegungsbericht)
            return std::nullopt;
        if (!BerichtsAusgabeFabrik())
            return std::string("Dieses Programm kann keine Auslegungsberichte schreiben");
        std::string fehler;
        // Has to run before the first Eingabe, since AusgabeAnlegen keeps an output that already
        // exists and would otherwise make one of another kind. The writer receives pointers to the
        // library, the buffer and the error stream, so these must live as long as it does.
        m_Ausgabe = BerichtsAusgabeFabrik()(
            {m_Aufruf.Ausgabe, m_Aufruf.Briefkopf, bibliothek, &m_Puffer, &m_Fehler}, fehler);
        if (!m_Ausgabe)
            return fehler;
        return std::nullopt;
    }

private:
    void Falldatei(const std::string& datei, std::string_view vorlauf, std::istream& strom);
    void Tabelle(const std::string& datei, std::string_view vorlauf, std::istream& strom);
    void ZeileMelden(const TCsvLeser& leser);
    // Writes the case and notes its messages.
    void FallAusgeben(const std::string& datei, const TStapelFenster* fenster);

    const TAufruf& m_Aufruf;
    std::ostream& m_Fehler;
    int m_Status = 0;
    // Declared before m_Ausgabe and therefore destroyed after it, so the output never outlives the
    // buffer it was given. The buffer's destructor passes on whatever text is left.
    TAusgabePuffer m_Puffer;
    std::unique_ptr<TStapelAusgabe> m_Ausgabe;
    // Empty until an input has settled it; that is also how later inputs know that they are not
    // the first.
    std::optional<TCsvDialekt> m_Dialekt;
    // Reused for the header and the rows of every table, so that the strings keep their memory.
    std::vector<std::string> m_Felder;
    // One case object for the whole run. Whoever fills it has to set its source, line and name
    // anew, or those of the case before would show.
    TStapelFall m_Fall;
};

// Reads one input from start to end. An unusable one is reported and raises the status to 1, but
// the run goes on with the next.
void TStapelLauf::Eingabe(const std::string& datei, std::istream& standardeingabe) {
    std::ifstream datenstrom;
    if (datei != "-") {
        if (const auto grund = DateiUngeeignet(datei)) {
            m_Fehler << Programmname << ": " << *grund << '\n';
            Melden(1);
            return;
        }
        // Binary mode keeps CR LF and the other bytes as they are in the file, on platforms that
        // would translate line ends in text mode.
        datenstrom.open(datei, std::ios::binary);
        if (!datenstrom) {
            m_Fehler << Programmname << ": Datei \"" << datei << "\" kann nicht gelesen werden\n";
            Melden(1);
            return;
        }
    }
    std::istream& strom = datei == "-" ? standardeingabe : datenstrom;
    // A case file or a table: told by the first characters, which are kept for the reader.
    const std::string vorlauf = Vorlauf(strom);
    if (const auto kodierung = FremdeKodierung(vorlauf)) {
        EingabeFehler(datei, "die Datei ist als " + *kodierung +
                                 " gespeichert (Byte-Order-Mark), bitte als UTF-8 speichern");
        return;
    }
    if (IstFalldatei(vorlauf))
        Falldatei(datei, vorlauf, strom);
    else
        Tabelle(datei, vorlauf, strom);
    // What one input gave is out before the next is opened.
    m_Puffer.Leeren();
}

void TStapelLauf::Falldatei(const std::string& datei, std::string_view vorlauf,
                            std::istream& strom) {
    // The output is made before the file is read, so even a faulty case file as first input
    // settles the run on the German dialect. A later table separated by ',' is then refused in CSV
    // format.
    if (!m_Dialekt)
        AusgabeAnlegen(TCsvDialekt::Deutsch(), true);
    m_Fall.Quelle = datei == "-" ? std::string() : datei;
    m_Fall.Zeile = 0;
    // The file name without folder and extension serves as the case's name: "a/Halle 3.aktivkohle"
    // gives "Halle 3". It is set before reading, while m_Fall is still to be filled from the file.
    m_Fall.Name = datei == "-" ? std::string() : std::filesystem::path(datei).stem().string();
    if (const auto fehlerText =
            FalldateiLesen(datei, vorlauf, strom, m_Dialekt->Dezimaltrenner, m_Fall)) {
        EingabeFehler(datei, *fehlerText);
        return;
    }
    // Uses the decimal separator of the run, not always the comma: after a first table with ','
    // between the fields, a case file's numbers are shown with a point.
    TStapelFenster fenster(m_Dialekt->Dezimaltrenner, MitKonkurrenz(m_Aufruf), m_Aufruf.Modus);
    fenster.Rechnen(m_Fall.Eingabe);
    FallAusgeben(datei, &fenster);
}

void TStapelLauf::Tabelle(const std::string& datei, std::string_view vorlauf, std::istream& strom) {
    TCsvLeser leser(strom, vorlauf);
    // Every result computed is written before the program waits for more input.
    leser.VorDemLesen([this] { m_Puffer.Leeren(); });
    // The first record is the header. Any fault in it gives up the whole table, because no row can
    // be assigned to columns without it.
    if (!leser.Lesen(m_Felder)) {
        EingabeFehler(datei, "keine Kopfzeile, die Eingabe ist leer");
        return;
    }
    if (leser.ZeileZuLang()) {
        EingabeFehler(datei, "Kopfzeile länger als " + MiB(TCsvLeser::GroessteZeile));
        return;
    }
    if (leser.OffenesAnfuehrungszeichen()) {
        EingabeFehler(datei, "Kopfzeile: Anführungszeichen nicht geschlossen");
        return;
    }
    const TKopfErgebnis kopf = KopfLesen(m_Felder, m_Aufruf.Modus.Genau);
    if (!kopf.Fehler.empty()) {
        EingabeFehler(datei, "Kopfzeile: " + kopf.Fehler);
        return;
    }
    // Reached with a usable header only, so a table refused above leaves the dialect open for the
    // next input. With several inputs the name is asked for even if this header has none.
    if (!m_Dialekt) {
        AusgabeAnlegen(leser.Dialekt(), kopf.Kopf.HatName || m_Aufruf.Dateien.size() > 1);
    } else if (m_Aufruf.Format == TFormat::Csv && leser.Dialekt().Trenner != m_Dialekt->Trenner) {
        EingabeFehler(datei, "andere CSV-Schreibweise als die erste Eingabe");
        return;
    }

    TStapelFenster fenster(leser.Dialekt().Dezimaltrenner, MitKonkurrenz(m_Aufruf), m_Aufruf.Modus);
    m_Fall.Quelle = datei == "-" ? std::string() : datei;
    // Made anew for each table, so what it keeps between rows does not carry over to the next
    // input.
    TZeilenMerker merker;
    while (leser.Lesen(m_Felder)) {
        m_Fall.Zeile = leser.Zeile();
        // ZeileLesen fills the case first and ZeileMelden then overrules it. The other way round,
        // a row the reader found damaged could be marked computable again.
        ZeileLesen(kopf.Kopf, m_Felder, m_Fall, merker);
        ZeileMelden(leser);
        // The window is reused and still holds the figures of an earlier row. A null pointer for a
        // row that is not computed keeps those figures from being written under the wrong case.
        const TStapelFenster* berechnet = nullptr;
        if (m_Fall.Berechenbar) {
            fenster.Rechnen(m_Fall.Eingabe);
            berechnet = &fenster;
        }
        FallAusgeben(datei, berechnet);
    }
}

// What the reader found wrong with the line: such a line is not computed. A line break inside
// quotes is legal but more often a stray quote that joined lines: the case is computed, and
// the lines it took are named.
void TStapelLauf::ZeileMelden(const TCsvLeser& leser) {
    // Replaces the messages noted so far, since those come from fields that were not read properly
    // and would mislead. Of the three faults below, the first that applies is reported.
    const auto verwerfen = [this](const std::string& meldung) {
        m_Fall.Meldungen.assign(1, meldung);
        m_Fall.Berechenbar = false;
    };
    if (leser.ZeileZuLang())
        verwerfen("Zeile länger als " + MiB(TCsvLeser::GroessteZeile) +
                  ": bis zum nächsten Zeilenende übersprungen");
    else if (leser.OffenesAnfuehrungszeichen())
        verwerfen("Anführungszeichen nicht geschlossen");
    else if (leser.FeldZuLang())
        verwerfen("Feld länger als " + KiB(TCsvLeser::GroessteFeld));
    if (!leser.ZeileZuLang() && !leser.OffenesAnfuehrungszeichen() && leser.UmbruchVon() > 0)
        m_Fall.Meldungen.push_back("Feld in Anführungszeichen mit Zeilenumbruch: die Zeilen " +
                                   std::to_string(leser.UmbruchVon()) + " bis " +
                                   std::to_string(leser.UmbruchBis()) + " sind ein Fall");
}

void TStapelLauf::FallAusgeben(const std::string& datei, const TStapelFenster* fenster) {
    // The curves belong to the case, so they are computed before the output sees it and before its
    // messages are looked at. fenster may be null here, for a case that was not computed.
    if (m_Aufruf.Durchbruch && m_Aufruf.Format != TFormat::Bericht)
        KurvenRechnen(m_Fall, fenster);
    // JSON has to be UTF-8, so the texts of the case are prepared before it is written.
    if (m_Aufruf.Format == TFormat::Json)
        TexteAlsUtf8(m_Fall);
    m_Ausgabe->Fall(m_Fall, fenster);
    // Messages come from two places, the reading of the case and its computation. A null fenster
    // has none to add, so it is tested before it is used.
    if (m_Fall.Meldungen.empty() && (!fenster || fenster->Meldungen().empty()))
        return;
    Melden(2);
    // The report text and the PDF files have no place for messages; they go beside them.
    if (m_Aufruf.Format == TFormat::Bericht || m_Aufruf.Format == TFormat::Auslegungsbericht) {
        m_Fehler << Programmname << ": " << Ort(datei) << ": ";
        if (m_Fall.Zeile > 0)
            m_Fehler << "Zeile " << m_Fall.Zeile << ": ";
        m_Fehler << MeldungenText(m_Fall, fenster) << '\n';
    }
}

int TStapelLauf::Ende(std::ostream& ausgabe) {
    // No output exists if every input failed before one could be made.
    if (m_Ausgabe)
        m_Ausgabe->Ende();
    // Must follow the output's own Ende, whose closing text may still lie in the buffer. Only then
    // does the state of the stream tell whether the writing worked.
    m_Puffer.Leeren();
    if (!ausgabe) {
        m_Fehler << Programmname << ": die Ausgabe konnte nicht geschrieben werden\n";
        // Lost output outweighs whatever the cases gave, so m_Status is not considered.
        return 1;
    }
    return m_Status;
}

} // namespace

// Lets another part of the program supply the design report writer, so this code needs no direct
// dependence on it. Call it before StapelProgramm; without it that format ends with a message.
void BerichtsAusgabeAnmelden(TBerichtsAusgabeFabrik fabrik) {
    BerichtsAusgabeFabrik() = std::move(fabrik);
}

int StapelProgramm(const std::vector<std::string>& argumente, std::istream& eingabe,
                   std::ostream& ausgabe, std::ostream& fehler) {
    const TAufruf aufruf = AufrufLesen(argumente);
    // A faulty command line comes before --help and --version: "--help --xyz" reports the unknown
    // option and returns 1.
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

    // Done before the library is read, whose lists StoffbibliothekLesen adds to the table. Help
    // and version return earlier and need neither.
    InitStofflisten();
    // Declared before lauf so that it is destroyed after it: the report writer inside lauf holds a
    // pointer to this library.
    std::optional<TStoffbibliothek> bibliothek;
    if (!aufruf.Stoffe.empty()) {
        auto gelesen = StoffbibliothekLesen(aufruf.Stoffe);
        if (const std::string* grund = std::get_if<std::string>(&gelesen)) {
            fehler << Programmname << ": " << *grund << '\n';
            return 1;
        }
        bibliothek = std::move(std::get<TStoffbibliothek>(gelesen));
    }
    TStapelLauf lauf(aufruf, ausgabe, fehler);
    // A folder or letterhead that cannot be used ends the program here, before any input has been
    // opened.
    if (const auto grund = lauf.BerichtsAusgabe(bibliothek ? &*bibliothek : nullptr)) {
        fehler << Programmname << ": " << *grund << '\n';
        return 1;
    }
    for (const std::string& datei : aufruf.Dateien)
        lauf.Eingabe(datei, eingabe);
    return lauf.Ende(ausgabe);
}
