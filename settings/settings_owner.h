#pragma once
// What the settings notebook asks of the window that opens it: the texts of the resource
// library, the profile operations and the built-in defaults that it runs on the tariff model,
// and the notice that a page was applied. The main window implements it; the notebook knows
// nothing else of it.

#include <string>

class SettingsOwner {
public:
    // The text of a string id; an empty text for an id the library does not hold.
    virtual std::string getDLLStrings(int id) const = 0;

    // Each reports its own failure to the user; the notebook goes on whatever they give.
    virtual int testProfile() = 0;
    virtual int readProfile(int type) = 0;
    // What an Apply stores: the call settings and the section of `type`, in one save.
    virtual int setAndUpdateProfile(int type) = 0;
    virtual void setPDefaults(int type) = 0;

    // A settings window that applied a page is going: once it is gone, the owner evaluates its
    // log again with the changed tariff.
    virtual void settingsApplied() = 0;

protected:
    ~SettingsOwner() = default;
};
