#pragma once
// The dialog "Filter und Kohle": the filter, the carbon and the water of the case for the
// breakthrough curves. Every field is checked as it is typed; the first problem stands in
// plain words below the fields and "OK" waits until there is none. The values belong to the
// case and are saved with it.

#include "Durchbruch.h"

#include <QDialog>
#include <QString>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFilterKohleDialog : public QDialog {
public:
    // `trenner` is the decimal separator of the main window, `einheit` the list's unit of
    // concentration for the objective.
    TFilterKohleDialog(const std::optional<TDurchbruchEingabe>& wert, const QString& trenner,
                       const QString& einheit, QWidget* parent = nullptr);

    // The inputs as typed, or nothing while a field holds no valid value.
    std::optional<TDurchbruchEingabe> Eingabe() const;
    // The first problem of the fields in German; empty when there is none.
    QString Grund() const { return m_Grund; }
    // Fills the carbon's figures with the typical values of the published example.
    void TypischeWerte();
    // Whether "Angaben entfernen" was chosen: the case then has no filter data.
    bool Entfernt() const { return m_Entfernt; }

    QLineEdit* Feld(int nummer) const { return m_Felder.at(static_cast<std::size_t>(nummer)); }
    QComboBox* Fouling = nullptr;
    QLabel* LabelGrund = nullptr;
    QPushButton* KnopfOk = nullptr;
    QPushButton* KnopfTypisch = nullptr;
    QPushButton* KnopfEntfernen = nullptr;

private:
    void Pruefen();

    QString m_Trenner;
    std::vector<QLineEdit*> m_Felder; // in the order of DurchbruchFelder(), fouling left out
    std::optional<TDurchbruchEingabe> m_Eingabe;
    QString m_Grund;
    bool m_Entfernt = false;
};

// The field numbers of TFilterKohleDialog::Feld.
namespace FilterKohleFeld {
enum {
    Filterdurchmesser,
    Schuettdichte,
    Korndurchmesser,
    ScheinbareDichte,
    Kornporositaet,
    Tortuositaet,
    Formfaktor,
    Temperatur,
    Spdfr,
    Zielwert,
    Kf,
    Ds,
    WasserDichte,
    WasserViskositaet,
    Anzahl
};
}
