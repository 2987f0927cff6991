// Printing the main list and the details list: escape by escape with a recording spooler, and
// byte by byte through a CUPS scheduler of the test's own.

#include "box_answerer.h"
#include "cp850.h"
#include "details_window.h"
#include "list_box.h"
#include "log_lines.h"
#include "menu_bar.h"
#include "private_scheduler.h"
#include "recording_spooler.h"
#include "wait_until.h"
#include "window_fixture.h"

#include "trelxdlge.h"

#include <QLabel>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

namespace {

const std::string title = "TRELX 2.0b Printout of GCP-Telephone Charges";
const std::string goldenLog = TRELVIX_SOURCE_DIR "/tests/golden/LOG03-96.CIS";

// Watches for message boxes while it lives, closes each at once and counts them: for the paths
// that must show none, without a box blocking the test for good.
class BoxWatch {
public:
    BoxWatch() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++shown;
                box->reject();
            }
        });
        timer_.start();
    }
    int shown = 0;

private:
    QTimer timer_;
};

std::vector<std::string> fileLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The bytes of a main-list printout of these day lines and this status text.
std::string mainPrintout(const std::vector<std::string>& days, const std::string& status) {
    std::string bytes = "\r\n" + title + "\r\n\r" + "\r\n\r";
    for (const std::string& day : days) {
        bytes += day + "\n\r";
    }
    return bytes + "\r\nTotals \r\n\r" + status + "\n\r";
}

std::string detailsPrintout(const std::string& detTitle, const std::vector<std::string>& lines) {
    std::string bytes = "\r\n" + title + "\r\n\r" + "\n" + detTitle + "\n\r";
    for (const std::string& line : lines) {
        bytes += line + "\n\r";
    }
    return bytes;
}

// Details lines as the details window holds them, with a byte of code page 850 beyond ASCII.
const std::vector<std::string> detailLines = {
    "03/04/1996 CompuServe   (  95 sec)", "10:00:05   Logon            3 *",
    "10:00:40   Mail check \x81\x84    12", "  2 Calls  202 Min.  0 Sec.   58 Units   6.96 DM"};

class PrintingTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeProfile();
    }

    // A details window, not shown, whose list holds the test's own lines.
    void showDetails(const std::vector<std::string>& lines) {
        isDetTitle(*window) = "Details 03/04/1996";
        hwnDetails(*window) =
            new DetailsFrame(QString::fromStdString(isDetTitle(*window)), *window);
        for (const std::string& line : lines) {
            window->pDetailBox()->append(line);
        }
    }
};

// Escape by escape, as the spooler receives them.

class PrintingEscapes : public PrintingTest {
protected:
    RecordingSpooler spooler;
};

struct MainListCase {
    const char* name;
    std::vector<std::string> days;
    std::string status;
};

class MainListEscapes : public PrintingEscapes, public testing::WithParamInterface<MainListCase> {};

TEST_P(MainListEscapes, TitleEmptyLineDaysTotalsStatusOneFrame) {
    start();
    for (const std::string& day : GetParam().days) {
        pListBox(*window)->append(day);
    }
    pStatusText(*window)->setText(fromCp850(GetParam().status));
    BoxAnswerer answerer("OK");
    EXPECT_TRUE(window->command(idPrint));

    std::vector<std::string> expected = {"start Trelvixes", "raw \r\n" + title + "\r\n\r",
                                         "raw \r\n\r"};
    for (const std::string& day : GetParam().days) {
        expected.push_back("raw " + day + "\n\r");
    }
    expected.insert(expected.end(), {"raw \r\nTotals \r\n\r", "raw " + GetParam().status + "\n\r",
                                     "frame", "end", "close"});
    EXPECT_EQ(spooler.escapes, expected);
    EXPECT_EQ(hdcPrinter(*window), nullptr) << "no printout is left open";
}

INSTANTIATE_TEST_SUITE_P(
    PrintAll, MainListEscapes,
    testing::Values(MainListCase{"two_days_and_totals",
                                 {"03/01/1996:    3 Calls   15 Min. 30 Sec.   68 Units   8.16 DM$",
                                  "03/02/1996:    2 Calls    5 Min. 10 Sec.   15 Units   1.80 DM$"},
                                 "LOG03-96  :    5 Calls   20 Min. 40 Sec.   83 Units   9.96 DM$"},
                    // Values wider than their columns widen their lines, which print whole.
                    MainListCase{
                        "lines_widened_by_their_values",
                        {"03/15/1996: 12345 Calls 2057 Min. 30 Sec. 12345 Units 1234.50 DM",
                         "03/16/1996:    2 Calls    5 Min. 10 Sec.   15 Units  4.50 EUR"},
                        "LOG03-96  :   11 Calls  134 Min. 23 Sec.  393 Units 117.90 EUR"},
                    // What "~New..." and Cancel leave: an empty list and five blanks.
                    MainListCase{"cleared_list", {}, "     "},
                    MainListCase{"code_page_850_as_it_stands",
                                 {"M\x81nchen \x9c\xe1"},
                                 "Stra\xe1"
                                 "e \x84"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PrintingEscapes, AfterTheListsAreClearedTheTotalsAreFiveBlanks) {
    start({"/ENGLISH", goldenLog});
    ASSERT_TRUE(waitUntil([&] { return bLoaded(*window) == 1 && workersRunning() == 0; }));
    clearList(*window); // what "~New..." does before its file dialog
    ASSERT_TRUE(pMenuBar(*window)->isItemEnabled(idPrint));
    BoxAnswerer answerer("OK");
    EXPECT_TRUE(window->command(idPrint));
    EXPECT_EQ(spooler.escapes,
              (std::vector<std::string>{"start Trelvixes", "raw \r\n" + title + "\r\n\r",
                                        "raw \r\n\r", "raw \r\nTotals \r\n\r", "raw      \n\r",
                                        "frame", "end", "close"}));
}

TEST_F(PrintingEscapes, DetailsTitleDetailsTitleLinesOneFrame) {
    start();
    showDetails(detailLines);
    BoxAnswerer answerer("OK");
    EXPECT_TRUE(window->command(idPrintDetails));

    std::vector<std::string> expected = {"start Trelvixes", "raw \r\n" + title + "\r\n\r",
                                         "raw \nDetails 03/04/1996\n\r"};
    for (const std::string& line : detailLines) {
        expected.push_back("raw " + line + "\n\r");
    }
    expected.insert(expected.end(), {"frame", "end", "close"});
    EXPECT_EQ(spooler.escapes, expected);
}

TEST_F(PrintingEscapes, TheBoxIsTitledWithThePrintersWholeName) {
    // Longer than the 32 characters an OS/2 profile entry held: nothing is cut here.
    spooler.defaultName = "Laser_in_the_second_floor_office_by_the_window";
    start();
    std::vector<Beep> beepsWhenShown;
    BoxAnswerer answerer("OK", [&](QMessageBox&) { beepsWhenShown = beeper.beeps(); });
    PrintAll(*window);
    EXPECT_EQ(spooler.opened, std::vector<std::string>{spooler.defaultName});
    EXPECT_EQ(answerer.seen().title, QString::fromStdString(spooler.defaultName));
    EXPECT_EQ(answerer.seen().text, "Ouput spooled to the Printer above");
    EXPECT_EQ(answerer.seen().icon, QMessageBox::NoIcon);
    EXPECT_EQ(answerer.seen().buttons, QStringList{"OK"});
    EXPECT_EQ(answerer.seen().parent, window.get());
    EXPECT_EQ(beepsWhenShown, (std::vector<Beep>{{750, 500}}));
}

struct SilentCase {
    const char* name;
    const char* defaultName;
    bool opens;
    SpoolResult::Outcome outcome;
};

class SilentEscapes : public PrintingEscapes, public testing::WithParamInterface<SilentCase> {};

TEST_P(SilentEscapes, ShowNothingAndReturnTrue) {
    spooler.defaultName = GetParam().defaultName;
    spooler.opens = GetParam().opens;
    spooler.result = {GetParam().outcome, {}};
    start();
    showDetails(detailLines);
    BoxWatch watch;
    EXPECT_TRUE(PrintAll(*window));
    EXPECT_TRUE(PrintDet(*window));
    EXPECT_EQ(watch.shown, 0);
    EXPECT_TRUE(beeper.beeps().empty());
    EXPECT_EQ(hdcPrinter(*window), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    NoPrinter, SilentEscapes,
    testing::Values(SilentCase{"no_default", "", true, SpoolResult::Outcome::handedOver},
                    SilentCase{"no_context", "capture", false, SpoolResult::Outcome::handedOver},
                    SilentCase{"no_job", "capture", true, SpoolResult::Outcome::notCreated}),
    [](const auto& info) { return info.param.name; });

TEST_F(PrintingEscapes, PrintDetailsWithoutADetailsWindowPrintsNothing) {
    start();
    EXPECT_TRUE(window->command(idPrintDetails));
    EXPECT_TRUE(spooler.escapes.empty());
}

// Through a scheduler of the test's own, into the captured queue.

class PrintingThroughCups : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        scheduler = std::make_unique<PrivateScheduler>();
        REQUIRE_SCHEDULER(*scheduler);
    }

    void TearDown() override {
        PrintingTest::TearDown();
        scheduler.reset();
    }

    void startLoaded(const std::string& log) {
        start({"/ENGLISH", log});
        ASSERT_TRUE(waitUntil([&] { return bLoaded(*window) == 1 && workersRunning() == 0; }));
    }

    std::unique_ptr<PrivateScheduler> scheduler;
};

TEST_F(PrintingThroughCups, TheEvaluatedMonthArrivesByteForByte) {
    startLoaded(goldenLog);
    // The day lines and totals line of this log, as they are known to be.
    std::vector<std::string> days = fileLines(TRELVIX_SOURCE_DIR "/tests/golden/LOG03-96.0.out");
    ASSERT_FALSE(days.empty());
    const std::string totals = days.back();
    days.pop_back();

    std::vector<Beep> beepsWhenShown;
    BoxAnswerer answerer("OK", [&](QMessageBox&) { beepsWhenShown = beeper.beeps(); });
    EXPECT_TRUE(window->command(idPrint));
    EXPECT_EQ(answerer.seen().title, "capture");
    EXPECT_EQ(answerer.seen().text, "Ouput spooled to the Printer above");
    EXPECT_EQ(beepsWhenShown, (std::vector<Beep>{{750, 500}}));

    ASSERT_TRUE(scheduler->waitForJobs(1));
    EXPECT_EQ(scheduler->printout(), mainPrintout(days, totals));
    EXPECT_EQ(scheduler->titles(), std::vector<std::string>{"Trelvixes"});
}

TEST_F(PrintingThroughCups, TheDetailsArriveByteForByte) {
    start();
    showDetails(detailLines);
    BoxAnswerer answerer("OK");
    EXPECT_TRUE(window->command(idPrintDetails));
    EXPECT_EQ(answerer.seen().text, "Ouput spooled to the Printer above");
    ASSERT_TRUE(scheduler->waitForJobs(1));
    EXPECT_EQ(scheduler->printout(), detailsPrintout("Details 03/04/1996", detailLines));
    EXPECT_EQ(scheduler->titles(), std::vector<std::string>{"Trelvixes"});
}

TEST_F(PrintingThroughCups, TheDetailsWindowsListArrivesByteForByte) {
    startLoaded(goldenLog);
    pListBox(*window)->select(0);
    ASSERT_TRUE(window->enter(idMainList));
    // "Print Details" is enabled once the listing is complete.
    ASSERT_TRUE(waitUntil([&] { return pMenuBar(*window)->isItemEnabled(idPrintDetails); }));
    BoxAnswerer answerer("OK");
    EXPECT_TRUE(window->command(idPrintDetails));
    EXPECT_EQ(answerer.seen().text, "Ouput spooled to the Printer above");
    ASSERT_TRUE(scheduler->waitForJobs(1));
    const std::vector<std::string> lines =
        fileLines(TRELVIX_SOURCE_DIR "/tests/golden/LOG03-96.details-0.out");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(scheduler->printout(), detailsPrintout("Details 03/01/1996", lines));
}

// CUPS' own spooler, with the scheduler stopped once `after` lines of a printout have gone out:
// the scheduler dies in the middle of the job, at the same point every run.
class StoppingSpooler : public Spooler {
public:
    StoppingSpooler(PrivateScheduler& scheduler, int after)
        : scheduler_(scheduler)
        , after_(after) {
        setSpooler(this);
    }
    ~StoppingSpooler() override { setSpooler(nullptr); }

    std::string defaultPrinter() override { return cups_->defaultPrinter(); }
    std::unique_ptr<PrinterContext> openQueued(const std::string& printer) override {
        auto context = cups_->openQueued(printer);
        return context ? std::make_unique<Context>(*this, std::move(context)) : nullptr;
    }

private:
    class Context : public PrinterContext {
    public:
        Context(StoppingSpooler& owner, std::unique_ptr<PrinterContext> cups)
            : owner_(owner)
            , cups_(std::move(cups)) {}
        bool startDoc(const std::string& name) override { return cups_->startDoc(name); }
        bool rawData(std::string_view bytes) override {
            if (++owner_.sent_ == owner_.after_) {
                owner_.scheduler_.stop();
            }
            return cups_->rawData(bytes);
        }
        void newFrame() override { cups_->newFrame(); }
        void endDoc() override { cups_->endDoc(); }
        SpoolResult close() override { return cups_->close(); }

    private:
        StoppingSpooler& owner_;
        std::unique_ptr<PrinterContext> cups_;
    };

    PrivateScheduler& scheduler_;
    int after_;
    int sent_ = 0;
    std::unique_ptr<Spooler> cups_ = cupsSpooler();
};

TEST_F(PrintingThroughCups, ASchedulerGoneInTheMiddleOfALargePrintoutIsToldWithTheReason) {
    start();
    // Three thousand days, some 190 kilobytes: far more than CUPS gathers before it sends.
    for (int day = 0; day < 3000; ++day) {
        pListBox(*window)->append("03/01/1996:    3 Calls   15 Min. 30 Sec.   68 Units   8.16 DM");
    }
    StoppingSpooler stopping(*scheduler, 100);
    std::vector<Beep> beepsWhenShown;
    BoxAnswerer answerer("OK", [&](QMessageBox&) { beepsWhenShown = beeper.beeps(); });
    EXPECT_TRUE(window->command(idPrint));
    ASSERT_FALSE(scheduler->running());
    EXPECT_EQ(answerer.seen().title, "capture");
    EXPECT_EQ(answerer.seen().text.toStdString(), std::strerror(EPIPE))
        << "the broken connection's own error, never a stale successful-ok, never spooled";
    EXPECT_EQ(answerer.seen().icon, QMessageBox::Critical);
    EXPECT_EQ(answerer.seen().buttons, QStringList{"OK"});
    EXPECT_EQ(beepsWhenShown, (std::vector<Beep>{{750, 500}}));
    EXPECT_EQ(scheduler->printout(), "");
    EXPECT_EQ(hdcPrinter(*window), nullptr);
}

struct UnreachableCase {
    const char* name;
    const char* command; // run against the scheduler first; empty: none
    const char* printer; // PRINTER, empty: unset
    bool stopScheduler;
};

class UnreachablePrinter : public PrintingThroughCups,
                           public testing::WithParamInterface<UnreachableCase> {};

TEST_P(UnreachablePrinter, PrintsAndShowsNothing) {
    const UnreachableCase& c = GetParam();
    if (*c.command != '\0') {
        ASSERT_EQ(scheduler->run(c.command), 0);
    }
    if (*c.printer != '\0') {
        scheduler->setEnvironment("PRINTER", c.printer);
    }
    if (c.stopScheduler) {
        scheduler->stop();
    }
    startLoaded(goldenLog);
    showDetails(detailLines);
    BoxWatch watch;
    EXPECT_TRUE(window->command(idPrint));
    EXPECT_TRUE(window->command(idPrintDetails));
    EXPECT_EQ(watch.shown, 0);
    EXPECT_TRUE(beeper.beeps().empty());
    EXPECT_EQ(scheduler->printout(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Silent, UnreachablePrinter,
    testing::Values(UnreachableCase{"no_default_printer", "lpadmin -x capture", "", false},
                    UnreachableCase{"default_does_not_exist", "", "nonesuch", false},
                    UnreachableCase{"no_scheduler", "", "", true}),
    [](const auto& info) { return info.param.name; });

TEST_F(PrintingThroughCups, AQueueThatRejectsJobsIsNotReportedAsSpooled) {
    ASSERT_EQ(scheduler->run("cupsreject capture"), 0);
    startLoaded(goldenLog);
    std::vector<Beep> beepsWhenShown;
    BoxAnswerer answerer("OK", [&](QMessageBox&) { beepsWhenShown = beeper.beeps(); });
    EXPECT_TRUE(window->command(idPrint));
    EXPECT_EQ(answerer.seen().title, "capture");
    EXPECT_TRUE(answerer.seen().text.contains("not accepting jobs"))
        << answerer.seen().text.toStdString();
    EXPECT_EQ(answerer.seen().icon, QMessageBox::Critical);
    EXPECT_EQ(answerer.seen().buttons, QStringList{"OK"});
    EXPECT_EQ(beepsWhenShown, (std::vector<Beep>{{750, 500}}));
    EXPECT_EQ(scheduler->output("lpstat -o"), "") << "no job is left behind";
}

TEST_F(PrintingThroughCups, WhileAReadFillsTheListTheLinesItHoldsThenArriveWhole) {
    // Forty days, then a record whose hours lie in no band: the read thread waits for its box,
    // and the list holds the forty days while the box is up. Printing then, from inside the box,
    // is printing in the middle of the read; more days follow once it is answered.
    const std::string log =
        logline::manyDays(40, 2) +
        logline::record("02/13/1990", "25:10:00", "25:12:00", "   2", "00") + "\n" +
        logline::record("02/14/1990", "11:00:00", "11:01:30", "   1", "30") + "\n" +
        logline::record("02/15/1990", "11:00:00", "11:01:30", "   1", "30") + "\n";
    std::vector<std::string> listed;
    std::string status;
    QString spooledText;
    int loadedWhenPrinted = -1;
    BoxAnswerer recordBox("Retry", [&](QMessageBox&) {
        listed = pListBox(*window)->lines();
        status = toCp850(pStatusText(*window)->text());
        loadedWhenPrinted = bLoaded(*window);
        BoxAnswerer spooledBox("OK");
        window->command(idPrint);
        spooledText = spooledBox.seen().text;
    });
    start({"/ENGLISH", writeFile("LOG01-90.CIS", log)});
    ASSERT_TRUE(waitUntil([&] { return bLoaded(*window) == 1 && workersRunning() == 0; }));
    ASSERT_TRUE(recordBox.seen().shown);
    EXPECT_EQ(loadedWhenPrinted, 0) << "printed while the read was running";
    EXPECT_EQ(listed.size(), 40u);
    EXPECT_GT(pListBox(*window)->count(), 40) << "the read went on after the printout";
    EXPECT_EQ(spooledText, "Ouput spooled to the Printer above");
    ASSERT_TRUE(scheduler->waitForJobs(1));
    EXPECT_EQ(scheduler->printout(), mainPrintout(listed, status));
}

// Through the distribution's text-to-PDF filters (cups-filters' texttopdf), read back from the
// PDF with pdftotext.

const std::string pdfDriver = "/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd";

class PrintingThroughFilters : public PrintingThroughCups {
protected:
    void SetUp() override {
        PrintingThroughCups::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        if (!std::filesystem::exists(pdfDriver) || scheduler->run("command -v pdftotext") != 0) {
            GTEST_SKIP() << "cups-filters or poppler-utils is not installed (scripts/install-deps "
                            "installs them)";
        }
        // The program's printout, the screen's text as a user's UTF-8 file, and a key.
        for (const char* queue : {"pdf", "pdfscreen", "pdfkey"}) {
            ASSERT_TRUE(scheduler->addQueue(queue, pdfDriver));
        }
        ASSERT_EQ(scheduler->run("lpadmin -d pdf"), 0);
    }

    // Prints `text` as a UTF-8 file to `queue` with lp, as any user's text; what pdftotext reads
    // of the PDF that arrives.
    QString printedFile(const char* queue, const QString& text) {
        const std::string file = writeFile(std::string(queue) + ".txt", text.toStdString() + "\n");
        EXPECT_EQ(scheduler->run("lp -d " + std::string(queue) + " '" + file + "'"), 0);
        EXPECT_TRUE(scheduler->waitForJobs(1, queue));
        return pdfText(queue);
    }

    QString pdfText(const std::string& file) const {
        return QString::fromUtf8(scheduler->output("pdftotext -layout '" +
                                                   scheduler->printoutPath(file).string() + "' -"));
    }

    // texttopdf embeds its font without a table of the characters, so pdftotext gives each
    // glyph's number for a character, and a few of those numbers read as blanks. A key job
    // through the same filters, of the letters, digits and characters beyond ASCII of `shown`,
    // says which glyph stands for which of them (between bars: pdftotext drops a line's blanks
    // at its ends).
    QString readBack(const QString& printed, const QString& shown) {
        QString key = "|";
        for (const QChar c : std::set<QChar>(shown.begin(), shown.end())) {
            if (c.isLetterOrNumber() || c.unicode() > 127) {
                key += c;
            }
        }
        key += '|';
        QString glyphs;
        for (const QString& line : printedFile("pdfkey", key).split('\n')) {
            if (line.trimmed().size() > glyphs.size()) {
                glyphs = line.trimmed();
            }
        }
        EXPECT_EQ(glyphs.size(), key.size()) << "one glyph a character";
        std::map<QChar, QChar> characterOf;
        for (qsizetype i = 0; i < std::min(glyphs.size(), key.size()); ++i) {
            characterOf[glyphs[i]] = key[i];
        }
        QString text;
        for (const QChar glyph : printed) {
            const auto found = characterOf.find(glyph);
            text += found != characterOf.end() ? found->second : glyph;
        }
        return text;
    }

    // The lines that hold something, without their trailing blanks: page breaks and the
    // spacing of empty lines are the filters' own.
    static std::vector<std::string> filled(const QString& text) {
        std::vector<std::string> lines;
        for (QString line : QString(text).replace('\f', '\n').split('\n')) {
            while (line.endsWith(' ')) {
                line.chop(1);
            }
            if (!line.isEmpty()) {
                lines.push_back(line.toStdString());
            }
        }
        return lines;
    }

    static QStringList shown(const ListBox& list) {
        QStringList lines;
        for (int row = 0; row < list.count(); ++row) {
            lines << list.model()->index(row, 0).data().toString();
        }
        return lines;
    }

    // The printout has the glyphs of the screen's text through the same filters, line by line.
    void expectPrintedAsShown(const QStringList& screen) {
        const QString printed = pdfText("pdf");
        EXPECT_EQ(filled(printed), filled(printedFile("pdfscreen", screen.join('\n'))));
        const QString read = readBack(printed, screen.join('\n'));
        for (const QString& line : screen) {
            for (const QString& word : line.split(' ', Qt::SkipEmptyParts)) {
                if (std::any_of(word.begin(), word.end(), [](QChar c) { return c > QChar(127); })) {
                    EXPECT_TRUE(read.contains(word)) << word.toStdString() << " in\n"
                                                     << read.toStdString();
                }
            }
        }
    }
};

TEST_F(PrintingThroughFilters, ADetailsLineBeyondAsciiPrintsAsShown) {
    start();
    showDetails({"03/04/1996 CompuServe   (  95 sec)",
                 "10:00:40   B\x81"
                 "cher\x84 \x9c       12",
                 "  2 Calls  202 Min.  0 Sec.   58 Units   6.96 \x9c"});
    BoxAnswerer answerer("OK");
    EXPECT_TRUE(window->command(idPrintDetails));
    EXPECT_EQ(answerer.seen().title, "pdf");
    EXPECT_EQ(answerer.seen().text, "Ouput spooled to the Printer above");
    ASSERT_TRUE(scheduler->waitForJobs(1, "pdf"));

    const QStringList screen = QStringList{QString::fromStdString(title), "Details 03/04/1996"} +
                               shown(*window->pDetailBox());
    ASSERT_EQ(screen[3], "10:00:40   Bücherä £       12");
    expectPrintedAsShown(screen);
}

TEST_F(PrintingThroughFilters, TheMonthInACurrencyBeyondAsciiPrintsAsShown) {
    // The pound sign, byte 156 of code page 850, after every charge.
    QuietProfileUi ui(application::userResourceLibrary());
    setupDefaults(ui);
    isCurr = std::string("\x9c");
    setProfile(ui);
    startLoaded(goldenLog);
    ASSERT_TRUE(pStatusText(*window)->text().endsWith(" £"));
    BoxAnswerer answerer("OK");
    EXPECT_TRUE(window->command(idPrint));
    EXPECT_EQ(answerer.seen().text, "Ouput spooled to the Printer above");
    ASSERT_TRUE(scheduler->waitForJobs(1, "pdf"));

    expectPrintedAsShown(QStringList{QString::fromStdString(title)} + shown(*pListBox(*window)) +
                         QStringList{"Totals ", pStatusText(*window)->text()});
}

} // namespace
