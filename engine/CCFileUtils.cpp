/*
 * Turns resource names into full paths and reads whole files or zip members into buffers the
 * caller owns. A relative name is looked up in the cache, then swapped through the optional
 * substitution dictionary, then tried under each search path and resolution directory until a file
 * exists. init must run before the first search, since it seeds both lists. Replacing either list
 * or the dictionary empties the cache, because cached paths were found under the old settings. The
 * loaders and the writer at the end are defaults that do nothing.
 */
#include "engine/CCFileUtils.h"

#include <algorithm>
#include <cstdio>
#include <minizip/unzip.h>
#include <new>
#include <sys/stat.h>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"
#include "platform/base/CCLog.h"
#include "platform/base/LoadLimits.h"

namespace engine {

namespace {

// minizip's name buffer for the member's information record.
const int kZipNameBufferSize = 260;

bool endsWithSlash(const std::string& path) {
    return !path.empty() && path.back() == '/';
}

}  // namespace

CCFileUtils* CCFileUtils::s_sharedFileUtils = nullptr;

// Kept outside the object, so the setting survives purgeFileUtils.
static bool s_popupNotify = true;

CCFileUtils::CCFileUtils() : m_pFilenameLookupDict(nullptr) {}

CCFileUtils::~CCFileUtils() {
    if (m_pFilenameLookupDict != nullptr) m_pFilenameLookupDict->release();
}

void CCFileUtils::purgeFileUtils() {
    delete s_sharedFileUtils;
    s_sharedFileUtils = nullptr;
}

// Copies the default root as it is now, so m_strDefaultResRootPath has to be set beforehand. The
// empty resolution entry stands for the plain directory.
bool CCFileUtils::init() {
    m_searchPathArray.assign(1, m_strDefaultResRootPath);
    m_searchResolutionsOrderArray.assign(1, "");
    return true;
}

// Needed after files move or disappear, because a cached path is returned without checking that it
// still exists.
void CCFileUtils::purgeCachedEntries() {
    m_fullPathCache.clear();
}

// ---- Lookup

std::string CCFileUtils::fullPathForFilename(const char* fileName) {
    if (fileName == nullptr) return "";
    std::string requested(fileName);
    // An absolute path comes back as given, with no substitution, search or existence check.
    if (isAbsolutePath(requested)) return requested;

    auto cached = m_fullPathCache.find(requested);
    if (cached != m_fullPathCache.end()) return cached->second;

    std::string newName = getNewFilename(fileName);
    // The search path is the outer loop, so it outranks the resolution. With paths A/, B/ and
    // resolutions hd/ and plain, the order is A/hd/x, A/x, B/hd/x, B/x: a plain file in A wins
    // over an hd one in B.
    for (const std::string& searchPath : m_searchPathArray) {
        for (const std::string& resolution : m_searchResolutionsOrderArray) {
            std::string path = getPathForFilename(newName, resolution, searchPath);
            if (!path.empty()) {
                // Keyed by the name asked for, not its substitute, so a hit skips the dictionary
                // too.
                m_fullPathCache.emplace(requested, path);
                return path;
            }
        }
    }
    // Misses are not cached: the file may appear later (a download, a save).
    return requested;
}

std::string CCFileUtils::getNewFilename(const char* fileName) {
    if (m_pFilenameLookupDict != nullptr) {
        CCString* substitute = dynamic_cast<CCString*>(m_pFilenameLookupDict->objectForKey(fileName));
        // A missing, empty or non-string entry falls through to the name itself.
        if (substitute != nullptr && substitute->length() > 0) return substitute->getCString();
    }
    return fileName;
}

std::string CCFileUtils::getPathForFilename(const std::string& fileName, const std::string& resolutionDirectory,
                                            const std::string& searchPath) {
    // The resolution directory goes between the name's own folder and its
    // file: "sheets/a.png" under "hd/" is "sheets/hd/a.png".
    size_t slash = fileName.find_last_of('/');
    // The slash stays with the folder, because the pieces are joined without adding separators.
    std::string ownDirectory = slash == std::string::npos ? "" : fileName.substr(0, slash + 1);
    std::string bareName = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    return getFullPathForDirectoryAndFilename(searchPath + ownDirectory + resolutionDirectory, bareName);
}

// An empty result tells fullPathForFilename to try the next combination. The directory must
// already end in '/'.
std::string CCFileUtils::getFullPathForDirectoryAndFilename(const std::string& directory, const std::string& fileName) {
    std::string path = directory + fileName;
    return isFileExist(path) ? path : "";
}

// Puts the name in the folder of the other file: "a.png" beside "sheets/main.plist" gives
// "sheets/a.png". Nothing is searched or checked for existence. The characters belong to the
// CCString created here, so the caller must not free them.
const char* CCFileUtils::fullPathFromRelativeFile(const char* fileName, const char* relativeFile) {
    std::string relative(relativeFile != nullptr ? relativeFile : "");
    size_t slash = relative.find_last_of('/');
    std::string folder = slash == std::string::npos ? "" : relative.substr(0, slash + 1);
    return CCString::create(folder + getNewFilename(fileName))->getCString();
}

void CCFileUtils::loadFilenameLookupDictionaryFromFile(const char* fileName) {
    std::string fullPath = fullPathForFilename(fileName);
    if (fullPath.empty()) return;
    CCDictionary* root = createCCDictionaryWithContentsOfFile(fullPath);
    if (root == nullptr) return;

    CCDictionary* metadata = dynamic_cast<CCDictionary*>(root->objectForKey("metadata"));
    CCString* version = metadata != nullptr ? dynamic_cast<CCString*>(metadata->objectForKey("version")) : nullptr;
    if (version != nullptr && version->intValue() == 1) {
        // If "filenames" is absent or not a dictionary, this passes null and ends substitution.
        // With a version other than 1 the current dictionary stays in use.
        setFilenameLookupDictionary(dynamic_cast<CCDictionary*>(root->objectForKey("filenames")));
    }
    // Safe only after the call above, which retained the inner dictionary that root would
    // otherwise take with it.
    root->release();
}

void CCFileUtils::setFilenameLookupDictionary(CCDictionary* dictionary) {
    m_fullPathCache.clear();
    // Retaining before releasing keeps the dictionary alive when the current one is set again.
    if (dictionary != nullptr) dictionary->retain();
    if (m_pFilenameLookupDict != nullptr) m_pFilenameLookupDict->release();
    m_pFilenameLookupDict = dictionary;
}

// ---- Reading whole files

unsigned char* CCFileUtils::getFileData(const char* fileName, const char* mode, unsigned long* size) {
    *size = 0;
    if (fileName == nullptr || mode == nullptr) return nullptr;
    std::string path = fullPathForFilename(fileName);
    FILE* file = std::fopen(path.c_str(), mode);
    if (file == nullptr) return nullptr;

    unsigned char* buffer = nullptr;
    long length = -1;
    // A folder opens too, but has no size to read.
    struct stat st;
    bool isFolder = fstat(fileno(file), &st) == 0 && S_ISDIR(st.st_mode);
    if (isFolder) CCLog("Refusing to read %s: it is a folder", path.c_str());
    // A folder or a failed seek leaves length at -1, which skips the allocation and still reaches
    // fclose.
    if (!isFolder && std::fseek(file, 0, SEEK_END) == 0) length = std::ftell(file);
    if (length > static_cast<long>(platform::kMaxLoadedBytes)) {
        CCLog("Refusing to read %s: larger than %u bytes", path.c_str(), platform::kMaxLoadedBytes);
        length = -1;
    }
    if (length >= 0 && std::fseek(file, 0, SEEK_SET) == 0) {
        buffer = new (std::nothrow) unsigned char[static_cast<size_t>(length)];
        // Reports the bytes actually read, which can be fewer than length. An empty file gives a
        // non-null buffer with size 0, so null alone means failure. The caller frees the buffer
        // with delete[].
        if (buffer != nullptr) *size = std::fread(buffer, 1, static_cast<size_t>(length), file);
    }
    std::fclose(file);
    return buffer;
}

unsigned char* CCFileUtils::getFileDataFromZip(const char* zipFilePath, const char* fileName, unsigned long* size) {
    *size = 0;
    if (zipFilePath == nullptr || fileName == nullptr || *zipFilePath == '\0') return nullptr;
    unzFile zip = unzOpen(zipFilePath);
    if (zip == nullptr) return nullptr;

    unsigned char* buffer = nullptr;
    char memberName[kZipNameBufferSize];
    unz_file_info info;
    // The 1 makes minizip match the member's name case-sensitively.
    if (unzLocateFile(zip, fileName, 1) == UNZ_OK &&
        unzGetCurrentFileInfo(zip, &info, memberName, sizeof(memberName), nullptr, 0, nullptr, 0) == UNZ_OK &&
        unzOpenCurrentFile(zip) == UNZ_OK) {
        buffer = new (std::nothrow) unsigned char[info.uncompressed_size];
        // A failed allocation counts as a failed read, so the open member is still closed and null
        // is returned.
        int read =
            buffer != nullptr ? unzReadCurrentFile(zip, buffer, static_cast<unsigned>(info.uncompressed_size)) : -1;
        // A damaged member reads short or fails: no half-filled buffer.
        if (unzCloseCurrentFile(zip) != UNZ_OK || read < 0 ||
            static_cast<unsigned long>(read) != info.uncompressed_size) {
            // unzCloseCurrentFile also reports a checksum mismatch once the member is fully read,
            // so even a buffer of the right length can end here.
            delete[] buffer;
            buffer = nullptr;
        } else {
            *size = info.uncompressed_size;
        }
    }
    unzClose(zip);
    return buffer;
}

// ---- Search configuration

std::string CCFileUtils::normalisedSearchPath(const char* path) {
    std::string result(path != nullptr ? path : "");
    if (!isAbsolutePath(result)) result = m_strDefaultResRootPath + result;
    // An empty result stays empty, since adding '/' would turn it into the root of the file
    // system.
    if (!result.empty() && !endsWithSlash(result)) result += '/';
    return result;
}

void CCFileUtils::setSearchResolutionsOrder(const std::vector<std::string>& directories) {
    m_fullPathCache.clear();
    m_searchResolutionsOrderArray.clear();
    bool hasPlainDirectory = false;
    // Iterates over copies, so the slash can be added without touching the caller's list. {"hd"}
    // ends up as "hd/" followed by the plain directory.
    for (std::string directory : directories) {
        if (directory.empty())
            hasPlainDirectory = true;
        else if (!endsWithSlash(directory))
            directory += '/';
        m_searchResolutionsOrderArray.push_back(directory);
    }
    // The plain directory is always searched, last unless given earlier.
    if (!hasPlainDirectory) m_searchResolutionsOrderArray.push_back("");
}

void CCFileUtils::addSearchResolutionsOrder(const char* directory) {
    m_searchResolutionsOrderArray.push_back(directory != nullptr ? directory : "");
}

const std::vector<std::string>& CCFileUtils::getSearchResolutionsOrder() {
    return m_searchResolutionsOrderArray;
}

void CCFileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_fullPathCache.clear();
    m_searchPathArray.clear();
    bool hasRootPath = false;
    for (const std::string& path : paths) {
        std::string normalised = normalisedSearchPath(path.c_str());
        if (normalised == m_strDefaultResRootPath) hasRootPath = true;
        m_searchPathArray.push_back(normalised);
    }
    // The default root is always searched, last unless the caller placed it earlier.
    if (!hasRootPath) m_searchPathArray.push_back(m_strDefaultResRootPath);
}

void CCFileUtils::addSearchPath(const char* path) {
    // Going last, the new path cannot outrank a hit already cached, and misses were never cached,
    // so the cache stays valid.
    m_searchPathArray.push_back(normalisedSearchPath(path));
}

void CCFileUtils::removeSearchPath(const char* path) {
    // Normalised the same way as when it was added, so "img" finds the stored entry. Only the
    // first match is removed, and an unknown path changes nothing.
    auto found = std::find(m_searchPathArray.begin(), m_searchPathArray.end(), normalisedSearchPath(path));
    if (found != m_searchPathArray.end()) m_searchPathArray.erase(found);
}

const std::vector<std::string>& CCFileUtils::getSearchPaths() {
    return m_searchPathArray;
}

// ---- Platform queries with portable defaults

bool CCFileUtils::isAbsolutePath(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

void CCFileUtils::setPopupNotify(bool notify) {
    s_popupNotify = notify;
}

bool CCFileUtils::isPopupNotify() {
    return s_popupNotify;
}

// With this null result, loadFilenameLookupDictionaryFromFile returns early and keeps the current
// dictionary.
CCDictionary* CCFileUtils::createCCDictionaryWithContentsOfFile(const std::string&) {
    return nullptr;
}

// False tells the caller that nothing was written.
bool CCFileUtils::writeToFile(CCDictionary*, const std::string&) {
    return false;
}

CCArray* CCFileUtils::createCCArrayWithContentsOfFile(const std::string&) {
    return nullptr;
}

}  // namespace engine
