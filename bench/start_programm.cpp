// The program's start as its entry does it (translator, main window, hidden information
// window, show), with the measuring point of the start-up benchmark added. The main window's
// first show has set up the air table by the time it is first painted. Boxes are counted, not
// shown: the box for a damaged settings file would otherwise wait for a click before the
// window appears.

#include "Hausschrift.h"
#include "Startmessung.h"
#include "StilleMeldungen.h"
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

    TStilleMeldungen meldungen;
    TForm1 Form1(&meldungen);

    startmessung::BeimErstenZeichnenMessen(Form1);
    Form1.show();
    return QApplication::exec();
}
