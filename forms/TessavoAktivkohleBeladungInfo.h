#pragma once
// The information window: operating hints and the maker's address. Made at the first click
// on "Hilfe und Info" as a top-level window of its own, without parent, so that either window
// can come to the front; the main window hides it when it closes and deletes it when it goes,
// and the program ends with the main window even while this one is open. "Hilfe und Info"
// shows it. "Ende" and the close box only hide it, so its texts and the scroll position of the
// hints stay for the next showing. Each showing places it in the middle of the primary
// screen's work area.

#include <QMainWindow>

class QAction;
class QLabel;
class QMenuBar;
class QPlainTextEdit;

// The look the information window and the windows beside it share: the window font, the button
// colour as background and a menu bar with "Ende", which Escape triggers too. Returns the "Ende"
// action.
QAction* InformationsfensterAussehen(QMainWindow& fenster);

class TFormInformationen : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormInformationen(QWidget* parent = nullptr);

    void setVisible(bool visible) override;

    QPlainTextEdit* Memo1 = nullptr; // operating hints
    QLabel* Image1 = nullptr;        // the maker's logo
    QPlainTextEdit* Memo2 = nullptr; // the maker's address
    QLabel* Label1 = nullptr;        // advertising text, first line
    QMenuBar* MainMenu1 = nullptr;
    QAction* Ende1 = nullptr;
    QLabel* Label4 = nullptr; // advertising text, second line

    void Ende1Click();

protected:
    bool event(QEvent* ereignis) override;

private:
    void ImBildschirmZentrieren();

    // Set while the window was centred without knowing its frame (see event()).
    bool m_OhneRahmenZentriert = false;
};
