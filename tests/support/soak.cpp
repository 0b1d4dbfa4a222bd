/*
 * Picks the seed and the workload from one environment variable, read anew at each call.
 */
#include "support/soak.h"

#include <cstdlib>

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int kSlowness = 3;
#else
constexpr int kSlowness = 1;
#endif

const char* Request() { return std::getenv("HOLDFIRE_SOAK"); }

}  // namespace

uint64_t Soak::Seed() { return Request() ? std::strtoull(Request(), nullptr, 10) : 1; }

// Rounds up: at slowness 3, 10 becomes 4 and 1 stays 1.
int Soak::Amount(int shortForm, int longForm) { return Request() ? longForm : (shortForm + kSlowness - 1) / kSlowness; }
