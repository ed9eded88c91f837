/*
 * Lets the user edit the project details of a case in a modal-style form. The constructor fills
 * the fields from the given values, accept closes the dialog only when Pruefen finds the sampling
 * date usable, and Werte then reads the fields back.
 */
#include "ProjektDialog.h"

#include "DialogTeile.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The pattern checks only the shape, QDate the calendar: "4.1.2026" becomes 4 January 2026,
// whereas "31.2.2026" matches and still yields an invalid date. Callers therefore test isValid.
QDate DatumAusText(const QString& text) {
    // Four digits for the year: a report must not guess the century.
    static const QRegularExpression form(u"^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"_s);
    const auto teile = form.match(text);
    if (!teile.hasMatch())
        return {};
    return QDate(teile.captured(3).toInt(), teile.captured(2).toInt(), teile.captured(1).toInt());
}

TProjektDialog::TProjektDialog(QWidget* eltern, const TProjektdaten& werte) : QDialog(eltern) {
    setWindowTitle(u"Projektangaben"_s);
    auto* formular = new QFormLayout;
    // Adds one labelled line; addRow makes the field the label's buddy, so the letter after "&"
    // jumps to it.
    const auto feld = [&](const QString& name, const QString& text) {
        auto* edit = new QLineEdit(text, this);
        formular->addRow(name, edit);
        return edit;
    };
    EditProjekt = feld(u"&Projekt:"_s, werte.Projekt);
    EditAnlage = feld(u"&Anlage/Standort:"_s, werte.Anlage);
    EditProbe = feld(u"P&robe/Messstelle:"_s, werte.Probe);
    EditProbenahme = feld(u"Probe&nahme:"_s, DeutschesDatum(werte.Probenahme));
    EditProbenahme->setPlaceholderText(u"TT.MM.JJJJ"_s);
    EditLabor = feld(u"&Labor:"_s, werte.Labor);
    EditBearbeiter = feld(u"&Bearbeiter:"_s, werte.Bearbeiter);
    EditKunde = feld(u"&Kunde:"_s, werte.Kunde);
    EditBemerkung = new QPlainTextEdit(werte.Bemerkung, this);
    // Tab moves on to the next control instead of being typed into the remark.
    EditBemerkung->setTabChangesFocus(true);
    formular->addRow(u"Be&merkung:"_s, EditBemerkung);

    LabelFehler = Fehlerzeile(this);
    auto* knoepfe = OkAbbrechenKnoepfe(this);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addWidget(LabelFehler);
    spalte->addWidget(knoepfe);
    resize(520, sizeHint().height());
}

// Text is trimmed at both ends. An empty or malformed date comes back as an invalid QDate, so call
// Pruefen first to tell the two apart.
TProjektdaten TProjektDialog::Werte() const {
    TProjektdaten werte;
    werte.Projekt = EditProjekt->text().trimmed();
    werte.Anlage = EditAnlage->text().trimmed();
    werte.Probe = EditProbe->text().trimmed();
    werte.Probenahme = DatumAusText(EditProbenahme->text());
    werte.Labor = EditLabor->text().trimmed();
    werte.Bearbeiter = EditBearbeiter->text().trimmed();
    werte.Kunde = EditKunde->text().trimmed();
    werte.Bemerkung = EditBemerkung->toPlainText().trimmed();
    return werte;
}

// An empty date passes, since it is optional. A bad one shows the message and gets the focus; a
// good one clears and hides an earlier message.
bool TProjektDialog::Pruefen() {
    const QString datum = EditProbenahme->text().trimmed();
    const bool gut = datum.isEmpty() || DatumAusText(datum).isValid();
    LabelFehler->setText(gut ? QString()
                             : u"Bitte das Datum der Probenahme als TT.MM.JJJJ eingeben, zum "
                               u"Beispiel 04.11.2026."_s);
    LabelFehler->setVisible(!gut);
    if (!gut)
        EditProbenahme->setFocus();
    return gut;
}

// On a bad date the base class is not called, so the dialog stays open with its entries.
void TProjektDialog::accept() {
    if (Pruefen())
        QDialog::accept();
}
