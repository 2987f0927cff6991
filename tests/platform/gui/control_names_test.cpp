// What a screen reader calls the fields of a template: names made from the texts beside each
// field by one rule, the same for every template, a made-up one included; the texts that label a
// field alone are its buddies; the controls are read in the order they are drawn.

#include "accessibility.h"
#include "control_names.h"
#include "dialog_parts.h"
#include "dialog_window.h"
#include "resources.h"
#include "trelxdlge.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

const ResourceLibrary& module() {
    static const ResourceLibrary library("TRELX2E", TRELVIX_BIN_DIR);
    return library;
}

QString readName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

struct NameCase {
    const char* name;
    int templateId;
    int controlId;
    const char* reads;
};

class FieldNames : public testing::TestWithParam<NameCase> {};

TEST_P(FieldNames, FromTheTextsBesideTheField) {
    DialogWindow frame(module(), GetParam().templateId);
    EXPECT_EQ(readName(frame.control(GetParam().controlId)), GetParam().reads);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, FieldNames,
    testing::Values(
        // A text to the left, with the one stacked under it.
        NameCase{"charge_per_unit", idCallPage, idRate, "Charge per Unit (1/100)"},
        NameCase{"currency", idCallPage, idCurrency, "Currency"},
        // Group box, the row's caption, the legend's part; the tenths behind the ".".
        NameCase{"primary_am_start", idTimingPage, idStartP1, "Primary, a.m., Start"},
        NameCase{"primary_am_end", idTimingPage, idEndP1, "Primary, a.m., End"},
        NameCase{"primary_am_seconds", idTimingPage, idDurFP1, "Primary, a.m., Duration"},
        NameCase{"primary_am_tenths", idTimingPage, idDurHP1, "Primary, a.m., Duration, decimals"},
        NameCase{"secondary_pm_start", idTimingPage, idStartS1, "Secondary, p.m., Start"},
        NameCase{"night_end", idTimingPage, idEndNi, "Night, End"},
        NameCase{"secondary_night_seconds", idTimingPage, idDurFS2, "Secondary Night, Duration"},
        NameCase{"weekend_night_tenths", idTimingPage, idDurHW2,
                 "Weekend, Night, Duration, decimals"},
        // Column texts over the field, top line first.
        NameCase{"provider_start", idDatexPage, idDStartP, "Provider, Primary Hours, Start"},
        NameCase{"provider_rate", idDatexPage, idDGebP, "Provider, Rate (1/100 p.Min.), Primary"},
        NameCase{"compuserve_end", idDatexPage, idCEndP, "CompuServe, Primary Hours, End"},
        NameCase{"communication_cents", idDatexPage, idCGebCS,
                 "CompuServe, Communication, Secondary, decimals"},
        // The column's text stops at the gap above the exchange rate's row.
        NameCase{"exchange_rate", idDatexPage, idCCur$, "CompuServe, Rate"},
        NameCase{"holidays", idHolidayPage, idHoliCBx, "Entry Format: Date (MM/DD/) Name"}),
    [](const auto& info) { return info.param.name; });

// Each field of the settings pages has a name of its own: a user hears which one it is.
TEST(FieldNames, EveryFieldOfThePagesHasANameOfItsOwn) {
    for (const int id : {idCallPage, idTimingPage, idDatexPage, idHolidayPage}) {
        const DialogWindow frame(module(), id);
        std::set<QString> names;
        int fields = 0;
        for (size_t i = 0; i < frame.controls().size(); ++i) {
            const ResControlKind kind = controls(frame.dialogTemplate())[i].kind;
            if (kind == resControlSpinButton || kind == resControlEntryField ||
                kind == resControlComboBox) {
                ++fields;
                names.insert(frame.controls()[i]->accessibleName());
            }
        }
        EXPECT_EQ(names.size(), static_cast<size_t>(fields)) << "template " << id;
        EXPECT_EQ(names.count(QString()), 0U) << "template " << id;
    }
}

// The holiday box's entry field and list are called by the box's texts too.
TEST(FieldNames, BothPartsOfTheCombinationBox) {
    const DialogWindow frame(module(), idHolidayPage);
    ComboBox* combo = frame.comboBox(idHoliCBx);
    EXPECT_EQ(readName(combo->entry()), "Entry Format: Date (MM/DD/) Name");
    EXPECT_EQ(readName(combo->list()), "Entry Format: Date (MM/DD/) Name");
}

// A template the program has never seen is named by the same rule.
TEST(FieldNames, ANewTemplateNeedsNoCodeOfItsOwn) {
    static const ResControl parts[] = {
        control(1, resControlGroupBox, "Fees ", resGroup, 0, 0, 100, 60),
        control(2, resControlText, "Monthly", resGroup, 4, 30, 30, 8),
        control(3, resControlSpinButton, "", resTabStop | resGroup, 40, 28, 20, 12),
        control(4, resControlSpinButton, "", resTabStop, 62, 28, 20, 12),
        control(5, resControlText, "Whole - Part", resGroup, 40, 2, 50, 8),
        control(6, resControlEntryField, "", resTabStop | resGroup, 120, 70, 20, 8),
        control(7, resControlText, "Note:", resGroup, 120, 80, 30, 8),
    };
    const ControlNames names = controlNames(dialog(99, "Made up", 0, 0, 0, 160, 100, parts));
    EXPECT_EQ(names.names[2], "Fees, Monthly, Whole");
    EXPECT_EQ(names.names[3], "Fees, Monthly, Part");
    EXPECT_EQ(names.names[5], "Note:");
    EXPECT_EQ(names.names[0], "") << "a group box has its own title";
    EXPECT_EQ(names.buddies[1], 2) << "the row's text labels the field beside it";
    EXPECT_EQ(names.buddies[6], 5) << "the text over a field alone labels it";
    EXPECT_EQ(names.buddies[4], -1) << "the legend labels no field alone";
}

// A field that no text stands beside stays without a name: nothing is made up for it, neither
// from a text far above nor from the text of the field before it on its row.
TEST(FieldNames, AFieldWithoutTextsHasNoName) {
    static const ResControl parts[] = {
        control(1, resControlSpinButton, "", resTabStop | resGroup, 10, 10, 20, 12),
        control(2, resControlText, "Far away", resGroup, 10, 80, 40, 8),
        control(3, resControlText, "Rate", resGroup, 0, 40, 20, 8),
        control(4, resControlSpinButton, "", resTabStop | resGroup, 22, 38, 20, 12),
        control(5, resControlSpinButton, "", resTabStop | resGroup, 60, 38, 20, 12),
    };
    const ControlNames names = controlNames(dialog(98, "Bare", 0, 0, 0, 100, 100, parts));
    EXPECT_EQ(names.names[0], "");
    EXPECT_EQ(names.names[3], "Rate");
    EXPECT_EQ(names.names[4], "");
}

struct BuddyCase {
    const char* name;
    int templateId;
    size_t textPosition; // of the label in its template: ids repeat within one
    int fieldId;
};

class Buddies : public testing::TestWithParam<BuddyCase> {};

// The label's mnemonic would move the focus to its buddy; a screen reader reads the label as
// the field's.
TEST_P(Buddies, TheLabelBesideAFieldIsItsBuddy) {
    const DialogWindow frame(module(), GetParam().templateId);
    auto* label = qobject_cast<QLabel*>(frame.controls().at(GetParam().textPosition));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), frame.control(GetParam().fieldId));
}

INSTANTIATE_TEST_SUITE_P(Templates, Buddies,
                         testing::Values(BuddyCase{"charge_per_unit", idCallPage, 6, idRate},
                                         BuddyCase{"currency", idCallPage, 9, idCurrency},
                                         BuddyCase{"primary_am", idTimingPage, 45, idStartP1},
                                         BuddyCase{"exchange_rate", idDatexPage, 17, idCCur$},
                                         BuddyCase{"date", idHolidayPage, 0, idHoliCBx}),
                         [](const auto& info) { return info.param.name; });

// A screen reader reads the About box top to bottom, each line from the left, as it is drawn,
// and the texts with nothing in them not at all; the box is a dialog named by its title.
TEST(ReadingOrder, AboutBoxFromTheTopDown) {
    installAccessibility();
    QWidget owner;
    DialogWindow about(module(), idAboutWindow, &owner, Qt::Window);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&about);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->role(), QAccessible::Dialog);
    EXPECT_EQ(box->text(QAccessible::Name), "About Trelvix");
    QStringList read;
    for (int i = 0; i < box->childCount(); ++i) {
        if (!box->child(i)->state().invisible) {
            read << box->child(i)->text(QAccessible::Name);
        }
    }
    EXPECT_EQ(read, (QStringList{
                        "TRELX Version 2.0b",
                        "About Trelvix", // the icon
                        "A program to display your trelvixes based on the LOGmm-yy.CIS File "
                        "created by the GoldenCommPass(r) navigator",
                        "Although the program has been tested as far as possible, no warranties "
                        "are given for the correctness of the results nor for any problems "
                        "caused by the program.",
                        "Trelvix is free software, distributed under the MIT licence.",
                        "Hints and suggestions are welcome.",
                        "(c) 2026 The Trelvix developers",
                        "OK",
                    }));
}

// On a page, the group boxes come first, then the controls line by line: Primary's captions,
// then its fields from the left, the "." between seconds and tenths in its place.
TEST(ReadingOrder, TimingPageLineByLine) {
    const DialogWindow page(module(), idTimingPage);
    QAccessibleInterface* face =
        QAccessible::queryAccessibleInterface(const_cast<DialogWindow*>(&page));
    ASSERT_NE(face, nullptr);
    QStringList read;
    for (int i = 0; i < face->childCount() && read.size() < 11; ++i) {
        read << face->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(read, (QStringList{"Primary", "Secondary ", "Night", "Secondary Night", "Weekend",
                                 "a.m.", "p.m.", "Primary, a.m., Start", "Primary, a.m., End",
                                 "Primary, a.m., Duration", "."}));
}

// Frames of ours are frames to a screen reader, dialogs where made as dialogs; a line between the
// parts of a frame is a separator.
TEST(WindowRoles, FramesAndDialogsByTheirFlags) {
    installAccessibility();
    QWidget frame(nullptr, Qt::Window);
    frame.setWindowTitle("A frame");
    QWidget dialogWindow(nullptr, Qt::Window | Qt::Dialog);
    dialogWindow.setWindowTitle("A dialog");
    QWidget child(&frame);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&frame)->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&frame)->text(QAccessible::Name), "A frame");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialogWindow)->role(), QAccessible::Dialog);
    EXPECT_NE(QAccessible::queryAccessibleInterface(&child)->role(), QAccessible::Window);
    QFrame line(&frame);
    line.setFrameShape(QFrame::HLine);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&line)->role(), QAccessible::Separator);
}

} // namespace
