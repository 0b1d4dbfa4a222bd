#pragma once
#include <atomic>
#include <cstdint>

/// Blocks taken from the heap by every thread so far, by whatever means. Only the bench program
/// counts them, in its own `malloc`; elsewhere this stays 0.
inline std::atomic<int64_t> heapAllocations = 0;
