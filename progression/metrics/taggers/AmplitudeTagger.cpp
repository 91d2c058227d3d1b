/*
 * Forwards analytics calls to the Amplitude SDK. The constructor sets up the SDK instance,
 * AddEventProvider hooks the adapter to a provider, and events, revenue and user updates then
 * arrive as callbacks and are passed on.
 */
#include "progression/metrics/taggers/AmplitudeTagger.h"

#include "platform/analytics/tagger/UserInfo.h"
#include "progression/metrics/taggers/SdkValues.h"

namespace Norvale::Analytics::Taggers {

AmplitudeTagger::AmplitudeTagger(const std::string& apiKey)
    : amplitude_(Engine::Amplitude::Instance()) {
    amplitude_->TrackSessionEvents(true);
    amplitude_->SetLogging(true);
    amplitude_->Init(apiKey);
}

void AmplitudeTagger::AddEventProvider(IEventProvider& provider) {
    // The adapter must already be owned by a shared_ptr, or shared_from_this throws
    // std::bad_weak_ptr; a call from the constructor would fail the same way. The copy in the
    // lambda keeps the adapter alive as long as the provider holds the callback.
    const auto self = shared_from_this();
    provider.RegisterRevenueTagger(self);
    provider.RegisterTagger(self);
    provider.OnUserInfoUpdate([self](UserInfo& userInfo) { self->UpdateUserInfo(userInfo); });
}

void AmplitudeTagger::TagEvent(const std::string& eventKey, const Properties& properties) {
    amplitude_->LogEvent(eventKey, ToSdkValues(properties));
}

void AmplitudeTagger::RevenueTagEvent(const RevenueProperties& revenue) {
    // A receipt without its signature takes the short form and is dropped.
    if (revenue.Receipt.HasValue() && revenue.ReceiptSignature.HasValue()) {
        amplitude_->LogRevenue(revenue.ProductId, revenue.Quantity, revenue.Price,
                               revenue.Receipt.Value(), revenue.ReceiptSignature.Value());
    } else {
        amplitude_->LogRevenue(revenue.ProductId, revenue.Quantity, revenue.Price);
    }
}

void AmplitudeTagger::UpdateUserInfo(UserInfo& userInfo) {
    amplitude_->SetUserId(userInfo.Id());
    amplitude_->SetUserProperties(ToSdkValues(*userInfo.Properties()));
}

}  // namespace Norvale::Analytics::Taggers
