// The program entry: the application with its error box, the main window, the hidden
// information window and the event loop.

#include "Hausschrift.h"
#include "Meldungen.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QApplication>
#include <QCommandLineParser>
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

} // namespace

int main(int argc, char* argv[]) {
    TAnwendung anwendung(argc, argv);
    HausschriftErsatzEinrichten();
    // The identity the desktop sees: the launcher entry's id (the Wayland app id), and the
    // window class that the entry's StartupWMClass names, the same under whatever name the
    // program was started.
    QApplication::setApplicationName(u"TessavoAktivkohleBeladung"_s);
    QApplication::setApplicationVersion(QString::fromLatin1(AKTIVKOHLE_VERSION));
    QGuiApplication::setDesktopFileName(u"com.example.TessavoAktivkohle"_s);

    // Qt's own dialogs (print dialog, standard buttons) speak German like the rest.
    QTranslator qtDeutsch;
    if (qtDeutsch.load(u"qtbase_de"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtDeutsch);
    }

    // A case file to open may be given; --help and --version print and end the program.
    QCommandLineParser befehlszeile;
    befehlszeile.setApplicationDescription(
        u"Tessavo Aktivkohle: Standzeit und Kosten von Aktivkohle-Filtern abschätzen."_s);
    befehlszeile.addHelpOption();
    befehlszeile.addVersionOption();
    befehlszeile.addPositionalArgument(
        u"datei"_s, u"Ein Aktivkohle-Fall (*.aktivkohle), der geöffnet wird."_s, u"[datei]"_s);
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
