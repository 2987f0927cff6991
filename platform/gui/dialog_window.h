#pragma once
// A frame built from a dialog template of the resource module: every control of the template at
// its position, in the template's keyboard order. Nobody lays these controls out by hand.
//
// Use:
//     DialogWindow page(module, idCallPage, notebook);             // a child frame
//     DialogWindow about(module, idAboutWindow, owner, Qt::Window); // a top-level frame
//     SpinButton* rate = page.spinButton(idRate);
//     connect(&page, &DialogWindow::commandSent, handler, &Handler::command);
// A control is found by its id within its own frame only, and where a template gives one id to
// two controls, the first in template order is the one found. The typed finders give null when
// that control is of another kind. Push buttons send their id through commandSent.
//
// Positions are dialog units of the frame's font: x times a quarter of the average character
// width, y times an eighth of the character height, y counted up from the frame's bottom edge.
// Where the font is wider than the dialog units assume, a control keeps its place and grows to
// show its widest value whole: a spin button its widest number in range, an entry field with a
// limit that many of the widest letter, a label or button its text; each frame does so again
// when it is shown, once the page has set its ranges and limits.
// Each field is named for screen readers by the texts beside it (control_names.h), and the
// controls are read in the order they are drawn, from the top.
// A control marked "group" begins a new group: the radio buttons of a group exclude each other
// and the arrow keys move among the group's buttons; a control marked "tab stop" takes Tab.

#include "combo_box.h"
#include "group_box.h"
#include "resource_tables.h"
#include "spin_button.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <vector>

class ResourceLibrary;

class DialogWindow : public QWidget {
    Q_OBJECT
public:
    // Builds template `templateId` of `module`; with Qt::Window in `flags` the frame is a
    // top-level window owned by `parent`, with the title bar and system menu of the template.
    // Throws ResourceError when the module holds no such template.
    DialogWindow(const ResourceLibrary& module, int templateId, QWidget* parent = nullptr,
                 Qt::WindowFlags flags = {});

    int templateId() const { return dialog_->id; }
    const ResDialog& dialogTemplate() const { return *dialog_; }

    // The first control of that id in template order; null when the frame has none.
    QWidget* control(int id) const;
    SpinButton* spinButton(int id) const;
    QLineEdit* entryField(int id) const;
    QCheckBox* checkBox(int id) const;
    QRadioButton* radioButton(int id) const;
    ComboBox* comboBox(int id) const;
    QPushButton* pushButton(int id) const;
    QLabel* text(int id) const;
    QGroupBox* groupBox(int id) const;
    // The icon control shows its icon in a label.
    QLabel* icon(int id) const;

    // The controls in template order.
    const std::vector<QWidget*>& controls() const { return widgets_; }

    // A template rectangle in dialog units as pixels in this frame.
    QRect pixelRect(int x, int y, int cx, int cy) const;
    // The character cell that dialog units count in: the font's average character width, and
    // its height with the leading that keeps lines apart, at least an eighth of the height.
    static QSize characterCell(const QFontMetrics& metrics);

signals:
    // A push button of the frame was pressed.
    void commandSent(int id);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* build(const ResourceLibrary& module, const ResControl& control);
    // Every control at its template rectangle, widened where its font needs more room.
    void placeControls();
    void makeGroups();
    void nameControls();
    void orderForReading();
    void inDrawingOrder(std::vector<size_t>& positions) const;
    void moveInGroup(size_t from, int step);
    // The template position of the control that holds the focus; the count when none does.
    size_t focusedControl() const;
    template <class T>
    T* controlOf(int id, ResControlKind kind) const;

    const ResDialog* dialog_;
    std::vector<QWidget*> widgets_; // one a control, in template order
    std::vector<int> groups_;       // the group of each control
};
