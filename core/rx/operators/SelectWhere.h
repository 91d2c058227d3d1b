#pragma once
// `source | SelectWhere<U>()`: the source values that are instances of U (of type U or derived from
// it: a handle cast to a derived handle, the U held by a std::any, a value convertible to U), each
// as U; nulls and other kinds are dropped.

#include "platform_if/runtime/Object.h"
#include "platform_if/rx/Pipe.h"

#include <any>
#include <memory>
#include <optional>
#include <type_traits>

namespace Norvale::VantaReactiveX::VantaRxExtensions {
namespace Detail {

template <class U, class T>
std::optional<U> AsInstanceOf(const T& value) {
    if constexpr (std::is_same_v<T, std::any>) {
        if (const U* held = std::any_cast<U>(&value)) {
            if (System::IsNull(*held)) return std::nullopt;
            return *held;
        }
        return std::nullopt;
    } else if constexpr (requires { std::dynamic_pointer_cast<typename U::element_type>(value); }) {
        if (auto cast = std::dynamic_pointer_cast<typename U::element_type>(value)) return cast;
        return std::nullopt;
    } else {
        static_assert(std::is_convertible_v<const T&, U>,
                      "SelectWhere needs handles, std::any or convertible values");
        if (System::IsNull(value)) return std::nullopt;
        return U(value);
    }
}

}  // namespace Detail

template <class U>
struct SelectWhereOperator {
    template <class T>
    ::Reactive::Observable<U> operator()(::Reactive::Observable<T> source) && {
        return source.Select([](const T& value) { return Detail::AsInstanceOf<U>(value); })
            .Where([](const std::optional<U>& cast) { return cast.has_value(); })
            .Select([](const std::optional<U>& cast) { return *cast; });
    }
};

template <class U>
SelectWhereOperator<U> SelectWhere() {
    return {};
}

}  // namespace Norvale::VantaReactiveX::VantaRxExtensions
