#pragma once
// Plays an animation's clip as a stream that ends at the clip's end.
//
//   VantaRxExtensions::PlayAsObservable(animation, "Open").Subscribe([](Reactive::Unit) {
//   ShowContent();
//   });

#include "platform_if/animation/Animation.h"
#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Unit.h"

#include <memory>
#include <string>

namespace Norvale::VantaReactiveX::VantaRxExtensions {

// Nothing plays before the result is subscribed. The clip is the first of `source`'s clips, in
// its own order, whose name equals `clipName` exactly; when there is none the stream yields one
// unit at once and completes, and nothing starts or stops.
Reactive::Observable<Reactive::Unit> PlayAsObservable(
    const std::shared_ptr<Animation::Animation>& source, const std::string& clipName);

}  // namespace Norvale::VantaReactiveX::VantaRxExtensions
