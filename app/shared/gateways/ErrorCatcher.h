#pragma once
// Stream operators over an HTTP failure of one exact status; every other failure and every value
// pass unchanged.
//
//   ErrorCatcher::CatchHttpError(send, 403, [&](const HttpWebResponseError&) { return resend; });

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Sources.h"
#include "toolkit/web/HttpReactiveExtensions.h"
#include "toolkit/web/WebErrors.h"

#include <exception>
#include <utility>

namespace Norvale::Application::ErrorCatcher {

// On an HttpWebResponseError of exactly `statusCode`, continues with errorHandler(error).
template <class T, class F>
Reactive::Observable<T> CatchHttpError(const Reactive::Observable<T>& observable, int statusCode,
                                       F errorHandler) {
    return observable.Catch(
        [statusCode](const std::exception_ptr& error) {
            const auto* httpError = Web::Client::ReactiveExtensions::Detail::AsHttpError(error);
            return httpError != nullptr && httpError->StatusCode() == statusCode;
        },
        [errorHandler = std::move(errorHandler)](const std::exception_ptr& error) {
            try {
                return Reactive::Observable<T>(
                    errorHandler(*Web::Client::ReactiveExtensions::Detail::AsHttpError(error)));
            } catch (...) {
                return Reactive::Throw<T>(std::current_exception());
            }
        });
}

// An HttpWebResponseError of exactly `statusCode` becomes errorMapper(error), an exception object.
template <class T, class F>
Reactive::Observable<T> RethrowHttpError(const Reactive::Observable<T>& observable, int statusCode,
                                         F errorMapper) {
    return CatchHttpError(
        observable, statusCode,
        [errorMapper =
             std::move(errorMapper)](const Web::Client::Error::HttpWebResponseError& error) {
            return Reactive::Throw<T>(std::make_exception_ptr(errorMapper(error)));
        });
}

}  // namespace Norvale::Application::ErrorCatcher
