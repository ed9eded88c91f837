#pragma once
// What the window tests share: a recorder that stands in for the message boxes, a home folder
// of their own, and helpers that drive the result table and the input fields as a user does.

#include "ErgebnisTabelle.h"
#include "Meldungen.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

// Records every box instead of showing it, which would block the test: "Info: …" for the
// information dialog, "Meldung: …" for the plain message box, "Fehler: …" for the error box.
struct TMeldungsProtokoll : TMeldungen {
    QStringList Eintraege;
    void Informationsdialog(QWidget*, const QString& text) override {
        Eintraege.append(QStringLiteral("Info: ") + text);
    }
    void Meldung(QWidget*, const QString& text) override {
        Eintraege.append(QStringLiteral("Meldung: ") + text);
    }
    void Fehlerbox(QWidget*, const QString& text) override {
        Eintraege.append(QStringLiteral("Fehler: ") + text);
    }
};

// Points HOME and XDG_CONFIG_HOME at an empty temporary folder while it lives, so that the
// windows read and write their settings there and never in the home of whoever runs the test;
// the previous values come back when it goes.
class TTestHeim {
public:
    TTestHeim() : m_AltesHeim(Lesen("HOME")), m_AlteKonfiguration(Lesen("XDG_CONFIG_HOME")) {
        qputenv("HOME", m_Ordner.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_Ordner.path() + QStringLiteral("/.config")).toLocal8Bit());
    }
    ~TTestHeim() {
        Zuruecksetzen("HOME", m_AltesHeim);
        Zuruecksetzen("XDG_CONFIG_HOME", m_AlteKonfiguration);
    }
    TTestHeim(const TTestHeim&) = delete;
    TTestHeim& operator=(const TTestHeim&) = delete;

    bool IstGueltig() const { return m_Ordner.isValid(); }
    QString Pfad() const { return m_Ordner.path(); }

private:
    static std::optional<QByteArray> Lesen(const char* name) {
        if (!qEnvironmentVariableIsSet(name))
            return std::nullopt;
        return qgetenv(name);
    }
    static void Zuruecksetzen(const char* name, const std::optional<QByteArray>& wert) {
        if (wert)
            qputenv(name, *wert);
        else
            qunsetenv(name);
    }

    std::optional<QByteArray> m_AltesHeim;
    std::optional<QByteArray> m_AlteKonfiguration;
    QTemporaryDir m_Ordner;
};

// Every program that includes this header runs in a home folder of its own from before its
// first window to its end, even when a test forgets to make a fresh one.
inline const TTestHeim ProgrammHeim;

// The text of a cell of the result table; empty where the cell has no item.
inline QString Zelle(const TStringGrid* tabelle, int spalte, int zeile) {
    const QTableWidgetItem* zelle = tabelle->item(zeile, spalte);
    return zelle != nullptr ? zelle->text() : QString();
}

// A click into the middle of a cell of the result table.
inline void ZelleKlicken(TStringGrid* tabelle, int spalte, int zeile,
                         Qt::MouseButton knopf = Qt::LeftButton) {
    const QRect ort = tabelle->visualRect(tabelle->model()->index(zeile, spalte));
    QTest::mouseClick(tabelle->viewport(), knopf, {}, ort.center());
}

// Replaces the field's whole text at once, as pasting does: select all, then paste.
inline void Einfuegen(QLineEdit* feld, const QString& text) {
    QApplication::clipboard()->setText(text);
    feld->setFocus();
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
}
