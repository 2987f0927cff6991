#include "worker_threads.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

std::mutex mutex;
std::condition_variable ended;
int running = 0;

void finished() {
    std::lock_guard lock(mutex);
    --running;
    ended.notify_all();
}

} // namespace

bool startWorker(std::function<void()> body) {
    {
        std::lock_guard lock(mutex);
        ++running;
    }
    try {
        std::thread([body = std::move(body)] {
            body();
            finished();
        }).detach();
    } catch (const std::system_error&) {
        finished();
        return false;
    }
    return true;
}

int workersRunning() {
    std::lock_guard lock(mutex);
    return running;
}

bool waitForWorkers(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex);
    return ended.wait_for(lock, timeout, [] { return running == 0; });
}
