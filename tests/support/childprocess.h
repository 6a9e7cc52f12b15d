#pragma once

// Runs a piece of a test in a child process: with a limit on the size of the files it writes
// (a full disk without root), or together with a second child from the same moment (two
// writers at once).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QtGlobal>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <vector>

namespace pindor::testing_support {

// The exit code of a child that ended normally; -1 otherwise.
inline int waitForChild(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Forks; the child runs `body` (returning an exit code of 0 to 255) and ends with it at once,
// without running the test program's destructors. Returns the child's process id.
template <typename Body>
pid_t startChild(Body&& body)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    EXPECT_GT(pid, 0) << "fork failed";
    return pid;
}

// Runs `body` in a child whose files cannot grow beyond `maxFileBytes`: a write past the limit
// fails (EFBIG) as it would on a full disk, instead of ending the process with SIGXFSZ. Returns
// what `body` returned (a bool, an enumeration or a small number); empty when the child did not
// end normally.
template <typename Body>
auto runWithFileSizeLimit(qint64 maxFileBytes, Body&& body)
    -> std::optional<std::invoke_result_t<Body>>
{
    using Result = std::invoke_result_t<Body>;
    constexpr int SetupFailed = 255;
    const int code = waitForChild(startChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(maxFileBytes), rlim_t(maxFileBytes)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return SetupFailed;
        return int(body());
    }));
    if (code < 0 || code == SetupFailed)
        return std::nullopt;
    return static_cast<Result>(code);
}

// Holds children back until go(): each calls wait() first, so that they start together.
class StartLine {
  public:
    StartLine() { EXPECT_EQ(::pipe(fds_), 0); }
    ~StartLine()
    {
        closeEnd(fds_[0]);
        closeEnd(fds_[1]);
    }
    StartLine(const StartLine&) = delete;
    StartLine& operator=(const StartLine&) = delete;

    // In a child: returns once the parent calls go().
    void wait()
    {
        closeEnd(fds_[1]);
        char byte;
        while (::read(fds_[0], &byte, 1) < 0) {}
    }
    // In the parent: lets every waiting child go.
    void go() { closeEnd(fds_[1]); }

  private:
    static void closeEnd(int& fd)
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    int fds_[2] = {-1, -1};
};

// Starts every body in a child of its own, all at the same moment, and returns their exit
// codes in order.
template <typename Body>
std::vector<int> runTogether(const std::vector<Body>& bodies)
{
    StartLine start;
    std::vector<pid_t> children;
    for (const Body& body : bodies) {
        children.push_back(startChild([&] {
            start.wait();
            return body();
        }));
    }
    start.go();
    std::vector<int> codes;
    for (pid_t child : children)
        codes.push_back(waitForChild(child));
    return codes;
}

}  // namespace pindor::testing_support
