// Help and links of the main window: the hint switch, the information window, the web page
// and the e-mail address of the maker.

#include "TessavoAktivkohleBeladungInfo.h"
#include "TessavoAktivkohleBeladungU1.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

using namespace Qt::StringLiterals;

void TForm1::Hilfezeilenabschalten1Click() {
    // The menu entry is checkable, so Qt has already turned its check mark over when the
    // click arrives here. Qt has no switch that silences a control's tooltip: a button with
    // its hints on shows its hint (kept in the property "Hinweis") as tooltip, with hints
    // off an empty one. Each button is turned over from its own state.
    for (QPushButton* knopf : {BitBtnBerechnen, BitBtnKopieren, BitBtnDrucken}) {
        knopf->setToolTip(knopf->toolTip().isEmpty() ? knopf->property("Hinweis").toString()
                                                     : QString());
    }
}

void TForm1::BitBtnHilfeClick() {
    // Not modal: the main window stays usable. A window already open only comes to the
    // front; a hidden one is centred again as it is shown. It is made at the first click
    // rather than at start-up, which keeps the start quick; hidden, it stays until the end.
    // It has no parent: tied to the main window, the window manager would keep it above the
    // main window for good, and a click into the main window could not bring that to the
    // front. The main window deletes it.
    if (FormInformationen == nullptr) {
        FormInformationen = new TFormInformationen();
        FormInformationen->setWindowIcon(windowIcon());
    }
    FormInformationen->show();
    FormInformationen->raise();
    FormInformationen->activateWindow();
}

void TForm1::LabelWebseitenClick() {
    QDesktopServices::openUrl(QUrl(LabelWebseiten->text()));
}

void TForm1::LabelEmailClick() {
    // The label shows the bare address; the link is its hint, which carries the "mailto:"
    // scheme. The window shows no tooltips, so the hint is kept in a property, not as the
    // label's tooltip.
    QDesktopServices::openUrl(QUrl(LabelEmail->property("Hinweis").toString()));
}
