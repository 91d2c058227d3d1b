/*
 * Turns a button's click event into a stream; the throttled overloads all reduce to the one taking
 * a Duration, which filters that stream.
 */
#include "core/rx/ButtonExtensions.h"

#include "platform_if/rx/Sources.h"

namespace Norvale::VantaReactiveX::ButtonExtensions {

Reactive::Observable<Reactive::Unit> OnClickAsObservable(
    const std::shared_ptr<UI::Button>& button) {
    return Reactive::Create<Reactive::Unit>(
        [weak = std::weak_ptr<UI::Button>(button)](
            const Reactive::ObserverPtr<Reactive::Unit>& observer) {
            // The button is looked up at subscription, not when the stream is made. If it is gone,
            // the observer gets neither a value nor a completion, just an empty handle.
            const auto target = weak.lock();
            if (!Scene::IsAlive(target)) return Reactive::Disposable::Empty();
            // The listener holds the observer, and its handle is returned as the subscription.
            return target->OnClick().AddListener(
                [observer] { observer->OnNext(Reactive::Unit{}); });
        });
}

Reactive::Observable<Reactive::Unit> OnClickThrottleFirst(
    const std::shared_ptr<UI::Button>& button) {
    return OnClickThrottleFirst(button, Reactive::Seconds(1));
}

Reactive::Observable<Reactive::Unit> OnClickThrottleFirst(const std::shared_ptr<UI::Button>& button,
                                                          float seconds) {
    // Seconds() yields a Duration, which selects the overload below; passing the float itself
    // would call this one again.
    return OnClickThrottleFirst(button, Reactive::Seconds(seconds));
}

Reactive::Observable<Reactive::Unit> OnClickThrottleFirst(const std::shared_ptr<UI::Button>& button,
                                                          Reactive::Duration timeSpan) {
    return OnClickAsObservable(button).ThrottleFirst(timeSpan);
}

}  // namespace Norvale::VantaReactiveX::ButtonExtensions
