#include "gui_link.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

namespace {

// The one receiver of wake-up events on the GUI thread. The event carries nothing: which links
// have work is handed over under the relay's own mutex.
class Relay : public QObject {
public:
    static Relay* instance() {
        static QPointer<Relay> relay;
        if (relay.isNull()) {
            relay = new Relay(QCoreApplication::instance());
        }
        return relay.data();
    }

    void wake(std::weak_ptr<GuiLink> link) {
        std::lock_guard lock(mutex_);
        due_.push_back(std::move(link));
        if (!eventPending_) {
            eventPending_ = true;
            QCoreApplication::postEvent(this, std::exchange(spare_, nullptr));
        }
    }

protected:
    // Only wake-up events come here; the event carries nothing.
    void customEvent(QEvent*) override {
        std::vector<std::weak_ptr<GuiLink>> due;
        {
            std::lock_guard lock(mutex_);
            due.swap(due_);
            eventPending_ = false;
            spare_ = new QEvent(wakeType());
        }
        for (const std::weak_ptr<GuiLink>& weak : due) {
            if (std::shared_ptr<GuiLink> link = weak.lock()) {
                link->runQueued();
            }
        }
    }

private:
    explicit Relay(QObject* parent)
        : QObject(parent)
        , spare_(new QEvent(wakeType())) {}
    ~Relay() override { delete spare_; }

    static QEvent::Type wakeType() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    std::mutex mutex_;
    std::vector<std::weak_ptr<GuiLink>> due_;
    bool eventPending_ = false;
    // The next wake-up event, made here on the GUI thread: an event made on a worker would reach
    // the GUI thread's event filters through Qt's own hand-over, which ThreadSanitizer does not
    // see as ordering.
    QEvent* spare_;
};

} // namespace

GuiLink::GuiLink()
    : guiThread_(std::this_thread::get_id())
    , relay_(Relay::instance()) {}

std::shared_ptr<GuiLink> GuiLink::create() {
    return std::shared_ptr<GuiLink>(new GuiLink);
}

bool GuiLink::onGuiThread() const {
    return std::this_thread::get_id() == guiThread_;
}

void GuiLink::revoke() {
    std::deque<Task> dropped;
    {
        std::lock_guard lock(mutex_);
        revoked_ = true;
        dropped.swap(tasks_);
    }
    finished_.notify_all();
}

bool GuiLink::isRevoked() const {
    std::lock_guard lock(mutex_);
    return revoked_;
}

bool GuiLink::enqueue(Task task) {
    std::lock_guard lock(mutex_);
    if (revoked_) {
        return false;
    }
    const bool idle = tasks_.empty();
    tasks_.push_back(std::move(task));
    if (idle) {
        // Under the lock: a revoke cannot slip in between, so the relay is woken only for a
        // link that is still in force.
        static_cast<Relay*>(relay_)->wake(weak_from_this());
    }
    return true;
}

bool GuiLink::post(std::function<void()> op) {
    return enqueue({[op = std::move(op)] {
                        op();
                        return 0;
                    },
                    nullptr});
}

std::optional<int> GuiLink::ask(std::function<int()> op) {
    if (onGuiThread()) {
        runQueued();
        if (isRevoked()) {
            return std::nullopt;
        }
        return op();
    }
    auto completion = std::make_shared<Completion>();
    if (!enqueue({std::move(op), completion})) {
        return std::nullopt;
    }
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return completion->finished || revoked_; });
    if (!completion->finished) {
        return std::nullopt;
    }
    return completion->result;
}

bool GuiLink::call(std::function<void()> op) {
    return ask([op = std::move(op)] {
               op();
               return 0;
           })
        .has_value();
}

void GuiLink::runQueued() {
    if (running_) {
        // Called again from inside a task (a modal box runs its own loop): the outer run goes on
        // with the queue once that task is done, which keeps the order.
        return;
    }
    running_ = true;
    for (;;) {
        Task task;
        {
            std::lock_guard lock(mutex_);
            if (revoked_ || tasks_.empty()) {
                break;
            }
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        const int result = task.op();
        if (task.completion) {
            std::lock_guard lock(mutex_);
            task.completion->finished = true;
            task.completion->result = result;
        }
        finished_.notify_all();
    }
    running_ = false;
}
