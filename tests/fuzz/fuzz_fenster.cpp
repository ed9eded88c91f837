// The real main window, offscreen, fed arbitrary texts: the input is split at newlines into the
// choice of medium and list, flow, carbon mass, price and the concentration cells, which are
// set as a user's typing or pasting sets them; then "Berechnen" is clicked. Boxes are recorded,
// not shown. No input may crash the window, nest passes more than once, fill a result cell
// with more than a number's text, or change the window's caption.
#include "ErgebnisTabelle.h"
#include "Hausschrift.h"
#include "Meldungen.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTableWidgetItem>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct TProtokoll : TMeldungen {
    int Boxen = 0;
    void Informationsdialog(QWidget*, const QString&) override { ++Boxen; }
    void Meldung(QWidget*, const QString&) override { ++Boxen; }
    void Fehlerbox(QWidget*, const QString&) override { ++Boxen; }
};

struct TUmgebung {
    QTemporaryDir heim;
    std::unique_ptr<QApplication> anwendung;
    TProtokoll boxen;
    std::unique_ptr<TForm1> fenster;
    int durchlaeufe = 0;

    TUmgebung() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("HOME", heim.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", heim.filePath(QStringLiteral("konfig")).toUtf8());
        static int argc = 1;
        static char name[] = "fuzz_fenster";
        static char* argv[] = {name, nullptr};
        anwendung = std::make_unique<QApplication>(argc, argv);
        HausschriftErsatzEinrichten();
        fenster = std::make_unique<TForm1>(&boxen);
        fenster->show();
        QObject::connect(fenster.get(), &TForm1::Berechnet, [this] { ++durchlaeufe; });
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static TUmgebung umgebung;
    TForm1& f = *umgebung.fenster;
    static const QString titel = f.windowTitle();
    const QStringList teile =
        QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse))
            .split(u'\n');
    const QString wahl = teile.value(0);
    const int art = wahl.isEmpty() ? 0 : wahl.front().unicode() % 4;
    QRadioButton* knopf[] = {f.RadioButtonLuft, f.RadioButtonWasser, f.RadioButtonCKWBTX,
                             f.RadioButtonPAK};
    if (art > 0)
        f.RadioButtonWasser->click();
    knopf[art]->click();

    f.EditVolumenstrom->setText(teile.value(1));
    f.EditAKInhalt->setText(teile.value(2));
    f.EditEinheitspreis->setText(teile.value(3));
    const int zeilen = f.StringGrid1->rowCount();
    for (int i = 4; i < teile.size() && i - 3 < zeilen; ++i) {
        if (QTableWidgetItem* zelle = f.StringGrid1->item(i - 3, 1))
            zelle->setText(teile[i]);
    }
    umgebung.durchlaeufe = 0;
    f.BitBtnBerechnen->click();
    if (umgebung.durchlaeufe > 2)
        std::abort(); // at most one nested pass
    for (int spalte = 2; spalte < f.StringGrid1->columnCount(); ++spalte)
        for (int zeile = 0; zeile < zeilen; ++zeile)
            if (const QTableWidgetItem* zelle = f.StringGrid1->item(zeile, spalte);
                zelle && zelle->text().size() > 48)
                std::abort();
    if (f.windowTitle() != titel)
        std::abort();
    return 0;
}
