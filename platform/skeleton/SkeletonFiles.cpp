/*
 * Turns a resource path into a parsed atlas or parsed skeleton data. Both loaders read the whole
 * file into a string, then hand it to a parser, and log a different message for a file that cannot
 * be read than for one that does not parse. The atlas has to be loaded first, because the skeleton
 * reader is built over it.
 */
#include "platform/skeleton/SkeletonFiles.h"

#include <string>

#include "engine/CCFileUtils.h"
#include "platform/base/CCLog.h"
#include "platform/skeleton/spAtlas.h"
#include "platform/skeleton/spSkeletonData.h"
#include "platform/skeleton/spSkeletonJson.h"

namespace spine {

namespace {

// The whole file found through the search paths; false when unreadable.
bool readResource(const char* path, std::string* text) {
    unsigned long size = 0;
    unsigned char* bytes = engine::CCFileUtils::sharedFileUtils()->getFileData(path, "rb", &size);
    if (!bytes) return false;
    text->assign(reinterpret_cast<const char*>(bytes), size);
    // The buffer is the caller's to free with delete[], which is done once text holds its own
    // copy.
    delete[] bytes;
    return true;
}

// Keeps the final slash: "sprites/selectors.txt" gives "sprites/", and a bare "selectors.txt"
// gives an empty folder.
std::string skeletonFolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::unique_ptr<spAtlas> SkeletonFiles::loadAtlas(const char* atlasPath) {
    std::string text, error;
    if (!readResource(atlasPath, &text)) {
        engine::CCLog("Spine: cannot read atlas %s", atlasPath);
        return nullptr;
    }
    std::unique_ptr<spAtlas> atlas = spAtlas::createFromText(text, skeletonFolderOf(atlasPath), &error);
    if (!atlas) engine::CCLog("Spine: %s: %s", atlasPath, error.c_str());
    return atlas;
}

std::unique_ptr<spSkeletonData> SkeletonFiles::loadSkeletonData(const char* skeletonPath, const spAtlas& atlas,
                                                                float scale) {
    std::string text;
    if (!readResource(skeletonPath, &text)) {
        engine::CCLog("Spine: cannot read skeleton %s", skeletonPath);
        return nullptr;
    }
    spSkeletonJson reader(atlas);
    reader.scale = scale;
    std::unique_ptr<spSkeletonData> data = reader.readSkeletonData(text);
    if (!data) engine::CCLog("Spine: %s: %s", skeletonPath, reader.getError().c_str());
    return data;
}

}  // namespace spine
