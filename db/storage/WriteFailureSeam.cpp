#include "db/storage/WriteFailureSeam.h"

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <mutex>

#include <sqlite3.h>

namespace {

std::mutex g_seamMutex;
WriteFailureSeam::Kind g_seamKind = WriteFailureSeam::Kind::None;
int64_t g_seamRoom = 0;  // bytes files may still grow by while the disk is full
std::atomic<bool> g_seamOn{false};

}  // namespace

void WriteFailureSeam::set(Kind kind, int64_t roomBytes) {
    std::lock_guard<std::mutex> lock(g_seamMutex);
    g_seamKind = kind;
    g_seamRoom = std::max<int64_t>(roomBytes, 0);
    g_seamOn = kind != Kind::None;
}

void WriteFailureSeam::clear() {
    set(Kind::None);
}

bool WriteFailureSeam::isOn() {
    return g_seamOn;
}

int WriteFailureSeam::allowWrite(int64_t fileSize, int64_t offset, int amount, int* written) {
    std::lock_guard<std::mutex> lock(g_seamMutex);
    *written = amount;
    if (g_seamKind == Kind::ReadOnly) {
        *written = 0;
        errno = EROFS;
        return SQLITE_IOERR_WRITE;
    }
    if (g_seamKind != Kind::DiskFull) {
        return SQLITE_OK;
    }
    const int64_t end = offset + amount;
    const int64_t growth = end - std::max(fileSize, offset);
    if (growth <= g_seamRoom) {
        g_seamRoom -= std::max<int64_t>(growth, 0);
        return SQLITE_OK;
    }
    // What lies inside the file, or within the room left, still goes.
    *written = static_cast<int>(std::max(fileSize, offset) - offset + g_seamRoom);
    *written = std::clamp(*written, 0, amount);
    g_seamRoom = 0;
    errno = ENOSPC;
    return SQLITE_FULL;
}

int WriteFailureSeam::allowTruncate() {
    std::lock_guard<std::mutex> lock(g_seamMutex);
    if (g_seamKind != Kind::ReadOnly) {
        return SQLITE_OK;
    }
    errno = EROFS;
    return SQLITE_IOERR_TRUNCATE;
}

int WriteFailureSeam::allowDelete() {
    std::lock_guard<std::mutex> lock(g_seamMutex);
    if (g_seamKind != Kind::ReadOnly) {
        return SQLITE_OK;
    }
    errno = EROFS;
    return SQLITE_IOERR_DELETE;
}

bool WriteFailureSeam::allowOpen(bool exists, int* flags) {
    std::lock_guard<std::mutex> lock(g_seamMutex);
    if (g_seamKind != Kind::ReadOnly || (*flags & SQLITE_OPEN_READWRITE) == 0) {
        return true;
    }
    if (!exists) {
        errno = EROFS;
        return false;
    }
    *flags = (*flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    return true;
}
