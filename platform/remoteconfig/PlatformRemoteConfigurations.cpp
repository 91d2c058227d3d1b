/*
 * Fetches a user's parameters with one POST and turns the JSON answer into configurations.
 * GetClientValues builds the request and chains the steps on its answer: error statuses become
 * Refusal's exception, the rest moves to the scheduler, and ReadAnswer parses the body there, with
 * ValueText choosing the text of each member. That text has to stay readable by Configuration's
 * own readers, which is why fractions are written in the device culture.
 */
#include "platform/remoteconfig/PlatformRemoteConfigurations.h"

#include "core/json/JsonObject.h"
#include "core/json/JsonText.h"
#include "platform/remoteconfig/ConfigurationErrors.h"
#include "platform/remoteconfig/CultureNumbers.h"
#include "toolkit/web/HttpReactiveExtensions.h"

namespace Norvale::Platform::RemoteConfigurations::Infrastructure {

using Domain::Configuration;
using Web::Client::HttpStatusCode;
using Web::Client::HttpWebResponse;
using Web::Client::ReactiveExtensions::ThrowOn;

namespace {

// Objects, arrays and dates leave the switch and are written back as JSON text at the end.
std::string ValueText(const Json::JsonValue& value, const Engine::NumberFormatInfo& format) {
    switch (value.Kind()) {
        case Json::JsonKind::String:
            return value.AsString();
        case Json::JsonKind::Boolean:
            return value.AsBoolean() ? "True" : "False";
        case Json::JsonKind::Integer:
            return std::to_string(value.AsInteger());
        case Json::JsonKind::Unsigned:
            return std::to_string(value.AsUnsigned());
        case Json::JsonKind::Float:
            // A point would be read as a group separator on a German device, turning 0.5 into 5.
            return Domain::CultureNumbers::FormatDouble(value.AsFloat(), format);
        case Json::JsonKind::Null:
            return {};
        case Json::JsonKind::Date:
        case Json::JsonKind::Object:
        case Json::JsonKind::Array:
            break;
    }
    return Json::WriteText(value, Json::DateForm::Iso);
}

Domain::Errors::UnableToSyncConfigurationsException Refusal(
    const Web::Client::Error::HttpWebResponseError& error) {
    // For an answer without a body the message ends after "cause: ".
    return Domain::Errors::UnableToSyncConfigurationsException(
        "Cannot get client configuration, cause: " + error.Body().OrElse(std::string()));
}

}  // namespace

PlatformRemoteConfigurations::PlatformRemoteConfigurations(
    std::string baseUrl, std::string gameId, std::shared_ptr<Web::Client::IWebClient> webClient,
    Reactive::SchedulerPtr scheduler)
    : baseUrl_(std::move(baseUrl)),
      gameId_(std::move(gameId)),
      webClient_(std::move(webClient)),
      scheduler_(scheduler ? std::move(scheduler) : Reactive::Schedulers::ThreadPool()) {}

Reactive::Observable<std::vector<Configuration>> PlatformRemoteConfigurations::GetClientValues(
    const std::string& userId, Domain::PlatformType platform, const std::string& version,
    const std::string& country, const std::string& tag) const {
    const auto body = Json::JsonObject::Create()
                          .Add("version", version)
                          .Add("platform", std::string(Domain::WireName(platform)))
                          .Add("country", country)
                          .Add("tag", tag);
    // The status checks come before the parsing below, so an error page that is not JSON is
    // reported as a refusal and not as a JSON failure.
    auto answer = webClient_->Post(baseUrl_ + ParametersValuePath)
                      ->ReplacePathParam("gameId", gameId_)
                      ->ReplacePathParam("userId", userId)
                      ->MaxResponseBytes(MaxAnswerBytes)
                      ->SendJsonObject(body) |
                  ThrowOn(HttpStatusCode::Any400, Refusal) |
                  ThrowOn(HttpStatusCode::Any500, Refusal);
    // ObserveOn stands before Select so that the parsing runs on the scheduler too. The lambda
    // captures nothing, so it does not depend on this object still being there.
    return answer.ObserveOn(scheduler_).Select([](const HttpWebResponse& response) {
        return ReadAnswer(response.Body().OrElse(std::string()));
    });
}

std::vector<Configuration> PlatformRemoteConfigurations::ReadAnswer(std::string_view body) {
    const auto root = Json::ParseText(body, Json::RootKind::Object);
    // Read once per answer, so that the values of one list share one number format.
    const auto format = Engine::NumberFormatInfo::CurrentCulture();
    std::vector<Configuration> configurations;
    const auto& members = root.AsObject()->Members();
    configurations.reserve(members.size());
    for (const auto& [key, value] : members)
        configurations.emplace_back(key, ValueText(value, format));
    return configurations;
}

}  // namespace Norvale::Platform::RemoteConfigurations::Infrastructure
