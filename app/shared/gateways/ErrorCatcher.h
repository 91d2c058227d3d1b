#pragma once
// The game's names for the web client's status operators: pipe operators over an HTTP failure
// of the given status (a real status matches only itself); every other failure and every value
// pass unchanged.
//
//   auto guarded = send | ErrorCatcher::CatchHttpError(403, [&](const HttpWebResponseError&) {
//                      return reLogin->RefreshToken().SelectMany(resend);
//                  });

#include "toolkit/web/HttpReactiveExtensions.h"

#include <utility>

namespace Norvale::Application::ErrorCatcher {

// `source | CatchHttpError(status, handler)`: on an HttpWebResponseError of `status`, continues
// with handler(error); the source is not subscribed again.
template <class F>
auto CatchHttpError(int statusCode, F errorHandler) {
    return Web::Client::ReactiveExtensions::CatchHttpError(statusCode, std::move(errorHandler));
}

// `source | RethrowHttpError(status, mapper)`: an HttpWebResponseError of `status` becomes
// mapper(error), the exception the result fails with.
template <class F>
auto RethrowHttpError(int statusCode, F errorMapper) {
    return Web::Client::ReactiveExtensions::ThrowOn(statusCode, std::move(errorMapper));
}

}  // namespace Norvale::Application::ErrorCatcher
