#pragma once
// A CUPS scheduler of the test's own (tests/support/private_cups.sh): a raw queue "capture" made
// the default, whose backend appends each job to a file; more queues with drivers on demand. While
// it lives, this process's CUPS clients reach only it: CUPS_SERVER names its socket, HOME and
// CUPS_SERVERROOT point into its folder (no lpoptions or client.conf of the machine's), PRINTER and
// LPDEST are unset.

#include "file_bytes.h"
#include "temporary_directory.h"

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

class PrivateScheduler {
public:
    PrivateScheduler() {
        try {
            temporary_.emplace("trelvix-cups");
        } catch (const std::system_error&) {
            skipReason_ = "no temporary directory";
            return;
        }
        dir_ = temporary_->path();
        std::filesystem::create_directories(dir_ / "home");
        setEnvironment("CUPS_SERVER", socket());
        setEnvironment("HOME", (dir_ / "home").string());
        setEnvironment("CUPS_SERVERROOT", (dir_ / "root").string());
        setEnvironment("PRINTER", std::nullopt);
        setEnvironment("LPDEST", std::nullopt);
        const int status = script("start");
        if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
            skipReason_ = "cupsd cannot run here: " + fileBytes(dir_ / "start.out");
        } else if (status != 0) {
            failure_ = "the private scheduler did not start: " + fileBytes(dir_ / "start.out");
        } else {
            running_ = true;
        }
    }

    ~PrivateScheduler() {
        stop();
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

    PrivateScheduler(const PrivateScheduler&) = delete;
    PrivateScheduler& operator=(const PrivateScheduler&) = delete;

    bool running() const { return running_; }
    // Set where cupsd cannot run at all: the tests then skip with it.
    const std::string& skipReason() const { return skipReason_; }
    // Set where cupsd runs but the scheduler could not be set up: the tests then fail with it.
    const std::string& failure() const { return failure_; }

    std::string socket() const { return (dir_ / "cups.sock").string(); }
    const std::filesystem::path& directory() const { return dir_; }

    void stop() {
        if (running_) {
            script("stop");
            running_ = false;
        }
    }

    // A command line run against this scheduler (lpadmin, cupsreject, ...); its exit status.
    int run(const std::string& command) const {
        return std::system((command + " >/dev/null 2>&1").c_str());
    }

    // What a command line run against this scheduler writes to its standard output.
    std::string output(const std::string& command) const {
        std::string text;
        if (FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r")) {
            char buffer[256];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
                text.append(buffer, n);
            }
            ::pclose(pipe);
        }
        return text;
    }

    // Sets a variable of this process for as long as the scheduler lives; nullopt unsets it.
    void setEnvironment(const std::string& name, const std::optional<std::string>& value) {
        if (!saved_.contains(name)) {
            const char* old = ::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

    // Adds the queue `name` with the driver of the PPD file `ppd`, so that its documents pass the
    // filters the driver names; its device appends each job to a capture file of its own
    // (printout(name)). True when lpadmin set it up.
    bool addQueue(const std::string& name, const std::string& ppd) const {
        return run("lpadmin -p '" + name + "' -E -v 'capture:" + capture(name).string() + "' -P '" +
                   ppd + "'") == 0;
    }

    // The capture file of a queue is named after it; the raw queue's is "printout".

    // True once the backend has written `count` jobs to that capture file, false after
    // `timeout`. On a queue with a driver the filters run first.
    bool waitForJobs(std::size_t count, const std::string& file = "printout",
                     std::chrono::milliseconds timeout = std::chrono::seconds(60)) const {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (lines(capture(file + ".jobs")).size() < count) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

    // Every byte the capture file received, jobs one after another.
    std::string printout(const std::string& file = "printout") const {
        return fileBytes(capture(file));
    }
    std::filesystem::path printoutPath(const std::string& file) const { return capture(file); }
    // The title of each job, in order.
    std::vector<std::string> titles() const { return lines(capture("printout.titles")); }

private:
    int script(const std::string& action) const {
        const std::string command = "bash '" TRELVIX_SOURCE_DIR "/tests/support/private_cups.sh' " +
                                    action + " '" + dir_.string() + "' >'" +
                                    (dir_ / (action + ".out")).string() + "' 2>&1";
        return std::system(command.c_str());
    }

    std::filesystem::path capture(const std::string& name) const { return dir_ / "capture" / name; }

    static std::vector<std::string> lines(const std::filesystem::path& path) {
        std::istringstream in(fileBytes(path));
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);) {
            result.push_back(line);
        }
        return result;
    }

    std::optional<TemporaryDirectory> temporary_; // removed after the scheduler stopped
    std::filesystem::path dir_;
    bool running_ = false;
    std::string skipReason_;
    std::string failure_;
    std::map<std::string, std::optional<std::string>> saved_;
};

// In a test's SetUp: skips where cupsd cannot run, fails where the scheduler did not come up.
#define REQUIRE_SCHEDULER(scheduler)                                                               \
    do {                                                                                           \
        if (!(scheduler).skipReason().empty()) {                                                   \
            GTEST_SKIP() << (scheduler).skipReason();                                              \
        }                                                                                          \
        ASSERT_TRUE((scheduler).running()) << (scheduler).failure();                               \
    } while (false)
