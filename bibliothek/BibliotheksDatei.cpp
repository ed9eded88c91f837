/*
 * Reads the substance library from its JSON file and writes it back in a way that lets several
 * running copies share the file. Laden and Speichern try for a lock file beside it and read
 * through Einlesen, which turns bytes into a library by way of BibliothekAusJson, or into a state
 * with German messages. m_Basis keeps the content last read or written; Speichern merges the
 * caller's library and the present file against it, so Laden belongs before the first save. A
 * damaged, foreign or oversized file is renamed before a new one takes its place, while a newer or
 * unreadable one is left alone.
 */
#include "BibliotheksDatei.h"

#include "JsonUmfang.h"
#include "Namen.h"
#include "SicheresSchreiben.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLockFile>
#include <QStandardPaths>
#include <QStorageInfo>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Keys of the two arrays at the top level, used for checking, for reading and for telling known
// keys from unknown ones.
const QString StoffeSchluessel = u"stoffe"_s;
const QString ListenSchluessel = u"listen"_s;

// ---- Writing: keys in the documented order, one entry per line, numbers locale-free.

void TextAnhaengen(QByteArray& ziel, const QString& text) {
    ziel += '"';
    // Works on UTF-8 bytes. Characters beyond ASCII consist of bytes from 0x80 up and pass through
    // unchanged.
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"':
            ziel += "\\\"";
            break;
        case '\\':
            ziel += "\\\\";
            break;
        case '\n':
            ziel += "\\n";
            break;
        case '\t':
            ziel += "\\t";
            break;
        case '\r':
            ziel += "\\r";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                // Room for the six characters of the escape and the closing null.
                char puffer[8];
                std::snprintf(puffer, sizeof puffer, "\\u%04x", static_cast<unsigned>(c));
                ziel += puffer;
            } else {
                ziel += c;
            }
        }
    }
    ziel += '"';
}

// to_chars writes the shortest text that reads back as the same double, with a point in every
// locale. The value must be finite, since JSON has no number for "inf" or "nan".
void ZahlAnhaengen(QByteArray& ziel, double wert) {
    char puffer[40];
    ziel.append(puffer, std::to_chars(puffer, puffer + sizeof puffer, wert).ptr - puffer);
}

// The flag erster is shared by all calls for one object, so the comma comes before every key but
// the first. The key is written unescaped and so must be one of the program's own, never text from
// a file.
void SchluesselAnhaengen(QByteArray& ziel, const char* schluessel, bool& erster) {
    if (!erster)
        ziel += ", ";
    erster = false;
    ziel += '"';
    ziel += schluessel;
    ziel += "\": ";
}

// These keys come from a file, so they pass through TextAnhaengen. With erster handed on, they
// continue the object the caller has begun.
void WeitereAnhaengen(QByteArray& ziel, const QJsonObject& weitere, bool& erster) {
    for (auto it = weitere.begin(); it != weitere.end(); ++it) {
        if (!erster)
            ziel += ", ";
        erster = false;
        TextAnhaengen(ziel, it.key());
        ziel += ": ";
        // A single value: written as the one element of an array, brackets taken off.
        const QByteArray wert =
            QJsonDocument(QJsonArray{it.value()}).toJson(QJsonDocument::Compact);
        // For the value 1.5 the text is "[1.5]", five bytes long; the three from position 1 are
        // the value.
        ziel += wert.mid(1, wert.size() - 2);
    }
}

void StoffAnhaengen(QByteArray& ziel, const TStoff& stoff) {
    ziel += '{';
    bool erster = true;
    for (const TFeldBeschreibung& feld : StoffFelder()) {
        // K and N are written from their doubles directly, so they keep full precision and are
        // present in each entry.
        if (feld.Feld == TStoffFeld::K || feld.Feld == TStoffFeld::N) {
            SchluesselAnhaengen(ziel, feld.Schluessel, erster);
            ZahlAnhaengen(ziel, feld.Feld == TStoffFeld::K ? stoff.K : stoff.N);
            continue;
        }
        // The decimal point is the file's, whatever the user's locale.
        const QString text = FeldText(stoff, feld.Feld, u".");
        // An empty field is left out altogether; StoffLesen accepts that for every field that is
        // not mandatory.
        if (text.isEmpty())
            continue;
        SchluesselAnhaengen(ziel, feld.Schluessel, erster);
        // Number fields go out without quotes, because StoffLesen refuses a number given as text.
        if (feld.Zahl)
            ziel += text.toLatin1();
        else
            TextAnhaengen(ziel, text);
    }
    WeitereAnhaengen(ziel, stoff.Weitere, erster);
    ziel += '}';
}

void ListeAnhaengen(QByteArray& ziel, const TStoffListe& liste) {
    ziel += '{';
    bool erster = true;
    SchluesselAnhaengen(ziel, "name", erster);
    TextAnhaengen(ziel, liste.Name);
    SchluesselAnhaengen(ziel, "medium", erster);
    TextAnhaengen(ziel, MediumSchluessel(liste.Medium));
    SchluesselAnhaengen(ziel, "stoffe", erster);
    ziel += '[';
    // A list holds names, not copies of the entries, so the order and spelling are written as they
    // stand.
    for (qsizetype i = 0; i < liste.Stoffe.size(); ++i) {
        if (i > 0)
            ziel += ", ";
        TextAnhaengen(ziel, liste.Stoffe[i]);
    }
    ziel += ']';
    WeitereAnhaengen(ziel, liste.Weitere, erster);
    ziel += '}';
}

// ---- Reading: every fault of every entry is collected.

// "Stoff 3 („Ethylacetat“)" or "Stoff 3" for one without a usable name.
QString Wo(const char* art, qsizetype nummer, const QJsonObject& objekt) {
    const QString name = KurzerName(objekt.value(u"name"_s).toString());
    return name.isEmpty() ? u"%1 %2"_s.arg(QString::fromUtf8(art)).arg(nummer)
                          : u"%1 %2 („%3“)"_s.arg(QString::fromUtf8(art)).arg(nummer).arg(name);
}

// The keys of an entry as strings, made once: reading looks each up in every entry.
const std::vector<QString>& FeldSchluessel() {
    // StoffLesen uses a field's enum value as the index into this vector, so StoffFelder() must
    // list the fields in the order of TStoffFeld.
    static const std::vector<QString> schluessel = [] {
        std::vector<QString> alle;
        for (const TFeldBeschreibung& feld : StoffFelder())
            alle.push_back(QString::fromUtf8(feld.Schluessel));
        return alle;
    }();
    return schluessel;
}

// An explicit null counts as absent: a mandatory field is then reported, any other stays unset.
bool Fehlt(const QJsonValue& wert) {
    return wert.isUndefined() || wert.isNull();
}

std::optional<TStoff> StoffLesen(const QJsonObject& objekt, const QString& wo,
                                 QStringList& fehler) {
    TStoff stoff;
    // The list of faults is shared by all entries of the file; the count at the start shows at the
    // end whether this one added any.
    const qsizetype fehlerVorher = fehler.size();
    qsizetype bekannte = 0;
    for (const TFeldBeschreibung& feld : StoffFelder()) {
        const QString& schluessel = FeldSchluessel()[static_cast<std::size_t>(feld.Feld)];
        const QJsonValue wert = objekt.value(schluessel);
        // Counts keys with a null value too, because they are part of the object's size compared
        // below. With five keys present and four of them known, 5 > 4 starts the search for the
        // unknown one.
        if (!wert.isUndefined())
            ++bekannte;
        if (Fehlt(wert)) {
            if (feld.Pflicht)
                fehler.append(u"%1: Der Schlüssel „%2“ fehlt."_s.arg(wo, schluessel));
            continue;
        }
        // A field of the wrong type is reported and skipped, and the remaining fields are still
        // checked, so one pass shows the user all faults.
        if (feld.Zahl && !wert.isDouble()) {
            fehler.append(u"%1: „%2“ muss eine Zahl sein."_s.arg(wo, schluessel));
            continue;
        }
        if (!feld.Zahl && !wert.isString()) {
            fehler.append(u"%1: „%2“ muss ein Text sein."_s.arg(wo, schluessel));
            continue;
        }
        // Numbers go through the same checks as typed ones, in the file's own form.
        QString text = wert.toString();
        // 0.50 in the file arrives as the double 0.5 and goes on as the text "0.5", with the point
        // that FeldSetzen is told to expect.
        if (feld.Zahl) {
            char puffer[40];
            text = QString::fromLatin1(
                puffer,
                std::to_chars(puffer, puffer + sizeof puffer, wert.toDouble()).ptr - puffer);
        }
        // At most one of these faults is reported per field, and FeldSetzen is reached only when
        // the earlier checks pass. Medium has its own message, and a note may begin or end with
        // spaces.
        if (feld.Feld == TStoffFeld::Medium && !MediumAusText(text))
            fehler.append(u"%1: Das Medium „%2“ gibt es nicht; erlaubt sind „luft“ und "
                          u"„wasser“."_s.arg(wo, text));
        else if (!feld.Zahl && feld.Feld != TStoffFeld::Medium && feld.Feld != TStoffFeld::Notiz &&
                 text != text.trimmed())
            fehler.append(
                u"%1: „%2“ beginnt oder endet mit einem Leerzeichen."_s.arg(wo, schluessel));
        else if (auto grund = FeldSetzen(stoff, feld.Feld, text, u"."))
            fehler.append(u"%1: %2"_s.arg(wo, *grund));
    }
    // Only an entry with more keys than it has known ones carries unknown keys.
    if (objekt.size() > bekannte)
        for (auto it = objekt.begin(); it != objekt.end(); ++it)
            if (std::find(FeldSchluessel().begin(), FeldSchluessel().end(), it.key()) ==
                FeldSchluessel().end())
                stoff.Weitere.insert(it.key(), it.value());
    // An entry with any fault is dropped whole, while its messages stay in the shared list.
    if (fehler.size() > fehlerVorher)
        return std::nullopt;
    return stoff;
}

std::optional<TStoffListe> ListeLesen(const QJsonObject& objekt, const QString& wo,
                                      QStringList& fehler) {
    TStoffListe liste;
    const qsizetype fehlerVorher = fehler.size();
    const QJsonValue name = objekt.value(u"name"_s);
    const QJsonValue medium = objekt.value(u"medium"_s);
    const QJsonValue stoffe = objekt.value(u"stoffe"_s);
    for (const auto& [schluessel, wert] :
         {std::pair{u"name"_s, name}, {u"medium"_s, medium}, {u"stoffe"_s, stoffe}})
        if (Fehlt(wert))
            fehler.append(u"%1: Der Schlüssel „%2“ fehlt."_s.arg(wo, schluessel));
    if (!Fehlt(name) && !name.isString())
        fehler.append(u"%1: „name“ muss ein Text sein."_s.arg(wo));
    // toString() gives an empty text for a missing or wrongly typed name. That does no harm, since
    // the fault noted above keeps the list from being returned.
    liste.Name = name.toString();
    if (!Fehlt(medium)) {
        if (const auto m = MediumAusText(medium.toString()); m && medium.isString())
            liste.Medium = *m;
        else
            fehler.append(u"%1: Das Medium ist „luft“ oder „wasser“."_s.arg(wo));
    }
    if (!Fehlt(stoffe)) {
        if (!stoffe.isArray())
            fehler.append(u"%1: „stoffe“ muss eine Liste von Namen sein."_s.arg(wo));
        // For anything but an array, toArray() is empty and the loop does not run. Whether the
        // names exist is settled later by ListeSetzen, which knows the library.
        for (const QJsonValue eintrag : stoffe.toArray()) {
            if (!eintrag.isString()) {
                fehler.append(u"%1: „stoffe“ enthält etwas anderes als einen Namen."_s.arg(wo));
                // One message for each list is enough, however many wrong elements follow.
                break;
            }
            liste.Stoffe.append(eintrag.toString());
        }
    }
    // Unknown keys are kept with the list, so ListeAnhaengen can write them back.
    for (auto it = objekt.begin(); it != objekt.end(); ++it)
        if (it.key() != u"name"_s && it.key() != u"medium"_s && it.key() != u"stoffe"_s)
            liste.Weitere.insert(it.key(), it.value());
    if (fehler.size() > fehlerVorher)
        return std::nullopt;
    return liste;
}

// Why the file holds more than a library of its size: too many values, arrays or objects, or
// too deep a nesting.
std::optional<QString> UmfangPruefen(const TJsonUmfang& umfang, qint64 groesse) {
    const QString keine = u"Die Datei ist keine Stoffbibliothek: "_s;
    if (umfang.Tiefe > TiefsteVerschachtelung)
        return keine + u"Sie ist %1 Ebenen tief verschachtelt, eine Stoffbibliothek höchstens "
                       u"%2."_s.arg(umfang.Tiefe)
                           .arg(TiefsteVerschachtelung);
    // The allowance grows with the file: a fixed base plus one container for each full
    // BytesJeBehaelter bytes, as the integer division rounds down. Values are measured the same
    // way below.
    if (const qint64 hoechstens = GrundBehaelter + groesse / BytesJeBehaelter;
        umfang.Behaelter > hoechstens)
        return keine + u"Sie enthält %1 Listen und Objekte in %2 Bytes, eine Stoffbibliothek "
                       u"dieser Größe höchstens %3 (eines je %4 Bytes)."_s.arg(umfang.Behaelter)
                           .arg(groesse)
                           .arg(hoechstens)
                           .arg(BytesJeBehaelter);
    if (const qint64 hoechstens = GrundWerte + groesse / BytesJeWert; umfang.Werte > hoechstens)
        return keine + u"Sie enthält %1 Werte in %2 Bytes, eine Stoffbibliothek dieser Größe "
                       u"höchstens %3 (einen je %4 Bytes)."_s.arg(umfang.Werte)
                           .arg(groesse)
                           .arg(hoechstens)
                           .arg(BytesJeWert);
    return std::nullopt;
}

// For results without a library: the state and its single message, with the library left empty.
TGeleseneBibliothek Ergebnis(TLeseZustand zustand, QString fehler) {
    TGeleseneBibliothek gelesen;
    gelesen.Zustand = zustand;
    gelesen.Fehler.append(std::move(fehler));
    return gelesen;
}

QString Nativ(const QString& pfad) {
    return QDir::toNativeSeparators(pfad);
}

// Why the lock for a save could not be taken. Only a lock that another copy holds means that
// another window is saving; a lock file that cannot be made at all (a full disk, a folder
// without permission) is said as such, or the user would wait for a window that is not there.
QString SperreFehlt(const QLockFile& sperre, const QString& sperrdatei) {
    const QString nicht = u" Die Stoffbibliothek wurde nicht gespeichert."_s;
    const QString ordner = QFileInfo(sperrdatei).absolutePath();
    switch (sperre.error()) {
    // Both leave the switch and end in the message that another window is saving.
    case QLockFile::NoError:
    case QLockFile::LockFailedError:
        break;
    case QLockFile::PermissionError:
        return u"Die Sperrdatei „%1“ lässt sich nicht anlegen: Es fehlt die Berechtigung, im "
               u"Ordner „%2“ zu schreiben."_s.arg(Nativ(sperrdatei), Nativ(ordner)) +
               nicht;
    case QLockFile::UnknownError: {
        const QString sperrText = u"Die Sperrdatei „%1“, die zwei Programmfenster beim Speichern "
                                  u"abstimmt, lässt sich nicht anlegen"_s.arg(Nativ(sperrdatei));
        // QLockFile has no code of its own for a full disk, so the free space is asked for to name
        // that cause; otherwise the message stays general.
        QStorageInfo platte(ordner);
        platte.refresh();
        if (platte.isValid() && platte.bytesAvailable() == 0)
            return u"Der Datenträger ist voll: "_s + sperrText + u'.' + nicht;
        return sperrText + u" oder nicht beschreiben."_s + nicht;
    }
    }
    return u"Die Stoffbibliothek wird gerade von einem anderen Programmfenster gespeichert. "
           u"Bitte gleich noch einmal versuchen."_s;
}

} // namespace

QByteArray BibliothekAlsJson(const TStoffbibliothek& bibliothek) {
    QByteArray text;
    // An estimate that only spares reallocations: 10 entries reserve 4024 bytes, and a longer text
    // still grows as needed.
    text.reserve(static_cast<qsizetype>(bibliothek.EigeneStoffe().size()) * 300 + 1024);
    text += "{\n    \"format\": \"";
    text += BibliotheksFormat;
    text += "\",\n    \"version\": ";
    text += QByteArray::number(BibliotheksVersion);
    text += ",\n    \"stoffe\": [";
    bool erster = true;
    for (const TStoff& stoff : bibliothek.EigeneStoffe()) {
        text += erster ? "\n        " : ",\n        ";
        erster = false;
        StoffAnhaengen(text, stoff);
    }
    // If erster is still true, no entry was written and the array closes on the same line as "[]";
    // otherwise the bracket gets a line of its own.
    text += erster ? "],\n    \"listen\": [" : "\n    ],\n    \"listen\": [";
    erster = true;
    for (const TStoffListe& liste : bibliothek.EigeneListen()) {
        text += erster ? "\n        " : ",\n        ";
        erster = false;
        ListeAnhaengen(text, liste);
    }
    text += erster ? "]" : "\n    ]";
    for (auto it = bibliothek.Weitere.begin(); it != bibliothek.Weitere.end(); ++it) {
        text += ",\n    ";
        // The separator before the key is already written above, so each key is passed alone with
        // a fresh flag to avoid a second comma.
        bool keinKomma = true;
        WeitereAnhaengen(text, QJsonObject{{it.key(), it.value()}}, keinKomma);
    }
    text += "\n}\n";
    return text;
}

TGeleseneBibliothek BibliothekAusJson(const QByteArray& json) {
    // Measured on the raw bytes before parsing, so a file with far too many values or levels is
    // turned away before a document is built from it.
    const TJsonUmfang umfang = JsonUmfang(json);
    if (auto grund = UmfangPruefen(umfang, json.size()))
        return Ergebnis(TLeseZustand::ZuGross, *grund);
    QJsonParseError parseFehler{};
    const QJsonDocument dokument = QJsonDocument::fromJson(json, &parseFehler);
    // The offset is raised to at least 1, so the message does not point at character 0.
    if (parseFehler.error != QJsonParseError::NoError)
        return Ergebnis(TLeseZustand::Beschaedigt,
                        u"Die Datei ist kein gültiges JSON (%1 bei Zeichen %2)."_s
                            .arg(parseFehler.errorString())
                            .arg(qMax(parseFehler.offset, 1)));
    // Empty if the document is not an object, for instance an array; the check that follows
    // reports both cases as foreign.
    const QJsonObject objekt = dokument.object();
    if (!dokument.isObject() ||
        objekt.value(u"format"_s).toString() != QString::fromUtf8(BibliotheksFormat))
        return Ergebnis(TLeseZustand::Fremd,
                        u"Die Datei ist keine Stoffbibliothek (ihr fehlt „\"format\": "
                        u"\"%1\"“)."_s.arg(QString::fromUtf8(BibliotheksFormat)));
    // QJsonObject keeps one value per key, so the other would be lost unnoticed at the next save.
    // Tested after the format, so a foreign file is called foreign even when it repeats a key.
    if (umfang.DoppelterSchluessel)
        return Ergebnis(TLeseZustand::Beschaedigt,
                        DoppelterSchluesselText(*umfang.DoppelterSchluessel));
    // Accepts whole numbers from 1 up: 1.5 differs from its floor 1, and 0 is below the limit.
    const QJsonValue version = objekt.value(u"version"_s);
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) ||
        version.toDouble() < 1)
        return Ergebnis(TLeseZustand::Beschaedigt,
                        u"Der Schlüssel „version“ muss eine ganze Zahl ab 1 sein."_s);
    // Decided before any entry is read, since a newer format may hold things that would look like
    // faults here. Laden and Speichern leave such a file in place.
    if (version.toDouble() > BibliotheksVersion)
        return Ergebnis(
            TLeseZustand::Neuer,
            u"Die Stoffbibliothek stammt aus einer neueren Programmversion "
            u"(Format-Version %1; dieses Programm kennt Version %2)."_s.arg(version.toDouble())
                .arg(BibliotheksVersion));

    TGeleseneBibliothek gelesen;
    QStringList& fehler = gelesen.Fehler;
    TStoffbibliothek& bibliothek = gelesen.Bibliothek;
    // A missing array is no fault and reads as empty; only a value of another type is reported.
    for (const QString& schluessel : {StoffeSchluessel, ListenSchluessel})
        if (objekt.contains(schluessel) && !objekt.value(schluessel).isArray())
            fehler.append(u"Der Schlüssel „%1“ muss eine Liste sein."_s.arg(schluessel));

    // Counts from 1 and includes faulty elements, so "Stoff 3" is the third one in the file even
    // if the second was rejected.
    qsizetype nummer = 0;
    for (const QJsonValue wert : objekt.value(StoffeSchluessel).toArray()) {
        ++nummer;
        const QJsonObject eintrag = wert.toObject();
        const QString wo = Wo("Stoff", nummer, eintrag);
        if (!wert.isObject()) {
            fehler.append(u"%1 ist kein Objekt."_s.arg(wo));
            continue;
        }
        // Going through StoffSetzen applies the library's own rules, so duplicates and built-in
        // names in the file become faults too.
        if (const auto stoff = StoffLesen(eintrag, wo, fehler))
            for (const QString& grund : bibliothek.StoffSetzen(*stoff))
                fehler.append(u"%1: %2"_s.arg(wo, grund));
    }
    nummer = 0;
    // Lists come after the substances because ListeSetzen demands that each named entry is
    // present. A rejected substance therefore also brings a fault for every list that names it.
    for (const QJsonValue wert : objekt.value(ListenSchluessel).toArray()) {
        ++nummer;
        const QJsonObject eintrag = wert.toObject();
        const QString wo = Wo("Liste", nummer, eintrag);
        if (!wert.isObject()) {
            fehler.append(u"%1 ist kein Objekt."_s.arg(wo));
            continue;
        }
        if (const auto liste = ListeLesen(eintrag, wo, fehler))
            for (const QString& grund : bibliothek.ListeSetzen(*liste))
                fehler.append(u"%1: %2"_s.arg(wo, grund));
    }
    for (auto it = objekt.begin(); it != objekt.end(); ++it)
        if (it.key() != u"format"_s && it.key() != u"version"_s && it.key() != StoffeSchluessel &&
            it.key() != ListenSchluessel)
            bibliothek.Weitere.insert(it.key(), it.value());

    // All or nothing: a single fault empties the library, so a partly read one cannot be merged
    // and written over the file.
    if (!fehler.isEmpty()) {
        gelesen.Zustand = TLeseZustand::Beschaedigt;
        gelesen.Bibliothek = {};
        return gelesen;
    }
    gelesen.Zustand = TLeseZustand::Gelesen;
    return gelesen;
}

// Only takes the path; the file is not touched until it is read.
TBibliotheksDatei::TBibliotheksDatei(QString pfad) : m_Pfad(std::move(pfad)) {}

// Qt builds this folder from the application's organisation and program names, so these must be
// set before the call and stay the same for the file to be found again.
QString TBibliotheksDatei::StandardPfad() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           u"/stoffbibliothek.json"_s;
}

TGeleseneBibliothek TBibliotheksDatei::Einlesen() const {
    switch (DateiArt(m_Pfad)) {
    case TDateiArt::Fehlt:
        return {};
    case TDateiArt::Ordner:
    case TDateiArt::Andere:
        // Never opened: a pipe would block the read, a device never end.
        return Ergebnis(TLeseZustand::Unlesbar,
                        u"Unter dem Namen der Stoffbibliothek „%1“ steht keine gewöhnliche "
                        u"Datei."_s.arg(Nativ(m_Pfad)));
    case TDateiArt::Regulaer:
        break;
    }
    QFile datei(m_Pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return Ergebnis(TLeseZustand::Unlesbar,
                        u"Die Stoffbibliothek „%1“ lässt sich nicht lesen (%2)."_s.arg(
                            Nativ(m_Pfad), datei.errorString()));
    const QString zuGross =
        u"Die Datei ist größer als %1 MiB und damit keine Stoffbibliothek."_s.arg(
            GroessteBibliothek / (1024 * 1024));
    // Spares reading a file that is known to be too large.
    if (datei.size() > GroessteBibliothek)
        return Ergebnis(TLeseZustand::ZuGross, zuGross);
    // Asks for one byte more than allowed, so a file that has grown since size() was read still
    // shows up as too large.
    const QByteArray inhalt = datei.read(GroessteBibliothek + 1);
    // A failed read returns too few bytes, which would look like damaged JSON and get a good file
    // moved aside. As Unlesbar it stays where it is.
    if (datei.error() != QFileDevice::NoError)
        return Ergebnis(TLeseZustand::Unlesbar,
                        u"Die Stoffbibliothek „%1“ lässt sich nicht lesen (%2)."_s.arg(
                            Nativ(m_Pfad), datei.errorString()));
    if (inhalt.size() > GroessteBibliothek)
        return Ergebnis(TLeseZustand::ZuGross, zuGross);
    return BibliothekAusJson(inhalt);
}

std::optional<QString> TBibliotheksDatei::Beiseitelegen(TLeseZustand zustand,
                                                        QString& neuerPfad) const {
    const QFileInfo info(m_Pfad);
    // Damaged and oversized files share the second word; only a foreign one is marked as such.
    const QString art = zustand == TLeseZustand::Fremd ? u"fremd"_s : u"beschaedigt"_s;
    // "stoffbibliothek.json" becomes "stoffbibliothek.beschaedigt-" followed by date and time,
    // with ".json" at the end.
    const QString stamm = info.absolutePath() + u'/' + info.completeBaseName() + u'.' + art + u'-' +
                          QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    const QString endung = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    neuerPfad = stamm + endung;
    // exists() follows a link and is false when its target is gone, so links are asked for
    // separately. A second file within the same second gets "-2".
    for (int nummer = 2; QFileInfo::exists(neuerPfad) || QFileInfo(neuerPfad).isSymLink(); ++nummer)
        neuerPfad = stamm + u'-' + QString::number(nummer) + endung;
    if (!QFile::rename(m_Pfad, neuerPfad)) {
        const QString grund = u"Die unbrauchbare Stoffbibliothek „%1“ ließ sich nicht nach „%2“ "
                              u"verschieben; sie bleibt, wie sie ist, und wird nicht "
                              u"überschrieben."_s.arg(Nativ(m_Pfad), Nativ(neuerPfad));
        // Both callers pass in the field they report to the user, so it must not name a file that
        // was never created.
        neuerPfad.clear();
        return grund;
    }
    return std::nullopt;
}

TBibliotheksDatei::TLaden TBibliotheksDatei::Laden() {
    TLaden laden;
    // The lock file lies in the same folder, so on a first start the folder has to exist before
    // the lock is tried.
    QDir().mkpath(QFileInfo(m_Pfad).absolutePath());
    QLockFile sperre(m_Pfad + u".lock"_s);
    // Without the lock the file is read all the same; the lock only decides whether an unusable
    // file may be moved. It is held until the method returns and sperre is destroyed.
    const bool gesperrt = sperre.tryLock(Wartezeit);
    TGeleseneBibliothek gelesen = Einlesen();
    switch (gelesen.Zustand) {
    case TLeseZustand::Gelesen:
        // Copied before the next line moves the library out, so both start from the same content.
        m_Basis = gelesen.Bibliothek;
        laden.Bibliothek = std::move(gelesen.Bibliothek);
        return laden;
    case TLeseZustand::Fehlt:
        m_Basis = {};
        return laden;
    // The file stays in place and the caller gets an empty library with a message. Speichern
    // refuses in these states too, so the file is not overwritten.
    case TLeseZustand::Neuer:
    case TLeseZustand::Unlesbar:
        laden.Meldung = gelesen.Fehler.join(u'\n');
        return laden;
    case TLeseZustand::Beschaedigt:
    case TLeseZustand::Fremd:
    case TLeseZustand::ZuGross:
        break;
    }
    // Moved aside only under the lock: without it another copy may be writing a good file.
    const QString warum = gelesen.Fehler.join(u'\n');
    if (!gesperrt) {
        laden.Meldung =
            u"Die Stoffbibliothek „%1“ ist unbrauchbar:\n%2"_s.arg(Nativ(m_Pfad), warum);
        return laden;
    }
    if (auto fehler = Beiseitelegen(gelesen.Zustand, laden.BeiseiteGelegt)) {
        laden.Meldung = *fehler + u'\n' + warum;
        return laden;
    }
    // After the move there is no file under the name, so the next save must count every entry of
    // the user as added.
    m_Basis = {};
    laden.Meldung = u"Die Stoffbibliothek war unbrauchbar und wurde nach „%1“ verschoben; "
                    u"das Programm beginnt mit einer leeren Bibliothek.\n%2"_s.arg(
                        Nativ(laden.BeiseiteGelegt), warum);
    return laden;
}

TBibliotheksDatei::TSpeichern TBibliotheksDatei::Speichern(const TStoffbibliothek& unsere,
                                                           TStoffbibliothek::TKonfliktRegel regel) {
    TSpeichern speichern;
    const QString ordner = QFileInfo(m_Pfad).absolutePath();
    if (!QDir().mkpath(ordner)) {
        speichern.Fehler = u"Der Ordner „%1“ lässt sich nicht anlegen."_s.arg(Nativ(ordner));
        return speichern;
    }
    // The lock covers reading, merging and writing together. Otherwise two copies could read the
    // same state, and the later write would drop what the earlier one had added.
    QLockFile sperre(m_Pfad + u".lock"_s);
    if (!sperre.tryLock(Wartezeit)) {
        speichern.Fehler = SperreFehlt(sperre, m_Pfad + u".lock"_s);
        return speichern;
    }
    // What another copy wrote since this one last read the file.
    TStoffbibliothek ihre = m_Basis;
    TGeleseneBibliothek gelesen = Einlesen();
    switch (gelesen.Zustand) {
    case TLeseZustand::Gelesen:
        ihre = std::move(gelesen.Bibliothek);
        break;
    // With no file, ihre stays equal to m_Basis, as if no one else had changed anything. An empty
    // library instead would read as "all removed by the other" and delete the user's unchanged
    // entries.
    case TLeseZustand::Fehlt:
        break;
    case TLeseZustand::Neuer:
    case TLeseZustand::Unlesbar:
        speichern.Fehler =
            gelesen.Fehler.join(u'\n') + u"\nDie Stoffbibliothek wurde nicht gespeichert."_s;
        return speichern;
    // Once the file is out of the way the save goes on as for a missing one, with m_Basis standing
    // in for the other side.
    case TLeseZustand::Beschaedigt:
    case TLeseZustand::Fremd:
    case TLeseZustand::ZuGross:
        if (auto fehler = Beiseitelegen(gelesen.Zustand, speichern.BeiseiteGelegt)) {
            speichern.Fehler = *fehler;
            return speichern;
        }
        break;
    }
    auto zusammen = TStoffbibliothek::Zusammenfuehren(m_Basis, unsere, ihre, regel);
    // Returns before anything is written and leaves m_Basis alone, so the caller can repeat the
    // save with UnsereGewinnen and get the same comparison.
    if (!zusammen.Konflikte.isEmpty() && regel == TStoffbibliothek::TKonfliktRegel::Verweigern) {
        speichern.Konflikte = zusammen.Konflikte;
        speichern.Fehler = u"Die Stoffbibliothek wurde nicht gespeichert, weil ein anderes "
                           u"Programmfenster dieselben Einträge geändert hat:\n%1"_s.arg(
                               zusammen.Konflikte.join(u'\n'));
        return speichern;
    }
    // If writing fails, m_Basis keeps its old content, and the next attempt still recognises the
    // user's changes as changes.
    if (auto fehler = SicherSchreiben(m_Pfad, BibliothekAlsJson(zusammen.Ergebnis))) {
        speichern.Fehler = u"Die Stoffbibliothek „%1“ kann nicht gespeichert werden: %2"_s.arg(
            Nativ(m_Pfad), *fehler);
        return speichern;
    }
    m_Basis = zusammen.Ergebnis;
    // The caller must go on with this library, which also holds what other copies added. If it
    // kept its old one, the next save would find those entries in m_Basis but not in unsere and
    // remove them from the file.
    speichern.Bibliothek = std::move(zusammen.Ergebnis);
    return speichern;
}
