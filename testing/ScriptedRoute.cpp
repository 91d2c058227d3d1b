/*
 * Scripts one route of the test back-end over HTTP and reads back its journal. The answer setters
 * post JSON and the journal is fetched with a GET, both under a path built from route and world.
 * Send makes the asynchronous request blocking by running the host until the response stream
 * completes or fails.
 */
#include "testing/ScriptedRoute.h"

#include "toolkit/web/ReactiveWebClient.h"

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <stdexcept>

namespace Norvale::Testing {
namespace {

// Characters other than letters and digits become dashes because the name is used as a URL path
// segment: "Shop.Buys/0" gives "Shop-Buys-0-" and a random number. Outside a running test the base
// is "world".
std::string UniqueWorld() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "world";
    for (auto& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
    }
    std::random_device random;
    return name + "-" + std::to_string(random());
}

}  // namespace

ScriptedRoute::ScriptedRoute(NetworkTestHost& host, std::string route)
    : ScriptedRoute(host, std::move(route), UniqueWorld()) {}

ScriptedRoute::ScriptedRoute(NetworkTestHost& host, std::string route, std::string world)
    : host_(host), route_(std::move(route)), world_(std::move(world)) {}

void ScriptedRoute::Answer(int status, const std::string& body) {
    Send(true, "answer", nlohmann::json{{"status", status}, {"body", body}}.dump());
}

void ScriptedRoute::AnswerHuge(std::size_t bytes) {
    Send(true, "answer", nlohmann::json{{"hugeBytes", bytes}}.dump());
}

void ScriptedRoute::Drop() {
    Send(true, "answer", R"({"drop":true})");
}

nlohmann::json ScriptedRoute::Journal() {
    return nlohmann::json::parse(Send(false, "journal", ""));
}

std::string ScriptedRoute::Send(bool post, const std::string& action, const std::string& body) {
    const auto client = Web::Client::ReactiveWebClient::Create();
    const auto url = host_.Backend().Url("/script/" + route_ + "/" + world_ + "/" + action);
    auto request = post ? client->Post(url) : client->Get(url);
    std::string answer;
    bool done = false;
    std::exception_ptr failure;
    auto send = post ? request->SendJson(body) : request->Send();
    auto subscription = send.Subscribe(
        [&](const Web::Client::HttpWebResponse& response) {
            answer = response.Body().OrElse(std::string());
        },
        [&](std::exception_ptr error) {
            // Kept rather than thrown here, so that the error leaves Send only after the wait has
            // ended and the subscription is disposed.
            failure = error;
            done = true;
        },
        [&] { done = true; });
    const bool finished = host_.RunUntil([&] { return done; });
    // The callbacks hold references to this function's locals, so the subscription ends before any
    // return or throw, including after a timed-out wait.
    subscription->Dispose();
    if (!finished) throw std::runtime_error("the test back-end did not answer " + url);
    if (failure) std::rethrow_exception(failure);
    return answer;
}

}  // namespace Norvale::Testing
