#include "cp850.h"

#include <QList>

#include "iconv_converter.h"

#include <string>

QString fromCp850(std::string_view bytes) {
    thread_local IconvConverter decoder("UTF-8", "CP850");
    std::string utf8;
    // A byte of code page 850 becomes at most three bytes of UTF-8.
    if (!decoder.valid() || !decoder.convert(bytes, utf8, 3)) {
        // Without the converter every byte is at least shown as something.
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toCp850(const QString& text) {
    thread_local IconvConverter encoder("CP850", "UTF-8");
    if (!encoder.valid()) {
        // The counterpart of fromCp850's own fallback.
        const QByteArray latin1 = text.toLatin1();
        return {latin1.data(), static_cast<std::size_t>(latin1.size())};
    }
    std::string bytes;
    // Character by character, so that one the code page lacks costs only itself.
    for (const uint codePoint : text.toUcs4()) {
        const QByteArray utf8 =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1).toUtf8();
        std::string one;
        if (encoder.convert({utf8.data(), static_cast<std::size_t>(utf8.size())}, one, 1) &&
            one.size() == 1) {
            bytes += one;
        } else {
            bytes += '?';
        }
    }
    return bytes;
}
