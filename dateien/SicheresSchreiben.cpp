#include "SicheresSchreiben.h"

#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

TDateiArt DateiArt(const QString& pfad) {
    const QFileInfo info(pfad);
    if (!info.exists())
        return TDateiArt::Fehlt;
    if (info.isDir())
        return TDateiArt::Ordner;
    return info.isFile() ? TDateiArt::Regulaer : TDateiArt::Andere;
}

std::optional<QString> SicherSchreiben(const QString& datei, const QByteArray& inhalt) {
    switch (DateiArt(datei)) {
    case TDateiArt::Ordner:
        return u"Unter diesem Namen steht ein Ordner."_s;
    case TDateiArt::Andere:
        return u"Unter diesem Namen steht keine gewöhnliche Datei (sondern etwa ein Gerät oder "
               u"eine Pipe); sie wird nicht überschrieben."_s;
    case TDateiArt::Fehlt:
    case TDateiArt::Regulaer:
        break;
    }
    const QFileInfo info(datei);
    const QFileInfo ordner(info.absolutePath());
    if (!ordner.isDir())
        return u"Den Ordner „%1“ gibt es nicht."_s.arg(ordner.filePath());

    QSaveFile neu(datei);
    if (!neu.open(QIODevice::WriteOnly)) {
        if (!ordner.isWritable() || (info.exists() && !info.isWritable()))
            return u"Es fehlt die Berechtigung, dort zu schreiben."_s;
        return u"Sie lässt sich nicht anlegen (%1)."_s.arg(neu.errorString());
    }
    // The buffer is emptied and checked before the commit: a write that fails only then (a
    // full disk) would otherwise still be renamed over the old file.
    if (neu.write(inhalt) != inhalt.size() || !neu.flush() || neu.error() != QFileDevice::NoError ||
        !neu.commit())
        return u"Beim Schreiben ist ein Fehler aufgetreten, vielleicht ist der Datenträger voll "
               u"(%1). Eine vorhandene Datei ist unverändert."_s.arg(neu.errorString());
    return std::nullopt;
}
