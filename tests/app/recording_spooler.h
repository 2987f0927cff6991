/*
 * Sets itself as the spooler through setSpooler on construction and clears it on destruction. Each
 * destination passed to openQueued is logged in opened. While opens is true, openQueued hands back
 * a Context that writes one entry to escapes for each call made on it, and its close returns
 * result. A Context holds a reference to its spooler, so the spooler must outlive every Context it
 * returns.
 */
#pragma once
// A spooler that records every escape of a printout, installed while it lives.

#include "spooler.h"

#include <memory>
#include <string>
#include <vector>

class RecordingSpooler : public Spooler {
public:
    RecordingSpooler() { setSpooler(this); }
    ~RecordingSpooler() override { setSpooler(nullptr); }

    std::string defaultPrinter() override { return defaultName; }

    std::unique_ptr<PrinterContext> openQueued(const std::string& printer) override {
        opened.push_back(printer);
        // The destination is logged before this check, so a refused open still shows up in opened.
        if (!opens) {
            return nullptr;
        }
        return std::make_unique<Context>(*this);
    }

    std::string defaultName = "capture";
    bool opens = true;
    // close returns this by value, as it stands at the time of each close call.
    SpoolResult result{SpoolResult::Outcome::handedOver, {}};
    std::vector<std::string> opened;  // the destinations asked for
    std::vector<std::string> escapes; // "start Trelvixes", "raw <bytes>", "frame", "end", "close"

private:
    class Context : public PrinterContext {
    public:
        explicit Context(RecordingSpooler& owner)
            : owner_(owner) {}
        bool startDoc(const std::string& name) override {
            owner_.escapes.push_back("start " + name);
            return true;
        }
        bool rawData(std::string_view bytes) override {
            owner_.escapes.push_back("raw " + std::string(bytes));
            return true;
        }
        void newFrame() override { owner_.escapes.push_back("frame"); }
        void endDoc() override { owner_.escapes.push_back("end"); }
        SpoolResult close() override {
            owner_.escapes.push_back("close");
            return owner_.result;
        }

    private:
        RecordingSpooler& owner_;
    };
};
