#pragma once
// For the host's tests: the host test executable replaces the global allocation functions with
// ones that count, per thread, so that a test can hold code to "allocates nothing".
//
//   const long before = Norvale::Host::Testing::ThreadAllocationCount();
//   loop->RunFrames(100, 16ms);
//   EXPECT_EQ(Norvale::Host::Testing::ThreadAllocationCount(), before);

namespace Norvale::Host::Testing {

// Heap allocations made so far by the calling thread.
long ThreadAllocationCount() noexcept;

}  // namespace Norvale::Host::Testing
