/*
 * Drives a real ErrorManager over a real bus and checks what comes out at each end: events, popup
 * requests, console lines and crash reports. The fixture subscribes to the bus and to OnRequest()
 * before a test runs and collects what arrives in vectors, so a test triggers a failure and then
 * compares those lists. Direct reports are delivered before the call returns; web calls and engine
 * log messages need the host's loop to run first, through RunUntil or Step.
 */
#include "app/errors/ErrorManager.h"
#include "app/shared/bus/VantaApplicationEventBus.h"
#include "app/shared/errors/ErrorReporterEx.h"
#include "app/shared/errors/ErrorText.h"
#include "platform_if/runtime/Exceptions.h"
#include "testing/CrashReportingRecording.h"
#include "testing/LoggedErrors.h"
#include "testing/NetworkTestHost.h"
#include "toolkit/web/ReactiveWebClientBuilder.h"
#include "toolkit/web/WebErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Norvale::Application::Errors {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// A manager over a real bus, with the events, popup requests, report lines and crash reports it
// produced.
class ErrorManagerTest : public ::testing::Test {
  protected:
    // The callbacks capture this and fill the vectors below, which exist by now since members are
    // built before the constructor body.
    ErrorManagerTest() {
        subscriptions_.push_back(bus_->Get<UnexpectedErrorEvent>(UnexpectedErrorEvent::Topic)
                                     .Subscribe([this](const UnexpectedErrorEvent& event) {
                                         events_.push_back(event);
                                         publishedOnMainThread_.push_back(
                                             Platform::CurrentFrameLoop().IsMainThread());
                                     }));
        subscriptions_.push_back(manager_->OnRequest().Subscribe(
            [this](const std::exception_ptr& error) { popups_.push_back(error); }));
    }
    ~ErrorManagerTest() override {
        // Ends the subscriptions while the vectors are still alive; the vectors are declared after
        // bus_ and manager_ and so would be destroyed before them.
        for (const auto& subscription : subscriptions_) subscription->Dispose();
    }

    // The lines reporting wrote, without the bus's own.
    std::vector<std::string> ReportLines() const {
        std::vector<std::string> report;
        for (const auto& line : lines_.Lines()) {
            if (line.starts_with("[ERROR CAPTURED]") || line.starts_with("[HTTP ERROR]")) {
                report.push_back(line);
            }
        }
        return report;
    }

    Testing::NetworkTestHost host_;
    Testing::CrashReportingRecording crashes_;
    Testing::LoggedLines lines_;
    std::shared_ptr<ApplicationEventBus> bus_ = std::make_shared<VantaApplicationEventBus>();
    // Needs bus_, so it must stay declared after it: members are built in declaration order.
    std::shared_ptr<ErrorManager> manager_ = std::make_shared<ErrorManager>(bus_);
    std::vector<Reactive::DisposablePtr> subscriptions_;
    std::vector<UnexpectedErrorEvent> events_;
    std::vector<bool> publishedOnMainThread_;
    std::vector<std::exception_ptr> popups_;
};

TEST_F(ErrorManagerTest, AMissingErrorIsReportedAsNullException) {
    // The null pointer is replaced by a System::Exception before anything is sent, so each output
    // below carries a real type and text.
    manager_->ReportCapturedError(ExceptionType::Websocket, nullptr, true);

    const std::string text = "System::Exception: Null exception";
    EXPECT_THAT(ReportLines(), ElementsAre("[ERROR CAPTURED] (Websocket): " + text));
    ASSERT_THAT(events_, SizeIs(1));
    // In field order: type, message, stack trace, popup flag, status, body. Status 0 and an empty
    // body are what an error without an HTTP response keeps.
    EXPECT_EQ(events_[0], (UnexpectedErrorEvent{ExceptionType::Websocket, text, "", true, 0, ""}));
    ASSERT_THAT(crashes_.Reporter().NonFatalErrors(), SizeIs(1));
    EXPECT_EQ(crashes_.Reporter().NonFatalErrors()[0],
              (Engine::NonFatalError{"System::Exception", "Null exception", text, ""}));
    ASSERT_THAT(popups_, SizeIs(1));
    EXPECT_EQ(System::MessageOf(popups_[0]), "Null exception");
}

TEST_F(ErrorManagerTest, WithoutThePopupNothingIsRequested) {
    manager_->ReportCapturedError(ExceptionType::Websocket,
                                  std::make_exception_ptr(System::TimeoutException("silent")),
                                  false);
    ASSERT_THAT(events_, SizeIs(1));
    // The event is published either way; only its flag and the popup request depend on the
    // argument.
    EXPECT_FALSE(events_[0].PopupDisplayed);
    EXPECT_EQ(events_[0].Message, "System::TimeoutException: silent");
    EXPECT_THAT(popups_, IsEmpty());
}

TEST_F(ErrorManagerTest, TheFullTextFormNamesInnerErrors) {
    std::exception_ptr error;
    // throw_with_nested attaches the exception being handled, so it has to be called inside the
    // inner catch; the outer catch then takes the pair as one exception_ptr.
    try {
        try {
            throw System::TimeoutException("timed out");
        } catch (...) {
            std::throw_with_nested(System::InvalidOperationException("profile not loaded"));
        }
    } catch (...) {
        error = std::current_exception();
    }
    const std::string text =
        "System::InvalidOperationException: profile not loaded ---> "
        "System::TimeoutException: timed out\n"
        "   --- End of inner exception stack trace ---";
    EXPECT_EQ(ErrorText::FullTextOf(error), text);

    manager_->ReportCapturedError(ExceptionType::Application, error, false);
    // One text serves all three: console line, event message and crash report description.
    EXPECT_THAT(ReportLines(), ElementsAre("[ERROR CAPTURED] (Application): " + text));
    ASSERT_THAT(events_, SizeIs(1));
    EXPECT_EQ(events_[0].Message, text);
    EXPECT_EQ(crashes_.Reporter().NonFatalErrors().at(0).Description, text);
}

TEST_F(ErrorManagerTest, AnHttpFailureIsReportedWithItsStatusAndBodyAndTheCallEndsQuietly) {
    const auto client = Web::Client::ReactiveWebClientBuilder::New().Build();
    bool completed = false;
    int values = 0;
    // The query asks the test server for status 500, the body "server down" and a header holding a
    // token. The token is also part of the request URL, so the checks at the end cover the URL's
    // query too.
    auto handle =
        (client
             ->Get(host_.Backend().Url("/status/500?body=server%20down&header=X-Secret:"
                                       "token-123"))
             ->Send() |
         ErrorReporterEx::ReportHttpErrors(std::shared_ptr<ErrorReporter>(manager_)))
            .Subscribe([&](const Web::Client::HttpWebResponse&) { ++values; },
                       [](const std::exception_ptr&) { ADD_FAILURE() << "the error went on"; },
                       [&] { completed = true; });
    ASSERT_TRUE(host_.RunUntil([&] { return completed; }));

    // No value and no error reached the subscriber; completion is all that is left of the failed
    // call.
    EXPECT_EQ(values, 0);
    ASSERT_THAT(events_, SizeIs(1));
    EXPECT_EQ(events_[0].Type, ExceptionType::Http);
    EXPECT_EQ(events_[0].HttpCode, 500);
    EXPECT_EQ(events_[0].HttpBody, "server down");
    EXPECT_TRUE(events_[0].PopupDisplayed);
    const auto lines = ReportLines();
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_THAT(lines[0], HasSubstr("[ERROR CAPTURED] (Http): "
                                    "Norvale::Web::Client::Error::HttpWebResponseError"));
    EXPECT_EQ(lines[1], "[HTTP ERROR] CODE: 500 - BODY:\nserver down");
    EXPECT_THAT(popups_, SizeIs(1));
    // Response headers stay out of every report.
    for (const auto& line : lines) EXPECT_THAT(line, Not(HasSubstr("token-123")));
    EXPECT_THAT(events_[0].Message, Not(HasSubstr("token-123")));
    EXPECT_THAT(crashes_.Reporter().NonFatalErrors().at(0).Description,
                Not(HasSubstr("token-123")));
}

// A 400 page that echoes the request, with a line of its own made to look like ours: the report's
// body line shows neither the login cookie nor a line break.
TEST_F(ErrorManagerTest, AnEchoedCookieAndAForgedLineNeverReachTheHttpErrorLine) {
    const auto client = Web::Client::ReactiveWebClientBuilder::New().Build();
    const std::string value = "s3cr3t-login-cookie-value";
    bool completed = false;
    auto handle = (client->Post(host_.Backend().Url("/echo-page/x"))
                       ->PutHeaders("Cookie", "sid=" + value)
                       ->Send("\n[INFO] [Autopilot] back on the dashboard") |
                   ErrorReporterEx::ReportHttpErrors(std::shared_ptr<ErrorReporter>(manager_)))
                      .Subscribe([](const Web::Client::HttpWebResponse&) {},
                                 [](const std::exception_ptr&) {}, [&] { completed = true; });
    ASSERT_TRUE(host_.RunUntil([&] { return completed; }));
    const auto lines = ReportLines();
    ASSERT_THAT(lines, SizeIs(2));
    const std::string prefix = "[HTTP ERROR] CODE: 400 - BODY:\n";
    ASSERT_TRUE(lines[1].starts_with(prefix)) << lines[1];
    // The prefix ends in a line break of its own, so it is cut off before the body is searched for
    // one.
    const auto body = lines[1].substr(prefix.size());
    EXPECT_THAT(body, Not(HasSubstr(value)));
    EXPECT_THAT(body, HasSubstr("Cookie: <redacted>"));
    // The doubled backslash matches a backslash followed by n: the break is kept visible as text,
    // not removed.
    EXPECT_THAT(body, HasSubstr("\\n[INFO] [Autopilot] back on the dashboard"));
    EXPECT_THAT(body, Not(HasSubstr("\n")));
    for (const auto& line : lines_.Lines()) EXPECT_THAT(line, Not(HasSubstr(value)));
}

TEST_F(ErrorManagerTest, ANetworkFailureIsAnHttpReportWithoutStatusOrBody) {
    const auto client = Web::Client::ReactiveWebClientBuilder::New().Build();
    bool completed = false;
    auto handle =
        (client->Get(host_.Backend().Url("/drop"))->Send() |
         ErrorReporterEx::ReportHttpErrors(manager_))
            .Subscribe([](const Web::Client::HttpWebResponse&) {},
                       [](const std::exception_ptr&) { ADD_FAILURE(); }, [&] { completed = true; });
    ASSERT_TRUE(host_.RunUntil([&] { return completed; }));

    ASSERT_THAT(events_, SizeIs(1));
    EXPECT_EQ(events_[0].Type, ExceptionType::Http);
    // No response arrived, so the error is not an HttpWebResponseError: the status stays 0, the
    // body empty and the second console line is not written.
    EXPECT_EQ(events_[0].HttpCode, 0);
    EXPECT_EQ(events_[0].HttpBody, "");
    EXPECT_THAT(ReportLines(), SizeIs(1));
    EXPECT_THAT(popups_, SizeIs(1));
}

TEST_F(ErrorManagerTest, TwoFailuresAskForTwoPopups) {
    const auto reporter = std::shared_ptr<ErrorReporter>(manager_);
    // Each pass fails on subscription without any network. The two errors have the same text, yet
    // neither the popup requests nor the events are merged.
    for (int i = 0; i < 2; ++i) {
        (Reactive::Throw<int>(std::make_exception_ptr(System::Exception("down"))) |
         ErrorReporterEx::ReportHttpErrors(reporter))
            .Subscribe([](int) {});
    }
    EXPECT_THAT(popups_, SizeIs(2));
    EXPECT_THAT(events_, SizeIs(2));
}

TEST_F(ErrorManagerTest, EngineErrorsLoggedOnAnyThreadArePublishedOnTheMainThread) {
    // Four messages at four levels, of which the hook lets two through: the error and the
    // exception.
    std::thread logger([] {
        Engine::ConsoleLog::Error("texture missing");
        Engine::ConsoleLog::Warning("slow frame");
        Engine::ConsoleLog::Info("loaded");
        Engine::ConsoleLog::Exception(
            std::make_exception_ptr(System::InvalidOperationException("bad state")));
    });
    // With the thread joined, all four hook calls are over, so an empty list shows that the events
    // wait for the loop and are not just late.
    logger.join();
    EXPECT_THAT(events_, IsEmpty());

    // One step runs both queued posts, in the order in which they were logged.
    host_.Step();
    ASSERT_THAT(events_, SizeIs(2));
    EXPECT_EQ(events_[0].Type, ExceptionType::Application);
    EXPECT_EQ(events_[0].Message, "texture missing");
    EXPECT_FALSE(events_[0].PopupDisplayed);
    EXPECT_EQ(events_[0].HttpCode, 0);
    EXPECT_EQ(events_[1].Message, "System::InvalidOperationException: bad state");
    EXPECT_THAT(publishedOnMainThread_, ElementsAre(true, true));
    EXPECT_THAT(popups_, IsEmpty());
    // Logged messages go to the bus alone; crash reporting and popup are steps of
    // ReportCapturedError.
    EXPECT_THAT(crashes_.Reporter().Calls(), IsEmpty());
}

TEST_F(ErrorManagerTest, ReportingNeverFailsBackToTheCaller) {
    // All three outside calls are made to fail: the crash reporter here, then a bus subscriber,
    // then a popup listener.
    crashes_.Reporter().FailWith(std::make_exception_ptr(System::Exception("service down")));
    subscriptions_.push_back(bus_->Get<UnexpectedErrorEvent>(UnexpectedErrorEvent::Topic)
                                 .Subscribe([](const UnexpectedErrorEvent&) {
                                     throw System::InvalidOperationException("listener broke");
                                 }));
    subscriptions_.push_back(manager_->OnRequest().Subscribe(
        [](const std::exception_ptr&) { throw System::InvalidOperationException("no popup"); }));

    // An error-level line would be picked up by the log hook and published again, so the failures
    // may only be warnings.
    const auto errors = Testing::ErrorsLoggedDuring([&] {
        EXPECT_NO_THROW(manager_->ReportCapturedError(
            ExceptionType::Http, std::make_exception_ptr(System::Exception("x")), true));
    });
    EXPECT_THAT(errors, IsEmpty());
    // The lines follow the order of the steps. Crash reporting fails before the captured line is
    // written, and each later step still runs.
    EXPECT_THAT(ReportLines(),
                ElementsAre("[ERROR CAPTURED] Crash reporting failed: service down",
                            "[ERROR CAPTURED] (Http): System::Exception: x",
                            "[ERROR CAPTURED] Publishing the error failed: listener broke",
                            "[ERROR CAPTURED] Showing the error popup failed: no popup"));
    host_.Step();
    EXPECT_THAT(host_.UnhandledErrors(), IsEmpty());
}

}  // namespace
}  // namespace Norvale::Application::Errors
