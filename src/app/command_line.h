#pragma once
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

/// The exit status for a bad option or missing content.
constexpr int kUsageExitStatus = 2;

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Options of the forms `--name value` and `--flag`. Anything amiss throws `UsageError`.
class CommandLine {
public:
    CommandLine(const std::vector<std::string>& arguments, const std::set<std::string>& options,
                const std::set<std::string>& flags);

    bool Has(const std::string& name) const { return _given.contains(name); }
    std::string Text(const std::string& name, const std::string& fallback = "") const;
    int Number(const std::string& name, int fallback, int low, int high) const;
    /// Written as "540x960".
    std::pair<int, int> Size(const std::string& name, std::pair<int, int> fallback) const;

private:
    std::map<std::string, std::string> _given;
};
