#pragma once
// The dialog "Briefkopf": the user's company, up to five address lines and a logo for the head
// of the design report.

#include "Auslegungsbericht.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;

class TBriefkopfDialog : public QDialog {
    Q_OBJECT
public:
    TBriefkopfDialog(QWidget* eltern, const TBriefkopf& werte);

    TBriefkopf Werte() const;
    // Whether the logo, if any, can be read; otherwise says so in the dialog.
    bool Pruefen();
    void accept() override;

    QLineEdit* EditFirma = nullptr;
    std::array<QLineEdit*, BriefkopfZeilen> EditZeilen{};
    QLineEdit* EditLogo = nullptr;
    QLabel* LabelFehler = nullptr;

private:
    void LogoWaehlen();
};
