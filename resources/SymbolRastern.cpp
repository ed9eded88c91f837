// Build-time helper: renders the program's SVG icon into the PNG sizes of the desktop's icon
// theme. Usage: SymbolRastern <icon.svg> <output folder>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return 2;
    QSvgRenderer symbol{QString::fromLocal8Bit(argv[1])};
    if (!symbol.isValid())
        return 1;
    for (const int groesse : {16, 24, 32, 48, 64, 128, 256}) {
        const QString ordner =
            QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(groesse);
        QDir().mkpath(ordner);
        QImage bild(groesse, groesse, QImage::Format_ARGB32);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        symbol.render(&maler);
        maler.end();
        if (!bild.save(ordner + QStringLiteral("/com.example.TessavoAktivkohle.png")))
            return 1;
    }
    return 0;
}
