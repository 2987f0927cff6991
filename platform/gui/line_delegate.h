#pragma once
// How a list box paints one of its lines: the style's own item background, selection and focus
// frame, and the text as one line at the place where the style puts it.
//
// The style's item painting lays the text out as a paragraph, several times per row (to place it,
// to see whether it must be elided, to draw it); a window of day lines repainted after a read
// spends most of its paint there. A line here is measured only when it may be too wide, and drawn
// as one run of glyphs: in the windows' fixed-pitch font each glyph stands one advance after the
// other, so the line needs no shaping (another font is shaped as usual). The list looks as the
// style paints it at a fraction of the cost.

#include <QStyledItemDelegate>

class LineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
