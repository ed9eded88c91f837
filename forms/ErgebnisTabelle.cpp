#include "ErgebnisTabelle.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (QHeaderView* kopf : {horizontalHeader(), verticalHeader()}) {
        kopf->setMinimumSectionSize(1);
        kopf->setSectionResizeMode(QHeaderView::Fixed);
    }
    // Qt's section sizes include the grid line: 90 + 1 and 20 + 1 pixels.
    horizontalHeader()->setDefaultSectionSize(91);
    verticalHeader()->setDefaultSectionSize(21);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Typing replaces the cell's text, as it does in a spreadsheet; a double click, F2 or Enter
    // edit it in place.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // The Tab key leaves the table.
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Qt's headers stay hidden, but their data tells a screen reader what a cell is.
    connect(this, &QTableWidget::itemChanged, this, [this](const QTableWidgetItem* zelle) {
        KopfNachfuehren(zelle->row(), zelle->column());
    });
}

void TStringGrid::KopfNachfuehren(int zeile, int spalte) {
    const auto text = [this](int z, int s) {
        const QTableWidgetItem* zelle = item(z, s);
        return zelle != nullptr ? zelle->text() : QString();
    };
    const auto setzen = [](QTableWidgetItem* kopf, const QString& name) {
        if (kopf->text() != name)
            kopf->setText(name);
    };
    if (Tabellenform::IstKopfzeile(zeile)) {
        if (horizontalHeaderItem(spalte) == nullptr)
            setHorizontalHeaderItem(spalte, new QTableWidgetItem);
        setzen(horizontalHeaderItem(spalte),
               (text(0, spalte) + u' ' + text(1, spalte)).simplified());
    }
    if (spalte == Tabellenform::SpalteName) {
        if (verticalHeaderItem(zeile) == nullptr)
            setVerticalHeaderItem(zeile, new QTableWidgetItem);
        // The header rows name no substance.
        setzen(verticalHeaderItem(zeile),
               Tabellenform::IstKopfzeile(zeile) ? QString() : text(zeile, spalte));
    }
}

void TStringGrid::ZellenLeeren() {
    for (int zeile = 0; zeile < rowCount(); ++zeile) {
        for (int spalte = 0; spalte < columnCount(); ++spalte) {
            auto* zelle = new QTableWidgetItem(QString());
            zelle->setFlags(IstFesteZelle(spalte, zeile)
                                ? Qt::NoItemFlags
                                : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            setItem(zeile, spalte, zelle);
        }
    }
}

void TStringGrid::updateGeometries() {
    QTableWidget::updateGeometries();
    // The table never scrolls. Its columns are 2 pixels wider than the room inside the frame,
    // and Qt would shift the whole table to show the last column in full.
    horizontalScrollBar()->setRange(0, 0);
    if (!m_Rollbar)
        verticalScrollBar()->setRange(0, 0);
    if (m_Kopf != nullptr) {
        const int zeile = verticalHeader()->defaultSectionSize();
        const int breite = viewport()->width();
        for (int spalte = 0; spalte < columnCount(); ++spalte) {
            m_Kopf->setColumnWidth(spalte, columnWidth(spalte));
            m_Fuss->setColumnWidth(spalte, columnWidth(spalte));
        }
        const QRect innen = viewport()->geometry();
        m_Kopf->setGeometry(innen.left(), innen.top(), breite, 2 * zeile);
        m_Fuss->setGeometry(innen.left(), innen.bottom() + 1 - zeile, breite, zeile);
        m_Kopf->scrollToTop();
        m_Fuss->scrollToBottom();
    }
}

void TStringGrid::SetzeRollbar(bool rollbar) {
    if (rollbar == m_Rollbar)
        return;
    m_Rollbar = rollbar;
    setVerticalScrollBarPolicy(rollbar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    delete m_Kopf;
    delete m_Fuss;
    m_Kopf = m_Fuss = nullptr;
    if (rollbar) {
        const auto feste = [this] {
            // A child of the table, not of its viewport, which moves its children as it scrolls.
            auto* sicht = new QTableView(this);
            sicht->setModel(model());
            sicht->setItemDelegate(itemDelegate());
            sicht->setFrameStyle(QFrame::NoFrame);
            sicht->horizontalHeader()->hide();
            sicht->verticalHeader()->hide();
            sicht->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
            sicht->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            sicht->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            sicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
            sicht->setSelectionMode(QAbstractItemView::NoSelection);
            // A chosen cell under them shows as chosen, as the sums row's cells can be.
            sicht->setSelectionModel(selectionModel());
            sicht->setFocusPolicy(Qt::NoFocus);
            // Clicks reach the table below, which runs its pass as for any click.
            sicht->setAttribute(Qt::WA_TransparentForMouseEvents);
            sicht->show();
            return sicht;
        };
        m_Kopf = feste();
        m_Fuss = feste();
    }
    scrollToTop();
    updateGeometries();
}

void TStringGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableWidget::scrollTo(index, hint);
    if (!m_Rollbar || !index.isValid())
        return;
    // A row that scrolls must not end up under the heading rows or the sums row: the first row
    // shown stays at most two rows above it, and far enough up that it is not the last.
    const int zeile = index.row();
    const int sichtbar = viewport()->height() / verticalHeader()->defaultSectionSize();
    QScrollBar* leiste = verticalScrollBar();
    const int oben = std::clamp(leiste->value(), zeile - (sichtbar - 2), zeile - 2);
    leiste->setValue(std::clamp(oben, leiste->minimum(), leiste->maximum()));
}

int TStringGrid::RollleistenBreite() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    // With an editor open the delegate has reported the key already; Up and Down then pass
    // through to here.
    const bool editorOffen = state() == QAbstractItemView::EditingState;
    if (!editorOffen) {
        QPointer<TStringGrid> waechter(this);
        emit TasteGedrueckt(event->key());
        if (!waechter) {
            return;
        }
    }
    if (!editorOffen && event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(AuswahlAlsText());
        return;
    }
    if (!editorOffen && event->matches(QKeySequence::Paste)) {
        emit Einfuegen(QGuiApplication::clipboard()->text());
        return;
    }
    if (!editorOffen && event->matches(QKeySequence::Delete)) {
        emit AuswahlLoeschen();
        return;
    }
    QTableWidget::keyPressEvent(event);
    // Enter opens the editor of the current cell, as it closes an open one.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !editorOffen && state() != QAbstractItemView::EditingState) {
        const QModelIndex aktuell = currentIndex();
        if (aktuell.isValid() && (aktuell.flags() & Qt::ItemIsEditable)) {
            edit(aktuell);
        }
    }
}

QString TStringGrid::AuswahlAlsText() const {
    const QModelIndexList gewaehlt = selectedIndexes();
    if (gewaehlt.isEmpty()) {
        return {};
    }
    // The selection is one rectangle; its corners from the selected cells.
    int oben = rowCount(), unten = -1, links = columnCount(), rechts = -1;
    for (const QModelIndex& zelle : gewaehlt) {
        oben = std::min(oben, zelle.row());
        unten = std::max(unten, zelle.row());
        links = std::min(links, zelle.column());
        rechts = std::max(rechts, zelle.column());
    }
    QString text;
    for (int zeile = oben; zeile <= unten; ++zeile) {
        for (int spalte = links; spalte <= rechts; ++spalte) {
            if (spalte > links) {
                text += u'\t';
            }
            if (const QTableWidgetItem* zelle = item(zeile, spalte)) {
                text += zelle->text();
            }
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

void TStringGrid::mousePressEvent(QMouseEvent* event) {
    m_DruckGemeldet = true;
    if (event->button() == Qt::LeftButton) {
        QTableWidget::mousePressEvent(event);
    } else {
        // Only the left button chooses a cell. The others just take the focus into the table,
        // which closes an open editor and keeps its text.
        setFocus(Qt::MouseFocusReason);
    }
    emit MausGedrueckt();
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click arrives here, not in mousePressEvent. Qt hands it on
    // to mousePressEvent for some cells (the fixed ones, for instance); it is reported once.
    m_DruckGemeldet = false;
    if (event->button() == Qt::LeftButton) {
        QTableWidget::mouseDoubleClickEvent(event);
    } else {
        setFocus(Qt::MouseFocusReason);
    }
    if (!m_DruckGemeldet) {
        emit MausGedrueckt();
    }
}

TZellenDelegate::TZellenDelegate(TStringGrid* tabelle, TZeichner zeichner)
    : QStyledItemDelegate(tabelle), m_Tabelle(tabelle), m_Zeichner(std::move(zeichner)) {}

void TZellenDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    m_Zeichner(painter, index.column(), index.row(), option.rect,
               option.state.testFlag(QStyle::State_Selected));
    // The current cell of the focused table carries a dotted focus frame just inside its edges,
    // its dots the inverse of the pixels below, so it shows on every cell colour; the cell's
    // colours inside the frame stay as they are.
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        painter->save();
        painter->setCompositionMode(QPainter::RasterOp_NotDestination);
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        painter->restore();
    }
}

QWidget* TZellenDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    Q_UNUSED(option);
    Q_UNUSED(index);
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // Every keystroke goes into the cell, so a pass started while editing sees it.
    auto* delegate = const_cast<TZellenDelegate*>(this);
    connect(editor, &QLineEdit::textEdited, delegate,
            [delegate, editor] { emit delegate->commitData(editor); });
    return editor;
}

void TZellenDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* zeile = qobject_cast<QLineEdit*>(editor);
    if (zeile != nullptr && zeile->text() == index.data(Qt::EditRole).toString()) {
        return; // unchanged: keep the cursor where the user has it
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

bool TZellenDelegate::eventFilter(QObject* objekt, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(event);
        QPointer<QObject> waechter(objekt);
        emit m_Tabelle->TasteGedrueckt(taste->key());
        if (!waechter) {
            // A box shown by the pass has closed and removed the editor. The focus goes back
            // to the table, where a closed editor leaves it (the window would otherwise give
            // it to its first control). Up and Down still move the current cell, as they do
            // without a box; Enter has nothing left to do, since it would have closed the
            // editor.
            m_Tabelle->setFocus(Qt::OtherFocusReason);
            if (taste->key() == Qt::Key_Up || taste->key() == Qt::Key_Down) {
                m_Tabelle->TasteBehandeln(taste);
            }
            return true;
        }
        // Several lines pasted into the editor fill the cells downwards, as with no editor
        // open; one line is the editor's own business.
        auto* zeileneditor = qobject_cast<QLineEdit*>(objekt);
        if (zeileneditor != nullptr && taste->matches(QKeySequence::Paste)) {
            const QString text = QGuiApplication::clipboard()->text();
            if (text.contains(u'\n')) {
                emit closeEditor(zeileneditor, QAbstractItemDelegate::NoHint);
                emit m_Tabelle->Einfuegen(text);
                return true;
            }
        }
        // Tab leaves the table from an open editor too, instead of moving to the next cell:
        // keep the text, close the editor and let the table pass the key on to the next
        // control.
        auto* editor = qobject_cast<QWidget*>(objekt);
        if (editor != nullptr && (taste->key() == Qt::Key_Tab || taste->key() == Qt::Key_Backtab)) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            QKeyEvent weiter(QEvent::KeyPress, taste->key(), taste->modifiers());
            QCoreApplication::sendEvent(m_Tabelle, &weiter);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(objekt, event);
}
