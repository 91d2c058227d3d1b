#pragma once
// Maybe<T>: a value that may be missing. Absence anywhere in the client is a Maybe, never a null
// handle, a sentinel or an error code. The value is held inline: making, copying, comparing and
// testing a Maybe never allocates.
//
//   Maybe<int> lives = ToMaybe(3);
//   lives.HasValue();                                   // true
//   Maybe<int>{}.ToString();                            // "<Nothing>"
//   ToMaybe(std::shared_ptr<User>{});                   // Nothing: never a present null handle
//   account.Select(&Account::Name).Where(NotEmpty).OrElse("Racer");
//
// Operations meant for chaining are members. Each function argument is called at most once, and
// only in the case its operation names; a failure it raises reaches the caller unchanged. Every
// operation that makes a present value out of a plain result goes through ToMaybe, so a null
// handle becomes Nothing; every one that passes a Maybe on passes it on unchanged.

#include "platform_if/runtime/Object.h"
#include "platform_if/runtime/Throw.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Functional::Maybe {

// The empty value, convertible to a Maybe of any element type: `return Nothing;`.
struct NothingType {
    explicit constexpr NothingType(int) {}
};
inline constexpr NothingType Nothing{0};

template <class T>
class Maybe;

template <class T>
class MaybeView;

template <class T>
struct IsMaybe : std::false_type {};
template <class T>
struct IsMaybe<Maybe<T>> : std::true_type {};
template <class T>
inline constexpr bool IsMaybeV = IsMaybe<std::remove_cvref_t<T>>::value;

template <class T>
constexpr Maybe<std::remove_cvref_t<T>> ToMaybe(T&& value);

namespace Detail {

// The Maybe type a plain result of `F(Args...)` becomes.
template <class F, class... Args>
using MaybeOfResult = Maybe<std::remove_cvref_t<std::invoke_result_t<F, Args...>>>;

// A Maybe's element and flag, held inline. An empty slot holds the element's default value, so
// every empty Maybe of one element type is the same value (plain data: see below). The two sit in
// one member so the compiler copies a Maybe as one block rather than field by field.
template <class T>
class Slot {
  public:
    constexpr Slot() = default;
    template <class... Args>
    constexpr explicit Slot(std::in_place_t, Args&&... args)
        : value_(std::forward<Args>(args)...), hasValue_(true) {}

    constexpr bool HasValue() const noexcept { return hasValue_; }
    constexpr const T& operator*() const& noexcept { return value_; }
    constexpr T& operator*() & noexcept { return value_; }
    template <class... Args>
    constexpr void Emplace(Args&&... args) {
        value_ = T(std::forward<Args>(args)...);
        hasValue_ = true;
    }

  private:
    T value_{};
    bool hasValue_ = false;
};

// For plain data the empty slot leaves the element unmade, as std::optional does: making an empty
// Maybe then costs one store of the flag. Nothing reads the element of an empty Maybe; where the
// default value matters (the hash of an empty Maybe) it is made on the spot.
template <class T>
requires(std::is_trivially_copyable_v<T>&& std::is_trivially_destructible_v<T>&&
             std::is_default_constructible_v<T>) class Slot<T> {
  public:
    constexpr Slot() noexcept : empty_() {}
    template <class... Args>
    constexpr explicit Slot(std::in_place_t, Args&&... args)
        : value_(std::forward<Args>(args)...), hasValue_(true) {}

    constexpr bool HasValue() const noexcept { return hasValue_; }
    constexpr const T& operator*() const& noexcept { return value_; }
    constexpr T& operator*() & noexcept { return value_; }
    template <class... Args>
    constexpr void Emplace(Args&&... args) {
        std::construct_at(&value_, std::forward<Args>(args)...);
        hasValue_ = true;
    }

  private:
    union {
        char empty_;
        T value_;
    };
    bool hasValue_ = false;
};

template <class F, class... Args>
using Result = std::remove_cvref_t<std::invoke_result_t<F, Args...>>;

}  // namespace Detail

template <class T>
class Maybe {
    static_assert(!std::is_reference_v<T>, "a Maybe holds its element by value");

  public:
    using ValueType = T;

    constexpr Maybe() noexcept = default;
    constexpr Maybe(NothingType) noexcept {}

    // The flattening conversion: a present outer Maybe gives its inner one unchanged, an empty one
    // gives Nothing.
    template <class U>
    requires std::is_same_v<U, T>
    constexpr Maybe(const Maybe<Maybe<U>>& nested)
        : Maybe(nested.HasValue() ? nested.Value() : Maybe()) {}
    template <class U>
    requires std::is_same_v<U, T>
    constexpr Maybe(Maybe<Maybe<U>>&& nested)
        : Maybe(nested.HasValue() ? std::move(nested).Value() : Maybe()) {}

    // A Maybe of a type that converts to T without narrowing, such as a handle to a derived class
    // for a handle to its base: `Maybe<std::shared_ptr<Shape>> m = ToMaybe(circle);`.
    template <class U>
    constexpr Maybe(const Maybe<U>& other) requires(!std::is_same_v<U, T> && !IsMaybeV<U> &&
                                                    std::is_convertible_v<const U&, T> &&
                                                    requires(const U& u) { T{u}; }) {
        if (other.HasValue()) storage_.Emplace(other.Value());
    }

    static constexpr Maybe NothingValue() { return Maybe(); }

    constexpr bool HasValue() const { return storage_.HasValue(); }
    constexpr bool IsSomething() const { return storage_.HasValue(); }
    constexpr bool IsNothing() const { return !storage_.HasValue(); }

    // Precondition: HasValue(); otherwise throws InvalidOperationException("value is not present").
    // On a temporary the value is moved out, so binding the result never dangles.
    constexpr const T& Value() const& {
        if (!storage_.HasValue()) ThrowNotPresent();
        return *storage_;
    }
    constexpr T Value() && {
        if (!storage_.HasValue()) ThrowNotPresent();
        return std::move(*storage_);
    }

    std::string ToString() const {
        return storage_.HasValue() ? System::ToString(*storage_) : "<Nothing>";
    }

    // Values compare by the element's default equality, then the flags; so two empty Maybes are
    // equal and a present default value never equals Nothing.
    bool Equals(const Maybe& other) const {
        if (storage_.HasValue() != other.storage_.HasValue()) return false;
        return !storage_.HasValue() || System::Equals(*storage_, *other.storage_);
    }
    bool Equals(NothingType) const { return !storage_.HasValue(); }
    // Anything that is not a Maybe of this element type is unequal.
    template <class U>
    constexpr bool Equals(const U&) const
        requires(!std::is_same_v<std::remove_cvref_t<U>, Maybe> &&
                 !std::is_same_v<std::remove_cvref_t<U>, NothingType>) {
        return false;
    }

    std::int32_t GetHashCode() const {
        // An empty Maybe hashes as the element's default value would.
        const auto elementHash = static_cast<std::uint32_t>(
            storage_.HasValue() ? System::GetHashCode(*storage_) : System::GetHashCode(T{}));
        return static_cast<std::int32_t>((elementHash * 397u) ^ (storage_.HasValue() ? 1u : 0u));
    }

    friend bool operator==(const Maybe& left, const Maybe& right) { return left.Equals(right); }

    // ---- Mapping and filtering ----

    // Present: ToMaybe(fn(value)), so a null handle result gives Nothing; a Maybe result gives a
    // present Maybe<Maybe<U>>. Empty: Nothing, fn not called.
    template <class F>
    constexpr Detail::MaybeOfResult<F, const T&> Select(F&& fn) const {
        if (!storage_.HasValue()) return Nothing;
        return ToMaybe(std::invoke(std::forward<F>(fn), *storage_));
    }

    // Present: fn(value); empty: orElse(). The answer is returned as it is, a null handle included.
    template <class F, class E>
    constexpr std::common_type_t<Detail::Result<F, const T&>, Detail::Result<E>> SelectOrElse(
        F&& fn, E&& orElse) const {
        if (storage_.HasValue()) return std::invoke(std::forward<F>(fn), *storage_);
        return std::invoke(std::forward<E>(orElse));
    }

    // Present and predicate(value) true: this Maybe; otherwise Nothing. Empty: predicate not
    // called.
    template <class P>
    constexpr Maybe Where(P&& predicate) const& {
        return storage_.HasValue() && std::invoke(std::forward<P>(predicate), *storage_) ? *this
                                                                                         : Maybe();
    }
    template <class P>
    constexpr Maybe Where(P&& predicate) && {
        return storage_.HasValue() && std::invoke(std::forward<P>(predicate), *storage_)
                   ? std::move(*this)
                   : Maybe();
    }

    // Present: fn(value), a Maybe, unchanged. Empty: Nothing, fn not called.
    template <class F>
    requires IsMaybeV<std::invoke_result_t<F, const T&>>
    constexpr Detail::Result<F, const T&> SelectMany(F&& fn) const {
        if (!storage_.HasValue()) return Nothing;
        return std::invoke(std::forward<F>(fn), *storage_);
    }

    // Present x with fn(x) present y: ToMaybe(composer(x, y)); otherwise Nothing, and composer is
    // not called.
    template <class F, class C>
    requires IsMaybeV<std::invoke_result_t<F, const T&>>
    constexpr auto SelectMany(F&& fn, C&& composer) const
        -> Detail::MaybeOfResult<C, const T&,
                                 const typename Detail::Result<F, const T&>::ValueType&> {
        if (!storage_.HasValue()) return Nothing;
        const auto inner = std::invoke(std::forward<F>(fn), *storage_);
        if (!inner.HasValue()) return Nothing;
        return ToMaybe(std::invoke(std::forward<C>(composer), *storage_, inner.Value()));
    }

    // The same as SelectMany.
    template <class F>
    constexpr auto SelectMaybe(F&& fn) const {
        return SelectMany(std::forward<F>(fn));
    }
    template <class F, class C>
    constexpr auto SelectMaybe(F&& fn, C&& composer) const {
        return SelectMany(std::forward<F>(fn), std::forward<C>(composer));
    }

    // A present handle seen as handle type U (`std::shared_ptr<Derived>` or `Derived*`); Nothing
    // when empty or when the object is not a U.
    template <class U>
    requires System::IsReferenceKindV<U> Maybe<U> Cast()
    const;

    // ---- Side effects: each returns this Maybe, so chains go on ----

    template <class F>
    constexpr Maybe Do(F&& action) const& {
        if (storage_.HasValue()) std::invoke(std::forward<F>(action), *storage_);
        return *this;
    }
    template <class F>
    constexpr Maybe Do(F&& action) && {
        if (storage_.HasValue()) std::invoke(std::forward<F>(action), *storage_);
        return std::move(*this);
    }

    template <class F>
    constexpr Maybe DoWhenAbsent(F&& action) const& {
        if (!storage_.HasValue()) std::invoke(std::forward<F>(action));
        return *this;
    }
    template <class F>
    constexpr Maybe DoWhenAbsent(F&& action) && {
        if (!storage_.HasValue()) std::invoke(std::forward<F>(action));
        return std::move(*this);
    }

    // Exactly one of the two actions runs.
    template <class F, class E>
    constexpr Maybe Match(F&& action, E&& orElse) const& {
        RunMatch(std::forward<F>(action), std::forward<E>(orElse));
        return *this;
    }
    template <class F, class E>
    constexpr Maybe Match(F&& action, E&& orElse) && {
        RunMatch(std::forward<F>(action), std::forward<E>(orElse));
        return std::move(*this);
    }

    // ---- Leaving the optional form ----

    // The value, or `fallback`, which the caller works out whether it is used or not.
    constexpr T OrElse(const T& fallback) const& {
        return storage_.HasValue() ? *storage_ : fallback;
    }
    constexpr T OrElse(T fallback) && {
        return storage_.HasValue() ? std::move(*storage_) : fallback;
    }

    // The value, or factory() when empty; the factory is not called when present.
    template <class F>
    requires std::is_convertible_v<std::invoke_result_t<F>, T>
    constexpr T OrElseGet(F&& factory) const& {
        if (storage_.HasValue()) return *storage_;
        return std::invoke(std::forward<F>(factory));
    }
    template <class F>
    requires std::is_convertible_v<std::invoke_result_t<F>, T>
    constexpr T OrElseGet(F&& factory) && {
        if (storage_.HasValue()) return std::move(*storage_);
        return std::invoke(std::forward<F>(factory));
    }

    // The value, or the failure made by errorFactory() thrown when empty. The factory answers an
    // exception object or a std::exception_ptr.
    template <class F>
    constexpr T OrElseThrow(F&& errorFactory) const& {
        if (!storage_.HasValue()) RaiseFrom(std::forward<F>(errorFactory));
        return *storage_;
    }
    template <class F>
    constexpr T OrElseThrow(F&& errorFactory) && {
        if (!storage_.HasValue()) RaiseFrom(std::forward<F>(errorFactory));
        return std::move(*storage_);
    }

    // The value, or T's default (a null handle, zero, false, empty text).
    constexpr T OrElseDefault() const& { return storage_.HasValue() ? *storage_ : T{}; }
    constexpr T OrElseDefault() && { return storage_.HasValue() ? std::move(*storage_) : T{}; }

    std::string ReturnToString(const std::string& fallback) const {
        return storage_.HasValue() ? System::ToString(*storage_) : fallback;
    }

    // A lazy sequence of the value when present, of no item when empty; it holds its own copy.
    MaybeView<T> ToEnumerable() const;
    MaybeView<T> ReturnList() const;

    // ---- Alternatives and chains ----

    // This Maybe when present, else `other`.
    constexpr Maybe Or(const Maybe& other) const& { return storage_.HasValue() ? *this : other; }
    constexpr Maybe Or(Maybe other) && { return storage_.HasValue() ? std::move(*this) : other; }
    // This Maybe when present, else ToMaybe(other): a null handle gives Nothing.
    constexpr Maybe Or(const T& other) const& {
        return storage_.HasValue() ? *this : ToMaybe(other);
    }
    constexpr Maybe Or(T other) && {
        return storage_.HasValue() ? std::move(*this) : ToMaybe(std::move(other));
    }
    // This Maybe when present (factory not called), else factory(), a Maybe.
    template <class F>
    requires std::is_convertible_v<std::invoke_result_t<F>, Maybe>
    constexpr Maybe OrGet(F&& factory) const& {
        if (storage_.HasValue()) return *this;
        return std::invoke(std::forward<F>(factory));
    }
    template <class F>
    requires std::is_convertible_v<std::invoke_result_t<F>, Maybe>
    constexpr Maybe OrGet(F&& factory) && {
        if (storage_.HasValue()) return std::move(*this);
        return std::invoke(std::forward<F>(factory));
    }

    // `other` (present or empty) when this Maybe is present, else Nothing; this value is not used.
    template <class U>
    constexpr Maybe<U> Compose(const Maybe<U>& other) const {
        return storage_.HasValue() ? other : Maybe<U>();
    }

    // The named form of the flattening conversion.
    constexpr T Collapse() const requires IsMaybeV<T> {
        return storage_.HasValue() ? *storage_ : T();
    }

    // This value, then parentSelector(value), its parent, and so on while present. The walk ends
    // only when the selector answers Nothing.
    template <class F>
    requires std::is_convertible_v<std::invoke_result_t<F, const T&>, Maybe> std::vector<T> Flatten(
        F&& parentSelector)
    const {
        std::vector<T> chain;
        Maybe current = *this;
        while (current.storage_.HasValue()) {
            chain.push_back(*current.storage_);
            current = std::invoke(parentSelector, chain.back());
        }
        return chain;
    }

  private:
    template <class U>
    friend constexpr Maybe<std::remove_cvref_t<U>> ToMaybe(U&& value);

    struct PresentTag {};
    template <class U>
    constexpr Maybe(PresentTag, U&& value) : storage_(std::in_place, std::forward<U>(value)) {}

    [[noreturn]] static void ThrowNotPresent() {
        System::ThrowInvalidOperation("value is not present");
    }

    template <class F, class E>
    constexpr void RunMatch(F&& action, E&& orElse) const {
        if (storage_.HasValue()) {
            std::invoke(std::forward<F>(action), *storage_);
        } else {
            std::invoke(std::forward<E>(orElse));
        }
    }

    template <class F>
    [[noreturn]] static void RaiseFrom(F&& errorFactory) {
        auto error = std::invoke(std::forward<F>(errorFactory));
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(error)>, std::exception_ptr>) {
            std::rethrow_exception(error);
        } else {
            throw error;
        }
    }

    Detail::Slot<T> storage_;
};

// A present Maybe of `value`; a null handle gives Nothing. Value kinds are always present, zero
// and false included.
template <class T>
constexpr Maybe<std::remove_cvref_t<T>> ToMaybe(T&& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (System::IsReferenceKindV<V>) {
        if (System::IsNull(value)) return Maybe<V>();
    }
    return Maybe<V>(typename Maybe<V>::PresentTag{}, std::forward<T>(value));
}

// The sequence form of a Maybe: one item when present, none when empty. It owns a copy of the
// Maybe, so it outlives its source, and every enumeration yields the item afresh.
template <class T>
class MaybeView : public std::ranges::view_interface<MaybeView<T>> {
  public:
    MaybeView() = default;
    explicit MaybeView(Maybe<T> maybe) : maybe_(std::move(maybe)) {}

    const T* begin() const { return maybe_.HasValue() ? &maybe_.Value() : nullptr; }
    const T* end() const { return maybe_.HasValue() ? &maybe_.Value() + 1 : nullptr; }

  private:
    Maybe<T> maybe_;
};

template <class T>
MaybeView<T> Maybe<T>::ToEnumerable() const {
    return MaybeView<T>(*this);
}

template <class T>
MaybeView<T> Maybe<T>::ReturnList() const {
    return MaybeView<T>(*this);
}

namespace Detail {

template <class Target, class Source>
Target CastHandle(const Source& source) {
    if constexpr (std::is_convertible_v<Source, Target>) {
        return source;
    } else if constexpr (requires { typename Target::element_type; }) {
        return std::dynamic_pointer_cast<typename Target::element_type>(source);
    } else {
        return dynamic_cast<Target>(source);
    }
}

}  // namespace Detail

template <class T>
template <class U>
requires System::IsReferenceKindV<U> Maybe<U> Maybe<T>::Cast()
const {
    if (!storage_.HasValue()) return Nothing;
    return ToMaybe(Detail::CastHandle<U>(*storage_));
}

// Nothing of the argument's element type; the argument only names the type.
template <class T>
constexpr Maybe<T> NothingOf(const Maybe<T>&) {
    return Nothing;
}
template <class T>
constexpr Maybe<T> NothingOf(const T&) {
    return Nothing;
}

}  // namespace Functional::Maybe
