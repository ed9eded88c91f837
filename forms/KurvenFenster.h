#pragma once
// The window "Durchbruchskurven": the breakthrough curves with mass transfer of the main
// window's case (its filter and carbon from "Filter und Kohle…"), as a chart, a table with
// every figure the chart shows, and one sentence with the planning figure beside the main
// window's service life and the equilibrium figure. Not modal; while shown it follows every
// pass kept in the case document; hidden, it computes nothing.

#include "DurchbruchGemisch.h"

#include <QList>
#include <QMainWindow>
#include <QWidget>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TFallDokument;
class TFallFenster;

class TKurvenFlaeche : public QWidget {
public:
    explicit TKurvenFlaeche(QWidget* parent) : QWidget(parent) {}
    std::optional<TDurchbruchErgebnis> Ergebnis;
    // For air: the breakthrough order's sharp fronts, drawn in place of curves.
    std::optional<TKonkurrenzErgebnis> Fronten;
    std::optional<double> ZielAnteil;
    bool Bettvolumen = false;
    bool Konzentration = false;       // the vertical axis in µg/l instead of C/C0
    std::optional<double> ZielZulauf; // the inlet of the curve the objective belongs to
    QString Trenner = QStringLiteral(",");

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TFormKurven : public QMainWindow {
public:
    explicit TFormKurven(TFallFenster* hauptfenster);

    // Computes the curves of the case after its last pass and shows them.
    void Aktualisieren();

    QComboBox* Achse = nullptr;     // "Tage" or "Bettvolumen"
    QComboBox* Hochachse = nullptr; // "C/C0" or "Konzentration [µg/l]"
    TKurvenFlaeche* Bild = nullptr;
    QTableWidget* Tabelle = nullptr;
    QLabel* Satz = nullptr;
    QLabel* Grenzen = nullptr;
    QList<QPushButton*> Exportknoepfe; // CSV, PNG, PDF; enabled while there are curves

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void NebenHauptfensterPlatzieren();
    void FrontenZeigen();

    TFallFenster* m_Hauptfenster;
    TFallDokument& m_Fall;
    bool m_Platziert = false; // placed beside the main window once; the user's place from then
};

// The curves as CSV in the German dialect (";" between fields, decimal comma): per point the
// substance, which curve, C/C0, days and bed volumes, each number in its shortest exact text.
QByteArray KurvenAlsCsv(const TDurchbruchErgebnis& ergebnis);

// Writes the curves (".csv") or the chart (".png", ".pdf") to `datei` through the checked
// writer; the decimal separator `trenner` is that of the chart's labels. Nothing on success,
// else the German reason.
std::optional<QString> KurvenExportieren(const QString& datei, const TDurchbruchErgebnis& ergebnis,
                                         std::optional<double> zielAnteil, bool bettvolumen,
                                         const QString& trenner);

// The equilibrium fronts (air) as CSV in the German dialect: per substance its name, the day
// its front leaves the bed and its inflow, each number in its shortest exact text.
QByteArray FrontenAlsCsv(const TKonkurrenzErgebnis& reihenfolge);

// Writes the fronts (".csv") or their chart (".png", ".pdf") as KurvenExportieren does.
std::optional<QString> FrontenExportieren(const QString& datei,
                                          const TKonkurrenzErgebnis& reihenfolge,
                                          const QString& trenner);
