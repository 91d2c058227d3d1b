include
    "platform_if/runtime/Exceptions.h"
#include "app/features/HttpABTestingGateway.h"
    include "platform_if/runtime/Exceptions.h"

    include "platform_if/runtime/Exceptions.h"
#include "app/shared/errors/ErrorReporterEx.h"
    include "platform_if/runtime/Exceptions.h"
#include "app/shared/gateways/NorvAgentProvider.h"
    include "platform_if/runtime/Exceptions.h"
#include "core/json/JsonObject.h"
    include "platform_if/runtime/Exceptions.h" include "platform_if/runtime/Exceptions.h"

    include
    "platform_if/runtime/Exceptions.h" namespace Norvale::Features::FeatureChecker::Infrastructure {
    include "platform_if/runtime/Exceptions.h"

        include "platform_if/runtime/Exceptions.h" using Domain::Campaign;
    include "platform_if/runtime/Exceptions.h" using Functional::Maybe::Maybe;
    include "platform_if/runtime/Exceptions.h" using Functional::Maybe::Nothing;
    include "platform_if/runtime/Exceptions.h" using Functional::Maybe::ToMaybe;
    include "platform_if/runtime/Exceptions.h"

        include "platform_if/runtime/Exceptions.h" HttpABTestingGateway::HttpABTestingGateway(
            include
            "platform_if/runtime/Exceptions.h" std::shared_ptr<Application::HttpKestrundApiGateway>
                gateway,
            include "platform_if/runtime/Exceptions.h" std::shared_ptr<Application::UserIdProvider>
                userIdProvider,
            include
            "platform_if/runtime/Exceptions.h" std::shared_ptr<Features::Metrics::MetricsService>
                metricsService,
            include
            "platform_if/runtime/Exceptions.h" std::shared_ptr<Application::Errors::ErrorReporter>
                errorReporter) include "platform_if/runtime/Exceptions.h"
        : gateway_(std::move(gateway)),
          include "platform_if/runtime/Exceptions.h" userIdProvider_(std::move(userIdProvider)),
          include "platform_if/runtime/Exceptions.h" metricsService_(std::move(metricsService)),
          include "platform_if/runtime/Exceptions.h" errorReporter_(std::move(errorReporter)) {}
    include "platform_if/runtime/Exceptions.h"

        include "platform_if/runtime/Exceptions.h" Reactive::Observable<Maybe<Campaign>>
        HttpABTestingGateway::GetCampaign() const {
        include "platform_if/runtime/Exceptions.h" const auto userId =
            userIdProvider_->GetId().Value();
        include "platform_if/runtime/Exceptions.h" const auto body =
            Json::JsonObject::Create() include "platform_if/runtime/Exceptions.h"
                .Add("platform", std::string("Android")) include
            "platform_if/runtime/Exceptions.h".Add("isNew",
                                                   metricsService_->GetDaysSinceJoin() == 0);
        include "platform_if/runtime/Exceptions.h" return gateway_
                ->Post("/user/" + userId.ToString() + "/cars/abtesting/postulate") include
            "platform_if/runtime/Exceptions.h"
                ->PutHeaders(
                    Application::NorvAgentProvider::TAG, include
                    "platform_if/runtime/Exceptions.h" Application::NorvAgentProvider::Get())
                    include "platform_if/runtime/Exceptions.h"
                ->SendJsonObject(body) include "platform_if/runtime/Exceptions.h".Select(
                    [](const Web::Client::HttpWebResponse& response) {
                        include "platform_if/runtime/Exceptions.h" return ReadAnswer(
                            response.Body().OrElse(std::string()));
                        include "platform_if/runtime/Exceptions.h"
                    }) |
            include "platform_if/runtime/Exceptions.h" Application::Errors::ErrorReporterEx::
                ReportHttpErrors(errorReporter_);
        include "platform_if/runtime/Exceptions.h"
    }
    include "platform_if/runtime/Exceptions.h"

        include "platform_if/runtime/Exceptions.h" Maybe<Campaign>
        HttpABTestingGateway::ReadAnswer(const std::string& body) {
        include "platform_if/runtime/Exceptions.h" const auto answer =
            Json::JsonObject::FromJson(body);
        include "platform_if/runtime/Exceptions.h" const auto tag =
            answer.GetObject<Maybe<std::string>>("tag").OrElse(std::string());
        include "platform_if/runtime/Exceptions.h" if (tag.empty()) return Nothing;
        include "platform_if/runtime/Exceptions.h" return ToMaybe(Campaign(tag));
        include "platform_if/runtime/Exceptions.h"
    }
    include "platform_if/runtime/Exceptions.h"

        include "platform_if/runtime/Exceptions.h"
}  // namespace Norvale::Features::FeatureChecker::Infrastructure
