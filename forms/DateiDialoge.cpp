/*
 * Asks the user for files and about unsaved changes in modal Qt dialogs. Each call blocks until
 * the user has answered, and no answer is kept for the next call.
 */
#include "DateiDialoge.h"

#include "Meldungen.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

QString TEchteDateiDialoge::ZumOeffnen(QWidget* eltern, const QString& titel,
                                       const QString& filter) {
    return QFileDialog::getOpenFileName(eltern, titel, QString(), filter);
}

QString TEchteDateiDialoge::ZumSpeichern(QWidget* eltern, const QString& titel,
                                         const QString& vorschlag, const QString& filter) {
    return QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter);
}

TDateiDialoge::TAntwort TEchteDateiDialoge::Ungespeichert(QWidget* eltern, const QString& text) {
    QMessageBox box(QMessageBox::Warning, Anwendungstitel(), text, QMessageBox::NoButton, eltern);
    // The buttons carry their German names whether or not Qt's translation is installed.
    QPushButton* speichern = box.addButton(u"Speichern"_s, QMessageBox::AcceptRole);
    QPushButton* verwerfen = box.addButton(u"Verwerfen"_s, QMessageBox::DestructiveRole);
    QPushButton* abbrechen = box.addButton(u"Abbrechen"_s, QMessageBox::RejectRole);
    box.setDefaultButton(speichern);
    // Escape and the window's close button count as "Abbrechen", so dismissing the question never
    // reads as "Verwerfen".
    box.setEscapeButton(abbrechen);
    box.exec();
    // With buttons of its own the box's exec() returns no usable standard button, so the clicked
    // one is compared by pointer. Whatever matches neither comparison ends as "Abbrechen".
    if (box.clickedButton() == speichern)
        return TAntwort::Speichern;
    if (box.clickedButton() == verwerfen)
        return TAntwort::Verwerfen;
    return TAntwort::Abbrechen;
}
