#include "spooler.h"

#include <cups/cups.h>

#include <iconv.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

// What cupsd itself calls a queue without a driver: it hands every document to the device
// unfiltered. Every other queue runs the document through filters that read text as UTF-8.
// Neither printer-type nor document-format-supported tells the two apart (a raw queue lists
// every format it knows), the make and model does.
constexpr const char* rawMakeAndModel = "Local Raw Printer";
constexpr const char* utf8Text = "text/plain;charset=utf-8";

bool isRawQueue(const cups_dest_t& dest) {
    const char* model = cupsGetOption("printer-make-and-model", dest.num_options, dest.options);
    return model != nullptr && std::strcmp(model, rawMakeAndModel) == 0;
}

// Code page 850 to UTF-8, the characters the screen shows for the bytes. A byte of code page 850
// is one character, so each chunk converts alone.
class Utf8FromCp850 {
public:
    Utf8FromCp850()
        : cd_(iconv_open("UTF-8", "CP850")) {}
    ~Utf8FromCp850() {
        if (valid()) {
            iconv_close(cd_);
        }
    }
    Utf8FromCp850(const Utf8FromCp850&) = delete;
    Utf8FromCp850& operator=(const Utf8FromCp850&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Empty when the bytes do not convert; every byte of code page 850 does.
    std::string operator()(std::string_view bytes) {
        // A character of code page 850 takes at most three bytes of UTF-8.
        std::string text(bytes.size() * 3, '\0');
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        char* out = text.data();
        std::size_t outLeft = text.size();
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            return {};
        }
        text.resize(text.size() - outLeft);
        return text;
    }

private:
    iconv_t cd_;
};

// Why the request on `http` failed: CUPS' own error when it set one for it, else the system's
// error of the connection. A write that meets a closed connection may leave CUPS' status of the
// request before, "successful-ok", which is no reason at all.
std::string failureReason(http_t* http) {
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        return cupsLastErrorString();
    }
    const int error = httpError(http);
    return std::strerror(error != 0 ? error : EIO);
}

// A connection of one's own to the scheduler that CUPS_SERVER or client.conf names now; null when
// none answers.
http_t* connectScheduler() {
    // CUPS keeps the server name from its first use; the one named now is the one to ask.
    cupsSetServer(nullptr);
    return httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000,
                        nullptr);
}

class CupsContext : public PrinterContext {
public:
    CupsContext(http_t* http, std::string destination, bool raw)
        : http_(http)
        , destination_(std::move(destination))
        // Without the converter the bytes go as they stand, which a raw queue takes, as ever.
        , convert_(!raw && toUtf8_.valid()) {}
    ~CupsContext() override { close(); }
    CupsContext(const CupsContext&) = delete;
    CupsContext& operator=(const CupsContext&) = delete;

    bool startDoc(const std::string& documentName) override {
        if (job_ != 0 || ended_) {
            return false;
        }
        job_ = cupsCreateJob(http_, destination_.c_str(), documentName.c_str(), 0, nullptr);
        if (job_ == 0) {
            // A scheduler that went away is as one that was never there; a refusal is told.
            const std::string error = failureReason(http_);
            if (httpReconnect2(http_, 30000, nullptr) != 0) {
                result_.outcome = SpoolResult::Outcome::notCreated;
                ended_ = true;
                return false;
            }
            return fail(error);
        }
        // A raw queue gets the bytes as they stand, for the printer's own code page; filters
        // are told the text's character set, as they read it.
        const char* format = convert_ ? utf8Text : CUPS_FORMAT_TEXT;
        if (cupsStartDocument(http_, destination_.c_str(), job_, documentName.c_str(), format, 1) !=
            HTTP_STATUS_CONTINUE) {
            return fail(failureReason(http_));
        }
        documentOpen_ = true;
        return true;
    }

    bool rawData(std::string_view bytes) override {
        if (!documentOpen_) {
            return false;
        }
        if (bytes.empty()) {
            return true; // an empty chunk would end the document's transfer
        }
        if (!convert_) {
            return write(bytes);
        }
        const std::string text = toUtf8_(bytes);
        return text.empty() ? fail(std::strerror(EILSEQ)) : write(text);
    }

    void newFrame() override {}

    void endDoc() override {
        if (!documentOpen_) {
            return;
        }
        documentOpen_ = false;
        if (cupsFinishDocument(http_, destination_.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
            fail(failureReason(http_));
            return;
        }
        result_.outcome = SpoolResult::Outcome::handedOver;
        ended_ = true;
    }

    SpoolResult close() override {
        if (http_ == nullptr) {
            return result_;
        }
        if (job_ != 0 && result_.outcome != SpoolResult::Outcome::handedOver) {
            // A job without its document would wait at the scheduler for good.
            cupsCancelJob2(http_, destination_.c_str(), job_, 0);
        }
        httpClose(http_);
        http_ = nullptr;
        return result_;
    }

private:
    bool write(std::string_view bytes) {
        if (cupsWriteRequestData(http_, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE) {
            return fail(failureReason(http_));
        }
        return true;
    }

    bool fail(const std::string& error) {
        documentOpen_ = false;
        ended_ = true;
        result_ = {SpoolResult::Outcome::refused, error};
        return false;
    }

    http_t* http_;
    std::string destination_;
    Utf8FromCp850 toUtf8_;
    bool convert_; // a filtered queue: the text goes as UTF-8
    int job_ = 0;
    bool documentOpen_ = false;
    bool ended_ = false; // handed over, refused or given up: nothing more goes out
    SpoolResult result_;
};

class CupsSpooler : public Spooler {
public:
    std::string defaultPrinter() override {
        http_t* http = connectScheduler();
        if (http == nullptr) {
            return {};
        }
        std::string name;
        // A name of NULL asks for CUPS' own default: PRINTER, LPDEST, lpoptions, the server's.
        if (cups_dest_t* dest = cupsGetNamedDest(http, nullptr, nullptr)) {
            name = dest->name;
            cupsFreeDests(1, dest);
        }
        httpClose(http);
        return name;
    }

    std::unique_ptr<PrinterContext> openQueued(const std::string& printer) override {
        if (printer.empty()) {
            return nullptr;
        }
        http_t* http = connectScheduler();
        if (http == nullptr) {
            return nullptr;
        }
        cups_dest_t* dest = cupsGetNamedDest(http, printer.c_str(), nullptr);
        if (dest == nullptr) {
            httpClose(http);
            return nullptr;
        }
        const bool raw = isRawQueue(*dest);
        cupsFreeDests(1, dest);
        return std::make_unique<CupsContext>(http, printer, raw);
    }
};

std::atomic<Spooler*> installedSpooler{nullptr};

} // namespace

std::unique_ptr<Spooler> cupsSpooler() {
    return std::make_unique<CupsSpooler>();
}

Spooler& spooler() {
    static const std::unique_ptr<Spooler> cups = cupsSpooler();
    Spooler* installed = installedSpooler.load();
    return installed != nullptr ? *installed : *cups;
}

void setSpooler(Spooler* replacement) {
    installedSpooler.store(replacement);
}
