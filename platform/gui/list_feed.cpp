#include "list_feed.h"

#include "gui_link.h"
#include "list_box.h"

#include <QPointer>
#include <QTimer>

#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

namespace {
// How long a batch gathers lines before it goes into the list.
constexpr int batchMilliseconds = 10;
} // namespace

// One change of the list that the worker issued, or another operation gathered among them. The
// lines appended one after the other are one edit: a listing of thousands costs a few edits.
struct ListFeed::Edit {
    enum Kind { append, insert, remove, operation } kind;
    int index;
    std::string line;               // insert
    std::vector<std::string> lines; // append
    std::function<void()> op;       // operation
};

// Edits issued but not yet made; shared with the queued insertions.
struct ListFeed::Batch {
    explicit Batch(ListBox& target)
        : list(&target) {}

    // GUI thread: the gathered edits into the list, each run of appends as one insertion, and
    // the gathered operations in their turn. `throughOperations` false stops before the first
    // operation: the rest waits for its hand-over.
    void insert(bool throughOperations = true) {
        std::vector<Edit> pending;
        {
            // The worker waits for this lock at every edit: a whole batch changes hands by a swap.
            std::lock_guard lock(mutex);
            if (throughOperations || firstOperation == noOperation) {
                pending.swap(edits);
                firstOperation = noOperation;
            } else {
                const auto end = edits.begin() + static_cast<std::ptrdiff_t>(firstOperation);
                pending.assign(std::make_move_iterator(edits.begin()),
                               std::make_move_iterator(end));
                edits.erase(edits.begin(), end);
                firstOperation = 0;
            }
            insertionDue = false;
        }
        if (list.isNull()) {
            // The operations act on other windows; the link's owner revokes it when they go.
            for (Edit& edit : pending) {
                if (edit.kind == Edit::operation) {
                    edit.op();
                }
            }
            return;
        }
        for (Edit& edit : pending) {
            if (edit.kind == Edit::append) {
                list->append(std::move(edit.lines));
            } else if (edit.kind == Edit::insert) {
                list->insert(edit.index, edit.line);
            } else if (edit.kind == Edit::remove) {
                list->remove(edit.index);
            } else {
                edit.op();
            }
        }
    }

    const QPointer<ListBox> list; // read on the GUI thread only
    std::mutex mutex;
    std::vector<Edit> edits;
    static constexpr std::size_t noOperation = static_cast<std::size_t>(-1);
    std::size_t firstOperation = noOperation; // the index in `edits` of the first operation
    bool insertionDue = false;                // an insertion is on its way to the GUI thread
};

ListFeed::ListFeed(std::shared_ptr<GuiLink> link, ListBox& list)
    : link_(std::move(link))
    , batch_(std::make_shared<Batch>(list))
    , nextIndex_(list.count()) {}

ListFeed::~ListFeed() {
    // Operations gathered but never handed over still reach the window.
    bool pending = false;
    {
        std::lock_guard lock(batch_->mutex);
        pending = !batch_->edits.empty();
    }
    if (pending) {
        post();
    }
}

void ListFeed::add(Edit edit) {
    {
        std::lock_guard lock(batch_->mutex);
        const bool operation = edit.kind == Edit::operation;
        if (operation && batch_->firstOperation == Batch::noOperation) {
            batch_->firstOperation = batch_->edits.size();
        }
        batch_->edits.push_back(std::move(edit));
        if (operation || std::exchange(batch_->insertionDue, true)) {
            return; // an operation waits for its hand-over
        }
    }
    scheduleInsertion();
}

int ListFeed::append(std::string line) {
    {
        std::lock_guard lock(batch_->mutex);
        std::vector<Edit>& edits = batch_->edits;
        if (edits.empty() || edits.back().kind != Edit::append) {
            edits.push_back({Edit::append, 0, {}, {}, {}});
        }
        edits.back().lines.push_back(std::move(line));
        if (std::exchange(batch_->insertionDue, true)) {
            return nextIndex_++;
        }
    }
    scheduleInsertion();
    return nextIndex_++;
}

void ListFeed::scheduleInsertion() {
    link_->post([batch = batch_, weak = std::weak_ptr<GuiLink>(link_)] {
        if (batch->list.isNull()) {
            return;
        }
        // The list is the timer's context: a list that goes takes the timer with it. A link
        // revoked meanwhile lets no edit through.
        QTimer::singleShot(batchMilliseconds, batch->list.data(), [batch, weak] {
            const std::shared_ptr<GuiLink> link = weak.lock();
            if (link && !link->isRevoked()) {
                batch->insert(false);
            }
        });
    });
}

void ListFeed::insert(int index, const std::string& line) {
    if (index >= 0) {
        ++nextIndex_;
    }
    add({Edit::insert, index, line, {}, {}});
}

void ListFeed::remove(int index) {
    if (index >= 0 && index < nextIndex_) {
        --nextIndex_;
    }
    add({Edit::remove, index, {}, {}, {}});
}

void ListFeed::later(std::function<void()> op) {
    add({Edit::operation, 0, {}, {}, std::move(op)});
}

void ListFeed::post() {
    link_->post([batch = batch_] { batch->insert(); });
}

bool ListFeed::call(std::function<void()> op) {
    return link_->call([batch = batch_, op = std::move(op)] {
        batch->insert();
        op();
    });
}

std::optional<int> ListFeed::ask(std::function<int()> op) {
    return link_->ask([batch = batch_, op = std::move(op)] {
        batch->insert();
        return op();
    });
}
