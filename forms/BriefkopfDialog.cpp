/*
 * Edits a letterhead in a form: the constructor fills the fields from the given values, and Werte
 * reads them back trimmed. OK leads to accept, which closes the dialog only if Pruefen finds the
 * logo empty or readable. Pruefen takes the path from Werte, so the path checked is the one the
 * caller gets. The field shows that path with the system's separators, while Werte returns it with
 * forward slashes.
 */
#include "BriefkopfDialog.h"

#include "DialogTeile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TBriefkopfDialog::TBriefkopfDialog(QWidget* eltern, const TBriefkopf& werte) : QDialog(eltern) {
    setWindowTitle(u"Briefkopf"_s);
    auto* formular = new QFormLayout;
    EditFirma = new QLineEdit(werte.Firma, this);
    formular->addRow(u"&Firma:"_s, EditFirma);
    for (int i = 0; i < BriefkopfZeilen; ++i) {
        // A reference to the array's slot, so that the assignment below stores the new field in
        // the member. The list may hold fewer lines than there are fields, since Werte drops empty
        // ones at the end; the remaining fields start empty.
        auto*& edit = EditZeilen[static_cast<std::size_t>(i)];
        edit = new QLineEdit(i < werte.Zeilen.size() ? werte.Zeilen[i] : QString(), this);
        formular->addRow(u"Zeile &%1:"_s.arg(i + 1), edit);
    }
    EditLogo = new QLineEdit(QDir::toNativeSeparators(werte.Logo), this);
    EditLogo->setPlaceholderText(u"kein Logo"_s);
    auto* waehlen = new QPushButton(u"&Auswählen…"_s, this);
    auto* ohne = new QPushButton(u"&Kein Logo"_s, this);
    connect(waehlen, &QPushButton::clicked, this, &TBriefkopfDialog::LogoWaehlen);
    connect(ohne, &QPushButton::clicked, EditLogo, &QLineEdit::clear);
    auto* logoZeile = new QHBoxLayout;
    logoZeile->addWidget(EditLogo, 1);
    logoZeile->addWidget(waehlen);
    logoZeile->addWidget(ohne);
    formular->addRow(u"&Logo:"_s, logoZeile);

    auto* hinweis = new QLabel(u"Das Logo (PNG, JPEG oder SVG) steht oben rechts im "
                               u"Auslegungsbericht, in sein Feld eingepasst, nie verzerrt."_s,
                               this);
    hinweis->setWordWrap(true);
    LabelFehler = Fehlerzeile(this);
    auto* knoepfe = OkAbbrechenKnoepfe(this);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(formular);
    spalte->addWidget(hinweis);
    spalte->addWidget(LabelFehler);
    spalte->addWidget(knoepfe);
    resize(560, sizeHint().height());
}

TBriefkopf TBriefkopfDialog::Werte() const {
    TBriefkopf werte;
    werte.Firma = EditFirma->text().trimmed();
    // Empty lines in between stay, so that the user can space the address; at the end they go.
    for (const QLineEdit* edit : EditZeilen)
        werte.Zeilen.append(edit->text().trimmed());
    // "A", "", "B", "", "" becomes "A", "", "B", and five empty fields give an empty list. The
    // test for an empty list must come first, because last() needs an entry.
    while (!werte.Zeilen.isEmpty() && werte.Zeilen.last().isEmpty())
        werte.Zeilen.removeLast();
    werte.Logo = QDir::fromNativeSeparators(EditLogo->text().trimmed());
    return werte;
}

bool TBriefkopfDialog::Pruefen() {
    const QString logo = Werte().Logo;
    // No logo is a valid choice; a path counts as unreadable when its image size comes back empty.
    const bool gut = logo.isEmpty() || !BriefkopfLogoGroesse(logo).isEmpty();
    const QString arten =
        BriefkopfLogoSvg() ? u"PNG-, JPEG- oder SVG-Datei"_s : u"PNG-, JPEG- oder BMP-Datei"_s;
    LabelFehler->setText(gut ? QString()
                             : u"Das Logo „%1“ lässt sich nicht lesen; es muss eine %2 sein."_s.arg(
                                   QDir::toNativeSeparators(logo), arten));
    // Runs on success too, so that a message from an earlier attempt disappears.
    LabelFehler->setVisible(!gut);
    return gut;
}

void TBriefkopfDialog::accept() {
    if (Pruefen())
        QDialog::accept();
}

void TBriefkopfDialog::LogoWaehlen() {
    const QString datei = QFileDialog::getOpenFileName(
        this, u"Logo wählen"_s, EditLogo->text(),
        BriefkopfLogoSvg() ? u"Bilder (*.png *.jpg *.jpeg *.svg);;Alle Dateien (*)"_s
                           : u"Bilder (*.png *.jpg *.jpeg *.bmp);;Alle Dateien (*)"_s);
    // Cancelling returns an empty text; the path already in the field then stays.
    if (!datei.isEmpty())
        EditLogo->setText(QDir::toNativeSeparators(datei));
}
