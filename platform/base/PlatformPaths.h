// Where the game's files live on this machine: the application package (the
// resource folder built beside the binary) and the player's own folders, laid
// out like a device's app container under one root so that the game's
// "writable path + ../Library/Caches/" arithmetic lands in the caches folder.
// Used by file lookup, the settings store and every database class.
#pragma once

#include <string>

namespace platform {

class PlatformPaths {
public:
    // The player's root: $KELVARI_HOME, else $XDG_DATA_HOME/kelvari, else
    // ~/.local/share/kelvari. No trailing '/'.
    static std::string homeRoot();
    // "<root>/Documents/", created on first call. The engine's writable path.
    static std::string documentsPath();
    // "<root>/Library/Caches/", created on first call.
    static std::string cachesPath();
    // The application package with a trailing '/': $KELVARI_RESOURCES when
    // set, else "resources/" beside the executable, else "../share/kelvari/".
    static std::string resourcePath();

    // Creates a folder and its parents; true when it exists afterwards.
    static bool makeDirectories(const std::string& path);
};

}  // namespace platform
