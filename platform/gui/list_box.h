#pragma once
// A list box of text lines, as the main list and the details list use it: lines are appended,
// inserted and removed by index, one line is the selected one. Lines are kept as the bytes they
// came as (code page 850) and converted only to be shown, so printing takes them as they stand
// (the spooler converts them for a queue with filters).
//
// A view over a model with uniform item sizes: a log of years gives thousands of lines, and a
// list that lays out every row on each append would take minutes.

#include <QAbstractListModel>
#include <QListView>

#include <string>
#include <vector>

class LineListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int append(std::string line);
    void append(std::vector<std::string> lines);
    void insert(int index, std::string line);
    void remove(int index);
    void removeAll();
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

// As the platform's single-selection list box: once a line is selected, some line stays selected
// whatever the user clicks or types (a click beside the lines, Ctrl with a click or the space bar),
// until the lines are removed.
class ListBox : public QListView {
    Q_OBJECT

public:
    explicit ListBox(QWidget* parent = nullptr);

    // The index of the new line, counted from 0.
    int append(const std::string& line);
    // Lines after the last one in a single insertion.
    void append(std::vector<std::string> lines);
    // An index past the end appends; nothing happens for a negative one.
    void insert(int index, const std::string& line);
    // An index outside the list changes nothing.
    void remove(int index);
    void removeAll();
    // The line of that index becomes the selected line; an index outside the list changes nothing.
    void select(int index);

    int count() const;
    // The line as stored; an empty text outside the list.
    std::string text(int index) const;
    // The selected line's index, -1 when none is selected.
    int selectedIndex() const;
    const std::vector<std::string>& lines() const { return model_->lines(); }
    // How far right of the list's left edge a line's text starts, in pixels.
    int textIndent() const;

signals:
    // Enter or a double click: the user chose the selected line.
    void entered();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    LineListModel* model_;
};
