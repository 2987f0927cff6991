// The About box on the real main window: modeless, one more for each command, each closing alone.

#include "about_window.h"
#include "wait_until.h"
#include "window_fixture.h"

#include "trelxdlge.h"

#include <QPointer>
#include <QTest>

#include <algorithm>

namespace {

class AboutBox : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeProfile();
        start();
        window->show();
    }

    QList<AboutWindow*> boxes() const { return window->findChildren<AboutWindow*>(); }
};

TEST_F(AboutBox, EachCommandOpensAFurtherModelessBox) {
    ASSERT_TRUE(window->command(idAbout));
    ASSERT_TRUE(window->command(idAbout));
    const auto open = boxes();
    ASSERT_EQ(open.size(), 2);
    for (AboutWindow* box : open) {
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(box->isWindow());
        EXPECT_FALSE(box->isModal());
        EXPECT_EQ(box->windowTitle(), "About Trelvix");
        EXPECT_FALSE(box->icon(idAboutIcon)->pixmap().isNull());
        EXPECT_FALSE(box->windowIcon().isNull());
    }
    EXPECT_NE(open[0], open[1]);
    EXPECT_TRUE(window->isEnabled());
}

// OK, as the system menu's close request (Alt+F4), closes and deletes only the box it belongs to.
struct CloseCase {
    const char* name;
    void (*close)(AboutWindow&);
};

class ClosingOne : public AboutBox, public testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingOne, LeavesTheOtherOpen) {
    window->command(idAbout);
    window->command(idAbout);
    ASSERT_EQ(boxes().size(), 2);
    QPointer<AboutWindow> first = boxes()[0];
    QPointer<AboutWindow> second = boxes()[1];
    GetParam().close(*first);
    ASSERT_TRUE(waitUntil([&] { return first.isNull(); }, 5000));
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(second->isVisible());
    second->pushButton(idAboutOk)->click();
    ASSERT_TRUE(waitUntil([&] { return second.isNull(); }, 5000));
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingOne,
    testing::Values(CloseCase{"ok_button",
                              [](AboutWindow& box) { box.pushButton(idAboutOk)->click(); }},
                    CloseCase{"close_request", [](AboutWindow& box) { box.close(); }},
                    CloseCase{"escape_key",
                              [](AboutWindow& box) {
                                  QTest::keyClick(box.pushButton(idAboutOk), Qt::Key_Escape);
                              }}),
    [](const auto& info) { return info.param.name; });

// A further box opens down and right of the one before, a title bar's height away, so that it is
// seen; with that one closed, the next opens from the one still open.
TEST_F(AboutBox, FurtherBoxesOpenCascaded) {
    window->command(idAbout);
    window->command(idAbout);
    window->command(idAbout);
    const auto open = boxes();
    ASSERT_EQ(open.size(), 3);
    const int step = open[1]->x() - open[0]->x();
    EXPECT_GE(step, open[0]->fontMetrics().height());
    EXPECT_EQ(open[1]->pos(), open[0]->pos() + QPoint(step, step));
    EXPECT_EQ(open[2]->pos(), open[1]->pos() + QPoint(step, step));

    QPointer<AboutWindow> last = open[2];
    last->close();
    ASSERT_TRUE(waitUntil([&] { return last.isNull(); }, 5000));
    window->command(idAbout);
    ASSERT_EQ(boxes().size(), 3);
    EXPECT_EQ(boxes()[2]->pos(), open[1]->pos() + QPoint(step, step));
}

TEST_F(AboutBox, OnlyOkIsItsCommand) {
    window->command(idAbout);
    AboutWindow* box = boxes().at(0);
    EXPECT_FALSE(box->command(idAboutIcon));
    EXPECT_FALSE(box->command(idQuit));
    QCoreApplication::processEvents();
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->command(idAboutOk));
    EXPECT_TRUE(box->isVisible()) << "the close request is posted, not sent";
}

TEST_F(AboutBox, NamesTheLicenceAndNoInventedContact) {
    window->command(idAbout);
    const AboutWindow* box = boxes().at(0);
    EXPECT_TRUE(box->text(4375)->text().contains("MIT licence"));
    // The year this program was written, and its authors.
    EXPECT_EQ(box->text(104)->text(), "(c) 2026 The Trelvix developers");
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().contains('@')) << label->text().toStdString();
    }
}

} // namespace
