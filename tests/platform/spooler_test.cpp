// The CUPS spooler against a scheduler of the test's own.

#include "private_scheduler.h"
#include "spooler.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace {

class CupsSpoolerTest : public testing::Test {
protected:
    void SetUp() override {
        scheduler = std::make_unique<PrivateScheduler>();
        REQUIRE_SCHEDULER(*scheduler);
    }

    // Spools `chunks` as the raw data of one document; what the closed context reports.
    SpoolResult print(const std::vector<std::string>& chunks) {
        return print(spooler->defaultPrinter(), chunks);
    }

    SpoolResult print(const std::string& printer, const std::vector<std::string>& chunks) {
        auto context = spooler->openQueued(printer);
        EXPECT_NE(context, nullptr);
        if (context == nullptr) {
            return {};
        }
        context->startDoc("Trelvixes");
        for (const std::string& chunk : chunks) {
            context->rawData(chunk);
        }
        context->newFrame();
        context->endDoc();
        return context->close();
    }

    std::unique_ptr<PrivateScheduler> scheduler;
    std::unique_ptr<Spooler> spooler = cupsSpooler();
};

TEST_F(CupsSpoolerTest, EveryByteArrivesAsWrittenInOneJobOfThatTitle) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all += static_cast<char>(byte);
    }
    // Line ends as a printout has them, and code page 850 beyond ASCII: plain text on a raw
    // queue must not touch any of them.
    const std::vector<std::string> chunks = {"\r\nTitle\r\n\r", "\r\n\r", all, "", "last\n\r"};
    const SpoolResult result = print(chunks);
    EXPECT_EQ(result.outcome, SpoolResult::Outcome::handedOver) << result.error;
    ASSERT_TRUE(scheduler->waitForJobs(1));
    EXPECT_EQ(scheduler->printout(), "\r\nTitle\r\n\r\r\n\r" + all + "last\n\r")
        << "new frame and end of document add nothing";
    EXPECT_EQ(scheduler->titles(), std::vector<std::string>{"Trelvixes"});
}

TEST_F(CupsSpoolerTest, TwoPrintoutsAreTwoJobs) {
    print({"first\n\r"});
    print({"second\n\r"});
    ASSERT_TRUE(scheduler->waitForJobs(2));
    EXPECT_EQ(scheduler->printout(), "first\n\rsecond\n\r");
}

struct DefaultCase {
    const char* name;
    const char* variable; // set to "second"; "lpoptions": lpoptions -d second
};

class DefaultDestination : public CupsSpoolerTest,
                           public testing::WithParamInterface<DefaultCase> {};

TEST_P(DefaultDestination, IsTheOneTheUserSet) {
    ASSERT_EQ(scheduler->run("lpadmin -p second -E -m raw -v capture:" +
                             (scheduler->directory() / "capture" / "second").string()),
              0);
    const std::string variable = GetParam().variable;
    if (variable == "lpoptions") {
        ASSERT_EQ(scheduler->run("lpoptions -d second"), 0);
    } else {
        scheduler->setEnvironment(variable, "second");
    }
    // CUPS reads where the options files are once a thread: a new thread starts as a program.
    std::string name;
    std::thread([&] { name = spooler->defaultPrinter(); }).join();
    EXPECT_EQ(name, "second");
}

INSTANTIATE_TEST_SUITE_P(Lookup, DefaultDestination,
                         testing::Values(DefaultCase{"printer_variable", "PRINTER"},
                                         DefaultCase{"lpdest_variable", "LPDEST"},
                                         DefaultCase{"user_lpoptions", "lpoptions"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CupsSpoolerTest, WithoutAnyChoiceTheSchedulersDefault) {
    EXPECT_EQ(spooler->defaultPrinter(), "capture");
}

TEST_F(CupsSpoolerTest, NoDefaultWhenNoneIsSet) {
    ASSERT_EQ(scheduler->run("lpadmin -x capture"), 0);
    EXPECT_EQ(spooler->defaultPrinter(), "");
}

TEST_F(CupsSpoolerTest, NoDefaultAndNoContextForADestinationThatDoesNotExist) {
    scheduler->setEnvironment("PRINTER", "nonesuch");
    EXPECT_EQ(spooler->defaultPrinter(), "");
    EXPECT_EQ(spooler->openQueued("nonesuch"), nullptr);
    EXPECT_EQ(spooler->openQueued(""), nullptr);
}

TEST_F(CupsSpoolerTest, NothingWithoutAScheduler) {
    scheduler->stop();
    EXPECT_EQ(spooler->defaultPrinter(), "");
    EXPECT_EQ(spooler->openQueued("capture"), nullptr);
}

TEST_F(CupsSpoolerTest, AQueueThatRejectsJobsRefusesWithCupsOwnText) {
    ASSERT_EQ(scheduler->run("cupsreject capture"), 0);
    const SpoolResult result = print({"lost\n\r"});
    EXPECT_EQ(result.outcome, SpoolResult::Outcome::refused);
    EXPECT_NE(result.error.find("not accepting jobs"), std::string::npos) << result.error;
}

struct GoneCase {
    const char* name;
    std::size_t chunk; // bytes of each raw-data escape after the scheduler stopped
};

class SchedulerGoneInTheMiddle : public CupsSpoolerTest,
                                 public testing::WithParamInterface<GoneCase> {};

TEST_P(SchedulerGoneInTheMiddle, IsARefusalWithTheConnectionsOwnError) {
    auto context = spooler->openQueued("capture");
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(context->startDoc("Trelvixes"));
    context->rawData("before\n\r");
    scheduler->stop();
    // A megabyte, past what CUPS and the socket buffer: the writes themselves meet the closed
    // socket. Lines as short as a printout's are gathered by CUPS first, and the one that sends
    // them finds the scheduler gone while CUPS' own status still says the job was created.
    const std::string chunk(GetParam().chunk, 'x');
    for (std::size_t sent = 0; sent < 1024 * 1024; sent += chunk.size()) {
        context->rawData(chunk);
    }
    context->endDoc();
    const SpoolResult result = context->close();
    EXPECT_EQ(result.outcome, SpoolResult::Outcome::refused);
    EXPECT_EQ(result.error, std::strerror(EPIPE)) << "never a stale status like successful-ok";
}

INSTANTIATE_TEST_SUITE_P(Chunks, SchedulerGoneInTheMiddle,
                         testing::Values(GoneCase{"printout_lines", 64},
                                         GoneCase{"large_writes", 4096}),
                         [](const auto& info) { return info.param.name; });

// A queue with a driver: its filters read plain text as UTF-8. The driver here passes the text
// on unfiltered, so that the device shows what the filters were handed.
class FilteredQueue : public CupsSpoolerTest {
protected:
    void SetUp() override {
        CupsSpoolerTest::SetUp();
        ASSERT_TRUE(
            scheduler->addQueue("text", TRELVIX_SOURCE_DIR "/tests/support/text_capture.ppd"));
    }
};

struct CharacterCase {
    const char* name;
    const char* cp850;
    const char* shown; // UTF-8
};

TEST_F(FilteredQueue, GetsEveryCharacterInUtf8AsTheScreenShowsIt) {
    const std::vector<CharacterCase> cases = {
        {"ascii", "Totals ", "Totals "},
        {"line_ends", "\r\n\r", "\r\n\r"},
        {"umlauts",
         "B\x81"
         "cher\x84\x94\x9a",
         "BücheräöÜ"},
        {"sharp_s",
         "Stra\xe1"
         "e",
         "Straße"},
        {"pound", "12.50 \x9c", "12.50 £"},
        {"box_drawing", "\xc9\xcd\xbb", "╔═╗"},
        {"superscript_two", "m\xfd", "m²"},
        {"non_breaking_space", "\xff", "\u00a0"},
    };
    std::vector<std::string> chunks;
    std::string expected;
    for (const CharacterCase& c : cases) {
        chunks.push_back(std::string(c.cp850) + "\n\r");
        expected += std::string(c.shown) + "\n\r";
    }
    const SpoolResult result = print("text", chunks);
    EXPECT_EQ(result.outcome, SpoolResult::Outcome::handedOver) << result.error;
    ASSERT_TRUE(scheduler->waitForJobs(1, "text"));
    EXPECT_EQ(scheduler->printout("text"), expected);
}

TEST_F(FilteredQueue, TheRawQueueBesideItStillGetsTheBytes) {
    print("text", {"M\x81nchen\n\r"});
    print("capture", {"M\x81nchen\n\r"});
    ASSERT_TRUE(scheduler->waitForJobs(1, "text"));
    ASSERT_TRUE(scheduler->waitForJobs(1));
    EXPECT_EQ(scheduler->printout("text"), "München\n\r");
    EXPECT_EQ(scheduler->printout(), "M\x81nchen\n\r");
}

TEST_F(CupsSpoolerTest, ASchedulerGoneBeforeTheJobIsNoJobAndNoRefusal) {
    auto context = spooler->openQueued("capture");
    ASSERT_NE(context, nullptr);
    scheduler->stop();
    EXPECT_FALSE(context->startDoc("Trelvixes"));
    context->rawData("lost\n\r");
    context->endDoc();
    EXPECT_EQ(context->close().outcome, SpoolResult::Outcome::notCreated);
}

TEST_F(CupsSpoolerTest, AContextClosedBeforeItsEndCancelsTheJob) {
    {
        auto context = spooler->openQueued("capture");
        ASSERT_NE(context, nullptr);
        ASSERT_TRUE(context->startDoc("Trelvixes"));
        context->rawData("abandoned\n\r");
        EXPECT_EQ(context->close().outcome, SpoolResult::Outcome::notCreated);
    }
    EXPECT_EQ(scheduler->output("lpstat -o"), "") << "no job is left waiting for its document";
}

} // namespace
