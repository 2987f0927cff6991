#pragma once
// ASettingsWindow, the settings notebook: a modeless frame over the main window in which the
// tariff model is shown and edited one page at a time.
//
// The flow:
//   turn     every page that comes to the top - by a tab, a key, a radio button of the Calltypes
//            page or the program - posts idPageSelect to this window; setPage then rereads the
//            page's profile section into the tariff model and shows it (ValsToPage).
//   buttons  Undo shows the model again, Defaults puts the built-in defaults of the page into it,
//            Apply stores the page on top into the model and the profile (applyTiming) and closes
//            the window, Cancel closes it, Help shows the settings panel. Which section of
//            TRELX.INI each page's Apply writes, and what it holds in which key order, is the
//            table of tariff/type_sections.h; storedBy (settings/core/page_values.h) reads it.
//   close    a window that applied posts idSettingsChanged to the main window as it goes; the
//            main window then evaluates its log again.
//
// Each window answers its own page turns, also with several open; hwnset names the newest.
// The pages are classes of their own (call_types_page.h, timing_page.h, provider_page.h,
// holiday_page.h), each showing and storing its values; what the window needs of the main
// window it asks through SettingsOwner.

#include "notebook.h"
#include "page_spins.h"
#include "page_values.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class ApplyRefusal;
class CallTypesPage;
class DialogWindow;
class HolidayPage;
class ProviderPage;
class SettingsOwner;
class SpinButton;
class TimingPage;

class ASettingsWindow : public QWidget {
    Q_OBJECT

public:
    // Shown when it returns; it deletes itself when its window closes.
    ASettingsWindow(SettingsOwner* phoneWin, QWidget* owner);
    ~ASettingsWindow() override;

    // Finds the spin button `id` that the template of `page` made and gives it that range and
    // character limit; it creates nothing. The pages set up theirs with it.
    static SpinButton* createSpinButton(int id, SpinRange range, int limit, DialogWindow* page);
    static SpinButton* createSpinButton(const SpinLimits& limits, DialogWindow* page);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The tests' view of the window's insides (tests/support/settings_insides.h).
    friend class SettingsInsides;

    // The rows of the CallTypes' pages (settings_window.cpp).
    struct PageRow;
    static const PageRow pageTable[];

    // The events of the button bar, the Holidays page and the window itself (idPageSelect after
    // a page turn); true for those it knows.
    bool command(int id);
    // A click on a call-type radio button or on the Dollar check box; true for those.
    bool selected(int controlId);

    PageHandle insertNotebkPage(DialogWindow* page, int tabTextId);

    // Loads and shows the page on top, by checkTop: after quick turns that may be another than
    // the page whose turn posted it.
    void setPage();
    void setSelect(int type);
    void setDefaults();
    void ValsToPage(int type);
    bool applyTiming();
    // The CallType of the page on top, -1 with none.
    int checkTop() const;
    void setDollar(int on);
    void addCBxItem();
    void deleteCBxItem();
    void writePageMsg(PageHandle page, int stringId);

    // The page of a CallType 0 to 6.
    PageHandle pageOf(int type) const;
    void createCallPage();
    void createTimingPage();
    void createDatexPage();
    void createHolidayPage();
    void createPushButtons();
    void placeFrame();
    int cascadeStep() const;
    // Whether another settings window on screen has its corner at `at`.
    bool placeTaken(QPoint at) const;
    void pageTurned();
    // Posted, as the window system posts a close request.
    void closeLater();
    // The first field of the page on top that Apply cannot take as it stands; null when none.
    QWidget* unreadableField(int type) const;
    bool refuseApply(QWidget* field);
    // Reads back from the profile what the model holds and TRELX.INI may not.
    void readBackModel();

    SettingsOwner* pPhoneWin;
    Notebook* pNotebook = nullptr;
    DialogWindow* pButtonFrame = nullptr;
    QWidget* pSplitCanvas = nullptr;
    QPointer<QWidget> hwnMain; // the owner, while its window lasts
    unsigned uHoliItems = 0;
    int bApplied = 0;
    PageSettings psCallTypes;
    PageSettings psHolidays;
    PageHandle phLongDist = 0;
    PageHandle phRegion2 = 0;
    PageHandle phRegion1 = 0;
    PageHandle phLocal = 0;
    PageHandle phCallTypes = 0;
    PageHandle phHolidays = 0;
    PageHandle phProvider = 0;
    CallTypesPage* callTypesPage_ = nullptr;
    TimingPage* timingPage_ = nullptr;
    ProviderPage* providerPage_ = nullptr;
    HolidayPage* holidayPage_ = nullptr;
    ApplyRefusal* refusal_ = nullptr; // what the last refused Apply said
    int appliedType_ = -1;            // the CallType of the page applied
    PageGroups unsaved_;              // what Defaults put into the model and no Apply stored since
};

// The settings window constructed last; null before the first.
extern QPointer<ASettingsWindow> hwnset;
