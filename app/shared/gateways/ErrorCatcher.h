#pragma once
// Pipe operators over an HTTP failure of one exact status (no Any400/Any500 selectors here);
// every other failure and every value pass unchanged.
//
//   auto guarded = send | ErrorCatcher::CatchHttpError(403, [&](const HttpWebResponseError&) {
//                      return reLogin->RefreshToken().SelectMany(resend);
//                  });

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Pipe.h"
#include "platform_if/rx/Sources.h"
#include "toolkit/web/HttpReactiveExtensions.h"
#include "toolkit/web/WebErrors.h"

#include <exception>
#include <utility>

namespace Norvale::Application::ErrorCatcher {

// `source | CatchHttpError(status, handler)`: on an HttpWebResponseError of exactly `status`,
// continues with handler(error); the source is not subscribed again.
template <class F>
struct CatchHttpErrorOperator {
    int statusCode;
    F errorHandler;

    template <class T>
    Reactive::Observable<T> operator()(Reactive::Observable<T> source) && {
        using Web::Client::ReactiveExtensions::Detail::AsHttpError;
        return source.Catch(
            [statusCode = statusCode](const std::exception_ptr& error) {
                const auto* httpError = AsHttpError(error);
                return httpError != nullptr && httpError->StatusCode() == statusCode;
            },
            [errorHandler = std::move(errorHandler)](const std::exception_ptr& error) {
                try {
                    return Reactive::Observable<T>(errorHandler(*AsHttpError(error)));
                } catch (...) {
                    return Reactive::Throw<T>(std::current_exception());
                }
            });
    }
};

template <class F>
CatchHttpErrorOperator<F> CatchHttpError(int statusCode, F errorHandler) {
    return {statusCode, std::move(errorHandler)};
}

// `source | RethrowHttpError(status, mapper)`: an HttpWebResponseError of exactly `status`
// becomes mapper(error), an exception object the result fails with.
template <class F>
struct RethrowHttpErrorOperator {
    int statusCode;
    F errorMapper;

    template <class T>
    Reactive::Observable<T> operator()(Reactive::Observable<T> source) && {
        return std::move(source) |
               CatchHttpError(
                   statusCode, [errorMapper = std::move(errorMapper)](
                                   const Web::Client::Error::HttpWebResponseError& error) {
                       return Reactive::Throw<T>(std::make_exception_ptr(errorMapper(error)));
                   });
    }
};

template <class F>
RethrowHttpErrorOperator<F> RethrowHttpError(int statusCode, F errorMapper) {
    return {statusCode, std::move(errorMapper)};
}

}  // namespace Norvale::Application::ErrorCatcher
