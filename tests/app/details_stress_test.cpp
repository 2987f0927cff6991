// Details windows closed and replaced while their threads still list: no thread writes into a
// list that is not its own, none enables a menu item for a window that is gone, and the window
// open at the end holds its day's listing whole.

#include "details_window.h"
#include "list_box.h"
#include "list_details.h"
#include "log_lines.h"
#include "menu_bar.h"
#include "wait_until.h"
#include "window_fixture.h"

#include "trelxdlge.h"

#include <QLabel>
#include <QTest>

#include <utility>

namespace {

constexpr int eventsADay = 1500;

// Many days of one record each, then the two days that are listed: a session header, its record
// and many events, each day's event texts its own.
std::string longLog() {
    using namespace logline;
    std::string log = manyDays(1500, 1);
    for (const char* date : {"12/01/1995", "12/02/1995"}) {
        log +=
            header(date, "  17") + "\n" + record(date, "08:00:00", "09:00:00", "  60", "00") + "\n";
        for (int e = 0; e < eventsADay; ++e) {
            char time[16];
            std::snprintf(time, sizeof time, "08:%02d:%02d", e / 60 % 60, e % 60);
            const std::string text = std::string(date).substr(3, 2) + "-" + std::to_string(e);
            log += event(time, text, "   1") + "\n";
        }
    }
    return log;
}

class DetailsStress : public WindowTest {
protected:
    std::vector<std::string> detailsOf(int row) const {
        struct Collect : DetailsView {
            void setInfoText(int) override {}
            int appendEntry(std::string e) override {
                entries.push_back(std::move(e));
                return static_cast<int>(entries.size()) - 1;
            }
            void removeEntry(int i) override { entries.erase(entries.begin() + i); }
            void insertEntry(int i, const std::string& e) override {
                entries.insert(entries.begin() + i, e);
            }
            void enableMenuItem(int) override {}
            void refresh() override {}
            std::vector<std::string> entries;
        } view;
        listDetails(pListBox(*window)->text(row), isFileName(*window), isSec(*window),
                    isConnect(*window), view);
        return view.entries;
    }
};

// The list so far is the start of the day's listing; the first entry, which the record replaces
// at once, aside.
bool isStartOf(const std::vector<std::string>& shown, const std::vector<std::string>& day) {
    return shown.size() <= day.size() &&
           std::equal(shown.begin() + (shown.empty() ? 0 : 1), shown.end(), day.begin() + 1);
}

TEST_F(DetailsStress, ClosingAndReplacingDuringLongListings) {
    writeProfile();
    start({"/ENGLISH", writeFile("LOG03-96.CIS", longLog())});
    ASSERT_TRUE(waitUntil([&] { return bLoaded(*window) == 1; }, 120000));
    const int last = pListBox(*window)->count() - 1;
    const int rows[2] = {last - 1, last};
    const std::vector<std::string> expected[2] = {detailsOf(rows[0]), detailsOf(rows[1])};
    ASSERT_EQ(expected[0].size(), eventsADay + 1u);
    ASSERT_NE(expected[0], expected[1]);

    int shownDay = -1;
    for (int i = 0; i < 200; ++i) {
        if (i % 3 == 2) {
            // F3 waits for the listing's end; the user's close and the program's (as "New..."
            // does it) do not.
            if (i % 2 == 0 && hwnDetails(*window) != nullptr) {
                hwnDetails(*window)->close();
            } else {
                window->closeDetails(1);
            }
            shownDay = -1;
        } else {
            shownDay = i % 2;
            pListBox(*window)->select(rows[shownDay]);
            QTest::keyClick(pListBox(*window), Qt::Key_Return);
        }
        // From nothing to a few milliseconds of listing before the next change.
        QTest::qWait(i % 4);
        if (shownDay >= 0) {
            ASSERT_NE(window->pDetailBox(), nullptr);
            ASSERT_TRUE(isStartOf(window->pDetailBox()->lines(), expected[shownDay])) << i;
        } else {
            ASSERT_EQ(bDetails(*window), 0) << i;
        }
    }

    pListBox(*window)->select(rows[1]);
    QTest::keyClick(pListBox(*window), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return workersRunning() == 0; }, 120000));
    // The last batches come with the GUI thread's timers, after the thread has ended.
    EXPECT_TRUE(waitUntil([&] { return pMenuBar(*window)->isItemEnabled(idCloseDetails); }));
    EXPECT_EQ(window->pDetailBox()->lines(), expected[1]);

    QTest::keyClick(pListBox(*window), Qt::Key_F3);
    EXPECT_TRUE(waitUntil([&] { return !pMenuBar(*window)->isItemEnabled(idCloseDetails); }));
    EXPECT_FALSE(pMenuBar(*window)->isItemEnabled(idPrintDetails));
    EXPECT_EQ(pInfoArea(*window)->text(), " Enter or DblClick for Details");
}

} // namespace
