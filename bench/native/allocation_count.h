#pragma once
// The number of heap allocations the benchmark binary has made so far (its global
// operator new is replaced by a counting one), for benchmarks that report how many a
// piece of work makes.

#include <cstddef>

std::size_t AllocationCount();
