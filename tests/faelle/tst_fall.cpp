// Case files: what a faulty file is told, that a case survives writing and reading bit for
// bit, the texts a case puts into the window, and the results block after a pass.

#include "Dateiarten.h"
#include "Ergebnisse.h"
#include "FakeFenster.h"
#include "Fall.h"
#include "FallDatei.h"
#include "Zahlen.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// A valid document with one entry replaced (or removed, for an undefined value).
QByteArray MitEintrag(const QString& schluessel, const QJsonValue& wert) {
    // The base is a water case on the CKW + BTX list with Benzol at 50, so a row that changes one
    // key has one fault. insert() overwrites a key that is there and adds one that is not, which
    // is how genauerBlockFehlerhaft gets its block in. QJsonObject sorts its keys, so the text
    // comes out in alphabetical order and not in the order FallAlsJson wrote.
    TFall fall;
    fall.Liste = TListe::CKWBTX;
    fall.Konzentrationen = {{"Benzol", 50}};
    QJsonObject objekt = QJsonDocument::fromJson(FallAlsJson(fall)).object();
    if (wert.isUndefined())
        objekt.remove(schluessel);
    else
        objekt.insert(schluessel, wert);
    return QJsonDocument(objekt).toJson();
}

// A valid document as the program writes it, with `alt` replaced by `neu` in its text: keys
// that stand twice cannot be made through QJsonObject.
QByteArray MitText(const QByteArray& alt, const QByteArray& neu) {
    TFall fall;
    fall.Liste = TListe::CKWBTX;
    fall.Konzentrationen = {{"Benzol", 50}};
    // The results object is passed along so that the text also contains "standzeit_tage", which
    // one row doubles. Without it that key would not be found.
    QByteArray text = FallAlsJson(fall, QJsonObject{{u"standzeit_tage"_s, 3}});
    // Only the first occurrence is replaced. If `alt` does not occur, the result is empty, and an
    // empty document is refused with the message about invalid JSON. A row whose search text has
    // gone stale therefore fails on the wrong message instead of passing unnoticed.
    const qsizetype stelle = text.indexOf(alt);
    return stelle < 0 ? QByteArray() : text.replace(stelle, alt.size(), neu);
}

// The array replaces the whole value, so the Benzol entry of the base case is gone unless the
// caller puts it in again.
QByteArray MitKonzentrationen(const QJsonArray& konzentrationen) {
    return MitEintrag(u"konzentrationen"_s, konzentrationen);
}

// Empty for a case that was read. Tests use it both as failure text for QVERIFY2 and, compared
// with an empty string, as a check that reading succeeded.
QString Meldung(const std::variant<TFall, QString>& ergebnis) {
    const QString* text = std::get_if<QString>(&ergebnis);
    return text != nullptr ? *text : QString();
}

// QCOMPARE takes two doubles as equal when they differ only slightly, and == takes -0.0 for 0.0.
// Comparing the bytes catches a lost last digit as well as a lost sign.
bool GleichBisAufsBit(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The generator comes in by reference and moves on with each draw, so successive calls give
// different cases, and the same seed gives the same series again.
TFall ZufallsFall(QRandomGenerator& zufall) {
    const TListe listen[] = {TListe::Luft, TListe::CKWBTX, TListe::PAK};
    TFall fall;
    fall.Liste = listen[zufall.bounded(3)];
    // Values of every size the window can hold: typed decimals, tiny and huge ones.
    const auto zahl = [&zufall] {
        // The four kinds are 0.00 to 999.99 in steps of a hundredth, fractions below 1000 with
        // full precision, values scaled by 2^-60 up to 2^59, and negative values down to -50. The
        // upper bound of bounded() is exclusive, hence 59 and not 60.
        switch (zufall.bounded(4)) {
        case 0:
            return static_cast<double>(zufall.bounded(100000)) / 100.0;
        case 1:
            return zufall.generateDouble() * 1000.0;
        case 2:
            return std::ldexp(zufall.generateDouble(), zufall.bounded(-60, 60));
        default:
            return -zufall.generateDouble() * 50.0;
        }
    };
    fall.Volumenstrom = zahl();
    fall.Preis = zahl();
    // generate() fills all 32 bits, so the cast reaches the whole range of the carbon mass,
    // negative values included.
    fall.AKInhalt = static_cast<std::int32_t>(zufall.generate());
    // About one substance in three is left out, which exercises how gaps are filled.
    // Concentrations go through std::abs because the reader refuses negative ones. The largest
    // possible value stays below 2^59, about 5.8e17, well under the reader's limit of 9.22e18.
    for (const std::string& name : StoffNamen(fall.Liste))
        if (zufall.bounded(3) != 0)
            fall.Konzentrationen.push_back({name, zufall.bounded(2) == 0
                                                      ? static_cast<double>(zufall.bounded(5000))
                                                      : std::abs(zahl())});
    return fall;
}

// A water case on an own list that mixes a built-in entry with an own one.
TFall FallMitEigenerListe() {
    // Ethylacetat is the own entry with its own K and N. Benzol is only named in the list below
    // and has no definition here, so it has to come from the built-in entries.
    TStoff eigen;
    eigen.Name = u"Ethylacetat"_s;
    eigen.Medium = TStoffMedium::Wasser;
    eigen.K = 0.75;
    eigen.N = 0.41;
    eigen.Formel = u"C4H8O2"_s;
    eigen.Quelle = u"Messung im Labor"_s;
    TFall fall;
    fall.EigeneListe = TEigeneListe{
        {eigen}, {u"Fall-Liste"_s, TStoffMedium::Wasser, {u"Benzol"_s, u"Ethylacetat"_s}, {}}};
    // Liste is a row of the shared list table, so the own list has to be entered there before the
    // case can refer to it. std::get throws if ListeInTabelle returns anything but a row, which
    // ends the test at once instead of going on with a wrong list.
    fall.Liste = std::get<TListe>(
        ListeInTabelle(AlsBibliothek(*fall.EigeneListe), fall.EigeneListe->Liste.Name));
    // Both substances of the list are given, in its order. A case that was read names the full
    // list, so only a complete one compares equal after a round trip.
    fall.Konzentrationen = {{"Benzol", 3.5}, {"Ethylacetat", 12}};
    return fall;
}

// The case's document with the own list's object or entries changed.
QByteArray MitEigenerListe(const QString& schluessel, const QJsonValue& wert) {
    // The value under the key is replaced as a whole. To change a single field inside
    // "eigene_liste", the caller takes the valid object, alters its copy and passes that.
    QJsonObject objekt = QJsonDocument::fromJson(FallAlsJson(FallMitEigenerListe())).object();
    objekt.insert(schluessel, wert);
    return QJsonDocument(objekt).toJson();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data is no
// test of its own: it fills the table for the slot of the same name, which then runs once per row.
// The list table is shared between the slots, so one that changes a row can affect those after it.
class TTestFall : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test and before its _data slot. That matters
    // because the _data slots already write cases, which need the substance lists.
    void initTestCase() { InitStofflisten(); }
    void fehlerhafteDokumente_data();
    void fehlerhafteDokumente();
    void dateiFehlerNennenDateiUndGrund();
    void nurGewoehnlicheDateien_data();
    void nurGewoehnlicheDateien();
    void zufallsFaelleUeberstehenDieDatei();
    void gueltigeFormen_data();
    void gueltigeFormen();
    void texteLesenSichZurueck_data();
    void texteLesenSichZurueck();
    void fallAusFenster();
    void ergebnisseNachDurchlauf();
    void eigeneListeKommtMit();
    void eigeneListeFehlerhaft_data();
    void eigeneListeFehlerhaft();
    void genauerFall();
    void genauerBlockFehlerhaft_data();
    void genauerBlockFehlerhaft();
};

// A row is a document and the exact text of its refusal. Most rows take a valid document and spoil
// one thing, so the message can only stem from that. The comparison is for the full text, so a
// changed wording in the reader has to be changed here too.
void TTestFall::fehlerhafteDokumente_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("meldung");

    // A valid entry. Rows put it before a faulty one to show that the message points at the right
    // place, or use it twice to make a duplicate.
    const QJsonObject benzol{{u"stoff"_s, u"Benzol"_s}, {u"konzentration"_s, 50}};
    // Positions in the message count from 1, so an empty document fails at character 1 and not 0.
    QTest::newRow("empty file") << QByteArray()
                                << u"Sie ist keine Fall-Datei (kein gültiges JSON, Fehler bei "
                                   u"Zeichen 1)."_s;
    QTest::newRow("plain text") << QByteArray("Benzol;50\n")
                                << u"Sie ist keine Fall-Datei (kein gültiges JSON, Fehler bei "
                                   u"Zeichen 1)."_s;
    // Forty bytes are kept, so the text ends in the middle of the object and the parser fails
    // right after the last one: character 41, counted from 1.
    QTest::newRow("cut off") << MitEintrag(u"medium"_s, u"Luft"_s).left(40)
                             << u"Sie ist keine Fall-Datei (kein gültiges JSON, Fehler bei "
                                u"Zeichen 41)."_s;
    QTest::newRow("array at the top") << QByteArray("[1, 2]") << u"Sie ist keine Fall-Datei."_s;
    // A "version" key alone does not make a case file. Without the marker under "format" the
    // reader says only that it is none and does not go on to complain about other entries.
    QTest::newRow("other JSON document")
        << QByteArray(R"({"name": "paket", "version": 1})") << u"Sie ist keine Fall-Datei."_s;
    QTest::newRow("format marker missing")
        << MitEintrag(u"format"_s, QJsonValue::Undefined) << u"Sie ist keine Fall-Datei."_s;
    // Version 3 is one above the highest that is read. The message names both numbers, so the user
    // can tell that the program is too old and the file is not broken.
    QTest::newRow("newer version")
        << MitEintrag(u"version"_s, 3)
        << u"Sie stammt aus einer neueren Programmversion (Format-Version 3; dieses Programm "
           u"liest Version 2)."_s;
    // A number written as text is not converted, even where the text would be a valid version.
    QTest::newRow("version as text") << MitEintrag(u"version"_s, u"1"_s)
                                     << u"Der Eintrag „version“ muss eine ganze Zahl ab 1 sein."_s;
    QTest::newRow("version zero") << MitEintrag(u"version"_s, 0)
                                  << u"Der Eintrag „version“ muss eine ganze Zahl ab 1 sein."_s;
    QTest::newRow("version missing") << MitEintrag(u"version"_s, QJsonValue::Undefined)
                                     << u"Der Eintrag „version“ muss eine ganze Zahl ab 1 sein."_s;
    // A missing entry and an entry of the wrong type get different messages; this pair of rows and
    // those for the flow hold the two apart.
    QTest::newRow("medium missing")
        << MitEintrag(u"medium"_s, QJsonValue::Undefined) << u"Der Eintrag „medium“ fehlt."_s;
    QTest::newRow("medium as number")
        << MitEintrag(u"medium"_s, 1) << u"Der Eintrag „medium“ muss ein Text sein."_s;
    QTest::newRow("unknown medium")
        << MitEintrag(u"medium"_s, u"Erde"_s)
        << u"Das Medium „Erde“ gibt es nicht; erlaubt sind „Luft“ und „Wasser“."_s;
    // Only water needs the list entry. An air case without one is accepted, as the first row of
    // gueltigeFormen_data shows.
    QTest::newRow("water without a list")
        << MitEintrag(u"liste"_s, QJsonValue::Undefined) << u"Der Eintrag „liste“ fehlt."_s;
    // "Luft" is a valid list, but not for this medium. The base case is a water case, so the
    // message offers the two water lists.
    QTest::newRow("air list under water")
        << MitEintrag(u"liste"_s, u"Luft"_s)
        << u"Die Liste „Luft“ gibt es für Wasser nicht; erlaubt ist „CKW + BTX“ oder „PAK + "
           u"sonst.“."_s;
    // List names have to match exactly, down to the closing dot. A near miss is refused with the
    // right spellings and not guessed at.
    QTest::newRow("list name without its dot")
        << MitEintrag(u"liste"_s, u"PAK + sonst"_s)
        << u"Die Liste „PAK + sonst“ gibt es für Wasser nicht; erlaubt ist „CKW + BTX“ oder "
           u"„PAK + sonst.“."_s;
    QTest::newRow("flow missing") << MitEintrag(u"volumenstrom_m3_h"_s, QJsonValue::Undefined)
                                  << u"Der Eintrag „volumenstrom_m3_h“ fehlt."_s;
    QTest::newRow("flow as text with a comma")
        << MitEintrag(u"volumenstrom_m3_h"_s, u"12,5"_s)
        << u"Der Eintrag „volumenstrom_m3_h“ muss eine Zahl sein."_s;
    QTest::newRow("flow null") << MitEintrag(u"volumenstrom_m3_h"_s, QJsonValue::Null)
                               << u"Der Eintrag „volumenstrom_m3_h“ muss eine Zahl sein."_s;
    // 80.5 is a valid JSON number, but the carbon mass is a 32-bit integer in TFall. It is refused
    // and not cut to 80.
    QTest::newRow("carbon mass with decimals")
        << MitEintrag(u"aktivkohle_inhalt_kg"_s, 80.5)
        << u"Der Eintrag „aktivkohle_inhalt_kg“ muss eine ganze Zahl von -2147483648 bis "
           u"2147483647 sein."_s;
    // 2147483648 is 2^31, one more than a signed 32-bit integer can hold. The largest value that
    // fits, 2147483647, is read in gueltigeFormen_data.
    QTest::newRow("carbon mass beyond 32 bits")
        << MitEintrag(u"aktivkohle_inhalt_kg"_s, 2147483648.0)
        << u"Der Eintrag „aktivkohle_inhalt_kg“ muss eine ganze Zahl von -2147483648 bis "
           u"2147483647 sein."_s;
    QTest::newRow("price as boolean") << MitEintrag(u"preis_euro_kg"_s, true)
                                      << u"Der Eintrag „preis_euro_kg“ muss eine Zahl sein."_s;
    QTest::newRow("concentrations missing")
        << MitEintrag(u"konzentrationen"_s, QJsonValue::Undefined)
        << u"Der Eintrag „konzentrationen“ fehlt."_s;
    QTest::newRow("concentrations as object")
        << MitEintrag(u"konzentrationen"_s, QJsonObject{{u"Benzol"_s, 50}})
        << u"Der Eintrag „konzentrationen“ muss eine Liste sein."_s;
    // Entries count from 1: the valid Benzol entry is the first, and the bare number 5 is reported
    // as the second.
    QTest::newRow("concentration entry a number")
        << MitKonzentrationen({benzol, 5})
        << u"Der 2. Eintrag unter „konzentrationen“ muss ein Objekt mit „stoff“ und "
           u"„konzentration“ sein."_s;
    QTest::newRow("concentration without substance")
        << MitKonzentrationen({QJsonObject{{u"konzentration"_s, 5}}})
        << u"1. Eintrag unter „konzentrationen“: Der Eintrag „stoff“ fehlt."_s;
    // The inner message is the same as for a top-level entry, with the position in the list put in
    // front, so the user finds the entry in a long file.
    QTest::newRow("concentration as text")
        << MitKonzentrationen(
               {QJsonObject{{u"stoff"_s, u"Benzol"_s}, {u"konzentration"_s, u"50"_s}}})
        << u"1. Eintrag unter „konzentrationen“: Der Eintrag „konzentration“ muss eine Zahl "
           u"sein."_s;
    // Naphthalin does exist, on the PAK list. A substance is looked up only in the list the case
    // names, so a known name on the wrong list is refused.
    QTest::newRow("substance of another list")
        << MitKonzentrationen(
               {benzol, QJsonObject{{u"stoff"_s, u"Naphthalin"_s}, {u"konzentration"_s, 5}}})
        << u"Die Liste „CKW + BTX“ kennt den Stoff „Naphthalin“ nicht."_s;
    QTest::newRow("substance name in other case")
        << MitKonzentrationen({QJsonObject{{u"stoff"_s, u"benzol"_s}, {u"konzentration"_s, 5}}})
        << u"Die Liste „CKW + BTX“ kennt den Stoff „benzol“ nicht."_s;
    // Two entries for one substance are refused even when their values agree, as they do here;
    // neither is dropped or added to the other.
    QTest::newRow("substance twice")
        << MitKonzentrationen({benzol, benzol})
        << u"Der Stoff „Benzol“ steht zweimal unter „konzentrationen“."_s;
    QTest::newRow("negative concentration")
        << MitKonzentrationen({QJsonObject{{u"stoff"_s, u"Benzol"_s}, {u"konzentration"_s, -1}}})
        << u"Die Konzentration von Benzol muss zwischen 0 und 9.22e+18 liegen."_s;
    // Qt's reader keeps the last of two equal keys; which one the writer meant is unknown.
    const QString doppelt = u"Der Eintrag „%1“ steht zweimal im selben Objekt; welcher Wert "
                            u"gemeint ist, lässt sich nicht sagen."_s;
    // After the replacement the document holds "medium": "Luft", "medium": followed by the old
    // value, so the two entries contradict each other within one object.
    QTest::newRow("key twice") << MitText("\"medium\"", "\"medium\": \"Luft\", \"medium\"")
                               << doppelt.arg(u"medium"_s);
    QTest::newRow("key twice, once written with escapes")
        << MitText("\"volumenstrom_m3_h\"", "\"volumenstrom_m3_h\": 1, \"volumen\\u0073trom_m3_h\"")
        << doppelt.arg(u"volumenstrom_m3_h"_s);
    // The closing quote in the search text keeps it from matching "konzentrationen", which comes
    // first. The doubled key therefore lands inside the entry for Benzol.
    QTest::newRow("key twice in a concentration")
        << MitText("\"konzentration\"", "\"konzentration\": 7, \"konzentration\"")
        << doppelt.arg(u"konzentration"_s);
    // The search for doubled keys covers the whole document, so a contradiction is reported even
    // in a part whose values have no effect on the case.
    QTest::newRow("key twice in the results, which are never read")
        << MitText("\"standzeit_tage\"", "\"standzeit_tage\": 1, \"standzeit_tage\"")
        << doppelt.arg(u"standzeit_tage"_s);
    // 1e19 lies above 2^63, about 9.22e18, the limit the message names. JSON itself has no trouble
    // with such a number, so the range has to be checked separately.
    QTest::newRow("concentration beyond 64 bits")
        << MitKonzentrationen({QJsonObject{{u"stoff"_s, u"Benzol"_s}, {u"konzentration"_s, 1e19}}})
        << u"Die Konzentration von Benzol muss zwischen 0 und 9.22e+18 liegen."_s;
}

void TTestFall::fehlerhafteDokumente() {
    QFETCH(QByteArray, json);
    QFETCH(QString, meldung);

    const auto fall = FallAusJson(json);
    // This check has to come before std::get, which would throw on an accepted document and hide
    // which row went wrong.
    QVERIFY2(std::holds_alternative<QString>(fall), "the document was accepted");
    QCOMPARE(std::get<QString>(fall), meldung);

    // Read from a file, the message names the file first.
    QTemporaryDir ordner;
    // The same bytes go through a file, and the same reason has to come back behind the file name.
    // The file must be closed before FallLesen opens it, because QFile buffers what is written.
    const QString name = ordner.filePath(u"fall.aktivkohle"_s);
    QFile datei(name);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(json);
    datei.close();
    const auto gelesen = FallLesen(name);
    QVERIFY(std::holds_alternative<QString>(gelesen));
    QCOMPARE(std::get<QString>(gelesen),
             u"Die Datei „%1“ kann nicht geöffnet werden: "_s.arg(name) + meldung);
}

// These failures concern the path and not the content: a missing file, a folder, a file that is
// too large, and a target that cannot be written. A message carries the full path and one reason.
void TTestFall::dateiFehlerNennenDateiUndGrund() {
    QTemporaryDir ordner;
    const QString fehlt = ordner.filePath(u"fehlt.aktivkohle"_s);
    QCOMPARE(std::get<QString>(FallLesen(fehlt)),
             u"Die Datei „%1“ kann nicht geöffnet werden: Sie ist nicht vorhanden."_s.arg(fehlt));
    QCOMPARE(
        std::get<QString>(FallLesen(ordner.path())),
        u"Die Datei „%1“ kann nicht geöffnet werden: Sie ist ein Ordner."_s.arg(ordner.path()));

    // 2^20 + 1 = 1048577 spaces, one byte over 1 MiB. Spaces alone are no valid JSON either, so
    // the expected message also shows that the size is judged before the content.
    QFile gross(ordner.filePath(u"gross.aktivkohle"_s));
    QVERIFY(gross.open(QIODevice::WriteOnly));
    gross.write(QByteArray((1 << 20) + 1, ' '));
    gross.close();
    QCOMPARE(
        std::get<QString>(FallLesen(gross.fileName())),
        u"Die Datei „%1“ kann nicht geöffnet werden: Sie ist zu groß für eine Fall-Datei."_s.arg(
            gross.fileName()));

    // The parent folder is missing, so the message names the folder next to the file. It is not
    // created on the way.
    const QString ohneOrdner = ordner.filePath(u"nicht/da.aktivkohle"_s);
    QCOMPARE(FallSchreiben(ohneOrdner, TFall{}),
             u"Die Datei „%1“ kann nicht gespeichert werden: Den Ordner „%2“ gibt es nicht."_s.arg(
                 ohneOrdner, ordner.filePath(u"nicht"_s)));
    QCOMPARE(FallSchreiben(ordner.path(), TFall{}),
             u"Die Datei „%1“ kann nicht gespeichert werden: Unter diesem Namen steht ein "
             u"Ordner."_s.arg(ordner.path()));
}

// What stands under the case's name when it is read and saved: a named pipe, a device node, a link
// to one, or an ordinary file on a disk without free space.
enum class TImWeg { Pipe, Geraet, LinkAufGeraet, VollePlatte };

void TTestFall::nurGewoehnlicheDateien_data() {
    QTest::addColumn<TImWeg>("imWeg");
    // Why reading is refused (empty: the old case is read) and why saving is refused.
    QTest::addColumn<QString>("lesen");
    QTest::addColumn<QString>("schreiben");

    // Reading and saving share this sentence up to its last word. It ends in a blank, and the rows
    // add "gelesen." or "überschrieben.".
    const QString keineDatei = u"Unter diesem Namen steht keine gewöhnliche Datei (sondern etwa "
                               u"ein Gerät oder eine Pipe); sie wird nicht "_s;
    QTest::newRow("pipe") << TImWeg::Pipe << keineDatei + u"gelesen."_s
                          << keineDatei + u"überschrieben."_s;
    QTest::newRow("device node") << TImWeg::Geraet << keineDatei + u"gelesen."_s
                                 << keineDatei + u"überschrieben."_s;
    QTest::newRow("link to a device node")
        << TImWeg::LinkAufGeraet << keineDatei + u"gelesen."_s << keineDatei + u"überschrieben."_s;
    // The one row with an ordinary file. The empty reading message tells the test to expect the
    // old case, since a full disk hinders only the saving.
    QTest::newRow("full disk") << TImWeg::VollePlatte << QString()
                               << u"Der Datenträger ist voll. Eine vorhandene Datei ist "
                                  u"unverändert."_s;
}

// Whatever stands under the name, a save that cannot be done whole leaves it as it was, byte for
// byte, and a read never waits on a pipe or runs through a device.
void TTestFall::nurGewoehnlicheDateien() {
    QFETCH(TImWeg, imWeg);
    QFETCH(QString, lesen);
    QFETCH(QString, schreiben);

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    // The file lies in a folder of its own so that the small tmpfs can be mounted there without
    // covering the rest of the temporary directory, where the device for the link row is made.
    const QString name = ordner.filePath(u"platte/fall.aktivkohle"_s);
    QVERIFY(QDir().mkpath(QFileInfo(name).absolutePath()));
    TFall alt;
    alt.Liste = TListe::PAK;
    alt.Konzentrationen = {{"Naphthalin", 12}};
    // As read back: with every substance of its list.
    alt = std::get<TFall>(FallAusJson(FallAlsJson(alt)));
    // Declared after `ordner` and so destroyed before it: the small disk's object is gone by the
    // time the temporary directory is removed.
    TKleinePlatte platte;
    const bool root = geteuid() == 0;
    switch (imWeg) {
    case TImWeg::Pipe:
        QVERIFY(PipeAnlegen(name));
        break;
    case TImWeg::Geraet:
    case TImWeg::LinkAufGeraet:
        if (!root)
            QSKIP("making a device node needs root");
        // In the link row the device lies next to the folder and only a link to it stands under
        // the case's name. This shows that the refusal depends on what the name leads to.
        if (imWeg == TImWeg::Geraet)
            QVERIFY(GeraetAnlegen(name));
        else
            QVERIFY(GeraetAnlegen(ordner.filePath(u"null"_s)) &&
                    LinkAnlegen(ordner.filePath(u"null"_s), name));
        break;
    case TImWeg::VollePlatte:
        if (!root)
            QSKIP("mounting the small tmpfs needs root");
        if (!platte.Einhaengen(QFileInfo(name).absolutePath(), 64 * 1024))
            QSKIP("no tmpfs could be mounted here");
        // The old case is saved while there is still room, and only then is the disk filled. In
        // the other order there would be no old file whose survival could be checked.
        QCOMPARE(FallSchreiben(name, alt), std::nullopt);
        QVERIFY(PlatteFuellen(QFileInfo(name).absolutePath()));
        break;
    }
    // The word struct is needed because a function of the same name hides the type. stat() follows
    // links, so in the link row the values are those of the device behind it.
    struct stat vorher {};
    QCOMPARE(stat(QFile::encodeName(name).constData(), &vorher), 0);
    QFile datei(name);
    // The type is tested first, and && then skips the open for anything but an ordinary file.
    // Opening a pipe for reading here would wait for a writer and hang the test.
    const QByteArray inhalt =
        S_ISREG(vorher.st_mode) && datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    datei.close();

    {
        // The watcher covers only the reading and is gone at the end of this block, before the
        // save. Geholfen() has to be asked before the messages are compared, since a read that was
        // helped along could still end in the right text.
        const TPipenWaechter waechter(name);
        const auto gelesen = FallLesen(name);
        QVERIFY2(!waechter.Geholfen(), "reading waited for a writer on the pipe");
        if (lesen.isEmpty())
            QCOMPARE(gelesen, (std::variant<TFall, QString>(alt)));
        else
            QCOMPARE(Meldung(gelesen),
                     u"Die Datei „%1“ kann nicht geöffnet werden: "_s.arg(name) + lesen);
    }

    // The new case differs from the old one in its flow, and the note adds 3000 characters. A save
    // that went through, wholly or in part, would therefore show in the comparison of the bytes
    // below.
    TFall neu = alt;
    neu.Volumenstrom = 250;
    QCOMPARE(FallSchreiben(name, neu, QJsonObject{{u"notiz"_s, QString(3000, u'x')}}),
             u"Die Datei „%1“ kann nicht gespeichert werden: "_s.arg(name) + schreiben);
    struct stat nachher {};
    QCOMPARE(stat(QFile::encodeName(name).constData(), &nachher), 0);
    // st_mode includes the file type, so a pipe or device turned into an ordinary file is noticed
    // here. The inode number also catches a new file that was moved over the name, even if type
    // and content were the same.
    QCOMPARE(nachher.st_mode, vorher.st_mode);
    QCOMPARE(nachher.st_rdev, vorher.st_rdev);
    QCOMPARE(nachher.st_ino, vorher.st_ino);
    // Only an ordinary file has content to compare. For a pipe or a device the type and numbers
    // above have to do, and opening one here could wait again.
    if (S_ISREG(vorher.st_mode)) {
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), inhalt);
    }
}

void TTestFall::zufallsFaelleUeberstehenDieDatei() {
    // A fixed seed gives the same 300 cases in each run, so a failure can be repeated.
    QRandomGenerator zufall(13);
    QTemporaryDir ordner;
    const QString name = ordner.filePath(u"fall.aktivkohle"_s);
    for (int runde = 0; runde < 300; ++runde) {
        TFall fall = ZufallsFall(zufall);
        // Most rounds in memory; some through a file, which costs a flush to disk each.
        std::variant<TFall, QString> gelesen = FallAusJson(FallAlsJson(fall));
        // Rounds 0, 30, 60 and so on up to 270 go through the file, ten in all. They use one name,
        // so from the second on a save replaces an existing case.
        if (runde % 30 == 0) {
            QCOMPARE(FallSchreiben(name, fall), std::nullopt);
            gelesen = FallLesen(name);
        }
        QVERIFY2(std::holds_alternative<TFall>(gelesen), qPrintable(Meldung(gelesen)));
        const TFall& zurueck = std::get<TFall>(gelesen);
        // The cases are not compared as a whole: `fall` may lack substances that the case read
        // back names. The fields are compared one by one, and the doubles by their bytes.
        QCOMPARE(zurueck.Liste, fall.Liste);
        QVERIFY(GleichBisAufsBit(zurueck.Volumenstrom, fall.Volumenstrom));
        QVERIFY(GleichBisAufsBit(zurueck.Preis, fall.Preis));
        QCOMPARE(zurueck.AKInhalt, fall.AKInhalt);
        // The file names every substance of the list, in the list's order.
        const std::vector<double> erwartet = KonzentrationenDerListe(fall);
        QCOMPARE(zurueck.Konzentrationen.size(), erwartet.size());
        for (std::size_t i = 0; i < erwartet.size(); ++i)
            QVERIFY(GleichBisAufsBit(zurueck.Konzentrationen[i].Wert, erwartet[i]));
    }
}

void TTestFall::gueltigeFormen_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("liste");
    QTest::addColumn<double>("benzol");

    // Three liberties at once: no "liste" for air, version 1, and a single substance out of the
    // twelve. The omitted ones count as 0.
    QTest::newRow("air without a list, substances left out")
        << QByteArray(R"({"format": "Tessavo Aktivkohle-Fall", "version": 1, "medium": "Luft",
            "volumenstrom_m3_h": 100, "aktivkohle_inhalt_kg": 80, "preis_euro_kg": 2.5,
            "konzentrationen": [{"stoff": "Benzol", "konzentration": 50}]})")
        << static_cast<int>(TListe::Luft) << 50.0;
    // Unknown keys are passed over, and so is the content of "ergebnisse", where a text stands in
    // place of a number. A negative carbon mass is read as well: the reader checks that it is a
    // whole number in range, not that it makes sense.
    QTest::newRow("unknown keys and an empty list of concentrations")
        << QByteArray(R"({"format": "Tessavo Aktivkohle-Fall", "version": 1, "medium": "Wasser",
            "liste": "PAK + sonst.", "bemerkung": "Brunnen 3", "volumenstrom_m3_h": 1e-3,
            "aktivkohle_inhalt_kg": -5, "preis_euro_kg": 0, "konzentrationen": [],
            "ergebnisse": {"standzeit_tage": "kaputt"}})")
        << static_cast<int>(TListe::PAK) << 0.0;
    // 1.0 counts as the whole number 1. The carbon mass is the largest that fits 32 bits, and 2.5
    // has to come back as it stands, since reading does not round concentrations.
    QTest::newRow("version written as 1.0, concentration not yet rounded")
        << QByteArray(R"({"format": "Tessavo Aktivkohle-Fall", "version": 1.0,
            "medium": "Wasser", "liste": "CKW + BTX", "volumenstrom_m3_h": 10,
            "aktivkohle_inhalt_kg": 2147483647, "preis_euro_kg": 3,
            "konzentrationen": [{"stoff": "Benzol", "konzentration": 2.5}]})")
        << static_cast<int>(TListe::CKWBTX) << 2.5;
}

void TTestFall::gueltigeFormen() {
    QFETCH(QByteArray, json);
    QFETCH(int, liste);
    QFETCH(double, benzol);
    const auto fall = FallAusJson(json);
    QVERIFY2(std::holds_alternative<TFall>(fall), qPrintable(Meldung(fall)));
    QCOMPARE(static_cast<int>(std::get<TFall>(fall).Liste), liste);
    const auto werte = KonzentrationenDerListe(std::get<TFall>(fall));
    // The first substance is Benzol on the air list and on CKW + BTX. The PAK list starts
    // differently, but that row gives no concentrations, so 0 is right whatever comes first.
    QCOMPARE(werte.front(), static_cast<TListe>(liste) == TListe::PAK ? 0.0 : benzol);
}

// A row holds the decimal separator, flow and price, and the exact texts expected for the two. The
// flow is usually shown without decimals and the price with two; the other rows are values these
// forms cannot hold.
void TTestFall::texteLesenSichZurueck_data() {
    QTest::addColumn<QString>("trenner");
    QTest::addColumn<double>("strom");
    QTest::addColumn<double>("preis");
    QTest::addColumn<QString>("stromText");
    QTest::addColumn<QString>("preisText");

    // The window's own forms where they hold the value, else the shortest exact text.
    QTest::newRow("start values") << u","_s << 100.0 << 2.5 << u"100"_s << u"2,50"_s;
    QTest::newRow("point locale") << u"."_s << 100.0 << 2.5 << u"100"_s << u"2.50"_s;
    // Two decimals would turn 2.555 into a different price, so the text grows to three digits. The
    // flow of 12.5 keeps its decimal in the same way.
    QTest::newRow("flow with more digits than the window shows")
        << u","_s << 12.5 << 2.555 << u"12,5"_s << u"2,555"_s;
    QTest::newRow("tiny flow keeps its exact form")
        << u","_s << 1e-5 << -0.5 << u"0,000010"_s << u"-0,50"_s;
    QTest::newRow("huge values in exponent form")
        << u"."_s << 1.5e300 << 1e20 << u"1.5E+300"_s << u"1.0000000E+20"_s;
    // Negative zero equals zero in a comparison but differs in its sign bit. Written as "0" it
    // would read back as another value, so the text has to keep the minus.
    QTest::newRow("negative zero stays negative") << u","_s << -0.0 << 0.0 << u"-0"_s << u"0,00"_s;
}

void TTestFall::texteLesenSichZurueck() {
    QFETCH(QString, trenner);
    QFETCH(double, strom);
    QFETCH(double, preis);
    QFETCH(QString, stromText);
    QFETCH(QString, preisText);
    TFall fall;
    fall.Volumenstrom = strom;
    fall.Preis = preis;
    fall.AKInhalt = -7;
    // Liste stays at its default, a list of twelve on which Toluol is second and MTBE last. On CKW
    // + BTX MTBE has index 9 instead, as genauerFall shows, so the indices below hold only for
    // this default.
    fall.Konzentrationen = {{"Toluol", 12.5}, {"MTBE", 3e17}};
    const std::string t = trenner.toStdString();
    const TFallTexte texte = FallAlsTexte(fall, t);
    QCOMPARE(QString::fromStdString(texte.Volumenstrom), stromText);
    QCOMPARE(QString::fromStdString(texte.Einheitspreis), preisText);
    QCOMPARE(texte.AKInhalt, std::string("-7"));
    // The real requirement is that the text, read with the same separator, gives the same bits.
    // The texts compared above only pin down which of the possible forms is chosen.
    QVERIFY(GleichBisAufsBit(*TextZuDouble(texte.Volumenstrom, t), strom));
    QVERIFY(GleichBisAufsBit(*TextZuDouble(texte.Einheitspreis, t), preis));
    QCOMPARE(texte.Konzentrationen.size(), std::size_t{12});
    QCOMPARE(texte.Konzentrationen[0], std::string("0"));
    QCOMPARE(QString::fromStdString(texte.Konzentrationen[1]), u"12"_s + trenner + u"5"_s);
    // For 3e17 the form is left open; only the value has to come back.
    QCOMPARE(*TextZuDouble(texte.Konzentrationen[11], t), 3e17);
}

void TTestFall::fallAusFenster() {
    TFakeFenster fenster(TListe::PAK);
    fenster.Felder[TFeld::Volumenstrom] = "12,5";
    fenster.Felder[TFeld::AKInhalt] = "90";
    fenster.PreisWert = 3.25;
    // In the ordinary mode the pass rounds concentrations to whole numbers, so 7.6 is expected as
    // 8.0 below. The flow of 12.5 keeps its decimal. The case is therefore taken after the pass,
    // when the window holds the values that were calculated with.
    fenster.Konzentration("Phenol", "7,6");
    fenster.Durchlauf();
    const auto fall = FallAusFenster(fenster, TListe::PAK);
    QVERIFY(std::holds_alternative<TFall>(fall));
    TFall erwartet;
    erwartet.Liste = TListe::PAK;
    erwartet.Volumenstrom = 12.5;
    erwartet.AKInhalt = 90;
    erwartet.Preis = 3.25;
    for (const std::string& name : StoffNamen(TListe::PAK))
        erwartet.Konzentrationen.push_back({name, name == "Phenol" ? 8.0 : 0.0});
    QCOMPARE(std::get<TFall>(fall), erwartet);

    // A window whose carbon mass or price is no number holds no case.
    fenster.Felder[TFeld::AKInhalt] = "80,5";
    QCOMPARE(std::get<QString>(FallAusFenster(fenster, TListe::PAK)),
             u"Der Aktivkohle-Inhalt ist keine ganze Zahl."_s);
    // The carbon mass is put right again first. Otherwise its message would come back a second
    // time and the missing price would not be reached.
    fenster.Felder[TFeld::AKInhalt] = "80";
    fenster.PreisWert.reset();
    QCOMPARE(std::get<QString>(FallAusFenster(fenster, TListe::PAK)),
             u"Der Aktivkohlepreis ist keine Zahl."_s);
}

void TTestFall::ergebnisseNachDurchlauf() {
    // The worked example: Benzol 50 and Toluol 120 in air, flow 100, 80 kg at 2.50 Euro/kg.
    TFakeFenster fenster(TListe::Luft);
    fenster.Konzentration("Benzol", "50");
    fenster.Konzentration("Toluol", "120");
    // A negative concentration is entered on purpose: it must be left out of the calculation
    // without disturbing the results of the other two.
    fenster.Konzentration("Xylol", "-3");
    fenster.Durchlauf();
    const TFall fall = std::get<TFall>(FallAusFenster(fenster, TListe::Luft));
    const QJsonObject block = ErgebnisBlock(ErgebnisseDesDurchlaufs(fall, fenster.Werte));

    const QJsonArray stoffe = block[u"stoffe"_s].toArray();
    QCOMPARE(stoffe.size(), 12);
    QCOMPARE(stoffe[0][u"stoff"_s].toString(), u"Benzol"_s);
    // 100 m³/h for 24 hours at 50 mg/m³ are 120000 mg, and divided by 1000000 this gives 0.12 kg
    // per day.
    QCOMPARE(stoffe[0][u"fracht_kg_tag"_s].toDouble(), 100.0 * 24 * 50 / 1000000);
    // Results are scaled and rounded before they are compared, here to two decimals: 1269 stands
    // for 12.69 percent by weight.
    QCOMPARE(qRound(stoffe[1][u"beladung_gew_prozent"_s].toDouble() * 100), 1269);
    // A substance that was not computed has no results, not stale ones.
    QVERIFY(!stoffe[2].toObject().contains(u"fracht_kg_tag"_s));
    QCOMPARE(stoffe[2][u"konzentration"_s].toDouble(), -3.0);
    // 50 + 120 = 170. With the -3 for Xylol included it would be 167, so the sum takes in only the
    // substances that were computed.
    QCOMPARE(block[u"summe_konzentration"_s].toDouble(), 170.0);
    QCOMPARE(qRound(block[u"summe_ak_verbrauch_kg_tag"_s].toDouble() * 10000), 38439);
    // The three figures hang together: 80 kg divided by 3.8439 kg per day lasts 20.81 days, and
    // 3.8439 kg times 2.50 Euro times 365 days makes 3507.6 Euro a year.
    QCOMPARE(qRound(block[u"standzeit_tage"_s].toDouble() * 100), 2081);
    QCOMPARE(qRound(block[u"kosten_euro_jahr"_s].toDouble() * 10), 35076);
    QCOMPARE(block[u"konzentrationseinheit"_s].toString(), u"mg/m³"_s);

    // The breakthrough order under the batch program's keys: Benzol first, 22.69 days, 2.57
    // times its inlet; Toluol last, with the feed.
    const QJsonArray konkurrenz = block[u"konkurrenz"_s].toArray();
    // Two and not three, because Xylol was not computed and takes no part in the breakthrough
    // order.
    QCOMPARE(konkurrenz.size(), 2);
    // keys() returns the names sorted, so the expected list has to be alphabetical, whatever the
    // order in which the block is filled.
    QCOMPARE(konkurrenz[0].toObject().keys(),
             (QStringList{u"beladung_zone_gew_prozent"_s, u"beladung_zulauf_gew_prozent"_s,
                          u"durchbruch_tage"_s, u"stoff"_s, u"ueberhoehung"_s, u"unsicher"_s}));
    QCOMPARE(konkurrenz[0][u"stoff"_s].toString(), u"Benzol"_s);
    QCOMPARE(qRound(konkurrenz[0][u"durchbruch_tage"_s].toDouble() * 100), 2269);
    QCOMPARE(qRound(konkurrenz[0][u"ueberhoehung"_s].toDouble() * 100), 257);
    QCOMPARE(qRound(konkurrenz[0][u"beladung_zulauf_gew_prozent"_s].toDouble() * 100), 149);
    QCOMPARE(qRound(konkurrenz[0][u"beladung_zone_gew_prozent"_s].toDouble() * 100), 875);
    QCOMPARE(konkurrenz[0][u"unsicher"_s].toBool(), false);
    QCOMPARE(konkurrenz[1][u"stoff"_s].toString(), u"Toluol"_s);
    QCOMPARE(konkurrenz[1][u"ueberhoehung"_s].toDouble(), 1.0);
    QCOMPARE(qRound(konkurrenz[1][u"durchbruch_tage"_s].toDouble() * 100), 3078);
    QVERIFY(block[u"konkurrenz_hinweis"_s].toString().startsWith(u"Gleichgewichtsabschätzung"_s));

    // Without consumption there is neither a service life nor a cost.
    TFakeFenster leer(TListe::CKWBTX);
    leer.Durchlauf();
    const TFall leererFall = std::get<TFall>(FallAusFenster(leer, TListe::CKWBTX));
    const QJsonObject leererBlock = ErgebnisBlock(ErgebnisseDesDurchlaufs(leererFall, leer.Werte));
    // isNull() is true only for a key that is there and holds null; a missing key would be
    // undefined and fail. Readers of the file thus find the same keys whether or not there is a
    // result.
    QVERIFY(leererBlock[u"standzeit_tage"_s].isNull());
    QVERIFY(leererBlock[u"kosten_euro_jahr"_s].isNull());
    QCOMPARE(leererBlock[u"konzentrationseinheit"_s].toString(), u"µg/l"_s);
    QVERIFY(leererBlock[u"konkurrenz"_s].isNull());

    // The block, breakthrough order and all, is written into the file as it is and never read
    // back.
    QTemporaryDir ordner;
    const QString name = ordner.filePath(u"fall.aktivkohle"_s);
    QCOMPARE(FallSchreiben(name, fall, block), std::nullopt);
    QFile datei(name);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QJsonObject gelesen = QJsonDocument::fromJson(datei.readAll()).object();
    QCOMPARE(gelesen[u"ergebnisse"_s].toObject(), block);
    QCOMPARE(FallLesen(name), (std::variant<TFall, QString>(fall)));
}

// Supplies main() with an application object that needs no display. The class is declared in a
// .cpp file, so the moc output has to be included after it; the tests below are ordinary member
// definitions and may follow.
QTEST_GUILESS_MAIN(TTestFall)
#include "tst_fall.moc"

void TTestFall::eigeneListeKommtMit() {
    const TFall fall = FallMitEigenerListe();
    // The text is made before the table's row is changed further down, so it carries the original
    // definition with K = 0.75.
    const QByteArray text = FallAlsJson(fall);
    QVERIFY(text.contains("\"version\": 2"));
    const QJsonObject objekt = QJsonDocument::fromJson(text).object();
    // The case refers to its list by name, not by the row number, which may belong to another list
    // elsewhere.
    QCOMPARE(objekt.value(u"liste"_s).toString(), u"Fall-Liste"_s);
    QCOMPARE(objekt.value(u"eigene_liste"_s).toObject().value(u"stoffe"_s).toArray(),
             (QJsonArray{u"Benzol"_s, u"Ethylacetat"_s}));
    // Only own entries travel; the built-in one is named.
    const QJsonArray stoffe = objekt.value(u"eigene_stoffe"_s).toArray();
    QCOMPARE(stoffe.size(), 1);
    QCOMPARE(stoffe.at(0).toObject().value(u"quelle"_s).toString(), u"Messung im Labor"_s);

    // The list table's row holds something else by now, as on another machine: the case's own
    // definitions win when it is read.
    TListenBeschreibung fremd = ListenBeschreibung(fall.Liste);
    // The last catalogue entry is the own one. With 99 in place of 0.75 the row has the same name
    // but gives other results.
    fremd.Katalog.back().K = 99;
    ListeErneuern(fall.Liste, fremd);
    const auto gelesen = FallAusJson(text);
    QVERIFY2(std::holds_alternative<TFall>(gelesen), qPrintable(Meldung(gelesen)));
    QCOMPARE(std::get<TFall>(gelesen), fall);
    // The comparison above concerns the case alone. This one shows that reading also put the
    // file's K back into the shared table, from which the list is described.
    QCOMPARE(ListenBeschreibung(fall.Liste).Katalog.back().K, 0.75);

    // Without the own list a case stays version 1 and names no own data.
    TFall eingebaut = fall;
    eingebaut.EigeneListe.reset();
    eingebaut.Liste = TListe::CKWBTX;
    eingebaut.Konzentrationen = {{"Benzol", 3.5}};
    const QByteArray alt = FallAlsJson(eingebaut);
    QVERIFY(alt.contains("\"version\": 1"));
    QVERIFY(!alt.contains("eigene_"));
}

// Unlike in fehlerhafteDokumente_data, the second column is only a part of the message, so the
// wording around it may change.
void TTestFall::eigeneListeFehlerhaft_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("meldung");
    // The valid list object serves as a template for the last two rows, which change one field in
    // a copy.
    const QJsonObject liste = QJsonDocument::fromJson(FallAlsJson(FallMitEigenerListe()))
                                  .object()
                                  .value(u"eigene_liste"_s)
                                  .toObject();
    QTest::newRow("list not an object")
        << MitEigenerListe(u"eigene_liste"_s, QJsonArray{}) << u"„eigene_liste“ muss"_s;
    QTest::newRow("entries not a list")
        << MitEigenerListe(u"eigene_stoffe"_s, QJsonObject{}) << u"„eigene_stoffe“ muss"_s;
    // The list still names Ethylacetat, but nothing defines it any more. The message has to name
    // the substance that is missing.
    QTest::newRow("own entry left out")
        << MitEigenerListe(u"eigene_stoffe"_s, QJsonArray{}) << u"Ethylacetat"_s;
    QTest::newRow("entry without k")
        << MitEigenerListe(u"eigene_stoffe"_s, QJsonArray{QJsonObject{{u"name"_s, u"Ethylacetat"_s},
                                                                      {u"medium"_s, u"wasser"_s},
                                                                      {u"n"_s, 0.4}}})
        << u"k"_s;
    // The document's "liste" still says "Fall-Liste", while the list that comes with it now has
    // another name, so the two no longer belong together.
    QJsonObject andere = liste;
    andere.insert(u"name"_s, u"Andere Liste"_s);
    QTest::newRow("list under another name")
        << MitEigenerListe(u"eigene_liste"_s, andere) << u"„Andere Liste“"_s;
    // The list now says air, while the document's own medium is still water.
    QJsonObject luft = liste;
    luft.insert(u"medium"_s, u"luft"_s);
    QTest::newRow("list of the other medium")
        << MitEigenerListe(u"eigene_liste"_s, luft) << u"eigene"_s;
}

void TTestFall::eigeneListeFehlerhaft() {
    QFETCH(QByteArray, json);
    QFETCH(QString, meldung);
    const auto fall = FallAusJson(json);
    QVERIFY2(std::holds_alternative<QString>(fall), "the document was accepted");
    QVERIFY2(std::get<QString>(fall).contains(meldung), qPrintable(std::get<QString>(fall)));
}

namespace {

// A water window in the exact input mode: mg/l, "< x" as half the limit.
TFall GenauerFallAusFenster() {
    TFakeFenster fenster(TListe::CKWBTX);
    fenster.Konzentration("Benzol", "0,0024");
    // The leading blank and the decimal comma are part of the test: genauerFall expects the stored
    // form "< 0.5", trimmed and with a point.
    fenster.Konzentration("Toluol", " < 0,5");
    fenster.Konzentration("MTBE", "n.n.");
    const TEingabemodus modus{true, TLaborwert::HalbeGrenze, "mg/l", {}};
    // The same mode has to go into the pass and into FallAusFenster. The fake window's own
    // Durchlauf() takes no mode, so the pass is called directly.
    BerechnungsDurchlauf(fenster, modus);
    const auto fall = FallAusFenster(fenster, TListe::CKWBTX, modus);
    return std::get<TFall>(fall);
}

} // namespace

void TTestFall::genauerFall() {
    const TFall fall = GenauerFallAusFenster();
    QVERIFY(fall.Genau);
    QCOMPARE(fall.Genau->Laborwert, TLaborwert::HalbeGrenze);
    QCOMPARE(fall.Genau->Einheit, std::string("mg/l"));
    // Only entries that are no plain number are kept as text. Benzol is missing here because its
    // value says all there is to say.
    QCOMPARE(fall.Genau->Laborangaben,
             (std::vector<TLaborangabe>{{"Toluol", "< 0.5"}, {"MTBE", "n.n."}}));
    // Neither rounded to a whole number, as in the ordinary mode, nor converted: the value stays
    // in the chosen unit, 0.0024 mg/l and not 2.4 µg/l.
    QCOMPARE(KonzentrationenDerListe(fall)[0], 0.0024);

    // Written as version 2, read back whole, and typed into the window as it was typed.
    const QByteArray json = FallAlsJson(fall);
    QCOMPARE(QJsonDocument::fromJson(json)[u"version"_s].toInt(), 2);
    const auto gelesen = FallAusJson(json);
    QCOMPARE(Meldung(gelesen), QString());
    QCOMPARE(std::get<TFall>(gelesen), fall);
    // The stored point becomes the separator of the window again, so "< 0.5" is shown as "< 0,5".
    // MTBE stands at index 9 of this list.
    const TFallTexte texte = FallAlsTexte(fall, ",");
    QCOMPARE(texte.Konzentrationen[0], std::string("0,0024"));
    QCOMPARE(texte.Konzentrationen[1], std::string("< 0,5"));
    QCOMPARE(texte.Konzentrationen[9], std::string("n.n."));
    QVERIFY(EingabemodusDesFalls(fall).Genau);

    // The same case without the mode: version 1, no trace of the block.
    TFall gewoehnlich = fall;
    // The block alone decides on the version here: without it the same concentrations are written
    // as version 1, and the mode derived from the case is the ordinary one.
    gewoehnlich.Genau.reset();
    const QByteArray v1 = FallAlsJson(gewoehnlich);
    QCOMPARE(QJsonDocument::fromJson(v1)[u"version"_s].toInt(), 1);
    QVERIFY(!v1.contains("genaue_eingabe"));
    QVERIFY(!EingabemodusDesFalls(gewoehnlich).Genau);
}

void TTestFall::genauerBlockFehlerhaft_data() {
    QTest::addColumn<QJsonValue>("block");
    QTest::addColumn<QString>("meldung"); // a part of the message
    // Builds a block with its three entries in place, so a row can spoil one of them. fromUtf8 is
    // needed because "µg/l" is not plain ASCII.
    const auto mit = [](const char* laborwert, const char* einheit, const QJsonArray& angaben) {
        return QJsonValue(QJsonObject{{u"laborwert"_s, QString::fromUtf8(laborwert)},
                                      {u"einheit"_s, QString::fromUtf8(einheit)},
                                      {u"laborangaben"_s, angaben}});
    };
    const QJsonArray keine;
    const auto angabe = [](const char* stoff, const char* text) {
        return QJsonArray{QJsonObject{{u"stoff"_s, QString::fromUtf8(stoff)},
                                      {u"text"_s, QString::fromUtf8(text)}}};
    };
    QTest::newRow("no object") << QJsonValue(3) << u"muss ein Objekt sein"_s;
    QTest::newRow("unknown choice") << mit("drittel", "mg/l", keine) << u"„drittel“"_s;
    // ppm is a unit for air, and the base case is a water case. The unit is checked against the
    // medium and not just against a list of known units.
    QTest::newRow("air unit for water") << mit("0", "ppm", keine) << u"„ppm“ passt nicht"_s;
    QTest::newRow("lab value that is none")
        << mit("grenze", "µg/l", angabe("Benzol", "abc")) << u"„abc“ ist keine Laborangabe"_s;
    // A plain number belongs under "konzentrationen". Accepting it here as well would give one
    // substance two values.
    QTest::newRow("plain number as lab value")
        << mit("grenze", "µg/l", angabe("Benzol", "5")) << u"„5“ ist keine Laborangabe"_s;
    // The text "<BG" is not what is complained about: Phenol is on the PAK list, and the base case
    // uses CKW + BTX.
    QTest::newRow("substance of another list")
        << mit("0", "µg/l", angabe("Phenol", "<BG")) << u"„Phenol“"_s;
    QTest::newRow("missing unit") << QJsonValue(QJsonObject{{u"laborwert"_s, u"0"_s}})
                                  << u"„einheit“ fehlt"_s;
}

void TTestFall::genauerBlockFehlerhaft() {
    QFETCH(QJsonValue, block);
    QFETCH(QString, meldung);
    // The base case has no such block, so it is added to a document marked version 1, and its
    // faults are still reported. If the document were accepted, the message would be empty and the
    // check would fail.
    const QString text = Meldung(FallAusJson(MitEintrag(u"genaue_eingabe"_s, block)));
    QVERIFY2(text.contains(meldung), qPrintable(text));
}
