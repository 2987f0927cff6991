// The pages and the About box in the window's font: every field shows its widest value whole,
// list rows are whole, group-box titles stand in a gap of their frame line, texts keep apart.

#include "dialog_window.h"
#include "field_metrics.h"
#include "resources.h"
#include "trelxdlge.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const ResourceLibrary& module() {
    static const ResourceLibrary library("TRELX2E", TRELVIX_BIN_DIR);
    return library;
}

// A field of a page with the range and limit that the settings pages give it; for an entry field
// (max 0) the widest texts a user may type.
struct Field {
    int frame;
    int id;
    int max;
    int limit;
    std::vector<QString> texts = {};
};

std::vector<Field> pageFields() {
    std::vector<Field> fields = {
        {idCallPage, idRate, 300, 3},
        {idCallPage, idCurrency, 0, 3, {"WWW", "EUR", "USD"}},
    };
    const int hours[] = {idStartP1,  idEndP1,  idStartP2, idEndP2,  idStartS1, idEndS1,
                         idStartS11, idEndS11, idStartS2, idEndS22, idStartNi, idEndNi,
                         idStartW1,  idEndW1,  idStartW2, idEndW22};
    const int seconds[] = {idDurFP1, idDurFP2, idDurFS1, idDurFS11,
                           idDurFS2, idDurFNi, idDurFW1, idDurFW2};
    const int tenths[] = {idDurHP1, idDurHP2, idDurHS1, idDurHS11,
                          idDurHS2, idDurHNi, idDurHW1, idDurHW2};
    for (const int id : hours) {
        fields.push_back({idTimingPage, id, 24, 2});
    }
    for (const int id : seconds) {
        fields.push_back({idTimingPage, id, 1440, 4});
    }
    for (const int id : tenths) {
        fields.push_back({idTimingPage, id, 9, 1});
    }
    const Field provider[] = {
        {idDatexPage, idDGebP, 999, 3},  {idDatexPage, idDGebS, 999, 3},
        {idDatexPage, idDStartP, 24, 2}, {idDatexPage, idDEndP, 24, 2},
        {idDatexPage, idCStartP, 24, 2}, {idDatexPage, idCEndP, 24, 2},
        {idDatexPage, idCGeb$P, 50, 2},  {idDatexPage, idCGeb$S, 50, 2},
        {idDatexPage, idCGebCP, 99, 2},  {idDatexPage, idCGebCS, 99, 2},
        {idDatexPage, idCCur$, 9, 1},    {idDatexPage, idCCurC, 99, 2},
    };
    fields.insert(fields.end(), std::begin(provider), std::end(provider));
    return fields;
}

const int pages[] = {idCallPage, idTimingPage, idDatexPage, idHolidayPage};

// A page as the settings window makes it: ranges and limits set, then shown.
struct ShownPage {
    explicit ShownPage(int id)
        : frame(module(), id) {
        for (const Field& field : pageFields()) {
            if (field.frame != id) {
                continue;
            }
            if (SpinButton* spin = frame.spinButton(field.id)) {
                spin->setRange(0, field.max);
                spin->setLimit(field.limit);
            } else if (QLineEdit* entry = frame.entryField(field.id)) {
                entry->setMaxLength(field.limit);
            }
        }
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }
    DialogWindow frame;
};

TEST(DialogFit, TheTableNamesEveryFieldOfThePages) {
    std::set<std::pair<int, int>> named;
    for (const Field& field : pageFields()) {
        named.insert({field.frame, field.id});
    }
    std::set<std::pair<int, int>> fields;
    for (const int page : pages) {
        for (const ResControl& control : controls(*module().dialog(page))) {
            if (control.kind == resControlSpinButton || control.kind == resControlEntryField) {
                fields.insert({page, control.id});
            }
        }
    }
    EXPECT_EQ(named, fields);
}

// Every number of a spin button's range, and the widest texts of an entry field, fit the room
// between the field's frame, margins and arrows.
TEST(DialogFit, EveryFieldShowsItsWidestValueWhole) {
    for (const int page : pages) {
        ShownPage shown(page);
        for (const Field& field : pageFields()) {
            if (field.frame != page) {
                continue;
            }
            SCOPED_TRACE("page " + std::to_string(page) + " field " + std::to_string(field.id));
            if (SpinButton* spin = shown.frame.spinButton(field.id)) {
                const QFontMetrics metrics = spin->fontMetrics();
                int widest = 0;
                for (int value = 0; value <= field.max; ++value) {
                    widest =
                        std::max(widest, metrics.horizontalAdvance(spin->textFromValue(value)));
                }
                spin->setValue(field.max);
                EXPECT_LE(widest, spin->textRoom()) << spin->text().toStdString();
                EXPECT_GE(spin->lineEdit()->width() - 2 * lineEditMargin, widest);
            } else {
                QLineEdit* entry = shown.frame.entryField(field.id);
                ASSERT_NE(entry, nullptr);
                for (const QString& text : field.texts) {
                    entry->setText(text);
                    EXPECT_EQ(entry->text(), text);
                    EXPECT_LE(entry->fontMetrics().horizontalAdvance(text), textRoom(*entry))
                        << text.toStdString();
                }
            }
        }
    }
}

// Fields widened for their values still keep clear of every other control that takes input,
// and of the frame's edges.
TEST(DialogFit, WidenedControlsLeaveTheirNeighboursAlone) {
    for (const int page : pages) {
        ShownPage shown(page);
        const auto all = controls(shown.frame.dialogTemplate());
        for (size_t i = 0; i < all.size(); ++i) {
            QWidget* a = shown.frame.controls()[i];
            EXPECT_TRUE(shown.frame.rect().contains(a->geometry()))
                << "page " << page << " id " << all[i].id;
            if (a->focusPolicy() == Qt::NoFocus && !qobject_cast<ComboBox*>(a)) {
                continue;
            }
            for (size_t j = i + 1; j < all.size(); ++j) {
                QWidget* b = shown.frame.controls()[j];
                if (b->focusPolicy() == Qt::NoFocus && !qobject_cast<ComboBox*>(b)) {
                    continue;
                }
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << "page " << page << ": " << all[i].id << " and " << all[j].id;
            }
        }
    }
}

// Where a label draws its text: its lines, as wide and as high as the font makes them.
QRect textArea(const QLabel* label) {
    const QFontMetrics metrics = label->fontMetrics();
    const QRect box = label->geometry();
    const int height = label->wordWrap() ? label->heightForWidth(box.width()) : metrics.height();
    const int width = label->wordWrap()
                          ? box.width()
                          : std::min(box.width(), metrics.horizontalAdvance(label->text()));
    return QStyle::alignedRect(Qt::LeftToRight, label->alignment(), {width, height}, box);
}

// A group box's top line runs through its title, in a gap; no label or field lies across it.
TEST(DialogFit, GroupBoxTitlesStandInAGapOfTheirLine) {
    for (const int page : {idCallPage, idTimingPage, idDatexPage}) {
        ShownPage shown(page);
        for (QWidget* widget : shown.frame.controls()) {
            auto* box = qobject_cast<GroupBox*>(widget);
            if (box == nullptr) {
                continue;
            }
            SCOPED_TRACE("page " + std::to_string(page) + " box " + box->title().toStdString());
            const int line = box->y() + box->frameRect().top();
            const QRect title = box->titleRect().translated(box->pos());
            EXPECT_LT(title.top(), line);
            EXPECT_GT(title.bottom(), line);
            EXPECT_GE(title.width(), box->fontMetrics().horizontalAdvance(box->title()));
            for (QWidget* other : shown.frame.controls()) {
                if (other == box || qobject_cast<GroupBox*>(other) != nullptr) {
                    continue;
                }
                auto* label = qobject_cast<QLabel*>(other);
                const QRect drawn = label != nullptr ? textArea(label) : other->geometry();
                const bool across = drawn.top() <= line && drawn.bottom() >= line &&
                                    drawn.right() >= box->x() &&
                                    drawn.left() <= box->geometry().right();
                EXPECT_FALSE(across) << "control " << other->objectName().toStdString() << " at "
                                     << drawn.x() << "," << drawn.y();
            }
        }
    }
}

// A full holiday list shows whole rows only, the last one too.
TEST(DialogFit, HolidayListShowsWholeRows) {
    ShownPage shown(idHolidayPage);
    ComboBox* combo = shown.frame.comboBox(idHoliCBx);
    for (int i = 1; i <= 12; ++i) {
        combo->insertAscending(QStringLiteral("%1/01/ Holiday %1").arg(i, 2, 10, QLatin1Char('0')));
    }
    QListWidget* list = combo->list();
    ASSERT_GT(combo->visibleRows(), 3);
    EXPECT_EQ(list->viewport()->height(), combo->visibleRows() * combo->rowHeight());
    EXPECT_LE(list->geometry().bottom(), combo->height() - 1);
    const QRect last = list->visualItemRect(list->item(combo->visibleRows() - 1));
    EXPECT_TRUE(list->viewport()->rect().contains(last));
    EXPECT_EQ(list->itemAt(last.center() + QPoint(0, last.height())),
              list->item(combo->visibleRows()))
        << "the next row starts below the list's end";
}

// The About box: each text whole in its lines, and the texts apart from one another, not
// touching.
TEST(DialogFit, AboutTextsKeepApart) {
    QWidget owner;
    DialogWindow about(module(), idAboutWindow, &owner, Qt::Window);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    std::vector<QLabel*> texts;
    for (QWidget* widget : about.controls()) {
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            texts.push_back(label);
        }
    }
    ASSERT_GE(texts.size(), 5U);
    for (size_t i = 0; i < texts.size(); ++i) {
        const QRect a = textArea(texts[i]);
        SCOPED_TRACE(texts[i]->text().toStdString());
        EXPECT_TRUE(texts[i]->geometry().contains(a)) << "the text's lines within its label";
        EXPECT_TRUE(about.rect().contains(texts[i]->geometry()));
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const QRect b = textArea(texts[j]);
            EXPECT_FALSE(a.adjusted(0, -2, 0, 2).intersects(b))
                << "and " << texts[j]->text().toStdString();
        }
    }
}

} // namespace
