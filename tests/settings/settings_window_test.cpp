/*
 * Drives the settings window inside a full main window built on a default profile. The tests check
 * what each page turn reads into the tariff model, what Apply stores in TRELX.INI and in memory,
 * and what closing without Apply puts back. They also cover how the main window answers the
 * announced change. SettingsTest writes the profile and builds the main window with startMain,
 * opens settings through the idSettings command, and calls settled after every turn or press, so
 * posted work has run before a check. Parameterised suites go through page turns, refused values,
 * holiday entries, ways of closing and F1 help.
 */
#include "box_answerer.h"
#include "combo_box.h"
#include "cp850.h"
#include "dialog_window.h"
#include "help_window.h"
#include "list_box.h"
#include "log_lines.h"
#include "menu_bar.h"
#include "page_values.h"
#include "profile_file.h"
#include "read_file.h"
#include "settings_insides.h"
#include "settings_window.h"
#include "spin_button.h"
#include "test_views.h"
#include "trelxdlge.h"
#include "wait_until.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <fstream>

// Texts in failure messages as they read.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// A log file from the source tree's samples, for the tests that need a loaded and evaluated log.
const std::string sampleLog = std::string(TRELVIX_SOURCE_DIR) + "/samples/LOG03-96.CIS";

// The main window, counting the announcements of applied settings it is given.
class CountingPhoneWindow : public APhoneWindow {
public:
    // Counts each idSettingsChanged, then hands every id on to APhoneWindow, so the main window
    // still acts on the announcement.
    bool command(int id) override {
        if (id == idSettingsChanged) {
            ++settingsChanged;
        }
        return APhoneWindow::command(id);
    }
    int settingsChanged = 0;
};

// Each helper opens TRELX.INI afresh, so it sees what is on disk at that moment rather than what
// the window holds.
long profileInteger(const std::string& section, const std::string& key) {
    return Profile("TRELX.INI").integerWithKey(key, section);
}
std::string profileText(const std::string& section, const std::string& key) {
    return Profile("TRELX.INI").elementWithKey(key, section);
}
void writeProfileInteger(const std::string& section, const std::string& key, long value) {
    Profile("TRELX.INI").addOrReplaceElementWithKey(key, value, section);
}

class SettingsTest : public WindowTest, protected SettingsInsides {
protected:
    // A complete profile of the defaults with `callType` selected, and a main window on it.
    void startMain(unsigned callType = ctLongDist, std::vector<std::string> arguments = {}) {
        // The profile is written before the main window exists, so the window starts on it.
        writeProfile(callType);
        // The program name goes first, where scanCommandLine and setArguments expect argv[0].
        arguments.insert(arguments.begin(), "TRELVIX");
        application::setArguments(arguments);
        cArg = scanCommandLine(arguments).cArg;
        // main keeps a typed pointer for counting, while WindowTest's window takes ownership.
        auto counting = std::make_unique<CountingPhoneWindow>();
        main = counting.get();
        window = std::move(counting);
    }

    // A settings window as "~Settings..." opens it, once its first page turn is handled.
    ASettingsWindow* openSettings() {
        // hwnset is read right after the command. It names the newest settings window, so the one
        // just opened.
        EXPECT_TRUE(window->command(idSettings));
        ASettingsWindow* settings = hwnset;
        EXPECT_NE(settings, nullptr);
        // The first page turn is posted, so it has run only after this.
        settled();
        return settings;
    }

    // Lets every posted page turn, close and announcement run.
    static void settled() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }

    static void turn(ASettingsWindow* settings, PageHandle page) {
        notebook(settings)->turnToPage(page);
        settled();
    }

    // A button of the button bar, or Add and Delete of the Holidays page.
    static QPushButton* button(ASettingsWindow* settings, int id) {
        // Tries the button bar first. An id it lacks is looked up on the Holidays page, which
        // holds Add and Delete.
        if (QPushButton* bar = buttonFrame(settings)->pushButton(id)) {
            return bar;
        }
        auto* page = qobject_cast<DialogWindow*>(
            notebook(settings)->pageWindow(pageHandle(settings, ctHolidays)));
        return page->pushButton(id);
    }

    static void press(ASettingsWindow* settings, int id) {
        button(settings, id)->click();
        settled();
    }

    // What a user types into a field that had the focus.
    static void type(QWidget* field, const QString& text) {
        // The focus, then select-all on a spin button or line edit, so the typed text replaces the
        // old text instead of being appended to it.
        field->setFocus();
        if (auto* spin = qobject_cast<SpinButton*>(field)) {
            spin->selectAll();
        } else if (auto* entry = qobject_cast<QLineEdit*>(field)) {
            entry->selectAll();
        }
        QTest::keyClicks(field, text);
    }

    // Gives -1 when the spin button holds no number, for example when its text is empty.
    static int spinValue(SpinButton* spin) { return spin->currentNumber().value_or(-1); }

    CountingPhoneWindow* main = nullptr;
};

TEST_F(SettingsTest, FrameAndTabsAsTheWindowComesUp) {
    startMain(ctRegion2);
    ASettingsWindow* settings = openSettings();
    EXPECT_EQ(settings->windowTitle(), "Trelvix  2.0b - Settings");
    EXPECT_EQ(settings->size(), QSize(500, 430));
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(settings->parentWidget(), main) << "owned by the main window";
    EXPECT_FALSE(settings->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(settings->windowFlags() & Qt::WindowMinimizeButtonHint);

    Notebook* notebook = SettingsInsides::notebook(settings);
    QStringList texts;
    std::string kinds;
    std::string statusLines;
    // One letter per page, in tab order: 'M' marks a major tab and 'm' a minor one, 's' a page
    // with a status line. "MmmmmmM" thus makes Calltypes and Holidays the major tabs.
    for (PageHandle page : notebook->pages()) {
        const PageSettings s = notebook->pageSettings(page);
        texts << s.tabText;
        kinds += s.tab == PageSettings::Tab::Major ? 'M' : 'm';
        statusLines += s.statusLine ? 's' : '-';
    }
    EXPECT_EQ(texts, QStringList({"Calltypes", "Long Dist.", "Region I", "Region II", "Local",
                                  "Provider", "Holidays"}));
    EXPECT_EQ(kinds, "MmmmmmM");
    EXPECT_EQ(statusLines, "-ssssss");
    EXPECT_EQ(notebook->pages(),
              (std::vector<PageHandle>{
                  pageHandle(settings, ctCallSettings), pageHandle(settings, ctLongDist),
                  pageHandle(settings, ctRegion1), pageHandle(settings, ctRegion2),
                  pageHandle(settings, ctLocal), pageHandle(settings, ctProvider),
                  pageHandle(settings, ctHolidays)}));
    // The four zone tabs share one page window, so a turn among them changes only what that page
    // shows.
    QWidget* timing = notebook->pageWindow(pageHandle(settings, ctLongDist));
    for (PageHandle zone : {pageHandle(settings, ctRegion1), pageHandle(settings, ctRegion2),
                            pageHandle(settings, ctLocal)}) {
        EXPECT_EQ(notebook->pageWindow(zone), timing);
    }
    // A major tab is 80 by 30 and a minor tab 80 by 25.
    EXPECT_EQ(notebook->tabRect(pageHandle(settings, ctCallSettings)).size(), QSize(80, 30));
    EXPECT_EQ(notebook->tabRect(pageHandle(settings, ctLocal)).size(), QSize(80, 25));

    // On top: Calltypes with the radio button of the profile's call type; the focus in the
    // notebook; the button bar a strip over the full width below it.
    EXPECT_EQ(checkTop(settings), ctCallSettings);
    EXPECT_TRUE(callRadio(settings, 1)->isChecked()) << "Region II";
    // Accepted when the window is not active, because the focus cannot be checked unless the
    // window is active.
    EXPECT_TRUE(notebook->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == notebook || !settings->isActiveWindow());
    EXPECT_EQ(buttonFrame(settings)->width(), settings->width());
    EXPECT_GE(buttonFrame(settings)->y(), notebook->geometry().bottom());
    // The notebook takes about nine tenths of the window's height, within 0.02.
    EXPECT_NEAR(notebook->height() / double(settings->height()), 0.9, 0.02);
}

TEST_F(SettingsTest, SpinButtonsTakeTheirRangesAndLimits) {
    startMain();
    ASettingsWindow* settings = openSettings();
    // max is the top of the range. limit is the number of characters the field takes, so 1440
    // needs 4 and 9 needs 1.
    struct Case {
        SpinButton* spin;
        int max;
        int limit;
    };
    // Timing indices 0 and 9 are hours, 16 is a seconds field and 31 a single digit. The provider
    // spins are picked by their dxSpin index.
    const Case cases[] = {{timeSpin(settings, 0), 24, 2},    {timeSpin(settings, 9), 24, 2},
                          {timeSpin(settings, 16), 1440, 4}, {timeSpin(settings, 31), 9, 1},
                          {rateField(settings), 300, 3},     {dxSpin(settings, 0), 999, 3},
                          {dxSpin(settings, 6), 50, 2},      {dxSpin(settings, 10), 9, 1},
                          {dxSpin(settings, 11), 99, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.spin->minimum(), 0);
        EXPECT_EQ(c.spin->maximum(), c.max);
        EXPECT_EQ(c.spin->limit(), c.limit);
    }
    EXPECT_EQ(currencyField(settings)->maxLength(), 3);
}

// The page-turn table: which radio button, which section is read into the model, what is shown.
struct TurnCase {
    const char* name;
    unsigned callType;    // of the profile
    int page;             // the CallType of the page
    int radio;            // pCallRB index selected afterwards; -1: as before the turn
    unsigned unitSeconds; // the P1 unit length the model and the page then hold
};

// Each TurnCase gives a profile type, a page to turn to and what must be shown afterwards.
class PageTurn : public SettingsTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(PageTurn, ReadsThePagesSectionAndShowsIt) {
    startMain(GetParam().callType);
    // Each zone's P1 unit of its own; the provider's primary rate in LOCAL.
    writeProfileInteger("FAR", "DurFP1", 41);
    writeProfileInteger("REG200", "DurFP1", 42);
    writeProfileInteger("REG50", "DurFP1", 43);
    writeProfileInteger("LOCAL", "DurFP1", 44);
    // DGebP sits in LOCAL because the Provider page reads that section, as the provider case's 44
    // also shows.
    writeProfileInteger("LOCAL", "DGebP", 7);
    // An eleventh holiday beside the defaults. The holidays check expects it second, after
    // Neujahr.
    Profile("TRELX.INI").addOrReplaceElementWithKey("Holi11", "01/06/ Dreikoenig", "HOLIDAY");
    ASettingsWindow* settings = openSettings();
    // A radio button chosen by hand, so the check can tell a turn that moves the selection from
    // one that leaves it.
    callRadio(settings, 4)->setChecked(true); // a radio button the turn must move or leave
    // A turn to Holidays comes first, so the final turn starts from the model that turn left.
    turn(settings, pageHandle(settings, ctHolidays));
    turn(settings, pageHandle(settings, GetParam().page));

    EXPECT_EQ(uTiVals[band::P1].uDurF.load(), GetParam().unitSeconds);
    if (GetParam().radio >= 0) {
        EXPECT_TRUE(callRadio(settings, GetParam().radio)->isChecked());
    } else {
        EXPECT_TRUE(callRadio(settings, 4)->isChecked()) << "left as it was";
    }
    const int top = checkTop(settings);
    // Only pages numbered up to ctLocal are checked on timing spin 16, which must show the P1 unit
    // the model now holds.
    if (top <= ctLocal) {
        EXPECT_EQ(spinValue(timeSpin(settings, 16)), int(GetParam().unitSeconds));
    }
    if (top == ctProvider) {
        EXPECT_EQ(spinValue(dxSpin(settings, 0)), 7);
    }
    if (top == ctHolidays) {
        EXPECT_EQ(holidayList(settings)->itemText(0), "01/01/ Neujahr");
        EXPECT_EQ(holidayList(settings)->itemText(1), "01/06/ Dreikoenig");
        EXPECT_EQ(holiItems(settings), 11u);
    }
    // Rate 12 and currency DM are the defaults' Calltypes values, the same in every case.
    EXPECT_EQ(spinValue(rateField(settings)), 12);
    EXPECT_EQ(currencyField(settings)->text(), "DM");
}

// Each case is named by its name field, so a failure tells which page turn broke.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageTurn,
    testing::Values(TurnCase{"long_distance", ctLocal, ctLongDist, 0, 41},
                    TurnCase{"region_1", ctLocal, ctRegion1, 2, 42},
                    TurnCase{"region_2", ctLocal, ctRegion2, 1, 43},
                    TurnCase{"local", ctLongDist, ctLocal, 3, 44},
                    TurnCase{"provider_reads_local", ctLongDist, ctProvider, 4, 44},
                    TurnCase{"calltypes_read_the_selected_type", ctRegion1, ctCallSettings, 2, 42},
                    TurnCase{"holidays_leave_the_radio_buttons", ctRegion2, ctHolidays, -1, 43}),
    [](const auto& info) { return info.param.name; });

// A click on radio 2 turns to Region I, stays checked, and shows REG200's P1 unit of 42.
TEST_F(SettingsTest, ARadioButtonTurnsToItsZoneAndStaysSelected) {
    startMain();
    writeProfileInteger("REG200", "DurFP1", 42);
    ASettingsWindow* settings = openSettings();
    QTest::mouseClick(callRadio(settings, 2), Qt::LeftButton);
    settled();
    EXPECT_EQ(checkTop(settings), ctRegion1);
    EXPECT_TRUE(callRadio(settings, 2)->isChecked());
    EXPECT_EQ(spinValue(timeSpin(settings, 16)), 42);
}

// The 99 is typed but not applied. Turning away and back reads LOCAL again, so the 44 from the
// profile returns.
TEST_F(SettingsTest, EditsNotAppliedAreGoneAfterATurn) {
    startMain();
    writeProfileInteger("LOCAL", "DurFP1", 44);
    ASettingsWindow* settings = openSettings();
    turn(settings, pageHandle(settings, ctLocal));
    type(timeSpin(settings, 16), "99");
    EXPECT_EQ(spinValue(timeSpin(settings, 16)), 99);
    turn(settings, pageHandle(settings, ctProvider));
    turn(settings, pageHandle(settings, ctLocal));
    EXPECT_EQ(spinValue(timeSpin(settings, 16)), 44) << "the profile's value again";
}

TEST_F(SettingsTest, ApplyOnAZoneTabStoresItsBandsAndSelectsTheZone) {
    startMain(ctLongDist);
    ASettingsWindow* settings = openSettings();
    QPointer<ASettingsWindow> alive(settings);
    turn(settings, pageHandle(settings, ctRegion1));
    type(timeSpin(settings, 16), "30"); // Primary a.m. seconds
    type(timeSpin(settings, 27), "5");  // Night tenths
    type(timeSpin(settings, 25), "3");  // Secondary Night tenths
    type(timeSpin(settings, 30), "44"); // Weekend Night seconds
    type(timeSpin(settings, 9), "7");   // the end of S22
    // Apply stores only this zone's bands, writes the zone as Call in FAR and closes the window.
    press(settings, idApplyButton);

    // alive is a QPointer, so it reads null once the window has deleted itself after Apply.
    EXPECT_EQ(alive, nullptr) << "Apply closes the window";
    EXPECT_EQ(uCall.load(), unsigned(ctRegion1));
    EXPECT_EQ(profileInteger("FAR", "Call"), ctRegion1);
    EXPECT_EQ(profileInteger("REG200", "DurFP1"), 30);
    EXPECT_EQ(profileInteger("REG200", "DurHNi"), 5);
    EXPECT_EQ(profileInteger("REG200", "DurHS2"), 3);
    EXPECT_EQ(profileInteger("REG200", "DurFW2"), 44);
    EXPECT_EQ(profileInteger("REG200", "EndS22"), 7);
    // The model keeps the typed values: S22's half-unit is the 3 typed into index 25, and W22's
    // unit the 44 typed into index 30.
    EXPECT_EQ(uTiVals[band::S22].uDurH.load(), 3u) << "S22 continues the Secondary Night row";
    EXPECT_EQ(uTiVals[band::W22].uDurF.load(), 44u);
    EXPECT_NE(profileInteger("FAR", "DurFP1"), 30) << "another zone untouched";
    // Exactly one announcement reaches the main window, so the log is evaluated once.
    EXPECT_EQ(main->settingsChanged, 1);
    EXPECT_EQ(pCallType(*main)->text(), "Region I");
}

// The Provider page's values go into LOCAL. The 99 typed on the Local tab was dropped by the turn
// away, so DurFP1 keeps its 44.
TEST_F(SettingsTest, ApplyOnTheProviderPageStoresTheProfilesLocalBands) {
    startMain(ctLongDist);
    writeProfileInteger("LOCAL", "DurFP1", 44);
    ASettingsWindow* settings = openSettings();
    turn(settings, pageHandle(settings, ctLocal));
    type(timeSpin(settings, 16), "99"); // shown on the Local tab, not applied
    turn(settings, pageHandle(settings, ctProvider));
    type(dxSpin(settings, 0), "8");
    type(dxSpin(settings, 11), "55");
    dollarBox(settings)->click();
    // Read after the click, because the box's starting state comes from the profile.
    const bool dollar = dollarBox(settings)->isChecked();
    press(settings, idApplyButton);

    EXPECT_EQ(profileInteger("FAR", "Call"), ctProvider);
    EXPECT_EQ(profileInteger("LOCAL", "DGebP"), 8);
    EXPECT_EQ(profileInteger("LOCAL", "CCurC"), 55);
    // The box is stored as 1 when checked and 0 when not.
    EXPECT_EQ(profileInteger("LOCAL", "Dollar"), dollar ? 1 : 0);
    EXPECT_EQ(profileInteger("LOCAL", "DurFP1"), 44);
    EXPECT_EQ(uTiVals[band::P1].uDurF.load(), 44u);
    EXPECT_EQ(pCallType(*main)->text(), "Provider");
}

TEST_F(SettingsTest, ApplyOnTheCalltypesPageKeepsTheCallType) {
    startMain(ctRegion2);
    ASettingsWindow* settings = openSettings();
    type(rateField(settings), "23");
    type(currencyField(settings), "EUR");
    // Radio 0 only turns pages and carries no call type of its own, so the stored Call stays
    // ctRegion2.
    callRadio(settings, 0)->setChecked(true); // only turns pages: no call type of its own
    press(settings, idApplyButton);
    EXPECT_EQ(profileInteger("FAR", "Call"), ctRegion2);
    EXPECT_EQ(profileInteger("FAR", "Rate"), 23);
    EXPECT_EQ(profileText("FAR", "Currency"), "EUR");
    // isCurr is the currency held in memory, updated by the Apply along with the profile.
    EXPECT_EQ(isCurr.get(), "EUR");
    EXPECT_EQ(pCallType(*main)->text(), "Region II");
}

// Defaults on Calltypes restore rate 12 and DM but leave the radio buttons. The Apply then stores
// Long Dist. as the call type with its band table, with a P1 unit of 11 instead of Local's.
TEST_F(SettingsTest, DefaultsThenApplyOnTheCalltypesPageWriteLongDistance) {
    startMain(ctLocal);
    ASettingsWindow* settings = openSettings();
    type(rateField(settings), "23");
    press(settings, idDefaultsButton);
    EXPECT_EQ(spinValue(rateField(settings)), 12);
    EXPECT_EQ(currencyField(settings)->text(), "DM");
    EXPECT_TRUE(callRadio(settings, 3)->isChecked()) << "the radio buttons stay";
    press(settings, idApplyButton);
    EXPECT_EQ(profileInteger("FAR", "Call"), ctLongDist);
    EXPECT_EQ(pCallType(*main)->text(), "Long Dist.");
    EXPECT_EQ(uTiVals[band::P1].uDurF.load(), 11u) << "the band table of Long Dist., not Local's";
}

TEST_F(SettingsTest, ApplyOnTheHolidaysPageStoresTheListInOrder) {
    startMain(ctRegion1);
    ASettingsWindow* settings = openSettings();
    turn(settings, pageHandle(settings, ctHolidays));
    ComboBox* list = holidayList(settings);
    // Deletes from the top until two entries remain. The Add below makes three.
    while (list->count() > 2) {
        list->list()->setCurrentRow(0);
        press(settings, idDeleteButton);
    }
    type(list->entry(), "02/14/ Valentin");
    press(settings, idAddButton);
    // Converted with toCp850, so they compare with the byte strings in isHoliday and in the
    // profile.
    const std::vector<std::string> shown = {toCp850(list->itemText(0)), toCp850(list->itemText(1)),
                                            toCp850(list->itemText(2))};
    // The fourth entry's text before Apply, to show that entries beyond the new list keep their
    // texts.
    const std::string formerFourth = isHoliday[3].get();
    press(settings, idApplyButton);

    // With three entries shown, both the model's count and the profile's HoliCnt read 2. In the
    // same way, the defaults hold 10 for their 11 entries.
    EXPECT_EQ(uHoliCnt.load(), 2u);
    EXPECT_EQ(profileInteger("HOLIDAY", "HoliCnt"), 2);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(isHoliday[i].get(), shown[i]);
        EXPECT_EQ(profileText("HOLIDAY", "Holi" + std::to_string(i + 1)), shown[i]);
    }
    EXPECT_EQ(isHoliday[3].get(), formerFourth) << "entries after the list keep their texts";
    EXPECT_EQ(profileInteger("FAR", "Call"), ctRegion1);
}

// Every word of the tariff model that a settings page shows or stores.
struct TariffInMemory {
    unsigned call = 0;
    CallSettings callSettings;
    std::vector<unsigned> bands;
    ProviderValues provider{};
    unsigned dollar = 0;
    std::vector<std::string> holidays;

    // Loads each atomic once. The bands are flattened four words per band (start, end, DurF,
    // DurH), so one vector compare finds any change.
    static TariffInMemory now() {
        TariffInMemory t;
        t.call = uCall;
        t.callSettings = callSettingsFromModel();
        for (const TiVal& band : uTiVals) {
            t.bands.insert(t.bands.end(), {band.uStart.load(), band.uEnd.load(), band.uDurF.load(),
                                           band.uDurH.load()});
        }
        t.provider = providerFromModel();
        t.dollar = bDollar;
        t.holidays = holidaysFromModel();
        return t;
    }
};

// Field by field, so a failure names the group that differs. callSettings is compared through its
// rate and currency.
void expectSame(const TariffInMemory& actual, const TariffInMemory& expected) {
    EXPECT_EQ(actual.call, expected.call);
    EXPECT_EQ(actual.callSettings.rate, expected.callSettings.rate);
    EXPECT_EQ(actual.callSettings.currency, expected.callSettings.currency);
    EXPECT_EQ(actual.bands, expected.bands);
    EXPECT_EQ(actual.provider, expected.provider);
    EXPECT_EQ(actual.dollar, expected.dollar);
    EXPECT_EQ(actual.holidays, expected.holidays);
}

enum class ApplyBy { mouse, tabAndSpace, tabAndEnter };

struct RefusalCase {
    const char* name;
    int page; // the CallType of the page
    // A function taking the window, because the field can only be found after the window is open.
    SpinButton* (*field)(const ASettingsWindow*);
    const char* typed;
    ApplyBy apply;
    const char* accepts; // what the refusal says
};

// The fields of the cases: a spin button of the timing or the provider page by its index.
template <int index>
SpinButton* timingField(const ASettingsWindow* s) {
    return SettingsInsides::timeSpin(s, index);
}
template <int index>
SpinButton* providerField(const ASettingsWindow* s) {
    return SettingsInsides::dxSpin(s, index);
}

// Prints the case's name, so gtest's failure output shows that instead of raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class ApplyRefuses : public SettingsTest, public testing::WithParamInterface<RefusalCase> {
protected:
    // As a user reaches Apply from the field: the mouse, or Tab until Apply has the focus and
    // then Space or Enter.
    static void reachApply(ASettingsWindow* settings, ApplyBy how) {
        QPushButton* apply = button(settings, idApplyButton);
        if (how == ApplyBy::mouse) {
            QTest::mouseClick(apply, Qt::LeftButton);
            settled();
            return;
        }
        // At most 80 Tab presses, stopping once Apply has the focus. The ASSERT then stops
        // reachApply, but not the test, if Tab never reaches Apply.
        for (int tabs = 0; tabs < 80 && QApplication::focusWidget() != apply; ++tabs) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), apply) << "Tab reaches Apply";
        // Space or Return on Apply, the two keys a focused button takes.
        QTest::keyClick(apply, how == ApplyBy::tabAndSpace ? Qt::Key_Space : Qt::Key_Return);
        settled();
    }
};

TEST_P(ApplyRefuses, AFieldThatHoldsNoNumberOfItsRange) {
    startMain(ctLongDist);
    // The profile's bytes before any edit, to prove that the refused Apply writes nothing.
    const std::string profile = fileBytes("TRELX.INI");
    QPointer<ASettingsWindow> settings = openSettings();
    settings->activateWindow();
    // The window must be active, or the focus checks below cannot hold.
    ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
    turn(settings, pageHandle(settings, GetParam().page));
    // What the turn read into the model.
    const TariffInMemory shown = TariffInMemory::now();
    SpinButton* field = GetParam().field(settings);

    // A click into the field, its text selected, the new text over it.
    QTest::mouseClick(field->lineEdit(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), field);
    // Ctrl+A selects the field's whole text, so the keys that follow replace it.
    QTest::keyClick(field->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field->lineEdit(), GetParam().typed);
    // For the empty case, Delete removes the selected text, leaving the field empty.
    if (*GetParam().typed == '\0') {
        QTest::keyClick(field->lineEdit(), Qt::Key_Delete);
    }
    reachApply(settings, GetParam().apply);

    ASSERT_NE(settings, nullptr) << "the window stays";
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(applied(settings), 0);
    // The refusal's beep is the last one the beeper recorded.
    EXPECT_EQ(beeper.beeps().back(), (Beep{100, 110}));
    EXPECT_EQ(QApplication::focusWidget(), field) << "the field to mend";
    // The field keeps the typed text, selected. For the empty case the selection is empty too.
    EXPECT_EQ(field->lineEdit()->selectedText(), GetParam().typed) << "as typed, selected";
    EXPECT_EQ(fileBytes("TRELX.INI"), profile) << "nothing stored";
    expectSame(TariffInMemory::now(), shown);

    // Seen as well as heard: the page's status line and the field's tooltip say what it takes,
    // until it holds a number of its range.
    const QLabel* status = notebook(settings)->statusLine();
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text(), GetParam().accepts);
    EXPECT_EQ(field->toolTip(), GetParam().accepts);
    // "1" is in the range of every field in the cases, so the statement must leave the status line
    // and the tooltip.
    QTest::keyClick(field->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field->lineEdit(), "1");
    EXPECT_NE(status->text(), GetParam().accepts) << "gone once the field is mended";
    EXPECT_TRUE(field->toolTip().isEmpty());
}

// The cases mix timing, rate and provider fields, typed texts out of range, letters and an empty
// field. Each reaches Apply by the mouse, by Tab and Space, or by Tab and Enter.
INSTANTIATE_TEST_SUITE_P(
    Fields, ApplyRefuses,
    testing::Values(RefusalCase{"hour_30_by_the_mouse", ctLocal, &timingField<0>, "30",
                                ApplyBy::mouse, "Digits only, 0 to 24"},
                    RefusalCase{"end_hour_25_by_tab_and_space", ctRegion1, &timingField<9>, "25",
                                ApplyBy::tabAndSpace, "Digits only, 0 to 24"},
                    RefusalCase{"seconds_1500_by_tab_and_enter", ctLongDist, &timingField<16>,
                                "1500", ApplyBy::tabAndEnter, "Digits only, 0 to 1440"},
                    RefusalCase{"rate_301_by_the_mouse", ctCallSettings,
                                &SettingsInsides::rateField, "301", ApplyBy::mouse,
                                "Digits only, 0 to 300"},
                    RefusalCase{"provider_hour_99_by_tab_and_space", ctProvider, &providerField<2>,
                                "99", ApplyBy::tabAndSpace, "Digits only, 0 to 24"},
                    RefusalCase{"communication_letters_by_the_mouse", ctProvider, &providerField<6>,
                                "ab", ApplyBy::mouse, "Digits only, 0 to 50"},
                    RefusalCase{"communication_51_by_tab_and_enter", ctProvider, &providerField<7>,
                                "51", ApplyBy::tabAndEnter, "Digits only, 0 to 50"},
                    RefusalCase{"empty_seconds_by_the_mouse", ctLocal, &timingField<18>, "",
                                ApplyBy::mouse, "Digits only, 0 to 1440"}),
    [](const auto& info) { return info.param.name; });

// Another program rewrites a key in place while the window is open and puts size and
// modification time back, as cp -p or touch -r do: the next Apply keeps its change.
TEST_F(SettingsTest, AnotherWritersChangeWithItsTimePutBackSurvivesTheNextApply) {
    startMain(ctLongDist);
    timespec written{};
    ::clock_gettime(CLOCK_REALTIME, &written);
    // An hour back, so the times restored after the edit lie well before any write the window
    // makes.
    written.tv_sec -= 3600;
    const timespec times[2] = {written, written};
    ASSERT_EQ(::utimensat(AT_FDCWD, "TRELX.INI", times, 0), 0);
    // Until the tick of the file's last change lies behind, so that what is read of it is kept.
    struct stat status {};
    ASSERT_EQ(::stat("TRELX.INI", &status), 0);
    // Polls every 100 ms until the clock is more than two seconds past the file's ctime.
    for (timespec now{};
         ::clock_gettime(CLOCK_REALTIME, &now) == 0 && now.tv_sec <= status.st_ctim.tv_sec + 2;) {
        QTest::qWait(100);
    }
    ASettingsWindow* settings = openSettings();
    // The value before the edit. The other writer stores this value plus one.
    const long startP1 = profileInteger("REG50", "StartP1");

    std::string bytes = fileBytes("TRELX.INI");
    // The key is searched with its terminating NUL, 8 characters, starting at REG50. The byte
    // after the NUL is overwritten, and the check at the end expects startP1 + 1 to be read back
    // from it.
    const std::size_t key = bytes.find(std::string("StartP1", 8), bytes.find("REG50"));
    ASSERT_NE(key, std::string::npos);
    {
        // Opened with in and out, which does not truncate, so the file keeps its size.
        std::fstream file("TRELX.INI", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(key + 8));
        file.put(static_cast<char>(startP1 + 1));
    }
    // The same times as before the edit, so size and modification time match what the window read.
    ASSERT_EQ(::utimensat(AT_FDCWD, "TRELX.INI", times, 0), 0);

    SpinButton* rate = rateField(settings);
    QTest::mouseClick(rate->lineEdit(), Qt::LeftButton);
    QTest::keyClick(rate->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(rate->lineEdit(), "23");
    // An Apply of the Calltypes page, which must write Rate and keep the other writer's REG50
    // byte.
    QTest::mouseClick(button(settings, idApplyButton), Qt::LeftButton);
    settled();
    EXPECT_EQ(profileInteger("FAR", "Rate"), 23);
    EXPECT_EQ(profileInteger("REG50", "StartP1"), startP1 + 1) << "the other writer's change";
}

// The same way with a number in range: stored as typed.
TEST_F(ApplyRefuses, TakesANumberInRangeAsTyped) {
    startMain(ctLongDist);
    ASettingsWindow* settings = openSettings();
    settings->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(settings));
    turn(settings, pageHandle(settings, ctLocal));
    SpinButton* field = timeSpin(settings, 0);
    QTest::mouseClick(field->lineEdit(), Qt::LeftButton);
    QTest::keyClick(field->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field->lineEdit(), "23");
    reachApply(settings, ApplyBy::mouse);
    // Hour 23 is in the range 0 to 24, so the same path stores it in the profile and in the model.
    EXPECT_EQ(profileInteger("LOCAL", "StartP1"), 23);
    EXPECT_EQ(uTiVals[band::P1].uStart.load(), 23u);
}

// Choices where the window could store nothing sound: the Apply is refused, the window stays.
TEST_F(SettingsTest, ApplyRefusesAnHourOutsideItsRangeAndAnEmptyHolidayList) {
    startMain();
    ASettingsWindow* settings = openSettings();
    turn(settings, pageHandle(settings, ctLocal));
    type(timeSpin(settings, 0), "30");
    press(settings, idApplyButton);
    EXPECT_TRUE(settings->isVisible());
    EXPECT_EQ(applied(settings), 0);
    // 9 is the default StartP1. Neither the profile nor the model took the 30.
    EXPECT_EQ(profileInteger("LOCAL", "StartP1"), 9);
    EXPECT_EQ(uTiVals[band::P1].uStart.load(), 9u);
    EXPECT_EQ(beeper.beeps().back(), (Beep{100, 110}));
    EXPECT_EQ(QApplication::focusWidget() == timeSpin(settings, 0) || !settings->isActiveWindow(),
              true);
    // Undo shows the model's hour again and takes the range statement away with the refused value.
    press(settings, idUndoButton);
    EXPECT_EQ(spinValue(timeSpin(settings, 0)), 9) << "Undo shows the model's hour again";
    EXPECT_NE(notebook(settings)->statusText(pageHandle(settings, ctLocal)), "Digits only, 0 to 24")
        << "the statement goes with the refused value";

    turn(settings, pageHandle(settings, ctHolidays));
    // Deletes every entry, so the list is empty when Apply is pressed.
    while (holidayList(settings)->count() > 0) {
        holidayList(settings)->list()->setCurrentRow(0);
        press(settings, idDeleteButton);
    }
    EXPECT_EQ(holiItems(settings), 0u);
    press(settings, idApplyButton);
    EXPECT_TRUE(settings->isVisible());
    // The profile keeps the defaults' count of 10, so nothing was stored.
    EXPECT_EQ(profileInteger("HOLIDAY", "HoliCnt"), 10);
    EXPECT_EQ(notebook(settings)->statusLine()->text(), "At least one Holiday needed");
    type(holidayList(settings)->entry(), "05/01/ Maifeiertag");
    press(settings, idAddButton);
    // The blank status is five spaces. Add sets it even right after the refusal's statement.
    EXPECT_EQ(notebook(settings)->statusLine()->text(), "     ") << "Add says what it says";
    EXPECT_TRUE(holidayList(settings)->entry()->toolTip().isEmpty());
    press(settings, idCancelButton);
    // The refused Applies and the Cancel announce nothing.
    EXPECT_EQ(main->settingsChanged, 0);
}

// Defaults writes the default values into the model, so Undo, which shows the model, brings back
// the defaults rather than the profile's 43.
TEST_F(SettingsTest, UndoAfterDefaultsShowsTheDefaults) {
    startMain();
    writeProfileInteger("REG50", "DurFP1", 43);
    ASettingsWindow* settings = openSettings();
    turn(settings, pageHandle(settings, ctRegion2));
    EXPECT_EQ(spinValue(timeSpin(settings, 16)), 43);
    press(settings, idDefaultsButton);
    const int defaultUnit = spinValue(timeSpin(settings, 16));
    EXPECT_NE(defaultUnit, 43);
    type(timeSpin(settings, 16), "5");
    press(settings, idUndoButton);
    EXPECT_EQ(spinValue(timeSpin(settings, 16)), defaultUnit);
}

// Both exchange-rate spins stay enabled. Only their active text colour follows the box: black when
// it is checked, the disabled grey when it is not.
TEST_F(SettingsTest, TheDollarCheckBoxColoursTheExchangeRate) {
    startMain();
    ASettingsWindow* settings = openSettings();
    turn(settings, pageHandle(settings, ctProvider));
    SpinButton* rate[2] = {dxSpin(settings, 10), dxSpin(settings, 11)};
    const QColor gray = rate[0]->palette().color(QPalette::Disabled, QPalette::Text);
    ASSERT_NE(gray, QColor(Qt::black));
    const bool checked = dollarBox(settings)->isChecked();
    const int values[2] = {spinValue(rate[0]), spinValue(rate[1])};
    // Two clicks bring the box back to its start, and the values must not change along the way.
    for (int click = 0; click < 2; ++click) {
        dollarBox(settings)->click();
        const QColor expected = dollarBox(settings)->isChecked() ? QColor(Qt::black) : gray;
        for (SpinButton* spin : rate) {
            EXPECT_EQ(spin->palette().color(QPalette::Active, QPalette::Text), expected);
            EXPECT_TRUE(spin->isEnabled());
        }
    }
    EXPECT_EQ(dollarBox(settings)->isChecked(), checked);
    EXPECT_EQ(spinValue(rate[0]), values[0]);
    EXPECT_EQ(spinValue(rate[1]), values[1]);

    // A model without dollars clears the box whatever the user set.
    bDollar = 0;
    dollarBox(settings)->setChecked(true);
    valsToPage(settings, ctProvider);
    EXPECT_FALSE(dollarBox(settings)->isChecked());
    EXPECT_EQ(rate[1]->palette().color(QPalette::Active, QPalette::Text), gray);
}

class HolidayPageTest : public SettingsTest {
protected:
    // The base SetUp runs first. Then every test starts on the Holidays page with list set.
    void SetUp() override {
        SettingsTest::SetUp();
        startMain();
        settings = openSettings();
        turn(settings, pageHandle(settings, ctHolidays));
        list = holidayList(settings);
    }
    void add(const QString& text) {
        // The text is set directly, not typed, so focus and key handling play no part.
        list->entry()->setText(text);
        press(settings, idAddButton);
    }
    QString status() const {
        // The text the notebook holds for the Holidays page, not the status label.
        return notebook(settings)->statusText(pageHandle(settings, ctHolidays));
    }
    QStringList items() const {
        QStringList all;
        for (int i = 0; i < list->count(); ++i) {
            all << list->itemText(i);
        }
        return all;
    }

    ASettingsWindow* settings = nullptr;
    ComboBox* list = nullptr;
};

// The defaults give 11 entries. Valentin makes 12, and a 13th is refused.
TEST_F(HolidayPageTest, AddsInAscendingOrderUpToTwelve) {
    ASSERT_EQ(holiItems(settings), 11u);
    add("02/14/ Valentin");
    EXPECT_EQ(holiItems(settings), 12u);
    const int at = items().indexOf("02/14/ Valentin");
    ASSERT_GT(at, 0);
    // The new entry sits between its neighbours, so the list stays ascending.
    EXPECT_LT(items()[at - 1], items()[at]);
    EXPECT_LT(items()[at], items()[at + 1]);
    EXPECT_EQ(list->entry()->selectedText(), "02/14/ Valentin") << "stays, selected";
    EXPECT_EQ(status(), "     ");

    // Though "x" is also badly formed, the count is checked first, so it is refused as too many.
    add("x");
    EXPECT_EQ(status(), "Too many Holidays") << "the count before the format";
    EXPECT_EQ(list->count(), 12);
    EXPECT_EQ(beeper.beeps().back(), (Beep{100, 110}));
    EXPECT_EQ(notebook(settings)->statusLine()->text(), "Too many Holidays");
}

struct EntryCase {
    const char* name;
    const char* entry;
    bool added;
};

class HolidayEntry : public HolidayPageTest, public testing::WithParamInterface<EntryCase> {};

// The cases show that only the slashes' places and the length are checked: letters and a duplicate
// are taken, while a one-digit month or day, or five characters, are refused with a beep.
TEST_P(HolidayEntry, NeedsItsTwoSlashes) {
    const int before = list->count();
    const size_t beeps = beeper.beeps().size();
    add(GetParam().entry);
    EXPECT_EQ(list->count(), before + (GetParam().added ? 1 : 0));
    EXPECT_EQ(status(), GetParam().added ? "     " : "Wrong Format (MM/TT/)");
    EXPECT_EQ(beeper.beeps().size(), beeps + (GetParam().added ? 0 : 1));
    // The entry keeps the typed text whether Add took it or not.
    EXPECT_EQ(list->entry()->text(), GetParam().entry) << "the typed text stays";
}

INSTANTIATE_TEST_SUITE_P(Rules, HolidayEntry,
                         testing::Values(EntryCase{"without_name", "11/11/", true},
                                         EntryCase{"letters_for_digits", "ab/cd/ x", true},
                                         EntryCase{"twice", "01/01/ Neujahr", true},
                                         EntryCase{"one_digit_month", "1/11/ x", false},
                                         EntryCase{"one_digit_day", "11/1/ x", false},
                                         EntryCase{"five_characters", "11/11", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HolidayPageTest, DeleteRemovesTheSelectedEntryAndClearsTheStatus) {
    add("1/1/");
    ASSERT_EQ(status(), "Wrong Format (MM/TT/)");
    list->list()->clearSelection();
    // Nothing selected, so this Delete can only clear the status.
    list->list()->setCurrentRow(-1);
    press(settings, idDeleteButton);
    EXPECT_EQ(status(), "     ") << "cleared first, whether or not one is selected";
    EXPECT_EQ(list->count(), 11);
    EXPECT_EQ(holiItems(settings), 11u);

    // After deleting row 0, the former second entry moves to the top.
    const QString second = list->itemText(1);
    list->list()->setCurrentRow(0);
    press(settings, idDeleteButton);
    EXPECT_EQ(list->count(), 10);
    EXPECT_EQ(holiItems(settings), 10u);
    EXPECT_EQ(list->itemText(0), second);
}

TEST_F(HolidayPageTest, ATextAlreadyShownIsNotSetAgain) {
    // Counts each statusTextSet signal, which the notebook sends only when the text changes.
    QSignalSpy set(notebook(settings), &Notebook::statusTextSet);
    add("1/1/");
    add("1/1/");
    // First: blank, wrong format; second: blank, wrong format again: four texts, each a change.
    EXPECT_EQ(set.count(), 4);
    set.clear();
    // Two Deletes with nothing selected: the first sets the blank and the second finds it already
    // shown.
    list->list()->setCurrentRow(-1);
    press(settings, idDeleteButton);
    press(settings, idDeleteButton);
    EXPECT_EQ(set.count(), 1) << "the blank once, then not again";
}

TEST_F(HolidayPageTest, TheOnlyEntryDeletedThenAddingStartsAgain) {
    // Deletes every entry, so the Add below starts an empty list.
    while (list->count() > 0) {
        list->list()->setCurrentRow(0);
        press(settings, idDeleteButton);
    }
    EXPECT_EQ(holiItems(settings), 0u);
    add("05/01/ Maifeiertag");
    EXPECT_EQ(holiItems(settings), 1u);
    EXPECT_EQ(items(), QStringList{"05/01/ Maifeiertag"});
}

struct CloseCase {
    const char* name;
    // Closes the window in one way. announcements is how many idSettingsChanged that way must
    // cause.
    std::function<void(ASettingsWindow*)> close;
    int announcements;
};

class Closing : public SettingsTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(Closing, AnnouncesOnlyAnApply) {
    startMain();
    QPointer<ASettingsWindow> settings = openSettings();
    GetParam().close(settings);
    settled();
    // Each way deletes the window, so the QPointer reads null.
    EXPECT_EQ(settings, nullptr) << "gone, deleted with its window";
    EXPECT_EQ(main->settingsChanged, GetParam().announcements);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Closing,
    testing::Values(
        CloseCase{"cancel",
                  [](ASettingsWindow* s) {
                      SettingsInsides::buttonFrame(s)->pushButton(idCancelButton)->click();
                  },
                  0},
        CloseCase{"close_button", [](ASettingsWindow* s) { s->close(); }, 0},
        CloseCase{"apply",
                  [](ASettingsWindow* s) {
                      SettingsInsides::buttonFrame(s)->pushButton(idApplyButton)->click();
                  },
                  1}),
    [](const auto& info) { return info.param.name; });

enum class CloseBy { cancel, closeButton, escape };

struct ReadBackCase {
    const char* name;
    unsigned callType; // of the profile
    int page;          // the CallType of the page
    CloseBy close;
};

void PrintTo(const ReadBackCase& c, std::ostream* out) {
    *out << c.name;
}

class ClosingWithoutApply : public SettingsTest, public testing::WithParamInterface<ReadBackCase> {
protected:
    // A profile whose every group differs from the defaults, all of it in memory as a start on
    // it and a look at the Provider page leave it.
    void startOnOwnTariff(unsigned callType) {
        // After startMain, sets rate, currency, each zone's P1 unit, two LOCAL provider values and
        // the holiday group to values of their own.
        startMain(callType);
        writeProfileInteger("FAR", "Rate", 30);
        Profile("TRELX.INI").addOrReplaceElementWithKey("Currency", "EUR", "FAR");
        writeProfileInteger("FAR", "DurFP1", 41);
        writeProfileInteger("REG200", "DurFP1", 42);
        writeProfileInteger("REG50", "DurFP1", 43);
        writeProfileInteger("LOCAL", "DurFP1", 44);
        writeProfileInteger("LOCAL", "DGebP", 7);
        writeProfileInteger("LOCAL", "DStartP", 6);
        writeProfileInteger("HOLIDAY", "HoliCnt", 1);
        Profile("TRELX.INI").addOrReplaceElementWithKey("Holi2", "07/14/ Own", "HOLIDAY");
        // Loads the edited profile into memory the way the window's reads do: the provider
        // section, the selected type, then the holidays.
        main->testProfile();
        main->readProfile(ctProvider);
        main->readProfile(static_cast<int>(callType));
        main->readProfile(ctHolidays);
    }

    static void closeBy(ASettingsWindow* settings, CloseBy how) {
        switch (how) {
        case CloseBy::cancel:
            QTest::mouseClick(button(settings, idCancelButton), Qt::LeftButton);
            break;
        case CloseBy::closeButton:
            settings->close();
            break;
        case CloseBy::escape:
            // Escape goes to the focused widget, or to the window when nothing has the focus.
            QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                                   : settings,
                            Qt::Key_Escape);
            break;
        }
        settled();
    }
};

TEST_P(ClosingWithoutApply, LeavesTheTariffAsTheProfileHoldsIt) {
    startOnOwnTariff(GetParam().callType);
    const TariffInMemory before = TariffInMemory::now();
    // Confirms that the own tariff reached memory before the window opens.
    ASSERT_EQ(before.callSettings.currency, "EUR");
    ASSERT_EQ(before.provider[0], 7u);

    QPointer<ASettingsWindow> settings = openSettings();
    settings->activateWindow();
    turn(settings, pageHandle(settings, GetParam().page));
    // Defaults on the case's page put default values into the model.
    QTest::mouseClick(button(settings, idDefaultsButton), Qt::LeftButton);
    settled();
    // ASSERT_NE against true: at least one group must differ, or the close would have nothing to
    // put back.
    ASSERT_NE(TariffInMemory::now().bands == before.bands &&
                  TariffInMemory::now().holidays == before.holidays &&
                  TariffInMemory::now().callSettings == before.callSettings &&
                  TariffInMemory::now().provider == before.provider,
              true)
        << "Defaults changed the model";
    closeBy(settings, GetParam().close);

    EXPECT_EQ(settings, nullptr);
    EXPECT_EQ(main->settingsChanged, 0);
    // Every group equals the snapshot, whichever page Defaults changed and however the window
    // closed.
    expectSame(TariffInMemory::now(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingWithoutApply,
    testing::Values(ReadBackCase{"calltypes_cancel", ctRegion1, ctCallSettings, CloseBy::cancel},
                    ReadBackCase{"calltypes_escape", ctProvider, ctCallSettings, CloseBy::escape},
                    ReadBackCase{"other_zone_close_button", ctRegion1, ctRegion2,
                                 CloseBy::closeButton},
                    ReadBackCase{"selected_zone_escape", ctLocal, ctLocal, CloseBy::escape},
                    ReadBackCase{"provider_cancel", ctRegion2, ctProvider, CloseBy::cancel},
                    ReadBackCase{"provider_selected_close_button", ctProvider, ctProvider,
                                 CloseBy::closeButton},
                    ReadBackCase{"holidays_escape", ctLongDist, ctHolidays, CloseBy::escape},
                    ReadBackCase{"holidays_cancel", ctLocal, ctHolidays, CloseBy::cancel}),
    [](const auto& info) { return info.param.name; });

// An Apply stores its page only; what Defaults put into the model on another page is read back.
TEST_F(ClosingWithoutApply, ApplyOfAnotherPageReadsBackWhatDefaultsChanged) {
    startOnOwnTariff(ctRegion1);
    const TariffInMemory before = TariffInMemory::now();
    ASettingsWindow* settings = openSettings();
    // Defaults on Holidays and Provider change the model. The Apply on Calltypes then stores only
    // the rate.
    for (PageHandle page : {pageHandle(settings, ctHolidays), pageHandle(settings, ctProvider)}) {
        turn(settings, page);
        press(settings, idDefaultsButton);
    }
    turn(settings, pageHandle(settings, ctCallSettings));
    type(rateField(settings), "25");
    QTest::mouseClick(button(settings, idApplyButton), Qt::LeftButton);
    settled();

    EXPECT_EQ(profileInteger("FAR", "Rate"), 25);
    EXPECT_EQ(profileInteger("HOLIDAY", "HoliCnt"), 1) << "the holidays were not applied";
    EXPECT_EQ(profileInteger("LOCAL", "DGebP"), 7);
    TariffInMemory expected = before;
    expected.callSettings.rate = 25;
    // The model is the snapshot with only the new rate, so the Defaults changes were read back
    // from the profile.
    expectSame(TariffInMemory::now(), expected);
    EXPECT_EQ(main->settingsChanged, 1);
}

TEST_F(SettingsTest, EscapeFromAnyFieldIsCancel) {
    startMain();
    struct Field {
        int page; // the CallType of the page
        std::function<QWidget*(ASettingsWindow*)> widget;
    };
    // A spin button, the tab bar, a line edit, the holiday list and a check box, so Escape is seen
    // from each kind of widget.
    const Field fields[] = {
        {ctLocal, &timingField<0>},
        {ctLocal, [](ASettingsWindow* s) { return notebook(s)->tabBar(); }},
        {ctCallSettings, [](ASettingsWindow* s) { return currencyField(s); }},
        {ctHolidays, [](ASettingsWindow* s) { return holidayList(s)->list(); }},
        {ctProvider, [](ASettingsWindow* s) { return dollarBox(s); }},
    };
    for (const Field& field : fields) {
        QPointer<ASettingsWindow> settings = openSettings();
        settings->activateWindow();
        turn(settings, pageHandle(settings, field.page));
        QWidget* focus = field.widget(settings);
        focus->setFocus();
        // A "5" typed first, so Escape closes even after an edit.
        QTest::keyClicks(focus, "5");
        QTest::keyClick(focus, Qt::Key_Escape);
        settled();
        EXPECT_EQ(settings, nullptr) << focus->metaObject()->className();
    }
    EXPECT_EQ(main->settingsChanged, 0);
    // The 5 typed into the Local hour did not reach the profile's StartP1.
    EXPECT_EQ(profileInteger("LOCAL", "StartP1"), 9);
}

TEST_F(SettingsTest, AFurtherWindowOpensCascadedFromTheOneBefore) {
    startMain();
    ASettingsWindow* first = openSettings();
    ASettingsWindow* second = openSettings();
    ASettingsWindow* third = openSettings();
    // The step between the first two windows. The third must follow with the same step and stay on
    // the primary screen.
    const QPoint step = second->pos() - first->pos();
    EXPECT_GT(step.x(), 0);
    EXPECT_LT(step.y(), 0) << "up, away from the desktop's lower edge";
    EXPECT_EQ(third->pos() - second->pos(), step);
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(desktop.contains(third->frameGeometry()));

    // The place of a window that went is free again.
    press(second, idCancelButton);
    ASettingsWindow* fourth = openSettings();
    // The second's place is free again after it closed, so the fourth takes it, one step from the
    // first.
    EXPECT_EQ(fourth->pos(), first->pos() + step);
}

TEST_F(SettingsTest, ClosingPutsBackTheBandTableOfTheSelectedCallType) {
    startMain(ctLocal);
    writeProfileInteger("REG200", "DurFP1", 42);
    writeProfileInteger("LOCAL", "DurFP1", 44);
    ASettingsWindow* settings = openSettings();
    turn(settings, pageHandle(settings, ctRegion1));
    ASSERT_EQ(uTiVals[band::P1].uDurF.load(), 42u);
    press(settings, idCancelButton);
    EXPECT_EQ(uTiVals[band::P1].uDurF.load(), 44u);
}

// The Region II turn loaded REG50. An Apply of Holidays leaves Local's table and label.
TEST_F(SettingsTest, ApplyOnTheHolidaysPageLeavesTheBandTableOfTheSelectedCallType) {
    startMain(ctLocal);
    writeProfileInteger("REG50", "DurFP1", 43);
    writeProfileInteger("LOCAL", "DurFP1", 44);
    ASettingsWindow* settings = openSettings();
    turn(settings, pageHandle(settings, ctRegion2));
    turn(settings, pageHandle(settings, ctHolidays));
    press(settings, idApplyButton);
    EXPECT_EQ(uTiVals[band::P1].uDurF.load(), 44u);
    EXPECT_EQ(pCallType(*main)->text(), "Local");
}

TEST_F(SettingsTest, HelpShowsTheSettingsPanelFromAnyPage) {
    startMain();
    ASettingsWindow* settings = openSettings();
    turn(settings, pageHandle(settings, ctProvider));
    // Help opened from the Provider page shows the settings panel, whose title starts the
    // browser's text.
    press(settings, idHelpButton);
    ASSERT_NE(hwnHelp, nullptr);
    EXPECT_TRUE(hwnHelp->isVisible());
    const HelpPanel* panel = hwnHelp->file().panel(idPanelSettings);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(hwnHelp->browser()->toPlainText().startsWith(QString::fromUtf8(panel->title)));
}

TEST_F(SettingsTest, F1GivesThePanelOfTheFocusedControlOrItsPage) {
    startMain();
    ASettingsWindow* settings = openSettings();
    ASSERT_NE(hwnHelp, nullptr);
    // helpPanelFor gives a control its own panel number. A timing spin gives its page's panel, and
    // the tab bar the settings panel.
    EXPECT_EQ(hwnHelp->helpPanelFor(rateField(settings)), 450);
    EXPECT_EQ(hwnHelp->helpPanelFor(callRadio(settings, 2)), 432) << "Region I";
    EXPECT_EQ(hwnHelp->helpPanelFor(timeSpin(settings, 5)), 420) << "the timing page's";
    EXPECT_EQ(hwnHelp->helpPanelFor(dxSpin(settings, 11)), 475);
    EXPECT_EQ(hwnHelp->helpPanelFor(button(settings, idApplyButton)), 610);
    EXPECT_EQ(hwnHelp->helpPanelFor(notebook(settings)->tabBar()), idPanelSettings);
}

struct F1Case {
    const char* name;
    int page;    // the CallType of the page
    int control; // 0: the button bar's Apply
    int panel;
};

class F1InTheSettings : public SettingsTest, public testing::WithParamInterface<F1Case> {};

TEST_P(F1InTheSettings, GivesThePanelOfTheFocusedControl) {
    startMain();
    ASettingsWindow* settings = openSettings();
    turn(settings, pageHandle(settings, GetParam().page));
    // A page control is found by its id in the page's DialogWindow. Control 0 stands for Apply in
    // the button bar.
    QWidget* control = GetParam().control != 0
                           ? qobject_cast<DialogWindow*>(notebook(settings)->pageWindow(
                                                             pageHandle(settings, GetParam().page)))
                                 ->control(GetParam().control)
                           : buttonFrame(settings)->control(idApplyButton);
    ASSERT_NE(control, nullptr);
    // Focus and F1 go to the focus proxy when the control has one, because that widget gets the
    // keys.
    QWidget* focused = control->focusProxy() != nullptr ? control->focusProxy() : control;
    focused->setFocus();
    QTest::keyClick(focused, Qt::Key_F1);
    ASSERT_NE(hwnHelp, nullptr);
    ASSERT_TRUE(hwnHelp->isVisible());
    const HelpPanel* panel = hwnHelp->file().panel(GetParam().panel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(hwnHelp->browser()->toPlainText().startsWith(QString::fromUtf8(panel->title)))
        << hwnHelp->browser()->toPlainText().toStdString();

    // Beside the settings window, not over what it explains: the screen is too small for it to
    // go clear of the window, but the buttons stay in sight.
    QPushButton* apply = button(settings, idApplyButton);
    // Apply's rectangle in global coordinates, comparable with the help window's frame.
    const QRect applyOnScreen(apply->mapToGlobal(QPoint(0, 0)), apply->size());
    EXPECT_FALSE(hwnHelp->frameGeometry().intersects(applyOnScreen))
        << "help at " << hwnHelp->frameGeometry().x() << "," << hwnHelp->frameGeometry().y();
    EXPECT_TRUE(settings->screen()->availableGeometry().contains(hwnHelp->frameGeometry()));
}

INSTANTIATE_TEST_SUITE_P(Controls, F1InTheSettings,
                         testing::Values(F1Case{"charge_per_unit", ctCallSettings, idRate, 450},
                                         F1Case{"timing_field_gives_its_page", ctLongDist,
                                                idStartP1, 420},
                                         F1Case{"exchange_rate", ctProvider, idCCurC, 475},
                                         F1Case{"holiday_list", ctHolidays, idHoliCBx, 520},
                                         F1Case{"apply_button", ctCallSettings, 0, 610}),
                         [](const auto& info) { return info.param.name; });

// Each window answers its own turns; hwnset names the newest.
TEST_F(SettingsTest, TwoWindowsOpenEachAnswersItsOwnTurns) {
    startMain();
    writeProfileInteger("REG200", "DurFP1", 42);
    writeProfileInteger("REG50", "DurFP1", 43);
    ASettingsWindow* first = openSettings();
    ASettingsWindow* second = openSettings();
    EXPECT_NE(first, second);
    // hwnset names the newest window, the second.
    EXPECT_EQ(hwnset, second);

    turn(first, pageHandle(first, ctRegion1));
    EXPECT_EQ(spinValue(timeSpin(first, 16)), 42);
    EXPECT_TRUE(callRadio(first, 2)->isChecked());
    EXPECT_EQ(checkTop(second), ctCallSettings);
    EXPECT_TRUE(callRadio(second, 0)->isChecked()) << "the newer window did not take the turn";

    turn(second, pageHandle(second, ctRegion2));
    press(second, idCancelButton);
    // With the second closed, hwnset is null, though the first is still open.
    EXPECT_EQ(hwnset, nullptr) << "the newest is gone; the handle is no other window's";

    turn(first, pageHandle(first, ctLongDist));
    turn(first, pageHandle(first, ctRegion1));
    // The first still reads REG200 on its own turns.
    EXPECT_EQ(spinValue(timeSpin(first, 16)), 42) << "still answered after the newer closed";
    press(first, idApplyButton);
    EXPECT_EQ(profileInteger("REG200", "DurFP1"), 42);
    EXPECT_EQ(profileInteger("FAR", "Call"), ctRegion1);
    EXPECT_EQ(main->settingsChanged, 1);
}

// The main window's side: an applied change evaluates the loaded log again.
TEST_F(SettingsTest, AnnouncedChangeEvaluatesTheLoadedLogAgainWithTheNewUnits) {
    // /ENGLISH and the sample log are passed as arguments.
    startMain(ctLocal, {"/ENGLISH", sampleLog});
    // Waits until the log is loaded and every worker has finished.
    ASSERT_TRUE(waitUntil([&] { return bLoaded(*main) == 1 && workersRunning() == 0; }));
    const std::vector<std::string> before = pListBox(*main)->lines();

    ASettingsWindow* settings = openSettings();
    turn(settings, pageHandle(settings, ctLocal));
    // Sets the even-indexed timing spins from 16 to 30, eight fields, to 30.
    for (int i = 16; i < 32; i += 2) {
        type(timeSpin(settings, i), "30"); // every band a longer unit: fewer units each day
    }
    press(settings, idApplyButton);
    // Right after Apply, Open is disabled while the re-read runs.
    EXPECT_FALSE(pMenuBar(*main)->isItemEnabled(idOpen));
    EXPECT_EQ(pCallType(*main)->text(), "Local");
    ASSERT_TRUE(waitUntil([&] { return bLoaded(*main) == 1 && workersRunning() == 0; }));

    // The lines and status text expected: the same log read with the main window's column labels
    // into a fresh BandTable, using the new units now in the model.
    CollectingView expected;
    BandTable work;
    readFile(sampleLog, columnLabels(*main), work, expected);
    EXPECT_EQ(pListBox(*main)->lines(), expected.lines);
    EXPECT_EQ(pStatusText(*main)->text(), fromCp850(expected.status));
    // The new units give different lines than before.
    EXPECT_NE(pListBox(*main)->lines(), before);
    EXPECT_TRUE(pMenuBar(*main)->isItemEnabled(idNew));
}

TEST_F(SettingsTest, AnnouncedChangeClosesTheDetailsOfTheLogEvaluatedBefore) {
    startMain(ctLongDist, {"/ENGLISH", sampleLog});
    ASSERT_TRUE(waitUntil([&] { return bLoaded(*main) == 1 && workersRunning() == 0; }));
    // Opens details on the first line, so the announcement has details to close.
    main->setupDetails(pListBox(*main)->text(0));
    ASSERT_EQ(bDetails(*main), 1);
    EXPECT_TRUE(main->command(idSettingsChanged));
    EXPECT_EQ(bDetails(*main), 0);
    // Checked straight after the command, before the new read fills the list again.
    EXPECT_EQ(pListBox(*main)->count(), 0) << "cleared before the read fills it again";
    ASSERT_TRUE(waitUntil([&] { return bLoaded(*main) == 1 && workersRunning() == 0; }));
}

TEST_F(SettingsTest, AnnouncedChangeWithoutALogOnlySetsTheLabel) {
    startMain(ctLongDist);
    // uCall set directly, as an Apply would leave it, so the label follows it.
    uCall = ctProvider;
    EXPECT_TRUE(main->command(idSettingsChanged));
    EXPECT_EQ(workersRunning(), 0);
    EXPECT_EQ(pCallType(*main)->text(), "Provider");
    EXPECT_TRUE(pMenuBar(*main)->isItemEnabled(idOpen));
    // Without a log, no read starts, Open stays enabled and the status text still asks for a file.
    EXPECT_EQ(pStatusText(*main)->text(), " Open a *.CIS File");
}

TEST_F(SettingsTest, AnnouncedChangeWhileAReadRunsStartsNoOther) {
    // A log of 3000 lines, long enough that its read is still running when the change is
    // announced.
    startMain(ctLongDist, {"/ENGLISH", writeFile("LOG01-90.CIS", logline::manyDays(3000, 10))});
    ASSERT_EQ(bLoaded(*main), 0);
    ASSERT_GE(workersRunning(), 1);
    uCall = ctRegion2;
    main->command(idSettingsChanged);
    // At most one worker: the announcement starts no second read beside the running one.
    EXPECT_LE(workersRunning(), 1);
    EXPECT_EQ(pCallType(*main)->text(), "Region II");
    // Waits up to 60000 ms, as the 3000-line read can take longer than the default wait.
    ASSERT_TRUE(waitUntil([&] { return bLoaded(*main) == 1 && workersRunning() == 0; }, 60000));
    EXPECT_EQ(pListBox(*main)->count(), 3000) << "one read's lines, not two";
}

} // namespace
