/*
 * Checks the help file reader against the help file built beside the English resource module and
 * against byte strings made by hand. builtHelp opens the built file once and shares it among the
 * BuiltHelpFile tests, which hold it against the module's help tables, its named panel and its
 * links. The HelpFileReading and DamagedHelpFile tests feed HelpFile::parse with bytes from
 * helpFileBytes, from a list of damaged files and from the built file cut short. Every refusal
 * must give an error that names the file, with no panels and no contents.
 */
#include "english_module.h"
#include "file_bytes.h"
#include "help_file.h"
#include "trelxdlge.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace {

// Reads the same built file as raw bytes, so that parse can be given every prefix of it.
std::string builtBytes() {
    return fileBytes(std::string(TRELVIX_BIN_DIR) + "/TRELX2E.HLP");
}

const HelpFile& builtHelp() {
    // A function-local static, opened on the first call and reused by every later test of the run;
    // a failed open is kept as well, and the first test reports its error.
    static const HelpFile file = HelpFile::open("TRELX2E.HLP", TRELVIX_BIN_DIR);
    return file;
}

TEST(BuiltHelpFile, ReadsBesideTheModule) {
    ASSERT_TRUE(builtHelp().ok()) << builtHelp().error();
    ASSERT_NE(builtHelp().contents(), nullptr);
    EXPECT_FALSE(builtHelp().contents()->body.empty());
}

TEST(BuiltHelpFile, EveryPanelTheHelpTablesNameIsThere) {
    const ResourceLibrary& module = englishModule();
    std::set<int> named;
    // Collects every panel number the help table names: each window's extended panel and every
    // item of its subtable. The set drops repeats, since the settings subtable names 470 twice.
    for (const ResHelpWindow& window : module.helpTable(idHelpTable)) {
        named.insert(window.extendedPanel);
        for (const ResHelpItem& item : module.helpSubtable(window.subtable)) {
            named.insert(item.panel);
        }
    }
    // 34 follows from the rows in help_tables_test.cpp: 9 main menu panels, 23 distinct settings
    // panels (400 among them), plus 100 and 800, with 800 named twice.
    EXPECT_EQ(named.size(), 34u);
    for (int number : named) {
        const HelpPanel* panel = builtHelp().panel(number);
        ASSERT_NE(panel, nullptr) << "panel " << number;
        EXPECT_FALSE(panel->title.empty()) << "panel " << number;
        // A body of 80 bytes or less counts as empty in practice, so a panel that holds a title
        // and little else fails here.
        EXPECT_GT(panel->body.size(), 80u) << "panel " << number << " says next to nothing";
    }
}

TEST(BuiltHelpFile, TheProgramDescriptionIsFoundByName) {
    const HelpPanel* program = builtHelp().panelNamed("PROGRAM");
    ASSERT_NE(program, nullptr);
    EXPECT_NE(program->body.find("TRELX.INI"), std::string::npos);
    // Lookup by name is case-sensitive, and an empty name finds nothing.
    EXPECT_EQ(builtHelp().panelNamed("program"), nullptr) << "names are matched exactly";
    EXPECT_EQ(builtHelp().panelNamed(""), nullptr);
    // A number no panel has gives null instead of throwing.
    EXPECT_EQ(builtHelp().panel(99999), nullptr);
}

TEST(BuiltHelpFile, EveryLinkLeadsToAPanel) {
    // Group 1 captures the text between the quotes of each href.
    const std::regex link(R"(href="([^"]*)\")");
    for (const HelpPanel& panel : builtHelp().panels()) {
        for (std::sregex_iterator at(panel.body.begin(), panel.body.end(), link), end; at != end;
             ++at) {
            const std::string target = (*at)[1];
            // ASSERT stops the whole test at the first target that does not start with panel:.
            ASSERT_TRUE(target.starts_with("panel:")) << panel.number << ": " << target;
            // substr(6) drops the six characters of "panel:". std::stoi throws if the rest has no
            // leading digits, and gtest reports that as a failure of the test.
            EXPECT_NE(builtHelp().panel(std::stoi(target.substr(6))), nullptr)
                << panel.number << ": " << target;
        }
    }
}

TEST(HelpFileReading, AMissingFileIsAnErrorNamingIt) {
    const HelpFile missing = HelpFile::open("NOSUCH.HLP", "/nonexistent");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("NOSUCH.HLP"), std::string::npos) << missing.error();
    EXPECT_EQ(missing.contents(), nullptr);
    EXPECT_TRUE(missing.panels().empty());
    // read takes a path; a directory opens but holds no help file, so it must be refused.
    EXPECT_FALSE(HelpFile::read("/").ok()) << "a directory is no help file";
}

TEST(HelpFileReading, BytesReadBackAsWritten) {
    // Bodies may hold anything, lines that look like the file's own lines included.
    const std::vector<HelpPanel> panels = {
        {1, "", "Contents", "<p>see <a href=\"panel:7\">seven</a></p>"},
        {7, "PROGRAM", "Program description", "first\npanel 8 - 3 fake\nend\n\nlast"},
        {8, "", "", "x"},
    };
    // helpFileBytes writes the panels with panel 1 as the contents. Parse must return every field
    // unchanged, including panel 8's empty name and title and panel 7's body with a line that
    // looks like a panel line, an end line and an empty line.
    const HelpFile file = HelpFile::parse(helpFileBytes(panels, 1));
    ASSERT_TRUE(file.ok()) << file.error();
    ASSERT_EQ(file.panels().size(), panels.size());
    for (size_t i = 0; i < panels.size(); ++i) {
        EXPECT_EQ(file.panels()[i].number, panels[i].number);
        EXPECT_EQ(file.panels()[i].name, panels[i].name);
        EXPECT_EQ(file.panels()[i].title, panels[i].title);
        EXPECT_EQ(file.panels()[i].body, panels[i].body);
    }
    EXPECT_EQ(file.contents()->number, 1);
    EXPECT_EQ(file.panelNamed("PROGRAM")->number, 7);
}

struct DamagedFile {
    const char* name;
    std::string bytes;
};

// The two opening lines every accepted file has here; the cases built on it damage only what
// follows.
const std::string header = "TRELX-HLP 1\ncontents 1\n";

// Each entry departs from an accepted file in one way. For example, BodyNotEndedByLineFeed gives a
// length of 1 but a body of "xy", which leaves 'y' where a line feed must be. PanelNumberZero is
// refused even though its contents line names 0, and CarriageReturns shows that CR LF line ends
// are not accepted.
const DamagedFile damagedFiles[] = {
    {"Empty", ""},
    {"OtherFile", "Trelvix  2.0b\n"},
    {"NoContentsLine", "TRELX-HLP 1\npanel 1 - 1 A\nx\nend\n"},
    {"ContentsNotANumber", "TRELX-HLP 1\ncontents one\npanel 1 - 1 A\nx\nend\n"},
    {"ContentsPanelMissing", "TRELX-HLP 1\ncontents 2\npanel 1 - 1 A\nx\nend\n"},
    {"NoPanels", header + "end\n"},
    {"BodyPastTheEnd", header + "panel 1 - 400 A\nx\nend\n"},
    {"BodyNotEndedByLineFeed", header + "panel 1 - 1 A\nxy\nend\n"},
    {"LengthNotANumber", header + "panel 1 - x1 A\nx\nend\n"},
    {"LengthOverflows", header + "panel 1 - 99999999999999999999999 A\nx\nend\n"},
    {"NegativeLength", header + "panel 1 - -1 A\nx\nend\n"},
    {"PanelNumberZero", "TRELX-HLP 1\ncontents 0\npanel 0 - 1 A\nx\nend\n"},
    {"PanelNumberSigned", header + "panel +1 - 1 A\nx\nend\n"},
    {"PanelLineWithoutName", header + "panel 1\nx\nend\n"},
    {"NumberTwice", header + "panel 1 - 1 A\nx\npanel 1 - 1 B\ny\nend\n"},
    {"NameTwice", header + "panel 1 P 1 A\nx\npanel 2 P 1 B\ny\nend\n"},
    {"NoEndLine", header + "panel 1 - 1 A\nx\n"},
    {"EndWithoutLineFeed", header + "panel 1 - 1 A\nx\nend"},
    {"BytesAfterTheEnd", header + "panel 1 - 1 A\nx\nend\nmore\n"},
    {"CarriageReturns", "TRELX-HLP 1\r\ncontents 1\r\npanel 1 - 1 A\r\nx\r\nend\r\n"},
};

class DamagedHelpFile : public testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedHelpFile, IsRefusedWithAText) {
    // The second argument is the name that the error text must carry, so the check below can find
    // TEST.HLP in it.
    const HelpFile file = HelpFile::parse(GetParam().bytes, "TEST.HLP");
    EXPECT_FALSE(file.ok());
    EXPECT_NE(file.error().find("TEST.HLP"), std::string::npos) << file.error();
    EXPECT_TRUE(file.panels().empty());
    EXPECT_EQ(file.contents(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedHelpFile, testing::ValuesIn(damagedFiles),
                         [](const testing::TestParamInfo<DamagedFile>& info) {
                             // The case name becomes part of the test name, so every name in
                             // damagedFiles must be letters only.
                             return info.param.name;
                         });

// A file cut short anywhere, at a line's end or within one, never passes for a whole one.
TEST(HelpFileReading, TheBuiltFileCutShortIsRefused) {
    const std::string bytes = builtBytes();
    // First makes sure the whole file parses, so that each refusal below comes from the cut alone.
    ASSERT_TRUE(HelpFile::parse(bytes).ok());
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        // Tries every line feed and every 97th byte, which gives cuts within lines without parsing
        // once per byte.
        if (bytes[cut] != '\n' && cut % 97 != 0) {
            continue;
        }
        // The prefix ends before bytes[cut], so a cut at a line feed leaves a line without its
        // feed; cut 0 gives the empty file.
        EXPECT_FALSE(HelpFile::parse(std::string_view(bytes).substr(0, cut)).ok()) << cut;
    }
}

} // namespace
