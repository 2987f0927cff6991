// The settings window on its own, with an owner that records what it is asked: the notebook
// needs nothing of the program's windows but its SettingsOwner.

#include "application.h"
#include "dialog_window.h"
#include "model.h"
#include "recording_beeper.h"
#include "settings_insides.h"
#include "settings_owner.h"
#include "settings_window.h"
#include "trelxdlge.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for the program's main window. Each profile call is appended to calls_ as a short text
// with its type number, and each int-returning call answers 1. getDLLStrings passes through to the
// user resource library, so the window still gets its texts.
class RecordingOwner : public SettingsOwner {
public:
    std::string getDLLStrings(int id) const override {
        return application::userResourceLibrary().text(id);
    }
    int testProfile() override { return record("test"); }
    int readProfile(int type) override { return record("read " + std::to_string(type)); }
    int setAndUpdateProfile(int type) override {
        return record("set and update " + std::to_string(type));
    }
    void setPDefaults(int type) override { record("defaults " + std::to_string(type)); }
    void settingsApplied() override { record("applied"); }

    // What was asked since the last look.
    std::vector<std::string> asked() { return std::exchange(calls_, {}); }

private:
    // Returns 1 for every call, so each int-returning override gives the window the same answer
    // whatever was asked.
    int record(std::string call) {
        calls_.push_back(std::move(call));
        return 1;
    }
    // Calls in the order they arrived. asked() swaps in an empty vector, so each check sees only
    // what happened since the one before.
    std::vector<std::string> calls_;
};

using Calls = std::vector<std::string>;

// SettingsInsides is inherited protected, so the fixture can reach notebook, buttonFrame,
// pageHandle and the other inner parts without making them public.
class SettingsOwnerTest : public testing::Test, protected SettingsInsides {
protected:
    static void SetUpTestSuite() {
        // Set once for the suite, because getDLLStrings reads from this library for every text the
        // window asks for.
        application::setUserResourceLibrary("TRELX2E", TRELVIX_BIN_DIR);
    }

    void SetUp() override {
        // uCall is set before the window is built, so its first read names ctRegion2: the first
        // test expects "read 2" from this.
        initMainStatics();
        uCall = ctRegion2;
        // The owner and main are fixture members, so they outlive the window. settings is a
        // QPointer, so a test can see the window delete itself.
        settings = new ASettingsWindow(&owner, &main);
        // Lets the posted first page turn run, which yields "test" and "read 2" before any test
        // looks.
        settled();
    }

    // Each round of processEvents can run what the round before posted, so chains of posted work
    // up to five steps deep finish here.
    static void settled() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }

    void turn(PageHandle page) {
        notebook(settings)->turnToPage(page);
        settled();
    }

    void click(int id) {
        QTest::mouseClick(buttonFrame(settings)->pushButton(id), Qt::LeftButton);
        settled();
    }

    RecordingBeeper beeper;
    RecordingOwner owner;
    QWidget main;
    QPointer<ASettingsWindow> settings;
};

// Each turn gives "test" followed by a read naming the page's type: ctLocal is read 3 and
// ctHolidays is read 6.
TEST_F(SettingsOwnerTest, EveryTurnReadsThePagesSection) {
    EXPECT_EQ(owner.asked(), (Calls{"test", "read 2"})) << "Calltypes reads the selected type";
    turn(pageHandle(settings, ctLocal));
    EXPECT_EQ(owner.asked(), (Calls{"test", "read 3"}));
    turn(pageHandle(settings, ctHolidays));
    EXPECT_EQ(owner.asked(), (Calls{"test", "read 6"}));
}

TEST_F(SettingsOwnerTest, CancelAfterDefaultsReadsBackWhatDefaultsChanged) {
    // Drops the calls of opening, so the check below sees only the two Defaults and the turn
    // between them.
    owner.asked();
    click(idDefaultsButton);
    turn(pageHandle(settings, ctHolidays));
    click(idDefaultsButton);
    EXPECT_EQ(owner.asked(), (Calls{"defaults 5", "test", "read 6", "defaults 6"}));
    // Cancel deletes the window, so the QPointer reads null. The close reads back 2 and 6, the
    // sections Defaults touched, and sends no "applied".
    click(idCancelButton);
    EXPECT_EQ(settings, nullptr);
    EXPECT_EQ(owner.asked(), (Calls{"test", "read 2", "read 6"})) << "no notice: nothing applied";
}

TEST_F(SettingsOwnerTest, ApplyStoresThePageAndTellsTheOwnerOnceGone) {
    turn(pageHandle(settings, ctRegion1));
    owner.asked();
    click(idApplyButton);
    EXPECT_EQ(settings, nullptr);
    EXPECT_EQ(owner.asked(), (Calls{"set and update 1", "applied"}))
        << "the zone applied is the selected one: no band table read back";
    EXPECT_EQ(uCall.load(), unsigned(ctRegion1));
}

TEST_F(SettingsOwnerTest, NoNoticeOnceTheOwnerWindowIsGone) {
    turn(pageHandle(settings, ctHolidays));
    // applyTiming marks the window as applied, so deleting it gives the owner its "applied"
    // notice.
    applyTiming(settings);
    owner.asked();
    delete settings.data();
    EXPECT_EQ(owner.asked(), (Calls{"applied"}));

    // This time the window's parent is a QWidget of its own, which is deleted first.
    settings = new ASettingsWindow(&owner, new QWidget);
    settled();
    applyTiming(settings);
    QWidget* other = settings->parentWidget();
    // Passing the window's own flags keeps them while it is detached. Once the window has no
    // parent, deleting its former owner leaves it alive.
    settings->setParent(nullptr, settings->windowFlags());
    delete other;
    owner.asked();
    delete settings.data();
    // After the owner widget went, deleting the window reaches the SettingsOwner with nothing.
    EXPECT_EQ(owner.asked(), Calls{}) << "its owner went before it";
}

} // namespace
