#include "app/features/HttpABTestingGateway.h"

#include "app/features/Campaign.h"
#include "app/shared/errors/ErrorReporterEx.h"
#include "app/shared/gateways/NorvAgentProvider.h"
#include "app/shared/values/NotSignedIn.h"
#include "core/json/JsonObject.h"

namespace Norvale::Features::FeatureChecker::Infrastructure {

using Domain::Campaign;
using Functional::Maybe::Maybe;
using Functional::Maybe::Nothing;
using Functional::Maybe::ToMaybe;

HttpABTestingGateway::HttpABTestingGateway(
    std::shared_ptr<Application::HttpKestrundApiGateway> gateway,
    std::shared_ptr<Application::UserIdProvider> userIdProvider,
    std::shared_ptr<Features::Metrics::MetricsService> metricsService,
    std::shared_ptr<Application::Errors::ErrorReporter> errorReporter)
    : gateway_(std::move(gateway)),
      userIdProvider_(std::move(userIdProvider)),
      metricsService_(std::move(metricsService)),
      errorReporter_(std::move(errorReporter)) {}

Reactive::Observable<Maybe<Campaign>> HttpABTestingGateway::GetCampaign() const {
    const auto userId = Application::RequireSignedIn(userIdProvider_->GetId());
    const auto body = Json::JsonObject::Create()
                          .Add("platform", std::string("Android"))
                          .Add("isNew", metricsService_->GetDaysSinceJoin() == 0);
    return gateway_->Post("/user/" + userId.ToString() + "/cars/abtesting/postulate")
               ->PutHeaders(Application::NorvAgentProvider::TAG,
                            Application::NorvAgentProvider::Get())
               ->MaxResponseBytes(MaxAnswerBytes)
               ->SendJsonObject(body)
               .Select([](const Web::Client::HttpWebResponse& response) {
                   return ReadAnswer(response.Body().OrElse(std::string()));
               }) |
           Application::Errors::ErrorReporterEx::ReportHttpErrors(errorReporter_);
}

Maybe<Campaign> HttpABTestingGateway::ReadAnswer(const std::string& body) {
    const auto answer = Json::JsonObject::FromJson(body);
    const auto tag = answer.GetObject<Maybe<std::string>>("tag").OrElse(std::string());
    if (tag.empty()) return Nothing;
    return ToMaybe(Campaign(tag));
}

}  // namespace Norvale::Features::FeatureChecker::Infrastructure
