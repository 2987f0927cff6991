/*
 * Keeps a widget's id as a dynamic property; 0 clears it, and a missing property or a null widget
 * reads as 0.
 */
#include "window_id.h"

#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* idProperty = "trelvixWindowId";
}

void setWindowId(QWidget* widget, int id) {
    widget->setProperty(idProperty, id == 0 ? QVariant() : QVariant(id));
}

int windowId(const QWidget* widget) {
    return widget == nullptr ? 0 : widget->property(idProperty).toInt();
}
