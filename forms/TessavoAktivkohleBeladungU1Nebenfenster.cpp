// The main window's entries for its side windows ("Ansicht > Durchbruchsreihenfolge",
// "Ansicht > Durchbruchskurven") and for the dialog "Optionen > Filter und Kohle…". Each side
// window is made at the first choice with the window as its parent and shows the window's case
// document from then on; the dialog edits the document's filter and carbon.

#include "DurchbruchFenster.h"
#include "ErgebnisTabelle.h"
#include "FilterKohleDialog.h"
#include "KurvenFenster.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

// Shows the window's side window of this kind, made at the first call.
template <class TNebenfenster> void NebenfensterZeigen(TForm1& hauptfenster) {
    auto* fenster = hauptfenster.findChild<TNebenfenster*>(QString(), Qt::FindDirectChildrenOnly);
    if (!fenster)
        fenster = new TNebenfenster(&hauptfenster);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

} // namespace

QRect TForm1::Ergebnisbereich() const {
    const QWidget* const teile[] = {StringGrid1, Label3,     EditStandzeit, Label5,
                                    Label6,      EditKosten, Label13};
    QRect bereich;
    for (const QWidget* teil : teile)
        bereich |= QRect(teil->mapToGlobal(QPoint(0, 0)), teil->size());
    return bereich;
}

void TForm1::DurchbruchMenueErzeugen() {
    QMenu* ansicht = MainMenu1->addMenu(u"Ansicht"_s);
    QAction* durchbruch = ansicht->addAction(u"Durchbruchsreihenfolge"_s);
    durchbruch->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    connect(durchbruch, &QAction::triggered, this,
            [this] { NebenfensterZeigen<TFormDurchbruch>(*this); });
}

void TForm1::KurvenMenueErzeugen() {
    QMenu* ansicht = nullptr;
    for (QAction* a : MainMenu1->actions())
        if (a->menu() && a->text() == u"Ansicht"_s)
            ansicht = a->menu();
    if (!ansicht)
        ansicht = MainMenu1->addMenu(u"Ansicht"_s);
    QAction* aktion = ansicht->addAction(u"Durchbruchskurven"_s);
    connect(aktion, &QAction::triggered, this, [this] { NebenfensterZeigen<TFormKurven>(*this); });
}

void TForm1::FilterKohleMenueErzeugen() {
    QAction* aktion = Optionen1->addAction(u"Filter und Kohle…"_s);
    connect(aktion, &QAction::triggered, this, [this] {
        const QString einheit = IstWasser(ListeInGebrauch()) ? u"µg/l"_s : u"mg/m³"_s;
        TFilterKohleDialog dialog(m_Fall->FilterKohle(), QString::fromStdString(Dezimaltrenner()),
                                  einheit, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        m_Fall->SetzeFilterKohle(dialog.Entfernt() ? std::nullopt : dialog.Eingabe());
    });
}

std::optional<TKonkurrenzErgebnis> KonkurrenzDesDurchlaufs(const TForm1& fenster) {
    const TDurchlaufStand& stand = fenster.Fall().Durchlauf();
    return KonkurrenzDesDurchlaufs(stand, stand.Werte);
}
