/*
 * Describes the fields of a substance entry in one table and reads, writes and checks them through
 * it. Text typed by the user or read from a table goes through FeldSetzen, which converts it, has
 * ZahlPruefen or TextPruefen judge it and only then stores it; FeldText turns the stored value
 * back into text. StoffPruefen runs the same two checks over a finished entry and adds the
 * comparisons that need two fields. Two helpers map a field to its member and answer null for a
 * field of the other kind, which the callers use to tell text from numbers.
 */
#include "Stoff.h"

#include "CasNummer.h"
#include "DurchbruchFouling.h"
#include "FormatSignifikant.h"
#include "Namen.h"
#include "Summenformel.h"
#include "Zahlen.h"

#include <array>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The last two columns are Pflicht and Zahl. Zahl decides whether FeldSetzen parses a number or
// stores text; Medium is neither and is handled before that choice. A new field needs its
// enumerator, its row here, the array size and a case in the member lookup and in the matching
// check.
constexpr std::array<TFeldBeschreibung, 15> Felder{{
    {TStoffFeld::Name, "name", "Der Name", true, false},
    {TStoffFeld::Medium, "medium", "Das Medium", true, false},
    {TStoffFeld::K, "k", "Der Freundlich-Koeffizient K", true, true},
    {TStoffFeld::N, "n", "Der Freundlich-Exponent N", true, true},
    {TStoffFeld::Cas, "cas", "Die CAS-Nummer", false, false},
    {TStoffFeld::Formel, "formel", "Die Summenformel", false, false},
    {TStoffFeld::Molmasse, "molmasse_g_mol", "Die Molmasse", false, true},
    {TStoffFeld::Molvolumen, "molvolumen_cm3_mol", "Das Molvolumen", false, true},
    {TStoffFeld::Foulingklasse, "foulingklasse", "Die Foulingklasse", false, false},
    {TStoffFeld::CMin, "c_min", "Die kleinste gemessene Konzentration", false, true},
    {TStoffFeld::CMax, "c_max", "Die größte gemessene Konzentration", false, true},
    {TStoffFeld::Temperatur, "temperatur_c", "Die Temperatur", false, true},
    {TStoffFeld::Kohle, "kohle", "Die Kohle", false, false},
    {TStoffFeld::Quelle, "quelle", "Die Quelle", false, false},
    {TStoffFeld::Notiz, "notiz", "Die Notiz", false, false},
}};

// FeldBeschreibung indexes the table by the enum value, so row i must describe field i. A row left
// out is caught too: the array's last element is then value-initialised, its Feld is Name (0), and
// that differs from index 14.
constexpr bool FelderGeordnet() {
    for (std::size_t i = 0; i < Felder.size(); ++i)
        if (static_cast<std::size_t>(Felder[i].Feld) != i)
            return false;
    return true;
}
static_assert(FelderGeordnet(), "the field table must hold every field once, in TStoffFeld order");

// Limits that catch a slip without hindering real data. K: the strongest adsorbers reach some
// hundred Gew.-% at 1 µg/l only on paper; N: isotherms above 1 exist, above 5 none.
constexpr double GroessterK = 1e6;
constexpr double GroessterN = 5.0;
constexpr double GroessteMolgroesse = 1e5; // g/mol and cm³/mol: no polymers
constexpr double KaeltesteTemperatur = -50.0;
constexpr double WaermsteTemperatur = 200.0;
// Lengths are compared with QString::size, which counts UTF-16 units, so a character outside the
// basic plane counts as two. This limit holds for entry names and list names alike.
constexpr qsizetype LaengsterName = 100;
constexpr qsizetype LaengsterText = 1000; // carbon and source
constexpr qsizetype LaengsteNotiz = 10000;
// Typed and computed molar masses agree to this share, so a mass rounded to two decimals
// passes and a wrong formula does not.
constexpr double MolmassenToleranz = 1e-4;

// The member behind a field, for a changeable or a read-only entry alike.
template <typename TEintrag>
auto OptionaleZahl(TEintrag& stoff, TStoffFeld feld) -> decltype(&stoff.Molmasse) {
    // K and N are missing here because they are plain doubles without an absent state; each caller
    // treats them before it asks for an optional number.
    switch (feld) {
    case TStoffFeld::Molmasse:
        return &stoff.Molmasse;
    case TStoffFeld::Molvolumen:
        return &stoff.Molvolumen;
    case TStoffFeld::CMin:
        return &stoff.CMin;
    case TStoffFeld::CMax:
        return &stoff.CMax;
    case TStoffFeld::Temperatur:
        return &stoff.Temperatur;
    default:
        return nullptr;
    }
}

// The text counterpart of OptionaleZahl. It must have a case for each row whose Zahl is false,
// Medium excepted, since FeldSetzen dereferences the result without a test.
template <typename TEintrag>
auto TextFeld(TEintrag& stoff, TStoffFeld feld) -> decltype(&stoff.Name) {
    switch (feld) {
    case TStoffFeld::Name:
        return &stoff.Name;
    case TStoffFeld::Cas:
        return &stoff.Cas;
    case TStoffFeld::Formel:
        return &stoff.Formel;
    case TStoffFeld::Foulingklasse:
        return &stoff.Foulingklasse;
    case TStoffFeld::Kohle:
        return &stoff.Kohle;
    case TStoffFeld::Quelle:
        return &stoff.Quelle;
    case TStoffFeld::Notiz:
        return &stoff.Notiz;
    default:
        return nullptr;
    }
}

// The number as the user would write it: the general number form where that reads back to the
// same value, else the shortest text that does (values from other tools may carry 17 digits).
QString ZahlText(double wert, QStringView dezimaltrenner) {
    // The read-back uses the same separator as the writing. TextZuDouble gives an optional, and an
    // empty one also differs from the number, so a text that cannot be read back takes the
    // fallback as well.
    const std::string trenner = dezimaltrenner.toString().toStdString();
    std::string text = FormatAllgemein(wert, trenner);
    if (TextZuDouble(text, trenner) != wert) {
        char puffer[40];
        text.assign(puffer, std::to_chars(puffer, puffer + sizeof puffer, wert).ptr);
        // to_chars writes a point whatever the locale, so it has to become the wanted separator:
        // 0.125 turns into 0,125 for a comma. A text such as 1e+22 has no point and stays as it
        // is.
        if (const auto punkt = text.find('.'); punkt != std::string::npos)
            text.replace(punkt, 1, trenner);
    }
    return QString::fromStdString(text);
}

QString FoulingKlassenAuswahl() {
    QStringList namen;
    for (const QString& klasse : FoulingKlassen())
        namen.append(u"„%1“"_s.arg(klasse));
    return namen.join(u", "_s);
}

// The unit is appended directly, so it brings its own leading blank: " °C" gives "zwischen -50 und
// 200 °C".
QString Bereich(double von, double bis, const char* einheit) {
    return u"zwischen %1 und %2%3"_s.arg(von).arg(bis).arg(QString::fromUtf8(einheit));
}

} // namespace

QString MediumSchluessel(TStoffMedium medium) {
    return medium == TStoffMedium::Luft ? u"luft"_s : u"wasser"_s;
}

QString MediumText(TStoffMedium medium) {
    return medium == TStoffMedium::Luft ? u"Luft"_s : u"Wasser"_s;
}

// Blanks are not removed here, so " luft" is not recognised; FeldSetzen trims before it asks.
std::optional<TStoffMedium> MediumAusText(QStringView text) {
    if (text.compare(u"luft", Qt::CaseInsensitive) == 0)
        return TStoffMedium::Luft;
    if (text.compare(u"wasser", Qt::CaseInsensitive) == 0)
        return TStoffMedium::Wasser;
    return std::nullopt;
}

// A typed molar mass wins even when the formula gives another; StoffPruefen is where the two are
// compared. A formula that cannot be read counts like no formula.
std::optional<double> StoffMolmasse(const TStoff& stoff) {
    if (stoff.Molmasse)
        return stoff.Molmasse;
    if (stoff.Formel.isEmpty())
        return std::nullopt;
    const TFormelErgebnis formel = FormelLesen(stoff.Formel.toStdString());
    if (!formel.Gueltig())
        return std::nullopt;
    return formel.Molmasse;
}

QStringList FoulingKlassen() {
    QStringList klassen;
    // The loop relies on the enumerators from Keine to Pestizide being consecutive. Keine itself
    // is skipped, since an empty text stands for no class.
    for (int i = static_cast<int>(TFoulingKlasse::Keine) + 1;
         i <= static_cast<int>(TFoulingKlasse::Pestizide); ++i)
        klassen.append(QString::fromUtf8(FoulingKlassenSchluessel(static_cast<TFoulingKlasse>(i))));
    return klassen;
}

std::span<const TFeldBeschreibung> StoffFelder() {
    return Felder;
}

const TFeldBeschreibung& FeldBeschreibung(TStoffFeld feld) {
    return Felder.at(static_cast<std::size_t>(feld));
}

QString FeldText(const TStoff& stoff, TStoffFeld feld, QStringView dezimaltrenner) {
    switch (feld) {
    case TStoffFeld::Medium:
        return MediumSchluessel(stoff.Medium);
    case TStoffFeld::K:
        return ZahlText(stoff.K, dezimaltrenner);
    case TStoffFeld::N:
        return ZahlText(stoff.N, dezimaltrenner);
    default:
        break;
    }
    // A null pointer means the field is not a text, and the optional numbers come next. An absent
    // number becomes an empty text, which FeldSetzen reads back as absent.
    if (const QString* text = TextFeld(stoff, feld))
        return *text;
    const std::optional<double>* zahl = OptionaleZahl(stoff, feld);
    return zahl && *zahl ? ZahlText(**zahl, dezimaltrenner) : QString();
}

std::optional<QString> ZahlPruefen(TStoffFeld feld, double wert) {
    const QString bezeichnung = QString::fromUtf8(FeldBeschreibung(feld).Bezeichnung);
    // This has to come before the range checks: NaN compares false with each bound, so "wert <=
    // 0.0 || wert > GroessterK" would let it through.
    if (!std::isfinite(wert))
        return u"%1 muss eine endliche Zahl sein."_s.arg(bezeichnung);
    switch (feld) {
    // The limit is formatted with 'f' and no decimals so that the message says 1000000 and not
    // 1e+06.
    case TStoffFeld::K:
        if (wert <= 0.0 || wert > GroessterK)
            return u"%1 muss größer als 0 und höchstens %2 sein."_s.arg(bezeichnung)
                .arg(GroessterK, 0, 'f', 0);
        break;
    case TStoffFeld::N:
        if (wert <= 0.0 || wert > GroessterN)
            return u"%1 muss größer als 0 und höchstens %2 sein."_s.arg(bezeichnung)
                .arg(GroessterN);
        break;
    case TStoffFeld::Molmasse:
    case TStoffFeld::Molvolumen:
        if (wert <= 0.0 || wert > GroessteMolgroesse)
            return u"%1 muss größer als 0 und höchstens %2 sein."_s.arg(bezeichnung)
                .arg(GroessteMolgroesse, 0, 'f', 0);
        break;
    // Zero is allowed as an end of the range, and there is no upper limit. Whether the two ends
    // are in order is left to StoffPruefen, as only one value is known here.
    case TStoffFeld::CMin:
    case TStoffFeld::CMax:
        if (wert < 0.0)
            return u"%1 darf nicht negativ sein."_s.arg(bezeichnung);
        break;
    case TStoffFeld::Temperatur:
        if (wert < KaeltesteTemperatur || wert > WaermsteTemperatur)
            return u"%1 muss %2 liegen."_s.arg(
                bezeichnung, Bereich(KaeltesteTemperatur, WaermsteTemperatur, " °C"));
        break;
    default:
        return u"%1 ist keine Zahl."_s.arg(bezeichnung);
    }
    return std::nullopt;
}

std::optional<QString> TextPruefen(TStoffFeld feld, const QString& text) {
    const QString bezeichnung = QString::fromUtf8(FeldBeschreibung(feld).Bezeichnung);
    const qsizetype laengste = feld == TStoffFeld::Name    ? LaengsterName
                               : feld == TStoffFeld::Notiz ? LaengsteNotiz
                                                           : LaengsterText;
    if (text.size() > laengste)
        return u"%1 ist länger als %2 Zeichen."_s.arg(bezeichnung).arg(laengste);
    // Runs before the general loop below so that a control character in a name is reported with
    // its code and place, not with the vaguer sentence.
    if (feld == TStoffFeld::Name)
        if (auto grund = NamensZeichenPruefen(text, bezeichnung))
            return grund;
    // Only the note may hold line feeds and tabs; a carriage return is refused there too.
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control &&
            !(feld == TStoffFeld::Notiz && (c == u'\n' || c == u'\t')))
            return u"%1 enthält ein Steuerzeichen (etwa einen Zeilenumbruch)."_s.arg(bezeichnung);
    switch (feld) {
    case TStoffFeld::Name:
        if (text.trimmed().isEmpty())
            return u"Der Name darf nicht leer sein."_s;
        // FeldSetzen trims a name before this check, so the case arises for entries that were
        // filled in another way and reach StoffPruefen. A name of blanks alone has already been
        // reported as empty.
        if (text.trimmed() != text)
            return u"Der Name beginnt oder endet mit einem Leerzeichen."_s;
        break;
    case TStoffFeld::Cas:
        if (!text.isEmpty()) {
            const TCasPruefung cas = CasPruefen(text.toStdString());
            if (!cas.Gueltig())
                return QString::fromStdString(cas.Fehler);
        }
        break;
    case TStoffFeld::Formel:
        if (!text.isEmpty()) {
            const TFormelErgebnis formel = FormelLesen(text.toStdString());
            if (!formel.Gueltig())
                return QString::fromStdString(formel.Fehler);
        }
        break;
    case TStoffFeld::Foulingklasse:
        if (!text.isEmpty() && !FoulingKlasseZumSchluessel(text.toStdString()))
            return u"Die Foulingklasse „%1“ gibt es nicht; erlaubt sind %2 oder nichts."_s.arg(
                text, FoulingKlassenAuswahl());
        break;
    case TStoffFeld::Kohle:
    case TStoffFeld::Quelle:
    case TStoffFeld::Notiz:
        break;
    default:
        return u"%1 ist kein Text."_s.arg(bezeichnung);
    }
    return std::nullopt;
}

std::optional<QString> FeldSetzen(TStoff& stoff, TStoffFeld feld, const QString& text,
                                  QStringView dezimaltrenner) {
    const TFeldBeschreibung& beschreibung = FeldBeschreibung(feld);
    const QString bezeichnung = QString::fromUtf8(beschreibung.Bezeichnung);
    // The note keeps its blanks and line breaks at both ends; the other fields are trimmed.
    const QString wert = feld == TStoffFeld::Notiz ? text : text.trimmed();
    if (feld == TStoffFeld::Medium) {
        const auto medium = MediumAusText(wert);
        if (!medium)
            return u"Das Medium ist „luft“ oder „wasser“."_s;
        stoff.Medium = *medium;
        return std::nullopt;
    }
    if (!beschreibung.Zahl) {
        if (auto fehler = TextPruefen(feld, wert))
            return fehler;
        // The CAS number is kept in its one written form, so that "71432" finds "71-43-2".
        *TextFeld(stoff, feld) =
            feld == TStoffFeld::Cas && !wert.isEmpty()
                ? QString::fromStdString(CasPruefen(wert.toStdString()).Kanonisch)
                : wert;
        return std::nullopt;
    }
    // Tested before parsing, because an empty text means "absent" and not "no number". K and N are
    // the required numbers and return with a reason, so the line that clears the value meets
    // optional members only.
    if (wert.isEmpty()) {
        if (beschreibung.Pflicht)
            return u"%1 fehlt."_s.arg(bezeichnung);
        *OptionaleZahl(stoff, feld) = std::nullopt;
        return std::nullopt;
    }
    const auto zahl = TextZuDouble(wert.toStdString(), dezimaltrenner.toString().toStdString());
    if (!zahl)
        return u"„%1“ ist keine Zahl (mit „%2“ als Dezimaltrennzeichen, ohne Tausenderpunkte)."_s
            .arg(wert, dezimaltrenner);
    // The check precedes the assignment, which keeps the old value in the entry when the new one
    // is refused.
    if (auto fehler = ZahlPruefen(feld, *zahl))
        return fehler;
    if (feld == TStoffFeld::K)
        stoff.K = *zahl;
    else if (feld == TStoffFeld::N)
        stoff.N = *zahl;
    else
        *OptionaleZahl(stoff, feld) = *zahl;
    return std::nullopt;
}

// Collects reasons instead of stopping at the first. A default-constructed entry gives three: the
// empty name, K = 0 and N = 0; its absent numbers are skipped and its other empty texts pass.
QStringList StoffPruefen(const TStoff& stoff) {
    QStringList fehler;
    for (const TFeldBeschreibung& feld : Felder) {
        std::optional<QString> grund;
        if (feld.Feld == TStoffFeld::K)
            grund = ZahlPruefen(feld.Feld, stoff.K);
        else if (feld.Feld == TStoffFeld::N)
            grund = ZahlPruefen(feld.Feld, stoff.N);
        else if (const QString* text = TextFeld(stoff, feld.Feld))
            grund = TextPruefen(feld.Feld, *text);
        else if (const std::optional<double>* zahl = OptionaleZahl(stoff, feld.Feld); zahl && *zahl)
            grund = ZahlPruefen(feld.Feld, **zahl);
        if (grund)
            fehler.append(*grund);
    }
    // Equal ends pass, as does a range with only one end given.
    if (stoff.CMin && stoff.CMax && *stoff.CMin > *stoff.CMax)
        fehler.append(u"Die kleinste gemessene Konzentration ist größer als die größte."_s);
    if (stoff.Molmasse && !stoff.Formel.isEmpty()) {
        const TFormelErgebnis formel = FormelLesen(stoff.Formel.toStdString());
        // An unreadable formula was already reported by its own field check, so the comparison is
        // skipped. For a computed 78.114 g/mol the allowed gap is about 0.0078: a typed 78.11
        // passes, 78.10 does not.
        if (formel.Gueltig() &&
            std::fabs(*stoff.Molmasse - formel.Molmasse) > MolmassenToleranz * formel.Molmasse)
            fehler.append(u"Die Molmasse passt nicht zur Summenformel: sie ergibt %1 g/mol."_s.arg(
                formel.Molmasse, 0, 'f', 3));
    }
    return fehler;
}

// Follows the rules of an entry's name but words the reasons for a list. Whether the name is
// already taken is not checked here, as that needs the other lists.
std::optional<QString> ListenNamePruefen(const QString& name) {
    if (name.trimmed().isEmpty())
        return u"Der Name der Liste darf nicht leer sein."_s;
    if (name.trimmed() != name)
        return u"Der Name der Liste beginnt oder endet mit einem Leerzeichen."_s;
    if (name.size() > LaengsterName)
        return u"Der Name der Liste ist länger als %1 Zeichen."_s.arg(LaengsterName);
    return NamensZeichenPruefen(name, u"Der Name der Liste"_s);
}
