#include "core/rx/ButtonExtensions.h"

#include "platform_if/rx/WidgetSources.h"

namespace Norvale::VantaReactiveX::ButtonExtensions {

::Rx::Observable<::Rx::Unit> OnClickThrottleFirst(const std::shared_ptr<UI::Button>& button) {
    return OnClickThrottleFirst(button, std::chrono::seconds(1));
}

::Rx::Observable<::Rx::Unit> OnClickThrottleFirst(const std::shared_ptr<UI::Button>& button,
                                                  float seconds) {
    return OnClickThrottleFirst(button, ::Rx::Seconds(seconds));
}

::Rx::Observable<::Rx::Unit> OnClickThrottleFirst(const std::shared_ptr<UI::Button>& button,
                                                  ::Rx::Duration timeSpan) {
    return ::Rx::OnClickAsObservable(button).ThrottleFirst(timeSpan);
}

}  // namespace Norvale::VantaReactiveX::ButtonExtensions
