/*
 * Builds an entry field stacked over a list in a margin-free vertical layout, with a stretch
 * taking any height left over. fitList keeps the list at a whole number of rows and runs again
 * when the box resizes, when its font or style changes, or when the first row arrives. Changes the
 * program makes to the list hold the editing_ flag through an Editing guard, so the
 * currentItemChanged handler leaves the entry's text alone. Up and Down in the entry move the
 * list's current row, which then fills the entry.
 */
#include "combo_box.h"

#include <algorithm>

#include <QKeyEvent>
#include <QVBoxLayout>

ComboBox::ComboBox(QWidget* parent)
    : QWidget(parent)
    , entry_(new QLineEdit(this))
    , list_(new QListWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(entry_);
    layout->addWidget(list_);
    layout->addStretch(1);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    // Focus given to the box goes to its entry field, where the user types.
    setFocusProxy(entry_);
    entry_->installEventFilter(this);
    connect(list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item != nullptr && !editing_) {
            entry_->setText(item->text());
        }
    });
}

int ComboBox::insertAscending(const QString& text) {
    int index = 0;
    // Scans past every row that compares less than or equal, so a duplicate lands after its
    // equals; rows "a", "b", "b", "c" and the text "b" give index 3.
    while (index < list_->count() && QString::compare(list_->item(index)->text(), text) <= 0) {
        ++index;
    }
    // Held while inserting, so that any move of the current item caused by the insertion leaves
    // the entry's text as it is.
    const Editing editing(editing_);
    list_->insertItem(index, text);
    if (list_->count() == 1) {
        fitList(); // the first row tells the row height
    }
    return index;
}

int ComboBox::rowHeight() const {
    // Without a row to measure, sizeHintForRow may give zero or less; the font height is used
    // then.
    const int row = list_->count() > 0 ? list_->sizeHintForRow(0) : -1;
    return row > 0 ? row : list_->fontMetrics().height();
}

int ComboBox::visibleRows() const {
    return (list_->height() - 2 * list_->frameWidth()) / rowHeight();
}

// The list takes as many whole rows as the box's height leaves below the entry field, and no
// part of a further one.
void ComboBox::fitList() {
    // Example: height 120, entry hint 24, frame width 2 and rows of 17 give room 96, (96 - 4) / 17
    // = 5 rows, and a list 4 + 85 = 89 high; at least one row is kept even when there is too
    // little room.
    const int room = height() - entry_->sizeHint().height();
    const int frame = 2 * list_->frameWidth();
    const int rows = std::max(1, (room - frame) / rowHeight());
    list_->setFixedHeight(frame + rows * rowHeight());
}

void ComboBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitList();
}

void ComboBox::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitList();
    }
}

void ComboBox::removeAll() {
    const Editing editing(editing_);
    list_->clear();
}

void ComboBox::remove(int index) {
    if (index >= 0 && index < list_->count()) {
        // Taking an item may move the current item to a neighbour; the guard keeps that text out
        // of the entry.
        const Editing editing(editing_);
        delete list_->takeItem(index);
    }
}

int ComboBox::count() const {
    return list_->count();
}

QString ComboBox::itemText(int index) const {
    const QListWidgetItem* item = list_->item(index);
    return item != nullptr ? item->text() : QString();
}

int ComboBox::selectedIndex() const {
    const auto selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.first());
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != entry_ || event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key != Qt::Key_Up && key != Qt::Key_Down) || list_->count() == 0) {
        // Other keys, and Up or Down over an empty list, go on to the entry field unhandled.
        return false;
    }
    const int row = list_->currentRow();
    // With no current row the first is chosen; otherwise the step is clamped, so Up on row 0 and
    // Down on the last row stay where they are. Returning true keeps the key from the entry field.
    const int next = row < 0 ? 0 : std::clamp(row + (key == Qt::Key_Up ? -1 : 1), 0, count() - 1);
    list_->setCurrentRow(next);
    return true;
}
