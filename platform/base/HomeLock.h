// One running copy of the game per player home: the first copy holds a
// lock on the file "kelvari.lock" in the home's root for as long as it runs;
// a second copy started on the same home finds it held, says so and ends
// before it reads or writes any file of the home. The system lets go of the
// lock when the holder ends, however it ends (a kill, a crash), so a home
// is never left locked. Taken by main before anything else runs.
#pragma once

#include <string>

namespace platform {

class HomeLock {
public:
    enum class Result {
        Taken,   // this copy holds the home now
        InUse,   // another running copy holds it
        Failed,  // the lock file could not be made or locked
    };

    // Takes the lock of the home whose root is given (created when missing).
    static Result take(const std::string& homeRoot);
    // Lets go of the lock this copy holds; nothing when it holds none.
    static void release();
    static bool isHeld();

    // The sentence a refused copy shows.
    static std::string inUseSentence(const std::string& homeRoot);
    // The lock file of a home.
    static std::string lockPath(const std::string& homeRoot);
};

}  // namespace platform
