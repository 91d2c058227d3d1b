#pragma once
// NorvTuple: immutable tuples of one to eight items with equality, ordering, hash and text defined
// item by item. Longer tuples nest: the eight-item tuple's last member is `Rest`, itself a
// NorvTuple.
//
//   auto t = MakeNorvTuple(1, std::string("a"));     // NorvTuple<int, std::string>
//   t.Item2();                                        // "a"
//   t.ToString();                                     // "(1, a)"
//   MakeNorvTuple(1, 2, 3, 4, 5, 6, 7, 8).Rest();     // NorvTuple<int>{8}
//
// The hash folds item hashes with combine(a, b) = (a * 33) ^ b over a fixed tree (not a running
// fold), so hashes stay equal to those computed elsewhere by the same rule.

#include "core/rx/NorvTupleComparers.h"
#include "platform_if/runtime/Object.h"
#include "platform_if/runtime/Throw.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Norvale::Utilities::Rx {

template <class... Items>
class NorvTuple;

template <class T>
struct IsNorvTuple : std::false_type {};
template <class... Items>
struct IsNorvTuple<NorvTuple<Items...>> : std::true_type {};
template <class T>
inline constexpr bool IsNorvTupleV = IsNorvTuple<std::remove_cvref_t<T>>::value;

namespace Detail {

constexpr std::uint32_t Combine(std::uint32_t a, std::uint32_t b) {
    return ((a << 5) + a) ^ b;
}

// The fixed folding tree over one to eight item hashes.
template <std::size_t N>
constexpr std::int32_t FoldHashes(const std::array<std::uint32_t, N>& h) {
    static_assert(N >= 1 && N <= 8);
    std::uint32_t hash = 0;
    if constexpr (N == 1) {
        hash = h[0];
    } else if constexpr (N == 2) {
        hash = Combine(h[0], h[1]);
    } else if constexpr (N == 3) {
        hash = Combine(Combine(h[0], h[1]), h[2]);
    } else {
        const std::uint32_t ab = Combine(Combine(h[0], h[1]), Combine(h[2], h[3]));
        if constexpr (N == 4) {
            hash = ab;
        } else if constexpr (N == 5) {
            hash = Combine(ab, h[4]);
        } else if constexpr (N == 6) {
            hash = Combine(ab, Combine(h[4], h[5]));
        } else if constexpr (N == 7) {
            hash = Combine(ab, Combine(Combine(h[4], h[5]), h[6]));
        } else {
            hash = Combine(ab, Combine(Combine(h[4], h[5]), Combine(h[6], h[7])));
        }
    }
    return static_cast<std::int32_t>(hash);
}

template <class... Items>
constexpr bool ValidShape() {
    constexpr std::size_t count = sizeof...(Items);
    if constexpr (count == 8) {
        return IsNorvTupleV<std::tuple_element_t<7, std::tuple<Items...>>>;
    } else {
        return count >= 1 && count <= 7;
    }
}

}  // namespace Detail

template <class... Items>
class NorvTuple {
    static constexpr std::size_t Count = sizeof...(Items);
    static_assert(Count >= 1 && Count <= 8, "a NorvTuple holds one to eight items");
    static_assert(Detail::ValidShape<Items...>(),
                  "The last element of an eight element NorvTuple must be a NorvTuple.");

  public:
    constexpr NorvTuple() requires(std::is_default_constructible_v<Items>&&...) = default;
    constexpr explicit NorvTuple(Items... items) : items_(std::move(items)...) {}

    // clang-format off
    constexpr const auto& Item1() const requires(Count >= 1) { return std::get<0>(items_); }
    constexpr const auto& Item2() const requires(Count >= 2) { return std::get<1>(items_); }
    constexpr const auto& Item3() const requires(Count >= 3) { return std::get<2>(items_); }
    constexpr const auto& Item4() const requires(Count >= 4) { return std::get<3>(items_); }
    constexpr const auto& Item5() const requires(Count >= 5) { return std::get<4>(items_); }
    constexpr const auto& Item6() const requires(Count >= 6) { return std::get<5>(items_); }
    constexpr const auto& Item7() const requires(Count >= 7) { return std::get<6>(items_); }
    constexpr const auto& Rest() const requires(Count == 8) { return std::get<7>(items_); }
    // clang-format on

    // ---- Equality ----

    // Item by item from the first, by each item's default equality; stops at the first difference.
    bool Equals(const NorvTuple& other) const { return Equals(other, DefaultEqualityComparer{}); }

    // The structural form: the items (and Rest, last) compared with comparer.Equals.
    template <class Comparer>
    bool Equals(const NorvTuple& other, const Comparer& comparer) const {
        return EqualsFrom<0>(other, comparer);
    }

    // Anything but a tuple of exactly this type is unequal, a tuple of other item types included.
    template <class U, class... Comparer>
    requires(!std::is_same_v<std::remove_cvref_t<U>, NorvTuple> &&
             sizeof...(Comparer) <= 1) constexpr bool Equals(const U&, const Comparer&...) const {
        return false;
    }

    friend bool operator==(const NorvTuple& left, const NorvTuple& right) {
        return left.Equals(right);
    }

    // ---- Ordering: lexicographic ----

    int CompareTo(const NorvTuple& other) const { return CompareTo(other, DefaultComparer{}); }

    template <class Comparer>
    int CompareTo(const NorvTuple& other, const Comparer& comparer) const {
        return CompareFrom<0>(other, comparer);
    }

    // Every tuple orders after nothing.
    constexpr int CompareTo(std::nullptr_t) const { return 1; }
    template <class Comparer>
    constexpr int CompareTo(std::nullptr_t, const Comparer&) const {
        return 1;
    }

    // A value of any other type cannot be ordered against this tuple.
    template <class U, class... Comparer>
    requires(!std::is_same_v<std::remove_cvref_t<U>, NorvTuple> &&
             !std::is_same_v<std::remove_cvref_t<U>, std::nullptr_t> &&
             sizeof...(Comparer) <= 1) int CompareTo(const U&, const Comparer&...) const {
        System::ThrowArgument("other", "other");
    }

    friend bool operator<(const NorvTuple& left, const NorvTuple& right) {
        return left.CompareTo(right) < 0;
    }

    // ---- Hash and text ----

    std::int32_t GetHashCode() const { return GetHashCode(DefaultEqualityComparer{}); }

    template <class Comparer>
    std::int32_t GetHashCode(const Comparer& comparer) const {
        const auto hashes = std::apply(
            [&](const auto&... item) {
                return std::array<std::uint32_t, Count>{
                    static_cast<std::uint32_t>(comparer.GetHashCode(item))...};
            },
            items_);
        return Detail::FoldHashes(hashes);
    }

    // "(" + the items + ")": "(1, a)".
    std::string ToString() const { return "(" + ItemsToString() + ")"; }

    // The items separated by ", " without brackets; a null handle is written as "". The nested
    // items of Rest stand among the others, so eight or more items read as one flat list.
    std::string ItemsToString() const {
        std::string text;
        AppendItems(text, std::make_index_sequence<Count>{});
        return text;
    }

  private:
    template <std::size_t I, class Comparer>
    bool EqualsFrom(const NorvTuple& other, const Comparer& comparer) const {
        if constexpr (I == Count) {
            return true;
        } else {
            if (!comparer.Equals(std::get<I>(items_), std::get<I>(other.items_))) return false;
            return EqualsFrom<I + 1>(other, comparer);
        }
    }

    template <std::size_t I, class Comparer>
    int CompareFrom(const NorvTuple& other, const Comparer& comparer) const {
        if constexpr (I == Count) {
            return 0;
        } else {
            const int order = comparer.Compare(std::get<I>(items_), std::get<I>(other.items_));
            return order != 0 ? order : CompareFrom<I + 1>(other, comparer);
        }
    }

    template <std::size_t... I>
    void AppendItems(std::string& text, std::index_sequence<I...>) const {
        ((text += (I == 0 ? "" : ", "), text += ItemText<I>()), ...);
    }

    template <std::size_t I>
    std::string ItemText() const {
        if constexpr (Count == 8 && I == 7) {
            return std::get<7>(items_).ItemsToString();
        } else {
            return System::ToString(std::get<I>(items_));
        }
    }

    std::tuple<Items...> items_;
};

// One to seven items make the tuple of that arity; eight make the eight-item tuple whose Rest is
// the one-item tuple of the eighth.
template <class... Items>
requires(sizeof...(Items) >= 1 &&
         sizeof...(Items) <=
             7) constexpr NorvTuple<std::decay_t<Items>...> MakeNorvTuple(Items&&... items) {
    return NorvTuple<std::decay_t<Items>...>(std::forward<Items>(items)...);
}

template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8>
constexpr auto MakeNorvTuple(T1&& item1, T2&& item2, T3&& item3, T4&& item4, T5&& item5, T6&& item6,
                             T7&& item7, T8&& item8) {
    return NorvTuple<std::decay_t<T1>, std::decay_t<T2>, std::decay_t<T3>, std::decay_t<T4>,
                     std::decay_t<T5>, std::decay_t<T6>, std::decay_t<T7>,
                     NorvTuple<std::decay_t<T8>>>(
        std::forward<T1>(item1), std::forward<T2>(item2), std::forward<T3>(item3),
        std::forward<T4>(item4), std::forward<T5>(item5), std::forward<T6>(item6),
        std::forward<T7>(item7), NorvTuple<std::decay_t<T8>>(std::forward<T8>(item8)));
}

}  // namespace Norvale::Utilities::Rx
