// The engine's key-value settings store: the game's options (interface scale,
// window size, full screen, mod keys) as integers and booleans that survive a
// restart. Kept as a small property-list file in the documents folder and
// rewritten atomically on every change, so a crash never leaves half a file.
// The options screens and the application start-up read and write it.
#pragma once

#include <map>
#include <string>

namespace engine {

class CCUserDefault {
public:
    // Creation. The shared store, read from disk on first use.
    static CCUserDefault* sharedUserDefault();
    // Forgets the shared store; the next use reads the file again.
    static void purgeSharedUserDefault();

    // Queries: the stored value, or the default when the key is absent.
    // A boolean read as an integer gives 1 or 0; an integer read as a
    // boolean is true when non-zero.
    int getIntegerForKey(const char* key, int defaultValue = 0) const;
    bool getBoolForKey(const char* key, bool defaultValue = false) const;

    // Changes; each is written to disk at once.
    void setIntegerForKey(const char* key, int value);
    void setBoolForKey(const char* key, bool value);
    // Writes the store again if an earlier write failed.
    void flush();

    // The settings file: "<documents>/UserDefault.plist".
    static std::string filePath();

private:
    struct Value {
        bool isBool;
        int number;  // the integer, or 1/0 for a boolean
    };

    CCUserDefault();
    void load();
    bool save();
    void set(const char* key, Value value);

    std::map<std::string, Value> values_;  // key -> value
    std::string path_;                     // settings file
    bool dirty_ = false;                   // a change not yet on disk
};

}  // namespace engine
