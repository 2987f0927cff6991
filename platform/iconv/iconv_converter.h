#pragma once
// One iconv conversion, for the code page 850 bytes that the program keeps: printed as UTF-8 on a
// queue with filters.

#include <iconv.h>

#include <string>
#include <string_view>

// Not shared between threads: an iconv descriptor keeps shift state.
class IconvConverter {
public:
    IconvConverter(const char* to, const char* from)
        : cd_(iconv_open(to, from)) {}
    ~IconvConverter() {
        if (valid()) {
            iconv_close(cd_);
        }
    }
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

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
