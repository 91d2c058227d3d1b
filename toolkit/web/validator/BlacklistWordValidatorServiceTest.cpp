/*
 * Runs BlacklistWordValidatorService through verdicts, time-out, failures and unreadable answers,
 * and checks the form of the request it sends. Start builds a service and subscribes; Await also
 * runs frames until the stream ends; an Outcome gathers what arrived. The behavior name becomes
 * part of the base address and selects how the back-end replies, with an empty name for the plain
 * route. A hook collects console lines in every test, because verdicts and failures are checked
 * there too.
 */
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"
#include "platform_if/runtime/TypeName.h"
#include "testing/NetworkTestHost.h"
#include "toolkit/web/validator/BlacklistWordValidatorService.h"
#include "toolkit/web/validator/BlacklistWordValidatorWWWClient.h"
#include "toolkit/web/validator/PlatformBlacklistWordValidator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Com::Norvale::BlacklistValidator {
namespace Domain {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ValidationResult. Failed comparisons then print the verdict's text.
void PrintTo(const ValidationResult& result, std::ostream* out) {
    *out << result.ToString();
}
}  // namespace Domain
namespace {

using Domain::ValidationRequest;
using Domain::ValidationResult;
using Criteria = ValidationRequest::CriteriaType;

// The service against the local back-end's validation routes, on the virtual clock.
class BlacklistWordValidatorServiceTest : public testing::Test {
  protected:
    struct Outcome {
        std::vector<ValidationResult> results;
        std::exception_ptr error;
        bool completed = false;
        bool Ended() const { return completed || error; }
    };

    // Subscribes; the outcome fills as frames run.
    std::shared_ptr<Outcome> Start(const std::string& behavior, const ValidationRequest& request) {
        const auto base = host_.Backend().Url(behavior.empty() ? "" : "/behavior/" + behavior);
        // The service is local and gone when Start returns, so the running stream has to work
        // without it.
        const BlacklistWordValidatorService service(base, "QMW");
        auto outcome = std::make_shared<Outcome>();
        handles_.push_back(
            service.Validate("en_en", request)
                .Subscribe([outcome](const ValidationResult& r) { outcome->results.push_back(r); },
                           [outcome](std::exception_ptr e) { outcome->error = e; },
                           [outcome] { outcome->completed = true; }));
        return outcome;
    }

    // Runs frames without moving the virtual clock, so that only AdvanceTime brings the
    // time-out closer, however long the real exchange takes; bounded by wall time.
    bool RunUntil(const std::function<bool()>& done) {
        // The limit uses the real clock because the virtual one stands still in this loop and
        // could never end it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return false;
            host_.Loop().RunFrames(1, Reactive::Duration::zero());
            // With no work queued, the loop waits up to 1 ms for network activity instead of
            // spinning. done() is asked again because the frame just run may have finished the
            // job.
            if (!done() && host_.Loop().PendingWorkCount() == 0) {
                host_.Client().WaitForActivity(std::chrono::milliseconds(1));
            }
        }
        return true;
    }

    Outcome Await(const std::string& behavior, const ValidationRequest& request) {
        const auto outcome = Start(behavior, request);
        EXPECT_TRUE(RunUntil([&] { return outcome->Ended(); }));
        return *outcome;
    }

    static ValidationRequest Name(const std::string& phrase) {
        return ValidationRequest(phrase, Criteria::Whitespace);
    }

    void TearDown() override {
        for (const auto& handle : handles_) handle->Dispose();
    }

    ::Norvale::Testing::NetworkTestHost host_;
    std::vector<Reactive::DisposablePtr> handles_;
    // Declared before hook_, whose callback writes to it: members are destroyed in reverse order,
    // so the hook goes first.
    std::vector<std::string> logged_;
    Engine::LogHookSubscription hook_ = Engine::ConsoleLog::Subscribe(
        [this](const Engine::LogMessage& m) { logged_.push_back(m.Text); });
};

// The verdict for an accepted phrase, and also what a failed or timed-out check yields.
const ValidationResult kPasses(true, {});

TEST_F(BlacklistWordValidatorServiceTest, ThePhraseIsJudgedByTheService) {
    const auto clean = Await("", Name("Speedy Racer"));
    ASSERT_EQ(clean.results, std::vector<ValidationResult>{kPasses});
    EXPECT_TRUE(clean.completed);

    // The reported word keeps the capital letter it has in the phrase.
    const auto listed = Await("", Name("the Cheat master"));
    ASSERT_EQ(listed.results, std::vector<ValidationResult>{ValidationResult(false, {"Cheat"})});

    // Dash splits too, in the order the criteria were added.
    auto request = Name("good-spam scam_x");
    request.AddCriteria(Criteria::Dash);
    const auto dashed = Await("", request);
    // Whitespace gives "good-spam" and "scam_x". Dash then splits the first into "good" and
    // "spam", while the underscore leaves "scam_x" whole, so only "spam" is reported.
    ASSERT_EQ(dashed.results, std::vector<ValidationResult>{ValidationResult(false, {"spam"})});

    // The search compares whole lines, so the log format is pinned exactly, including the
    // capitalised 'False'.
    EXPECT_NE(std::find(logged_.begin(), logged_.end(),
                        "[ValidationResult isValid='False' blacklistedWords='Cheat']"),
              logged_.end());
}

TEST_F(BlacklistWordValidatorServiceTest,
       TheRequestReachesTheLowerCasedPathWithItsPhraseUnchanged) {
    // The validation route echoes what it received; read it through the client the service uses.
    const Infrastructure::BlacklistWordValidatorWWWClient client(
        Reactive::Schedulers::MainThread());
    // This validator is only asked for its URL and sends nothing, so it can do without a client.
    const Infrastructure::PlatformBlacklistWordValidator validator(nullptr, host_.Backend().Url(""),
                                                                   "QMW");
    std::string answer;
    auto handle =
        client.Post(validator.ValidationUrl("EN_en"), Name("Ñandú 東京 ✓"))
            .Subscribe([&](const std::string& text) { answer = text; },
                       [&](std::exception_ptr e) { answer = "ERR " + System::MessageOf(e); });
    // An empty answer means still waiting. The error handler writes a text starting with "ERR", so
    // a failure ends the wait too and the next check prints its cause.
    ASSERT_TRUE(RunUntil([&] { return !answer.empty(); }));
    ASSERT_FALSE(answer.starts_with("ERR")) << answer;
    const auto echo = nlohmann::json::parse(answer);
    // Both "QMW" and "EN_en" were given with capitals and arrive in lower case.
    EXPECT_EQ(echo.at("path"), "/games/qmw/phrases/en_en/validate");
    // Accented letters, Japanese characters and a symbol show that the phrase survives encoding on
    // the way out and back.
    EXPECT_EQ(echo.at("phrase"), "Ñandú 東京 ✓");
    EXPECT_EQ(echo.at("valid"), true);
}

TEST_F(BlacklistWordValidatorServiceTest, AnswersAreReadAsTheServiceGivesThem) {
    // A refusal that lists no words is still a refusal; the empty list does not turn it into a
    // pass.
    EXPECT_EQ(Await("empty", Name("x")).results,
              std::vector<ValidationResult>{ValidationResult(false, {})});
    EXPECT_EQ(Await("refused", Name("x")).results,
              std::vector<ValidationResult>{ValidationResult(false, {"cheat", "scam"})});
}

// Covers an error status, a dropped connection and a device without network. Each ends as a normal
// pass with completion, not as a stream error.
TEST_F(BlacklistWordValidatorServiceTest, AnUnreachableOrFailingServiceLetsThePhrasePass) {
    for (const char* behavior : {"error", "drop"}) {
        const auto outcome = Await(behavior, Name("anything"));
        EXPECT_EQ(outcome.results, std::vector<ValidationResult>{kPasses}) << behavior;
        EXPECT_TRUE(outcome.completed) << behavior;
    }
    host_.Reachability().Set(Engine::NetworkReachability::NotReachable);
    const auto closed = Await("", Name("anything"));
    EXPECT_EQ(closed.results.size(), 1u);
    // A pass given for lack of an answer is logged in the same form as a real verdict.
    EXPECT_EQ(logged_.back(), "[ValidationResult isValid='True' blacklistedWords='']");
    // The swallowed failures must not turn up as unhandled errors elsewhere in the host.
    EXPECT_TRUE(host_.UnhandledErrors().empty());
}

TEST_F(BlacklistWordValidatorServiceTest, NoAnswerWithinFiveSecondsOfTheMainThreadClockPasses) {
    const auto outcome = Start("slow", Name("the cheat"));  // the service answers after 6 s
    // The request has to be under way before the clock moves; the frames run here add no virtual
    // time, so the full five seconds are still ahead.
    ASSERT_TRUE(RunUntil([&] { return host_.Client().InFlight() == 1; }));

    // 4900 ms stays short of the limit, and the further 200 ms make 5100 ms, just past it.
    host_.Loop().AdvanceTime(std::chrono::milliseconds(4900));
    EXPECT_FALSE(outcome->Ended());
    host_.Loop().AdvanceTime(std::chrono::milliseconds(200));

    ASSERT_TRUE(outcome->Ended());
    EXPECT_EQ(outcome->results, std::vector<ValidationResult>{kPasses});
    // The late answer is not waited for: the exchange was given up.
    EXPECT_EQ(host_.Client().InFlight(), 0);
}

// Letting a phrase pass covers failed exchanges only. An answer that arrives but cannot be read
// fails the stream, so callers need an error handler.
TEST_F(BlacklistWordValidatorServiceTest, AnUnreadableAnswerIsLoggedAndFailsTheStream) {
    for (const char* behavior : {"garbage", "valid-text"}) {
        // Cleared on each round so that the last line checked below belongs to this behavior.
        logged_.clear();
        const auto outcome = Await(behavior, Name("x"));
        ASSERT_TRUE(outcome.error) << behavior;
        EXPECT_TRUE(outcome.results.empty());
        EXPECT_THROW(std::rethrow_exception(outcome.error), System::FormatException);
        ASSERT_FALSE(logged_.empty());
        // Only the start is compared, as the rest of the line carries the details of the
        // particular failure.
        EXPECT_TRUE(logged_.back().starts_with("System::FormatException: ")) << logged_.back();
    }
}

}  // namespace
}  // namespace Com::Norvale::BlacklistValidator
