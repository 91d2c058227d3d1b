#include "core/rx/ButtonExtensions.h"

#include "platform_if/rx/Sources.h"

namespace Norvale::VantaReactiveX::ButtonExtensions {

Rx::Observable<Rx::Unit> OnClickAsObservable(const std::shared_ptr<UI::Button>& button) {
    return Rx::Create<Rx::Unit>(
        [weak = std::weak_ptr<UI::Button>(button)](const Rx::ObserverPtr<Rx::Unit>& observer) {
            const auto target = weak.lock();
            if (!Scene::IsAlive(target)) return Rx::Disposable::Empty();
            const auto token =
                target->OnClick().AddListener([observer] { observer->OnNext(Rx::Unit{}); });
            return Rx::Disposable::Create([weak, token] {
                if (const auto alive = weak.lock()) alive->OnClick().RemoveListener(token);
            });
        });
}

Rx::Observable<Rx::Unit> OnClickThrottleFirst(const std::shared_ptr<UI::Button>& button) {
    return OnClickThrottleFirst(button, Rx::Seconds(1));
}

Rx::Observable<Rx::Unit> OnClickThrottleFirst(const std::shared_ptr<UI::Button>& button,
                                              float seconds) {
    return OnClickThrottleFirst(button, Rx::Seconds(seconds));
}

Rx::Observable<Rx::Unit> OnClickThrottleFirst(const std::shared_ptr<UI::Button>& button,
                                              Rx::Duration timeSpan) {
    return OnClickAsObservable(button).ThrottleFirst(timeSpan);
}

}  // namespace Norvale::VantaReactiveX::ButtonExtensions
