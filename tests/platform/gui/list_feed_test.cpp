/*
 * Checks the feed that hands list lines and deferred operations to the GUI thread through a
 * revocable link. Appends return the line's index at once. Lines enter the list in batches that
 * stop at a gathered operation until post or call hands it over. A call from a worker returns only
 * after everything queued before it has run. Once the link is revoked, nothing queued runs.
 */
#include "gui_link.h"
#include "list_box.h"
#include "list_feed.h"
#include "wait_until.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// What the gathered operations saw of the list when they ran, in order.
struct Seen {
    std::vector<std::pair<std::string, int>> runs;
};

TEST(ListFeed, GatheredOperationsWaitForTheirHandOverAndRunAmongTheLines) {
    ListBox list;
    auto link = GuiLink::create();
    ListFeed feed(link, list);
    Seen seen;
    // Each recorder copies its name and reads the list's count when it runs, so the pair shows
    // where among the lines it ran.
    const auto record = [&](std::string name) {
        return [&seen, &list, name] { seen.runs.emplace_back(name, list.count()); };
    };
    // The index comes back before the line is in the list.
    EXPECT_EQ(feed.append("a"), 0);
    feed.later(record("end"));
    EXPECT_EQ(feed.append("b"), 1);

    // The batch goes into the list by itself, but only up to the gathered operation.
    ASSERT_TRUE(waitUntil([&] { return list.count() == 1; }));
    EXPECT_TRUE(seen.runs.empty());
    EXPECT_EQ(list.lines(), (Lines{"a"}));

    feed.post();
    ASSERT_TRUE(waitUntil([&] { return !seen.runs.empty(); }));
    // The operation ran with one line present, and b was added after it.
    EXPECT_EQ(seen.runs, (std::vector<std::pair<std::string, int>>{{"end", 1}}));
    EXPECT_EQ(list.lines(), (Lines{"a", "b"}));
}

TEST(ListFeed, ACallFromAWorkerHandsEverythingOverAndHasTakenEffectWhenItReturns) {
    ListBox list;
    auto link = GuiLink::create();
    ListFeed feed(link, list);
    Seen seen;
    std::vector<std::pair<std::string, int>> afterCall;
    std::atomic<bool> called{false};
    std::thread worker([&] {
        feed.append("a");
        feed.later([&] { seen.runs.emplace_back("status", list.count()); });
        feed.append("b");
        feed.later([&] { seen.runs.emplace_back("select", list.count()); });
        // Blocks the worker until the GUI thread has run everything queued before the call, and
        // then the call itself. The result is true because it ran.
        called = feed.call([] {});
        // Read on the worker: the call's hand-over orders it after the operations.
        afterCall = seen.runs;
    });
    // The main thread waits until both lines are in and the call has returned.
    ASSERT_TRUE(waitUntil([&] { return list.count() == 2 && called; }));
    worker.join();
    EXPECT_TRUE(called);
    EXPECT_EQ(afterCall, (std::vector<std::pair<std::string, int>>{{"status", 1}, {"select", 2}}));
}

TEST(ListFeed, NothingGatheredRunsOnceTheLinkIsRevoked) {
    ListBox list;
    auto link = GuiLink::create();
    bool ran = false;
    {
        ListFeed feed(link, list);
        feed.append("a");
        feed.later([&] { ran = true; });
        link->revoke();
        feed.post();
        // With the link revoked, call returns false without running its function.
        EXPECT_FALSE(feed.call([&] { ran = true; }));
    }
    // Runs any events still queued, so that a delivery made after the revoke would show up in ran
    // or in the count.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
    EXPECT_EQ(list.count(), 0);
}

} // namespace
