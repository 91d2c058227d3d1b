#pragma once
// Counts the heap allocations made on the calling thread, to hold per-value and per-frame code
// to its promise of allocating nothing. Linking this replaces the global allocation functions of
// the test executable that uses it.
//
//   EXPECT_EQ(Norvale::Testing::AllocationsOf([&] { host.RunFrames(10, 16ms); }), 0);

#include <utility>

namespace Norvale::Testing {

// Allocations made on this thread since it started.
long AllocationsOnThisThread();

template <class F>
long AllocationsOf(F&& work) {
    const long before = AllocationsOnThisThread();
    std::forward<F>(work)();
    return AllocationsOnThisThread() - before;
}

}  // namespace Norvale::Testing
