/*
 * Checks the help window that shows panels of a parsed help file in a text browser. Each request,
 * by number, by name or for the contents, returns whether the panel was found and leaves the
 * window shown, and a missing panel is named in the text instead. helpPlacement is tested as a
 * pure function of the asking window's rect, the help frame's size and the screen. The other tests
 * cover Escape hiding the window, following panel: links, what a screen reader is told, reading
 * the file from a callable on the first request only, an unreadable file, and turning a module's
 * icon resource into an image.
 */
#include "accessibility.h"
#include "help_window.h"
#include "icon_image.h"
#include "resources.h"
#include "trelxdlge.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Builds a file of three panels: panel 1 as the contents, whose only link points at panel 100;
// panel 100; and panel 900, the only one with a name. Every kind of request then has a target,
// while 230 or 555 has none.
HelpFile twoPanels() {
    return HelpFile::parse(
        helpFileBytes({{1, "", "Contents", "<p>see <a href=\"panel:100\">x</a></p>"},
                       {100, "", "The main window", "<p>main list</p>"},
                       {900, "PROGRAM", "Trelvix", "<p>what it does</p>"}},
                      1));
}

// One request: show makes it on the window, found is what it must return, and shows is text the
// browser must contain afterwards, whether the panel was found or not.
struct PanelCase {
    const char* name;
    bool (*show)(HelpWindow&);
    bool found;
    const char* shows;
};

class HelpPanels : public testing::TestWithParam<PanelCase> {};

TEST_P(HelpPanels, ShowTheirPanelOrSayItIsMissing) {
    QWidget owner;
    HelpWindow help(twoPanels(), "TRELX 2.0b Help", &owner);
    EXPECT_EQ(GetParam().show(help), GetParam().found);
    // Even a failed request leaves the window visible, showing its missing-panel text instead of a
    // panel.
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.browser()->toPlainText().contains(GetParam().shows))
        << help.browser()->toPlainText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, HelpPanels,
    testing::Values(
        PanelCase{"by_number", [](HelpWindow& h) { return h.showPanel(100); }, true, "main list"},
        PanelCase{"by_name", [](HelpWindow& h) { return h.showPanelNamed("PROGRAM"); }, true,
                  "what it does"},
        PanelCase{"contents", [](HelpWindow& h) { return h.showContents(); }, true, "Contents"},
        PanelCase{"missing_number", [](HelpWindow& h) { return h.showPanel(230); }, false,
                  "230 is missing"}),
    [](const auto& info) { return info.param.name; });

// The asking window's rect as x, y, width and height, and the top-left point expected for the help
// frame.
struct PlacementCase {
    const char* name;
    QRect asking;
    QPoint expected; // the help window's frame, 300 by 200 on a screen of 1000 by 700
};

class HelpPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(HelpPlacement, BesideTheAskingWindowElseWhereItCoversLeast) {
    const QRect screen(0, 0, 1000, 700);
    // Right of the asking window means x at its right edge, so 30 + 500 = 530 in the first case.
    // Left means x = 400 - 300 = 100 when the right has no room, because 400 + 600 reaches the
    // screen's edge.
    EXPECT_EQ(helpPlacement(GetParam().asking, {300, 200}, screen), GetParam().expected);
}

// The wide windows fill the screen's width, so only above or below can fit. Beside the tall one, a
// frame at y 600 would end at 800, so it is pulled up to 700 - 200 = 500.
INSTANTIATE_TEST_SUITE_P(
    Windows, HelpPlacement,
    testing::Values(
        PlacementCase{"room_on_the_right", {30, 240, 500, 430}, {530, 240}},
        PlacementCase{"room_on_the_left_only", {400, 100, 600, 430}, {100, 100}},
        PlacementCase{"below_a_wide_window", {0, 0, 1000, 400}, {0, 400}},
        PlacementCase{"above_a_wide_window_at_the_bottom", {0, 450, 1000, 250}, {0, 250}},
        PlacementCase{"kept_on_the_screen_beside_a_tall_one", {0, 600, 500, 100}, {500, 500}},
        // No side has room: the first corner that covers least of the window, one
        // of the top, clear of the buttons at the bottom.
        PlacementCase{"no_room_anywhere", {100, 50, 800, 600}, {700, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(HelpWindow, EscapeClosesIt) {
    QWidget owner;
    HelpWindow help(twoPanels(), "TRELX 2.0b Help", &owner);
    help.showPanel(100);
    ASSERT_TRUE(help.isVisible());
    // The key goes to the browser, and it hides the whole window, which stays usable for later
    // requests.
    QTest::keyClick(help.browser(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
    help.showContents();
    EXPECT_TRUE(help.isVisible()) << "the next request shows it again";
}

TEST(HelpWindow, FollowsLinksBetweenPanels) {
    HelpWindow help(twoPanels(), "TRELX 2.0b Help", nullptr);
    help.showContents();
    // Emits the browser's signal directly, as a click on a link would, with the panel: scheme
    // followed by the panel number.
    emit help.browser()->anchorClicked(QUrl("panel:100"));
    EXPECT_TRUE(help.browser()->toPlainText().contains("main list"));
}

// A screen reader reads the help text as a read-only document named by the panel it shows.
TEST(HelpWindow, TextReadsAsADocumentNamedByItsPanel) {
    // Installs the accessibility support whose interfaces the queries below read.
    installAccessibility();
    HelpWindow help(twoPanels(), "TRELX 2.0b Help", nullptr);
    help.showContents();
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(help.browser());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->role(), QAccessible::Document);
    EXPECT_EQ(text->text(QAccessible::Name), "Contents");
    EXPECT_TRUE(text->state().readOnly);
    EXPECT_FALSE(text->state().editable);
    QAccessibleTextInterface* reading = text->textInterface();
    ASSERT_NE(reading, nullptr);
    // The text read is the panel's title, a line break, then the plain body, with the link reduced
    // to its visible x.
    EXPECT_EQ(reading->text(0, reading->characterCount()), "Contents\nsee x");

    emit help.browser()->anchorClicked(QUrl("panel:100"));
    EXPECT_EQ(text->text(QAccessible::Name), "The main window");
    // Panel 555 does not exist, so the name falls back to the window title given at construction.
    help.showPanel(555);
    EXPECT_EQ(text->text(QAccessible::Name), "TRELX 2.0b Help") << "a missing panel";
}

// Tab selects the next link, which a screen reader reads as the text's selection; Enter follows.
TEST(HelpWindow, TabSelectsALinkThatEnterFollows) {
    installAccessibility();
    HelpWindow help(twoPanels(), "TRELX 2.0b Help", nullptr);
    help.showContents();
    // The window is made active and the browser focused so that the Tab key moves among the
    // browser's links.
    QApplication::setActiveWindow(&help);
    help.browser()->setFocus();
    QTest::keyClick(help.browser(), Qt::Key_Tab);
    QAccessibleTextInterface* reading =
        QAccessible::queryAccessibleInterface(help.browser())->textInterface();
    ASSERT_EQ(reading->selectionCount(), 1);
    int start = 0, end = 0;
    reading->selection(0, &start, &end);
    EXPECT_EQ(reading->text(start, end), "x");
    // Return on the selected link follows it, just as the emitted click did above.
    QTest::keyClick(help.browser(), Qt::Key_Return);
    EXPECT_TRUE(help.browser()->toPlainText().contains("main list"));
}

TEST(HelpWindow, ReadsItsFileOnTheFirstRequestOnly) {
    int reads = 0;
    HelpWindow help(
        [&] {
            ++reads;
            return twoPanels();
        },
        "TRELX 2.0b Help", nullptr);
    EXPECT_EQ(reads, 0) << "a window that is never asked reads nothing";
    EXPECT_TRUE(help.showPanel(100));
    EXPECT_TRUE(help.showContents());
    EXPECT_EQ(reads, 1);
}

TEST(HelpWindow, UnreadableFileSaysWhy) {
    // A file that cannot be read still builds a window. Requests then fail, and the browser says
    // the file is missing.
    HelpWindow help(HelpFile::read("/nonexistent/TRELX2E.HLP"), "TRELX 2.0b Help", nullptr);
    EXPECT_FALSE(help.showContents());
    EXPECT_TRUE(help.browser()->toPlainText().contains("missing"));
}

TEST(IconImage, TheModulesIconAsAnImage) {
    // Loads the program's module from the build's binary directory and takes the main window's
    // icon from its resources.
    ResourceLibrary module("TRELX2E", TRELVIX_BIN_DIR);
    const ResIcon* icon = module.icon(idMainWindow);
    ASSERT_NE(icon, nullptr);
    const QImage image = imageOf(icon->colour);
    ASSERT_EQ(image.size(), QSize(32, 32));
    // Samples a 3 by 3 grid of corners, edge midpoints and centre, comparing each against pixel
    // read directly from the icon's colour data.
    for (unsigned y : {0u, 15u, 31u}) {
        for (unsigned x : {0u, 16u, 31u}) {
            EXPECT_EQ(image.pixel(static_cast<int>(x), static_cast<int>(y)),
                      pixel(icon->colour, x, y));
        }
    }
    EXPECT_FALSE(iconOf(*icon).isNull());
}

} // namespace
