/*
 * Adds project data, design report and letterhead entries to the main window's menus and gathers
 * what the report shows. PDF, preview and printing all go through MitBericht, which has
 * AuslegungsDatenDesFensters run a fresh calculation and then either passes the data on or shows
 * why there are none. The project data are set on the window, while the letterhead is read from
 * and written to the settings. Each menu handler runs inside Geschuetzt, with the window's message
 * object.
 */
#include "U1MenuAuslegungsbericht.h"

#include "Briefkopf.h"
#include "BriefkopfDialog.h"
#include "DateiDialoge.h"
#include "DurchbruchFenster.h"
#include "Geschuetzt.h"
#include "Meldungen.h"
#include "ProjektDialog.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

void ProjektangabenBearbeiten(TForm1& fenster) {
    TProjektDialog dialog(&fenster, fenster.Projekt().value_or(TProjektdaten{}));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // If the values count as empty, the window gets no project at all, and the next opening of the
    // dialog starts from default data.
    const TProjektdaten werte = dialog.Werte();
    fenster.SetzeProjekt(werte.Leer() ? std::nullopt : std::optional<TProjektdaten>(werte));
}

void BriefkopfBearbeiten(TForm1& fenster) {
    TBriefkopfDialog dialog(&fenster, GespeicherterBriefkopf());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TBriefkopf werte = dialog.Werte();
    // Accepting an unchanged letterhead writes nothing. The comparison uses the shortened
    // letterhead, so surplus lines in the settings stay until something is really changed.
    if (werte == GespeicherterBriefkopf())
        return;
    if (!BriefkopfSchreiben({werte.Firma, werte.Zeilen, werte.Logo}))
        fenster.Meldungen().Fehlerbox(&fenster, u"Der Briefkopf lässt sich nicht in den "
                                                u"Einstellungen speichern."_s);
}

// Runs `tun` with the report's data, or shows why there is none.
template <class Tun> void MitBericht(TForm1& fenster, Tun tun) {
    // The calculation runs on every call, so the data match the inputs now in the window. `tun`
    // gets a reference into this local variant and must not keep it after returning.
    auto daten = AuslegungsDatenDesFensters(fenster);
    if (const QString* fehler = std::get_if<QString>(&daten)) {
        fenster.Meldungen().Fehlerbox(
            &fenster, u"Der Auslegungsbericht lässt sich nicht erstellen: "_s + *fehler);
        return;
    }
    tun(std::get<TAuslegungsDaten>(daten));
}

void AlsPdf(TForm1& fenster) {
    const QString ordner = fenster.FallDatei().isEmpty()
                               ? QDir::homePath()
                               : QFileInfo(fenster.FallDatei()).absolutePath();
    const QString vorschlag = QDir(ordner).filePath(
        AuslegungsberichtDateiname(FallnameDesFensters(fenster), QDate::currentDate()));
    QString datei = fenster.DateiDialoge().ZumSpeichern(
        &fenster, u"Auslegungsbericht als PDF speichern"_s, vorschlag, u"PDF-Dateien (*.pdf)"_s);
    if (datei.isEmpty())
        return;
    // Only a name without a suffix is completed: "Bericht" becomes "Bericht.pdf", while
    // "Bericht.txt" stays as chosen.
    if (QFileInfo(datei).suffix().isEmpty())
        datei += u".pdf"_s;
    // The calculation starts only after a file was chosen, so cancelling the dialog triggers no
    // pass. MitBericht calls the lambda before it returns, which keeps the captured references
    // valid.
    MitBericht(fenster, [&](const TAuslegungsDaten& daten) {
        if (const auto fehler = AuslegungsberichtAlsPdf(datei, daten))
            fenster.Meldungen().Fehlerbox(&fenster,
                                          u"Die Datei „%1“ kann nicht gespeichert werden: %2"_s.arg(
                                              QDir::toNativeSeparators(datei), *fehler));
    });
}

} // namespace

TBriefkopf GespeicherterBriefkopf() {
    const TBriefkopfAblage ablage = BriefkopfLesen();
    // Lines beyond BriefkopfZeilen are cut off; a shorter list comes back whole.
    return {ablage.Firma, ablage.Zeilen.mid(0, BriefkopfZeilen), ablage.Logo};
}

QString FallnameDesFensters(const TForm1& fenster) {
    // Only the last suffix is dropped: "Werk.2.fall" gives "Werk.2". With neither a case file nor
    // a project the name is empty.
    if (!fenster.FallDatei().isEmpty())
        return QFileInfo(fenster.FallDatei()).completeBaseName();
    return fenster.Projekt() ? fenster.Projekt()->Projekt : QString();
}

std::variant<TAuslegungsDaten, QString> AuslegungsDatenDesFensters(TForm1& fenster) {
    // The pass has to come first: the case and the pass state read below are what it leaves
    // behind.
    fenster.BitBtnBerechnenClick();
    // The report shows the case as this pass left it in the document.
    const auto fall = fenster.Fall().FallDesDurchlaufs();
    if (const QString* fehler = std::get_if<QString>(&fall))
        return *fehler;
    const TDurchlaufStand& stand = fenster.Fall().Durchlauf();
    // The breakthrough order exactly as its window shows it for this pass.
    const TDurchbruchAnzeige anzeige =
        DurchbruchAnzeige(KonkurrenzDesDurchlaufs(stand, stand.Werte), stand.Liste,
                          QString::fromStdString(stand.FeldText(TFeld::Standzeit)),
                          QString::fromStdString(stand.Dezimaltrenner()));
    const TDurchbruchTexte durchbruch{anzeige.Kopfzeile, anzeige.Spaltenkoepfe, anzeige.Zeilen,
                                      anzeige.Warnungen, DurchbruchHinweis};
    return AuslegungsDaten(std::get<TFall>(fall), stand, stand.Werte, durchbruch,
                           GespeicherterBriefkopf(), FallnameDesFensters(fenster),
                           QDate::currentDate());
}

void AuslegungsberichtMenueEinrichten(TForm1& fenster) {
    QMenu* datei = fenster.Datei1;
    QAction* vor = fenster.Beenden1;
    // Each entry lands directly before `davor`, so entries sharing that anchor appear in the order
    // of the calls; a null `davor` appends at the menu's end. `tun` is copied into the connection
    // because it must outlive this function, and the connection ends with the window, its context
    // object.
    const auto eintrag = [&](QMenu* menue, QAction* davor, const QString& text, auto tun) {
        auto* aktion = new QAction(text, menue);
        menue->insertAction(davor, aktion);
        QObject::connect(aktion, &QAction::triggered, &fenster, [&fenster, tun] {
            Geschuetzt(fenster.Meldungen(), &fenster, [&] { tun(fenster); });
        });
        return aktion;
    };
    eintrag(datei, vor, u"Pro&jektangaben…"_s, ProjektangabenBearbeiten);
    datei->insertSeparator(vor);
    eintrag(datei, vor, u"&Auslegungsbericht als PDF…"_s, AlsPdf);
    eintrag(datei, vor, u"Auslegungsbericht-Vorsc&hau…"_s, [](TForm1& f) {
        MitBericht(f, [&](const TAuslegungsDaten& d) { AuslegungsberichtVorschau(&f, d); });
    });
    eintrag(datei, vor, u"Auslegungsbericht druc&ken…"_s, [](TForm1& f) {
        MitBericht(f, [&](const TAuslegungsDaten& d) {
            if (const auto fehler = AuslegungsberichtDrucken(&f, d))
                f.Meldungen().Fehlerbox(&f, *fehler);
        });
    });
    datei->insertSeparator(vor);
    eintrag(fenster.Optionen1, nullptr, u"&Briefkopf…"_s, BriefkopfBearbeiten);
}
