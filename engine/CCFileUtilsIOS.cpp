/*
 * Answers the base class's platform questions with stat, the resource and documents folders and
 * CCPropertyList. Existence tests and path building share one rule: a path starting with "/" is
 * used as it stands, and a relative one gets the resource path in front. The property list readers
 * resolve their name through fullPathForFilename first, while writeToFile passes its path on
 * unchanged.
 */
#include "engine/CCFileUtilsIOS.h"

#include <sys/stat.h>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCPropertyList.h"
#include "platform/base/PlatformPaths.h"

namespace engine {

namespace {

// A directory counts as missing, and so does a path that stat fails on.
bool isExistingFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

}  // namespace

CCFileUtils* CCFileUtils::sharedFileUtils() {
    if (s_sharedFileUtils == nullptr) {
        s_sharedFileUtils = new CCFileUtilsIOS();
        // The pointer is stored before init runs, so a sharedFileUtils call made during init gets
        // this instance instead of creating a second.
        s_sharedFileUtils->init();
    }
    return s_sharedFileUtils;
}

std::string CCFileUtilsIOS::getWritablePath() {
    return platform::PlatformPaths::documentsPath();
}

bool CCFileUtilsIOS::isAbsolutePath(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

bool CCFileUtilsIOS::isFileExist(const std::string& filePath) {
    if (filePath.empty()) return false;
    if (isAbsolutePath(filePath)) return isExistingFile(filePath);
    return isExistingFile(platform::PlatformPaths::resourcePath() + filePath);
}

std::string CCFileUtilsIOS::getFullPathForDirectoryAndFilename(const std::string& directory,
                                                               const std::string& fileName) {
    std::string path = directory + fileName;
    if (!isAbsolutePath(path)) path = platform::PlatformPaths::resourcePath() + path;
    return isExistingFile(path) ? path : "";
}

CCDictionary* CCFileUtilsIOS::createCCDictionaryWithContentsOfFile(const std::string& fileName) {
    CCObject* root = CCPropertyList::readFile(fullPathForFilename(fileName.c_str()));
    CCDictionary* dictionary = dynamic_cast<CCDictionary*>(root);
    // A root of another type, such as an array, would be lost to the caller, so its reference is
    // given up here.
    if (dictionary == nullptr && root != nullptr) root->release();
    return dictionary;
}

bool CCFileUtilsIOS::writeToFile(CCDictionary* dictionary, const std::string& fullPath) {
    return CCPropertyList::writeDictionary(dictionary, fullPath);
}

CCArray* CCFileUtilsIOS::createCCArrayWithContentsOfFile(const std::string& fileName) {
    CCObject* root = CCPropertyList::readFile(fullPathForFilename(fileName.c_str()));
    CCArray* array = dynamic_cast<CCArray*>(root);
    if (array != nullptr) return array;
    if (root != nullptr) root->release();
    return new CCArray();
}

}  // namespace engine
