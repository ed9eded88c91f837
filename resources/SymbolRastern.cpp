// Build-time helper: draws the vector pictures into the bitmaps the program and the desktop
// use, so that the program needs no SVG renderer at start-up.
//   SymbolRastern symbole <icon.svg> <folder>            icon theme sizes, 16 to 256 pixels
//   SymbolRastern bild <picture.svg> <out.png> <w> <h>   one bitmap with transparent background
//   SymbolRastern logo <picture.svg> <out.png> <w> <h>   one 256-colour bitmap on white
#include <QDir>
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
