// The program entry: the application with its error box, the main window, the hidden
// information window and the event loop.

#include "Hausschrift.h"
#include "Meldungen.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// A failure that no handler caught is shown in the error box; the program then goes on with
// the next event.
class TAnwendung : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* empfaenger, QEvent* event) override {
        try {
            return QApplication::notify(empfaenger, event);
        } catch (...) {
            Zeigen(AufgefangenerFehler());
        }
        return false;
    }

    QWidget* Hauptfenster = nullptr;

private:
    void Zeigen(const QString& text) { m_Boxen.Fehlerbox(Hauptfenster, MitSchlusspunkt(text)); }

    TMeldungsboxen m_Boxen;
};

// Qt's own texts (the print dialog, standard buttons, the command line's help) in German like
// the rest.
void QtDeutschLaden(QTranslator& uebersetzung) {
    if (uebersetzung.load(u"qtbase_de"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&uebersetzung);
    }
}

// A case file to open may be given; --help and --version print and end the program.
void BefehlszeileEinrichten(QCommandLineParser& befehlszeile) {
    befehlszeile.setApplicationDescription(
        u"Tessavo Aktivkohle: Standzeit und Kosten von Aktivkohle-Filtern abschätzen."_s);
    befehlszeile.addHelpOption();
    befehlszeile.addVersionOption();
    befehlszeile.addPositionalArgument(
        u"datei"_s, u"Ein Aktivkohle-Fall (*.aktivkohle), der geöffnet wird."_s, u"[datei]"_s);
}

// --help and --version answer before the window's application exists, which needs a display:
// so they work over ssh and in a package check too. The arguments are looked at alone first;
// only a call for the help or the version makes an application without windows to print it,
// with Qt's German texts. Anything the arguments alone cannot settle (an option unknown here
// may be one of Qt's window options, such as -platform) is left to the window's application.
void HilfeOhneAnzeige(int argc, char* argv[]) {
    QStringList argumente;
    for (int i = 0; i < argc; ++i) {
        argumente << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser vorab;
    BefehlszeileEinrichten(vorab);
    if (!vorab.parse(argumente) || !(vorab.isSet(u"help"_s) || vorab.isSet(u"version"_s))) {
        return;
    }
    QCoreApplication ohneFenster(argc, argv);
    QTranslator qtDeutsch;
    QtDeutschLaden(qtDeutsch);
    QCommandLineParser befehlszeile;
    BefehlszeileEinrichten(befehlszeile);
    // Prints the version or the help as the window's application would, and ends the program.
    befehlszeile.process(ohneFenster);
}

} // namespace

int main(int argc, char* argv[]) {
    // The identity the desktop sees: the launcher entry's id (the Wayland app id), and the
    // window class that the entry's StartupWMClass names, the same under whatever name the
    // program was started. The version is what --version prints.
    QCoreApplication::setApplicationName(u"TessavoAktivkohleBeladung"_s);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(AKTIVKOHLE_VERSION));
    HilfeOhneAnzeige(argc, argv);

    TAnwendung anwendung(argc, argv);
    HausschriftErsatzEinrichten();
    QGuiApplication::setDesktopFileName(u"com.example.TessavoAktivkohle"_s);
    QTranslator qtDeutsch;
    QtDeutschLaden(qtDeutsch);

    // Qt's window options (such as -platform) are taken out of the arguments by now.
    QCommandLineParser befehlszeile;
    BefehlszeileEinrichten(befehlszeile);
    befehlszeile.process(anwendung);

    TForm1 Form1;
    anwendung.Hauptfenster = &Form1;

    // The window is set up for air when it is first shown; the case is opened after that.
    Form1.show();
    if (const QStringList dateien = befehlszeile.positionalArguments(); !dateien.isEmpty()) {
        Form1.FallOeffnen(dateien.first());
    }
    return QApplication::exec();
}
