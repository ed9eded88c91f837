/*
 * Shows the program's modal message boxes and prepares their texts. The three box methods differ
 * only in icon and caption and share Box, which blocks until the user closes it.
 */
#include "Meldungen.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

void Box(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text) {
    QMessageBox box(symbol, titel, text, QMessageBox::Ok, eltern);
    box.exec();
}

} // namespace

void TMeldungsboxen::Informationsdialog(QWidget* eltern, const QString& text) {
    Box(eltern, QMessageBox::Information, u"Informationen"_s, text);
}

void TMeldungsboxen::Meldung(QWidget* eltern, const QString& text) {
    Box(eltern, QMessageBox::NoIcon, Anwendungstitel(), text);
}

void TMeldungsboxen::Fehlerbox(QWidget* eltern, const QString& text) {
    Box(eltern, QMessageBox::Critical, Anwendungstitel(), text);
}

// Rethrows the exception being handled to sort it by type; without one, the bare throw would end
// the program through std::terminate.
QString AufgefangenerFehler() {
    try {
        throw;
    } catch (const std::exception& fehler) {
        return QString::fromUtf8(fehler.what());
    } catch (...) {
        return u"Unbekannter Fehler"_s;
    }
}

QString AnwendungstitelAus(const QString& programmdatei) {
    const QString name = QFileInfo(programmdatei).completeBaseName();
    if (name.isEmpty()) {
        return name;
    }
    // A program file "ABC.Test.exe" gives "Abc.test": only the last extension goes.
    return name.left(1) + name.mid(1).toLower();
}

QString Anwendungstitel() {
    return AnwendungstitelAus(QCoreApplication::applicationFilePath());
}

QString MitSchlusspunkt(const QString& text) {
    // Compares character codes: "!" (33) lies below "." (46) and stays as it is, while a letter
    // such as "n" (110) gets the stop.
    if (text.isEmpty() || text.back() <= u'.') {
        return text;
    }
    return text + u'.';
}
