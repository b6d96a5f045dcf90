// Counts the operator new calls made while a counter exists (this test binary replaces the
// global allocation functions), to check that a path allocates nothing. It counts C++
// allocations only and leaves malloc alone, so it also runs under the sanitizers, which own
// malloc; bench/AllocationCounter.h counts the whole process's heap, malloc included, and
// tests/support/FailingAllocation.h fails allocations instead of counting them.
#pragma once

namespace effects::test {

class AllocationCounter {
 public:
  AllocationCounter();
  ~AllocationCounter();
  AllocationCounter(const AllocationCounter&) = delete;
  AllocationCounter& operator=(const AllocationCounter&) = delete;

  unsigned long count() const;
};

}  // namespace effects::test
