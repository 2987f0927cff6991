/*
 * Checks the dialog templates of the English resource module against tables written out by hand:
 * each template's frame, controls by position, the 32 spin buttons of the timing page, ids two
 * controls share, and the About box texts. Row tables hold the expectations and loops compare them
 * field by field, with SCOPED_TRACE naming the row so a failure points to one template and
 * control.
 */
#include "english_module.h"
#include "trelxdlge.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Throwing instead of returning null lets an absent template fail the running test with its id in
// the message, since GoogleTest reports an escaping exception as a failure, and lets callers take
// a plain reference.
const ResDialog& templateOf(int id) {
    const ResDialog* dialog = englishModule().dialog(id);
    if (dialog == nullptr) {
        throw std::runtime_error("no template " + std::to_string(id));
    }
    return *dialog;
}

// One expected frame: title, style bits, position and size as the template stores them, and the
// number of controls it holds.
struct FrameRow {
    int id;
    std::string title;
    unsigned style;
    int x, y, cx, cy;
    size_t controls;
};

// Style of the four property pages; the button bar (4673) carries no frame bits and the About box
// adds a dialog border and system menu.
constexpr unsigned pageFrame = resFrameBorder | resFrameTitleBar;

// One row per template of the module; the control counts bound the indices controlRows may use,
// e.g. 52 on 4656 allows index 51.
const FrameRow frames[] = {
    {4608, "Tariff Zones", pageFrame, -1, -44, 262, 141, 11},
    {4656, "Timings", pageFrame, -1, -48, 262, 144, 52},
    {4352, "Communication Charges", pageFrame, -1, -49, 262, 141, 29},
    {4672, "Holidays", pageFrame, 3, -51, 262, 144, 7},
    {4673, "Dialog Title", 0, 12, 4, 269, 21, 5},
    {4371, "About Trelvix", resFrameDialogBorder | resFrameTitleBar | resFrameSystemMenu, -1, -62,
     315, 156, 12},
};

TEST(DialogTemplates, FramesAndControlCounts) {
    // Ties the table to the module: a template added or removed changes dialogCount and fails here
    // even if every listed row still matches.
    EXPECT_EQ(englishModule().tables().dialogCount, std::size(frames));
    for (const FrameRow& want : frames) {
        SCOPED_TRACE("template " + std::to_string(want.id));
        const ResDialog& got = templateOf(want.id);
        EXPECT_EQ(std::string(got.title), want.title);
        EXPECT_EQ(got.style, want.style);
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.cx, want.cx);
        EXPECT_EQ(got.cy, want.cy);
        EXPECT_EQ(got.count, want.controls);
    }
    // idMainWindow has no dialog template, though the About box uses the same id for its icon, so
    // dialog and icon ids are separate lookups.
    EXPECT_EQ(englishModule().dialog(idMainWindow), nullptr);
}

// A control is picked by its position within its frame, so moving a control in the template fails
// its row even if nothing else about it changed.
struct ControlRow {
    int frame;
    size_t index; // position in template order
    int id;
    ResControlKind kind;
    std::string text;
    unsigned style;
    int x, y, cx, cy;
};

// A sample of controls; the rows for 4352 at indices 15 and 17 both carry id 4384, which the
// shared-id tests below rely on.
const ControlRow controlRows[] = {
    {4608, 0, 4639, resControlGroupBox, "Type of Calls", resGroup, 79, 63, 119, 66},
    {4608, 1, 4353, resControlRadioButton, "Long Distance",
     resNoCursorSelect | resGroup | resTabStop, 105, 107, 73, 10},
    {4608, 5, 4648, resControlRadioButton, "Provider", resNoCursorSelect | resTabStop, 105, 67, 49,
     10},
    {4608, 7, 4638, resControlText, "(1/100)", resHalftone | resGroup, 55, 22, 34, 8},
    {4608, 8, 4370, resControlSpinButton, "",
     resNumeric | resRightJustified | resMaster | resTabStop, 113, 24, 30, 12},
    {4608, 10, 4367, resControlEntryField, "", resCentred | resMargin | resTabStop, 194, 26, 19, 8},
    {4656, 32, 143, resControlText, ".", resGroup, 103, 111, 3, 8},
    {4656, 41, 4662, resControlGroupBox, "Secondary ", resGroup, 9, 73, 235, 31},
    {4656, 51, 4667, resControlText, "Start - End - Duration", resGroup, 84, 2, 97, 8},
    {4352, 0, 4369, resControlSpinButton, "",
     resNumeric | resCentred | resMaster | resPadWithZeros | resGroup | resTabStop, 46, 97, 26, 12},
    {4352, 9, 4379, resControlText, "(1/100 p.Min.)", resHalftone | resGroup, 163, 119, 63, 8},
    {4352, 11, 4381, resControlSpinButton, "", resMaster | resTabStop, 190, 56, 26, 12},
    {4352, 15, 4384, resControlSpinButton, "",
     resRightJustified | resMaster | resGroup | resTabStop, 163, 24, 26, 12},
    {4352, 16, 4385, resControlSpinButton, "", resMaster | resGroup | resTabStop, 189, 24, 26, 12},
    {4352, 17, 4384, resControlText, "Rate", resGroup, 139, 26, 20, 8},
    {4352, 28, 4399, resControlCheckBox, "Charges in Dollar", resTabStop, 42, 25, 89, 10},
    {4672, 3, 4683, resControlComboBox, "", resSimpleCombo | resTabStop, 52, 42, 131, 65},
    {4672, 6, 4686, resControlPushButton, "Delete", resTabStop, 125, 19, 40, 14},
    {4673, 0, 4674, resControlPushButton, "Apply", resTabStop, 17, 4, 40, 14},
    {4673, 1, 4679, resControlPushButton, "Undo", resTabStop, 70, 4, 40, 14},
    {4673, 2, 4675, resControlPushButton, "Defaults", resTabStop, 123, 4, 40, 14},
    {4673, 3, 4676, resControlPushButton, "Cancel", resTabStop, 176, 4, 40, 14},
    {4673, 4, 4680, resControlPushButton, "Help", resTabStop, 227, 4, 40, 14},
    {4371, 0, 101, resControlText, "TRELX Version 2.0b",
     resCentred | resVerticallyCentred | resWordBreak | resGroup, 9, 129, 298, 13},
    {4371, 4, 4372, resControlPushButton, "OK", resTabStop, 209, 4, 74, 22},
    {4371, 8, 4378, resControlText, "Hints and suggestions are welcome.", resGroup, 4, 53, 153, 8},
};

TEST(DialogTemplates, ControlsInTemplateOrder) {
    for (const ControlRow& want : controlRows) {
        SCOPED_TRACE("template " + std::to_string(want.frame) + " control " +
                     std::to_string(want.index));
        const auto all = controls(templateOf(want.frame));
        // ASSERT ends the whole test at the first out-of-range index, so later rows go unchecked
        // until that frame's control count is right.
        ASSERT_LT(want.index, all.size());
        const ResControl& got = all[want.index];
        EXPECT_EQ(got.id, want.id);
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_EQ(std::string(got.text), want.text);
        EXPECT_EQ(got.style, want.style);
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.cx, want.cx);
        EXPECT_EQ(got.cy, want.cy);
    }
}

// The 32 fields of the timing page, row by row in template order: start, end, seconds, tenths.
struct TimingRow {
    const char* name;
    int y;
    int ids[4];
    int xs[4];
};

// Rows follow template order, so a row's four ids sit at indices row*4 to row*4+3; all four fields
// of a row share its y, and rows on the same y split into a left column starting at x 17 and a
// right one.
const TimingRow timingRows[] = {
    {"Primary a.m.", 111, {4614, 4615, 4616, 4617}, {17, 42, 72, 106}},
    {"Primary p.m.", 111, {4618, 4619, 4620, 4621}, {136, 161, 191, 225}},
    {"Secondary a.m.", 78, {4634, 4635, 4636, 4637}, {17, 42, 72, 106}},
    {"Secondary p.m.", 78, {4622, 4623, 4624, 4625}, {136, 161, 191, 225}},
    {"Weekend day", 17, {4640, 4641, 4646, 4644}, {17, 42, 72, 106}},
    {"Secondary night", 50, {4626, 4627, 4628, 4629}, {140, 165, 194, 228}},
    {"Weekend night", 17, {4642, 4643, 4647, 4645}, {139, 164, 194, 228}},
    {"Night", 50, {4630, 4631, 4632, 4633}, {17, 42, 72, 106}},
};

TEST(TimingPage, ThirtyTwoSpinButtonsInRows) {
    const auto all = controls(templateOf(idTimingPage));
    // Guards the indexing below, whose largest index is 7*4+3 = 31.
    ASSERT_GE(all.size(), 32u);
    constexpr unsigned master = resNumeric | resRightJustified | resMaster | resTabStop;
    // Widths by field position: start and end 24, seconds 30, tenths 10.
    const int widths[] = {24, 24, 30, 10};
    for (size_t row = 0; row < std::size(timingRows); ++row) {
        for (size_t field = 0; field < 4; ++field) {
            // E.g. Secondary a.m. is row 2, so its end field (1) is index 9 and must be 4635 at x
            // 42, y 78.
            const ResControl& got = all[row * 4 + field];
            SCOPED_TRACE(std::string(timingRows[row].name) + " field " + std::to_string(field));
            EXPECT_EQ(got.id, timingRows[row].ids[field]);
            EXPECT_EQ(got.kind, resControlSpinButton);
            EXPECT_EQ(got.x, timingRows[row].xs[field]);
            EXPECT_EQ(got.y, timingRows[row].y);
            EXPECT_EQ(got.cx, widths[field]);
            EXPECT_EQ(got.cy, 12);
            // Only the start field of each row expects resGroup; the other three expect it absent.
            const unsigned group = field == 0 ? unsigned(resGroup) : 0u;
            if (field < 3) {
                EXPECT_EQ(got.style, master | group);
            } else {
                // The tenths are servants of the seconds beside them; 4625 alone is not centred.
                const unsigned centred = got.id == idDurHS1 ? 0u : unsigned(resCentred);
                // Unlike the first three fields, the tenths expect resFastSpin and neither
                // resMaster nor resRightJustified.
                EXPECT_EQ(got.style, resNumeric | resFastSpin | centred | resTabStop);
            }
        }
    }
}

// One lookup case: the frame to search, the id, and the kind and text the found control must have.
struct SharedId {
    const char* name;
    int frame;
    int id;
    ResControlKind kind;
    std::string text;
};

// One id on two controls: looked up within its frame, the id finds that frame's own control, and
// within the provider page the spin button that comes before the text "Rate".
const SharedId sharedIds[] = {
    {"4384 on the provider page", 4352, 4384, resControlSpinButton, ""},
    {"4648 on the Calltypes page", 4608, 4648, resControlRadioButton, "Provider"},
    {"4648 on the timing page", 4656, 4648, resControlText, "."},
    {"4680 on the Holidays page", 4672, 4680, resControlText, "Date"},
    {"4680 on the button bar", 4673, 4680, resControlPushButton, "Help"},
    {"4373 on the provider page", 4352, 4373, resControlText, "Primary"},
    {"4375 on the provider page", 4352, 4375, resControlText, "End"},
    {"4378 on the provider page", 4352, 4378, resControlText, "Rate"},
    {"4379 on the provider page", 4352, 4379, resControlText, "(1/100 p.Min.)"},
    {"4382 on the provider page", 4352, 4382, resControlText, "Communication"},
    {"4373 in the About box", 4371, 4373, resControlText,
     "Although the program has been tested as far as possible, no warranties are given for the "
     "correctness of the results nor for any problems caused by the program."},
    {"4378 in the About box", 4371, 4378, resControlText, "Hints and suggestions are welcome."},
};

TEST(DialogTemplates, SharedIdsAreFoundWithinTheirFrame) {
    for (const SharedId& want : sharedIds) {
        SCOPED_TRACE(want.name);
        // findControl searches only the given template; for 4384 on 4352 it must yield the spin
        // button at index 15, not the text at index 17.
        const ResControl* got = findControl(templateOf(want.frame), want.id);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->kind, want.kind);
        EXPECT_EQ(std::string(got->text), want.text);
    }
    // An id of the About box searched for in the button bar gives null, so the search does not
    // reach other templates.
    EXPECT_EQ(findControl(templateOf(idButtonBar), idAboutOk), nullptr);
}

TEST(DialogTemplates, TheProviderPageGives4384ToTwoControls) {
    int count = 0;
    for (const ResControl& control : controls(templateOf(idDatexPage))) {
        // The bool comparison adds 1 per match; the expected 2 are the controls at indices 15 and
        // 17 of this page.
        count += control.id == idCCur$;
    }
    EXPECT_EQ(count, 2);
}

TEST(AboutBox, TitleFontIconAndOurTexts) {
    const ResDialog& about = templateOf(idAboutWindow);
    const ResControl* title = findControl(about, 101);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(title->font, nullptr);
    EXPECT_EQ(std::string(title->font), "18.Helv");

    const ResControl* icon = findControl(about, idAboutIcon);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->kind, resControlIcon);
    // The icon control names idMainWindow, which the module must hold as an icon even though it
    // has no dialog of that id.
    EXPECT_EQ(icon->icon, idMainWindow);
    EXPECT_NE(englishModule().icon(icon->icon), nullptr);

    EXPECT_EQ(std::string(findControl(about, 104)->text), "(c) 2026 The Trelvix developers");
    EXPECT_NE(std::string(findControl(about, 4375)->text).find("MIT licence"), std::string::npos);
    // No contact of the maker's is invented: the project has no address for hints.
    for (int id : {103, 107, 4379, 4382}) {
        EXPECT_EQ(std::string(findControl(about, id)->text), "") << id;
    }
    // Checks every About box control, not only the ids listed above, so a text added under a new
    // id cannot carry an at sign either; the streamed id names the failing control.
    for (const ResControl& control : controls(about)) {
        EXPECT_EQ(std::string(control.text).find('@'), std::string::npos) << control.id;
    }
}

} // namespace
