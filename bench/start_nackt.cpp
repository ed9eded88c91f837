// The floor of the start-up benchmark: a bare Qt 6 main window with a menu bar and an empty
// table of 5 columns and 15 rows, nothing else.

#include "Startmessung.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTableWidget>

int main(int argc, char* argv[]) {
    QApplication anwendung(argc, argv);
    QMainWindow fenster;
    fenster.menuBar()->addMenu(QStringLiteral("Optionen"));
    fenster.setCentralWidget(new QTableWidget(15, 5, &fenster));
    startmessung::BeimErstenZeichnenMessen(fenster);
    fenster.show();
    return QApplication::exec();
}
