#pragma once
// The dialogs of the "Datei" menu behind one small interface, so that tests can answer them:
// choosing a file to open or to save, and the question about unsaved changes.

#include <QString>

class QWidget;

class TDateiDialoge {
public:
    enum class TAntwort { Speichern, Verwerfen, Abbrechen };

    virtual ~TDateiDialoge() = default;
    // The chosen file, or an empty text when the user cancels.
    virtual QString ZumOeffnen(QWidget* eltern, const QString& titel, const QString& filter) = 0;
    virtual QString ZumSpeichern(QWidget* eltern, const QString& titel, const QString& vorschlag,
                                 const QString& filter) = 0;
    // "Speichern", "Verwerfen" or "Abbrechen" for a case with unsaved changes.
    virtual TAntwort Ungespeichert(QWidget* eltern, const QString& text) = 0;
};

// Qt's file dialogs and a question box with the three buttons.
class TEchteDateiDialoge : public TDateiDialoge {
public:
    QString ZumOeffnen(QWidget* eltern, const QString& titel, const QString& filter) override;
    QString ZumSpeichern(QWidget* eltern, const QString& titel, const QString& vorschlag,
                         const QString& filter) override;
    TAntwort Ungespeichert(QWidget* eltern, const QString& text) override;
};
