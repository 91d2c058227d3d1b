#pragma once
// What every element offers the generic types (Maybe, tuples, maps): a text form, a hash and an
// equality, and whether it is a reference kind (a handle that can be null).
//
//   System::ToString(42)                      -> "42"
//   System::GetHashCode(std::int64_t{-1})     -> 0   (low and high halves XOR-ed)
//   System::Equals(sharedA, sharedB)          -> element equality, or identity when it has none
//
// A type of ours supplies its own by members `std::string ToString() const` and
// `std::int32_t GetHashCode() const`, or by free functions of the same names found by ADL.

#include <bit>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace System {

// Reference kinds: handles that can be null. Everything else is a value kind.
template <class T>
struct IsReferenceKind : std::false_type {};
template <class T>
struct IsReferenceKind<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsReferenceKind<std::weak_ptr<T>> : std::true_type {};
template <class T>
struct IsReferenceKind<T*> : std::true_type {};
template <class R, class... A>
struct IsReferenceKind<std::function<R(A...)>> : std::true_type {};
template <>
struct IsReferenceKind<std::nullptr_t> : std::true_type {};

template <class T>
inline constexpr bool IsReferenceKindV = IsReferenceKind<std::remove_cvref_t<T>>::value;

// True only for a null handle of a reference kind.
template <class T>
constexpr bool IsNull(const T& value) {
    if constexpr (!IsReferenceKindV<T>) {
        return false;
    } else if constexpr (std::is_same_v<std::remove_cvref_t<T>, std::nullptr_t>) {
        return true;
    } else if constexpr (requires { value.expired(); }) {
        return value.expired();
    } else {
        return !value;
    }
}

namespace Detail {

template <class T>
concept HasMemberToString = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasAdlToString = requires(const T& v) {
    { ToString(v) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasMemberHash = requires(const T& v) {
    { v.GetHashCode() } -> std::convertible_to<std::int32_t>;
};
template <class T>
concept HasAdlHash = requires(const T& v) {
    { GetHashCode(v) } -> std::convertible_to<std::int32_t>;
};

template <class F>
std::string FloatText(F value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

inline std::int32_t TextHash(std::string_view text) {
    // FNV-1a: stable across runs, so stored or logged hashes mean the same thing every time.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace Detail

template <class T>
std::string ToString(const T& value);

template <class T>
std::int32_t GetHashCode(const T& value);

template <class T>
bool Equals(const T& left, const T& right);

template <class T>
std::string ToString(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (Detail::HasMemberToString<V>) {
        return value.ToString();
    } else if constexpr (std::is_same_v<V, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<V, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_floating_point_v<V>) {
        return Detail::FloatText(value);
    } else if constexpr (std::is_integral_v<V>) {
        return std::to_string(value);
    } else if constexpr (std::is_enum_v<V>) {
        if constexpr (Detail::HasAdlToString<V>) {
            return ToString(value);
        } else {
            return std::to_string(static_cast<std::underlying_type_t<V>>(value));
        }
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return {};
    } else if constexpr (IsReferenceKindV<V>) {
        if (IsNull(value)) return {};
        if constexpr (requires { *value; }) {
            return System::ToString(*value);
        } else {
            return System::ToString(*value.lock());
        }
    } else if constexpr (Detail::HasAdlToString<V>) {
        return ToString(value);
    } else {
        static_assert(sizeof(V) == 0, "no text form for this type: give it a ToString");
    }
}

template <class T>
std::int32_t GetHashCode(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (Detail::HasMemberHash<V>) {
        return value.GetHashCode();
    } else if constexpr (std::is_same_v<V, bool>) {
        return value ? 1 : 0;
    } else if constexpr (std::is_integral_v<V> && sizeof(V) <= 4) {
        return static_cast<std::int32_t>(value);
    } else if constexpr (std::is_integral_v<V>) {
        const auto bits = static_cast<std::uint64_t>(value);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^
                                         static_cast<std::uint32_t>(bits >> 32));
    } else if constexpr (std::is_same_v<V, float>) {
        return value == 0.0f ? 0 : std::bit_cast<std::int32_t>(value);
    } else if constexpr (std::is_same_v<V, double>) {
        if (value == 0.0) return 0;
        const auto bits = std::bit_cast<std::uint64_t>(value);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^
                                         static_cast<std::uint32_t>(bits >> 32));
    } else if constexpr (std::is_enum_v<V>) {
        return System::GetHashCode(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return Detail::TextHash(std::string_view(value));
    } else if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return 0;
    } else if constexpr (IsReferenceKindV<V>) {
        if (IsNull(value)) return 0;
        if constexpr (requires { value.get(); }) {
            using Pointee = std::remove_cvref_t<decltype(*value.get())>;
            if constexpr (Detail::HasMemberHash<Pointee> || Detail::HasAdlHash<Pointee>) {
                return System::GetHashCode(*value);
            }
            // Objects without a hash of their own are hashed by identity.
            return System::GetHashCode(reinterpret_cast<std::uintptr_t>(value.get()));
        } else if constexpr (std::is_pointer_v<V>) {
            return System::GetHashCode(reinterpret_cast<std::uintptr_t>(value));
        } else if constexpr (requires { value.lock(); }) {
            return System::GetHashCode(value.lock());
        } else {
            return System::GetHashCode(reinterpret_cast<std::uintptr_t>(&value));
        }
    } else if constexpr (Detail::HasAdlHash<V>) {
        return GetHashCode(value);
    } else {
        return static_cast<std::int32_t>(std::hash<V>{}(value));
    }
}

// Default equality: an element's own ==; for handles, both null or the pointees' == (identity
// when the pointee has no ==).
template <class T>
bool Equals(const T& left, const T& right) {
    using V = std::remove_cvref_t<T>;
    if constexpr (IsReferenceKindV<V> && !std::is_same_v<V, std::nullptr_t> &&
                  requires { *left; }) {
        const bool leftNull = IsNull(left);
        const bool rightNull = IsNull(right);
        if (leftNull || rightNull) return leftNull == rightNull;
        using Pointee = std::remove_cvref_t<decltype(*left)>;
        if constexpr (std::is_function_v<Pointee> || std::is_void_v<Pointee>) {
            return left == right;
        } else if constexpr (std::equality_comparable<Pointee>) {
            return *left == *right;
        } else {
            return left == right;
        }
    } else if constexpr (std::equality_comparable<V>) {
        return left == right;
    } else if constexpr (IsReferenceKindV<V>) {
        return IsNull(left) && IsNull(right);
    } else {
        static_assert(sizeof(V) == 0, "no equality for this type: give it an operator==");
    }
}

}  // namespace System
