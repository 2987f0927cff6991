#include "differing_pixels.h"
#include "line_delegate.h"
#include "list_box.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QStyledItemDelegate>
#include <QTest>

#include <string>
#include <vector>

namespace {

// A list as the windows show it: some lines, one of them selected and current, the keyboard on
// it or not, the list enabled or not, wide enough for its lines or not, in the fixed-pitch font of
// the windows or another.
struct PaintCase {
    const char* name;
    std::vector<std::string> lines;
    int selected; // -1: none
    bool focused;
    bool enabled;
    int width;
    const char* font = "DejaVu Sans Mono";
};

class LineDelegatePaint : public testing::TestWithParam<PaintCase> {};

QImage painted(ListBox& list) {
    list.viewport()->repaint();
    return list.viewport()->grab().toImage();
}

// Each row looks as the style paints it itself: the same pixels, only sooner.
TEST_P(LineDelegatePaint, PaintsWhatTheStylePaints) {
    const PaintCase& c = GetParam();
    ListBox list;
    list.setFont(QFont(c.font, 10));
    for (const std::string& line : c.lines) {
        list.append(line);
    }
    list.resize(c.width, 120);
    list.setEnabled(c.enabled);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    if (c.focused) {
        list.activateWindow();
        list.setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list.hasFocus(); }));
    }
    list.select(c.selected);

    const QImage ours = painted(list);
    QStyledItemDelegate stylesOwn;
    list.setItemDelegate(&stylesOwn);
    const QImage theirs = painted(list);
    list.setItemDelegate(new LineDelegate(&list));

    ASSERT_EQ(ours.size(), theirs.size());
    EXPECT_EQ(differingPixels(ours, theirs), 0);
}

const std::vector<std::string> dayLines{
    "03/01/1996:    2  Calls   20  Min. 52  Sec.   66  Units    7.92 DM",
    "03/02/1996:    1  Calls   22  Min.  5  Sec.   67  Units    8.04 DM",
    "03/03/1996:    1  Calls    9  Min. 50  Sec.   24  Units    2.88 DM"};

INSTANTIATE_TEST_SUITE_P(
    Rows, LineDelegatePaint,
    testing::Values(PaintCase{"day_lines", dayLines, -1, false, true, 560},
                    PaintCase{"a_selected_line", dayLines, 2, false, true, 560},
                    PaintCase{"the_keyboard_on_the_selected_line", dayLines, 1, true, true, 560},
                    PaintCase{"a_disabled_list", dayLines, 0, false, false, 560},
                    PaintCase{"lines_wider_than_the_list", dayLines, 0, true, true, 300},
                    PaintCase{"code_page_850_letters",
                              {"Detail B\x81"
                               "cher\x84 \x9c 12.00",
                               "\xc9\xcd\xbb \xb3 \xc8\xcd\xbc"},
                              0,
                              false,
                              true,
                              300},
                    PaintCase{"an_empty_line", {"", "x"}, 0, false, true, 300},
                    // Not of fixed pitch: shaped as the style shapes it.
                    PaintCase{"a_proportional_font", dayLines, 1, true, true, 560, "DejaVu Sans"}),
    [](const auto& info) { return info.param.name; });

} // namespace
