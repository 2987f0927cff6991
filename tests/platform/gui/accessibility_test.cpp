// What a screen reader is told of the template controls: their roles, states and values, as
// Qt's accessibility interfaces hand them to AT-SPI.

#include "dialog_window.h"
#include "resources.h"
#include "trelxdlge.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const ResourceLibrary& module() {
    static const ResourceLibrary library("TRELX2E", TRELVIX_BIN_DIR);
    return library;
}

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(face, nullptr);
    return face;
}

// The call types are radio buttons to a screen reader, one of them checked, also after a click
// on another.
TEST(Accessibility, CallTypesAreExclusiveRadioButtons) {
    DialogWindow page(module(), idCallPage);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const int ids[] = {idCallLongDist, idCallRegion1, idCallRegion2, idCallLocal, idCallProvider};
    page.radioButton(idCallRegion2)->setChecked(true);
    QRadioButton* local = page.radioButton(idCallLocal);
    QTest::mouseClick(local, Qt::LeftButton, {}, QPoint(5, local->height() / 2));
    for (const int id : ids) {
        QAccessibleInterface* face = accessible(page.radioButton(id));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::RadioButton) << id;
        EXPECT_EQ(face->text(QAccessible::Name), page.radioButton(id)->text());
        EXPECT_TRUE(face->state().checkable);
        EXPECT_EQ(bool(face->state().checked), id == idCallLocal) << id;
    }
}

// A spin button is a spin box whose value is the number typed and whose text is the typed text,
// within its range.
TEST(Accessibility, SpinButtonsAreSpinBoxesWithTheirValue) {
    DialogWindow page(module(), idTimingPage);
    SpinButton* seconds = page.spinButton(idDurFP1);
    seconds->setRange(0, 1440);
    seconds->setLimit(4);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(seconds->lineEdit(), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "1440");

    QAccessibleInterface* face = accessible(seconds);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::SpinBox);
    EXPECT_EQ(face->text(QAccessible::Value), "1440");
    QAccessibleValueInterface* value = face->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 1440);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 1440);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(value->currentValue().toInt(), 1439);
    EXPECT_EQ(face->text(QAccessible::Value), "1439");
}

// The holiday list is a list whose items read as the entries.
TEST(Accessibility, HolidayListIsAListOfItsEntries) {
    DialogWindow page(module(), idHolidayPage);
    ComboBox* combo = page.comboBox(idHoliCBx);
    combo->insertAscending("05/01/ Maifeiertag");
    combo->insertAscending("01/01/ Neujahr");
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QAccessibleInterface* list = accessible(combo->list());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->child(0)->role(), QAccessible::ListItem);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name), "01/01/ Neujahr");
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), "05/01/ Maifeiertag");
    QAccessibleInterface* entry = accessible(combo->entry());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->role(), QAccessible::EditableText);
}

} // namespace
