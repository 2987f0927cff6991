#include "accessibility.h"

#include "help_window.h"
#include "notebook.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QWidget>

namespace {

class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    // Asked each time: a window's flags may change after it is made.
    QAccessible::Role role() const override {
        return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }
};

// Qt asks the factories for each class of an object from the most derived one up; a top-level
// widget that reaches QWidget itself has no interface of its own kind (main windows, message
// boxes and menus have theirs before).
QAccessibleInterface* windowInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() ? new WindowAccessible(widget) : nullptr;
}

// A line between the parts of a frame is a separator, not a frame of its own.
QAccessibleInterface* lineInterface(const QString& className, QObject* object) {
    auto* frame = qobject_cast<QFrame*>(object);
    if (className != QLatin1String("QFrame") || frame == nullptr ||
        (frame->frameShape() != QFrame::HLine && frame->frameShape() != QFrame::VLine)) {
        return nullptr;
    }
    return new QAccessibleWidget(frame, QAccessible::Separator);
}

} // namespace

void installAccessibility() {
    for (const QAccessible::InterfaceFactory factory :
         {windowInterface, lineInterface, notebookAccessible, helpTextAccessible}) {
        QAccessible::removeFactory(factory);
        QAccessible::installFactory(factory);
    }
}
