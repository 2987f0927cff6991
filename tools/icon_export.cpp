// Writes the program's icon, as the resource module holds it, as PNG files of the hicolor
// theme for the desktop's menu:
//
//   trelx_icon_export MODULE_DIR OUTPUT_DIR NAME SIZE...
//
// gives OUTPUT_DIR/SIZExSIZE/apps/NAME.png for each SIZE. The icon is drawn a pixel a symbol:
// whole multiples keep its pixels sharp, other sizes are smoothed.

#include "icon_image.h"
#include "resources.h"
#include "trelxdlge.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <iostream>
#include <stdexcept>
#include <string>

namespace {

QImage scaledIcon(const QImage& icon, int size) {
    const bool wholeMultiple = size % icon.width() == 0 && size % icon.height() == 0;
    return icon.scaled(size, size, Qt::KeepAspectRatio,
                       wholeMultiple ? Qt::FastTransformation : Qt::SmoothTransformation);
}

void writeIcon(const QImage& icon, const QString& outputDir, const QString& name, int size) {
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outputDir).arg(size);
    const QString file = dir + "/" + name + ".png";
    if (!QDir().mkpath(dir) || !scaledIcon(icon, size).save(file, "PNG")) {
        throw std::runtime_error("cannot write " + file.toStdString());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: trelx_icon_export MODULE_DIR OUTPUT_DIR NAME SIZE...\n";
        return 2;
    }
    try {
        const ResourceLibrary module("TRELX2E", argv[1]);
        const ResIcon* icon = module.icon(idMainWindow);
        if (icon == nullptr) {
            throw std::runtime_error("the module holds no icon " + std::to_string(idMainWindow));
        }
        const QImage image = imageOf(icon->colour);
        for (int i = 4; i < argc; ++i) {
            const int size = std::stoi(argv[i]);
            if (size <= 0) {
                throw std::runtime_error(std::string("not a size: ") + argv[i]);
            }
            writeIcon(image, argv[2], argv[3], size);
        }
    } catch (const std::exception& error) {
        std::cerr << "trelx_icon_export: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
