#pragma once
#include <string>
#include <vector>

/// The figures of a bench run against their targets.
class Table {
public:
    /// `decimals` both in the table and in the JSON line.
    void Add(std::string key, double value, double most, int decimals, std::string what);
    /// A line of context under the figures.
    void Note(std::string text) { _notes.push_back(std::move(text)); }

    void Print() const;

private:
    struct Row {
        std::string key;
        double value;
        double most;
        int decimals;
        std::string what;
    };
    std::vector<Row> _rows;
    std::vector<std::string> _notes;
};
