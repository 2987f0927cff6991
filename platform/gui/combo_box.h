#pragma once
// The simple combination box of a dialog template: an entry field above a list that is always
// visible. Choosing a list entry puts its text into the entry field.

#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

class ComboBox : public QWidget {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    QLineEdit* entry() const { return entry_; }
    QListWidget* list() const { return list_; }

    // Inserts the text at its place in ascending order, after equal texts; its index.
    int insertAscending(const QString& text);
    void removeAll();
    // An index outside the list changes nothing.
    void remove(int index);
    int count() const;
    // The text of the entry with that index, counted from 0; empty outside the list.
    QString itemText(int index) const;
    // The selected entry's index, -1 when none is selected.
    int selectedIndex() const;
    // The height of one row of the list, and how many whole rows it shows.
    int rowHeight() const;
    int visibleRows() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Up and Down in the entry field choose the list entry above or below.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitList();

    // Changes of the list by the program leave the entry field as it is; only the user's choice
    // of an entry fills it.
    struct Editing {
        explicit Editing(bool& flag)
            : flag_(flag) {
            flag_ = true;
        }
        ~Editing() { flag_ = false; }
        bool& flag_;
    };

    bool editing_ = false;
    QLineEdit* entry_;
    QListWidget* list_;
};
