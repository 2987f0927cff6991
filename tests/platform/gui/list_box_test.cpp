/*
 * Checks the list box that holds lines as byte strings. It covers edits by index, which ignore
 * indexes outside the list, and the raw bytes kept beside their decoded display. It also covers
 * the selection that mouse and keyboard leave behind. The edit cases start from a, b, c with
 * nothing selected and compare lines, count and selected index after one edit. The user cases show
 * the list with its last line selected, act on it, then check that one line stays selected and
 * that Up still moves the selection from there.
 */
#include "list_box.h"

#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// One edit and the lines and selected index it leaves. -1 means no line is selected, as after
// appending or removing alone.
struct EditCase {
    const char* name;
    void (*edit)(ListBox&);
    Lines lines;
    int selected;
};

class ListBoxEdits : public testing::TestWithParam<EditCase> {};

// Count is checked as well as lines, so the visible rows must match the stored bytes after every
// edit.
TEST_P(ListBoxEdits, ChangeOnlyWhatTheyName) {
    ListBox list;
    for (const char* line : {"a", "b", "c"}) {
        list.append(line);
    }
    GetParam().edit(list);
    EXPECT_EQ(list.lines(), GetParam().lines);
    EXPECT_EQ(list.count(), static_cast<int>(GetParam().lines.size()));
    EXPECT_EQ(list.selectedIndex(), GetParam().selected);
}

// Out-of-range indexes differ by call. Insert at 9 appends and insert at -1 is ignored, while
// remove at 3 and select at 3 change nothing, since 3 is one past the last line.
INSTANTIATE_TEST_SUITE_P(
    Lines, ListBoxEdits,
    testing::Values(
        EditCase{"append_goes_last",
                 [](ListBox& l) { EXPECT_EQ(l.append("d"), 3); },
                 {"a", "b", "c", "d"},
                 -1},
        EditCase{"insert_moves_the_rest_down",
                 [](ListBox& l) { l.insert(1, "x"); },
                 {"a", "x", "b", "c"},
                 -1},
        EditCase{"insert_past_the_end_appends",
                 [](ListBox& l) { l.insert(9, "x"); },
                 {"a", "b", "c", "x"},
                 -1},
        EditCase{"insert_negative_does_nothing",
                 [](ListBox& l) { l.insert(-1, "x"); },
                 {"a", "b", "c"},
                 -1},
        EditCase{"remove_by_index", [](ListBox& l) { l.remove(0); }, {"b", "c"}, -1},
        EditCase{
            "remove_outside_does_nothing", [](ListBox& l) { l.remove(3); }, {"a", "b", "c"}, -1},
        EditCase{"remove_all", [](ListBox& l) { l.removeAll(); }, {}, -1},
        EditCase{"select_last", [](ListBox& l) { l.select(2); }, {"a", "b", "c"}, 2},
        EditCase{"select_again_moves_the_selection",
                 [](ListBox& l) {
                     // A second select replaces the selection rather than adding to it, so only
                     // index 1 remains.
                     l.select(0);
                     l.select(1);
                 },
                 {"a", "b", "c"},
                 1},
        EditCase{
            "select_outside_does_nothing", [](ListBox& l) { l.select(3); }, {"a", "b", "c"}, -1}),
    [](const auto& info) { return info.param.name; });

TEST(ListBox, KeepsTheBytesAndShowsThemDecoded) {
    ListBox list;
    // The byte \x81 stays in the stored line, and the model decodes it to ü for display.
    list.append("03/01/1996: M\x81nchen");
    EXPECT_EQ(list.text(0), "03/01/1996: M\x81nchen");
    EXPECT_EQ(list.model()->index(0, 0).data().toString(),
              QString::fromUtf8("03/01/1996: München"));
    // An index past the last line reads as an empty string rather than failing.
    EXPECT_EQ(list.text(1), "") << "outside the list";
}

// What a user does to a shown list of three lines whose last line is selected, and the line that
// is selected afterwards: as on the platform's list box, always one of them.
struct UserCase {
    // The line expected selected after act has run, counted from 0.
    const char* name;
    void (*act)(ListBox&);
    int selected;
};

// Clicks 30 pixels below the last row, in empty viewport space that exists only because the list
// is made tall.
void clickBelowTheLastLine(ListBox& l) {
    const QRect last = l.visualRect(l.model()->index(l.count() - 1, 0));
    QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(last.left() + 10, last.bottom() + 30));
}

// Clicks the centre of a row's rectangle, with optional modifiers such as Control.
void clickLine(ListBox& l, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(l.viewport(), Qt::LeftButton, modifiers,
                      l.visualRect(l.model()->index(row, 0)).center());
}

class ListBoxUser : public testing::TestWithParam<UserCase> {};

TEST_P(ListBoxUser, LeavesALineSelected) {
    ListBox list;
    for (const char* line : {"a", "b", "c"}) {
        list.append(line);
    }
    list.resize(300, 300); // room below the last line
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.setFocus();
    // The last line, c, is selected before each action, so an action that keeps the selection
    // expects 2.
    list.select(2);
    GetParam().act(list);
    EXPECT_EQ(list.selectedIndex(), GetParam().selected);
    // And the keys still move it from there.
    QTest::keyClick(&list, Qt::Key_Up);
    // Up from index s selects s - 1, except that 0 stays 0, hence the max. For example, after Home
    // 0 stays 0, and after a click on b, 1 becomes 0.
    EXPECT_EQ(list.selectedIndex(), std::max(GetParam().selected - 1, 0));
}

// Clicks below the lines, Control-clicking the selected line, Space, Escape and Control+A each
// leave index 2 selected. None of the actions empties the selection.
INSTANTIATE_TEST_SUITE_P(
    Actions, ListBoxUser,
    testing::Values(
        UserCase{"click_below_the_last_line", clickBelowTheLastLine, 2},
        UserCase{"two_clicks_below",
                 [](ListBox& l) { clickBelowTheLastLine(l), clickBelowTheLastLine(l); }, 2},
        UserCase{"double_click_below",
                 [](ListBox& l) {
                     // Row 2 is the last of the three lines, and the double click lands 30 pixels
                     // below it.
                     const QRect last = l.visualRect(l.model()->index(2, 0));
                     QTest::mouseDClick(l.viewport(), Qt::LeftButton, Qt::NoModifier,
                                        QPoint(last.left() + 10, last.bottom() + 30));
                 },
                 2},
        UserCase{"click_a_line", [](ListBox& l) { clickLine(l, 0); }, 0},
        UserCase{"ctrl_click_the_selected_line",
                 [](ListBox& l) { clickLine(l, 2, Qt::ControlModifier); }, 2},
        UserCase{"ctrl_click_another_line",
                 [](ListBox& l) { clickLine(l, 1, Qt::ControlModifier); }, 1},
        UserCase{"ctrl_space",
                 [](ListBox& l) { QTest::keyClick(&l, Qt::Key_Space, Qt::ControlModifier); }, 2},
        UserCase{"space", [](ListBox& l) { QTest::keyClick(&l, Qt::Key_Space); }, 2},
        UserCase{"down_on_the_last_line", [](ListBox& l) { QTest::keyClick(&l, Qt::Key_Down); }, 2},
        UserCase{"click_below_then_down",
                 [](ListBox& l) {
                     // After the empty-area click, Down still starts from the last line and stays
                     // on 2.
                     clickBelowTheLastLine(l);
                     QTest::keyClick(&l, Qt::Key_Down);
                 },
                 2},
        UserCase{"home", [](ListBox& l) { QTest::keyClick(&l, Qt::Key_Home); }, 0},
        UserCase{"page_down", [](ListBox& l) { QTest::keyClick(&l, Qt::Key_PageDown); }, 2},
        UserCase{"escape", [](ListBox& l) { QTest::keyClick(&l, Qt::Key_Escape); }, 2},
        UserCase{"ctrl_a", [](ListBox& l) { QTest::keyClick(&l, Qt::Key_A, Qt::ControlModifier); },
                 2},
        UserCase{"a_letter_that_starts_a_line", [](ListBox& l) { QTest::keyClick(&l, Qt::Key_B); },
                 1},
        UserCase{"a_letter_that_starts_none", [](ListBox& l) { QTest::keyClick(&l, Qt::Key_X); },
                 2},
        UserCase{"ctrl_up_then_ctrl_space",
                 [](ListBox& l) {
                     // Control+Up moves the current line to b without selecting it, and
                     // Control+Space then selects it, giving 1.
                     QTest::keyClick(&l, Qt::Key_Up, Qt::ControlModifier);
                     QTest::keyClick(&l, Qt::Key_Space, Qt::ControlModifier);
                 },
                 1}),
    [](const auto& info) { return info.param.name; });

} // namespace
