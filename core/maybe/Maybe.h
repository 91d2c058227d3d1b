#pragma once
// Maybe<T>: a value that may be missing. Absence anywhere in the client is a Maybe, never a null
// handle, a sentinel or an error code. The value is held inline: making, copying and testing a
// Maybe never allocates.
//
//   Maybe<int> lives = ToMaybe(3);
//   lives.HasValue();          // true
//   Maybe<int>{}.ToString();   // "<Nothing>"
//   ToMaybe(std::shared_ptr<User>{});  // Nothing: a present Maybe never holds a null handle

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "platform_if/runtime/Exceptions.h"
#include "platform_if/runtime/Object.h"

namespace Functional::Maybe {

// The empty value, convertible to a Maybe of any element type: `return Nothing;`.
struct NothingType {
    explicit constexpr NothingType(int) {}
};
inline constexpr NothingType Nothing{0};

template <class T>
class Maybe;

template <class T>
Maybe<std::remove_cvref_t<T>> ToMaybe(T&& value);

template <class T>
class Maybe {
public:
    using ValueType = T;

    constexpr Maybe() = default;
    constexpr Maybe(NothingType) {}

    // The flattening conversion: a present outer Maybe gives its inner one unchanged.
    template <class U>
        requires std::is_same_v<U, T>
    constexpr Maybe(const Maybe<Maybe<U>>& nested)
        : Maybe(nested.HasValue() ? nested.Value() : Maybe()) {}

    static constexpr Maybe NothingValue() { return Maybe(); }

    constexpr bool HasValue() const { return hasValue_; }

    // Precondition: HasValue(); otherwise throws InvalidOperationException("value is not present").
    constexpr const T& Value() const {
        if (!hasValue_) throw System::InvalidOperationException("value is not present");
        return value_;
    }

    std::string ToString() const { return hasValue_ ? System::ToString(value_) : "<Nothing>"; }

    // Values compare by the element's default equality, then the flags; so two empty Maybes are
    // equal and a present default value never equals Nothing.
    bool Equals(const Maybe& other) const {
        return System::Equals(value_, other.value_) && hasValue_ == other.hasValue_;
    }

    std::int32_t GetHashCode() const {
        const auto elementHash = static_cast<std::uint32_t>(System::GetHashCode(value_));
        return static_cast<std::int32_t>((elementHash * 397u) ^ (hasValue_ ? 1u : 0u));
    }

    friend bool operator==(const Maybe& left, const Maybe& right) { return left.Equals(right); }

private:
    template <class U>
    friend Maybe<std::remove_cvref_t<U>> ToMaybe(U&& value);

    struct PresentTag {};
    template <class U>
    constexpr Maybe(PresentTag, U&& value) : value_(std::forward<U>(value)), hasValue_(true) {}

    T value_{};
    bool hasValue_ = false;
};

// A present Maybe of `value`; a null handle gives Nothing. Value kinds are always present, zero
// and false included.
template <class T>
Maybe<std::remove_cvref_t<T>> ToMaybe(T&& value) {
    using V = std::remove_cvref_t<T>;
    if (System::IsNull(value)) return Maybe<V>();
    return Maybe<V>(typename Maybe<V>::PresentTag{}, std::forward<T>(value));
}

}  // namespace Functional::Maybe
