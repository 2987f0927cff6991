#include "dialog_window.h"

#include "control_names.h"
#include "cp850.h"
#include "field_metrics.h"
#include "icon_image.h"
#include "resources.h"
#include "window_id.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>

#include <string>

namespace {

Qt::WindowFlags frameFlags(const ResDialog& dialog, Qt::WindowFlags flags) {
    if (!flags.testFlag(Qt::Window)) {
        return flags;
    }
    flags |= Qt::CustomizeWindowHint;
    if (dialog.style & resFrameDialogBorder) {
        flags |= Qt::Dialog;
    }
    if (dialog.style & resFrameTitleBar) {
        flags |= Qt::WindowTitleHint;
    }
    if (dialog.style & resFrameSystemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    return flags;
}

Qt::Alignment horizontalAlignment(unsigned style) {
    if (style & resCentred) {
        return Qt::AlignHCenter;
    }
    return style & resRightJustified ? Qt::AlignRight : Qt::AlignLeft;
}

// "points.face" as the template writes it; the old bitmap faces by the kind they stand for.
QFont fontOf(const char* name, const QFont& frameFont) {
    const std::string text(name);
    const auto dot = text.find('.');
    if (dot == std::string::npos) {
        return frameFont;
    }
    QFont font(frameFont);
    font.setPointSize(std::stoi(text.substr(0, dot)));
    const std::string face = text.substr(dot + 1);
    if (face == "Helv" || face == "Helvetica") {
        font.setFamily(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
    } else if (face == "Tms Rmn") {
        font.setFamily(QStringLiteral("Serif"));
        font.setStyleHint(QFont::Serif);
    } else if (face == "Courier") {
        font.setFamily(QStringLiteral("Monospace"));
        font.setStyleHint(QFont::TypeWriter);
    } else {
        font.setFamily(QString::fromStdString(face));
    }
    return font;
}

QLabel* makeText(const ResControl& control, QWidget* parent) {
    auto* label = new QLabel(fromCp850(control.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(horizontalAlignment(control.style) |
                        (control.style & resVerticallyCentred ? Qt::AlignVCenter : Qt::AlignTop));
    label->setWordWrap(control.style & resWordBreak);
    if (control.style & resHalftone) {
        // Greyed as the window system greys what is not available, yet still read aloud.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText,
                         palette.color(QPalette::Disabled, QPalette::WindowText));
        label->setPalette(palette);
    }
    if (control.font != nullptr) {
        label->setFont(fontOf(control.font, parent->font()));
    }
    return label;
}

SpinButton* makeSpinButton(const ResControl& control, QWidget* parent) {
    auto* spin = new SpinButton({.numeric = (control.style & resNumeric) != 0,
                                 .master = (control.style & resMaster) != 0,
                                 .padWithZeros = (control.style & resPadWithZeros) != 0},
                                parent);
    spin->setAlignment(horizontalAlignment(control.style) | Qt::AlignVCenter);
    spin->setAccelerated(control.style & resFastSpin);
    return spin;
}

// The window system's limit for an entry field that nobody has given one.
constexpr int entryFieldLimit = 32;

QLineEdit* makeEntryField(const ResControl& control, QWidget* parent) {
    auto* entry = new QLineEdit(fromCp850(control.text), parent);
    entry->setAlignment(horizontalAlignment(control.style) | Qt::AlignVCenter);
    entry->setFrame(control.style & resMargin);
    entry->setMaxLength(entryFieldLimit);
    return entry;
}

QLabel* makeIcon(const ResourceLibrary& module, const ResControl& control, QWidget* parent) {
    auto* label = new QLabel(parent);
    if (const ResIcon* icon = module.icon(control.icon)) {
        label->setPixmap(QPixmap::fromImage(imageOf(icon->colour)));
    }
    label->setAlignment(Qt::AlignCenter);
    label->setAccessibleName(parent->windowTitle());
    return label;
}

bool takesFocus(ResControlKind kind) {
    return kind != resControlText && kind != resControlGroupBox && kind != resControlIcon;
}

// A combination box takes the focus in its entry field; its list is reached by the cursor keys
// there or by a click, as one control of the frame. Qt hands a widget's focus policy on to its
// focus proxy, so the box's own policy is the entry's.
void setFocusPolicyOf(QWidget* widget, Qt::FocusPolicy policy) {
    widget->setFocusPolicy(policy);
    if (auto* combo = qobject_cast<ComboBox*>(widget)) {
        combo->list()->setFocusPolicy(Qt::ClickFocus);
    }
}

// The widget that takes the focus for a control.
QWidget* focusTarget(QWidget* widget) {
    return widget->focusProxy() != nullptr ? widget->focusProxy() : widget;
}

// A rectangle widened to `width`, kept where its text is aligned: its left edge, its centre or its
// right edge.
QRect widened(QRect rect, int width, Qt::Alignment alignment) {
    if (width <= rect.width()) {
        return rect;
    }
    const int extra = width - rect.width();
    if (alignment & Qt::AlignRight) {
        rect.setLeft(rect.left() - extra);
    } else if (alignment & Qt::AlignHCenter) {
        rect.setLeft(rect.left() - extra / 2);
        rect.setWidth(width);
    } else {
        rect.setWidth(width);
    }
    return rect;
}

QRect heightened(QRect rect, int height, Qt::Alignment alignment) {
    if (height <= rect.height()) {
        return rect;
    }
    const int extra = height - rect.height();
    if (alignment & Qt::AlignVCenter) {
        rect.setTop(rect.top() - extra / 2);
    }
    rect.setHeight(height);
    return rect;
}

// The rectangle a control needs at its template place to show its text or widest value whole.
QRect fitted(QWidget* widget, const QRect& place) {
    if (auto* spin = qobject_cast<SpinButton*>(widget)) {
        return widened(place, spin->widthFor(spin->widestValueText()), Qt::AlignLeft);
    }
    if (auto* entry = qobject_cast<QLineEdit*>(widget)) {
        // A field nobody limited takes what the window system's limit allows; it keeps its size.
        if (entry->maxLength() >= entryFieldLimit) {
            return place;
        }
        const QString widest = widestTextOfLength(entry->fontMetrics(), entry->maxLength());
        const int width =
            place.width() - textRoom(*entry) + entry->fontMetrics().horizontalAdvance(widest);
        return widened(place, width, Qt::AlignLeft);
    }
    if (qobject_cast<QRadioButton*>(widget) != nullptr || qobject_cast<QCheckBox*>(widget)) {
        return widened(place, widget->sizeHint().width(), Qt::AlignLeft);
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !label->text().isEmpty()) {
        const Qt::Alignment alignment = label->alignment();
        if (label->wordWrap()) {
            return heightened(place, label->heightForWidth(place.width()), alignment);
        }
        const QFontMetrics metrics = label->fontMetrics();
        const QRect wide = widened(place, metrics.horizontalAdvance(label->text()), alignment);
        return heightened(wide, metrics.height(), alignment);
    }
    return place;
}

} // namespace

DialogWindow::DialogWindow(const ResourceLibrary& module, int templateId, QWidget* parent,
                           Qt::WindowFlags flags)
    : QWidget(parent)
    , dialog_(module.dialog(templateId)) {
    if (dialog_ == nullptr) {
        throw ResourceError(module.name() + " holds no dialog template " +
                            std::to_string(templateId));
    }
    setWindowFlags(frameFlags(*dialog_, flags));
    setWindowTitle(fromCp850(dialog_->title));
    // The help tables know the frame and its controls by these ids.
    setWindowId(this, templateId);
    const QSize size = pixelRect(0, 0, dialog_->cx, dialog_->cy).size();
    if (isWindow()) {
        setFixedSize(size);
    } else {
        resize(size);
    }
    for (const ResControl& control : ::controls(*dialog_)) {
        QWidget* widget = build(module, control);
        setFocusPolicyOf(widget, !takesFocus(control.kind)    ? Qt::NoFocus
                                 : control.style & resTabStop ? Qt::StrongFocus
                                                              : Qt::ClickFocus);
        setWindowId(widget, control.id);
        widgets_.push_back(widget);
    }
    makeGroups();
    nameControls();
    placeControls();
    orderForReading();
}

// Screen readers call each field by the texts the template puts beside it; a text that labels a
// field alone is its buddy. A text with nothing in it is not drawn and not read.
void DialogWindow::nameControls() {
    const ControlNames names = controlNames(*dialog_);
    for (size_t i = 0; i < widgets_.size(); ++i) {
        QWidget* widget = widgets_[i];
        if (!names.names[i].empty()) {
            const QString name = fromCp850(names.names[i]);
            widget->setAccessibleName(name);
            if (auto* combo = qobject_cast<ComboBox*>(widget)) {
                combo->entry()->setAccessibleName(name);
                combo->list()->setAccessibleName(name);
            }
        }
        auto* label = qobject_cast<QLabel*>(widget);
        if (label != nullptr && names.buddies[i] >= 0) {
            label->setBuddy(widgets_[static_cast<size_t>(names.buddies[i])]);
        }
        if (label != nullptr && label->text().isEmpty() && label->pixmap().isNull()) {
            label->hide();
        }
    }
}

// A screen reader walks the controls in the order of the frame's children: make it the order
// they are drawn in, line by line from the top, each line from the left; the group boxes first,
// under the controls they frame. The keyboard keeps the template's order.
void DialogWindow::orderForReading() {
    const auto all = ::controls(*dialog_);
    std::vector<size_t> boxes;
    std::vector<size_t> others;
    for (size_t i = 0; i < all.size(); ++i) {
        (all[i].kind == resControlGroupBox ? boxes : others).push_back(i);
    }
    inDrawingOrder(boxes);
    inDrawingOrder(others);
    for (size_t i : others) {
        widgets_[i]->raise();
    }
    for (auto i = boxes.rbegin(); i != boxes.rend(); ++i) {
        widgets_[*i]->lower();
    }
}

// Line by line from the top, each line from the left. A line: the controls that reach up to the
// middle of its topmost one or above.
void DialogWindow::inDrawingOrder(std::vector<size_t>& positions) const {
    const auto all = ::controls(*dialog_);
    const auto top = [&](size_t i) { return all[i].y + all[i].cy; };
    std::stable_sort(positions.begin(), positions.end(),
                     [&](size_t a, size_t b) { return top(a) > top(b); });
    for (size_t first = 0; first < positions.size();) {
        const ResControl& head = all[positions[first]];
        const int middle = head.y + head.cy / 2;
        size_t end = first + 1;
        while (end < positions.size() && top(positions[end]) >= middle) {
            ++end;
        }
        std::stable_sort(positions.begin() + static_cast<std::ptrdiff_t>(first),
                         positions.begin() + static_cast<std::ptrdiff_t>(end),
                         [&](size_t a, size_t b) { return all[a].x < all[b].x; });
        first = end;
    }
}

QWidget* DialogWindow::build(const ResourceLibrary& module, const ResControl& control) {
    const QString text = fromCp850(control.text);
    switch (control.kind) {
    case resControlText:
        return makeText(control, this);
    case resControlGroupBox: {
        // Controls of the group are its siblings, drawn over it, as on the window system.
        auto* box = new GroupBox(text, this);
        box->lower();
        return box;
    }
    case resControlRadioButton:
        return new QRadioButton(text, this);
    case resControlCheckBox:
        return new QCheckBox(text, this);
    case resControlPushButton: {
        auto* button = new QPushButton(text, this);
        // Enter on the focused button presses it, as Space does.
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, [this, id = control.id] { commandSent(id); });
        return button;
    }
    case resControlSpinButton:
        return makeSpinButton(control, this);
    case resControlEntryField:
        return makeEntryField(control, this);
    case resControlComboBox:
        return new ComboBox(this);
    case resControlIcon:
        return makeIcon(module, control, this);
    }
    return new QWidget(this); // a kind of a newer module: holds its place
}

void DialogWindow::makeGroups() {
    const auto all = ::controls(*dialog_);
    QButtonGroup* radios = nullptr;
    int group = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (i > 0 && (all[i].style & resGroup)) {
            ++group;
            radios = nullptr;
        }
        groups_.push_back(group);
        if (auto* button = qobject_cast<QAbstractButton*>(widgets_[i])) {
            button->installEventFilter(this);
        }
        if (auto* radio = qobject_cast<QRadioButton*>(widgets_[i])) {
            if (radios == nullptr) {
                radios = new QButtonGroup(this);
            }
            // The group keeps the buttons exclusive; auto-exclusivity stays on, as it has no
            // effect within a group and is what tells screen readers these are radio buttons.
            radios->addButton(radio);
        }
    }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    default:
        return false;
    }
    for (size_t i = 0; i < widgets_.size(); ++i) {
        if (widgets_[i] == watched) {
            moveInGroup(i, step);
            return true;
        }
    }
    return false;
}

// The cursor keys go round the focusable controls of one group, in template order.
void DialogWindow::moveInGroup(size_t from, int step) {
    const auto all = ::controls(*dialog_);
    const int n = static_cast<int>(widgets_.size());
    for (int k = 1; k < n; ++k) {
        const auto i = static_cast<size_t>(((static_cast<int>(from) + step * k) % n + n) % n);
        QWidget* widget = focusTarget(widgets_[i]);
        if (groups_[i] != groups_[from] || widget->focusPolicy() == Qt::NoFocus ||
            !widget->isEnabled()) {
            continue;
        }
        widget->setFocus(Qt::OtherFocusReason);
        auto* radio = qobject_cast<QRadioButton*>(widgets_[i]);
        if (radio != nullptr && !(all[i].style & resNoCursorSelect)) {
            radio->click();
        }
        return;
    }
}

size_t DialogWindow::focusedControl() const {
    const QWidget* focused = QApplication::focusWidget();
    for (size_t i = 0; i < widgets_.size(); ++i) {
        if (focused != nullptr && (widgets_[i] == focused || widgets_[i]->isAncestorOf(focused))) {
            return i;
        }
    }
    return widgets_.size();
}

// Every tab stop takes Tab in template order, radio buttons of one group too, which Qt's own
// focus chain would pass over. A frame inside a window hands Tab on at its ends; a frame that is
// the window goes round.
bool DialogWindow::focusNextPrevChild(bool next) {
    const size_t from = focusedControl();
    const int n = static_cast<int>(widgets_.size());
    if (from == widgets_.size()) {
        return QWidget::focusNextPrevChild(next);
    }
    const auto all = ::controls(*dialog_);
    for (int k = 1; k < n; ++k) {
        const int j = static_cast<int>(from) + (next ? k : -k);
        if (!isWindow() && (j < 0 || j >= n)) {
            return QWidget::focusNextPrevChild(next);
        }
        const auto i = static_cast<size_t>((j % n + n) % n);
        QWidget* target = focusTarget(widgets_[i]);
        if ((all[i].style & resTabStop) && target->isEnabled() && target->isVisibleTo(this)) {
            target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

QWidget* DialogWindow::control(int id) const {
    const auto all = ::controls(*dialog_);
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].id == id) {
            return widgets_[i];
        }
    }
    return nullptr;
}

template <class T>
T* DialogWindow::controlOf(int id, ResControlKind kind) const {
    const ResControl* first = findControl(*dialog_, id);
    if (first == nullptr || first->kind != kind) {
        return nullptr;
    }
    return qobject_cast<T*>(control(id));
}

SpinButton* DialogWindow::spinButton(int id) const {
    return controlOf<SpinButton>(id, resControlSpinButton);
}
QLineEdit* DialogWindow::entryField(int id) const {
    return controlOf<QLineEdit>(id, resControlEntryField);
}
QCheckBox* DialogWindow::checkBox(int id) const {
    return controlOf<QCheckBox>(id, resControlCheckBox);
}
QRadioButton* DialogWindow::radioButton(int id) const {
    return controlOf<QRadioButton>(id, resControlRadioButton);
}
ComboBox* DialogWindow::comboBox(int id) const {
    return controlOf<ComboBox>(id, resControlComboBox);
}
QPushButton* DialogWindow::pushButton(int id) const {
    return controlOf<QPushButton>(id, resControlPushButton);
}
QLabel* DialogWindow::text(int id) const {
    return controlOf<QLabel>(id, resControlText);
}
QGroupBox* DialogWindow::groupBox(int id) const {
    return controlOf<QGroupBox>(id, resControlGroupBox);
}
QLabel* DialogWindow::icon(int id) const {
    return controlOf<QLabel>(id, resControlIcon);
}

void DialogWindow::placeControls() {
    const auto all = ::controls(*dialog_);
    for (size_t i = 0; i < all.size(); ++i) {
        // The template's place first: what a control needs depends on its width.
        widgets_[i]->setGeometry(pixelRect(all[i].x, all[i].y, all[i].cx, all[i].cy));
        widgets_[i]->setGeometry(fitted(widgets_[i], widgets_[i]->geometry()));
    }
}

bool DialogWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::LayoutRequest:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        placeControls();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

QSize DialogWindow::characterCell(const QFontMetrics& metrics) {
    const int height = metrics.height();
    return {metrics.averageCharWidth(), height + std::max(metrics.leading(), (height + 7) / 8)};
}

QRect DialogWindow::pixelRect(int x, int y, int cx, int cy) const {
    const QSize cell = characterCell(QFontMetrics(font()));
    const int width = cell.width();
    const int height = cell.height();
    const int frameHeight = dialog_->cy * height / 8;
    return {x * width / 4, frameHeight - (y + cy) * height / 8, cx * width / 4, cy * height / 8};
}
