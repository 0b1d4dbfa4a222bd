#pragma once
#include <string>
#include <vector>

/// This program again, with other arguments, running beside this one from when it is made.
class Rerun {
public:
    explicit Rerun(const std::vector<std::string>& arguments);
    ~Rerun();
    Rerun(const Rerun&) = delete;
    Rerun& operator=(const Rerun&) = delete;

    /// Waits for it to end, and returns its last line. Throws when it failed.
    std::string LastLine();

private:
    int _pid = -1;
    int _output = -1;  ///< The reading end of its standard output.
};
