/*
 * Keeps each line as the code page 850 bytes it arrived as, and converts a row to a QString only
 * when the view asks for its display text. ListBox checks indices and then passes appends,
 * insertions and removals to the model, whose begin/end notifications keep the view in step. The
 * view keeps one selected line that clicks beside the lines and Ctrl never clear. Enter and left
 * double clicks both come out as the entered signal.
 */
#include "list_box.h"

#include "cp850.h"
#include "line_delegate.h"
#include "scroll_bar_style.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <iterator>
#include <utility>

int LineListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a child index, and a flat list has no children, so it gets no rows.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant LineListModel::data(const QModelIndex& index, int role) const {
    // Any role but display, or a row past the end, yields an empty QVariant.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    return fromCp850(lines_[static_cast<std::size_t>(index.row())]);
}

int LineListModel::append(std::string line) {
    const int row = rowCount();
    beginInsertRows({}, row, row);
    lines_.push_back(std::move(line));
    endInsertRows();
    return row;
}

void LineListModel::append(std::vector<std::string> lines) {
    if (lines.empty()) {
        return;
    }
    const int first = rowCount();
    // The last row is first plus the count minus one: appending 3 lines to a list of 5 announces
    // rows 5 to 7.
    beginInsertRows({}, first, first + static_cast<int>(lines.size()) - 1);
    if (lines_.empty()) {
        // Moving the whole vector into an empty list spares moving each string one by one.
        lines_ = std::move(lines); // a read's whole log at once
    } else {
        lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()),
                      std::make_move_iterator(lines.end()));
    }
    endInsertRows();
}

void LineListModel::insert(int index, std::string line) {
    // An index past the end is clamped to the count, so it appends: insert(9, …) on 4 lines fills
    // row 4. Negative indices are stopped by ListBox::insert.
    const int row = std::min(index, rowCount());
    beginInsertRows({}, row, row);
    lines_.insert(lines_.begin() + row, std::move(line));
    endInsertRows();
}

void LineListModel::remove(int index) {
    // There is no bounds check here; ListBox::remove checks the index before calling.
    beginRemoveRows({}, index, index);
    lines_.erase(lines_.begin() + index);
    endRemoveRows();
}

void LineListModel::removeAll() {
    // A reset makes the view drop all rows and its selection in one step, rather than row by row.
    beginResetModel();
    lines_.clear();
    endResetModel();
}

ListBox::ListBox(QWidget* parent)
    : QListView(parent)
    , model_(new LineListModel(this)) {
    setModel(model_);
    setItemDelegate(new LineDelegate(this));
    verticalScrollBar()->setStyle(scrollBarStyle());
    // Every row takes the first row's height, so the view never measures the others.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int ListBox::append(const std::string& line) {
    return model_->append(line);
}

void ListBox::append(std::vector<std::string> lines) {
    model_->append(std::move(lines));
}

void ListBox::insert(int index, const std::string& line) {
    if (index >= 0) {
        model_->insert(index, line);
    }
}

void ListBox::remove(int index) {
    if (index >= 0 && index < count()) {
        model_->remove(index);
    }
}

void ListBox::removeAll() {
    model_->removeAll();
}

void ListBox::select(int index) {
    if (index < 0 || index >= count()) {
        return;
    }
    const QModelIndex item = model_->index(index);
    // ClearAndSelect makes the line both current and the only selected one; scrollTo then brings
    // it into view.
    selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    scrollTo(item);
}

int ListBox::count() const {
    return model_->rowCount();
}

std::string ListBox::text(int index) const {
    if (index < 0 || index >= count()) {
        return {};
    }
    return model_->lines()[static_cast<std::size_t>(index)];
}

int ListBox::selectedIndex() const {
    const QModelIndexList selected = selectionModel()->selectedRows();
    // Under single selection at most one row is selected, so the first is the only one.
    return selected.isEmpty() ? -1 : selected.first().row();
}

// Qt's single selection clears on a click released beside the lines, and Ctrl deselects the
// selected line; then Enter finds no day to open, and the keys, moving from the line that is
// still current, find nothing to move to at the end of the list.
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    // A click beside the lines has no valid index; NoUpdate leaves the selection as it is.
    if (!index.isValid()) {
        return QItemSelectionModel::NoUpdate;
    }
    QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    // Ctrl with a click or the space bar asks for Deselect or Toggle; both become ClearAndSelect,
    // so the line is selected rather than dropped.
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
        command &= ~(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle);
        command |= QItemSelectionModel::ClearAndSelect;
    }
    return command;
}

// Not the view's own "activated": with some styles a single click activates, and a choice here
// opens a window.
void ListBox::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        emit entered();
        return;
    }
    QListView::keyPressEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base class handles the click first, so the selection already holds the clicked line when
    // entered is emitted.
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit entered();
    }
}

// The frame, then the margin the item delegate keeps before the text.
int ListBox::textIndent() const {
    return frameWidth() + style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
}
