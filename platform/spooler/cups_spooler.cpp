#include "spooler.h"

#include <cups/cups.h>

#include <sys/socket.h>

#include <atomic>

namespace {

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
    CupsContext(http_t* http, std::string destination)
        : http_(http)
        , destination_(std::move(destination)) {}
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
            const std::string error = cupsLastErrorString();
            if (httpReconnect2(http_, 30000, nullptr) != 0) {
                result_.outcome = SpoolResult::Outcome::notCreated;
                ended_ = true;
                return false;
            }
            return fail(error);
        }
        if (cupsStartDocument(http_, destination_.c_str(), job_, documentName.c_str(),
                              CUPS_FORMAT_TEXT, 1) != HTTP_STATUS_CONTINUE) {
            return fail(cupsLastErrorString());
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
        if (cupsWriteRequestData(http_, bytes.data(), bytes.size()) != HTTP_STATUS_CONTINUE) {
            return fail(cupsLastErrorString());
        }
        return true;
    }

    void newFrame() override {}

    void endDoc() override {
        if (!documentOpen_) {
            return;
        }
        documentOpen_ = false;
        if (cupsFinishDocument(http_, destination_.c_str()) > IPP_STATUS_OK_EVENTS_COMPLETE) {
            fail(cupsLastErrorString());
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
    bool fail(const std::string& error) {
        documentOpen_ = false;
        ended_ = true;
        result_ = {SpoolResult::Outcome::refused, error};
        return false;
    }

    http_t* http_;
    std::string destination_;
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
        cupsFreeDests(1, dest);
        return std::make_unique<CupsContext>(http, printer);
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
