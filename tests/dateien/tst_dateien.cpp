// Writing and reading the user's files: what stands at the name (a file, a link, a folder, a
// device node, a pipe, a full disk) and what the write or the read does with it. Everything
// the tests put in the way lives in their own temporary folder.

#include "Dateiarten.h"
#include "SicheresSchreiben.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What stands at the name before the write or the read.
enum class TVorher {
    // The name is free, but its folder exists.
    Nichts,
    Datei,
    DateiMitRechten0640,
    DateiEinesAnderen,
    LinkAufDatei,
    // The link exists, its target does not; a write is expected to create the target, a read to
    // report the file as missing.
    LinkInsLeere,
    Ordner,
    LinkAufOrdner,
    Geraet,
    LinkAufGeraet,
    Pipe,
    LinkAufPipe,
    // Resolving such a name never reaches a file, so the system gives up with an error.
    LinkKreis,
    // Anlegen does nothing here; the test itself points the name into a folder that was never
    // made.
    OrdnerFehlt,
    PlatteVoll,
};

const QByteArray AlterInhalt = "{\n    \"format\": \"alt\"\n}\n";
// Differs from AlterInhalt in length and in content, so neither an old nor a half-written file can
// pass for the new one.
const QByteArray NeuerInhalt(20000, 'n');

// Bare numeric ids; chown takes them without a matching user or group on the system.
constexpr uid_t AndererBesitzer = 4321;
constexpr gid_t AndereGruppe = 4322;

// Makes what `vorher` names under `name` in `ordner`; an empty text or the reason to skip.
QString Anlegen(TVorher vorher, const QTemporaryDir& ordner, const QString& name,
                TKleinePlatte& platte) {
    // Where the links point. The tests build the same path themselves to look behind a link, so
    // the name must stay the same in all places.
    const QString ziel = ordner.filePath(u"ziel"_s);
    // The QFile is closed, and so flushed, when the lambda returns; later steps find the complete
    // file.
    const auto datei = [](const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::WriteOnly) && f.write(AlterInhalt) == AlterInhalt.size();
    };
    // Changing owners, making device nodes and mounting need root. Without it those cases return a
    // reason, and the test skips the row instead of failing.
    const bool root = geteuid() == 0;
    switch (vorher) {
    case TVorher::Nichts:
    case TVorher::OrdnerFehlt:
        return {};
    case TVorher::Datei:
        return datei(name) ? QString() : u"no file"_s;
    case TVorher::DateiMitRechten0640:
        // The mode is set afterwards with chmod because the mode given at creation is reduced by
        // the umask.
        return datei(name) && chmod(QFile::encodeName(name).constData(), 0640) == 0 ? QString()
                                                                                    : u"no file"_s;
    case TVorher::DateiEinesAnderen:
        if (!root)
            return u"giving a file to another owner needs root"_s;
        // 0604 is an unusual mode that a newly created file would hardly get by default, so a
        // replacement that loses the permissions shows up.
        return datei(name) &&
                       chown(QFile::encodeName(name).constData(), AndererBesitzer, AndereGruppe) ==
                           0 &&
                       chmod(QFile::encodeName(name).constData(), 0604) == 0
                   ? QString()
                   : u"no file of another owner"_s;
    case TVorher::LinkAufDatei:
        return datei(ziel) && LinkAnlegen(ziel, name) ? QString() : u"no link"_s;
    case TVorher::LinkInsLeere:
        return LinkAnlegen(ziel, name) ? QString() : u"no link"_s;
    case TVorher::Ordner:
        return QDir().mkdir(name) ? QString() : u"no folder"_s;
    case TVorher::LinkAufOrdner:
        return QDir().mkdir(ziel) && LinkAnlegen(ziel, name) ? QString() : u"no link"_s;
    case TVorher::Geraet:
        if (!root)
            return u"making a device node needs root"_s;
        return GeraetAnlegen(name) ? QString() : u"no device node could be made here"_s;
    case TVorher::LinkAufGeraet:
        if (!root)
            return u"making a device node needs root"_s;
        return GeraetAnlegen(ziel) && LinkAnlegen(ziel, name)
                   ? QString()
                   : u"no device node could be made here"_s;
    case TVorher::Pipe:
        return PipeAnlegen(name) ? QString() : u"no pipe"_s;
    case TVorher::LinkAufPipe:
        return PipeAnlegen(ziel) && LinkAnlegen(ziel, name) ? QString() : u"no pipe"_s;
    case TVorher::LinkKreis:
        // The link's target is its own name.
        return LinkAnlegen(name, name) ? QString() : u"no link"_s;
    case TVorher::PlatteVoll:
        if (!root)
            return u"mounting the small tmpfs needs root"_s;
        // Mounted before the file is made, since a mount hides whatever the folder already held.
        if (!platte.Einhaengen(QFileInfo(name).absolutePath(), 64 * 1024))
            return u"no tmpfs could be mounted here"_s;
        // The old file goes in first and the remaining space is filled after it, so the later
        // write finds a file to replace but no room for a new one.
        return datei(name) && PlatteFuellen(QFileInfo(name).absolutePath()) ? QString()
                                                                            : u"no full disk"_s;
    }
    // Reached just for a value without a case above. Being non-empty, it skips the test instead of
    // letting it run with nothing prepared.
    return u"unknown case"_s;
}

struct TZustand {
    // The type of the entry itself: for a link this is S_IFLNK, while Info describes what the link
    // leads to.
    mode_t Art = 0;
    QByteArray Inhalt;
    struct stat Info {};
};

// What stands at `pfad`, and behind it if it is a link.
TZustand Zustand(const QString& pfad) {
    TZustand zustand;
    zustand.Art = EintragsArt(pfad);
    // stat follows links. Its result is not checked: Info starts zeroed, and a mode of zero does
    // not count as a regular file below.
    stat(QFile::encodeName(pfad).constData(), &zustand.Info);
    // Opening is limited to regular files because opening a pipe for reading would wait for a
    // writer.
    if (S_ISREG(zustand.Info.st_mode)) {
        QFile datei(pfad);
        if (datei.open(QIODevice::ReadOnly))
            zustand.Inhalt = datei.readAll();
    }
    return zustand;
}

} // namespace

class TTestDateien : public QObject {
    Q_OBJECT
private slots:
    void schreiben_data();
    void schreiben();
    void lesen_data();
    void lesen();
};

void TTestDateien::schreiben_data() {
    // Column names must match the QFETCH names in the test function, which runs once for each row.
    QTest::addColumn<TVorher>("vorher");
    // The refusal, or empty where the write must succeed.
    QTest::addColumn<QString>("meldung");

    const QString keineDatei = u"Unter diesem Namen steht keine gewöhnliche Datei (sondern etwa "
                               u"ein Gerät oder eine Pipe); sie wird nicht überschrieben."_s;
    QTest::newRow("new file") << TVorher::Nichts << QString();
    QTest::newRow("file replaced") << TVorher::Datei << QString();
    QTest::newRow("file keeps its permissions") << TVorher::DateiMitRechten0640 << QString();
    QTest::newRow("file keeps its owner") << TVorher::DateiEinesAnderen << QString();
    QTest::newRow("link to a file: the file is replaced") << TVorher::LinkAufDatei << QString();
    QTest::newRow("link to nothing yet") << TVorher::LinkInsLeere << QString();
    QTest::newRow("folder") << TVorher::Ordner << u"Unter diesem Namen steht ein Ordner."_s;
    QTest::newRow("link to a folder")
        << TVorher::LinkAufOrdner << u"Unter diesem Namen steht ein Ordner."_s;
    QTest::newRow("device node") << TVorher::Geraet << keineDatei;
    QTest::newRow("link to a device node") << TVorher::LinkAufGeraet << keineDatei;
    QTest::newRow("pipe") << TVorher::Pipe << keineDatei;
    QTest::newRow("link to a pipe") << TVorher::LinkAufPipe << keineDatei;
    QTest::newRow("link to itself") << TVorher::LinkKreis << keineDatei;
    // The %1 is filled in by schreiben(), because the path of the temporary folder is not known
    // until then.
    QTest::newRow("folder missing") << TVorher::OrdnerFehlt << u"Den Ordner „%1“ gibt es nicht."_s;
    QTest::newRow("full disk") << TVorher::PlatteVoll
                               << u"Der Datenträger ist voll. Eine vorhandene Datei ist "
                                  u"unverändert."_s;
}

void TTestDateien::schreiben() {
    QFETCH(TVorher, vorher);
    QFETCH(QString, meldung);

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    // The file gets a subfolder of its own so that the small tmpfs is mounted over that alone and
    // the rest of the temporary folder stays reachable.
    QString name = ordner.filePath(u"platte/datei.aktivkohle"_s);
    QVERIFY(QDir().mkpath(QFileInfo(name).absolutePath()));
    if (vorher == TVorher::OrdnerFehlt) {
        name = ordner.filePath(u"fehlt/datei.aktivkohle"_s);
        meldung = meldung.arg(ordner.filePath(u"fehlt"_s));
    }
    // Declared after ordner and therefore destroyed before it, so it is gone when the temporary
    // folder is removed.
    TKleinePlatte platte;
    if (const QString grund = Anlegen(vorher, ordner, name, platte); !grund.isEmpty())
        QSKIP(qPrintable(grund));
    // Both states are taken after the preparation and before the write; the checks below compare
    // against them.
    const TZustand alt = Zustand(name);
    const QString ziel = ordner.filePath(u"ziel"_s);
    const TZustand altesZiel = Zustand(ziel);

    const std::optional<QString> fehler = SicherSchreiben(name, NeuerInhalt);

    const TZustand neu = Zustand(name);
    if (!meldung.isEmpty()) {
        // If the write went through where it should have been refused, the comparison shows
        // "(written)" instead of reading an empty optional.
        QCOMPARE(fehler.value_or(u"(written)"_s), meldung);
        // Refused: whatever stood there, and behind a link, is as it was.
        QCOMPARE(neu.Art, alt.Art);
        QCOMPARE(neu.Info.st_mode, alt.Info.st_mode);
        // The device number, which shows that a device node still stands for the same device.
        QCOMPARE(neu.Info.st_rdev, alt.Info.st_rdev);
        // The same inode means the entry was not swapped for another one with equal contents.
        QCOMPARE(neu.Info.st_ino, alt.Info.st_ino);
        QCOMPARE(neu.Inhalt, alt.Inhalt);
        QCOMPARE(Zustand(ziel).Info.st_mode, altesZiel.Info.st_mode);
        // No temporary file is left beside it.
        QCOMPARE(
            QDir(QFileInfo(name).absolutePath())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                .filter(u".aktivkohle."_s),
            QStringList());
        return;
    }
    QCOMPARE(fehler, std::nullopt);
    QCOMPARE(neu.Inhalt, NeuerInhalt);
    QVERIFY(S_ISREG(neu.Info.st_mode));
    // A link stays a link; the file behind it is the one replaced.
    if (vorher == TVorher::LinkAufDatei || vorher == TVorher::LinkInsLeere) {
        // Art looks at the link itself, whereas the content compared above was read through it.
        QCOMPARE(neu.Art, mode_t(S_IFLNK));
        QCOMPARE(Zustand(ziel).Inhalt, NeuerInhalt);
    }
    if (vorher == TVorher::DateiMitRechten0640)
        QCOMPARE(neu.Info.st_mode & 07777, mode_t(0640));
    if (vorher == TVorher::DateiEinesAnderen) {
        QCOMPARE(neu.Info.st_uid, AndererBesitzer);
        QCOMPARE(neu.Info.st_gid, AndereGruppe);
        // The mask 07777 cuts off the file type, which st_mode holds in its upper bits.
        QCOMPARE(neu.Info.st_mode & 07777, mode_t(0604));
    }
    // Replacing a file by a new one gives the name another inode; writing into the old one would
    // keep it and could leave a torn file after a failure. Links are left out, since their own
    // type is S_IFLNK.
    if (alt.Art == S_IFREG)
        QVERIFY2(neu.Info.st_ino != alt.Info.st_ino, "the file was rewritten in place");
}

void TTestDateien::lesen_data() {
    QTest::addColumn<TVorher>("vorher");
    QTest::addColumn<QString>("meldung");

    const QString keineDatei = u"Unter diesem Namen steht keine gewöhnliche Datei (sondern etwa "
                               u"ein Gerät oder eine Pipe); sie wird nicht gelesen."_s;
    QTest::newRow("file") << TVorher::Datei << QString();
    QTest::newRow("link to a file") << TVorher::LinkAufDatei << QString();
    QTest::newRow("nothing") << TVorher::Nichts << u"Sie ist nicht vorhanden."_s;
    QTest::newRow("link to nothing") << TVorher::LinkInsLeere << u"Sie ist nicht vorhanden."_s;
    QTest::newRow("folder") << TVorher::Ordner << u"Sie ist ein Ordner."_s;
    QTest::newRow("link to a folder") << TVorher::LinkAufOrdner << u"Sie ist ein Ordner."_s;
    QTest::newRow("device node") << TVorher::Geraet << keineDatei;
    QTest::newRow("link to a device node") << TVorher::LinkAufGeraet << keineDatei;
    QTest::newRow("pipe") << TVorher::Pipe << keineDatei;
    QTest::newRow("link to a pipe") << TVorher::LinkAufPipe << keineDatei;
    QTest::newRow("link to itself") << TVorher::LinkKreis << keineDatei;
}

void TTestDateien::lesen() {
    QFETCH(TVorher, vorher);
    QFETCH(QString, meldung);

    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString name = ordner.filePath(u"datei.aktivkohle"_s);
    // Needed for the call to Anlegen; no row of this test uses the full disk.
    TKleinePlatte platte;
    if (const QString grund = Anlegen(vorher, ordner, name, platte); !grund.isEmpty())
        QSKIP(qPrintable(grund));

    // Set up before the open, and on the pipe itself: for a link that is the target and not the
    // name.
    const TPipenWaechter waechter(vorher == TVorher::LinkAufPipe ? ordner.filePath(u"ziel"_s)
                                                                 : name);
    QFile datei(name);
    const std::optional<QString> fehler = ZumLesenOeffnen(datei);
    // Checked before the result, because an open that had to wait for a writer is a failure even
    // if the message is right.
    QVERIFY2(!waechter.Geholfen(), "the open waited for a writer on the pipe");
    if (meldung.isEmpty()) {
        QCOMPARE(fehler, std::nullopt);
        QCOMPARE(datei.readAll(), AlterInhalt);
    } else {
        QCOMPARE(fehler, meldung);
        // A refusal must also leave the QFile closed, so a caller cannot go on reading from it.
        QVERIFY(!datei.isOpen());
    }
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TTestDateien)
#include "tst_dateien.moc"
