/*
 * Paints a group box whose etched frame starts half a line down, so its top line crosses the
 * title's middle; the title's gap is filled with the window colour and the title is drawn centred
 * in it.
 */
#include "group_box.h"

#include <QPainter>
#include <qdrawutil.h>

GroupBox::GroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent) {}

QRect GroupBox::frameRect() const {
    return rect().adjusted(0, fontMetrics().height() / 2, 0, 0);
}

QRect GroupBox::titleRect() const {
    if (title().isEmpty()) {
        return {};
    }
    const QFontMetrics metrics = fontMetrics();
    // A blank's width of line before the gap, and half a blank either side of the title.
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    // With a 4-pixel blank in a 100-pixel box, a 120-pixel title gets min(124, 96) = 96, ending at
    // the right edge.
    const int width = std::min(metrics.horizontalAdvance(title()) + blank, rect().width() - blank);
    return {blank, 0, width, metrics.height()};
}

void GroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawShadeRect(&painter, frameRect(), palette(), true, 1);
    const QRect title = titleRect();
    if (title.isEmpty()) {
        return;
    }
    painter.fillRect(title, palette().window());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(title, Qt::AlignCenter | Qt::TextSingleLine, this->title());
}
