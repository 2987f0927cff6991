#pragma once
// The Holidays page of the settings: the holiday list in the list of a combination box kept in
// ascending order, an entry field above it for a new entry, Add and Delete, and a status line for
// what Add refuses. The page itself keeps no count: the settings window's uHoliItems is it.

#include "dialog_window.h"

#include <functional>
#include <string>
#include <vector>

class HolidayPage : public DialogWindow {
    Q_OBJECT

public:
    // Tells the page's status line a text by string id; the settings window's writePageMsg.
    using StatusWriter = std::function<void(int stringId)>;

    HolidayPage(const ResourceLibrary& module, QWidget* parent, StatusWriter status);

    ComboBox* list() const { return list_; }

    // The list emptied and refilled with `entries`, each at its place; their number.
    unsigned fill(const std::vector<std::string>& entries);
    // The list's entries in list order.
    std::vector<std::string> entries() const;

    // The holiday list of the tariff model; its number of entries.
    unsigned showModel();
    // The entry field when the list is empty, which the model cannot hold; null otherwise.
    QWidget* unreadableField() const;
    // The list into the tariff model; only once unreadableField() is null.
    void storeModel() const;

    // Add: the text of the entry field joins the list unless the list is full or the text has no
    // slashes at its third and sixth character, which beep and say so. The new count.
    unsigned add(unsigned items);
    // Delete: the selected entry leaves the list; the new count.
    unsigned remove(unsigned items);

private:
    ComboBox* list_;
    StatusWriter status_;
};
