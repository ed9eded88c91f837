/*
 * Writes a case as JSON text and reads it back, from a file or from bytes. FallAlsJson assembles
 * the top level by hand in a fixed order and leaves out optional blocks without content;
 * FallAusJson checks format, duplicate keys and version before it looks at the entries, and
 * settles the list before whatever depends on its substances. TLeser carries the first failure
 * through a run of reads. FallLesen and FallSchreiben add the file access and put the file's name
 * in front of a message. Failures come back as German text in the variant or optional.
 */
#include "FallDatei.h"

#include "BibliotheksDatei.h"
#include "FallDurchbruch.h"
#include "JsonSchluessel.h"
#include "JsonUmfang.h"
#include "SicheresSchreiben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Written under the format key and compared exactly on reading; with another text here, files
// written before would be refused.
const QString FormatKennung = u"Tessavo Aktivkohle-Fall"_s;
constexpr qint64 GroessteDatei = FallGroessteDatei;
// The pass rounds concentrations to whole numbers within the signed 64-bit range.
constexpr double GroessteKonzentration = 9223372036854775807.0;

// For values and names, which may hold characters beyond Latin-1; S below is for the keys.
QString Q(const char* text) {
    return QString::fromUtf8(text);
}

namespace JS = JsonSchluessel;
QString S(const char* schluessel) {
    return QLatin1StringView(schluessel);
}

// The document at the top level, in reading order (Qt's own writer sorts the keys).
QByteArray Eingerueckt(const QJsonValue& wert) {
    QJsonDocument dokument;
    if (wert.isObject())
        dokument.setObject(wert.toObject());
    else if (wert.isArray())
        dokument.setArray(wert.toArray());
    else {
        // A single value: written as the one element of an array, brackets taken off.
        QByteArray text = QJsonDocument(QJsonArray{wert}).toJson(QJsonDocument::Compact);
        // A text a"b becomes the array ["a\"b"] and, without its first and last byte, a correctly
        // escaped JSON string; numbers take the same way.
        return text.mid(1, text.size() - 2);
    }
    QByteArray text = dokument.toJson(QJsonDocument::Indented).trimmed();
    // Moves the inner lines four blanks in, to sit below a key of the top level. Line breaks
    // inside a JSON string are escaped as \n, so the replacement meets layout only.
    text.replace("\n", "\n    ");
    return text;
}

QString Name(const QString& dateiname) {
    return QDir::toNativeSeparators(dateiname);
}

// Reading, one check after another; the first failure ends it.
class TLeser {
public:
    explicit TLeser(const QJsonObject& objekt) : m_Objekt(objekt) {}

    // Once set, it turns the reads that follow into no-ops, so a caller may read several entries
    // and check once. FallAusJson also puts its own messages here.
    std::optional<QString> Fehler;

    // After a failure the value is null, from which Text makes an empty string and Zahl 0; neither
    // may be used before Fehler is checked. An entry that is present as null does not count as
    // missing, but fails the type check of Text and Zahl.
    QJsonValue Wert(const QString& schluessel) {
        if (Fehler)
            return {};
        const QJsonValue wert = m_Objekt.value(schluessel);
        if (wert.isUndefined())
            Fehler = u"Der Eintrag „%1“ fehlt."_s.arg(schluessel);
        return wert;
    }

    QString Text(const QString& schluessel) {
        const QJsonValue wert = Wert(schluessel);
        if (!Fehler && !wert.isString())
            Fehler = u"Der Eintrag „%1“ muss ein Text sein."_s.arg(schluessel);
        return wert.toString();
    }

    double Zahl(const QString& schluessel) {
        const QJsonValue wert = Wert(schluessel);
        if (!Fehler && !wert.isDouble())
            Fehler = u"Der Eintrag „%1“ muss eine Zahl sein."_s.arg(schluessel);
        const double zahl = wert.toDouble();
        // An infinite value would pass as a number and then spoil the range checks and the
        // calculation.
        if (!Fehler && !std::isfinite(zahl))
            Fehler = u"Der Eintrag „%1“ liegt außerhalb des Zahlenbereichs."_s.arg(schluessel);
        return zahl;
    }

private:
    QJsonObject m_Objekt;
};

// Medium and name must both match, so a known list under the wrong medium gives nothing.
std::optional<TListe> ListeAusNamen(const QString& medium, const QString& liste) {
    for (const TListe l : AlleListen)
        if (medium == Q(MediumName(l)) && liste == Q(ListenName(l)))
            return l;
    return std::nullopt;
}

// For the message about an unknown list: two lists A and B of the medium give „A“ oder „B“.
QString ListenAuswahl(const QString& medium) {
    QStringList namen;
    for (const TListe l : AlleListen)
        if (medium == Q(MediumName(l)))
            namen.append(u"„%1“"_s.arg(Q(ListenName(l))));
    return namen.join(u" oder "_s);
}

// The text entries of the project block, in the order they are written.
std::vector<std::pair<const char*, QString TProjektdaten::*>> ProjektTexte() {
    namespace P = JS::Projekt;
    // ProjektBlock and ProjektLesen both walk this table, so a row here covers writing and
    // reading. The sampling date is missing because it is no text and needs its own check.
    return {{P::Projekt, &TProjektdaten::Projekt},       {P::Anlage, &TProjektdaten::Anlage},
            {P::Probe, &TProjektdaten::Probe},           {P::Labor, &TProjektdaten::Labor},
            {P::Bearbeiter, &TProjektdaten::Bearbeiter}, {P::Kunde, &TProjektdaten::Kunde},
            {P::Bemerkung, &TProjektdaten::Bemerkung}};
}

// Project data that is set but empty counts as none; such a case gets no block and does not need
// version 2 on that account.
bool HatProjekt(const TFall& fall) {
    return fall.Projekt && !fall.Projekt->Leer();
}

// Only the entries given are written; an empty block is not written at all.
QJsonObject ProjektBlock(const TFall& fall) {
    QJsonObject block;
    if (!HatProjekt(fall))
        return block;
    for (const auto& [schluessel, feld] : ProjektTexte())
        if (!((*fall.Projekt).*feld).isEmpty())
            block.insert(S(schluessel), (*fall.Projekt).*feld);
    // An invalid date means none was given. The ISO form is the one ProjektLesen parses.
    if (fall.Projekt->Probenahme.isValid())
        block.insert(S(JS::Projekt::Probenahme), fall.Projekt->Probenahme.toString(Qt::ISODate));
    return block;
}

// The entries are optional: one that is missing leaves its member at the default, while one of the
// wrong type ends the reading with a message.
std::variant<TProjektdaten, QString> ProjektLesen(const QJsonValue& wert) {
    const QString block = S(JS::Projekt::Block);
    if (!wert.isObject())
        return u"Der Eintrag „%1“ muss ein Objekt sein."_s.arg(block);
    const QJsonObject objekt = wert.toObject();
    TProjektdaten projekt;
    // Returns a message for a wrong type and nothing otherwise; a missing entry leaves `ziel`
    // untouched, which is why `datum` can be tested for emptiness below.
    const auto text = [&](const char* schluessel, QString& ziel) -> std::optional<QString> {
        const QJsonValue v = objekt.value(S(schluessel));
        if (v.isUndefined())
            return std::nullopt;
        if (!v.isString())
            return u"Der Eintrag „%1“ unter „%2“ muss ein Text sein."_s.arg(S(schluessel), block);
        ziel = v.toString();
        return std::nullopt;
    };
    for (const auto& [schluessel, feld] : ProjektTexte())
        if (const auto fehler = text(schluessel, projekt.*feld))
            return *fehler;
    QString datum;
    if (const auto fehler = text(JS::Projekt::Probenahme, datum))
        return *fehler;
    if (!datum.isEmpty()) {
        // A day that does not exist, such as 30 February, gives an invalid date and so the
        // message. An empty text was let through above as "no date".
        projekt.Probenahme = QDate::fromString(datum, Qt::ISODate);
        if (!projekt.Probenahme.isValid())
            return u"Der Eintrag „%1“ unter „%2“ muss ein Datum der Form JJJJ-MM-TT sein."_s.arg(
                S(JS::Projekt::Probenahme), block);
    }
    return projekt;
}

// What "< x" counts as, by its name in the file.
const std::pair<TLaborwert, const char*> Laborwertnamen[] = {
    {TLaborwert::Null, "0"},
    {TLaborwert::HalbeGrenze, "halbe_grenze"},
    {TLaborwert::Grenze, "grenze"}};

// The exact input mode's block; empty (and so not written) for a case without it.
QJsonObject GenauAlsJson(const TFall& fall) {
    if (!fall.Genau)
        return {};
    QJsonArray angaben;
    for (const TLaborangabe& angabe : fall.Genau->Laborangaben)
        angaben.append(QJsonObject{{S(JS::Stoff), QString::fromStdString(angabe.Stoff)},
                                   {S(JS::Genau::Text), QString::fromStdString(angabe.Text)}});
    QString laborwert;
    for (const auto& [wert, name] : Laborwertnamen)
        if (wert == fall.Genau->Laborwert)
            laborwert = Q(name);
    // The unit comes from Eingabeeinheit and not straight from the member, which is empty when the
    // list's own unit applies.
    return {{S(JS::Genau::Laborwert), laborwert},
            {S(JS::Genau::Einheit),
             QString::fromStdString(Eingabeeinheit(
                 {true, fall.Genau->Laborwert, fall.Genau->Einheit, {}}, fall.Liste))},
            {S(JS::Genau::Laborangaben), angaben}};
}

// Needs fall.Liste to be set, since the unit and the substance names are checked against it.
// `fall` is changed at the very end, so a failure leaves it as it was.
std::optional<QString> GenauLesen(const QJsonValue& block, TFall& fall) {
    const QString name = S(JS::Genau::Block);
    if (!block.isObject())
        return u"Der Eintrag „%1“ muss ein Objekt sein."_s.arg(name);
    TLeser leser(block.toObject());
    const QString laborwert = leser.Text(S(JS::Genau::Laborwert));
    const QString einheit = leser.Text(S(JS::Genau::Einheit));
    const QJsonValue angaben = leser.Wert(S(JS::Genau::Laborangaben));
    if (leser.Fehler)
        return u"%1: %2"_s.arg(name, *leser.Fehler);
    TFallGenau genau;
    // Kept apart from the value, because the default of Laborwert is itself one of the permitted
    // choices and could not show that no name matched.
    bool bekannt = false;
    for (const auto& [wert, text] : Laborwertnamen)
        if (laborwert == Q(text)) {
            genau.Laborwert = wert;
            bekannt = true;
        }
    if (!bekannt)
        return u"%1: „%2“ gibt es nicht; erlaubt sind „0“, „halbe_grenze“ und „grenze“."_s.arg(
            name, laborwert);
    if (!EinheitPasst(einheit.toStdString(), fall.Liste))
        return u"%1: Die Einheit „%2“ passt nicht zur Liste „%3“."_s.arg(name, einheit,
                                                                         Q(ListenName(fall.Liste)));
    genau.Einheit = einheit.toStdString();
    if (!angaben.isArray())
        return u"%1: „%2“ muss eine Liste sein."_s.arg(name, S(JS::Genau::Laborangaben));
    const std::vector<std::string> namen = StoffNamen(fall.Liste);
    for (const QJsonValue eintrag : angaben.toArray()) {
        // For an entry that is no object, toObject gives an empty one; the reader then misses
        // „stoff“, and both cases end in the same message.
        TLeser angabe(eintrag.toObject());
        const std::string stoff = angabe.Text(S(JS::Stoff)).toStdString();
        const std::string text = angabe.Text(S(JS::Genau::Text)).toStdString();
        if (!eintrag.isObject() || angabe.Fehler)
            return u"%1: Jede Laborangabe braucht „stoff“ und „text“."_s.arg(name);
        if (std::find(namen.begin(), namen.end(), stoff) == namen.end())
            return u"%1: Die Liste kennt den Stoff „%2“ nicht."_s.arg(
                name, QString::fromStdString(stoff));
        // Read with "." whatever the window uses, as the file keeps notations that way. A plain
        // number such as "0.5" is refused here: it belongs under the concentrations. The limit
        // passed has no effect on what is stored, which is the text.
        const TGelesenerWert gelesen = KonzentrationLesen(text, ".", TLaborwert::Grenze);
        if (!gelesen.Laborwert || !gelesen.Wert)
            return u"%1: „%2“ ist keine Laborangabe."_s.arg(name, QString::fromStdString(text));
        genau.Laborangaben.push_back({stoff, text});
    }
    fall.Genau = std::move(genau);
    return std::nullopt;
}

} // namespace

// The lowest version that can hold the case, not the newest one: a case without these blocks is
// still written as version 1. A new optional block that older readers must not overlook has to be
// added to this condition.
int NoetigeFallVersion(const TFall& fall) {
    if (HatProjekt(fall) || fall.EigeneListe || fall.Genau || fall.Durchbruch)
        return 2;
    return 1;
}

namespace {

// The own list and its entries in the library file's form.
std::pair<QJsonArray, QJsonObject> EigeneListeAlsJson(const TEigeneListe& eigene) {
    // Goes through the library's own writer and picks the two parts out of its document, so that
    // the form of entries and lists is laid down in one place.
    const QJsonObject bibliothek =
        QJsonDocument::fromJson(BibliothekAlsJson(AlsBibliothek(eigene))).object();
    return {bibliothek.value(u"stoffe"_s).toArray(),
            bibliothek.value(u"listen"_s).toArray().at(0).toObject()};
}

// Reads the own list of a case as the library reads its file, and gives it its row of the
// list table; the message names what is wrong.
std::variant<TEigeneListe, QString> EigeneListeLesen(const QJsonObject& objekt) {
    const QJsonValue stoffe = objekt.value(S(JS::EigeneStoffe));
    const QJsonValue liste = objekt.value(S(JS::EigeneListe));
    if (!liste.isObject())
        return u"Der Eintrag „%1“ muss ein Objekt sein."_s.arg(S(JS::EigeneListe));
    // An own list may do without own entries, so the key may be missing; if it is there, it must
    // be an array.
    if (!stoffe.isUndefined() && !stoffe.isArray())
        return u"Der Eintrag „%1“ muss eine Liste sein."_s.arg(S(JS::EigeneStoffe));
    // Wraps the two parts in a complete library document, with format and version, because
    // BibliothekAusJson expects a whole file. Its checks and messages then apply to the case as
    // well.
    const QJsonObject dokument{{u"format"_s, QString::fromUtf8(BibliotheksFormat)},
                               {u"version"_s, BibliotheksVersion},
                               {u"stoffe"_s, stoffe.isArray() ? stoffe : QJsonArray()},
                               {u"listen"_s, QJsonArray{liste}}};
    const TGeleseneBibliothek gelesen =
        BibliothekAusJson(QJsonDocument(dokument).toJson(QJsonDocument::Compact));
    if (gelesen.Zustand != TLeseZustand::Gelesen)
        return u"Die eigene Liste des Falls ist fehlerhaft: %1"_s.arg(gelesen.Fehler.join(u' '));
    // The document was built with exactly one list, so the first is the one wanted.
    const TStoffListe& gelesenListe = gelesen.Bibliothek.EigeneListen().front();
    return TEigeneListe{gelesen.Bibliothek.EigeneStoffe(), gelesenListe};
}

} // namespace

QByteArray FallAlsJson(const TFall& fall, const QJsonObject& ergebnisse) {
    // One line per substance, name first, in the list's order.
    const std::vector<std::string> namen = StoffNamen(fall.Liste);
    const std::vector<double> werte = KonzentrationenDerListe(fall);
    // Built as text to keep the name in front of the number, which a QJsonObject would sort the
    // other way round. Without substances the result is "[]" on one line.
    QByteArray konzentrationen = "[";
    for (std::size_t i = 0; i < namen.size(); ++i) {
        konzentrationen += (i == 0 ? "\n" : ",\n");
        // The name goes through Eingerueckt for its quotes and escapes, the number for its JSON
        // form.
        konzentrationen += "        {\"" + QByteArray(JS::Stoff) +
                           "\": " + Eingerueckt(QString::fromStdString(namen[i])) + ", \"" +
                           QByteArray(JS::Konzentration) + "\": " + Eingerueckt(werte[i]) + "}";
    }
    konzentrationen += namen.empty() ? "]" : "\n    ]";

    QJsonArray eigeneStoffe;
    QJsonObject eigeneListe;
    if (fall.EigeneListe)
        std::tie(eigeneStoffe, eigeneListe) = EigeneListeAlsJson(*fall.EigeneListe);
    // The order of the rows is the order in the file. The concentrations and the curves have a
    // null value as placeholder: their text is put in by the loop, and null, unlike an empty
    // object, is not skipped.
    const std::pair<const char*, QJsonValue> eintraege[] = {
        {JS::Format, FormatKennung},
        {JS::Version, NoetigeFallVersion(fall)},
        {JS::Medium, Q(MediumName(fall.Liste))},
        {JS::Liste, Q(ListenName(fall.Liste))},
        {JS::Volumenstrom, fall.Volumenstrom},
        {JS::AKInhalt, fall.AKInhalt},
        {JS::Preis, fall.Preis},
        {JS::Konzentrationen, {}},
        {JS::Projekt::Block, ProjektBlock(fall)},
        {JS::EigeneStoffe, eigeneStoffe},
        {JS::EigeneListe, eigeneListe},
        {JS::Genau::Block, GenauAlsJson(fall)},
        {JS::Kurven::Block, {}},
        {JS::Ergebnisse, ergebnisse},
    };
    QByteArray text = "{\n";
    bool erster = true;
    for (const auto& [schluessel, wert] : eintraege) {
        // Empty objects stand for blocks the case does not have. The own entries are an array and
        // slip past that test, so they are tied to the own list: with one, even an empty array is
        // written.
        if ((wert.isObject() && wert.toObject().isEmpty()) ||
            (std::strcmp(schluessel, JS::EigeneStoffe) == 0 && !fall.EigeneListe))
            continue;
        const bool kurven = std::strcmp(schluessel, JS::Kurven::Block) == 0;
        if (kurven && !fall.Durchbruch)
            continue;
        // The comma goes before an entry and not after it, so skipped rows leave no stray comma at
        // the end.
        if (!erster)
            text += ",\n";
        erster = false;
        text += "    \"" + QByteArray(schluessel) + "\": ";
        // DurchbruchAlsJson delivers finished text, which is inserted as it is; the concentrations
        // likewise, while the remaining values are formatted by Eingerueckt.
        if (kurven)
            text += DurchbruchAlsJson(*fall.Durchbruch, 4);
        else
            text += std::strcmp(schluessel, JS::Konzentrationen) == 0 ? konzentrationen
                                                                      : Eingerueckt(wert);
    }
    text += "\n}\n";
    return text;
}

// Returns a complete case or the message of the first failure. Keys the reader does not know are
// passed over, and the results block is not taken into the case.
std::variant<TFall, QString> FallAusJson(const QByteArray& json) {
    QJsonParseError fehler{};
    const QJsonDocument dokument = QJsonDocument::fromJson(json, &fehler);
    // The position in the message is at least 1, even where the parser reports 0.
    if (fehler.error != QJsonParseError::NoError)
        return u"Sie ist keine Fall-Datei (kein gültiges JSON, Fehler bei Zeichen %1)."_s.arg(
            qMax(fehler.offset, 1));
    const QJsonObject objekt = dokument.object();
    // For an array at the top, object() is empty, so the format would not match either.
    if (!dokument.isObject() || objekt.value(S(JS::Format)).toString() != FormatKennung)
        return u"Sie ist keine Fall-Datei."_s;
    // Searched for in the raw bytes, because a QJsonObject holds one value per key and no longer
    // shows that there were two.
    if (const auto doppelt = JsonUmfang(json).DoppelterSchluessel)
        return DoppelterSchluesselText(*doppelt);

    const QJsonValue version = objekt.value(S(JS::Version));
    // Refuses a text, 0 and 1.5 alike; 2.0 passes, being a whole number.
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) ||
        version.toDouble() < 1)
        return u"Der Eintrag „version“ muss eine ganze Zahl ab 1 sein."_s;
    // Comes before the entries are read, so that a newer file is named as such and does not fail
    // over an entry that has changed.
    if (version.toDouble() > FallVersion)
        return u"Sie stammt aus einer neueren Programmversion (Format-Version %1; dieses "
               u"Programm liest Version %2)."_s.arg(version.toDouble())
                   .arg(FallVersion);

    TLeser leser(objekt);
    const QString medium = leser.Text(S(JS::Medium));
    if (!leser.Fehler && medium != u"Luft"_s && medium != u"Wasser"_s)
        leser.Fehler =
            u"Das Medium „%1“ gibt es nicht; erlaubt sind „Luft“ und „Wasser“."_s.arg(medium);
    // An air case needs no list: air has only one.
    const QString liste = !leser.Fehler && medium == u"Luft"_s && !objekt.contains(S(JS::Liste))
                              ? u"Luft"_s
                              : leser.Text(S(JS::Liste));
    TFall fall;
    // An own list comes with the case and is computed from the case's definitions, whatever
    // the user's library holds under its name.
    if (!leser.Fehler && objekt.contains(S(JS::EigeneListe))) {
        std::variant<TEigeneListe, QString> eigene = EigeneListeLesen(objekt);
        if (const QString* fehler = std::get_if<QString>(&eigene))
            return *fehler;
        fall.EigeneListe = std::get<TEigeneListe>(std::move(eigene));
        // The case names its list twice, at the top level and in the definition. Both must agree,
        // or the substances checked below would belong to another list than the one the file
        // claims.
        if (fall.EigeneListe->Liste.Name != liste ||
            MediumText(fall.EigeneListe->Liste.Medium) != medium)
            return u"Die eigene Liste „%1“ des Falls ist nicht die Liste „%2“ für %3."_s.arg(
                fall.EigeneListe->Liste.Name, liste, medium);
        // Must come before ListeAusNamen, which searches the table: an own list is found there
        // once it has its row.
        const std::variant<TListe, QString> zeile =
            ListeInTabelle(AlsBibliothek(*fall.EigeneListe), liste);
        if (const QString* fehler = std::get_if<QString>(&zeile))
            return *fehler;
    }
    if (!leser.Fehler) {
        if (const auto l = ListeAusNamen(medium, liste))
            fall.Liste = *l;
        else
            leser.Fehler = u"Die Liste „%1“ gibt es für %2 nicht; erlaubt ist %3."_s.arg(
                liste, medium, ListenAuswahl(medium));
    }
    // From here on a failure above makes the reads return 0 or null without replacing the first
    // message; the check after the last read catches it.
    fall.Volumenstrom = leser.Zahl(S(JS::Volumenstrom));
    const double inhalt = leser.Zahl(S(JS::AKInhalt));
    // 80 and 80.0 pass, 80.5 does not. The range is checked before the cast, since converting a
    // double outside the range of int32 is undefined.
    if (!leser.Fehler &&
        (inhalt != std::floor(inhalt) || inhalt < std::numeric_limits<std::int32_t>::min() ||
         inhalt > std::numeric_limits<std::int32_t>::max()))
        leser.Fehler = u"Der Eintrag „aktivkohle_inhalt_kg“ muss eine ganze Zahl von %1 bis %2 "
                       u"sein."_s.arg(std::numeric_limits<std::int32_t>::min())
                           .arg(std::numeric_limits<std::int32_t>::max());
    // After a failure `inhalt` may lie out of range, so 0 is converted in its place; the case is
    // then discarded anyway.
    fall.AKInhalt = static_cast<std::int32_t>(leser.Fehler ? 0.0 : inhalt);
    fall.Preis = leser.Zahl(S(JS::Preis));
    const QJsonValue konzentrationen = leser.Wert(S(JS::Konzentrationen));
    if (leser.Fehler)
        return *leser.Fehler;
    if (!konzentrationen.isArray())
        return u"Der Eintrag „konzentrationen“ muss eine Liste sein."_s;

    const std::vector<std::string> namen = StoffNamen(fall.Liste);
    std::set<QString> gesehen;
    int nummer = 0;
    for (const QJsonValue eintrag : konzentrationen.toArray()) {
        // Counts from 1 for the messages, as a person would count the entries in the file.
        ++nummer;
        if (!eintrag.isObject())
            return u"Der %1. Eintrag unter „konzentrationen“ muss ein Objekt mit „stoff“ und "
                   u"„konzentration“ sein."_s.arg(nummer);
        TLeser stoffLeser(eintrag.toObject());
        const QString stoff = stoffLeser.Text(S(JS::Stoff));
        const double wert = stoffLeser.Zahl(S(JS::Konzentration));
        if (stoffLeser.Fehler)
            return u"%1. Eintrag unter „konzentrationen“: %2"_s.arg(nummer).arg(*stoffLeser.Fehler);
        const std::string name = stoff.toStdString();
        if (std::find(namen.begin(), namen.end(), name) == namen.end())
            return u"Die Liste „%1“ kennt den Stoff „%2“ nicht."_s.arg(Q(ListenName(fall.Liste)),
                                                                       stoff);
        // insert reports whether the name was new. A second entry is refused, since
        // KonzentrationenDerListe would otherwise silently let the later value win.
        if (!gesehen.insert(stoff).second)
            return u"Der Stoff „%1“ steht zweimal unter „konzentrationen“."_s.arg(stoff);
        if (wert < 0 || wert > GroessteKonzentration)
            return u"Die Konzentration von %1 muss zwischen 0 und %2 liegen."_s.arg(stoff).arg(
                GroessteKonzentration, 0, 'g', 3);
        // A substance of the list that the file leaves out is no error; KonzentrationenDerListe
        // gives it 0.
        fall.Konzentrationen.push_back({name, wert});
    }
    if (const QJsonValue projekt = objekt.value(S(JS::Projekt::Block)); !projekt.isUndefined()) {
        auto gelesen = ProjektLesen(projekt);
        if (auto* fehler = std::get_if<QString>(&gelesen))
            return *fehler;
        // An empty block is treated like a missing one, so such a case equals one without project
        // data and does not become version 2 because of it.
        if (!std::get<TProjektdaten>(gelesen).Leer())
            fall.Projekt = std::get<TProjektdaten>(gelesen);
    }
    if (objekt.contains(S(JS::Genau::Block))) {
        // Placed after the list has been settled, which GenauLesen relies on.
        if (auto fehler = GenauLesen(objekt.value(S(JS::Genau::Block)), fall))
            return *fehler;
    }
    // The filter and the carbon, a block only version 2 knows: in a file of version 1 it is a
    // key like any other the reader does not know.
    if (const QJsonValue block = objekt.value(S(JS::Kurven::Block));
        version.toDouble() >= 2 && !block.isUndefined()) {
        auto eingabe = DurchbruchAusJson(block);
        if (auto* fehler = std::get_if<QString>(&eingabe))
            return *fehler;
        fall.Durchbruch = std::get<TDurchbruchEingabe>(eingabe);
    }
    return fall;
}

std::variant<TFall, QString> FallLesen(const QString& dateiname) {
    const QString kopf = u"Die Datei „%1“ kann nicht geöffnet werden: "_s.arg(Name(dateiname));
    // A pipe or a device is refused before it is opened: reading one would wait for a writer
    // or never end.
    QFile datei(dateiname);
    if (const auto fehler = ZumLesenOeffnen(datei))
        return kopf + *fehler;
    // Refuses a file that is too large before memory is spent on its contents.
    if (datei.size() > GroessteDatei)
        return kopf + u"Sie ist zu groß für eine Fall-Datei."_s;
    // Asks for one byte more than allowed: if the file has grown since its size was taken, the
    // extra byte arrives and the second size check refuses it, instead of a cut-off text being
    // parsed.
    const QByteArray inhalt = datei.read(GroessteDatei + 1);
    if (datei.error() != QFileDevice::NoError)
        return kopf + u"Sie lässt sich nicht lesen (%1)."_s.arg(datei.errorString());
    if (inhalt.size() > GroessteDatei)
        return kopf + u"Sie ist zu groß für eine Fall-Datei."_s;

    std::variant<TFall, QString> fall = FallAusJson(inhalt);
    // Messages from FallAusJson begin without naming the file, so the same opening is put before
    // them as before the read errors.
    if (auto* fehler = std::get_if<QString>(&fall))
        return kopf + *fehler;
    return fall;
}

// The whole text is built in memory before the target is touched. The optional is empty on
// success.
std::optional<QString> FallSchreiben(const QString& dateiname, const TFall& fall,
                                     const QJsonObject& ergebnisse) {
    // Checked to the last byte before it replaces the old file; a device, a pipe or a folder
    // under the name is never written.
    if (const auto fehler = SicherSchreiben(dateiname, FallAlsJson(fall, ergebnisse)))
        return u"Die Datei „%1“ kann nicht gespeichert werden: "_s.arg(Name(dateiname)) + *fehler;
    return std::nullopt;
}
