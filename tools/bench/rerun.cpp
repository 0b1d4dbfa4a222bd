/*
 * Starts this same program as a child process with its standard output led into a pipe, and hands
 * back the last line it prints. The constructor returns while the child runs, `LastLine` reads to
 * the end and then collects the exit status, and the destructor closes the pipe and waits if
 * nobody has yet.
 */
#include "bench/rerun.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

extern char** environ;

Rerun::Rerun(const std::vector<std::string>& arguments) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("can't make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Carried out in the child in this order: the writing end has to become standard output before
    // the two original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);

    std::string program = "/proc/self/exe";
    std::vector<char*> argv = {program.data()};
    // `argv` needs writable strings and points into these copies, so they must stay unchanged
    // until the spawn has returned.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int failure = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, `read` in `LastLine` would never come to the end of
    // the pipe.
    close(ends[1]);
    _output = ends[0];
    if (failure != 0) throw std::runtime_error("can't start the bench again");
    _pid = pid;
}

Rerun::~Rerun() {
    // Closed before the wait, since a child blocked on a full pipe that nobody reads would never
    // end.
    if (_output >= 0) close(_output);
    if (_pid > 0) waitpid(_pid, nullptr, 0);
}

std::string Rerun::LastLine() {
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(_output, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    int status = 0;
    // Waited for only after the output is read to its end, for the same full pipe. Swapping in -1
    // keeps the destructor from waiting for this child again.
    waitpid(std::exchange(_pid, -1), &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the bench's second run failed");
    while (!text.empty() && text.back() == '\n') text.pop_back();
    // For a single line `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole text is
    // returned.
    return text.substr(text.rfind('\n') + 1);
}
