/*
 * Holds the English string table as expected texts and checks that each id gives its text exactly.
 * It also checks that the table holds just these ids, once each, that the named id constants reach
 * the texts the program expects, and that unknown ids give an empty text.
 */
#include "english_module.h"
#include "trelxdlge.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct StringRow {
    int id;
    std::string text;
};

// Every text exactly as the program shows it: the leading and trailing blanks of the labels make
// the gaps between the columns of a day line, and the misspellings are the program's own.
const StringRow englishStrings[] = {
    {4096, "Trelvix  2.0b - Display your GCP Telephone Charges"},
    {4209, "Trelvix  2.0b - Settings"},
    {4468, "Settings"},
    {4483, "Long Dist."},
    {4484, "Region I"},
    {4485, "Region II"},
    {4486, "Local"},
    {4487, "Provider"},
    {4488, "Calltypes"},
    {4489, "Holidays"},
    {4490, "Too many Holidays"},
    {4491, "Wrong Format (MM/TT/)"},
    {4492, "     "},
    {4493, " Open a *.CIS File"},
    {4496, "01/01/ Neujahr"},
    {4497, "04/05/ Karfreitag"},
    {4498, "04/08/ Ostermontag"},
    {4499, "05/01/ Maifeiertag"},
    {4500, "05/16/ Christi Himmelfahrt"},
    {4501, "05/27/ Pfingstmontag"},
    {4502, "10/03/ Tag der Einheit"},
    {4503, "12/24/ Heiligabend"},
    {4504, "12/25/ 1.Weihnachtstag"},
    {4505, "12/26/ 2.Weihnachtstag"},
    {4506, "12/31/ Silvester"},
    {4507, " Calls "},
    {4508, " Min. "},
    {4509, " Sec. "},
    {4510, " Units "},
    {4511, "Totals "},
    {4512, "Details "},
    {4513, "--Connect"},
    {4514, "DM"},
    {4515, "No or wrong Profile found. Profile will be created"},
    {4517, "File not found"},
    {4518, "Reading input File..."},
    {4519, "TRELX 2.0b Printout of GCP-Telephone Charges"},
    {4520, "TRELX 2.0b Help"},
    {4521, "TRELX2E.HLP"},
    {4522, "TRELX.INI"},
    {4523, " "},
    {4524, "Ouput spooled to the Printer above"},
    {4640, " Close Alt-F4"},
    {4642, " Close Detail Window - F3"},
    {4643, " Enter or DblClick for Details"},
    {4704, "Open File Dialog"},
    {4706, "Unable to open File: $$$$$$$$$$$$$$$$"},
};

// Compared byte for byte, blanks included, so a changed column gap fails here.
TEST(StringTable, EveryTextIsExact) {
    for (const StringRow& row : englishStrings) {
        EXPECT_EQ(englishModule().text(row.id), row.text) << "string " << row.id;
    }
}

TEST(StringTable, HoldsTheseTextsOnceEachAndNoOthers) {
    const ResourceTables& tables = englishModule().tables();
    // The equal count, the unique ids and the per-text check above together leave no room for an
    // extra string.
    ASSERT_EQ(tables.stringCount, std::size(englishStrings));
    std::set<int> ids;
    // insert().second is false for an id seen before.
    for (size_t i = 0; i < tables.stringCount; ++i) {
        EXPECT_TRUE(ids.insert(tables.strings[i].id).second) << "string " << tables.strings[i].id;
    }
}

TEST(StringTable, NamedIdsMatchTheirTexts) {
    // The ids the program uses by name reach the texts it expects of them.
    EXPECT_EQ(englishModule().text(idsHelpFile), "TRELX2E.HLP");
    EXPECT_EQ(englishModule().text(idsIniFile), "TRELX.INI");
    EXPECT_EQ(englishModule().text(idsBlank), "     ");
    // Offsets from a named id must land on the right rows; with Long Dist. at 4483, +4 reaches
    // 4487, the Provider row.
    EXPECT_EQ(englishModule().text(idsLongDist + 4), "Provider");
    // +10 reaches 4506, the last default holiday, and +11 reaches 4507, so the rows after it must
    // stay numbered in sequence.
    EXPECT_EQ(englishModule().text(idsHoliDefault + 10), "12/31/ Silvester");
    EXPECT_EQ(englishModule().text(idsHoliDefault + 11), " Calls ");
}

TEST(StringTable, UnknownIdGivesEmptyText) {
    // 4494 lies in the gap between 4493 and 4496.
    EXPECT_EQ(englishModule().text(4494), "");
    EXPECT_EQ(englishModule().text(0), "");
    EXPECT_EQ(englishModule().text(-1), "");
}

} // namespace
