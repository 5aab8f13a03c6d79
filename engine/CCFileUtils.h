// Turns the file names the engine and the game use ("sheets/buttons.plist",
// "data.mp3") into full paths and reads whole files. A name is searched under
// each search path crossed with each resolution directory, optionally renamed
// by a lookup dictionary first; found names are cached. The platform layer
// supplies the concrete singleton (existence tests, writable folder, property
// lists).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class CCArray;
class CCDictionary;

class CCFileUtils {
public:
    // The platform's instance, created and initialised on first use.
    static CCFileUtils* sharedFileUtils();
    static void purgeFileUtils();
    virtual ~CCFileUtils();

    // Lookup
    virtual void purgeCachedEntries();
    // Absolute names come back unchanged; a name found nowhere too.
    virtual std::string fullPathForFilename(const char* fileName);
    // The relative file's folder + the (renamed) name, valid until the pool drains.
    virtual const char* fullPathFromRelativeFile(const char* fileName, const char* relativeFile);
    // A property list with "metadata"/"version" 1 and a "filenames" dictionary.
    virtual void loadFilenameLookupDictionaryFromFile(const char* fileName);
    virtual void setFilenameLookupDictionary(CCDictionary* dictionary);

    // Reading whole files: a new[] buffer the caller frees with delete[],
    // or null with *size 0.
    virtual unsigned char* getFileData(const char* fileName, const char* mode, unsigned long* size);
    virtual unsigned char* getFileDataFromZip(const char* zipFilePath, const char* fileName, unsigned long* size);

    // Search configuration; the set operations empty the cache, the others do not.
    virtual void setSearchResolutionsOrder(const std::vector<std::string>& directories);
    virtual void addSearchResolutionsOrder(const char* directory);
    virtual const std::vector<std::string>& getSearchResolutionsOrder();
    virtual void setSearchPaths(const std::vector<std::string>& paths);
    virtual void addSearchPath(const char* path);
    virtual void removeSearchPath(const char* path);
    virtual const std::vector<std::string>& getSearchPaths();

    // Platform queries
    virtual std::string getWritablePath() = 0;  // ends in "/"
    virtual bool isFileExist(const std::string& filePath) = 0;
    virtual bool isAbsolutePath(const std::string& path);

    // Process-wide flag kept for the particle loader; nothing else reads it.
    virtual void setPopupNotify(bool notify);
    virtual bool isPopupNotify();

    // Lookup steps, replaceable by the platform
    virtual std::string getNewFilename(const char* fileName);
    virtual std::string getPathForFilename(const std::string& fileName, const std::string& resolutionDirectory,
                                           const std::string& searchPath);
    virtual std::string getFullPathForDirectoryAndFilename(const std::string& directory, const std::string& fileName);

    // Property lists (the platform reads and writes them).
    // New dictionary owned by the caller, or null when unreadable or not a dict.
    virtual CCDictionary* createCCDictionaryWithContentsOfFile(const std::string& fileName);
    // Writes in one step that replaces the file; false when it could not.
    virtual bool writeToFile(CCDictionary* dictionary, const std::string& fullPath);
    // New array owned by the caller; empty (never null) when unreadable.
    virtual CCArray* createCCArrayWithContentsOfFile(const std::string& fileName);

protected:
    CCFileUtils();
    virtual bool init();

    static CCFileUtils* s_sharedFileUtils;  // the singleton; null before first use

    CCDictionary* m_pFilenameLookupDict;                     // requested -> substitute name; null = none
    std::vector<std::string> m_searchResolutionsOrderArray;  // each "" or ending in "/"
    std::vector<std::string> m_searchPathArray;              // each "" or ending in "/"
    std::string m_strDefaultResRootPath;                     // empty on this platform
    std::map<std::string, std::string> m_fullPathCache;      // requested name -> full path

private:
    // Root path in front of a relative path, "/" at the end of a non-empty one.
    std::string normalisedSearchPath(const char* path);
};

}  // namespace engine
