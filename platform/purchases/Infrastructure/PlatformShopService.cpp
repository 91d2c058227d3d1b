/*
 * Turns the shop's operations into HTTP requests and the platform's refusal statuses into domain
 * exceptions. A purchase or an exchange builds its JSON body inside the stream, sends it and
 * reduces the answer to a single unit, so callers learn only of success or of a typed failure. The
 * catalogue answer is moved to the scheduler and parsed there. PurchaseBody picks the members to
 * send by the payload's concrete type.
 */
#include "platform/purchases/Infrastructure/PlatformShopService.h"

#include "core/json/JsonArray.h"
#include "core/json/JsonObject.h"
#include "platform/purchases/Domain/Errors.h"
#include "platform/purchases/Infrastructure/Dtos/ProductJsonObject.h"
#include "platform/purchases/Infrastructure/Payload/Payloads.h"
#include "platform_if/rx/TimeSources.h"
#include "toolkit/web/HttpReactiveExtensions.h"

namespace Norvale::Platform::Purchases::Infrastructure {

using Domain::Errors::InsufficientFoundsException;
using Domain::Errors::InvalidPurchaseReceiptException;
using Domain::Errors::ProductNotFoundException;
using Domain::Errors::PurchaseAlreadyProcessedException;
using Domain::Errors::UnexpectedPurchaseException;
using Reactive::Observable;
using Reactive::Unit;
using Web::Client::HttpWebResponse;
using Web::Client::Error::HttpWebResponseError;
using Web::Client::ReactiveExtensions::ThrowOn;

namespace {

// For exceptions that need no details: the response is ignored and E is built with its default
// constructor. A failure that carries data needs its own lambda, as status 603 does below.
template <class E>
auto Raise() {
    return [](const HttpWebResponseError&) { return E(); };
}

// Drops the answer's content, since a successful status is all that callers need.
Observable<Unit> Ignoring(const Observable<HttpWebResponse>& answer) {
    return answer.Select([](const HttpWebResponse&) { return Unit{}; });
}

}  // namespace

// The scheduler is tested for null before it is moved from, so the fallback is chosen correctly.
PlatformShopService::PlatformShopService(std::string apiUrl, std::string gameId,
                                         std::shared_ptr<Web::Client::IWebClient> webClient,
                                         Reactive::SchedulerPtr scheduler)
    : apiUrl_(std::move(apiUrl)),
      gameId_(std::move(gameId)),
      webClient_(std::move(webClient)),
      scheduler_(scheduler ? std::move(scheduler) : Reactive::Schedulers::ThreadPool()) {}

// ObserveOn stands before Select so that parsing runs on the scheduler and not on the thread that
// delivered the answer. An answer without a body is passed on as empty text and takes the same
// path as any other body.
Observable<std::vector<Domain::Product>> PlatformShopService::GetProducts() {
    return webClient_->Get(apiUrl_ + ProductResource)
        ->ReplacePathParam("gameId", gameId_)
        ->Send()
        .ObserveOn(scheduler_)
        .Select([](const HttpWebResponse& response) {
            return ReadCatalogue(response.Body().OrElse(std::string()));
        });
}

Observable<Unit> PlatformShopService::Purchase(
    const std::string& userId, std::shared_ptr<const Domain::InAppPurchasePayload> payload) {
    auto request = webClient_->Post(apiUrl_ + InAppPurchaseResources)
                       ->ReplacePathParam("gameId", gameId_)
                       ->ReplacePathParam("userId", userId);
    // The null check is made inside the stream, so a missing payload reaches the subscriber as an
    // error instead of being thrown at the caller. Nothing is sent in that case, and the steps
    // below can rely on the payload being there.
    return Reactive::Start([payload] {
               if (!payload) throw Domain::Errors::InvalidPayloadException();
               return PurchaseBody(*payload);
           })
        .SelectMany([request, payload](const std::string& body) {
            // The lambda holds the payload as well as the request, because status 603 reports the
            // product id and the price, and the answer may come long after the caller has let go
            // of its own pointer.
            return Ignoring(request->SendJson(body)) |
                   ThrowOn(400, Raise<InsufficientFoundsException>()) |
                   ThrowOn(601, Raise<UnexpectedPurchaseException>()) |
                   ThrowOn(602, Raise<ProductNotFoundException>()) |
                   ThrowOn(603,
                           [payload](const HttpWebResponseError&) {
                               return InvalidPurchaseReceiptException(payload->ProductId(),
                                                                      payload->Price());
                           }) |
                   ThrowOn(604, Raise<PurchaseAlreadyProcessedException>());
        });
}

Observable<Unit> PlatformShopService::Exchange(const std::string& userId,
                                               const std::string& productId,
                                               const std::string& paymentMethodId) {
    auto request = webClient_->Post(apiUrl_ + ExchangeResources)
                       ->ReplacePathParam("gameId", gameId_)
                       ->ReplacePathParam("userId", userId);
    return Reactive::Start([productId, paymentMethodId] {
               return Json::JsonObject::Create()
                   .Add("productId", productId)
                   .Add("paymentMethodId", paymentMethodId)
                   .ToString();
           })
        .SelectMany([request](const std::string& body) {
            // Both 400 and 605 end as InsufficientFoundsException here. There are no entries for
            // 603 and 604, which concern receipts, and an exchange sends none.
            return Ignoring(request->SendJson(body)) |
                   ThrowOn(400, Raise<InsufficientFoundsException>()) |
                   ThrowOn(601, Raise<UnexpectedPurchaseException>()) |
                   ThrowOn(602, Raise<ProductNotFoundException>()) |
                   ThrowOn(605, Raise<InsufficientFoundsException>());
        });
}

// One unreadable product fails the whole call: the exception leaves the loop and the products read
// so far are discarded, so callers do not get a partial catalogue.
std::vector<Domain::Product> PlatformShopService::ReadCatalogue(std::string_view body) {
    std::vector<Domain::Product> products;
    for (const auto& product : Json::JsonArray<Json::JsonObject>::FromJson(body))
        products.push_back(Dtos::ProductJsonObject(product).GetProduct());
    return products;
}

// The two ids are sent for each known kind. A Google Play payload adds its receipt and signature,
// an Apple payload its receipt alone, and a VantaStorePayload nothing: for "coins" and "coins_100"
// its body is {"productId":"coins","storeProductId":"coins_100"}. A new payload kind needs a
// branch here, or it ends in the exception.
std::string PlatformShopService::PurchaseBody(const Domain::InAppPurchasePayload& payload) {
    auto body = Json::JsonObject::Create()
                    .Add("productId", payload.ProductId())
                    .Add("storeProductId", payload.StoreProductId());
    if (const auto* google = dynamic_cast<const Payload::GooglePlayPayload*>(&payload)) {
        body.Add("receipt", google->Receipt()).Add("signature", google->Signature());
    } else if (const auto* apple = dynamic_cast<const Payload::ApplePayload*>(&payload)) {
        body.Add("receipt", apple->Receipt());
    } else if (dynamic_cast<const Payload::VantaStorePayload*>(&payload) == nullptr) {
        // Reached only when all three casts have failed. Purchase calls this inside its stream, so
        // there the exception arrives as the stream's error.
        throw Domain::Errors::InvalidPayloadException();
    }
    return body.ToString();
}

}  // namespace Norvale::Platform::Purchases::Infrastructure
