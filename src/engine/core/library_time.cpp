/*
 * Adds up the time during which at least one `LibraryTime` exists; nested ones count once, and
 * `Seconds` leaves out a span that is still open.
 */
#include "engine/core/library_time.h"

#include <chrono>

namespace engine {
namespace {

int depth = 0;
std::chrono::steady_clock::time_point entered;
std::chrono::steady_clock::duration total;

}  // namespace

double LibraryTime::Seconds() { return std::chrono::duration<double>(total).count(); }

LibraryTime::LibraryTime() {
    if (depth++ == 0) entered = std::chrono::steady_clock::now();
}

LibraryTime::~LibraryTime() {
    if (--depth == 0) total += std::chrono::steady_clock::now() - entered;
}

}  // namespace engine
