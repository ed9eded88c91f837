// bibliothek_schreiber DATEI PRÄFIX ANZAHL: loads the library, then adds the entries
// PRÄFIX1 ... PRÄFIXn one at a time and saves after each, as a user of a second program
// window would. Exit code 0 when every save went through.
#include "BibliotheksDatei.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication anwendung(argc, argv);
    const QStringList argumente = anwendung.arguments();
    if (argumente.size() != 4)
        return 2;
    TBibliotheksDatei datei(argumente[1]);
    TStoffbibliothek bibliothek = datei.Laden().Bibliothek;
    const int anzahl = argumente[3].toInt();
    for (int i = 1; i <= anzahl; ++i) {
        TStoff stoff;
        stoff.Name = argumente[2] + QString::number(i);
        stoff.Medium = TStoffMedium::Luft;
        stoff.K = i;
        stoff.N = 0.5;
        if (!bibliothek.StoffSetzen(stoff).isEmpty())
            return 3;
        const auto gespeichert = datei.Speichern(bibliothek);
        if (gespeichert.Fehler) {
            std::fprintf(stderr, "%s\n", qPrintable(*gespeichert.Fehler));
            return 1;
        }
        bibliothek = gespeichert.Bibliothek;
        QThread::yieldCurrentThread();
    }
    return 0;
}
