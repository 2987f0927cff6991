/*
 * Checks the English module's help table and help subtables row by row. HelpRow copies the id and
 * panel of each subtable item, so that a whole subtable compares in one EXPECT_EQ and prints
 * readably when it fails. Then it looks up absent ids and checks that every row of the settings
 * subtable names a page or a control of the settings window.
 */
#include "english_module.h"
#include "trelxdlge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct HelpRow {
    int id;
    int panel;
};

// Keeps only the id and the panel of each item, in table order, so the comparison below checks
// order as well as content.
std::vector<HelpRow> rowsOf(std::span<const ResHelpItem> items) {
    std::vector<HelpRow> rows;
    for (const ResHelpItem& item : items) {
        rows.push_back({item.id, item.panel});
    }
    return rows;
}

// Needed by EXPECT_EQ on vectors of HelpRow; rows are equal when both fields are.
bool operator==(const HelpRow& a, const HelpRow& b) {
    return a.id == b.id && a.panel == b.panel;
}

// gtest finds PrintTo by argument-dependent lookup in HelpRow's namespace and uses it to print a
// failing row as id->panel.
void PrintTo(const HelpRow& row, std::ostream* out) {
    *out << row.id << "->" << row.panel;
}

TEST(HelpTable, OneRowPerWindow) {
    const auto windows = englishModule().helpTable(idHelpTable);
    ASSERT_EQ(windows.size(), 3u);
    // Each row is the window, its subtable and its extended panel; the subtable ids 6145 to 6147
    // are the ones the parameterized cases below read.
    const ResHelpWindow expected[] = {{4096, 6145, 100}, {4209, 6146, 400}, {4194, 6147, 800}};
    for (size_t i = 0; i < windows.size(); ++i) {
        EXPECT_EQ(windows[i].window, expected[i].window) << "row " << i;
        EXPECT_EQ(windows[i].subtable, expected[i].subtable) << "row " << i;
        EXPECT_EQ(windows[i].extendedPanel, expected[i].extendedPanel) << "row " << i;
    }
}

struct SubtableCase {
    const char* name;
    int id;
    std::vector<HelpRow> rows;
};

class HelpSubtable : public testing::TestWithParam<SubtableCase> {};

TEST_P(HelpSubtable, RowsInOrder) {
    EXPECT_EQ(rowsOf(englishModule().helpSubtable(GetParam().id)), GetParam().rows);
}

// In the settings subtable several controls share a panel, for example 4648 and 4352 both give
// 470, so panel numbers repeat while ids do not.
INSTANTIATE_TEST_SUITE_P(
    Subtables, HelpSubtable,
    testing::Values(SubtableCase{"MainMenu",
                                 6145,
                                 {{5408, 200},
                                  {5409, 210},
                                  {5411, 220},
                                  {5412, 230},
                                  {5415, 240},
                                  {5416, 250},
                                  {5417, 260},
                                  {5410, 300},
                                  {5414, 310}}},
                    SubtableCase{"Settings",
                                 6146,
                                 {{4210, 400}, {4608, 410}, {4656, 420}, {4353, 431}, {4610, 432},
                                  {4611, 433}, {4355, 434}, {4370, 450}, {4367, 460}, {4648, 470},
                                  {4352, 470}, {4369, 471}, {4365, 471}, {4361, 472}, {4368, 472},
                                  {4380, 473}, {4381, 473}, {4397, 473}, {4398, 473}, {4389, 474},
                                  {4390, 474}, {4384, 475}, {4385, 475}, {4672, 510}, {4683, 520},
                                  {4685, 540}, {4686, 540}, {4673, 600}, {4674, 610}, {4679, 620},
                                  {4675, 630}, {4676, 640}}},
                    SubtableCase{"Details", 6147, {{4194, 800}}}),
    [](const testing::TestParamInfo<SubtableCase>& info) { return info.param.name; });

TEST(HelpSubtable, LookupByIdAndAbsentIds) {
    const auto settings = englishModule().helpSubtable(idHelpSubSettings);
    // helpPanel finds a control's panel by its id in the subtable; idCCur$ is one of the two rows
    // with panel 475.
    EXPECT_EQ(helpPanel(settings, idCCur$), 475);
    EXPECT_EQ(helpPanel(settings, idHelpButton), 0) << "the Help button has no panel of its own";
    // 6148 lies one past the last subtable, so it gives an empty span, and helpPanel then gives 0
    // as for any absent id.
    EXPECT_TRUE(englishModule().helpSubtable(6148).empty());
    // A subtable id does not find a help table, so the two kinds of table are looked up apart.
    EXPECT_TRUE(englishModule().helpTable(idHelpSubMain).empty());
    EXPECT_EQ(helpPanel(englishModule().helpSubtable(6148), idOpen), 0);
}

// Every control and page that the settings subtable names is one the settings window holds, so
// that no row is lost to a mistyped id.
TEST(HelpSubtable, SettingsRowsNameRealPagesAndControls) {
    const ResourceLibrary& module = englishModule();
    const int pages[] = {idCallPage, idTimingPage, idDatexPage, idHolidayPage, idButtonBar};
    for (const ResHelpItem& row : module.helpSubtable(idHelpSubSettings)) {
        // The notebook counts as found by itself, because no page holds it as a control.
        bool found = row.id == idNotebook;
        for (int page : pages) {
            const ResDialog* dialog = module.dialog(page);
            // ASSERT stops the test if a page dialog is missing, since findControl would then have
            // nothing to search.
            ASSERT_NE(dialog, nullptr) << page;
            // A row may name a page itself or any control on one of the pages.
            found = found || row.id == page || findControl(*dialog, row.id) != nullptr;
        }
        EXPECT_TRUE(found) << "row " << row.id;
    }
}

} // namespace
