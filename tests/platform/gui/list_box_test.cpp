#include "list_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct EditCase {
    const char* name;
    void (*edit)(ListBox&);
    Lines lines;
    int selected;
};

class ListBoxEdits : public testing::TestWithParam<EditCase> {};

TEST_P(ListBoxEdits, ChangeOnlyWhatTheyName) {
    ListBox list;
    for (const char* line : {"a", "b", "c"}) {
        list.append(line);
    }
    GetParam().edit(list);
    EXPECT_EQ(list.lines(), GetParam().lines);
    EXPECT_EQ(list.count(), static_cast<int>(GetParam().lines.size()));
    EXPECT_EQ(list.selectedIndex(), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ListBoxEdits,
    testing::Values(
        EditCase{"append_goes_last",
                 [](ListBox& l) { EXPECT_EQ(l.append("d"), 3); },
                 {"a", "b", "c", "d"},
                 -1},
        EditCase{"insert_moves_the_rest_down",
                 [](ListBox& l) { l.insert(1, "x"); },
                 {"a", "x", "b", "c"},
                 -1},
        EditCase{"insert_past_the_end_appends",
                 [](ListBox& l) { l.insert(9, "x"); },
                 {"a", "b", "c", "x"},
                 -1},
        EditCase{"insert_negative_does_nothing",
                 [](ListBox& l) { l.insert(-1, "x"); },
                 {"a", "b", "c"},
                 -1},
        EditCase{"remove_by_index", [](ListBox& l) { l.remove(0); }, {"b", "c"}, -1},
        EditCase{
            "remove_outside_does_nothing", [](ListBox& l) { l.remove(3); }, {"a", "b", "c"}, -1},
        EditCase{"remove_all", [](ListBox& l) { l.removeAll(); }, {}, -1},
        EditCase{"select_last", [](ListBox& l) { l.select(2); }, {"a", "b", "c"}, 2},
        EditCase{"select_again_moves_the_selection",
                 [](ListBox& l) {
                     l.select(0);
                     l.select(1);
                 },
                 {"a", "b", "c"},
                 1},
        EditCase{
            "select_outside_does_nothing", [](ListBox& l) { l.select(3); }, {"a", "b", "c"}, -1}),
    [](const auto& info) { return info.param.name; });

TEST(ListBox, KeepsTheBytesAndShowsThemDecoded) {
    ListBox list;
    list.append("03/01/1996: M\x81nchen");
    EXPECT_EQ(list.text(0), "03/01/1996: M\x81nchen");
    EXPECT_EQ(list.model()->index(0, 0).data().toString(),
              QString::fromUtf8("03/01/1996: München"));
    EXPECT_EQ(list.text(1), "") << "outside the list";
}

} // namespace
