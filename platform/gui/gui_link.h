#pragma once
// How a worker thread works on a window: each operation is carried to the GUI thread, runs there
// in the order the worker issued it, and - for a call - has taken effect when the call returns.
//
// The handle is revocable. The window revokes it when it goes; from then on nothing more runs on
// its behalf, and a worker waiting in a call is let go at once. The GUI thread never waits for a
// worker, so a worker blocked in a call (a message box that waits for the user) cannot deadlock
// the window's shutdown.
//
// Every hand-over is made under a std::mutex and a condition variable, which ThreadSanitizer sees
// as ordering; Qt only carries a bare wake-up event to the GUI thread.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class QObject;

class GuiLink : public std::enable_shared_from_this<GuiLink> {
public:
    // On the GUI thread, with the application object in place.
    static std::shared_ptr<GuiLink> create();

    GuiLink(const GuiLink&) = delete;
    GuiLink& operator=(const GuiLink&) = delete;

    // On the GUI thread: nothing queued or later issued runs any more, and waiting callers return.
    void revoke();
    bool isRevoked() const;

    // Any thread. Queues `op` to run on the GUI thread after what was issued before, and returns
    // at once; false when the handle is revoked.
    bool post(std::function<void()> op);

    // Any thread. Runs `op` on the GUI thread after what was issued before and returns its result
    // once it has run; nothing when the handle is revoked before `op` ended. `op` must capture by
    // value: a revoke lets the caller go while a long `op` (a modal box) may still be running.
    std::optional<int> ask(std::function<int()> op);
    // The same for an operation without a result: true when it has run.
    bool call(std::function<void()> op);

    // On the GUI thread: runs what is queued. The wake-up event does this by itself; a caller on
    // the GUI thread that wants queued work done first may call it.
    void runQueued();

private:
    GuiLink();

    bool onGuiThread() const;

    struct Completion {
        bool finished = false;
        int result = 0;
    };
    struct Task {
        std::function<int()> op;
        std::shared_ptr<Completion> completion; // null for a posted task
    };

    bool enqueue(Task task);

    const std::thread::id guiThread_;
    QObject* const relay_; // wakes the GUI thread; lives as long as the application object

    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::deque<Task> tasks_;
    bool revoked_ = false;
    bool running_ = false; // GUI thread only: runQueued is on the stack
};
