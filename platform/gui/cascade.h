#pragma once
// Where a further window of a kind opens: offset down and right from the one before by the
// height of a title bar, so that it is seen to open rather than lying exactly over the other.
// One that would reach past the screen's edge starts again at the screen's top left corner.

#include <QPoint>

class QWidget;

// The position (of the frame's top left corner, as QWidget::move takes it) for `next`, opening
// after `previous`.
QPoint cascadedPosition(const QWidget& previous, const QWidget& next);
