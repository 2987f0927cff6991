#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

} // namespace

void installAccessibility() {
    QAccessible::removeFactory(windowInterface);
    QAccessible::installFactory(windowInterface);
}
