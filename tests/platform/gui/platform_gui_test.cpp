/*
 * Tests the GUI side of the platform layer. It covers code page 850 conversion between stored
 * bytes and shown text, the message box chosen by a severity number, how a box title is fitted to
 * the screen, the profile error box and the beeper's bell fallback. The message box tests create a
 * BoxAnswerer before calling showMessageBox. The answerer is given the button to answer with (an
 * empty name meaning Escape), reports through seen() what the box showed, and can run a callback
 * on the box while it is up. The bell tests swap in fakeTone and fakeBell, which share atomic
 * globals that each case resets.
 */
#include "bell_beeper.h"
#include "box_answerer.h"
#include "cp850.h"
#include "iconv_converter.h"
#include "message_box.h"
#include "recording_beeper.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// One text as its code page 850 bytes and as UTF-8. Each row is checked in both directions, so
// every row must map one to one.
struct Cp850Case {
    const char* name;
    std::string bytes;
    const char* utf8;
};

class Cp850 : public testing::TestWithParam<Cp850Case> {};

// Decoding the row's bytes must give its UTF-8 text, and encoding that text must give the same
// bytes back, e.g. "M\x81nchen" and "München" for the umlauts row.
TEST_P(Cp850, DecodesForDisplayAndEncodesWhatIsTyped) {
    EXPECT_EQ(fromCp850(GetParam().bytes), QString::fromUtf8(GetParam().utf8));
    EXPECT_EQ(toCp850(QString::fromUtf8(GetParam().utf8)), GetParam().bytes);
}

TEST(Cp850Typed, CharactersTheCodePageLacksBecomeQuestionMarks) {
    // "€" and "漢" have no code page 850 byte, so each becomes '?', while "ü" still encodes to
    // 0x81, the byte the umlauts row decodes as ü.
    EXPECT_EQ(toCp850(QString::fromUtf8("5 € 漢 ü")), "5 ? ? \x81");
}

TEST_P(Cp850, EncodesWhatIsShownBackToItsBytes) {
    EXPECT_EQ(toCp850(QString::fromUtf8(GetParam().utf8)), GetParam().bytes);
}

// The empty row checks that empty input gives empty output both ways. The lambda names each
// instantiation after its row, so a failure is reported under names like umlauts or box_drawing.
INSTANTIATE_TEST_SUITE_P(
    Texts, Cp850,
    testing::Values(Cp850Case{"ascii_with_blanks", " Calls ", " Calls "},
                    Cp850Case{"umlauts", "M\x81nchen \x84\x94\x8e", "München äöÄ"},
                    Cp850Case{"sharp_s_and_pound",
                              "Stra\xe1"
                              "e \x9c",
                              "Straße £"},
                    Cp850Case{"box_drawing", "\xc9\xcd\xbb", "╔═╗"}, Cp850Case{"empty", "", ""}),
    [](const auto& info) { return info.param.name; });

// The windows' table shows every byte as the system's converter, which the spooler prints with,
// reads it.
TEST(Cp850Table, DecodesEveryByteAsTheSystemConverterDoes) {
    // Every byte is compared against this system converter, so the test stops at once if the
    // converter cannot be set up.
    IconvConverter converter("UTF-8", "CP850");
    ASSERT_TRUE(converter.valid());
    // All 256 byte values are converted one at a time, and the byte value streamed after each
    // assertion tells which one failed.
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        std::string utf8;
        ASSERT_TRUE(converter.convert(one, utf8, 3)) << byte;
        // The explicit size keeps a zero character in the converted text instead of letting it end
        // the string and yield an empty QString.
        EXPECT_EQ(fromCp850(one),
                  QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())))
            << byte;
    }
}

// A shown text is printed as the bytes it was made of: every byte, control bytes included.
TEST(Cp850RoundTrip, KeepsEveryByte) {
    // One string holds the bytes 0 to 255 in order. Decoding then encoding must reproduce it
    // exactly, which only holds if no two bytes decode to the same character.
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    EXPECT_EQ(toCp850(fromCp850(all)), all);
}

// The severity scale: icon, buttons, and the answer of each button.
struct SeverityCase {
    const char* name;
    int severity;
    const char* click; // empty: Escape
    int answer;
    QMessageBox::Icon icon;
    QStringList buttons; // sorted
};

class Severity : public testing::TestWithParam<SeverityCase> {};

TEST_P(Severity, IconButtonsAndAnswer) {
    const SeverityCase& c = GetParam();
    // The owner is passed as the box's parent, and the test expects it back as seen().parent.
    QWidget owner;
    owner.setWindowTitle("Owner");
    // The answerer is set up before the call because showMessageBox returns only once the box is
    // answered, with that answer as its result.
    BoxAnswerer answerer(c.click);
    EXPECT_EQ(showMessageBox(&owner, "Title", "Text", c.severity), c.answer);
    // Stops here if no box appeared, since the fields checked after this would mean nothing.
    ASSERT_TRUE(answerer.seen().shown);
    EXPECT_EQ(answerer.seen().icon, c.icon);
    EXPECT_EQ(answerer.seen().buttons, c.buttons);
    EXPECT_EQ(answerer.seen().title, "Title");
    EXPECT_EQ(answerer.seen().text, "Text");
    EXPECT_EQ(answerer.seen().parent, &owner);
}

// Kept sorted to match the answerer's sorted list, so Cancel comes before Enter and Retry whatever
// the order on screen.
const QStringList ok{"OK"};
const QStringList enterCancel{"Cancel", "Enter"};
const QStringList retryCancel{"Cancel", "Retry"};

// The scale as tested: 0 gives OK with no icon, and 1 a warning with Enter and Cancel. 2 gives a
// question and 3 a critical box, both with Retry and Cancel, while 4 gives a critical box with
// only OK. Both -1 and 5 fall back to the plain OK box. Escape answers OK on an OK-only box and
// Cancel on a Retry and Cancel box.
INSTANTIATE_TEST_SUITE_P(
    Scale, Severity,
    testing::Values(
        SeverityCase{"none_ok", 0, "OK", answer::ok, QMessageBox::NoIcon, ok},
        SeverityCase{"none_escape_is_ok", 0, "", answer::ok, QMessageBox::NoIcon, ok},
        SeverityCase{"warning_enter", 1, "Enter", answer::enter, QMessageBox::Warning, enterCancel},
        SeverityCase{"warning_cancel", 1, "Cancel", answer::cancel, QMessageBox::Warning,
                     enterCancel},
        SeverityCase{"question_retry", 2, "Retry", answer::retry, QMessageBox::Question,
                     retryCancel},
        SeverityCase{"question_cancel", 2, "Cancel", answer::cancel, QMessageBox::Question,
                     retryCancel},
        SeverityCase{"stop_retry", 3, "Retry", answer::retry, QMessageBox::Critical, retryCancel},
        SeverityCase{"stop_escape_is_cancel", 3, "", answer::cancel, QMessageBox::Critical,
                     retryCancel},
        SeverityCase{"stop_ok", 4, "OK", answer::ok, QMessageBox::Critical, ok},
        SeverityCase{"above_scale", 5, "OK", answer::ok, QMessageBox::NoIcon, ok},
        SeverityCase{"below_scale", -1, "OK", answer::ok, QMessageBox::NoIcon, ok}),
    [](const auto& info) { return info.param.name; });

// One standard button and the number answerOf must return for it.
struct AnswerCase {
    const char* name;
    QMessageBox::StandardButton button;
    int answer;
};

class Answers : public testing::TestWithParam<AnswerCase> {};

TEST_P(Answers, OfStandardButtons) {
    EXPECT_EQ(answerOf(GetParam().button), GetParam().answer);
}

// Ok through No are numbered 1 to 7. Save and NoButton lie outside those seven and both give 8.
INSTANTIATE_TEST_SUITE_P(Scale, Answers,
                         testing::Values(AnswerCase{"ok", QMessageBox::Ok, 1},
                                         AnswerCase{"cancel", QMessageBox::Cancel, 2},
                                         AnswerCase{"abort", QMessageBox::Abort, 3},
                                         AnswerCase{"retry", QMessageBox::Retry, 4},
                                         AnswerCase{"ignore", QMessageBox::Ignore, 5},
                                         AnswerCase{"yes", QMessageBox::Yes, 6},
                                         AnswerCase{"no", QMessageBox::No, 7},
                                         AnswerCase{"save_is_other", QMessageBox::Save, 8},
                                         AnswerCase{"none_is_other", QMessageBox::NoButton, 8}),
                         [](const auto& info) { return info.param.name; });

TEST(MessageBox, WithoutTitleCarriesTheOwnersTitle) {
    QWidget owner;
    owner.setWindowTitle("Trelvix  2.0b - Display your GCP Telephone Charges");
    // With an empty title argument the box must take its owner's window title.
    BoxAnswerer answerer("OK");
    showMessageBox(&owner, "", "03/01/1996 ", 0);
    EXPECT_EQ(answerer.seen().title, owner.windowTitle());
}

// A box titled with a path is as wide as its title in the bold title font of a window manager,
// with room for the title bar's buttons, up to the screen's width; a longer title loses the
// middle of its directory, never a part of the file name.
struct PathCase {
    const char* name;
    // Count of 'd' letters between the fixed 20-character prefix and the 11-character
    // "/nosuch.cis": 9 gives a 40-character path, 69 gives 100 and 269 gives 300.
    int directoryLetters; // of the path /tmp/trelvix-a1b2c3/ddd.../nosuch.cis
};

class BoxTitledWithAPath : public testing::TestWithParam<PathCase> {};

TEST_P(BoxTitledWithAPath, ShowsTheWholeFileName) {
    QWidget owner;
    const QString path =
        "/tmp/trelvix-a1b2c3/" + QString(GetParam().directoryLetters, u'd') + "/nosuch.cis";
    int width = 0;
    int screenWidth = 0;
    // Runs while the box is up, capturing its width and the width available on its screen before
    // the answerer cancels it.
    BoxAnswerer answerer("Cancel", [&](QMessageBox& box) {
        width = box.width();
        screenWidth = box.screen()->availableGeometry().width();
    });
    // Severity 2 gives Retry and Cancel, so the "Cancel" the answerer is given is on the box.
    showMessageBox(&owner, path, "File not found", 2);
    const QString shown = answerer.seen().title;
    EXPECT_TRUE(shown.endsWith("/nosuch.cis")) << shown.toStdString();
    EXPECT_LE(width, screenWidth);
    // The reference width uses the system title font made bold, the font the comment above gives
    // to the window manager's title bar.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(path);
    // Only clear cases are judged. With 200 pixels to spare, the title shows whole and the box
    // exceeds it by more than 100 for the title bar's buttons. A title wider than the screen keeps
    // its start, is cut with an ellipsis and makes the box exactly screen-wide. Titles between
    // these bounds are held only to the file-name and screen-width checks above.
    if (titleWidth + 200 < screenWidth) {
        EXPECT_EQ(shown, path) << "whole";
        EXPECT_GT(width, titleWidth + 100);
    } else if (titleWidth > screenWidth) {
        EXPECT_TRUE(shown.startsWith("/tmp/trelvix-")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(u'\u2026')) << "cut in the middle";
        EXPECT_EQ(width, screenWidth) << "as wide as the screen";
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, BoxTitledWithAPath,
                         testing::Values(PathCase{"of_40_characters", 9},
                                         PathCase{"of_100_characters", 69},
                                         PathCase{"of_300_characters", 269}),
                         [](const auto& info) { return info.param.name; });

struct TitleCase {
    const char* name;
    QString title;
    const char* keptEnd; // what the title shown ends with
    // True when the shown title must equal the given one, false when it must have been cut.
    bool whole;
};

class BoxTitles : public testing::TestWithParam<TitleCase> {};

// Room for 40 characters beside the title bar's 10 on a screen of 50.
TEST_P(BoxTitles, BeyondTheScreenLoseTheMiddleOfTheirDirectory) {
    // A monospace font at 16 pixels gives every character the same advance, so widths can be
    // counted in characters.
    QFont fixed("monospace");
    fixed.setStyleHint(QFont::Monospace);
    fixed.setPixelSize(16);
    const QFontMetrics metrics(fixed);
    const int character = metrics.horizontalAdvance(u'x');
    // The third argument is the title bar's room and the fourth the screen width, leaving 40
    // characters for the title as the comment above states.
    const BoxTitle fitted =
        fittedBoxTitle(GetParam().title, metrics, 10 * character, 50 * character);
    EXPECT_TRUE(fitted.shown.endsWith(GetParam().keptEnd)) << fitted.shown.toStdString();
    EXPECT_EQ(fitted.shown == GetParam().title, GetParam().whole) << fitted.shown.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(fitted.shown), 40 * character);
    EXPECT_LE(fitted.boxWidth, 50 * character);
    // A cut title must show the ellipsis character where text was removed.
    if (!GetParam().whole) {
        EXPECT_TRUE(fitted.shown.contains(u'\u2026')) << "marked where it was cut";
    }
}

// "/tmp/d/nosuch.cis" has 17 characters and fits in 40. The long directory makes 76 characters, so
// part of the directory goes but "d/nosuch.cis" stays. A 64-character file name alone exceeds 40,
// so the cut falls inside the name and only its end is required.
INSTANTIATE_TEST_SUITE_P(
    Titles, BoxTitles,
    testing::Values(TitleCase{"fits_whole", "/tmp/d/nosuch.cis", "/tmp/d/nosuch.cis", true},
                    TitleCase{"a_long_directory", "/tmp/" + QString(60, u'd') + "/nosuch.cis",
                              "d/nosuch.cis", false},
                    TitleCase{"a_file_name_wider_than_the_screen", QString(60, u'n') + ".cis",
                              "nnnnn.cis", false}),
    [](const auto& info) { return info.param.name; });

TEST(MessageBox, OwnerDestroyedWhileTheBoxIsUpAnswersOther) {
    auto* owner = new QWidget;
    // The callback deletes the owner while the box is shown. The call must then report
    // answer::other instead of the answer of the OK that is pressed.
    BoxAnswerer answerer("OK", [&](QMessageBox&) { delete owner; });
    EXPECT_EQ(showMessageBox(owner, "Title", "Text", 3), answer::other);
}

struct ProfileErrorCase {
    const char* name;
    bool recoverable;
    const char* click;
    int answer;
    QStringList buttons;
};

class ProfileError : public testing::TestWithParam<ProfileErrorCase> {};

TEST_P(ProfileError, ErrorIconAndButtonsWithoutBeep) {
    const ProfileErrorCase& c = GetParam();
    // The beeper is alive across the call so any beep the error box made would be recorded. The
    // box must be critical and silent.
    RecordingBeeper beeper;
    QWidget owner;
    BoxAnswerer answerer(c.click);
    EXPECT_EQ(showProfileErrorBox(&owner, "TRELX.INI", "cannot be written", c.recoverable),
              c.answer);
    EXPECT_EQ(answerer.seen().icon, QMessageBox::Critical);
    EXPECT_EQ(answerer.seen().buttons, c.buttons);
    EXPECT_EQ(answerer.seen().title, "TRELX.INI");
    EXPECT_TRUE(beeper.beeps().empty());
}

// A recoverable failure offers Retry and Cancel, a final one only OK.
INSTANTIATE_TEST_SUITE_P(Failures, ProfileError,
                         testing::Values(ProfileErrorCase{"recoverable_retry", true, "Retry",
                                                          answer::retry, retryCancel},
                                         ProfileErrorCase{"recoverable_cancel", true, "Cancel",
                                                          answer::cancel, retryCancel},
                                         ProfileErrorCase{"final_ok", false, "OK", answer::ok, ok}),
                         [](const auto& info) { return info.param.name; });

// The bell stands in for the tone only where the tone cannot be played.
std::atomic<int> bells{0};
// What fakeTone reports on every call. Each case sets it before creating the beeper.
std::atomic<bool> toneWorks{true};
// The thread that last ran fakeBell, compared with the test's own thread.
std::atomic<std::thread::id> bellThread;

// Ignores both arguments and only reports whether the tone could be played.
bool fakeTone(unsigned, unsigned) {
    return toneWorks.load();
}
// The globals are atomic because a beep may come from a worker thread.
void fakeBell() {
    bellThread = std::this_thread::get_id();
    ++bells;
}

struct BellCase {
    const char* name;
    bool toneWorks;
    bool fromWorker;
    int bells;
};

class Bell : public testing::TestWithParam<BellCase> {};

TEST_P(Bell, RingsOnTheGuiThreadOnlyWithoutTone) {
    const BellCase& c = GetParam();
    // The counter outlives each case, so it is reset before the beeper is made.
    bells = 0;
    toneWorks = c.toneWorks;
    BellBeeper beeper(fakeTone, fakeBell);
    if (c.fromWorker) {
        // join waits for the worker, so the beeper captured by reference outlives it.
        std::thread([&] { beeper.beep(750, 500); }).join();
    } else {
        beeper.beep(750, 500);
    }
    // A bell is expected only once events are processed here, and it must ring on this thread even
    // when the beep came from the worker.
    QApplication::processEvents();
    EXPECT_EQ(bells.load(), c.bells);
    if (c.bells != 0) {
        EXPECT_EQ(bellThread.load(), std::this_thread::get_id());
    }
}

// The bell rings once only where the tone failed, from either thread. A played tone rings nothing.
INSTANTIATE_TEST_SUITE_P(Fallback, Bell,
                         testing::Values(BellCase{"tone_played", true, false, 0},
                                         BellCase{"no_audio_device", false, false, 1},
                                         BellCase{"no_audio_device_worker", false, true, 1},
                                         BellCase{"tone_played_worker", true, true, 0}),
                         [](const auto& info) { return info.param.name; });

} // namespace
