#pragma once
// The program's modal boxes behind one small interface, so that tests can record and answer
// them: the information dialog, the plain message box and the error box for failures that no
// handler dealt with.

#include <QString>

class QWidget;

class TMeldungen {
public:
    virtual ~TMeldungen() = default;
    // Information icon, caption "Informationen", one button "OK".
    virtual void Informationsdialog(QWidget* eltern, const QString& text) = 0;
    // No icon, the application title as caption, one button "OK".
    virtual void Meldung(QWidget* eltern, const QString& text) = 0;
    // Error icon, the application title as caption, one button "OK". `text` is shown as given;
    // callers pass it through MitSchlusspunkt first.
    virtual void Fehlerbox(QWidget* eltern, const QString& text) = 0;
};

// The real boxes: modal QMessageBoxes.
class TMeldungsboxen : public TMeldungen {
public:
    void Informationsdialog(QWidget* eltern, const QString& text) override;
    void Meldung(QWidget* eltern, const QString& text) override;
    void Fehlerbox(QWidget* eltern, const QString& text) override;
};

// The program file's name without directory and extension, every character after the first
// in lower case ("Tessavoaktivkohlebeladung"). Caption of the plain message box and the error
// box.
QString Anwendungstitel();
QString AnwendungstitelAus(const QString& programmdatei);

// The error box's text for the failure being handled: the message of a std::exception, or
// "Unbekannter Fehler" for anything else thrown. Call it only inside a catch block.
QString AufgefangenerFehler();

// An error text as the error box shows it: a full stop is appended unless the text is empty
// or ends in a full stop or a character of lower code (a blank, a quotation mark, ...).
QString MitSchlusspunkt(const QString& text);
