#pragma once
// What the tests and benchmarks reach of the main window beyond what its callers use: its parts,
// the labels and flags it keeps for itself, the printout, and the steps a test drives directly. A
// friend of APhoneWindow; a fixture derives from it to call these unqualified.

#include "phone_window.h"

#include <QLabel>

#include <memory>
#include <string>

class PhoneWindowInsides {
public:
    static QLabel* pStatusText(const APhoneWindow& w) { return w.pStatusText; }
    static MenuBar* pMenuBar(const APhoneWindow& w) { return w.pMenuBar; }
    static ListBox* pListBox(const APhoneWindow& w) { return w.pListBox; }
    static HelpWindow* pHelpWindow(const APhoneWindow& w) { return w.pHelpWindow; }
    static DetailsFrame*& hwnDetails(APhoneWindow& w) { return w.hwnDetails; }
    static const std::string& isSec(const APhoneWindow& w) { return w.isSec; }
    static const std::string& isConnect(const APhoneWindow& w) { return w.isConnect; }
    static int& bLoaded(APhoneWindow& w) { return w.bLoaded; }
    static std::string& isFileName(APhoneWindow& w) { return w.isFileName; }
    static QLabel* pCallType(const APhoneWindow& w) { return w.pCallType; }
    static QLabel* pInfoArea(const APhoneWindow& w) { return w.pInfoArea; }
    static int bDetails(const APhoneWindow& w) { return w.hwnDetails != nullptr ? 1 : 0; }
    static std::string& isDetTitle(APhoneWindow& w) { return w.isDetTitle; }
    static const std::unique_ptr<PrinterContext>& hdcPrinter(const APhoneWindow& w) {
        return w.hdcPrinter;
    }

    static ColumnLabels columnLabels(const APhoneWindow& w) { return w.columnLabels(); }
    static void clearList(APhoneWindow& w) { w.clearList(); }
    static bool PrintAll(APhoneWindow& w) { return w.PrintAll(); }
    static bool PrintDet(APhoneWindow& w) { return w.PrintDet(); }

    // The column and title labels, to be chosen in a table of cases.
    using Label = std::string APhoneWindow::*;
    static constexpr Label callsLabel = &APhoneWindow::isCalls;
    static constexpr Label minLabel = &APhoneWindow::isMin;
    static constexpr Label secLabel = &APhoneWindow::isSec;
    static constexpr Label unitsLabel = &APhoneWindow::isUnits;
    static constexpr Label detailsLabel = &APhoneWindow::isDetails;
    static constexpr Label connectLabel = &APhoneWindow::isConnect;
};
