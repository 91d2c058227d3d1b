#pragma once
// A button's clicks thinned to the first of each burst, so that a quick double tap starts one
// action. The interval is measured on the main-thread scheduler; the stream never completes.
//
//   auto play = ButtonExtensions::OnClickThrottleFirst(playButton).Subscribe([&](Rx::Unit) { ...
//   });

#include "platform_if/rx/Rx.h"
#include "platform_if/ui/Button.h"

#include <memory>

namespace Norvale::VantaReactiveX::ButtonExtensions {

// The first click of each 1-second window.
::Rx::Observable<::Rx::Unit> OnClickThrottleFirst(const std::shared_ptr<UI::Button>& button);
::Rx::Observable<::Rx::Unit> OnClickThrottleFirst(const std::shared_ptr<UI::Button>& button,
                                                  float seconds);
::Rx::Observable<::Rx::Unit> OnClickThrottleFirst(const std::shared_ptr<UI::Button>& button,
                                                  ::Rx::Duration timeSpan);

}  // namespace Norvale::VantaReactiveX::ButtonExtensions
