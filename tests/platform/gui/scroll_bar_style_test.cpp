/*
 * Checks that a list's vertical scroll bar, painted in bands by scrollBarStyle(), shows the same
 * pixels as the application's style painting it in one go. Each case fills a ListBox with 500
 * lines, sizes and shows it, and scrolls to a fraction of the range, optionally pressing the
 * slider. It then grabs the bar once under each style and counts the pixels that differ.
 */
#include "differing_pixels.h"
#include "list_box.h"
#include "scroll_bar_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <string>

namespace {

// A list's scroll bar at some height, scrolled somewhere, its slider held by the mouse or not.
struct BarCase {
    const char* name;
    int listHeight;
    double position; // 0 top, 1 bottom
    bool sliderPressed;
};

class ScrollBarPaint : public testing::TestWithParam<BarCase> {};

QImage painted(QScrollBar& bar) {
    // repaint paints at once instead of scheduling, so the grab shows the bar's current value and
    // pressed state.
    bar.repaint();
    return bar.grab().toImage();
}

// The bar painted in bands shows the pixels the application's style paints in one go.
TEST_P(ScrollBarPaint, PaintsWhatTheStylePaints) {
    const BarCase& c = GetParam();
    ListBox list;
    // 500 lines keep the list taller than its view at every tested height, so the bar is shown.
    for (int line = 0; line < 500; ++line) {
        list.append("03/01/1996:    2  Calls   20  Min. 52  Sec. " + std::to_string(line));
    }
    list.resize(300, c.listHeight);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QScrollBar& bar = *list.verticalScrollBar();
    ASSERT_TRUE(bar.isVisible());
    ASSERT_EQ(bar.style(), scrollBarStyle()); // every list's bar is painted in bands
    // The position is a fraction of the maximum, e.g. 0.5 scrolls to half of it.
    bar.setValue(static_cast<int>(c.position * bar.maximum()));
    if (c.sliderPressed) {
        // The option copies the bar's state so the style can place the slider. Pressing its centre
        // keeps it held through both grabs, and it is released only afterwards.
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = bar.orientation();
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.pageStep = bar.pageStep();
        option.singleStep = bar.singleStep();
        const QRect slider = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                         QStyle::SC_ScrollBarSlider, &bar);
        QTest::mousePress(&bar, Qt::LeftButton, Qt::NoModifier, slider.center());
    }

    const QImage banded = painted(bar);
    // Swapping the style on the same bar keeps size and state equal, so any differing pixel comes
    // from how the two styles paint.
    bar.setStyle(QApplication::style());
    const QImage whole = painted(bar);
    if (c.sliderPressed) {
        QTest::mouseRelease(&bar, Qt::LeftButton);
    }

    ASSERT_EQ(banded.size(), whole.size());
    EXPECT_EQ(differingPixels(banded, whole), 0);
}

INSTANTIATE_TEST_SUITE_P(Bars, ScrollBarPaint,
                         testing::Values(BarCase{"short_enough_for_one_band", 60, 0.0, false},
                                         BarCase{"at_the_top", 300, 0.0, false},
                                         BarCase{"in_the_middle", 300, 0.5, false},
                                         BarCase{"at_the_bottom", 300, 1.0, false},
                                         BarCase{"bands_that_do_not_divide_it", 257, 0.3, false},
                                         BarCase{"the_slider_held", 300, 0.5, true}),
                         [](const testing::TestParamInfo<BarCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
