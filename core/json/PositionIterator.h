#pragma once
// The read-only iterator of the JSON views: a position in a container whose element at a position
// is read afresh at each dereference (`Access::Read(owner, index)`, by value). Two iterators over
// the same container are equal at the same position, and both past the end are equal also when
// elements were removed meanwhile (`Access::Size(owner)`).

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace Norvale::Json {

template <class Owner, class Access>
class PositionIterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = decltype(Access::Read(std::declval<const Owner&>(), std::size_t{}));
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = value_type;

    PositionIterator(const Owner* owner, std::size_t index) : owner_(owner), index_(index) {}

    value_type operator*() const { return Access::Read(*owner_, index_); }
    PositionIterator& operator++() {
        ++index_;
        return *this;
    }
    PositionIterator operator++(int) {
        PositionIterator before = *this;
        ++index_;
        return before;
    }
    bool operator==(const PositionIterator& other) const {
        return owner_ == other.owner_ && Position() == other.Position();
    }

  private:
    std::size_t Position() const { return std::min(index_, Access::Size(*owner_)); }

    const Owner* owner_;
    std::size_t index_;
};

}  // namespace Norvale::Json
