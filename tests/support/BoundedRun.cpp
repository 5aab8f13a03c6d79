#include "BoundedRun.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace test_support {

namespace {

// Resident memory of the process, in bytes; 0 when it cannot be read.
long residentBytes(pid_t pid) {
    std::ifstream statm("/proc/" + std::to_string(pid) + "/statm");
    long size = 0;
    long resident = 0;
    if (!(statm >> size >> resident)) {
        return 0;
    }
    return resident * sysconf(_SC_PAGESIZE);
}

std::string stop(pid_t child, const std::string& why) {
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return why;
}

}  // namespace

std::string runBounded(const std::function<bool()>& work, std::chrono::milliseconds time, long megabytes) {
    const long limit = residentBytes(getpid()) + megabytes * 1024 * 1024;
    const pid_t child = fork();
    if (child < 0) {
        return "could not start the copy";
    }
    if (child == 0) {
        _exit(work() ? 0 : 1);
    }
    const auto deadline = std::chrono::steady_clock::now() + time;
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            if (WIFEXITED(status)) {
                return WEXITSTATUS(status) == 0 ? "" : "failed its checks";
            }
            return "ended by signal " + std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        }
        if (residentBytes(child) > limit) {
            return stop(child, "grew past " + std::to_string(megabytes) + " MB");
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return stop(child, "ran past " + std::to_string(time.count()) + " ms");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace test_support
