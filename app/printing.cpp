// APhoneWindow's printing: "~Print" and "Print Details" to the default printer, synchronously on
// the GUI thread.

#include "printing.h"

#include "beep.h"
#include "cp850.h"
#include "list_box.h"
#include "message_box.h"
#include "phone_window.h"
#include "spooler.h"

#include <QLabel>

#include <vector>

namespace printout {

std::string line(std::string_view text) {
    std::string bytes(text);
    bytes += "\n\r";
    return bytes;
}

std::string header(std::string_view text) {
    std::string bytes = "\r\n";
    bytes += text;
    bytes += '\r';
    return bytes;
}

} // namespace printout

namespace {

// The lines of a list as they stand now: a re-read may append to the main list later, between
// batches, never in the middle of a line.
std::vector<std::string> linesOf(const ListBox* list) {
    return list != nullptr ? list->lines() : std::vector<std::string>{};
}

} // namespace

bool APhoneWindow::PrintAll() {
    if (OpenDefaultPrinterDC() != 1) {
        return true;
    }
    startDoc();
    printHeader(idsPrintTitle);
    printItem("\r");
    readAllItems();
    printHeader(idsTotals);
    printItem(toCp850(pStatusText->text()));
    endDoc();
    return true;
}

bool APhoneWindow::PrintDet() {
    if (pDetailBox() == nullptr) {
        return true; // no details window: nothing to print
    }
    if (OpenDefaultPrinterDC() != 1) {
        return true;
    }
    startDoc();
    readAllDItems();
    endDoc();
    return true;
}

int APhoneWindow::OpenDefaultPrinterDC() {
    // The name whole, as CUPS has it: it titles the closing box.
    achDefPrnName = spooler().defaultPrinter();
    if (achDefPrnName.empty()) {
        return 0;
    }
    hdcPrinter = spooler().openQueued(achDefPrnName);
    return hdcPrinter != nullptr ? 1 : 0;
}

bool APhoneWindow::startDoc() {
    return hdcPrinter != nullptr && hdcPrinter->startDoc(printout::documentName);
}

void APhoneWindow::endDoc() {
    if (hdcPrinter == nullptr) {
        return;
    }
    hdcPrinter->newFrame();
    hdcPrinter->endDoc();
    const SpoolResult result = hdcPrinter->close();
    hdcPrinter.reset();
    switch (result.outcome) {
    case SpoolResult::Outcome::handedOver:
        showMessageBox(achDefPrnName, idsSpooled, 0);
        break;
    case SpoolResult::Outcome::refused:
        // Not "spooled": the printout went nowhere, and the user is told why in CUPS' words.
        messageBeep();
        ::showMessageBox(this, QString::fromStdString(achDefPrnName),
                         QString::fromStdString(result.error), 4);
        break;
    case SpoolResult::Outcome::notCreated:
        break; // as without a printer: nothing to tell
    }
}

void APhoneWindow::readAllItems() {
    for (const std::string& line : linesOf(pListBox)) {
        printItem(line);
    }
}

void APhoneWindow::readAllDItems() {
    printHeader(idsPrintTitle);
    printItem("\n" + isDetTitle);
    for (const std::string& line : linesOf(pDetailBox())) {
        printItem(line);
    }
}

void APhoneWindow::printHeader(int id) {
    printItem(printout::header(getDLLStrings(id)));
}

bool APhoneWindow::printItem(const std::string& line) {
    return hdcPrinter != nullptr && hdcPrinter->rawData(printout::line(line));
}
