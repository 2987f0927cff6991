#pragma once
// The read and details threads: started detached, never joined, never stopped. The count of those
// still running lets the end of the program leave without tearing down the globals under them.

#include <chrono>
#include <functional>

// Starts `body` on a new detached thread; false when no thread could be started.
bool startWorker(std::function<void()> body);

int workersRunning();

// For tests and the program's end: true once no worker runs, false after `timeout`. Never call
// it where a worker may be waiting for the calling thread.
bool waitForWorkers(std::chrono::milliseconds timeout);
