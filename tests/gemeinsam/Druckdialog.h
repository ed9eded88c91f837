#pragma once
// Answers Qt's print dialog in a test without a display.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QString>
#include <QTimer>

// Answers the next print dialog as soon as it is open. With a file name, it chooses printing
// to that PDF file (the last entry of the printer list); without one, it only confirms.
inline void DruckdialogBeantworten(QObject* eltern, const QString& datei) {
    auto* zeitgeber = new QTimer(eltern);
    zeitgeber->setInterval(10);
    QObject::connect(zeitgeber, &QTimer::timeout, eltern, [zeitgeber, datei] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        zeitgeber->stop();
        zeitgeber->deleteLater();
        if (!datei.isEmpty()) {
            auto* drucker = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (drucker && name) {
                drucker->setCurrentIndex(drucker->count() - 1);
                name->setText(datei);
            }
        }
        dialog->accept();
    });
    zeitgeber->start();
}
