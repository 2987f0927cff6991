#pragma once
// Work run in a child process, as another program on the same profile would run it, with a
// bounded wait for its end.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

// Starts `work` in a child process; the child's exit code is 0 when `work` returns true.
inline pid_t startChild(const std::function<bool()>& work) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        bool passed = false;
        try {
            passed = work();
        } catch (...) {
        }
        ::_exit(passed ? 0 : 1);
    }
    return pid;
}

// Waits at most `limit` for the child; one that is still running is killed and counts as failed.
inline bool childPassed(pid_t pid, std::chrono::seconds limit = std::chrono::seconds(120)) {
    if (pid < 0) {
        return false;
    }
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUp) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << "child " << pid << " did not end in time";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
