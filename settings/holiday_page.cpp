/*
 * Shows, edits and stores the tariff model's holiday list through the combination box. Each entry
 * is converted from CP850 into the box's text on the way in and back on the way out. The page
 * keeps no count of entries: add and remove take the caller's count and return the new one, and
 * fill and showModel report how many entries the list holds.
 */
#include "holiday_page.h"

#include "beep.h"
#include "cp850.h"
#include "holiday_rules.h"
#include "page_values.h"
#include "trelxdlge.h"

HolidayPage::HolidayPage(const ResourceLibrary& module, QWidget* parent, StatusWriter status)
    : DialogWindow(module, idHolidayPage, parent)
    , list_(comboBox(idHoliCBx))
    , status_(std::move(status)) {}

unsigned HolidayPage::fill(const std::vector<std::string>& entries) {
    list_->removeAll();
    for (const std::string& entry : entries) {
        list_->insertAscending(fromCp850(entry));
    }
    return static_cast<unsigned>(list_->count());
}

std::vector<std::string> HolidayPage::entries() const {
    std::vector<std::string> all;
    for (int i = 0; i < list_->count(); ++i) {
        all.push_back(toCp850(list_->itemText(i)));
    }
    return all;
}

unsigned HolidayPage::showModel() {
    return fill(holidaysFromModel());
}

QWidget* HolidayPage::unreadableField() const {
    return list_->count() == 0 ? list_->entry() : nullptr;
}

void HolidayPage::storeModel() const {
    holidaysToModel(entries());
}

unsigned HolidayPage::add(unsigned items) {
    status_(idsBlank);
    // The first check uses an empty entry, so a full list is refused before the field's text is
    // read at all.
    if (checkHolidayAdd(items, {}) == HolidayAdd::tooMany) {
        pageErrorBeep();
        status_(idsTooManyHolidays);
        return items;
    }
    QLineEdit* field = list_->entry();
    field->selectAll();
    const std::string entry = toCp850(field->text());
    // With the same count tooMany cannot come back, so any other outcome is a wrong format:
    // "24/12/" passes, with slashes at its third and sixth characters, while "1/1/2000" fails.
    if (checkHolidayAdd(items, entry) != HolidayAdd::added) {
        pageErrorBeep();
        status_(idsWrongFormat);
        return items;
    }
    list_->insertAscending(fromCp850(entry));
    return items + 1;
}

unsigned HolidayPage::remove(unsigned items) {
    status_(idsBlank);
    const int selected = list_->selectedIndex();
    // With nothing selected, the list and the count stay as they are.
    if (selected < 0) {
        return items;
    }
    list_->remove(selected);
    return items - 1;
}
