#pragma once
// A window described as a table: one row per control with its place and size, text, font,
// hint, picture and further properties. The windows are laid out in absolute pixels, so this
// table is the whole description of what a window looks like; each window keeps its table in
// a file of its own and hands it to Beschreiben.

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <initializer_list>

// The fonts the windows use.
enum class TSchrift { Fenster, Gross, GrossFett, Arial, ArialLink };

QFont Schrift(TSchrift art);

// Properties of a control beyond place, text, font, hint and picture, combined with `|`.
namespace Merkmal {
enum : unsigned {
    Keine = 0,
    Unsichtbar = 1u << 0,
    Gesperrt = 1u << 1,          // disabled
    Gewaehlt = 1u << 2,          // a checked radio button
    NurLesen = 1u << 3,          // a read-only field or text box
    NurKlickFokus = 1u << 4,     // takes the focus on a click, never with Tab
    Erhaben = 1u << 5,           // a panel with a raised one-pixel frame
    Blau = 1u << 6,              // blue text, as for a link
    Handzeiger = 1u << 7,        // the pointing-hand cursor over it
    HinweisAlsTooltip = 1u << 8, // the hint shows as tooltip from the start
    OhneRahmen = 1u << 9,        // a text box without frame
    OhneUmbruch = 1u << 10,      // a text box that does not wrap its lines
    OhneRollbalken = 1u << 11,   // a text box without scroll bars
    Rollbalken = 1u << 12,   // a text box with a vertical scroll bar always, never a horizontal one
    Fenstergrund = 1u << 13, // a text box on the colour of the window instead of white
};
}
using TMerkmale = unsigned;

// The property that keeps a control's hint. A window that switches hints on and off sets the
// tooltip from it; a link label keeps its target there.
inline constexpr const char* HinweisEigenschaft = "Hinweis";

struct TSteuerelement {
    QWidget* Element;
    // Place and size in pixels, relative to the widget holding the control.
    QRect Ort;
    TSchrift Schrift;
    TMerkmale Merkmale;
    // The caption of a label, button or group box, the text of a field or text box.
    QString Text = {};
    // Kept in the property HinweisEigenschaft; a tooltip only with Merkmal::HinweisAlsTooltip.
    QString Hinweis = {};
    // A resource path: a button's 16 x 16 icon, or a label's picture, stretched over the label.
    QString Bild = {};
};

// Makes a control of type T inside `eltern` and stores it in `element`, so that a table row
// can make the control it describes. The rows of a table are evaluated in order, so a group
// box or panel made in one row can hold the controls of the rows after it.
template <class T> T* Neu(T*& element, QWidget* eltern) {
    element = new T(eltern);
    return element;
}

// Gives each control of the table its row's place, font, text and properties, in table order.
void Beschreiben(std::initializer_list<TSteuerelement> tabelle);
