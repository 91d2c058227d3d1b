#pragma once
// A busy indicator that streams run under: Begin when one starts, End when it ends. Begin and End
// come in pairs; an End without its Begin leaves the count below zero.

#include "platform_if/rx/Rx.h"

namespace Norvale::Application::SharedUI {

class LoaderView {
  public:
    virtual ~LoaderView() = default;

    // The stream as it is to run under the indicator. The one indicator of the game runs it
    // unchanged; a member template cannot be overridden, so this is the place to decorate.
    template <class T>
    Reactive::Observable<T> SetupObservable(Reactive::Observable<T> source) {
        return source;
    }
    // One more stream runs under the indicator.
    virtual void Begin() = 0;
    // One stream less.
    virtual void End() = 0;
};

}  // namespace Norvale::Application::SharedUI
