#pragma once

namespace engine {

/// While one exists, time counts as spent inside the physics and navigation libraries. For benchmarks.
class LibraryTime {
public:
    /// Since the process started.
    static double Seconds();

    LibraryTime();
    ~LibraryTime();
    LibraryTime(const LibraryTime&) = delete;
    LibraryTime& operator=(const LibraryTime&) = delete;
};

}  // namespace engine
