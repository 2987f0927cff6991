#pragma once
// The tariff model kept in the profile TRELX.INI from one run to the next: one section for each
// band table (the provider values beside the local one, the call settings beside the long-distance
// one) and one for the holidays. Every operation opens the profile, works on one section and
// closes it again; a write saves its section's keys at once. Failures are reported to the user
// here: the beep and a box with the failure's text, whose Retry does the operation again. A
// damaged profile (one that is not a profile at all) is written only when the user, asked at a
// write, chooses to have it replaced, and then only after it is kept as a copy; otherwise it is
// reported once in the state it is found in, not by every operation. The result only says
// whether the operation got through, and callers go on with whatever was read up to the
// failure.

#include "string_source.h"

#include <string>

// The answers of the Retry, Yes and No buttons on the program's scale of answers.
constexpr int retryAnswer = 4;
constexpr int yesAnswer = 6;
constexpr int noAnswer = 7;

// What the operations need of the main window; its texts come from the resource module.
class ProfileUi : public StringSource {
public:
    // The main window's showMessageBox: beeps 750 Hz for 500 ms itself, then a modal box with
    // the text of `stringId` and the icon and buttons of `severity`; returns the answer 0 to 8.
    virtual int showMessageBox(const std::string& title, int stringId, int severity) = 0;

    // A modal box showing a failure of the profile: error icon, Retry and Cancel when the
    // failure is recoverable, else OK, titled `title`. Returns the answer (retryAnswer for
    // Retry); does not beep.
    virtual int showProfileError(const std::string& title, const std::string& text,
                                 bool recoverable) = 0;

    // showMessageBox with a further paragraph after the text of `stringId`.
    virtual int showMessageBoxAdding(const std::string& title, int stringId, int severity,
                                     const std::string& addition) {
        (void)addition;
        return showMessageBox(title, stringId, severity);
    }

    // A modal question with the buttons Yes and No, titled `title`; returns yesAnswer or
    // noAnswer. Does not beep.
    virtual int askYesNo(const std::string& title, const std::string& text) {
        (void)title;
        (void)text;
        return noAnswer;
    }
};

// Reads the call settings from section FAR. 1 when all three were read; 0 after the
// wrong-profile box when a key is missing, the file cannot be used or `Call` lies outside 0 to 4;
// 0 for a damaged profile, which is reported as such instead.
int testProfile(ProfileUi& ui);

// Writes the call settings into section FAR, in one save. 1, or 0 after a reported failure.
// Here and in updateProfile, a damaged profile asks the user whether to replace it, after
// keeping it as a copy, by the built-in tariff with what is written; No leaves it alone, and
// what the model holds is used but not stored. After a No to setProfile, an updateProfile asks
// no more.
int setProfile(ProfileUi& ui);

// The section of a CallType (type_sections.h); an empty text for a value without one
// (ctCallSettings).
std::string makePString(int type);

// Reads the section of `type` into the model: a band table (for ctProvider also the provider
// values) or the holiday list. 1, also at once for a type without a section; 0 after a reported
// failure, with the words read before it taken and the others left as they were.
int readProfile(int type, ProfileUi& ui);

// Writes the section of `type` from the model, in the same way as readProfile reads it, in one
// save: a write that fails leaves the file as it was.
int updateProfile(int type, ProfileUi& ui);

// What an Apply stores: setProfile's call settings, then updateProfile's section of `type`, in
// one save, so that the file holds all of the Apply or none of it, never the call type without
// its values. The file is then as the two writes would leave it. 1, or 0 after one reported
// failure; a damaged profile asks once.
int setAndUpdateProfile(int type, ProfileUi& ui);

// At start-up: removes what dead saves left beside the profile, then reads the model from a
// good profile, or applies the defaults of every call type and writes them in one save; a
// damaged profile gives one box, and the defaults are used without a write. A wrong profile (a key
// of the call settings missing, or a call type out of range) is kept as a copy beside it before the
// defaults are written; its box names the copy, also one that was made when the write after it
// failed. A file kept before is not kept again.
void setupDefaults(ProfileUi& ui);
