#include "cp850.h"

#include <QList>

#include <iconv.h>

#include <cerrno>
#include <string>

namespace {

// One conversion descriptor a thread: iconv_t keeps shift state and is not shared between threads.
class Converter {
public:
    Converter(const char* to, const char* from)
        : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) {
            iconv_close(cd_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // `room` output bytes for each input byte are enough for the conversion.
    bool convert(std::string_view bytes, std::string& result, std::size_t room) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        result.resize(bytes.size() * room);
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        char* out = result.data();
        std::size_t outLeft = result.size();
        const std::size_t done = iconv(cd_, &in, &inLeft, &out, &outLeft);
        result.resize(result.size() - outLeft);
        return done != static_cast<std::size_t>(-1);
    }

private:
    iconv_t cd_;
};

} // namespace

QString fromCp850(std::string_view bytes) {
    thread_local Converter decoder("UTF-8", "CP850");
    std::string utf8;
    // A byte of code page 850 becomes at most three bytes of UTF-8.
    if (!decoder.valid() || !decoder.convert(bytes, utf8, 3)) {
        // Without the converter every byte is at least shown as something.
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toCp850(const QString& text) {
    thread_local Converter encoder("CP850", "UTF-8");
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
