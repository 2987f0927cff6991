#pragma once
// A main window started as the program starts it: in a directory of its own (where TRELX.INI
// is kept), with the English module loaded, the command line given and every beep recorded.

#include "application.h"
#include "command_line.h"
#include "in_temp_directory.h"
#include "model.h"
#include "phone_window.h"
#include "phone_window_insides.h"
#include "quiet_profile_ui.h"
#include "recording_beeper.h"
#include "resources.h"
#include "tariff_profile.h"
#include "worker_threads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class WindowTest : public InTempDirectory, protected PhoneWindowInsides {
protected:
    static void SetUpTestSuite() {
        application::setUserResourceLibrary("TRELX2E", TRELVIX_BIN_DIR);
    }

    void SetUp() override {
        InTempDirectory::SetUp();
        initMainStatics();
    }

    void TearDown() override {
        window.reset();
        // The read threads are never waited for by the program; a test has to, before the
        // next one changes the tariff model under them.
        EXPECT_TRUE(waitForWorkers(std::chrono::seconds(30)));
        InTempDirectory::TearDown();
    }

    // A complete profile of the defaults with `callType` selected.
    void writeProfile(unsigned callType = ctLongDist) {
        QuietProfileUi ui(application::userResourceLibrary());
        setupDefaults(ui);
        uCall = callType;
        setProfile(ui);
    }

    // A file of that name in the test's directory; its path.
    std::string writeFile(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = directory_ / name;
        writeFileBytes(path, bytes);
        return path.string();
    }

    // Starts the window on `arguments` after the program name.
    void start(std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.begin(), "TRELVIX");
        application::setArguments(arguments);
        cArg = scanCommandLine(arguments).cArg;
        window = std::make_unique<APhoneWindow>(idMainWindow);
    }

    RecordingBeeper beeper;
    std::unique_ptr<APhoneWindow> window;
};
