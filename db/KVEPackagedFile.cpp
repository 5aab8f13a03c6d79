/*
 * Reads a packaged database whole into memory, writes it to a side file and renames that over the
 * destination, so the destination changes in one step or not at all. A failed read, write or
 * rename ends in the same exception type.
 */
#include "db/KVEPackagedFile.h"

#include <cstdio>
#include <memory>

#include <sqlite3.h>

#include "db/storage/CppSQLite3Exception.h"
#include "engine/CCFileUtils.h"

namespace {

[[noreturn]] void fail(const char* what, const char* name) {
    throw CppSQLite3Exception(CPPSQLITE_ERROR, sqlite3_mprintf("%s %s", what, name), true);
}

bool writeWhole(const std::string& path, const unsigned char* bytes, unsigned long size) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    bool written = std::fwrite(bytes, 1, size, out) == size;
    // fclose flushes the buffer, so a full disk may show only here; it stands first in the
    // condition so that the file is closed even after a short write.
    written = std::fclose(out) == 0 && written;
    return written;
}

}  // namespace

void KVEPackagedFile::copyTo(const char* packagedName, const std::string& destination) {
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    const std::string source = files->fullPathForFilename(packagedName);
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> bytes(files->getFileData(source.c_str(), "rb", &size));
    if (!bytes || size == 0) {
        fail("Cannot read the packaged database", packagedName);
    }
    // The side file sits in the destination's own folder, since rename cannot cross file systems.
    const std::string partial = destination + ".partial";
    if (!writeWhole(partial, bytes.get(), size) || std::rename(partial.c_str(), destination.c_str()) != 0) {
        std::remove(partial.c_str());
        fail("Cannot write the working copy of", packagedName);
    }
    // A journal left beside the old copy belongs to it: replayed over the
    // new one it would damage it.
    std::remove((destination + "-journal").c_str());
}
