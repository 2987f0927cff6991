#pragma once
// The read and details threads: never joined, never stopped. A few long-lived worker threads
// serve them in turn - a read or a listing goes to an idle worker, or to a new one when every
// worker is busy (a read left running by a window that went must not hold up the next) - so a read
// costs no thread start. The count of jobs still running lets the end of the program leave
// without tearing down the globals under them.

#include <chrono>
#include <functional>

// Runs `body` on a worker thread and returns at once; false when no thread could be started.
bool startWorker(std::function<void()> body);

// The jobs started and not yet ended.
int workersRunning();

// For tests and the program's end: true once no job runs, false after `timeout`. Never call
// it where a worker may be waiting for the calling thread.
bool waitForWorkers(std::chrono::milliseconds timeout);

// For tests of what a caller does when no thread can be started: while one lives, startWorker
// starts nothing and gives false.
class RefusedWorkerStarts {
public:
    RefusedWorkerStarts();
    ~RefusedWorkerStarts();
    RefusedWorkerStarts(const RefusedWorkerStarts&) = delete;
    RefusedWorkerStarts& operator=(const RefusedWorkerStarts&) = delete;
};
