/*
 * Checks the main window's shared services on a started window: labels and strings from the string
 * table, message boxes with their beep, the profile-error box and a yes-or-no question. A
 * BoxAnswerer clicks the named button of the next box and records its text, title, buttons, icon
 * and parent. The fixture's beeper records each beep. The tests then compare the returned int,
 * what the box showed and what was heard.
 */
#include "box_answerer.h"
#include "window_fixture.h"

#include "trelxdlge.h"

namespace {

class PhoneWindowServices : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        writeProfile();
        start();
    }
};

struct LabelCase {
    const char* name;
    // A pointer to one std::string member of APhoneWindow, applied to the window with .* in the
    // test.
    std::string APhoneWindow::*member;
    const char* text;
};

class Labels : public PhoneWindowServices, public testing::WithParamInterface<LabelCase> {};

TEST_P(Labels, HoldTheStringTableTextsBlanksIncluded) {
    EXPECT_EQ((*window).*GetParam().member, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    GetStrings, Labels,
    testing::Values(LabelCase{"calls", PhoneWindowInsides::callsLabel, " Calls "},
                    LabelCase{"min", PhoneWindowInsides::minLabel, " Min. "},
                    LabelCase{"sec", PhoneWindowInsides::secLabel, " Sec. "},
                    LabelCase{"units", PhoneWindowInsides::unitsLabel, " Units "},
                    LabelCase{"details", PhoneWindowInsides::detailsLabel, "Details "},
                    LabelCase{"connect", PhoneWindowInsides::connectLabel, "--Connect"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhoneWindowServices, StringsByIdFromTheLoadedModule) {
    EXPECT_EQ(window->getDLLStrings(idsIniFile), "TRELX.INI");
    EXPECT_EQ(window->getDLLStrings(idsBlank), "     ");
    // An id the module does not hold gives an empty string rather than a failure.
    EXPECT_EQ(window->getDLLStrings(4099), "") << "an id the module does not hold";
}

struct BoxCase {
    const char* name;
    int id;
    int severity;
    const char* click;
    // The int that showMessageBox returns for the click: in these cases OK gives 1, Cancel 2 and
    // Retry 4.
    int answer;
    const char* text;
};

class ShowMessageBox : public PhoneWindowServices, public testing::WithParamInterface<BoxCase> {};

TEST_P(ShowMessageBox, BeepsThenAsksOwnedByTheWindow) {
    const BoxCase& c = GetParam();
    std::vector<Beep> beepsWhenShown;
    // The callback runs while the box is shown, so the beeps copied there are the ones heard
    // before it appeared.
    BoxAnswerer answerer(c.click, [&](QMessageBox&) { beepsWhenShown = beeper.beeps(); });
    EXPECT_EQ(window->showMessageBox("LOG03-96.CIS", c.id, c.severity), c.answer);
    EXPECT_EQ(beepsWhenShown, (std::vector<Beep>{{750, 500}})) << "the beep comes first";
    EXPECT_EQ(answerer.seen().text, c.text);
    EXPECT_EQ(answerer.seen().title, "LOG03-96.CIS");
    EXPECT_EQ(answerer.seen().parent, window.get());
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ShowMessageBox,
    testing::Values(
        BoxCase{"wrong_profile_ok", idsWrongProfile, 0, "OK", 1,
                "No or wrong Profile found. Profile will be created"},
        BoxCase{"file_not_found_retry", idsFileNotFound, 2, "Retry", 4, "File not found"},
        BoxCase{"file_not_found_cancel", idsFileNotFound, 2, "Cancel", 2, "File not found"},
        BoxCase{"spooled_ok", idsSpooled, 0, "OK", 1, "Ouput spooled to the Printer above"}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhoneWindowServices, BoxWithoutTitleCarriesTheWindowTitle) {
    BoxAnswerer answerer("OK");
    // An empty title is replaced by the window's own title.
    window->showMessageBox("", idsFileNotFound, 0);
    EXPECT_EQ(answerer.seen().title, "Trelvix  2.0b - Display your GCP Telephone Charges");
}

TEST_F(PhoneWindowServices, ProfileFailureBoxIsOwnedByTheWindowWithoutBeep) {
    BoxAnswerer answerer("Retry");
    // Unlike showMessageBox, this box gives no beep; Retry returns 4, as it does for a message
    // box.
    EXPECT_EQ(window->showProfileError("TRELX.INI", "Profile cannot be written", true), 4);
    EXPECT_EQ(answerer.seen().parent, window.get());
    EXPECT_EQ(answerer.seen().icon, QMessageBox::Critical);
    EXPECT_TRUE(beeper.beeps().empty());
}

TEST_F(PhoneWindowServices, ABoxWithAFurtherParagraphBeepsAndShowsBoth) {
    BoxAnswerer answerer("OK");
    EXPECT_EQ(window->showMessageBoxAdding("TRELX.INI", idsWrongProfile, 0,
                                           "The old file is kept as TRELX.BAK."),
              1);
    // The further paragraph follows the string's text after one blank line.
    EXPECT_EQ(answerer.seen().text, "No or wrong Profile found. Profile will be created\n\nThe "
                                    "old file is kept as TRELX.BAK.");
    EXPECT_EQ(beeper.beeps(), (std::vector<Beep>{{750, 500}}));
}

struct QuestionCase {
    const char* name;
    const char* click; // empty: Escape
    int answer;
};

class AskYesNo : public PhoneWindowServices, public testing::WithParamInterface<QuestionCase> {};

TEST_P(AskYesNo, AnswersYesOrNoWithoutBeep) {
    BoxAnswerer answerer(GetParam().click);
    EXPECT_EQ(window->askYesNo("TRELX.INI", "Replace TRELX.INI?"), GetParam().answer);
    EXPECT_EQ(answerer.seen().buttons, (QStringList{"No", "Yes"}));
    EXPECT_EQ(answerer.seen().icon, QMessageBox::Warning);
    EXPECT_EQ(answerer.seen().parent, window.get());
    EXPECT_TRUE(beeper.beeps().empty());
}

// Yes gives 6, while No and Escape both give 7.
INSTANTIATE_TEST_SUITE_P(Answers, AskYesNo,
                         testing::Values(QuestionCase{"yes", "Yes", 6}, QuestionCase{"no", "No", 7},
                                         QuestionCase{"escape_is_no", "", 7}),
                         [](const auto& info) { return info.param.name; });

} // namespace
