#pragma once
// The dialog "Projektangaben": what the design report says about the job a case belongs to.

#include "Projektdaten.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

class TProjektDialog : public QDialog {
    Q_OBJECT
public:
    TProjektDialog(QWidget* eltern, const TProjektdaten& werte);

    // The fields as entered; the sampling date only once Pruefen has accepted it.
    TProjektdaten Werte() const;
    // Whether the sampling date is empty or a date "TT.MM.JJJJ"; otherwise says so in the
    // dialog.
    bool Pruefen();

    void accept() override;

    QLineEdit* EditProjekt = nullptr;
    QLineEdit* EditAnlage = nullptr;
    QLineEdit* EditProbe = nullptr;
    QLineEdit* EditProbenahme = nullptr;
    QLineEdit* EditLabor = nullptr;
    QLineEdit* EditBearbeiter = nullptr;
    QLineEdit* EditKunde = nullptr;
    QPlainTextEdit* EditBemerkung = nullptr;
    QLabel* LabelFehler = nullptr;
};

// The date of a text "TT.MM.JJJJ" (day and month also with one digit); invalid for any other.
QDate DatumAusText(const QString& text);
