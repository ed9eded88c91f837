// Build-time helper: draws the vector pictures into the bitmaps the program and the desktop
// use, so that the program needs no SVG renderer at start-up.
//   SymbolRastern symbole <icon.svg> <folder>            icon theme sizes, 16 to 256 pixels
//   SymbolRastern bild <picture.svg> <out.png> <w> <h>   one bitmap with transparent background
//   SymbolRastern logo <picture.svg> <out.png> <w> <h>   one 256-colour bitmap on white
//   SymbolRastern ico <icon.svg> <out.ico>               the Windows icon group, 16 to 256 pixels
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QImage Zeichnen(QSvgRenderer& bild, int breite, int hoehe, const QColor& grund) {
    QImage ergebnis(breite, hoehe, QImage::Format_ARGB32);
    ergebnis.fill(grund);
    QPainter maler(&ergebnis);
    bild.render(&maler);
    maler.end();
    return ergebnis;
}

// A Windows icon file holding one PNG-compressed image per size: the sizes the window's title
// bar, the taskbar and the shell's views ask for.
bool IconDateiSchreiben(QSvgRenderer& bild, const QString& ziel) {
    const int groessen[] = {16, 20, 24, 32, 40, 48, 64, 256};
    QList<QByteArray> bilder;
    for (const int groesse : groessen) {
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        if (!Zeichnen(bild, groesse, groesse, Qt::transparent).save(&puffer, "PNG"))
            return false;
        bilder.append(png);
    }
    QByteArray datei;
    const auto wort = [&datei](quint16 w) { datei.append(char(w & 0xff)).append(char(w >> 8)); };
    const auto doppelwort = [&](quint32 d) {
        wort(quint16(d & 0xffff));
        wort(quint16(d >> 16));
    };
    wort(0); // reserved
    wort(1); // icon, not cursor
    wort(quint16(bilder.size()));
    quint32 ort = 6 + 16 * quint32(bilder.size());
    for (qsizetype i = 0; i < bilder.size(); ++i) {
        const int groesse = groessen[i];
        datei.append(char(groesse == 256 ? 0 : groesse)); // 0 stands for 256
        datei.append(char(groesse == 256 ? 0 : groesse));
        datei.append(char(0)); // no palette
        datei.append(char(0));
        wort(1);  // planes
        wort(32); // bits per pixel
        doppelwort(quint32(bilder[i].size()));
        doppelwort(ort);
        ort += quint32(bilder[i].size());
    }
    for (const QByteArray& png : bilder)
        datei.append(png);
    QFile aus(ziel);
    return aus.open(QIODevice::WriteOnly) && aus.write(datei) == datei.size();
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.size() < 4)
        return 2;
    const QString art = argumente[1];
    QSvgRenderer bild{argumente[2]};
    if (!bild.isValid())
        return 1;

    if (art == QLatin1String("symbole")) {
        for (const int groesse : {16, 24, 32, 48, 64, 128, 256}) {
            const QString ordner = QStringLiteral("%1/%2x%2/apps").arg(argumente[3]).arg(groesse);
            QDir().mkpath(ordner);
            if (!Zeichnen(bild, groesse, groesse, Qt::transparent)
                     .save(ordner + QStringLiteral("/com.example.TessavoAktivkohle.png")))
                return 1;
        }
        return 0;
    }
    if (art == QLatin1String("ico"))
        return IconDateiSchreiben(bild, argumente[3]) ? 0 : 1;
    if (argumente.size() != 6)
        return 2;
    const int breite = argumente[4].toInt();
    const int hoehe = argumente[5].toInt();
    if (art == QLatin1String("bild"))
        return Zeichnen(bild, breite, hoehe, Qt::transparent).save(argumente[3]) ? 0 : 1;
    if (art == QLatin1String("logo"))
        return Zeichnen(bild, breite, hoehe, Qt::white)
                       .convertToFormat(QImage::Format_Indexed8)
                       .save(argumente[3])
                   ? 0
                   : 1;
    return 2;
}
