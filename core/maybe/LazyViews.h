#pragma once
// The lazy sequences behind the Maybe sequence operations. Unlike std::views::filter they cache
// nothing: every enumeration does its work afresh, item by item, on the input as it is then, and
// they can be enumerated through a const reference. Each keeps a reference to an lvalue input and
// owns an rvalue one (std::views::all).

#include "platform_if/runtime/Object.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>

namespace Functional::Maybe::Detail {

// A copy-assignable holder of a callable: views must be assignable, lambdas with captures are not.
template <class F>
class Box {
  public:
    explicit Box(F fn) : fn_(std::move(fn)) {}
    Box(const Box&) = default;
    Box(Box&&) = default;
    Box& operator=(const Box& other) {
        if (this != &other) fn_.emplace(*other.fn_);
        return *this;
    }
    Box& operator=(Box&& other) noexcept(std::is_nothrow_move_constructible_v<F>) {
        if (this != &other) fn_.emplace(std::move(*other.fn_));
        return *this;
    }
    const F& operator*() const { return *fn_; }

  private:
    std::optional<F> fn_;
};

// A map result that refers to a temporary of the input becomes a value, so it cannot dangle.
template <class R>
using SafeReference = std::conditional_t<std::is_rvalue_reference_v<R>, std::remove_cvref_t<R>, R>;

// The items of V for which keep(item) is true, each turned into map(item).
template <std::ranges::view V, class Keep, class Map>
requires std::ranges::input_range<const V>
class FilterMapView : public std::ranges::view_interface<FilterMapView<V, Keep, Map>> {
    using BaseIterator = std::ranges::iterator_t<const V>;
    using BaseSentinel = std::ranges::sentinel_t<const V>;

  public:
    class Iterator {
      public:
        using reference = SafeReference<
            std::invoke_result_t<const Map&, std::ranges::range_reference_t<const V>>>;
        using value_type = std::remove_cvref_t<reference>;
        using difference_type = std::ptrdiff_t;
        using iterator_concept =
            std::conditional_t<std::ranges::forward_range<const V>, std::forward_iterator_tag,
                               std::input_iterator_tag>;
        using iterator_category = std::input_iterator_tag;

        Iterator() = default;
        Iterator(const FilterMapView* view, BaseIterator current)
            : view_(view), current_(std::move(current)) {
            Settle();
        }

        reference operator*() const { return std::invoke(*view_->map_, *current_); }
        Iterator& operator++() {
            ++current_;
            Settle();
            return *this;
        }
        Iterator operator++(int) {
            auto copy = *this;
            ++*this;
            return copy;
        }
        friend bool operator==(const Iterator& left, const Iterator& right) requires
            std::equality_comparable<BaseIterator> {
            return left.current_ == right.current_;
        }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.AtEnd(); }

      private:
        bool AtEnd() const { return current_ == std::ranges::end(view_->base_); }

        // Moves to the next kept item; keep runs once per item looked at.
        void Settle() {
            const auto end = std::ranges::end(view_->base_);
            while (current_ != end && !std::invoke(*view_->keep_, *current_)) ++current_;
        }

        const FilterMapView* view_ = nullptr;
        BaseIterator current_{};
    };

    FilterMapView(V base, Keep keep, Map map)
        : base_(std::move(base)), keep_(std::move(keep)), map_(std::move(map)) {}

    Iterator begin() const { return Iterator(this, std::ranges::begin(base_)); }
    std::default_sentinel_t end() const { return {}; }

  private:
    V base_;
    Box<Keep> keep_;
    Box<Map> map_;
};

template <class R, class Keep, class Map>
auto MakeFilterMap(R&& input, Keep keep, Map map) {
    using V = std::views::all_t<R>;
    return FilterMapView<V, Keep, Map>(std::views::all(std::forward<R>(input)), std::move(keep),
                                       std::move(map));
}

struct AlwaysKeep {
    template <class X>
    constexpr bool operator()(const X&) const {
        return true;
    }
};

// Hash and equality of an element as the element itself defines them.
struct ElementHash {
    template <class X>
    std::size_t operator()(const X& x) const {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(System::GetHashCode(x)));
    }
};
struct ElementEquals {
    template <class X>
    bool operator()(const X& left, const X& right) const {
        return System::Equals(left, right);
    }
};

// The items of A, then those of B, each yielded once: an item equal to one already yielded is
// skipped. Each enumeration keeps its own record of what it has yielded.
template <std::ranges::view A, std::ranges::view B>
requires std::ranges::input_range<const A> && std::ranges::input_range<const B>
class UnionView : public std::ranges::view_interface<UnionView<A, B>> {
    using Item = std::remove_cvref_t<std::ranges::range_reference_t<const A>>;
    using Seen = std::unordered_set<Item, ElementHash, ElementEquals>;

  public:
    class Iterator {
      public:
        using value_type = Item;
        using reference = const Item&;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::input_iterator_tag;
        using iterator_category = std::input_iterator_tag;

        Iterator() = default;
        explicit Iterator(const UnionView* view)
            : view_(view),
              first_(std::ranges::begin(view->first_)),
              seen_(std::make_shared<Seen>()) {
            Settle();
        }

        reference operator*() const { return *current_; }
        Iterator& operator++() {
            if (inSecond_) {
                ++second_;
            } else {
                ++first_;
            }
            Settle();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return it.done_; }

      private:
        // Stops at the next item not yielded before, remembering it as yielded.
        void Settle() {
            if (!inSecond_) {
                for (const auto end = std::ranges::end(view_->first_); first_ != end; ++first_) {
                    if (Remember(*first_)) return;
                }
                inSecond_ = true;
                second_ = std::ranges::begin(view_->second_);
            }
            for (const auto end = std::ranges::end(view_->second_); second_ != end; ++second_) {
                if (Remember(*second_)) return;
            }
            done_ = true;
        }

        template <class X>
        bool Remember(X&& item) {
            const auto [position, added] = seen_->insert(Item(std::forward<X>(item)));
            if (added) current_ = &*position;
            return added;
        }

        const UnionView* view_ = nullptr;
        std::ranges::iterator_t<const A> first_{};
        std::ranges::iterator_t<const B> second_{};
        bool inSecond_ = false;
        bool done_ = false;
        std::shared_ptr<Seen> seen_;
        const Item* current_ = nullptr;
    };

    UnionView(A first, B second) : first_(std::move(first)), second_(std::move(second)) {}

    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return {}; }

  private:
    A first_;
    B second_;
};

template <class A, class B>
auto MakeUnion(A&& first, B&& second) {
    return UnionView<std::views::all_t<A>, std::views::all_t<B>>(
        std::views::all(std::forward<A>(first)), std::views::all(std::forward<B>(second)));
}

}  // namespace Functional::Maybe::Detail
