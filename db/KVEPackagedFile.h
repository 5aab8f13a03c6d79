// Installs a database shipped in the application package ("data.mp3",
// "map_1.mp3", ...) as a working file in the player's folders. Used by the
// game-data and map databases when their working copy is new or outdated.
#pragma once

#include <string>

class KVEPackagedFile {
public:
    // Copies the packaged file byte for byte over destination. The bytes go
    // to a temporary file first and replace destination only when complete,
    // so a failed copy never leaves a partial or empty database behind.
    // Raises CppSQLite3Exception when the packaged file cannot be read or the
    // copy cannot be written; destination is then left as it was.
    static void copyTo(const char* packagedName, const std::string& destination);
};
