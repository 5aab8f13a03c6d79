#include "platform/base/HomeLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/base/PlatformPaths.h"

namespace platform {

namespace {

int s_lockFd = -1;  // the open lock file while held; -1 when not

}  // namespace

std::string HomeLock::lockPath(const std::string& homeRoot) {
    return homeRoot + "/kelvari.lock";
}

// flock belongs to the open file, not to the process's other descriptors:
// nothing else the game opens or closes can drop it, and the system drops
// it with the last descriptor when the process ends.
HomeLock::Result HomeLock::take(const std::string& homeRoot) {
    if (s_lockFd >= 0) {
        return Result::Taken;
    }
    const std::string path = lockPath(homeRoot);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT && PlatformPaths::makeDirectories(homeRoot)) {
        fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    }
    if (fd < 0) {
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Result::InUse : Result::Failed;
    }
    s_lockFd = fd;
    return Result::Taken;
}

void HomeLock::release() {
    if (s_lockFd < 0) {
        return;
    }
    ::flock(s_lockFd, LOCK_UN);
    ::close(s_lockFd);
    s_lockFd = -1;
}

bool HomeLock::isHeld() {
    return s_lockFd >= 0;
}

std::string HomeLock::inUseSentence(const std::string& homeRoot) {
    return "Kelvari is already running with the player folder " + homeRoot +
           ". Only one copy can play from a folder at a time: go back to the copy that is running, or close it "
           "and start the game again.";
}

}  // namespace platform
