/*
 * Measures text fields for sizing: the pixel width a QLineEdit leaves for its text, and a run of
 * the font's widest typable character to test a field's longest value against.
 */
#include "field_metrics.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

int textRoom(const QLineEdit& field) {
    // The option QLineEdit paints with, as its own initStyleOption fills it.
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents =
        field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    const QMargins margins = field.textMargins();
    // For example, contents 100 pixels wide with text margins of 3 on each side leave 100 - 6 - 4
    // = 90.
    return contents.width() - margins.left() - margins.right() - 2 * lineEditMargin;
}

QString widestTextOfLength(const QFontMetrics& metrics, int length) {
    QChar widest = QLatin1Char('W');
    for (const char* range : {"AZ", "az", "09"}) {
        for (char c = range[0]; c <= range[1]; ++c) {
            // Only a strictly wider character replaces the current one, so on a tie 'W' or the
            // earlier character stays.
            if (metrics.horizontalAdvance(QLatin1Char(c)) > metrics.horizontalAdvance(widest)) {
                widest = QLatin1Char(c);
            }
        }
    }
    return QString(length, widest);
}
