// Waiting for the programs a test made the code under test start (a link
// opener, say) to be done. A child stays listed under the thread that
// started it until it is reaped, and it is reaped only after it exited, so
// once no thread of this process has a child left, every program started
// before the call has finished everything it was going to do: a file it
// writes is complete, and a file it never wrote never will be. No fixed
// sleep: the wait ends as soon as the last child is gone, and the guard only
// stops a test whose child hangs.
#pragma once

#include <dirent.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace test_support {

// Whether any thread of this process still has a child process.
inline bool hasChildProcesses() {
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks) return false;
    bool found = false;
    while (dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.') continue;
        std::ifstream children(std::string("/proc/self/task/") + task->d_name + "/children");
        std::string pid;
        if (children >> pid) {
            found = true;
            break;
        }
    }
    closedir(tasks);
    return found;
}

// Waits until every child process has exited and been reaped; false when
// some child is still there after the guard.
inline bool waitForChildProcesses(std::chrono::seconds guard = std::chrono::seconds(120)) {
    const auto deadline = std::chrono::steady_clock::now() + guard;
    while (hasChildProcesses()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace test_support
