// The dialog templates: the four pages of the settings notebook, the settings window's button bar
// and the About box.

#include "dialog_parts.h"
#include "module_parts.h"
#include "trelxdlge.h"

namespace {

// Settings pages get a border and a title bar only; the About box alone has a system menu, and the
// button bar has no frame style at all.
constexpr unsigned page = resFrameBorder | resFrameTitleBar;

// resGroup sits on Long Distance and again on the text after Provider, so the five radio buttons
// lie between two group starts; they run top to bottom in template order, y falling from 107 to 67
// in steps of 10, inside the group box spanning 63 to 129.
const ResControl callPage[] = {
    control(4639, resControlGroupBox, "Type of Calls", resGroup, 79, 63, 119, 66),
    control(idCallLongDist, resControlRadioButton, "Long Distance",
            resNoCursorSelect | resGroup | resTabStop, 105, 107, 73, 10),
    control(idCallRegion1, resControlRadioButton, "Region I", resNoCursorSelect | resTabStop, 105,
            97, 59, 10),
    control(idCallRegion2, resControlRadioButton, "Region II", resNoCursorSelect | resTabStop, 105,
            87, 64, 10),
    control(idCallLocal, resControlRadioButton, "Local", resNoCursorSelect | resTabStop, 105, 77,
            36, 10),
    control(idCallProvider, resControlRadioButton, "Provider", resNoCursorSelect | resTabStop, 105,
            67, 49, 10),
    control(139, resControlText, "Charge per Unit", resGroup, 42, 29, 66, 8),
    control(4638, resControlText, "(1/100)", resHalftone | resGroup, 55, 22, 34, 8),
    control(idRate, resControlSpinButton, "",
            resNumeric | resRightJustified | resMaster | resTabStop, 113, 24, 30, 12),
    control(141, resControlText, "Currency", resGroup, 153, 26, 36, 8),
    control(idCurrency, resControlEntryField, "", resCentred | resMargin | resTabStop, 194, 26, 19,
            8),
};

// Hours and seconds are numeric masters; the tenths behind the "." are servants of them.
constexpr unsigned hours = resNumeric | resRightJustified | resMaster | resTabStop;
// Seconds take the hour style exactly, so any change to hours reaches the whole-seconds spins as
// well.
constexpr unsigned seconds = hours;
// Tenths spin fast and carry no resMaster.
constexpr unsigned tenths = resNumeric | resFastSpin | resCentred | resTabStop;
// Each row's start spin opens a group, so the four spins of a row lie between two group starts.
constexpr unsigned firstOfRow = resGroup;

// Every timing spin is 12 high; the widths used are 24 for hours, 30 for whole seconds and 10 for
// tenths.
constexpr ResControl spin(int id, unsigned style, int x, int y, int cx) {
    return control(id, resControlSpinButton, "", style, x, y, cx, 12);
}

// Each point is 3 wide and fills the gap after a seconds spin: the a.m. primary seconds at x 72,
// 30 wide, end at 102, the point takes 103 to 106, and the tenths begin at 106.
constexpr ResControl point(int id, int x, int y) {
    return control(id, resControlText, ".", resGroup, x, y, 3, 8);
}

// Template order goes row by row, not by screen position: the night row at y 50 comes after the
// weekend rows at y 17, and each row lists start, end, whole duration and tenths. Higher y sits
// higher on the page: the Primary box spans 106 to 137, over its spins at 111 and its a.m. label
// at 123.
const ResControl timingPage[] = {
    // Primary, a.m.
    spin(idStartP1, hours | firstOfRow, 17, 111, 24),
    spin(idEndP1, hours, 42, 111, 24),
    spin(idDurFP1, seconds, 72, 111, 30),
    spin(idDurHP1, tenths, 106, 111, 10),
    // Primary, p.m.
    spin(idStartP2, hours | firstOfRow, 136, 111, 24),
    spin(idEndP2, hours, 161, 111, 24),
    spin(idDurFP2, seconds, 191, 111, 30),
    spin(idDurHP2, tenths, 225, 111, 10),
    // Secondary, a.m.
    spin(idStartS11, hours | firstOfRow, 17, 78, 24),
    spin(idEndS11, hours, 42, 78, 24),
    spin(idDurFS11, seconds, 72, 78, 30),
    spin(idDurHS11, tenths, 106, 78, 10),
    // Secondary, p.m.; its tenths alone are not centred
    spin(idStartS1, hours | firstOfRow, 136, 78, 24),
    spin(idEndS1, hours, 161, 78, 24),
    spin(idDurFS1, seconds, 191, 78, 30),
    spin(idDurHS1, tenths & ~unsigned(resCentred), 225, 78, 10),
    // Weekend, day
    spin(idStartW1, hours | firstOfRow, 17, 17, 24),
    spin(idEndW1, hours, 42, 17, 24),
    spin(idDurFW1, seconds, 72, 17, 30),
    spin(idDurHW1, tenths, 106, 17, 10),
    // Secondary night
    spin(idStartS2, hours | firstOfRow, 140, 50, 24),
    spin(idEndS22, hours, 165, 50, 24),
    spin(idDurFS2, seconds, 194, 50, 30),
    spin(idDurHS2, tenths, 228, 50, 10),
    // Weekend, night
    spin(idStartW2, hours | firstOfRow, 139, 17, 24),
    spin(idEndW22, hours, 164, 17, 24),
    spin(idDurFW2, seconds, 194, 17, 30),
    spin(idDurHW2, tenths, 228, 17, 10),
    // Night
    spin(idStartNi, hours | firstOfRow, 17, 50, 24),
    spin(idEndNi, hours, 42, 50, 24),
    spin(idDurFNi, seconds, 72, 50, 30),
    spin(idDurHNi, tenths, 106, 50, 10),
    // The points between seconds and tenths
    point(143, 103, 111),
    point(144, 222, 111),
    point(145, 222, 78),
    point(146, 224, 50),
    point(147, 102, 50),
    point(4648, 102, 17),
    point(4649, 224, 17),
    point(4655, 103, 78),
    control(4660, resControlGroupBox, "Night", resGroup, 9, 45, 112, 26),
    control(4662, resControlGroupBox, "Secondary ", resGroup, 9, 73, 235, 31),
    control(4658, resControlGroupBox, "Primary", resGroup, 9, 106, 234, 31),
    control(4671, resControlGroupBox, "Secondary Night", resGroup, 132, 45, 112, 26),
    control(4666, resControlGroupBox, "Weekend", resGroup, 9, 12, 234, 32),
    control(4668, resControlText, "a.m.", resGroup, 17, 123, 18, 8),
    control(4669, resControlText, "p.m.", resGroup, 136, 123, 18, 8),
    control(4659, resControlText, "a.m.", resGroup, 17, 90, 21, 8),
    control(4661, resControlText, "p.m.", resGroup, 137, 90, 18, 8),
    control(4664, resControlText, "Day", resGroup, 18, 29, 22, 8),
    control(4663, resControlText, "Night", resGroup, 139, 29, 22, 8),
    control(4667, resControlText, "Start - End - Duration", resGroup, 84, 2, 97, 8),
};

// The communication page's four spin styles: hours centred and padded with zeros, rates
// right-justified, and the whole and hundredths parts of an amount, neither of them marked
// resNumeric.
constexpr unsigned hourSpin = resNumeric | resCentred | resMaster | resPadWithZeros | resTabStop;
constexpr unsigned rateSpin = resNumeric | resRightJustified | resMaster | resTabStop;
constexpr unsigned wholeSpin = resRightJustified | resMaster | resTabStop;
// A hundredths spin normally follows its whole spin inside the same group; idCCurC alone adds
// resGroup and starts a group of its own.
constexpr unsigned hundredthsSpin = resMaster | resTabStop;

// The text "Rate" beside the exchange rate carries the id of the spin button before it, 4384;
// looked up by id, the spin button is found, since it comes first.
const ResControl datexPage[] = {
    control(idDStartP, resControlSpinButton, "", hourSpin | resGroup, 46, 97, 26, 12),
    control(idDEndP, resControlSpinButton, "", hourSpin, 81, 97, 26, 12),
    control(idDGebP, resControlSpinButton, "", rateSpin | resGroup, 147, 96, 25, 12),
    control(idDGebS, resControlSpinButton, "", rateSpin, 183, 96, 25, 12),
    control(116, resControlText, "Start", resGroup, 48, 110, 21, 8),
    control(4375, resControlText, "End", 0, 85, 110, 16, 8),
    control(idCStartP, resControlSpinButton, "", hourSpin | resGroup, 46, 49, 26, 12),
    control(idCEndP, resControlSpinButton, "", hourSpin, 81, 49, 26, 12),
    control(4364, resControlText, "Secondary", resGroup, 179, 109, 42, 8),
    control(4379, resControlText, "(1/100 p.Min.)", resHalftone | resGroup, 163, 119, 63, 8),
    control(idCGeb$P, resControlSpinButton, "", wholeSpin | resGroup, 164, 56, 26, 12),
    control(idCGebCP, resControlSpinButton, "", hundredthsSpin, 190, 56, 26, 12),
    control(idCGeb$S, resControlSpinButton, "", wholeSpin | resGroup, 164, 42, 26, 12),
    control(idCGebCS, resControlSpinButton, "", hundredthsSpin, 190, 42, 26, 12),
    control(4382, resControlText, "Communication", resGroup, 159, 70, 64, 8),
    control(idCCur$, resControlSpinButton, "", wholeSpin | resGroup, 163, 24, 26, 12),
    control(idCCurC, resControlSpinButton, "", hundredthsSpin | resGroup, 189, 24, 26, 12),
    control(4384, resControlText, "Rate", resGroup, 139, 26, 20, 8),
    control(4362, resControlText, "Primary Hours", 0, 45, 119, 61, 8),
    control(4378, resControlText, "Rate", 0, 143, 119, 20, 8),
    control(4387, resControlGroupBox, "Provider", resGroup, 31, 89, 200, 47),
    control(4388, resControlGroupBox, "CompuServe", resGroup, 31, 18, 200, 70),
    control(4391, resControlText, "Start", resGroup, 48, 61, 21, 8),
    control(4392, resControlText, "End", 0, 85, 61, 20, 8),
    control(4393, resControlText, "Primary Hours", 0, 45, 70, 61, 8),
    control(4395, resControlText, "Primary", resGroup, 122, 57, 34, 8),
    control(4396, resControlText, "Secondary", resGroup, 121, 44, 42, 8),
    control(4373, resControlText, "Primary", resGroup, 141, 109, 34, 8),
    control(idDollar, resControlCheckBox, "Charges in Dollar", resTabStop, 42, 25, 89, 10),
};

// One simple combo box, 131 by 65, holds the holidays, with the entry format shown in the texts
// above it; Add and Delete below it are 40 by 14, like the buttons of the bar.
const ResControl holidayPage[] = {
    control(4680, resControlText, "Date", resGroup, 66, 110, 20, 8),
    control(4681, resControlText, "(MM/DD/)", resHalftone | resGroup, 88, 110, 44, 8),
    control(4682, resControlText, "Name", resGroup, 140, 110, 23, 8),
    control(idHoliCBx, resControlComboBox, "", resSimpleCombo | resTabStop, 52, 42, 131, 65),
    control(4684, resControlText, "Entry Format:", resGroup, 18, 121, 62, 8),
    control(idAddButton, resControlPushButton, "Add", resTabStop, 65, 19, 40, 14),
    control(idDeleteButton, resControlPushButton, "Delete", resTabStop, 125, 19, 40, 14),
};

// Bar buttons share y 4 and a size of 40 by 14; only x differs, 53 apart from 17 to 176, then 51
// on to Help at 227.
constexpr ResControl button(int id, const char* text, int x) {
    return control(id, resControlPushButton, text, resTabStop, x, 4, 40, 14);
}

// Template order runs left to right, as x grows.
const ResControl buttonBar[] = {
    button(idApplyButton, "Apply", 17),        button(idUndoButton, "Undo", 70),
    button(idDefaultsButton, "Defaults", 123), button(idCancelButton, "Cancel", 176),
    button(idHelpButton, "Help", 227),
};

// The About box. The maker, the years of release and the terms of distribution are ours. The
// project has no address of its own for hints, so the two contact lines stay empty.
const ResControl aboutBox[] = {
    control(101, resControlText, "TRELX Version 2.0b",
            resCentred | resVerticallyCentred | resWordBreak | resGroup, 9, 129, 298, 13,
            "18.Helv"),
    control(103, resControlText, "", resWordBreak | resGroup, 3, 23, 304, 24),
    control(105, resControlText,
            "A program to display your trelvixes based on the LOGmm-yy.CIS File created by the "
            "GoldenCommPass(r) navigator",
            resWordBreak | resGroup, 5, 98, 309, 21),
    control(104, resControlText, "(c) 2026 The Trelvix developers",
            resVerticallyCentred | resWordBreak | resGroup, 2, 11, 185, 13),
    control(idAboutOk, resControlPushButton, "OK", resTabStop, 209, 4, 74, 22),
    control(107, resControlText, "", resWordBreak | resGroup, 3, 58, 300, 18),
    control(4373, resControlText,
            "Although the program has been tested as far as possible, no warranties are given for "
            "the correctness of the results nor for any problems caused by the program.",
            resWordBreak | resGroup, 4, 77, 309, 26),
    control(4375, resControlText, "Trelvix is free software, distributed under the MIT licence.",
            resWordBreak | resGroup, 3, 59, 302, 20),
    control(4378, resControlText, "Hints and suggestions are welcome.", resGroup, 4, 53, 153, 8),
    control(4379, resControlText, "", resGroup, 3, 42, 153, 8),
    control(4382, resControlText, "", resGroup, 3, 31, 160, 10),
    control(idAboutIcon, resControlIcon, "", resGroup, 52, 130, 21, 16, nullptr, idMainWindow),
};

} // namespace

// constinit fills the table at compile time, so no order of static initialisation can leave a
// lookup facing an empty table. Each template's count comes from its array through dialog().
// Control ids need only differ within one template: 4373, 4375, 4378, 4379 and 4382 name texts
// both on the communication page and in the About box. The About icon control shows icon
// idMainWindow, given as its last field.
extern constinit const ResDialog trelxDialogs[] = {
    dialog(idCallPage, "Tariff Zones", page, -1, -44, 262, 141, callPage),
    dialog(idTimingPage, "Timings", page, -1, -48, 262, 144, timingPage),
    dialog(idDatexPage, "Communication Charges", page, -1, -49, 262, 141, datexPage),
    dialog(idHolidayPage, "Holidays", page, 3, -51, 262, 144, holidayPage),
    // The button bar is a pane of the settings window: its title is never shown.
    dialog(idButtonBar, "Dialog Title", 0, 12, 4, 269, 21, buttonBar),
    dialog(idAboutWindow, "About Trelvix",
           resFrameDialogBorder | resFrameTitleBar | resFrameSystemMenu, -1, -62, 315, 156,
           aboutBox),
};
// Counted from the array itself, so a template added to trelxDialogs needs no change here.
extern constinit const size_t trelxDialogCount = sizeof trelxDialogs / sizeof trelxDialogs[0];
