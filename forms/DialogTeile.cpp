/*
 * Builds widgets that dialogs place in their own layouts; the parent passed in owns them.
 */
#include "DialogTeile.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

QLabel* Fehlerzeile(QWidget* eltern) {
    auto* zeile = new QLabel(eltern);
    zeile->setStyleSheet(u"color: #b00000"_s);
    zeile->setWordWrap(true);
    zeile->hide();
    return zeile;
}

QDialogButtonBox* OkAbbrechenKnoepfe(QDialog* dialog) {
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(u"Abbrechen"_s);
    // accept is virtual, so a dialog's override runs on OK and can keep the dialog open, as
    // TBriefkopfDialog does for an unreadable logo.
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return knoepfe;
}
