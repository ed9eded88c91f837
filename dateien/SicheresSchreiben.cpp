#include "SicheresSchreiben.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Symbolic links are followed as far as QSaveFile follows them before it writes.
constexpr int GroessteLinkTiefe = 128;

// The file a write through `pfad` replaces: the end of its chain of symbolic links (which
// need not exist yet), or `pfad` itself. QSaveFile renames its temporary file over this one.
QString Ziel(const QString& pfad) {
    QFileInfo info(pfad);
    for (int tiefe = 0; tiefe < GroessteLinkTiefe && info.isSymLink(); ++tiefe)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

const QString KeineGewoehnlicheDatei =
    u"Unter diesem Namen steht keine gewöhnliche Datei (sondern etwa ein Gerät oder eine Pipe)"_s;

// Why the new contents could not be written whole. The temporary file still holds what got
// onto the disk, so a disk without room for the rest counts as full.
QString Schreibfehler(const QSaveFile& neu, const QString& ordner, qint64 groesse) {
    QStorageInfo platte(ordner);
    platte.refresh();
    const QString bleibt = u" Eine vorhandene Datei ist unverändert."_s;
    if (platte.isValid() && platte.bytesAvailable() < groesse)
        return u"Der Datenträger ist voll."_s + bleibt;
    return u"Beim Schreiben ist ein Fehler aufgetreten (%1)."_s.arg(neu.errorString()) + bleibt;
}

#ifdef Q_OS_UNIX
QByteArray Kodiert(const QString& pfad) {
    return QFile::encodeName(pfad);
}

// After the new contents are written, just before the rename: the name the temporary file is
// renamed to must still be a regular file or free. Whatever took its place in the meantime
// (a device, a pipe) would otherwise be replaced.
bool NochErsetzbar(const QString& ziel) {
    struct stat eintrag {};
    if (::lstat(Kodiert(ziel).constData(), &eintrag) != 0)
        return errno == ENOENT;
    return S_ISREG(eintrag.st_mode);
}
#endif

} // namespace

TDateiArt DateiArt(const QString& pfad) {
#ifdef Q_OS_UNIX
    struct stat info {};
    if (::stat(Kodiert(pfad).constData(), &info) != 0)
        // A chain of links that never ends is no file that could be read or replaced.
        return errno == ELOOP ? TDateiArt::Andere : TDateiArt::Fehlt;
    if (S_ISDIR(info.st_mode))
        return TDateiArt::Ordner;
    return S_ISREG(info.st_mode) ? TDateiArt::Regulaer : TDateiArt::Andere;
#else
    const QFileInfo info(pfad);
    if (!info.exists())
        return TDateiArt::Fehlt;
    if (info.isDir())
        return TDateiArt::Ordner;
    return info.isFile() ? TDateiArt::Regulaer : TDateiArt::Andere;
#endif
}

std::optional<QString> SicherSchreiben(const QString& datei, const QByteArray& inhalt) {
    switch (DateiArt(datei)) {
    case TDateiArt::Ordner:
        return u"Unter diesem Namen steht ein Ordner."_s;
    case TDateiArt::Andere:
        return KeineGewoehnlicheDatei + u"; sie wird nicht überschrieben."_s;
    case TDateiArt::Fehlt:
    case TDateiArt::Regulaer:
        break;
    }
    const QString ziel = Ziel(datei);
    const QFileInfo info(ziel);
    const QFileInfo ordner(info.absolutePath());
    if (!ordner.isDir())
        return u"Den Ordner „%1“ gibt es nicht."_s.arg(ordner.filePath());

#ifdef Q_OS_UNIX
    struct stat alt {};
    const bool ersetzt = ::stat(Kodiert(ziel).constData(), &alt) == 0;
#endif
    QSaveFile neu(ziel);
    if (!neu.open(QIODevice::WriteOnly)) {
        if (!ordner.isWritable() || (info.exists() && !info.isWritable()))
            return u"Es fehlt die Berechtigung, dort zu schreiben."_s;
        return u"Sie lässt sich nicht anlegen (%1)."_s.arg(neu.errorString());
    }
#ifdef Q_OS_UNIX
    if (ersetzt) {
        // The new file takes the old one's owner and group where the program may give them
        // (as root; otherwise it stays the writer's, as with any program that saves a file),
        // then its permissions: a change of owner clears the set-user-ID bits.
        const bool eigentuemer = (alt.st_uid == ::geteuid() && alt.st_gid == ::getegid()) ||
                                 ::fchown(neu.handle(), alt.st_uid, alt.st_gid) == 0;
        // A file that now belongs to its writer does not take over another's set-ID bits.
        const mode_t rechte = alt.st_mode & (eigentuemer ? 07777 : 01777);
        if (::fchmod(neu.handle(), rechte) != 0) {
            neu.cancelWriting();
            return u"Die Rechte der bisherigen Datei lassen sich nicht übernehmen (%1)."_s.arg(
                qt_error_string(errno));
        }
    }
#endif
    // The buffer is emptied and checked before the commit: a write that fails only then (a
    // full disk) would otherwise still be renamed over the old file.
    if (neu.write(inhalt) != inhalt.size() || !neu.flush() || neu.error() != QFileDevice::NoError)
        return Schreibfehler(neu, ordner.filePath(), inhalt.size());
#ifdef Q_OS_UNIX
    if (!NochErsetzbar(ziel)) {
        neu.cancelWriting();
        return KeineGewoehnlicheDatei + u"; sie wird nicht überschrieben."_s;
    }
#endif
    if (!neu.commit())
        return Schreibfehler(neu, ordner.filePath(), inhalt.size());
    return std::nullopt;
}

std::optional<QString> ZumLesenOeffnen(QFile& datei) {
    const QString pfad = datei.fileName();
    switch (DateiArt(pfad)) {
    case TDateiArt::Fehlt:
        return u"Sie ist nicht vorhanden."_s;
    case TDateiArt::Ordner:
        return u"Sie ist ein Ordner."_s;
    case TDateiArt::Andere:
        return KeineGewoehnlicheDatei + u"; sie wird nicht gelesen."_s;
    case TDateiArt::Regulaer:
        break;
    }
    const QString gesperrt = u"Es fehlt die Berechtigung, sie zu lesen."_s;
#ifdef Q_OS_UNIX
    // Opened without waiting: had a pipe taken the file's place since the check, a plain open
    // would wait for a writer. What was opened is checked once more, then read as usual.
    const int handle =
        ::open(Kodiert(pfad).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) {
        const int fehler = errno;
        if (fehler == EACCES || fehler == EPERM)
            return gesperrt;
        if (fehler == ENOENT)
            return u"Sie ist nicht vorhanden."_s;
        return u"Sie lässt sich nicht lesen (%1)."_s.arg(qt_error_string(fehler));
    }
    struct stat info {};
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode) ||
        ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(handle);
        return KeineGewoehnlicheDatei + u"; sie wird nicht gelesen."_s;
    }
    if (!datei.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return u"Sie lässt sich nicht lesen (%1)."_s.arg(datei.errorString());
    }
#else
    if (!datei.open(QIODevice::ReadOnly))
        return QFileInfo(pfad).isReadable()
                   ? u"Sie lässt sich nicht lesen (%1)."_s.arg(datei.errorString())
                   : gesperrt;
#endif
    return std::nullopt;
}
