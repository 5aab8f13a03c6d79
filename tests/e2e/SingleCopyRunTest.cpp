// One running copy of the game per player home: a second copy started on a
// home in use says so and ends without touching a file of the home, and a
// kill of the first copy frees the home for the next start.
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/base/HomeLock.h"
#include "tests/support/TempFolder.h"
#include "tests/support/run/GameRun.h"

namespace {

namespace fs = std::filesystem;

// The run's own files, which the harness writes beside the game's.
bool isHarnessFile(const std::string& name) {
    return name == "first.log" || name == "second.log" || name == "third.log" || name == "kelvari.log" ||
           name == "idle.txt";
}

// Every file of the home with its bytes and its last change, to the
// nanosecond.
std::map<std::string, std::string> homeFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string relative = fs::relative(entry.path(), folder).string();
        if (isHarnessFile(relative)) {
            continue;
        }
        struct stat info {};
        ::lstat(entry.path().c_str(), &info);
        std::string state = std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec);
        if (entry.is_regular_file()) {
            state += " " + readWholeFile(entry.path().string());
        }
        files[relative] = state;
    }
    return files;
}

// Whether a running copy holds the home: its lock cannot be taken now.
bool homeHeld(const std::string& folder) {
    const int fd = ::open(platform::HomeLock::lockPath(folder).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

// Waits, within a guard, until the first copy shows its settled main menu.
bool waitForFile(const std::string& path, int pid) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    while (!fs::exists(path)) {
        if (std::chrono::steady_clock::now() > guard || ::waitpid(pid, nullptr, WNOHANG) != 0) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace

TEST(SingleCopy, ASecondCopyOnAHomeInUseIsRefusedAndAKillOfTheFirstFreesTheHome) {
    GameRun game;
    // The first copy waits at its main menu in real time for as long as
    // the test needs it.
    game.writeFile("idle.txt", "wait 1.0\nscreenshot ready.png\ncheck\nwait 3000\nquit\n");
    const int first = game.start({"--headless", "--script", "idle.txt"}, "first.log");
    ASSERT_GT(first, 0);
    ASSERT_TRUE(waitForFile(game.path("ready.png"), first)) << "the first copy never showed its menu";
    EXPECT_TRUE(homeHeld(game.folder()));
    const std::map<std::string, std::string> before = homeFiles(game.folder());

    const int second = game.start({"--headless", "--fixed-dt", "--frames", "30"}, "second.log");
    EXPECT_EQ(game.finish(second, 120, "second.log"), 3) << game.output();
    EXPECT_NE(game.output().find(platform::HomeLock::inUseSentence(game.folder())), std::string::npos) << game.output();
    EXPECT_EQ(homeFiles(game.folder()), before) << "the refused copy touched a file of the home";

    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    EXPECT_FALSE(homeHeld(game.folder())) << "the killed copy left the home locked";
    const int third = game.start({"--headless", "--fixed-dt", "--frames", "3"}, "third.log");
    EXPECT_EQ(game.finish(third, 120, "third.log"), 0) << game.output();
}
