#pragma once
// The result table as a widget: a QTableWidget that reports the keys and mouse presses the
// main window reacts to, and the delegate that draws its cells through the window and edits
// them so that every keystroke reaches the cell at once.

#include "Berechnung.h"

#include <QStyledItemDelegate>
#include <QTableWidget>
#include <functional>

class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    // Cells of the header rows and the name column.
    static bool IstFesteZelle(int spalte, int zeile) {
        return Tabellenform::IstKopfzeile(zeile) || spalte == Tabellenform::SpalteName;
    }

    explicit TStringGrid(QWidget* parent = nullptr);

    // Gives every cell an item with empty text: fixed cells can be neither selected nor
    // edited, all others can.
    void ZellenLeeren();

    // The table's own handling of a key (moving the current cell), without reporting it.
    void TasteBehandeln(QKeyEvent* event) { QTableWidget::keyPressEvent(event); }

    // A table longer than its room scrolls up and down with a scroll bar of its own, its two
    // heading rows and its sums row staying in place above and below the rows that scroll; any
    // other table never scrolls.
    void SetzeRollbar(bool rollbar);
    int RollleistenBreite() const;

    // Height for `zeilen` rows of 20 pixels, each with its grid line, plus the frame.
    static int HoeheFuer(int zeilen) { return zeilen * 21 + 2; }

    // The selected cells as a spreadsheet takes them: TAB between cells, CR LF after each line.
    QString AuswahlAlsText() const;

    // Keeps a row that scrolls clear of the heading and sums rows that stay in place.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // Every key pressed in the table or in its cell editor, before the table handles it.
    void TasteGedrueckt(int taste);
    // Ctrl+V with no editor open, or a text of several lines pasted into the cell editor
    // (which is closed then): the clipboard's text goes into the table from the current cell.
    void Einfuegen(const QString& text);
    // Delete with no editor open.
    void AuswahlLoeschen();
    // Every mouse press in the table, after the table has handled it.
    void MausGedrueckt();

protected:
    void updateGeometries() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The header data that names a cell for a screen reader: the texts of the two header rows
    // for its column, the substance in the name column for its row. Follows every change of
    // those cells.
    void KopfNachfuehren(int zeile, int spalte);

    bool m_DruckGemeldet = false;
    bool m_Rollbar = false;
    // While the table scrolls: views of the same cells, drawn by the same delegate, that hold
    // the heading rows at the top and the sums row at the bottom.
    QTableView* m_Kopf = nullptr;
    QTableView* m_Fuss = nullptr;
};

class TZellenDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using TZeichner =
        std::function<void(QPainter*, int spalte, int zeile, const QRect&, bool ausgewaehlt)>;

    TZellenDelegate(TStringGrid* tabelle, TZeichner zeichner);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    TStringGrid* m_Tabelle;
    TZeichner m_Zeichner;
};
