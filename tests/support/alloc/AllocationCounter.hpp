#pragma once
// Counts every call of the global operator new in the binary that links this
// library: benchmarks and tests read the count before and after the code they
// watch, to show it allocates nothing.

namespace TestSupport {

// Allocations made so far by any thread of the process.
long AllocationCount();

} // namespace TestSupport
