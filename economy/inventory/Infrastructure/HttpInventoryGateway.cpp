/*
 * Turns one GET into an inventory with a single booster entry. Get makes the request and passes
 * the answer to ReadBody, and GetUserInventory wraps what Get delivers. The reporting step stands
 * last in Get's chain, so it covers a missing account, a failed request and an unreadable body
 * alike.
 */
#include "economy/inventory/Infrastructure/HttpInventoryGateway.h"

#include "app/shared/errors/ErrorReporterEx.h"
#include "app/shared/values/NotSignedIn.h"
#include "core/json/JsonObject.h"
#include "core/json/JsonText.h"
#include "economy/inventory/Core/Domain/Currency.h"
#include "economy/inventory/Infrastructure/UserInventoryDTO.h"

#include <string>
#include <utility>

namespace Norvale::Features::Inventory::Infrastructure {

HttpInventoryGateway::HttpInventoryGateway(
    std::shared_ptr<Application::HttpHalvorsteadApiGateway> gateway,
    std::shared_ptr<Application::UserIdProvider> userIdProvider,
    std::shared_ptr<Application::Errors::ErrorReporter> errorReporter)
    : gateway_(std::move(gateway)),
      userIdProvider_(std::move(userIdProvider)),
      errorReporter_(std::move(errorReporter)) {}

Reactive::Observable<Application::UserInventory> HttpInventoryGateway::GetUserInventory() {
    return Get().Select([](const Core::Domain::InventoryItems& items) {
        return Application::UserInventory(items);
    });
}

Reactive::Observable<Core::Domain::InventoryItems> HttpInventoryGateway::Get() {
    // The lambda holds the shared services and not this, so the stream can outlive the gateway
    // object.
    auto request = Reactive::Defer([gateway = gateway_, userIdProvider = userIdProvider_] {
        // Inside Defer, a missing account becomes an error of the stream, which is reported,
        // instead of an exception thrown at Get's caller.
        const auto userId = Application::RequireSignedIn(userIdProvider->GetId());
        return gateway->Get("/users/" + std::to_string(userId.Id()) + "/inventory", MaxAnswerBytes)
            .Select([](const Web::Client::HttpWebResponse& response) {
                return ReadBody(response.Body().OrElse(std::string()));
            });
    });
    return std::move(request) |
           Application::Errors::ErrorReporterEx::ReportHttpErrors(errorReporter_);
}

Core::Domain::InventoryItems HttpInventoryGateway::ReadBody(std::string_view body) {
    const auto dto = Json::Decode<UserInventoryDTO>(Json::ParseText(body, Json::RootKind::Object));
    Core::Domain::InventoryItems items;
    // Added even when the count is 0, so the body {} gives one entry, right_answers=0.
    items.Add(Core::Domain::Currency::Booster, dto.RightAnswers);
    return items;
}

}  // namespace Norvale::Features::Inventory::Infrastructure
