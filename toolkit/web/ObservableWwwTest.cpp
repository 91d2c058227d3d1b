/*
 * Runs ObservableWww requests against the test host's backend and checks what their streams
 * deliver. Await subscribes and runs the host until the stream ends, and WwwError then extracts
 * the typed failure from the outcome. The abort test subscribes by itself, because it has to act
 * while the exchange is still open.
 */
#include "platform_if/http/ObservableWww.h"
#include "testing/NetworkTestHost.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace Reactive {
namespace {

using nlohmann::json;

class ObservableWwwTest : public ::testing::Test {
  protected:
    struct Outcome {
        std::vector<std::string> texts;
        std::exception_ptr error;
        bool completed = false;
    };

    Outcome Await(const Observable<std::string>& stream) {
        Outcome outcome;
        handle_ = stream.Subscribe([&](const std::string& text) { outcome.texts.push_back(text); },
                                   [&](std::exception_ptr error) { outcome.error = error; },
                                   [&] { outcome.completed = true; });
        // An error ends the wait as well as completion, since a stream that has failed will not
        // complete afterwards.
        EXPECT_TRUE(host_.RunUntil([&] { return outcome.completed || outcome.error; }));
        return outcome;
    }

    // Gives nullopt both when there was no error and when it was of another type, so has_value()
    // checks the kind of failure too.
    static std::optional<WwwErrorException> WwwError(const Outcome& outcome) {
        if (!outcome.error) return std::nullopt;
        try {
            std::rethrow_exception(outcome.error);
        } catch (const WwwErrorException& error) {
            return error;
        } catch (...) {
            return std::nullopt;
        }
    }

    Norvale::Testing::NetworkTestHost host_;
    DisposablePtr handle_;
};

TEST_F(ObservableWwwTest, GetYieldsTheWholeTextOnce) {
    const auto outcome = Await(ObservableWww::Get(host_.Backend().Url("/echo/geoip/json/")));
    ASSERT_EQ(outcome.texts.size(), 1u);
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(json::parse(outcome.texts[0]).at("method"), "GET");
}

// The phrase holds characters of several UTF-8 bytes, so a change of encoding on the way would
// show in the echoed body.
TEST_F(ObservableWwwTest, PostSendsTheBytesAndHeadersUnchanged) {
    const std::string phrase = R"({"phrase":"Ñandú 東京","criteria":["whitespace"]})";
    const auto outcome =
        Await(ObservableWww::Post(host_.Backend().Url("/echo/validate"),
                                  std::vector<std::uint8_t>(phrase.begin(), phrase.end()),
                                  {{"Content-Type", "application/json"}}));
    ASSERT_EQ(outcome.texts.size(), 1u);
    const json echo = json::parse(outcome.texts[0]);
    EXPECT_EQ(echo.at("method"), "POST");
    EXPECT_EQ(echo.at("body"), phrase);
    bool contentType = false;
    // The echo may list other headers as well, so the loop looks for one exact name and value
    // pair.
    for (const auto& header : echo.at("headers")) {
        contentType |= header[0] == "Content-Type" && header[1] == "application/json";
    }
    EXPECT_TRUE(contentType);
}

// An error status still brings a response with status and text, whereas a dropped connection has
// no response and only a message.
TEST_F(ObservableWwwTest, ErrorStatusAndFailedExchangeFailTheStream) {
    const auto status =
        WwwError(Await(ObservableWww::Get(host_.Backend().Url("/status/503?body=busy"))));
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->HasResponse());
    EXPECT_EQ(status->StatusCode(), 503);
    EXPECT_EQ(status->Text(), "busy");

    const auto dropped = WwwError(Await(ObservableWww::Get(host_.Backend().Url("/drop"))));
    ASSERT_TRUE(dropped.has_value());
    EXPECT_FALSE(dropped->HasResponse());
    EXPECT_FALSE(dropped->RawErrorMessage().empty());
}

TEST_F(ObservableWwwTest, DisposingAbortsTheExchange) {
    auto handle =
        ObservableWww::Get(host_.Backend().Url("/delay/5000")).Subscribe([](const std::string&) {
            ADD_FAILURE() << "delivered";
        });
    // Waits until the exchange has started; otherwise a count of zero after Dispose would prove
    // nothing. The host is not run again before that check, so Dispose must abort the exchange
    // before it returns.
    ASSERT_TRUE(host_.RunUntil([&] { return host_.Client().InFlight() == 1; }));
    handle->Dispose();
    EXPECT_EQ(host_.Client().InFlight(), 0);
}

}  // namespace
}  // namespace Reactive
