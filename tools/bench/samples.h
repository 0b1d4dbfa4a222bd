#pragma once
#include <chrono>
#include <vector>

/// Measurements of one kind, in the order they were taken.
class Samples {
public:
    void Add(double value) { _values.push_back(value); }
    int Count() const { return static_cast<int>(_values.size()); }
    double Total() const;
    double Median() const { return Quantile(0.5); }
    /// The nearest-rank quantile: `share` of the values are at most it. Zero when there are none.
    double Quantile(double share) const;
    double Largest() const { return Quantile(1); }

private:
    std::vector<double> _values;
};

/// Real time since it was made or restarted.
class Stopwatch {
public:
    void Restart() { _start = Clock::now(); }
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _start = Clock::now();
};

/// Megabytes of memory that the process holds now.
double ResidentMegabytes();
/// The most it has held at once.
double PeakResidentMegabytes();
