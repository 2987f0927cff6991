#pragma once
// How a worker thread fills one list box: its edits (append, insert, remove) are gathered into
// batches, and every other operation goes through the list's GuiLink and puts the pending batch
// into the list first, so the list always shows the edits in the order the worker issued them.
//
// Other window operations of the worker may be gathered too (`later`): they run in their turn
// among the edits, all of them in one task on the GUI thread, when `post` or a call hands them
// over. A batch that goes into the list by itself stops before the first of them, so that a
// group of operations is never split.
//
// An edit does not wait. The indices are counted here, from the lines the list held when the feed
// was made: while a worker feeds a list, nothing else changes it. A batch goes into the list a few
// milliseconds after its first edit, its appends in one insertion, so that a long listing costs
// the worker one wake-up of the GUI thread now and then rather than one a line.
//
// Once the link is revoked, or the list is gone, nothing more reaches the list.

#include <functional>
#include <memory>
#include <optional>
#include <string>

class GuiLink;
class ListBox;

class ListFeed {
public:
    // On the GUI thread, before the worker starts.
    ListFeed(std::shared_ptr<GuiLink> link, ListBox& list);
    ~ListFeed();

    ListFeed(const ListFeed&) = delete;
    ListFeed& operator=(const ListFeed&) = delete;

    // The index the line gets in the list.
    int append(std::string line);
    // As ListBox's, in their turn after the edits before.
    void insert(int index, const std::string& line);
    void remove(int index);

    // Gathers `op` to run on the GUI thread in its turn after the edits before it. It waits for
    // `post` or a call. `op` must capture by value.
    void later(std::function<void()> op);
    // Hands what is pending to the GUI thread as one task, and returns at once.
    void post();

    // Runs `op` on the GUI thread after everything pending, in the same task, and returns once it
    // has run; false (and `op` not run) when the link is revoked first. `op` must capture by
    // value.
    bool call(std::function<void()> op);
    std::optional<int> ask(std::function<int()> op);

private:
    struct Edit;
    struct Batch;
    void add(Edit edit);
    // A batch's insertion, a few milliseconds from now.
    void scheduleInsertion();

    std::shared_ptr<GuiLink> link_;
    std::shared_ptr<Batch> batch_;
    int nextIndex_;
};
