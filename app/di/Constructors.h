#pragma once
// How an implementation tells the registry its public constructors, in declaration order: one
// `Ctor<...>` per constructor, naming the registry keys of its parameters, each of which the
// constructor takes as a `std::shared_ptr`.
//
//   class VantaUserLocalStorage final : public UserLocalStorage {
//     public:
//       using Constructors = std::tuple<Ctor<VantaLocalStorage, UserIdProvider>>;
//       VantaUserLocalStorage(std::shared_ptr<VantaLocalStorage> storage,
//                             std::shared_ptr<UserIdProvider> userIdProvider);
//   };
//
// A class without a `Constructors` list has its default constructor as its only one when it has
// one, and none otherwise. Each listed constructor is checked at compile time.

#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>

namespace Norvale::Application {

template <class... Parameters>
struct Ctor {
    static constexpr std::size_t ParameterCount = sizeof...(Parameters);
};

namespace Detail {

template <class T>
struct ConstructorsOf {
    using Type =
        std::conditional_t<std::is_default_constructible_v<T>, std::tuple<Ctor<>>, std::tuple<>>;
};

template <class T>
requires requires {
    typename T::Constructors;
}
struct ConstructorsOf<T> {
    using Type = typename T::Constructors;
};

template <class T, class Constructor>
struct Constructible : std::false_type {};

template <class T, class... Parameters>
struct Constructible<T, Ctor<Parameters...>>
    : std::is_constructible<T, std::shared_ptr<Parameters>...> {};

template <class T, class List>
struct AllConstructible : std::false_type {};

template <class T, class... Constructors>
struct AllConstructible<T, std::tuple<Constructors...>>
    : std::conjunction<Constructible<T, Constructors>...> {};

}  // namespace Detail

template <class T>
using ConstructorsOf = typename Detail::ConstructorsOf<T>::Type;

}  // namespace Norvale::Application
