#pragma once
// The server inventory from the product-line API: GET "/users/<user id>/inventory" through the
// product-line gateway (cookie, one re-login on 403). Any failure (no stored account, network,
// HTTP error, a body that is not {"right_answers": <64-bit whole number>}) is reported with the
// error popup, and the stream ends without a value.

#include "app/di/Constructors.h"
#include "app/shared/account/UserIdProvider.h"
#include "app/shared/errors/ErrorReporter.h"
#include "app/shared/gateways/HttpHalvorsteadApiGateway.h"
#include "economy/inventory/Core/Services/InventoryGateway.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <tuple>

namespace Norvale::Features::Inventory::Infrastructure {

class HttpInventoryGateway final : public Core::Services::InventoryGateway {
  public:
    using Constructors = std::tuple<
        Application::Ctor<Application::HttpHalvorsteadApiGateway, Application::UserIdProvider,
                          Application::Errors::ErrorReporter>>;
    HttpInventoryGateway(std::shared_ptr<Application::HttpHalvorsteadApiGateway> gateway,
                         std::shared_ptr<Application::UserIdProvider> userIdProvider,
                         std::shared_ptr<Application::Errors::ErrorReporter> errorReporter);

    // The path and the account are read when the stream is subscribed.
    Reactive::Observable<Application::UserInventory> GetUserInventory() override;
    Reactive::Observable<Core::Domain::InventoryItems> Get() override;

    // {"right_answers": value} of a body; throws the JSON reader's error for any other body.
    static Core::Domain::InventoryItems ReadBody(std::string_view body);

    // An inventory answer holds a handful of counts.
    static constexpr std::size_t MaxAnswerBytes = 64 * 1024;

  private:
    std::shared_ptr<Application::HttpHalvorsteadApiGateway> gateway_;
    std::shared_ptr<Application::UserIdProvider> userIdProvider_;
    std::shared_ptr<Application::Errors::ErrorReporter> errorReporter_;
};

}  // namespace Norvale::Features::Inventory::Infrastructure
