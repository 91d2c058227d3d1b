#pragma once
// A button's clicks as a stream, and the same stream thinned to the first click of each burst so
// that a quick double tap starts one action.
//
//   auto handle = ButtonExtensions::OnClickThrottleFirst(playButton).Subscribe([](Reactive::Unit) {
//   Play(); });
//
// The interval is measured on the default scheduler of time-based operators (the main thread's,
// on the host's clock). The streams never complete on their own; disposing the subscription
// removes its listener from the button.

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Scheduler.h"
#include "platform_if/rx/Unit.h"
#include "platform_if/ui/Button.h"

#include <memory>

namespace Norvale::VantaReactiveX::ButtonExtensions {

// One unit per click of the button, for as long as the subscription lives. The stream does not
// keep the button alive; a button already destroyed when subscribed delivers nothing.
Reactive::Observable<Reactive::Unit> OnClickAsObservable(const std::shared_ptr<UI::Button>& button);

// The first click, then no click until one second has passed since it.
Reactive::Observable<Reactive::Unit> OnClickThrottleFirst(
    const std::shared_ptr<UI::Button>& button);
Reactive::Observable<Reactive::Unit> OnClickThrottleFirst(const std::shared_ptr<UI::Button>& button,
                                                          float seconds);
Reactive::Observable<Reactive::Unit> OnClickThrottleFirst(const std::shared_ptr<UI::Button>& button,
                                                          Reactive::Duration timeSpan);

}  // namespace Norvale::VantaReactiveX::ButtonExtensions
