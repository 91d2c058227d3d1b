/*
 * Routes native advertising messages to the spaces they name. OnEvent registers DoOnEvent with the
 * native side, DoOnEvent parses a message and publishes it on the channel, and each observable
 * filters that channel by its space name. The callback is static and carries no object, which is
 * why the channel is shared by the whole process.
 */
#include "platform/ads/ios/iOSAdSpaceEventCallback.h"

#include "platform/ads/ios/iOSNativeFunctions.h"
#include "platform_if/log/ConsoleLog.h"
#include "platform_if/runtime/Exceptions.h"

#include <exception>
#include <string_view>

namespace Norvale::XAds::Scripts {

System::ProcessSlot<Reactive::ReplaySubject<AdSpaceEvent>>&
iOSAdSpaceEventCallback::OnEventChannel() {
    static System::ProcessSlot<Reactive::ReplaySubject<AdSpaceEvent>> slot(
        "Norvale::XAds::Scripts::iOSAdSpaceEventCallback",
        std::make_shared<Reactive::ReplaySubject<AdSpaceEvent>>());
    return slot;
}

Reactive::Observable<AdSpaceEvent> iOSAdSpaceEventCallback::OnEvent() const {
    iOSNative::Current()->AdsSpaceOnEvent(name_, &DoOnEvent);
    // The filter holds its own copy of the name, so the observable may outlive this object, as it
    // does when iOSAdSpace::AttachEvents calls OnEvent on a temporary.
    return OnEventChannel().Current()->AsObservable().Where(
        [name = name_](const AdSpaceEvent& event) { return event.GetSpace() == name; });
}

void iOSAdSpaceEventCallback::DoOnEvent(const char* message) {
    // Null becomes empty text, which has no separator and so ends in the logged error.
    const std::string_view text = message ? message : "";
    try {
        const auto separator = text.find('|');
        if (separator == std::string_view::npos) {
            throw System::FormatException("no \"|\" between the event type and the space");
        }
        const auto rest = text.substr(separator + 1);
        // The space ends at a second "|", if there is one: "Show|home|x" gives type Show and space
        // "home".
        AdSpaceEvent event(text.substr(0, separator), std::string(rest.substr(0, rest.find('|'))));
        OnEventChannel().Current()->OnNext(event);
    } catch (const std::exception& error) {
        Engine::ConsoleLog::Error("The advertising event \"" + std::string(text) +
                                  "\" was not understood: " + error.what());
    }
}

}  // namespace Norvale::XAds::Scripts
