#pragma once
// The information window: operating hints and the maker's address. Created hidden at
// start-up with the main window as parent; "Hilfe und Info" shows it.

#include <QWidget>

class TFormInformationen : public QWidget {
    Q_OBJECT
public:
    explicit TFormInformationen(QWidget* parent = nullptr);
};
