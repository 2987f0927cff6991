#include "message_box.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontDatabase>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <map>

BoxStyle boxStyleOf(int severity) {
    switch (severity) {
    case 1:
        return {QMessageBox::Warning, {BoxButton::enter, BoxButton::cancel}};
    case 2:
        return {QMessageBox::Question, {BoxButton::retry, BoxButton::cancel}};
    case 3:
        return {QMessageBox::Critical, {BoxButton::retry, BoxButton::cancel}};
    case 4:
        return {QMessageBox::Critical, {BoxButton::ok}};
    default:
        return {QMessageBox::NoIcon, {BoxButton::ok}};
    }
}

int answerOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Ok:
        return answer::ok;
    case QMessageBox::Cancel:
        return answer::cancel;
    case QMessageBox::Abort:
        return answer::abort;
    case QMessageBox::Retry:
        return answer::retry;
    case QMessageBox::Ignore:
        return answer::ignore;
    case QMessageBox::Yes:
        return answer::yes;
    case QMessageBox::No:
        return answer::no;
    default:
        return answer::other;
    }
}

namespace {

QMessageBox::StandardButton standardButtonOf(BoxButton button) {
    switch (button) {
    case BoxButton::ok:
        return QMessageBox::Ok;
    case BoxButton::cancel:
        return QMessageBox::Cancel;
    case BoxButton::retry:
        return QMessageBox::Retry;
    case BoxButton::yes:
        return QMessageBox::Yes;
    case BoxButton::no:
        return QMessageBox::No;
    case BoxButton::enter:
        break;
    }
    return QMessageBox::NoButton;
}

// Room that a window manager's title bar takes beside the title: the icon, the buttons, the
// margins, in title-bar heights.
constexpr int titleBarExtras = 7;

QFont titleFontOf(const QWidget* box) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setPointSizeF(std::max(font.pointSizeF(), box->font().pointSizeF()));
    font.setBold(true); // as wide as a window manager draws it
    return font;
}

} // namespace

BoxTitle fittedBoxTitle(const QString& title, const QFontMetrics& metrics, int extras,
                        int screenWidth) {
    const int room = screenWidth - extras;
    if (metrics.horizontalAdvance(title) <= room) {
        return {title, metrics.horizontalAdvance(title) + extras};
    }
    // The file name stays whole; its directory gives up its middle.
    const qsizetype slash = title.lastIndexOf(u'/');
    const QString name = slash < 0 ? title : title.mid(slash);
    const QString directory = slash < 0 ? QString() : title.left(slash);
    const int directoryRoom = room - metrics.horizontalAdvance(name);
    const QString shown = directoryRoom > metrics.horizontalAdvance(QStringLiteral("\u2026"))
                              ? metrics.elidedText(directory, Qt::ElideMiddle, directoryRoom) + name
                              : metrics.elidedText(title, Qt::ElideLeft, room);
    return {shown, screenWidth};
}

int widenForTitle(QMessageBox* box) {
    const QScreen* screen = box->screen();
    const int screenWidth = screen != nullptr ? screen->availableGeometry().width() : 1024;
    const int extras =
        titleBarExtras * box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
    const BoxTitle fitted =
        fittedBoxTitle(box->windowTitle(), QFontMetrics(titleFontOf(box)), extras, screenWidth);
    box->setWindowTitle(fitted.shown);
    return fitted.boxWidth;
}

namespace {

// A message box sizes itself for its text, and for its title only up to a bound far below the
// screen's width, whenever it is shown or laid out anew: it is widened after each time.
class TitledMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Show) {
            wanted_ = widenForTitle(this);
        }
        const bool handled = QMessageBox::event(event);
        if (wanted_ > width() && layout() != nullptr) {
            layout()->activate();
            const int height = layout()->hasHeightForWidth()
                                   ? layout()->totalHeightForWidth(wanted_)
                                   : layout()->totalMinimumSize().height();
            setFixedSize(wanted_, std::max(height, this->height()));
        }
        return handled;
    }

private:
    int wanted_ = 0;
};

} // namespace

int showStyledBox(QWidget* owner, const QString& title, const QString& text,
                  const BoxStyle& style) {
    // On the heap and watched: the owner may be destroyed while the box runs its own loop, and
    // takes the box with it.
    QPointer<QMessageBox> box = new TitledMessageBox(owner);
    box->setWindowTitle(title.isEmpty() && owner != nullptr ? owner->windowTitle() : title);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setIcon(style.icon);
    std::map<QAbstractButton*, int> answers;
    for (BoxButton button : style.buttons) {
        if (button == BoxButton::enter) {
            // Qt has no standard button for the Enter of this scale.
            answers[box->addButton(QMessageBox::tr("Enter"), QMessageBox::AcceptRole)] =
                answer::enter;
        } else {
            const QMessageBox::StandardButton standard = standardButtonOf(button);
            answers[box->addButton(standard)] = answerOf(standard);
        }
    }
    box->exec();
    if (box.isNull()) {
        return answer::other;
    }
    const auto found = answers.find(box->clickedButton());
    const int result = found == answers.end() ? answer::other : found->second;
    delete box.data();
    return result;
}

int showMessageBox(QWidget* owner, const QString& title, const QString& text, int severity) {
    return showStyledBox(owner, title, text, boxStyleOf(severity));
}

int showProfileErrorBox(QWidget* owner, const QString& title, const QString& text,
                        bool recoverable) {
    BoxStyle style{QMessageBox::Critical, {BoxButton::ok}};
    if (recoverable) {
        style.buttons = {BoxButton::retry, BoxButton::cancel};
    }
    return showStyledBox(owner, title, text, style);
}
