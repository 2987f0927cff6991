#include "scroll_bar_style.h"

#include "program_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComplex>

#include <algorithm>
#include <cmath>

namespace {

// Device pixel rows a band may have: fills of fewer than 96 rows are not split among threads.
constexpr int deviceRowsPerBand = 64;

class ScrollBarStyle : public QProxyStyle {
public:
    ScrollBarStyle()
        : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const qreal ratio = painter->device()->devicePixelRatio();
        const int rowsPerBand = std::max(1, static_cast<int>(deviceRowsPerBand / ratio));
        const QRect bar = option->rect;
        if (control != CC_ScrollBar || bar.height() <= rowsPerBand) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // Each band is an image of its own, the whole bar drawn into it: the style sets clips of
        // its own, but no fill goes past the image's edge. The bar is opaque, so the band is
        // copied as it was drawn.
        QImage band(static_cast<int>(std::ceil(bar.width() * ratio)),
                    static_cast<int>(std::ceil(rowsPerBand * ratio)),
                    QImage::Format_ARGB32_Premultiplied);
        band.setDevicePixelRatio(ratio);
        for (int top = bar.top(); top <= bar.bottom(); top += rowsPerBand) {
            band.fill(Qt::transparent);
            QPainter bandPainter(&band);
            bandPainter.translate(-bar.left(), -top);
            QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
            bandPainter.end();
            const int rows = std::min(rowsPerBand, bar.bottom() + 1 - top);
            painter->drawImage(QRect(bar.left(), top, bar.width(), rows), band,
                               QRect(0, 0, band.width(), static_cast<int>(rows * ratio)));
        }
    }
};

} // namespace

QStyle* scrollBarStyle() {
    return programStyle<ScrollBarStyle>();
}
