/*
 * The objects that the adapter calls back through. Each gives its interface name to NativeProxy
 * and takes calls in Invoke, which checks the method name, reads the arguments by position and
 * answers with a NativeValue. Invoke runs on whichever thread the adapter calls from; only
 * advertising events are moved to the main thread, by OnEvent. Exceptions pass back to the caller
 * of Invoke.
 */
#include "platform/ads/android/AndroidCallbacks.h"

#include "platform/ads/android/AndroidAdapter.h"
#include "platform_if/bridge/NativeBridge.h"
#include "platform_if/bridge/NativeBridgeException.h"
#include "platform_if/log/ConsoleLog.h"

#include <string>
#include <vector>

namespace Norvale::XAds::Scripts {
namespace {

using Engine::NativeValue;
using Arguments = std::span<const NativeValue>;

// Each proxy here answers exactly one method; any other name throws before an argument is read.
void Expect(const Engine::NativeProxy& proxy, std::string_view method, std::string_view expected) {
    if (method != expected) {
        throw Engine::NativeBridgeException::NoSuchMethod(proxy.InterfaceName(), method);
    }
}

// Indexes count from 0 but messages from 1, so a missing index 2 reads "needs argument 3". The
// reference points into the caller's arguments and is valid only during the call.
const NativeValue& Argument(Arguments args, std::size_t index, std::string_view method) {
    if (index >= args.size()) {
        throw Engine::NativeBridgeException("\"" + std::string(method) + "\" needs argument " +
                                            std::to_string(index + 1));
    }
    return args[index];
}

// A text array argument; null counts as empty.
std::vector<std::string> Texts(Arguments args, std::size_t index, std::string_view method) {
    const auto& value = Argument(args, index, method);
    if (std::holds_alternative<std::monostate>(value)) return {};
    if (const auto* texts = std::get_if<std::vector<std::string>>(&value)) return *texts;
    throw Engine::NativeBridgeException("\"" + std::string(method) +
                                        "\" needs a string[] as argument " +
                                        std::to_string(index + 1));
}

// Unlike Texts, this refuses null: a value must hold a string.
std::string Text(Arguments args, std::size_t index, std::string_view method) {
    if (const auto* text = std::get_if<std::string>(&Argument(args, index, method))) return *text;
    throw Engine::NativeBridgeException(
        "\"" + std::string(method) + "\" needs a string as argument " + std::to_string(index + 1));
}

}  // namespace

AndroidAdSpaceEventCallback::AndroidAdSpaceEventCallback()
    : NativeProxy(std::string(AndroidAdapter::EventsCallback)),
      onEventChannel_(std::make_shared<Reactive::Subject<AdSpaceEvent>>()) {}

NativeValue AndroidAdSpaceEventCallback::Invoke(std::string_view method, Arguments args) {
    Expect(*this, method, "onEvent");
    const auto* event =
        std::get_if<std::shared_ptr<Engine::INativeObject>>(&Argument(args, 0, method));
    if (!event || !*event) {
        throw Engine::NativeBridgeException("\"onEvent\" needs an event object as argument 1");
    }
    // The name is fetched on the adapter's thread, during the callback. If it is not a known event
    // name, building the AdSpaceEvent throws and the channel sees nothing.
    const auto name = Engine::NativeObject(*event).Call<std::string>("getName");
    onEventChannel_->OnNext(AdSpaceEvent(name, ""));
    return std::monostate{};
}

// The channel emits on the adapter's thread; ObserveOn hands each event to the given scheduler,
// keeping their order.
Reactive::Observable<AdSpaceEvent> AndroidAdSpaceEventCallback::OnEvent(
    const Reactive::SchedulerPtr& mainThread) const {
    return onEventChannel_->AsObservable().ObserveOn(mainThread);
}

AndroidTrackingService::AndroidTrackingService(std::shared_ptr<AdTracker> tracker)
    : NativeProxy(std::string(AndroidAdapter::TrackingService)), tracker_(std::move(tracker)) {}

NativeValue AndroidTrackingService::Invoke(std::string_view method, Arguments args) {
    Expect(*this, method, "track");
    const auto name = Text(args, 0, method);
    const auto keys = Texts(args, 1, method);
    const auto values = Texts(args, 2, method);
    // Only missing values are refused; spare ones are ignored by the loop below. Null arrays count
    // as empty, so two keys with null values are 2 against 0 and are dropped, while null keys give
    // an event without properties.
    if (keys.size() > values.size()) {
        Engine::ConsoleLog::Error("The advertising event \"" + name + "\" came with " +
                                  std::to_string(keys.size()) + " keys but " +
                                  std::to_string(values.size()) + " values; it is not tracked.");
        return std::monostate{};
    }
    AdProperties properties;
    // Add throws on a repeated key, so the event is tracked with all its pairs or not at all.
    for (std::size_t i = 0; i < keys.size(); ++i) properties.Add(keys[i], values[i]);
    tracker_->Track(name, properties);
    return std::monostate{};
}

AndroidUserIdSupplier::AndroidUserIdSupplier(std::shared_ptr<AdUserIdSupplier> userIdSupplier)
    : NativeProxy(std::string(AndroidAdapter::UserIdSupplier)),
      userIdSupplier_(std::move(userIdSupplier)) {}

// The supplier runs on the adapter's calling thread, as it does for the host, tags and properties
// below, so it must not rely on being on the main thread.
NativeValue AndroidUserIdSupplier::Invoke(std::string_view method, Arguments) {
    Expect(*this, method, "supply");
    return userIdSupplier_->Execute();
}

AndroidHostSupplier::AndroidHostSupplier(std::shared_ptr<AdHostSupplier> hostSupplier)
    : NativeProxy(std::string(AndroidAdapter::HostSupplier)),
      hostSupplier_(std::move(hostSupplier)) {}

NativeValue AndroidHostSupplier::Invoke(std::string_view method, Arguments) {
    Expect(*this, method, "supply");
    return hostSupplier_->Execute();
}

AndroidTagsSupplier::AndroidTagsSupplier(std::shared_ptr<AdTagsSupplier> tagsSupplier)
    : NativeProxy(std::string(AndroidAdapter::TagsSupplier)),
      tagsSupplier_(std::move(tagsSupplier)) {}

NativeValue AndroidTagsSupplier::Invoke(std::string_view method, Arguments) {
    Expect(*this, method, "supply");
    const auto tags = tagsSupplier_->Execute();
    // Copied into a vector because NativeValue carries text arrays in that form; the order is that
    // of the supplier's collection.
    return std::vector<std::string>(tags.begin(), tags.end());
}

AndroidTrackingPropertiesSupplier::AndroidTrackingPropertiesSupplier(
    std::shared_ptr<AdTrackingPropertiesSupplier> trackingPropertiesSupplier)
    : NativeProxy(std::string(AndroidAdapter::TrackingPropertiesSupplier)),
      trackingPropertiesSupplier_(std::move(trackingPropertiesSupplier)) {}

// The properties cross the bridge as one JSON text, for example {"placement":"garage"}, built anew
// for each request.
NativeValue AndroidTrackingPropertiesSupplier::Invoke(std::string_view method, Arguments) {
    Expect(*this, method, "supply");
    // SupplierArgument makes no proxy for a null supplier; one built directly with null answers
    // with an empty set of properties.
    if (!trackingPropertiesSupplier_) return ToJsonText(AdProperties());
    return ToJsonText(trackingPropertiesSupplier_->Execute());
}

}  // namespace Norvale::XAds::Scripts
