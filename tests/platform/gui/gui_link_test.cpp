/*
 * Tests for GuiLink, which lets a worker thread run tasks on the GUI thread: post queues a task
 * without waiting, call waits for its task to finish, and ask waits and returns the task's result
 * as an optional. The test thread is taken as the GUI thread, so posted work can only run while it
 * is waiting or processing events. After revoke, post and call return false and ask returns
 * nullopt. Work that is already queued is dropped, and a worker blocked in a call is released even
 * while its task is still running.
 */
#include "gui_link.h"
#include "wait_until.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// What ran on the GUI thread, in order; filled on the GUI thread only.
struct Journal {
    // Locking is needed because get is called from the worker thread while the GUI thread may
    // still be adding entries.
    std::mutex mutex;
    std::vector<int> entries;
    void add(int entry) {
        std::lock_guard lock(mutex);
        entries.push_back(entry);
    }
    std::vector<int> get() {
        std::lock_guard lock(mutex);
        return entries;
    }
};

TEST(GuiLink, WorkerCallsRunOnTheGuiThreadInOrderAndHaveTakenEffect) {
    auto link = GuiLink::create();
    auto journal = std::make_shared<Journal>();
    const auto gui = std::this_thread::get_id();
    std::atomic<bool> offThread{false};
    std::vector<int> seenAfterCall;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i) {
            link->post([journal, i, gui, &offThread] {
                offThread = offThread || std::this_thread::get_id() != gui;
                journal->add(i);
            });
        }
        // call returns only after its task has run. All 50 earlier posts were queued ahead of it,
        // so the journal then holds 0 through 50 in order.
        link->call([journal] { journal->add(50); });
        seenAfterCall = journal->get(); // everything issued before has run by now
        const std::optional<int> answer = link->ask([] { return 42; });
        EXPECT_EQ(answer, 42);
        done = true;
    });
    // The test waits instead of joining right away. A blocking join would stop this thread, which
    // is where the worker's call and ask must run.
    ASSERT_TRUE(waitUntil([&] { return done.load(); }));
    worker.join();
    // There are 51 expected entries: the 50 posts, numbered 0 to 49, and the call's 50.
    std::vector<int> expected(51);
    for (int i = 0; i < 51; ++i) {
        expected[i] = i;
    }
    EXPECT_EQ(seenAfterCall, expected);
    EXPECT_FALSE(offThread.load());
}

TEST(GuiLink, RevokedLinkRunsNothing) {
    auto link = GuiLink::create();
    bool ran = false;
    link->revoke();
    std::thread worker([&] {
        EXPECT_FALSE(link->post([&] { ran = true; }));
        EXPECT_FALSE(link->call([&] { ran = true; }));
        EXPECT_EQ(link->ask([] { return 1; }), std::nullopt);
    });
    worker.join();
    // Events are processed after the worker is done, so any task queued despite the refusals would
    // run here and set ran.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

TEST(GuiLink, QueuedWorkIsDroppedByARevoke) {
    auto link = GuiLink::create();
    auto ran = std::make_shared<std::atomic<int>>(0);
    // The worker is joined before revoke, so all ten posts are already queued when the revoke
    // happens.
    std::thread([&] {
        for (int i = 0; i < 10; ++i) {
            link->post([ran] { ++*ran; });
        }
    }).join();
    link->revoke();
    // Without the drop, these queued tasks would run here and the counter would read 10 instead of
    // 0.
    QCoreApplication::processEvents();
    EXPECT_EQ(ran->load(), 0);
}

TEST(GuiLink, RevokeLetsAWaitingWorkerGoWhileItsCallIsStillRunning) {
    auto link = GuiLink::create();
    std::atomic<bool> returned{false};
    // answer starts at 0 rather than nullopt, so a nullopt at the end can only come from ask.
    std::optional<int> answer = 0;
    // The call runs its own event loop, as a modal box does, and the revoke comes from inside it.
    QTimer::singleShot(50, [&] { link->revoke(); });
    std::thread worker([&] {
        answer = link->ask([&returned] {
            QEventLoop loop;
            QTimer::singleShot(0, &loop, [&] {
                // The nested loop quits only once the worker has returned from ask, waiting at
                // most 5000 ms. So ask must be released by the revoke while the task is still
                // inside loop.exec().
                if (waitUntil([&] { return returned.load(); }, 5000)) {
                    loop.quit();
                }
            });
            loop.exec();
            return 7;
        });
        returned = true;
    });
    ASSERT_TRUE(waitUntil([&] { return returned.load(); }));
    worker.join();
    EXPECT_EQ(answer, std::nullopt);
}

TEST(GuiLink, CallOnTheGuiThreadRunsAfterQueuedWork) {
    auto link = GuiLink::create();
    std::vector<int> order;
    link->post([&] { order.push_back(1); });
    // Here call is made on the GUI thread itself. The earlier post still runs first, giving the
    // order 1 then 2.
    EXPECT_TRUE(link->call([&] { order.push_back(2); }));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    link->revoke();
}

} // namespace
