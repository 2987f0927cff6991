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

// Lines appended but not yet in the list; shared with the queued insertions.
struct ListFeed::Batch {
    explicit Batch(ListBox& target)
        : list(&target) {}

    // GUI thread: the gathered lines into the list.
    void insert() {
        std::vector<std::string> pending;
        {
            std::lock_guard lock(mutex);
            pending.swap(lines);
            insertionDue = false;
        }
        if (!list.isNull()) {
            list->append(std::move(pending));
        }
    }

    const QPointer<ListBox> list; // read on the GUI thread only
    std::mutex mutex;
    std::vector<std::string> lines;
    bool insertionDue = false; // an insertion is on its way to the GUI thread
};

ListFeed::ListFeed(std::shared_ptr<GuiLink> link, ListBox& list)
    : link_(std::move(link))
    , batch_(std::make_shared<Batch>(list))
    , nextIndex_(list.count()) {}

ListFeed::~ListFeed() = default;

int ListFeed::append(const std::string& line) {
    bool schedule = false;
    {
        std::lock_guard lock(batch_->mutex);
        batch_->lines.push_back(line);
        schedule = !batch_->insertionDue;
        batch_->insertionDue = true;
    }
    if (schedule) {
        link_->post([batch = batch_, weak = std::weak_ptr<GuiLink>(link_)] {
            if (batch->list.isNull()) {
                return;
            }
            // The list is the timer's context: a list that goes takes the timer with it. A link
            // revoked meanwhile lets no line through.
            QTimer::singleShot(batchMilliseconds, batch->list.data(), [batch, weak] {
                const std::shared_ptr<GuiLink> link = weak.lock();
                if (link && !link->isRevoked()) {
                    batch->insert();
                }
            });
        });
    }
    return nextIndex_++;
}

void ListFeed::insert(int index, const std::string& line) {
    if (index >= 0) {
        ++nextIndex_;
    }
    call([batch = batch_, index, line] {
        if (!batch->list.isNull()) {
            batch->list->insert(index, line);
        }
    });
}

void ListFeed::remove(int index) {
    if (index >= 0 && index < nextIndex_) {
        --nextIndex_;
    }
    call([batch = batch_, index] {
        if (!batch->list.isNull()) {
            batch->list->remove(index);
        }
    });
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
