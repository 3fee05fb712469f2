#pragma once

// plovant-sim run as a real process with its standard output on any file
// descriptor (/dev/full, a pipe nobody reads, a file opened without
// truncating it), an extra descriptor 3, and a changed environment: what a
// shell can do to a program and QProcess cannot. Linux only.

#include "reachable_copy.h"
#include "small_file_system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace plovant::sim::test {

inline constexpr int kClosed = -2;

struct ProcessSetup {
    ProcessSetup() = default;
    explicit ProcessSetup(std::vector<std::string> arguments) : args(std::move(arguments)) {}

    std::vector<std::string> args;   // argv[0] first
    int standardOutput = -1;         // -1: captured into ProcessResult::out; kClosed: closed
    int descriptor3 = -1;            // given to the program as fd 3 when set
    std::vector<std::pair<std::string, std::string>> environment; // set
    std::vector<std::string> unset;
    std::string workingDirectory;    // the test's own when empty
    int timeoutMs = 60000;
};

struct ProcessResult {
    int status = -1;      // exit status; -1 when killed by a signal or timed out
    int signal = 0;
    bool timedOut = false;
    std::string out;
    std::string err;
};

// The user a test runs the program as where root would be let through what
// a user is refused (a read-only file, a process limit): nobody.
inline constexpr uid_t kUnprivilegedUser = 65534;
inline constexpr gid_t kUnprivilegedGroup = 65534;

// `args` run as kUnprivilegedUser, through util-linux's setpriv.
inline std::vector<std::string> asUnprivilegedUser(std::vector<std::string> args)
{
    args.insert(args.begin(), {"/usr/bin/setpriv", "--reuid=" + std::to_string(kUnprivilegedUser),
                               "--regid=" + std::to_string(kUnprivilegedGroup), "--clear-groups", "--"});
    return args;
}

inline ProcessResult runProcess(const ProcessSetup& setup)
{
    ProcessResult result;
    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    if ((setup.standardOutput == -1 && ::pipe2(outPipe, O_CLOEXEC) != 0) || ::pipe2(errPipe, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return result;
    }
    std::vector<char*> argv;
    for (const std::string& arg : setup.args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        if (setup.standardOutput == kClosed)
            ::close(STDOUT_FILENO);
        else
            ::dup2(setup.standardOutput >= 0 ? setup.standardOutput : outPipe[1], STDOUT_FILENO);
        ::dup2(errPipe[1], STDERR_FILENO);
        if (setup.descriptor3 >= 0)
            ::dup2(setup.descriptor3, 3);
        for (const auto& [name, value] : setup.environment)
            ::setenv(name.c_str(), value.c_str(), 1);
        for (const std::string& name : setup.unset)
            ::unsetenv(name.c_str());
        std::signal(SIGPIPE, SIG_DFL);
        if (!setup.workingDirectory.empty() && ::chdir(setup.workingDirectory.c_str()) != 0)
            ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (outPipe[1] >= 0)
        ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (pid < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        return result;
    }

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(setup.timeoutMs);
    std::vector<pollfd> open;
    if (outPipe[0] >= 0)
        open.push_back({outPipe[0], POLLIN, 0});
    open.push_back({errPipe[0], POLLIN, 0});
    while (!open.empty()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.timedOut = true;
            ::kill(pid, SIGKILL);
            break;
        }
        if (::poll(open.data(), open.size(), static_cast<int>(left.count())) < 0 && errno != EINTR)
            break;
        for (std::size_t i = 0; i < open.size();) {
            if (open[i].revents == 0) {
                ++i;
                continue;
            }
            char chunk[65536];
            const ssize_t got = ::read(open[i].fd, chunk, sizeof chunk);
            if (got > 0) {
                (open[i].fd == errPipe[0] ? result.err : result.out).append(chunk, static_cast<std::size_t>(got));
                ++i;
            } else {
                open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    if (outPipe[0] >= 0)
        ::close(outPipe[0]);
    ::close(errPipe[0]);
    int wstatus = 0;
    ::waitpid(pid, &wstatus, 0);
    if (!result.timedOut && WIFEXITED(wstatus))
        result.status = WEXITSTATUS(wstatus);
    else if (WIFSIGNALED(wstatus))
        result.signal = WTERMSIG(wstatus);
    return result;
}

// `args` (the program first) set up to run as kUnprivilegedUser from the
// copy's folder, the program being the copy.
inline ProcessSetup asUnprivilegedUser(const ReachableCopy& copy, std::vector<std::string> args)
{
    ProcessSetup setup(asUnprivilegedUser(std::move(args)));
    setup.environment = copy.environment();
    setup.workingDirectory = copy.folder();
    return setup;
}

// Whether the copy starts at all as kUnprivilegedUser: its --version
// answers. A test that runs the program as that user makes sure of this
// first, so that it fails for what it checks, never because the program
// did not start.
inline testing::AssertionResult startsAsUnprivilegedUser(const ReachableCopy& copy)
{
    const ProcessResult run = runProcess(asUnprivilegedUser(copy, {copy.program(), "--version"}));
    if (run.status == 0 && run.out.rfind("plovant-sim ", 0) == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << copy.program() << " does not start as user " << kUnprivilegedUser
                                       << ": status " << run.status << ", signal " << run.signal << ", " << run.err;
}

} // namespace plovant::sim::test
