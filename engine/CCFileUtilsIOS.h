// The desktop's file utilities, the concrete singleton behind
// CCFileUtils::sharedFileUtils: relative names live in the application
// package (the resource folder), the writable path is the player's Documents
// folder, and property lists are read and written as XML files.
#pragma once

#include "engine/CCFileUtils.h"

namespace engine {

class CCFileUtilsIOS : public CCFileUtils {
public:
    // Platform queries
    std::string getWritablePath() override;
    // Absolute: names an existing file; relative: exists in the package.
    bool isFileExist(const std::string& filePath) override;
    bool isAbsolutePath(const std::string& path) override;
    // The full path (relative directories are inside the package) when the
    // file exists, else "".
    std::string getFullPathForDirectoryAndFilename(const std::string& directory, const std::string& fileName) override;

    // Property lists
    CCDictionary* createCCDictionaryWithContentsOfFile(const std::string& fileName) override;
    bool writeToFile(CCDictionary* dictionary, const std::string& fullPath) override;
    CCArray* createCCArrayWithContentsOfFile(const std::string& fileName) override;

private:
    friend class CCFileUtils;  // sharedFileUtils creates the one instance
    CCFileUtilsIOS() = default;
};

}  // namespace engine
