#pragma once
// A test sequence that counts how it is read: how many items were dereferenced, how many
// enumerations were started and how many were released (every copy of their iterators gone).
// Copies share the counters, so an operation may take it by value and the test still sees them.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace Functional::Maybe::Testing {

template <class T>
class CountingRange : public std::ranges::view_interface<CountingRange<T>> {
    struct State {
        std::vector<T> items;
        std::size_t reads = 0;
        std::size_t started = 0;
        std::size_t released = 0;
    };

    // One per enumeration; its end is the enumeration's release.
    struct Enumeration {
        explicit Enumeration(std::shared_ptr<State> s) : state(std::move(s)) { ++state->started; }
        ~Enumeration() { ++state->released; }
        Enumeration(const Enumeration&) = delete;
        Enumeration& operator=(const Enumeration&) = delete;
        std::shared_ptr<State> state;
    };

  public:
    class Iterator {
      public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(std::shared_ptr<Enumeration> enumeration, std::size_t index)
            : enumeration_(std::move(enumeration)), index_(index) {}

        const T& operator*() const {
            ++enumeration_->state->reads;
            return enumeration_->state->items[index_];
        }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            auto copy = *this;
            ++index_;
            return copy;
        }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) {
            return it.index_ >= it.enumeration_->state->items.size();
        }
        friend bool operator==(const Iterator& left, const Iterator& right) {
            return left.index_ == right.index_;
        }

      private:
        std::shared_ptr<Enumeration> enumeration_;
        std::size_t index_ = 0;
    };

    CountingRange() : state_(std::make_shared<State>()) {}
    CountingRange(std::initializer_list<T> items) : CountingRange(std::vector<T>(items)) {}
    explicit CountingRange(std::vector<T> items) : state_(std::make_shared<State>()) {
        state_->items = std::move(items);
    }

    Iterator begin() const { return Iterator(std::make_shared<Enumeration>(state_), 0); }
    std::default_sentinel_t end() const { return {}; }

    std::size_t Reads() const { return state_->reads; }
    std::size_t Started() const { return state_->started; }
    std::size_t Released() const { return state_->released; }
    std::vector<T>& Items() const { return state_->items; }

  private:
    std::shared_ptr<State> state_;
};

// The items of any range, in order, as a vector: lazy results are read this way in tests.
template <std::ranges::input_range R>
auto Collect(R&& range) {
    std::vector<std::remove_cvref_t<std::ranges::range_reference_t<R>>> items;
    for (auto&& item : range) items.push_back(item);
    return items;
}

}  // namespace Functional::Maybe::Testing
