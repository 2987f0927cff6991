#pragma once
#include <string>

// Where the program's texts come from: the string table of the resource module, or a test's table.
class StringSource {
public:
    virtual ~StringSource() = default;
    // The text of a string id; an id the table does not hold gives an empty text.
    virtual std::string text(int id) const = 0;
};
