#pragma once
// Stream operators that react to an HttpWebResponseError by its status. A selector is a status,
// or Any400 (400 to 499) or Any500 (500 and above). The first operator in a chain whose selector
// matches decides; every other failure and every value pass unchanged.
//
//   auto guarded = request->Send() | ThrowOn(403, [](const Error::HttpWebResponseError&) {
//                      return LoginExpired();
//                  });

#include "platform_if/rx/Observable.h"
#include "platform_if/rx/Pipe.h"
#include "platform_if/rx/Sources.h"
#include "toolkit/web/HttpStatusCode.h"
#include "toolkit/web/WebErrors.h"

#include <exception>
#include <type_traits>

namespace Norvale::Web::Client::ReactiveExtensions {

// Whether `selector` selects `status`.
constexpr bool SelectsStatus(int selector, int status) {
    if (selector == static_cast<int>(HttpStatusCode::Any500)) return status >= 500;
    if (selector == static_cast<int>(HttpStatusCode::Any400)) return status >= 400 && status < 500;
    return status == selector;
}

namespace Detail {

// The HTTP failure inside `error`, or null for any other failure.
inline const Error::HttpWebResponseError* AsHttpError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Error::HttpWebResponseError& httpError) {
        return &httpError;
    } catch (...) {
        return nullptr;
    }
}

}  // namespace Detail

// `source | CatchHttpError(status, handler)`: on a selected HttpWebResponseError, continues with
// handler(error): its values, end or failure become the result's. The source is never subscribed
// again.
template <class F>
struct CatchHttpErrorOperator {
    int statusCode;
    F errorHandler;

    template <class T>
    Reactive::Observable<T> operator()(Reactive::Observable<T> source) && {
        return source.Catch(
            [statusCode = statusCode](const std::exception_ptr& error) {
                const auto* httpError = Detail::AsHttpError(error);
                return httpError != nullptr && SelectsStatus(statusCode, httpError->StatusCode());
            },
            [errorHandler = std::move(errorHandler)](const std::exception_ptr& error) {
                try {
                    return Reactive::Observable<T>(errorHandler(*Detail::AsHttpError(error)));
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
template <class F>
CatchHttpErrorOperator<F> CatchHttpError(HttpStatusCode statusCode, F errorHandler) {
    return {static_cast<int>(statusCode), std::move(errorHandler)};
}

// `source | ThrowOn(status, mapper)`: a selected HttpWebResponseError becomes mapper(error), an
// exception object (or an exception_ptr) that the result fails with.
template <class F>
struct ThrowOnOperator {
    int statusCode;
    F errorMapper;

    template <class T>
    Reactive::Observable<T> operator()(Reactive::Observable<T> source) && {
        return std::move(source) |
               CatchHttpError(
                   statusCode,
                   [errorMapper = std::move(errorMapper)](
                       const Error::HttpWebResponseError& error) -> Reactive::Observable<T> {
                       auto mapped = errorMapper(error);
                       if constexpr (std::is_same_v<decltype(mapped), std::exception_ptr>) {
                           return Reactive::Throw<T>(std::move(mapped));
                       } else {
                           return Reactive::Throw<T>(std::make_exception_ptr(std::move(mapped)));
                       }
                   });
    }
};

template <class F>
ThrowOnOperator<F> ThrowOn(int statusCode, F errorMapper) {
    return {statusCode, std::move(errorMapper)};
}
template <class F>
ThrowOnOperator<F> ThrowOn(HttpStatusCode statusCode, F errorMapper) {
    return {static_cast<int>(statusCode), std::move(errorMapper)};
}

}  // namespace Norvale::Web::Client::ReactiveExtensions
