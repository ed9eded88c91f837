// The program's start as its entry does it (translator, main window, hidden information
// window, show), with the measuring point of the start-up benchmark added. The main window's
// first show has set up the air table by the time it is first painted.

#include "Hausschrift.h"
#include "Startmessung.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    HausschriftErsatzEinrichten();

    QTranslator qtDeutsch;
    if (qtDeutsch.load(QStringLiteral("qtbase_de"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtDeutsch);
    }

    TForm1 Form1;

    startmessung::BeimErstenZeichnenMessen(Form1);
    Form1.show();
    return QApplication::exec();
}
