#include "list_feed.h"

#include "gui_link.h"
#include "list_box.h"

#include <QPointer>
#include <QTimer>

#include <mutex>
#include <vector>

namespace {
// How long a batch gathers lines before it goes into the list.
constexpr int batchMilliseconds = 10;
} // namespace

// One change of the list that the worker issued.
struct ListFeed::Edit {
    enum Kind { append, insert, remove } kind;
    int index;
    std::string line;
};

// Edits issued but not yet made; shared with the queued insertions.
struct ListFeed::Batch {
    explicit Batch(ListBox& target)
        : list(&target) {}

    // GUI thread: the gathered edits into the list, each run of appends as one insertion.
    void insert() {
        std::vector<Edit> pending;
        {
            std::lock_guard lock(mutex);
            pending.swap(edits);
            insertionDue = false;
        }
        if (list.isNull()) {
            return;
        }
        std::vector<std::string> appended;
        const auto appendRun = [&] {
            if (!appended.empty()) {
                list->append(std::move(appended));
                appended.clear();
            }
        };
        for (Edit& edit : pending) {
            if (edit.kind == Edit::append) {
                appended.push_back(std::move(edit.line));
                continue;
            }
            appendRun();
            if (edit.kind == Edit::insert) {
                list->insert(edit.index, edit.line);
            } else {
                list->remove(edit.index);
            }
        }
        appendRun();
    }

    const QPointer<ListBox> list; // read on the GUI thread only
    std::mutex mutex;
    std::vector<Edit> edits;
    bool insertionDue = false; // an insertion is on its way to the GUI thread
};

ListFeed::ListFeed(std::shared_ptr<GuiLink> link, ListBox& list)
    : link_(std::move(link))
    , batch_(std::make_shared<Batch>(list))
    , nextIndex_(list.count()) {}

ListFeed::~ListFeed() = default;

void ListFeed::add(Edit edit) {
    bool schedule = false;
    {
        std::lock_guard lock(batch_->mutex);
        batch_->edits.push_back(std::move(edit));
        schedule = !batch_->insertionDue;
        batch_->insertionDue = true;
    }
    if (schedule) {
        link_->post([batch = batch_, weak = std::weak_ptr<GuiLink>(link_)] {
            if (batch->list.isNull()) {
                return;
            }
            // The list is the timer's context: a list that goes takes the timer with it. A link
            // revoked meanwhile lets no edit through.
            QTimer::singleShot(batchMilliseconds, batch->list.data(), [batch, weak] {
                const std::shared_ptr<GuiLink> link = weak.lock();
                if (link && !link->isRevoked()) {
                    batch->insert();
                }
            });
        });
    }
}

int ListFeed::append(const std::string& line) {
    add({Edit::append, 0, line});
    return nextIndex_++;
}

void ListFeed::insert(int index, const std::string& line) {
    if (index >= 0) {
        ++nextIndex_;
    }
    add({Edit::insert, index, line});
}

void ListFeed::remove(int index) {
    if (index >= 0 && index < nextIndex_) {
        --nextIndex_;
    }
    add({Edit::remove, index, {}});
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
