#include "cascade.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint cascadedPosition(const QWidget& previous, const QWidget& next) {
    // The title bar's height where the window manager tells it; else two lines of the font,
    // about as much.
    const int titleBar = previous.geometry().top() - previous.frameGeometry().top();
    const int step = std::max(titleBar, 2 * previous.fontMetrics().height());
    const QPoint position = previous.pos() + QPoint(step, step);
    const QScreen* screen = previous.screen();
    if (screen == nullptr) {
        return position;
    }
    const QRect desktop = screen->availableGeometry();
    const QSize size = next.frameGeometry().size().expandedTo(next.size());
    if (!desktop.contains(QRect(position, size))) {
        return desktop.topLeft();
    }
    return position;
}
