#include "cp850.h"

#include <iconv.h>

#include <cerrno>
#include <string>

namespace {

// One conversion descriptor a thread: iconv_t keeps shift state and is not shared between threads.
class Cp850Decoder {
public:
    Cp850Decoder()
        : cd_(iconv_open("UTF-8", "CP850")) {}
    ~Cp850Decoder() {
        if (valid()) {
            iconv_close(cd_);
        }
    }
    Cp850Decoder(const Cp850Decoder&) = delete;
    Cp850Decoder& operator=(const Cp850Decoder&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    bool decode(std::string_view bytes, std::string& utf8) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // A byte of code page 850 becomes at most three bytes of UTF-8.
        utf8.resize(bytes.size() * 3);
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        char* out = utf8.data();
        std::size_t outLeft = utf8.size();
        const std::size_t done = iconv(cd_, &in, &inLeft, &out, &outLeft);
        utf8.resize(utf8.size() - outLeft);
        return done != static_cast<std::size_t>(-1);
    }

private:
    iconv_t cd_;
};

} // namespace

QString fromCp850(std::string_view bytes) {
    thread_local Cp850Decoder decoder;
    std::string utf8;
    if (!decoder.valid() || !decoder.decode(bytes, utf8)) {
        // Without the converter every byte is at least shown as something.
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
