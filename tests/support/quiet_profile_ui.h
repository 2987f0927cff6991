#pragma once
// The profile operations without windows: every box is answered at once, with 1, and the texts
// come from the string table given (the user resource library, for a window test).

#include "string_source.h"
#include "tariff_profile.h"

#include <string>

class QuietProfileUi : public ProfileUi {
public:
    explicit QuietProfileUi(const StringSource& strings)
        : strings_(strings) {}

    std::string text(int id) const override { return strings_.text(id); }
    int showMessageBox(const std::string&, int, int) override { return 1; }
    int showProfileError(const std::string&, const std::string&, bool) override { return 1; }

private:
    const StringSource& strings_;
};
