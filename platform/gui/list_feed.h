#pragma once
// How a worker thread fills one list box: appends are gathered into batches, every other
// operation goes through the list's GuiLink and puts the pending batch into the list first, so
// the list always shows the lines in the order the worker issued them.
//
// An append does not wait. Its index is counted here, from the lines the list held when the feed
// was made: while a worker feeds a list, nothing else changes it. A batch goes into the list in
// one insertion a few milliseconds after its first line, so that a long listing costs the worker
// one wake-up of the GUI thread now and then rather than one a line.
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
    int append(const std::string& line);
    // Each has taken effect when it returns, after the pending batch.
    void insert(int index, const std::string& line);
    void remove(int index);

    // Runs `op` on the GUI thread after the pending batch went in, and returns once it has run;
    // false (and `op` not run) when the link is revoked first. `op` must capture by value.
    bool call(std::function<void()> op);
    std::optional<int> ask(std::function<int()> op);

private:
    struct Batch;

    std::shared_ptr<GuiLink> link_;
    std::shared_ptr<Batch> batch_;
    int nextIndex_;
};
