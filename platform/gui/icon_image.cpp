/*
 * Copies each pixel of a resource picture, as pixel() reads it, into a 32-bit ARGB Qt image; an
 * icon becomes its colour image alone.
 */
#include "icon_image.h"

#include "resources.h"

QImage imageOf(const ResImage& image) {
    QImage result(static_cast<int>(image.width), static_cast<int>(image.height),
                  QImage::Format_ARGB32);
    for (unsigned y = 0; y < image.height; ++y) {
        for (unsigned x = 0; x < image.width; ++x) {
            result.setPixel(static_cast<int>(x), static_cast<int>(y), pixel(image, x, y));
        }
    }
    return result;
}

QIcon iconOf(const ResIcon& icon) {
    return QIcon(QPixmap::fromImage(imageOf(icon.colour)));
}
