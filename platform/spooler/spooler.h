#pragma once
// The spooler: the user's default printer and a queued printout to it, in place of the window
// system's queued device context and its escapes. The printout is one job holding one plain-text
// document of the bytes as they were written, code page 850. A raw queue receives those bytes
// exactly, for the printer to show in its own code page; a queue with filters receives the same
// text in UTF-8, marked so, since its filters read text as UTF-8 and would garble every character
// beyond ASCII.
//
// An interface, so that the windows' printing is tested with a recorder, and the only code that
// speaks to CUPS is the implementation behind cupsSpooler().

#include <memory>
#include <string>
#include <string_view>

// What became of a printout when its context closed.
struct SpoolResult {
    enum class Outcome {
        handedOver, // the spooler has the job
        notCreated, // no job came about, and nobody is to be told: no scheduler answered
        refused,    // the scheduler answered the job or its document with an error
    };
    Outcome outcome = Outcome::notCreated;
    // For `refused`: CUPS' error when it set one, else the system's error of the connection.
    std::string error;
};

// An open printout on one destination; the escapes in the order a document is spooled.
class PrinterContext {
public:
    virtual ~PrinterContext() = default;
    // Creates the job titled `documentName` and opens its one document; false when refused.
    virtual bool startDoc(const std::string& documentName) = 0;
    // Appends bytes of code page 850 to the document; false when they did not reach the spooler.
    virtual bool rawData(std::string_view bytes) = 0;
    // A page frame: plain text has no frames, so this adds no bytes.
    virtual void newFrame() = 0;
    // Closes the document, which hands the job over.
    virtual void endDoc() = 0;
    // Releases the context; what became of the job. A job left unfinished is cancelled.
    virtual SpoolResult close() = 0;
};

class Spooler {
public:
    virtual ~Spooler() = default;
    // The user's default destination, named whole; empty when none is set, the one set does not
    // exist, or no scheduler answers.
    virtual std::string defaultPrinter() = 0;
    // A context on that destination; null when it does not exist or the scheduler is not there.
    virtual std::unique_ptr<PrinterContext> openQueued(const std::string& printer) = 0;
};

// CUPS: its own lookup of the default (PRINTER, LPDEST, lpoptions, lpadmin -d), with CUPS_SERVER
// honoured.
std::unique_ptr<Spooler> cupsSpooler();

// The spooler every printout uses: the one installed last, else CUPS. Null restores CUPS.
Spooler& spooler();
void setSpooler(Spooler* replacement);
