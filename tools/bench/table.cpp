/*
 * Prints the rows against their targets, then the notes, then the same figures as a JSON object,
 * which has to stay the last line for whoever reads it from there.
 */
#include "bench/table.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/content/json.h"

void Table::Add(std::string key, double value, double most, int decimals, std::string what) {
    _rows.push_back({std::move(key), value, most, decimals, std::move(what)});
}

void Table::Print() const {
    fmt::print("\n{:<20} {:>10} {:>10}       {}\n", "key", "measured", "at most", "what");
    engine::Json json = engine::Json::Object();
    for (const Row& row : _rows) {
        // Judged before rounding, so 11.004 against 11 is a miss though it prints as 11.00.
        const bool met = row.value <= row.most;
        fmt::print("{:<20} {:>10.{}f} {:>10} {:<5} {}\n", row.key, row.value, row.decimals, row.most, met ? "" : "MISS",
                   row.what);
        // With 2 decimals, 2.3456 is scaled to 234.56, rounded to 235 and stored as 2.35. Figures
        // without decimals are stored as integers.
        const double scale = std::pow(10, row.decimals);
        if (row.decimals == 0) {
            json.Set(row.key, static_cast<int64_t>(std::llround(row.value)));
        } else {
            json.Set(row.key, static_cast<float>(std::round(row.value * scale) / scale));
        }
    }
    fmt::print("\n");
    for (const std::string& note : _notes) fmt::print("{}\n", note);
    fmt::print("{}\n", json.Dump());
}
