#include "worker_threads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// Idle workers kept for the next jobs; a worker that ends a job with this many idle already ends.
constexpr int keptIdle = 2;

struct Pool {
    std::mutex mutex;
    std::condition_variable work;  // a job is queued
    std::condition_variable ended; // a job ended
    std::deque<std::function<void()>> jobs;
    int running = 0;  // jobs started and not yet ended
    int idle = 0;     // workers waiting for a job
    int refusals = 0; // RefusedWorkerStarts alive
};

// Never destroyed: idle workers wait on it past the end of main.
Pool& pool() {
    static Pool* const instance = new Pool;
    return *instance;
}

void runJob(std::function<void()>& job) {
    job();
    // What the job holds (its view, its copies) goes before it counts as ended.
    job = nullptr;
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    --p.running;
    p.ended.notify_all();
}

void serve(std::function<void()> first) {
    runJob(first);
    Pool& p = pool();
    std::unique_lock lock(p.mutex);
    while (p.idle < keptIdle) {
        ++p.idle;
        p.work.wait(lock, [&] { return !p.jobs.empty(); });
        --p.idle;
        std::function<void()> job = std::move(p.jobs.front());
        p.jobs.pop_front();
        lock.unlock();
        runJob(job);
        lock.lock();
    }
}

} // namespace

bool startWorker(std::function<void()> body) {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    if (p.refusals > 0) {
        return false;
    }
    // Each queued job has an idle worker of its own on the way to it.
    if (p.idle > static_cast<int>(p.jobs.size())) {
        ++p.running;
        p.jobs.push_back(std::move(body));
        p.work.notify_one();
        return true;
    }
    try {
        std::thread(serve, std::move(body)).detach();
    } catch (const std::system_error&) {
        return false;
    }
    ++p.running;
    return true;
}

RefusedWorkerStarts::RefusedWorkerStarts() {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    ++p.refusals;
}

RefusedWorkerStarts::~RefusedWorkerStarts() {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    --p.refusals;
}

int workersRunning() {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    return p.running;
}

bool waitForWorkers(std::chrono::milliseconds timeout) {
    Pool& p = pool();
    std::unique_lock lock(p.mutex);
    return p.ended.wait_for(lock, timeout, [&] { return p.running == 0; });
}
