#pragma once
// APhoneWindow, the main window, and the object the profile and evaluation code work on.
//
// The flow of an evaluation:
//   command    the start-up log named on the command line, a log chosen by Open or New
//              (file_commands.cpp: New empties the window first) or applied settings
//              disable Open and New and call runReadThread.
//   read       runReadThread hands readFile to an idle worker of worker_threads.h, never waited
//              for, with its own copies of the log name and the column labels and a working band
//              table that it shares with this window (uTiWork), so a read that outlives the window
//              reads no freed memory.
//   evaluation readFile reads the log and drives a MainWindowView: day lines, totals line, info
//              text, selection, the loaded flag, Print and New enabled.
//   window     MainWindowView carries each of those to the GUI thread through this window's
//              GuiLink, in order, each done when it returns. The destructor revokes the link:
//              a read still running then writes nothing more and is never waited for.
//   printing   PrintAll and PrintDet (printing.cpp) send the lists to the spooler on the GUI
//              thread, taking the lines the lists hold at that moment.
//
// A day chosen in the main list opens the details window (details_window.h; this window's part in
// it is phone_window_details.cpp). Help requests of every window are answered by the help window
// that setupHelp makes (help_window.h).
//
// The profile operations and the defaults are members as well; they delegate to tariff/, with
// this window as their ProfileUi. The settings notebook reaches them as its SettingsOwner.

#include "day_line.h"
#include "model.h"
#include "settings_owner.h"
#include "tariff_profile.h"
#include "trelxdlge.h"

#include <QMainWindow>

#include <map>
#include <memory>
#include <string>

class DetailsFrame;
class GuiLink;
class HelpWindow;
class ListBox;
class MainWindowView;
class MenuBar;
class PrinterContext;
class QGridLayout;
class QLabel;

// The working band table of one read: readFile copies uTiVals into it at its start.
struct WorkTable {
    BandTable bands;
};

// What one read takes from the window when it starts, so that it never reads the window itself.
struct ReadRun {
    std::string fileName;
    ColumnLabels labels;
    std::shared_ptr<WorkTable> table;
    std::shared_ptr<MainWindowView> view;
};

class APhoneWindow : public QMainWindow, public ProfileUi, public SettingsOwner {
    Q_OBJECT

public:
    explicit APhoneWindow(unsigned long id = idMainWindow);
    ~APhoneWindow() override;

    // Starts readFile on isFileName on a worker thread and returns at once. Callers disable
    // Open and New first, so that one read at a time runs.
    void runReadThread();

    // A menu command or the accelerator's; true when it was handled. Dispatched through the
    // table of commands.cpp, one handler a command.
    virtual bool command(int id);
    // A key of the accelerator table: its command, unless its menu item is disabled.
    void acceleratorCommand(int id);
    // A close request (scClose) of the main window or of the details window `window`: closes
    // the details window first. False: the window's own close follows.
    bool systemCommand(int command, const QWidget* window);
    // Enter or a double click in the list of that id; only the main list's, once loaded, count.
    bool enter(int listId);

    // The details window of a day line, filled by a details job on a worker; none when no
    // worker can start.
    void setupDetails(std::string line);
    // 0: the window is about to be closed by the window system; else destroys it. Gives 1.
    int closeDetails(int destroy);

    // The text of a string id in the user resource library; an id the library does not hold
    // gives an empty text. Any thread.
    std::string getDLLStrings(int id) const override;
    // Beeps 750 Hz for 500 ms, then a modal box owned by this window with the text of `id`; the
    // answer 0 to 8. An empty title gives the box this window's title. GUI thread.
    int showMessageBox(const std::string& title, int id, int severity) override;

    // The info area's resting text by string id.
    void setInfoText(int stringId);

    // ProfileUi
    std::string text(int id) const override { return getDLLStrings(id); }
    int showProfileError(const std::string& title, const std::string& text,
                         bool recoverable) override;
    int showMessageBoxAdding(const std::string& title, int id, int severity,
                             const std::string& addition) override;
    int askYesNo(const std::string& title, const std::string& text) override;

    // The tariff model's defaults and profile, delegated to tariff/.
    void setPDefaults(int type) override;
    int testProfile() override;
    int readProfile(int type) override;
    int setAndUpdateProfile(int type) override;
    // SettingsOwner: posts idSettingsChanged to this window, dropped when it goes first.
    void settingsApplied() override;

    // The details frame's list while one is open, else null.
    ListBox* pDetailBox() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The tests' and benchmarks' view of its insides (tests/support/phone_window_insides.h).
    friend class PhoneWindowInsides;
    // The window's views, which carry a read's or a listing's results into its parts.
    friend class MainWindowView;  // day lines, totals line, selection, menu items, loaded flag
    friend class DetailsFrame;    // takes the main list's font and hooks into the help window
    friend class DetailsListView; // enables the menu items of an open details window
    friend class ADetailsFn;      // lists into the open frame with the log's name and labels

    // Window parts, built by the constructor in this order. Each gives true.
    virtual bool setupStatusArea();
    virtual bool setupInfoArea();
    virtual bool setupMenuBar();
    virtual bool setupClient();
    virtual bool setupHelp();

    // The body of the read thread: readFile of evaluation/ on the copies `run` holds, never on
    // this window itself, which may be gone before the read ends.
    static void readFile(const ReadRun& run);

    // Empties the window for another log: the details window, the main list, the totals line,
    // the info text and the loaded flag. The menu stays as it is.
    void clearList();
    // The file dialog until a log that opens is chosen (its read is then started) or the user
    // gives up. Always true.
    virtual bool openFile();
    // A further modeless About box; true (about_window.cpp).
    bool showAbout();

    // A further settings window, whichever are open already; true.
    bool openSettings();

    // The six column and title labels of the string table, into their members.
    void getStrings();
    void setupDefaults();

    // Printing, in printing.cpp. The two commands give true, printed or not: without a printer
    // nothing happens at all.
    bool PrintAll();
    bool PrintDet();
    // 1 when hdcPrinter is open on the default printer, else 0.
    int OpenDefaultPrinterDC();
    bool startDoc();
    // Ends and closes the printout, then says what became of it. Without an open printout the
    // helpers do nothing.
    void endDoc();
    void readAllItems();
    void readAllDItems();
    void printHeader(int id);
    bool printItem(const std::string& line);

    // The column labels of the day and totals lines, which a read takes along.
    ColumnLabels columnLabels() const;

    // The command handlers of the table in commands.cpp; each gives command's result.
    using CommandHandler = bool (APhoneWindow::*)();
    static const std::map<int, CommandHandler>& commandTable();
    bool closeDetailsCommand();
    bool quit();
    bool newFile();
    bool helpContents();
    bool programDescription();
    bool settings();
    bool settingsChanged();

    void openStartupLog();
    void addSeparator(int row);
    void placeCallTypeLabel();

    QGridLayout* frameLayout_ = nullptr;   // status line, client and info area, top to bottom
    QWidget* callTypeExtension_ = nullptr; // the separator line and the label's place
    QWidget* callTypePlace_ = nullptr;     // where the label stands, over the bar
    std::shared_ptr<GuiLink> link_;

    QLabel* pStatusText = nullptr;
    MenuBar* pMenuBar = nullptr;
    ListBox* pListBox = nullptr;
    HelpWindow* pHelpWindow = nullptr;
    // The details frame while one is open, else null: the one record of the details window.
    DetailsFrame* hwnDetails = nullptr;
    std::string isSec;
    std::string isConnect;
    int bLoaded = 0;
    std::string isFileName;
    QLabel* pInfoArea = nullptr;
    QLabel* pCallType = nullptr;
    QWidget* pClientCanvas = nullptr;
    QWidget* pStatusCanvas = nullptr;
    // The working band table of the read started last, shared with its thread.
    std::shared_ptr<WorkTable> uTiWork;
    std::string isCalls;
    std::string isMin;
    std::string isUnits;
    std::string isDetails;
    std::string isDetTitle;
    std::string achDefPrnName;                  // the default printer of the last printout
    std::unique_ptr<PrinterContext> hdcPrinter; // open only within PrintAll or PrintDet
};
