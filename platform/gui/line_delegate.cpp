#include "line_delegate.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QStyle>

#include <cmath>

namespace {

// The colour group the style paints an item's text in.
QPalette::ColorGroup colorGroup(const QStyleOptionViewItem& item) {
    if (!(item.state & QStyle::State_Enabled)) {
        return QPalette::Disabled;
    }
    return item.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

// The line one glyph after the other, each an advance of the fixed-pitch font further right, as
// shaping would place them: false, and nothing drawn, when the font lacks a glyph of it (another
// font stands in for it then) or is not of fixed pitch.
bool drawFixedPitch(QPainter* painter, QPointF baseline, const QString& text, const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    if (glyphs.size() != text.size() || glyphs.contains(0)) {
        return false;
    }
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    QList<QPointF> positions;
    positions.reserve(glyphs.size());
    qreal x = 0;
    for (const QPointF& advance : advances) {
        if (advance != advances.front()) {
            return false;
        }
        positions.append(QPointF(x, 0));
        x += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter->drawGlyphRun(baseline, run);
    return true;
}

// The text of `item` as the style draws a single line: inside its focus-frame margins, at the
// left (the lists' lines are never aligned otherwise), in the row's height as the item says,
// elided when it does not fit.
void drawLine(QPainter* painter, const QStyleOptionViewItem& item, const QStyle* style) {
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, item.widget) + 1;
    const QRect room = item.rect.adjusted(margin, 0, -margin, 0);
    const QFontMetricsF metrics(item.font);
    QString shown = item.text;
    // Every glyph of the font is at most maxWidth wide: most lines need no measuring.
    if (shown.size() * metrics.maxWidth() > room.width() &&
        metrics.horizontalAdvance(shown) > room.width()) {
        shown = metrics.elidedText(shown, item.textElideMode, room.width());
    }
    // Placed in the row by its whole pixels, as the style places a line that it laid out.
    const QSize line(room.width(),
                     static_cast<int>(std::ceil(metrics.ascent() + metrics.descent())));
    const int top = QStyle::alignedRect(item.direction,
                                        item.displayAlignment & Qt::AlignVertical_Mask, line, room)
                        .top();
    painter->setPen(item.palette.color(colorGroup(item), item.state & QStyle::State_Selected
                                                             ? QPalette::HighlightedText
                                                             : QPalette::Text));
    const QPointF baseline(room.left(), top + metrics.ascent());
    if (!drawFixedPitch(painter, baseline, shown, item.font)) {
        painter->setFont(item.font);
        painter->drawText(baseline, shown);
    }
}

// The keyboard's frame around the current row, as the style draws it over the row's text.
void drawFocusFrame(QPainter* painter, QStyleOptionViewItem item, const QStyle* style) {
    // Without its text the item's frame is placed without laying the text out; an item of text
    // alone has its frame around the whole row either way.
    item.text.clear();
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(item);
    frame.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &item, item.widget);
    frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup group =
        item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    frame.backgroundColor = item.palette.color(
        group, item.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, item.widget);
}

} // namespace

// In the order of the style's own item painting: background and selection, text, focus frame.
void LineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
    painter->save();
    painter->setClipRect(item.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, item.widget);
    if (!item.text.isEmpty()) {
        drawLine(painter, item, style);
    }
    if (item.state & QStyle::State_HasFocus) {
        drawFocusFrame(painter, item, style);
    }
    painter->restore();
}
