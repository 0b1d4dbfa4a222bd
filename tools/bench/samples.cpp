/*
 * Sums and ranks the values collected in `Samples`, and reads the process's memory from Linux's
 * `/proc`.
 */
#include "bench/samples.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <string>

double Samples::Total() const { return std::accumulate(_values.begin(), _values.end(), 0.0); }

double Samples::Quantile(double share) const {
    if (_values.empty()) return 0;
    std::vector<double> sorted = _values;
    std::ranges::sort(sorted);
    // Ranks count from 1: the median of 4 values is ceil(0.5 * 4) = 2, the second smallest, with
    // no averaging of the middle two. The clamp makes a share of 0 give the smallest value.
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    // The file counts in pages: 25,600 resident pages of 4096 bytes are 100 MB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double PeakResidentMegabytes() {
    // Not from getrusage, whose figure a process keeps from the one that started it.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The line gives kilobytes, so 51200 becomes 50.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    return 0;
}
