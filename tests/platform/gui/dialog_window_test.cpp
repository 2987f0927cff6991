// Frames built from the module's dialog templates, on the real widgets.

#include "dialog_window.h"
#include "resources.h"
#include "trelxdlge.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A function-local static, so the resource library is opened on the first call only and that one
// object serves every test in the process; the language makes that first construction thread-safe.
const ResourceLibrary& module() {
    static const ResourceLibrary library("TRELX2E", TRELVIX_BIN_DIR);
    return library;
}

// The templates that every EveryTemplate case is built from: the four settings pages, the button
// bar and the About box. idMainWindow is left out because building a frame from it throws, as
// MissingTemplateIsAnError shows.
const int allTemplates[] = {idCallPage,    idTimingPage, idDatexPage,
                            idHolidayPage, idButtonBar,  idAboutWindow};

// Maps a template control kind to the widget class that stands for it, using qobject_cast, which
// yields null for any other class. Texts and icons are both QLabel, so this check cannot tell one
// from the other.
bool isOfKind(QWidget* widget, ResControlKind kind) {
    switch (kind) {
    case resControlText:
    case resControlIcon:
        return qobject_cast<QLabel*>(widget) != nullptr;
    case resControlGroupBox:
        return qobject_cast<QGroupBox*>(widget) != nullptr;
    case resControlRadioButton:
        return qobject_cast<QRadioButton*>(widget) != nullptr;
    case resControlCheckBox:
        return qobject_cast<QCheckBox*>(widget) != nullptr;
    case resControlPushButton:
        return qobject_cast<QPushButton*>(widget) != nullptr;
    case resControlSpinButton:
        return qobject_cast<SpinButton*>(widget) != nullptr;
    case resControlEntryField:
        return qobject_cast<QLineEdit*>(widget) != nullptr;
    case resControlComboBox:
        return qobject_cast<ComboBox*>(widget) != nullptr;
    }
    // Reached only for a kind that no case of the switch names.
    return false;
}

// The character cell of dialog units: the average width, and the height with a leading of at
// least an eighth of it (16 for a font 14 pixels high without leading).
QSize cellOf(const QFont& font) {
    // (height + 7) / 8 is an eighth rounded up. For a font 17 pixels high with no leading it gives
    // 3, so the cell is 20 high; a leading of 4 is larger than 3 and would be used instead, giving
    // 21.
    const QFontMetrics metrics(font);
    return {metrics.averageCharWidth(),
            metrics.height() + std::max(metrics.leading(), (metrics.height() + 7) / 8)};
}

// Where a control of the template must stand: dialog units of the frame's font, y up from the
// frame's bottom edge.
QRect expectedPixels(const DialogWindow& frame, const ResControl& c) {
    // Four dialog units make one cell width and eight make one cell height. With w = 7 pixels, x =
    // 17 units gives 119 / 4 = 29 pixels.
    const int w = cellOf(frame.font()).width();
    const int h = cellOf(frame.font()).height();
    // Template y counts up from the bottom edge, so the top is found from the frame's bottom. With
    // h = 16, a frame 100 units high has its bottom at 200; a control with y 10 and cy 12 gets top
    // 200 - 22 * 2 = 156 and height 24.
    const int bottom = frame.dialogTemplate().cy * h / 8;
    return {c.x * w / 4, bottom - (c.y + c.cy) * h / 8, c.cx * w / 4, c.cy * h / 8};
}

// ASSERT_TRUE inside a void helper returns only from the helper on failure, so the calling test
// goes on.
void showActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

class EveryTemplate : public testing::TestWithParam<int> {};

TEST_P(EveryTemplate, HoldsEveryControlByIdOfItsKindAtItsPlace) {
    const DialogWindow frame(module(), GetParam());
    const ResDialog& dialog = *module().dialog(GetParam());
    const auto all = controls(dialog);
    // Asserted first because the loop below pairs frame.controls()[i] with the template's i-th
    // control; that needs one widget per template control, in template order.
    ASSERT_EQ(frame.controls().size(), all.size());
    // Only the size is compared: a pseudo-control spanning the template's cx by cy gives the
    // frame's expected width and height, and its position does not matter.
    EXPECT_EQ(frame.size(), expectedPixels(frame, {0, resControlText, "", 0, 0, 0, dialog.cx,
                                                   dialog.cy, nullptr, 0})
                                .size());
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE("control " + std::to_string(i) + " id " + std::to_string(all[i].id));
        QWidget* widget = frame.controls()[i];
        EXPECT_EQ(widget->parentWidget(), &frame);
        EXPECT_TRUE(isOfKind(widget, all[i].kind));
        // At its place; where the font needs more room than the dialog units give, larger.
        EXPECT_TRUE(widget->geometry().contains(expectedPixels(frame, all[i])))
            << "at " << widget->geometry().x() << "," << widget->geometry().y() << " "
            << widget->width() << "x" << widget->height();
        // By id, the first control of that id in template order.
        if (findControl(dialog, all[i].id) == &all[i]) {
            EXPECT_EQ(frame.control(all[i].id), widget);
        } else {
            // A later control that repeats an id cannot be reached by control(id), only by its
            // position in controls().
            EXPECT_NE(frame.control(all[i].id), widget);
        }
    }
}

// Tab goes from tab stop to tab stop in template order and round to the first again.
TEST_P(EveryTemplate, TabFollowsTheTemplateOrder) {
    DialogWindow frame(module(), GetParam());
    std::vector<QWidget*> stops;
    for (size_t i = 0; i < frame.controls().size(); ++i) {
        if (controls(frame.dialogTemplate())[i].style & resTabStop) {
            QWidget* widget = frame.controls()[i];
            // Where a control hands its focus to a proxy, such as a combination box's entry field,
            // Tab lands on the proxy, so that is the widget expected.
            stops.push_back(widget->focusProxy() != nullptr ? widget->focusProxy() : widget);
        }
    }
    ASSERT_FALSE(stops.empty());
    frame.show();
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // Each key is sent to whichever widget holds the focus at that moment. k % stops.size() makes
    // the last press expect the first stop again: with 3 stops the presses expect stops 1, 2 and
    // then 0.
    stops.front()->setFocus();
    for (size_t k = 1; k <= stops.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), stops[k % stops.size()]) << "stop " << k;
    }
}

// A page inside a window does not keep Tab to itself: past its last stop Tab goes on.
TEST(DialogWindow, PageHandsTabOnAtItsEnd) {
    // The page is a child of a plain window, so Tab must leave the page for a sibling. That relies
    // on idDeleteButton being the holiday page's last tab stop.
    QWidget window;
    DialogWindow page(module(), idHolidayPage, &window);
    auto* after = new QPushButton("after", &window);
    // Placed just below the page so the button does not overlap any of the page's controls.
    after->move(0, page.height());
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    page.pushButton(idDeleteButton)->setFocus();
    QTest::keyClick(page.pushButton(idDeleteButton), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), page.pushButton(idDeleteButton));
}

// The widget that takes the focus for a control: a spin button itself (its text field hands the
// focus to it), a combination box's entry field.
QWidget* focusTargetOf(QWidget* control) {
    return control->focusProxy() != nullptr ? control->focusProxy() : control;
}

// Where a user clicks to give a control the focus: into its text, where it has one.
QPoint clickPointOf(QWidget* control) {
    // The point is returned in the control's own coordinates. mapTo carries the centre of the
    // inner text field up to the control; controls without one are clicked at their centre.
    QWidget* field = control;
    if (auto* combo = qobject_cast<ComboBox*>(control)) {
        field = combo->entry();
    } else if (auto* spin = qobject_cast<SpinButton*>(control)) {
        field = spin->lineEdit();
    }
    return field->mapTo(control, field->rect().center());
}

// A page inside a window, between two other widgets, as a notebook page stands between the tabs
// and the button bar.
struct HostedPage {
    // Stacks the three widgets: the page starts at the height of the "before" button, and the
    // "after" button starts on the first pixel row below the page (bottom() is y + height - 1).
    // The window is sized to reach down to the "after" button's last row.
    explicit HostedPage(int id)
        : before(new QPushButton("before", &window))
        , page(new DialogWindow(module(), id, &window))
        , after(new QPushButton("after", &window)) {
        page->move(0, before->sizeHint().height());
        after->move(0, page->geometry().bottom() + 1);
        window.resize(page->width(), after->geometry().bottom() + 1);
    }
    // Picks the same tab stops as TabFollowsTheTemplateOrder, but takes each one's focus target,
    // in template order.
    std::vector<QWidget*> tabStops() const {
        std::vector<QWidget*> stops;
        for (size_t i = 0; i < page->controls().size(); ++i) {
            if (controls(page->dialogTemplate())[i].style & resTabStop) {
                stops.push_back(focusTargetOf(page->controls()[i]));
            }
        }
        return stops;
    }
    // Declared before the pointers, so the window is constructed before the initializers above
    // pass &window as a parent. Members are initialized in declaration order, not in the order the
    // initializer list shows. The window's destruction deletes the three children, which is why
    // the pointers are raw.
    QWidget window;
    QPushButton* before;
    DialogWindow* page;
    QPushButton* after;
};

// Only the templates that serve as pages inside a window; the button bar and the About box are not
// hosted this way.
const int pageTemplates[] = {idCallPage, idTimingPage, idDatexPage, idHolidayPage};

class EveryPage : public testing::TestWithParam<int> {};

// Tab from the widget before the page enters it at its first tab stop, visits every stop in
// template order and leaves it after the last; Shift+Tab goes the same way back.
TEST_P(EveryPage, TabEntersAndCrossesThePageInTemplateOrder) {
    HostedPage host(GetParam());
    const std::vector<QWidget*> stops = host.tabStops();
    ASSERT_FALSE(stops.empty());
    showActive(host.window);
    // Starts from the widget before the page, so the first Tab has to enter the page.
    host.before->setFocus();
    for (size_t k = 0; k < stops.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), stops[k]) << "stop " << k;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), host.after);
    // k-- > 0 tests k before decrementing it, so k runs from stops.size() - 1 down to 0. Shift+Tab
    // from "after" must reach the last stop first.
    for (size_t k = stops.size(); k-- > 0;) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), stops[k]) << "stop " << k << " backwards";
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), host.before);
}

// A click where a control is drawn reaches that control, not one lying over it, and gives it
// the focus.
TEST_P(EveryPage, ClickFocusesEveryControl) {
    HostedPage host(GetParam());
    showActive(host.window);
    const auto all = controls(host.page->dialogTemplate());
    for (size_t i = 0; i < all.size(); ++i) {
        // Texts and group boxes are skipped because they are not expected to take the focus.
        if (all[i].kind == resControlText || all[i].kind == resControlGroupBox) {
            continue;
        }
        SCOPED_TRACE("control id " + std::to_string(all[i].id));
        // The focus is moved away before each click, so every click has to move it onto its
        // control.
        host.before->setFocus();
        QWidget* control = host.page->controls()[i];
        QWidget* target = focusTargetOf(control);
        // childAt returns the topmost child at that point, which may be the control's inner field
        // or another control lying over it. Clicking the hit widget, not the control itself, is
        // what proves that nothing covers it.
        const QPoint at = control->mapTo(host.page, clickPointOf(control));
        QWidget* hit = host.page->childAt(at);
        ASSERT_NE(hit, nullptr);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(host.page, at));
        EXPECT_EQ(QApplication::focusWidget(), target);
    }
}

// Each case is named by the template id's number.
INSTANTIATE_TEST_SUITE_P(Pages, EveryPage, testing::ValuesIn(pageTemplates),
                         [](const auto& info) { return std::to_string(info.param); });

TEST(ComboBox, EntryFieldTakesAClickAndTheKeys) {
    HostedPage host(idHolidayPage);
    ComboBox* combo = host.page->comboBox(idHoliCBx);
    // One entry is inserted so that the list has a row 0 to click later.
    combo->insertAscending("01/01/ Neujahr");
    showActive(host.window);
    QTest::mouseClick(combo->entry(), Qt::LeftButton, {}, combo->entry()->rect().center());
    ASSERT_EQ(QApplication::focusWidget(), combo->entry());
    QTest::keyClicks(QApplication::focusWidget(), "10/03/ Tag der Einheit");
    EXPECT_EQ(combo->entry()->text(), "10/03/ Tag der Einheit");
    // A click into the list chooses an entry there; the entry field shows it.
    QListWidget* list = combo->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(combo->entry()->text(), "01/01/ Neujahr");
}

INSTANTIATE_TEST_SUITE_P(Templates, EveryTemplate, testing::ValuesIn(allTemplates),
                         [](const auto& info) { return std::to_string(info.param); });

TEST(DialogWindow, MissingTemplateIsAnError) {
    // The module has no dialog template for idMainWindow, although it does hold an icon under that
    // id, as IconControlShowsTheModuleIcon shows.
    EXPECT_THROW(DialogWindow(module(), idMainWindow), ResourceError);
}

// Positions in pixels, worked from the dialog units by hand; y is counted from the bottom.
struct PlaceCase {
    const char* name;
    int frame;
    int id;
    int left, topFromTop, width, height; // dialog units, top counted down from the frame's top
};

// Figures here count down from the frame's top, whereas the template counts up from its bottom, so
// these cases check the flip independently of expectedPixels. The raw ids stand for controls that
// trelxdlge.h gives no name.
const PlaceCase places[] = {
    {"button_bar_apply_near_the_bottom", idButtonBar, idApplyButton, 17, 3, 40, 14},
    {"about_ok_at_the_bottom_right", idAboutWindow, idAboutOk, 209, 130, 74, 22},
    {"about_hints_in_the_middle", idAboutWindow, 4378, 4, 95, 153, 8},
    {"holiday_combo_box", idHolidayPage, idHoliCBx, 52, 37, 131, 65},
    {"timing_seconds", idTimingPage, idDurFP1, 72, 21, 30, 12},
    {"call_page_group_box", idCallPage, 4639, 79, 12, 119, 66},
};

class Places : public testing::TestWithParam<PlaceCase> {};

TEST_P(Places, StandInDialogUnits) {
    const DialogWindow frame(module(), GetParam().frame);
    const int w = cellOf(frame.font()).width();
    const int h = cellOf(frame.font()).height();
    const QRect got = frame.control(GetParam().id)->geometry();
    EXPECT_EQ(got.left(), GetParam().left * w / 4);
    // Top is allowed one pixel of slack because this top-down figure and the frame's bottom-up one
    // truncate at different steps. With h = 17, a frame 10 units high and a control with y 3 and
    // cy 4, bottom-up gives 170 / 8 - 7 * 17 / 8 = 21 - 14 = 7, but top-down gives 3 * 17 / 8 = 6.
    EXPECT_NEAR(got.top(), GetParam().topFromTop * h / 8, 1);
    EXPECT_EQ(got.width(), GetParam().width * w / 4);
    EXPECT_EQ(got.height(), GetParam().height * h / 8);
}

INSTANTIATE_TEST_SUITE_P(Controls, Places, testing::ValuesIn(places),
                         [](const auto& info) { return info.param.name; });

// Ids repeat across templates and within one: each frame finds its own, the first in order.
struct LookupCase {
    const char* name;
    int frame;
    int id;
    ResControlKind kind;
    const char* text;
};

// The same id means different controls in different frames: 4648 is a radio button on the call
// page and a "." text on the timing page, and 4680 is a text on the holiday page and a push button
// on the button bar.
const LookupCase lookups[] = {
    {"rate_4384_is_the_spin_button", idDatexPage, 4384, resControlSpinButton, ""},
    {"4648_provider_radio_on_the_call_page", idCallPage, 4648, resControlRadioButton, "Provider"},
    {"4648_a_point_on_the_timing_page", idTimingPage, 4648, resControlText, "."},
    {"4680_date_on_the_holiday_page", idHolidayPage, 4680, resControlText, "Date"},
    {"4680_help_on_the_button_bar", idButtonBar, 4680, resControlPushButton, "Help"},
    {"4373_primary_on_the_provider_page", idDatexPage, 4373, resControlText, "Primary"},
    {"4378_hints_in_the_about_box", idAboutWindow, 4378, resControlText,
     "Hints and suggestions are welcome."},
};

class Lookups : public testing::TestWithParam<LookupCase> {};

TEST_P(Lookups, FindTheFirstOfThatIdInItsOwnFrame) {
    const DialogWindow frame(module(), GetParam().frame);
    QWidget* widget = frame.control(GetParam().id);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(isOfKind(widget, GetParam().kind));
    const QString text = GetParam().text;
    // The text is compared only for labels and buttons, so the spin button row's empty text is
    // never checked.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        EXPECT_EQ(label->text(), text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        EXPECT_EQ(button->text(), text);
    }
}

INSTANTIATE_TEST_SUITE_P(Ids, Lookups, testing::ValuesIn(lookups),
                         [](const auto& info) { return info.param.name; });

TEST(DialogWindow, TypedFindersRefuseAControlOfAnotherKind) {
    const DialogWindow datex(module(), idDatexPage);
    // idCCur$ is a spin button on this page, so text() refuses it. idDollar is a check box, so
    // spinButton() refuses it.
    EXPECT_NE(datex.spinButton(idCCur$), nullptr);
    EXPECT_EQ(datex.text(idCCur$), nullptr);
    EXPECT_NE(datex.checkBox(idDollar), nullptr);
    EXPECT_EQ(datex.spinButton(idDollar), nullptr);
    EXPECT_EQ(datex.spinButton(idRate), nullptr); // on the call page only
    const DialogWindow call(module(), idCallPage);
    EXPECT_NE(call.spinButton(idRate), nullptr);
    EXPECT_NE(call.entryField(idCurrency), nullptr);
    EXPECT_NE(call.radioButton(idCallLocal), nullptr);
    EXPECT_NE(call.groupBox(4639), nullptr);
    const DialogWindow holidays(module(), idHolidayPage);
    EXPECT_NE(holidays.comboBox(idHoliCBx), nullptr);
    EXPECT_NE(holidays.pushButton(idAddButton), nullptr);
    // An id that no control of the template has yields null rather than failing.
    EXPECT_EQ(holidays.control(12345), nullptr);
}

TEST(DialogWindow, RadioButtonsOfAGroupExcludeEachOtherInTheirFrameOnly) {
    const DialogWindow one(module(), idCallPage);
    // Two frames of the same template: clicks in one must not uncheck anything in the other. Then
    // the count below checks that exactly one of the five buttons in the first frame stays
    // checked.
    const DialogWindow two(module(), idCallPage);
    one.radioButton(idCallLongDist)->click();
    two.radioButton(idCallRegion2)->click();
    one.radioButton(idCallLocal)->click();
    EXPECT_FALSE(one.radioButton(idCallLongDist)->isChecked());
    EXPECT_TRUE(one.radioButton(idCallLocal)->isChecked());
    EXPECT_TRUE(two.radioButton(idCallRegion2)->isChecked());
    const int ids[] = {idCallLongDist, idCallRegion1, idCallRegion2, idCallLocal, idCallProvider};
    int checked = 0;
    for (const int id : ids) {
        checked += one.radioButton(id)->isChecked() ? 1 : 0;
    }
    EXPECT_EQ(checked, 1);
}

// The cursor keys go round the buttons of one group; these radio buttons are not selected by
// moving the cursor onto them.
struct ArrowCase {
    const char* name;
    int frame;
    int from;
    Qt::Key key;
    int to;
};

// Movement wraps at either end of a group: Up from the first radio button reaches the last, and
// Right from Help reaches Apply. A button alone in its group keeps the focus.
const ArrowCase arrows[] = {
    {"down_to_the_next_radio", idCallPage, idCallLongDist, Qt::Key_Down, idCallRegion1},
    {"up_round_to_the_last_radio", idCallPage, idCallLongDist, Qt::Key_Up, idCallProvider},
    {"right_to_the_next_button", idButtonBar, idUndoButton, Qt::Key_Right, idDefaultsButton},
    {"right_round_to_the_first_button", idButtonBar, idHelpButton, Qt::Key_Right, idApplyButton},
    {"left_to_the_previous_button", idHolidayPage, idDeleteButton, Qt::Key_Left, idAddButton},
    {"alone_in_its_group_stays", idDatexPage, idDollar, Qt::Key_Down, idDollar},
};

class Arrows : public testing::TestWithParam<ArrowCase> {};

TEST_P(Arrows, MoveWithinTheGroup) {
    DialogWindow frame(module(), GetParam().frame);
    frame.show();
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.control(GetParam().from)->setFocus();
    QTest::keyClick(frame.control(GetParam().from), GetParam().key);
    EXPECT_EQ(QApplication::focusWidget(), frame.control(GetParam().to));
    // radioButton() yields null for a push-button target, so the checked test applies to radio
    // buttons only.
    if (auto* radio = frame.radioButton(GetParam().to)) {
        EXPECT_FALSE(radio->isChecked());
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, Arrows, testing::ValuesIn(arrows),
                         [](const auto& info) { return info.param.name; });

TEST(DialogWindow, PushButtonsSendTheirCommandId) {
    DialogWindow bar(module(), idButtonBar);
    // QSignalSpy stores each emission's arguments as a list: at(i).at(0) is the first argument of
    // the i-th emission. A click emits synchronously on this thread, so both emissions are there
    // at once.
    QSignalSpy sent(&bar, &DialogWindow::commandSent);
    bar.pushButton(idDefaultsButton)->click();
    bar.pushButton(idHelpButton)->click();
    ASSERT_EQ(sent.count(), 2);
    EXPECT_EQ(sent.at(0).at(0).toInt(), idDefaultsButton);
    EXPECT_EQ(sent.at(1).at(0).toInt(), idHelpButton);
}

// The spin button styles of the templates.
struct SpinCase {
    const char* name;
    int frame;
    int id;
    bool numeric;
    bool arrows;
    Qt::Alignment alignment;
    int value;
    const char* shows;
};

// The numeric flag decides whether letters can be typed (see Typing). arrows false means the spin
// button is built with no arrow buttons. The expected text shows that idDStartP pads 8 to "08"
// without any limit being set.
const SpinCase spins[] = {
    {"rate_numeric_right", idCallPage, idRate, true, true, Qt::AlignRight, 12, "12"},
    {"hour_padded_centred", idDatexPage, idDStartP, true, true, Qt::AlignHCenter, 8, "08"},
    {"tenths_servant_centred", idTimingPage, idDurHP1, true, false, Qt::AlignHCenter, 5, "5"},
    {"tenths_servant_left", idTimingPage, idDurHS1, true, false, Qt::AlignLeft, 5, "5"},
    {"exchange_any_characters", idDatexPage, idCCur$, false, true, Qt::AlignRight, 1, "1"},
    {"hundredths_any_left", idDatexPage, idCGebCP, false, true, Qt::AlignLeft, 7, "7"},
};

class Spins : public testing::TestWithParam<SpinCase> {};

TEST_P(Spins, TakeTheTemplateStyle) {
    const DialogWindow frame(module(), GetParam().frame);
    SpinButton* spin = frame.spinButton(GetParam().id);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->isNumeric(), GetParam().numeric);
    EXPECT_EQ(spin->buttonSymbols() != QAbstractSpinBox::NoButtons, GetParam().arrows);
    // Only the horizontal flags are compared, so any vertical alignment the widget carries does
    // not matter.
    EXPECT_EQ(spin->alignment() & Qt::AlignHorizontal_Mask, GetParam().alignment);
    spin->setValue(GetParam().value);
    EXPECT_EQ(spin->text(), GetParam().shows);
}

INSTANTIATE_TEST_SUITE_P(Styles, Spins, testing::ValuesIn(spins),
                         [](const auto& info) { return info.param.name; });

// What can be typed into a spin button, and which texts are numbers it holds.
struct TypingCase {
    const char* name;
    int id; // on the provider page
    const char* typed;
    const char* shows;
    bool isNumber;
    int number;
};

// Range 0..24, limit 2. A numeric field drops the letter from "1a" and the limit cuts "123" to
// "12". "30" is kept although it lies above the range, but it is no number. idCCur$ takes any
// characters.
const TypingCase typings[] = {
    {"digits_within_range", idDStartP, "12", "12", true, 12},
    {"letters_refused_by_a_numeric_one", idDStartP, "1a", "1", true, 1},
    {"limit_of_two_characters", idDStartP, "123", "12", true, 12},
    {"above_the_range_typed_but_no_number", idDStartP, "30", "30", false, 0},
    {"any_characters_typed_but_no_number", idCCur$, "1x", "1x", false, 0},
    {"empty_is_no_number", idCCurC, "", "", false, 0},
};

class Typing : public testing::TestWithParam<TypingCase> {};

TEST_P(Typing, KeepsToKindAndLimit) {
    DialogWindow frame(module(), idDatexPage);
    SpinButton* spin = frame.spinButton(GetParam().id);
    // The same range and limit are put on every case's field, idCCur$ and idCCurC included, so the
    // cases differ only in kind.
    spin->setRange(0, 24);
    spin->setLimit(2);
    frame.show();
    QApplication::setActiveWindow(&frame);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    spin->setFocus();
    // Emptied first, so the typed keys make up the whole text.
    spin->clear();
    QTest::keyClicks(spin, GetParam().typed);
    EXPECT_EQ(spin->text(), GetParam().shows);
    // currentNumber() is an optional: empty for a text that is not a digit string within the
    // range, or for an empty text.
    EXPECT_EQ(spin->currentNumber().has_value(), GetParam().isNumber);
    if (GetParam().isNumber) {
        EXPECT_EQ(*spin->currentNumber(), GetParam().number);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, Typing, testing::ValuesIn(typings),
                         [](const auto& info) { return info.param.name; });

// What a user types stays as typed when the field is left, by Tab or by a click elsewhere:
// nothing is cut to a prefix, clamped or dropped; whether it is a number in range is for the page
// to ask. The ranges and limits are those the settings pages give these fields.
struct LeaveCase {
    const char* name;
    int frame;
    int id;
    int max;
    int limit;
    const char* typed;
    bool byTab; // else by a click into another field
    bool inRange;
};

// Each row uses the range and limit its settings page gives that field. "8" typed into the padded
// hour stays "8" after leaving instead of being shown as "08", and it still counts as in range.
const LeaveCase leaves[] = {
    {"hour_30_above_the_range", idTimingPage, idStartP1, 24, 2, "30", true, false},
    {"hour_30_left_by_a_click", idTimingPage, idStartP1, 24, 2, "30", false, false},
    {"seconds_1500", idTimingPage, idDurFP1, 1440, 4, "1500", true, false},
    {"seconds_1440_the_widest", idTimingPage, idDurFP1, 1440, 4, "1440", false, true},
    {"rate_301", idCallPage, idRate, 300, 3, "301", true, false},
    {"network_rate_999", idDatexPage, idDGebP, 999, 3, "999", false, true},
    {"communication_letters", idDatexPage, idCGeb$P, 50, 2, "ab", true, false},
    {"padded_hour_typed_unpadded", idDatexPage, idDStartP, 24, 2, "8", true, true},
    {"emptied_field", idDatexPage, idCCurC, 99, 2, "", false, false},
};

// A user's click at the middle of the text room of a field.
void clickInto(SpinButton* spin) {
    // The centre is taken in the text field's own coordinates, since the click is sent to the text
    // field.
    QTest::mouseClick(spin->lineEdit(), Qt::LeftButton, {}, spin->lineEdit()->rect().center());
}

// Clicks into the field, selects what it shows and types over it.
void typeInto(SpinButton* spin, const QString& text) {
    clickInto(spin);
    // Ctrl+A selects the whole text so that the typed keys replace it. An empty text types
    // nothing, so Delete is needed to clear the selection.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    }
    QTest::keyClicks(QApplication::focusWidget(), text);
}

class Leaving : public testing::TestWithParam<LeaveCase> {};

TEST_P(Leaving, KeepsTheTypedText) {
    DialogWindow frame(module(), GetParam().frame);
    SpinButton* spin = frame.spinButton(GetParam().id);
    ASSERT_NE(spin, nullptr);
    spin->setRange(0, GetParam().max);
    spin->setLimit(GetParam().limit);
    // A starting value the typing has to replace; "emptied_field" must end with no text at all.
    spin->setValue(7);
    // Another field to click into: a spin button or the call page's currency field.
    QWidget* other = nullptr;
    // The last qualifying control in template order wins, since each match overwrites the one
    // before. The call page has no second spin button, so there its currency entry field is the
    // one taken.
    for (QWidget* widget : frame.controls()) {
        if (auto* candidate = qobject_cast<SpinButton*>(widget); candidate && candidate != spin) {
            other = candidate->lineEdit();
        } else if (auto* entry = qobject_cast<QLineEdit*>(widget)) {
            other = entry;
        }
    }
    ASSERT_NE(other, nullptr);
    showActive(frame);

    typeInto(spin, GetParam().typed);
    // Confirms that the keys went into this spin button's text field, so the leave step really
    // moves the focus away from it.
    ASSERT_TRUE(spin->lineEdit()->hasFocus());
    if (GetParam().byTab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else {
        QTest::mouseClick(other, Qt::LeftButton, {}, other->rect().center());
        EXPECT_TRUE(other->hasFocus());
    }
    EXPECT_FALSE(spin->hasFocus());
    EXPECT_EQ(spin->text(), GetParam().typed);
    EXPECT_EQ(spin->typedText(), GetParam().typed);
    EXPECT_EQ(spin->hasValidValue(), GetParam().inRange);
    if (GetParam().inRange) {
        // currentNumber() returns an optional, which compares equal to a plain int when it holds
        // that value.
        EXPECT_EQ(spin->currentNumber(), QString(GetParam().typed).toInt());
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, Leaving, testing::ValuesIn(leaves),
                         [](const auto& info) { return info.param.name; });

// The cursor keys and the arrows step within the range; from a text outside it they go to its
// nearest end, and at an end they stay.
struct StepCase {
    const char* name;
    const char* typed;
    Qt::Key key; // Qt::Key_unknown: a click on the arrow
    bool up;
    const char* shows;
};

// Range 0..24. From "30", Down or the up arrow both go to 24, the nearest end, not 29 or 31.
// PageUp from 20 stops at 24 instead of going to 30.
const StepCase steps[] = {
    {"up_key", "12", Qt::Key_Up, true, "13"},
    {"down_key", "12", Qt::Key_Down, false, "11"},
    {"up_arrow", "12", Qt::Key_unknown, true, "13"},
    {"down_arrow", "12", Qt::Key_unknown, false, "11"},
    {"up_stays_at_the_top", "24", Qt::Key_Up, true, "24"},
    {"down_stays_at_the_bottom", "0", Qt::Key_Down, false, "0"},
    {"down_from_above_the_range", "30", Qt::Key_Down, false, "24"},
    {"up_arrow_from_above_the_range", "30", Qt::Key_unknown, true, "24"},
    {"page_up_ten_at_most_to_the_top", "20", Qt::Key_PageUp, true, "24"},
};

class Stepping : public testing::TestWithParam<StepCase> {};

TEST_P(Stepping, StaysWithinTheRange) {
    DialogWindow frame(module(), idTimingPage);
    SpinButton* spin = frame.spinButton(idStartP1);
    spin->setRange(0, 24);
    spin->setLimit(2);
    showActive(frame);
    typeInto(spin, GetParam().typed);
    if (GetParam().key != Qt::Key_unknown) {
        QTest::keyClick(QApplication::focusWidget(), GetParam().key);
    } else {
        // arrowRect(up) is in the spin button's coordinates, so its centre is a point on the
        // chosen arrow.
        QTest::mouseClick(spin, Qt::LeftButton, {}, spin->arrowRect(GetParam().up).center());
    }
    EXPECT_EQ(spin->text(), GetParam().shows);
    // Whatever the starting text, a step always leaves a value inside the range.
    EXPECT_TRUE(spin->hasValidValue());
}

INSTANTIATE_TEST_SUITE_P(Keys, Stepping, testing::ValuesIn(steps),
                         [](const auto& info) { return info.param.name; });

TEST(SpinButton, ShowsTheProgramsNumberAsItIs) {
    DialogWindow frame(module(), idDatexPage);
    SpinButton* spin = frame.spinButton(idDStartP);
    spin->setRange(0, 24);
    spin->setValue(30); // a damaged profile's value is shown, not made another one
    EXPECT_EQ(spin->text(), "30");
    EXPECT_FALSE(spin->hasValidValue());
    spin->setLimit(2);
    spin->setValue(100); // longer than can be typed: shown whole, not cut to "10"
    EXPECT_EQ(spin->text(), "100");
    EXPECT_FALSE(spin->hasValidValue());
    // Back within the range, the value is a valid number again and shows with two digits.
    spin->setValue(5);
    EXPECT_EQ(spin->text(), "05");
    EXPECT_EQ(spin->currentNumber(), 5);
}

TEST(DialogWindow, EntryFieldKeepsItsStyleAndLimit) {
    const DialogWindow call(module(), idCallPage);
    QLineEdit* currency = call.entryField(idCurrency);
    EXPECT_EQ(currency->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(currency->hasFrame());
    // 32 is the template's own limit; the page narrows it afterwards.
    EXPECT_EQ(currency->maxLength(), 32);
    currency->setMaxLength(3);
    currency->setText("DEMark");
    // QLineEdit cuts a text set beyond maxLength down to its first maxLength characters.
    EXPECT_EQ(currency->text(), "DEM");
}

TEST(DialogWindow, TextsTakeTheirStyles) {
    const DialogWindow about(module(), idAboutWindow);
    QLabel* title = about.text(101);
    EXPECT_EQ(title->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_TRUE(title->wordWrap());
    EXPECT_EQ(title->font().pointSize(), 18);
    EXPECT_EQ(title->font().styleHint(), QFont::SansSerif);
    EXPECT_EQ(about.text(104)->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(about.text(4378)->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_FALSE(about.text(4378)->wordWrap());
    EXPECT_NE(about.text(4378)->font().pointSize(), 18);

    const DialogWindow call(module(), idCallPage);
    // The halftone text's normal colour equals the plain text's disabled colour, while the label
    // itself stays enabled: it looks greyed without being disabled.
    const QPalette plain = call.text(139)->palette();
    const QPalette halftone = call.text(4638)->palette();
    EXPECT_EQ(halftone.color(QPalette::WindowText),
              plain.color(QPalette::Disabled, QPalette::WindowText));
    EXPECT_NE(halftone.color(QPalette::WindowText), plain.color(QPalette::WindowText));
    EXPECT_TRUE(call.text(4638)->isEnabled());
}

TEST(DialogWindow, IconControlShowsTheModuleIcon) {
    const DialogWindow about(module(), idAboutWindow);
    QLabel* icon = about.icon(idAboutIcon);
    ASSERT_NE(icon, nullptr);
    const ResIcon* program = module().icon(idMainWindow);
    ASSERT_NE(program, nullptr);
    // The pixmap is compared by size only, against the colour image of the module's main-window
    // icon.
    EXPECT_EQ(icon->pixmap().size(), QSize(program->colour.width, program->colour.height));
}

TEST(DialogWindow, TopLevelFrameCarriesTheTemplateFrame) {
    QWidget owner;
    // With Qt::Window the frame is a top-level window even though it has a parent. Without that
    // flag, the page below is a child widget, and its title still comes from the template.
    const DialogWindow about(module(), idAboutWindow, &owner, Qt::Window);
    EXPECT_TRUE(about.isWindow());
    EXPECT_EQ(about.parentWidget(), &owner);
    EXPECT_EQ(about.windowTitle(), "About Trelvix");
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    const DialogWindow page(module(), idCallPage, &owner);
    EXPECT_FALSE(page.isWindow());
    EXPECT_EQ(page.windowTitle(), "Tariff Zones");
}

TEST(ComboBox, InsertsInAscendingOrderAndFillsTheEntryFromTheList) {
    const DialogWindow holidays(module(), idHolidayPage);
    ComboBox* combo = holidays.comboBox(idHoliCBx);
    EXPECT_TRUE(combo->list()->isVisibleTo(combo));
    // insertAscending returns the row where the text went. Christmas goes to 0, New Year before it
    // to 0, May Day between them to 1, and Boxing Day after Christmas to 3.
    EXPECT_EQ(combo->insertAscending("12/25/Christmas"), 0);
    EXPECT_EQ(combo->insertAscending("01/01/New Year"), 0);
    EXPECT_EQ(combo->insertAscending("05/01/May Day"), 1);
    EXPECT_EQ(combo->insertAscending("12/26/Boxing Day"), 3);
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(2), "12/25/Christmas");
    // A row beyond the last yields an empty text, and with no row chosen selectedIndex() is -1.
    EXPECT_EQ(combo->itemText(4), "");
    EXPECT_EQ(combo->selectedIndex(), -1);
    combo->entry()->setText("typed");
    EXPECT_EQ(combo->entry()->text(), "typed");

    // Choosing a row copies its text into the entry field and replaces what was typed. Down in the
    // entry field moves the choice to the next row.
    combo->list()->setCurrentRow(1);
    EXPECT_EQ(combo->selectedIndex(), 1);
    EXPECT_EQ(combo->entry()->text(), "05/01/May Day");
    QTest::keyClick(combo->entry(), Qt::Key_Down);
    EXPECT_EQ(combo->selectedIndex(), 2);
    EXPECT_EQ(combo->entry()->text(), "12/25/Christmas");

    combo->remove(2);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->entry()->text(), "12/25/Christmas"); // the program's change leaves it
    // An index past the end removes nothing.
    combo->remove(7);
    EXPECT_EQ(combo->count(), 3);
    combo->removeAll();
    EXPECT_EQ(combo->count(), 0);
}

} // namespace
