#pragma once
// Message boxes on the scale of severities the whole program uses. A box is modal, owned by a
// window, and returns the user's answer as a number on the program's own scale.

#include <QFontMetrics>
#include <QMessageBox>
#include <QString>

#include <vector>

namespace answer {
enum : int {
    enter = 0,
    ok = 1,
    cancel = 2,
    abort = 3,
    retry = 4,
    ignore = 5,
    yes = 6,
    no = 7,
    other = 8, // closed without a button, or a button outside this scale
};
}

enum class BoxButton { enter, ok, cancel, retry, yes, no };

struct BoxStyle {
    QMessageBox::Icon icon;
    std::vector<BoxButton> buttons;
};

// 0 none/OK, 1 warning/Enter+Cancel, 2 question/Retry+Cancel, 3 stop/Retry+Cancel, 4 stop/OK;
// any other value none/OK.
BoxStyle boxStyleOf(int severity);

// The answer that a standard button of QMessageBox stands for.
int answerOf(QMessageBox::StandardButton button);

// Shows `text` in a modal box owned by `owner` and waits for the answer. A box given no title of
// its own carries its owner's title. Safe when the owner goes while the box is up: the answer is
// then `answer::other`.
int showMessageBox(QWidget* owner, const QString& title, const QString& text, int severity);

// A failure of the profile: the error icon with Retry and Cancel when the failure is recoverable,
// else OK.
int showProfileErrorBox(QWidget* owner, const QString& title, const QString& text,
                        bool recoverable);

// A box's title as shown, and the width the box takes for it. A title that fits the screen's
// width with the title bar's `extras` beside it is shown whole; a longer one loses the middle
// of its directory, so that the file name after the last "/" stays whole.
struct BoxTitle {
    QString shown;
    int boxWidth;
};
BoxTitle fittedBoxTitle(const QString& title, const QFontMetrics& metrics, int extras,
                        int screenWidth);

// The width a box takes to show its whole title (a file name, a path, a printer's name), which
// a window manager would cut to the box's width; up to the screen's width, with the title then
// cut as fittedBoxTitle cuts it. Every box of showStyledBox is widened so as it is shown.
int widenForTitle(QMessageBox* box);

// Shows a box of the given style, widened for its title; the common part of the two above.
int showStyledBox(QWidget* owner, const QString& title, const QString& text, const BoxStyle& style);
