/*
 * Turns the property lists of sprite sheets into named frames and finds them by name or alias.
 * Loading a file reads the list, works out the image path, gets the texture and passes both to
 * addFrames, which checks the whole sheet before it stores anything. Sheets can also be queued; a
 * lookup that misses then loads them in order until the name turns up. The shared instance holds
 * the frames, the aliases, the names of loaded files and the queue.
 */
#include "engine/CCSpriteFrameCache.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCGeometry.h"
#include "engine/CCKeptSheetFrames.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCString.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "engine/CCMissingAsset.h"
#include "platform/base/CCLog.h"

namespace engine {

namespace {

CCSpriteFrameCache* theSpriteFrameCache = nullptr;  // null until first use or after the purge

const char* text(CCDictionary* frame, const char* key) {
    return frame->valueForKey(key)->getCString();
}
float number(CCDictionary* frame, const char* key) {
    return frame->valueForKey(key)->floatValue();
}
bool flag(CCDictionary* frame, const char* key) {
    return frame->valueForKey(key)->boolValue();
}

void readAliases(CCDictionary* frame, CCSheetFrame& entry) {
    // Without an array under this key the alias list stays empty, and entries that are not strings
    // are skipped.
    auto* aliases = dynamic_cast<CCArray*>(frame->objectForKey("aliases"));
    CCObject* item = nullptr;
    CCARRAY_FOREACH(aliases, item) {
        if (auto* alias = dynamic_cast<CCString*>(item)) {
            entry.aliases.emplace_back(alias->getCString());
        }
    }
}

// The frame's values under the keys of its sheet format; false for formats
// that hold no frames.
bool readFrame(CCDictionary* frame, int format, CCSheetFrame& entry) {
    switch (format) {
    case 0:
        entry.rect = CCRect(number(frame, "x"), number(frame, "y"), number(frame, "width"), number(frame, "height"));
        entry.offset = CCPoint(number(frame, "offsetX"), number(frame, "offsetY"));
        // The sign is dropped, so an original width of -64 is read as 64.
        entry.originalSize = CCSize(static_cast<float>(std::abs(frame->valueForKey("originalWidth")->intValue())),
                                    static_cast<float>(std::abs(frame->valueForKey("originalHeight")->intValue())));
        return true;
    case 1:
    case 2:
        entry.rect = rectFromString(text(frame, "frame"));
        // Formats 1 and 2 share their keys, but a format 1 frame is taken as unrotated even if it
        // has this key.
        entry.rotated = format == 2 && flag(frame, "rotated");
        entry.offset = pointFromString(text(frame, "offset"));
        entry.originalSize = sizeFromString(text(frame, "sourceSize"));
        return true;
    case 3: {
        const CCSize size = sizeFromString(text(frame, "spriteSize"));
        const CCRect textureRect = rectFromString(text(frame, "textureRect"));
        // The texture rectangle supplies just the position; the size is the sprite's own. A
        // textureRect at 10, 20 with a spriteSize of 30 by 50 gives a 30 by 50 rectangle at 10,
        // 20.
        entry.rect = CCRect(textureRect.origin.x, textureRect.origin.y, size.width, size.height);
        entry.rotated = flag(frame, "textureRotated");
        entry.offset = pointFromString(text(frame, "spriteOffset"));
        entry.originalSize = sizeFromString(text(frame, "spriteSourceSize"));
        readAliases(frame, entry);
        return true;
    }
    default:
        return false;
    }
}

// A frame must lie inside its texture: a rotated frame occupies its height
// across and its width down.
bool fitsTexture(const CCSheetFrame& entry, CCTexture2D* texture) {
    const CCRect& r = entry.rect;
    if (!std::isfinite(r.origin.x) || !std::isfinite(r.origin.y) || !std::isfinite(r.size.width) ||
        !std::isfinite(r.size.height) || r.origin.x < 0 || r.origin.y < 0 || r.size.width < 0 || r.size.height < 0) {
        return false;
    }
    const CCSize& pixels = texture->getContentSizeInPixels();
    // In a texture 128 wide, a 30 by 50 frame at x 90 fits upright, as 90 + 30 = 120, but not
    // rotated, as 90 + 50 = 140. Touching the edge exactly is allowed.
    const float across = entry.rotated ? r.size.height : r.size.width;
    const float down = entry.rotated ? r.size.width : r.size.height;
    return r.origin.x + across <= pixels.width && r.origin.y + down <= pixels.height;
}

int sheetFormat(CCDictionary* dictionary) {
    auto* metadata = dynamic_cast<CCDictionary*>(dictionary->objectForKey("metadata"));
    // A sheet without metadata is read as format 0.
    return metadata != nullptr ? metadata->valueForKey("format")->intValue() : 0;
}

// The sheet's frames up to the first that cannot be read.
CCSheetFramesRead readSheetFrames(CCDictionary* dictionary) {
    CCSheetFramesRead read;
    auto* frames = dictionary != nullptr ? dynamic_cast<CCDictionary*>(dictionary->objectForKey("frames")) : nullptr;
    const int format = dictionary != nullptr ? sheetFormat(dictionary) : 0;
    // Keeps a list with no usable frames apart from one with a broken frame: addFrames accepts the
    // first as having nothing to add and rejects the second.
    read.holdsFrames = frames != nullptr && format >= 0 && format <= 3;
    if (!read.holdsFrames) {
        return read;
    }
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(frames, element) {
        CCSheetFrame entry;
        entry.name = element->getStrKey();
        auto* frame = dynamic_cast<CCDictionary*>(element->getObject());
        if (frame == nullptr || !readFrame(frame, format, entry)) {
            read.unreadable = true;
            read.unreadableName = entry.name;
            return read;
        }
        read.frames.push_back(std::move(entry));
    }
    return read;
}

// Whether every frame read lies inside the texture and none was
// unreadable; else the name of the first that is not so, in the list's order.
bool allFramesFit(const CCSheetFramesRead& read, CCTexture2D* texture, std::string& badName) {
    // Reading stopped at the unreadable frame, so the entries here all come before it. Testing
    // them first therefore names the earliest bad frame.
    for (const CCSheetFrame& entry : read.frames) {
        if (!fitsTexture(entry, texture)) {
            badName = entry.name;
            return false;
        }
    }
    badName = read.unreadableName;
    return !read.unreadable;
}

// The sheet's image: the metadata's name beside the sheet, else the sheet's
// own name with ".png" for its extension.
std::string texturePathFor(CCDictionary* dictionary, const char* plist, const std::string& fullPath) {
    auto* metadata = dynamic_cast<CCDictionary*>(dictionary->objectForKey("metadata"));
    if (metadata != nullptr) {
        const std::string name = metadata->valueForKey("textureFileName")->getCString();
        if (!name.empty()) {
            return CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(name.c_str(), fullPath.c_str());
        }
    }
    // Here "ui/items.plist" becomes "ui/items.png", and a name without a dot just gets the ending.
    // This path starts from the name as the caller gave it, while the metadata's name is resolved
    // against the sheet's full path.
    std::string path(plist);
    const size_t dot = path.rfind('.');
    if (dot != std::string::npos) {
        path.erase(dot);
    }
    return path + ".png";
}

// The sheet's property list, with a reference for the caller: the decoded
// files' when they have it (its frames read once, and kept), else read from
// the file.
CCDictionary* readSheet(const std::string& fullPath) {
    CCTextureCache::DecodedFiles* decoded = CCTextureCache::decodedFiles();
    if (CCDictionary* known = decoded != nullptr ? decoded->sheetOfFile(fullPath) : nullptr) {
        // The frames are kept under the dictionary itself, so addFrames finds them again when it
        // is handed the same dictionary.
        if (CCKeptSheetFrames::find(known) == nullptr) {
            CCKeptSheetFrames::keep(known, readSheetFrames(known));
        }
        // Balances the release at the end of addSpriteFramesWithFile, which is made whichever way
        // the dictionary was obtained.
        known->retain();
        return known;
    }
    return CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(fullPath);
}

}  // namespace

CCSpriteFrameCache* CCSpriteFrameCache::sharedSpriteFrameCache() {
    if (theSpriteFrameCache == nullptr) {
        theSpriteFrameCache = new CCSpriteFrameCache();
        // The lookups use both dictionaries without a null check, so init has to run before the
        // instance is handed out.
        theSpriteFrameCache->init();
    }
    return theSpriteFrameCache;
}

void CCSpriteFrameCache::purgeSharedSpriteFrameCache() {
    if (theSpriteFrameCache != nullptr) {
        theSpriteFrameCache->release();
        // The next call to sharedSpriteFrameCache then builds an empty cache, with no frames,
        // loaded names or waiting sheets carried over.
        theSpriteFrameCache = nullptr;
    }
}

CCSpriteFrameCache::CCSpriteFrameCache() : m_pSpriteFrames(nullptr), m_pSpriteFramesAliases(nullptr) {}

CCSpriteFrameCache::~CCSpriteFrameCache() {
    if (m_pSpriteFrames != nullptr) {
        m_pSpriteFrames->release();
    }
    if (m_pSpriteFramesAliases != nullptr) {
        m_pSpriteFramesAliases->release();
    }
}

bool CCSpriteFrameCache::init() {
    m_pSpriteFrames = new CCDictionary();
    m_pSpriteFramesAliases = new CCDictionary();
    m_loadedFileNames.clear();
    m_waitingFileNames.clear();
    return true;
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist) {
    // Sheets are remembered by the name as passed, not by full path. Loading one under a second
    // spelling reads it again, but addFrames keeps the frames already stored.
    if (plist == nullptr || m_loadedFileNames.count(plist) != 0) {
        return;
    }
    const std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(plist);
    CCDictionary* dictionary = readSheet(fullPath);
    if (dictionary == nullptr) {
        return;
    }
    const std::string texturePath = texturePathFor(dictionary, plist, fullPath);
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(texturePath.c_str());
    // A sheet whose image is missing, or that is malformed, is not
    // remembered, so a later call tries again.
    if (texture != nullptr && addFrames(dictionary, texture)) {
        m_loadedFileNames.insert(plist);
    }
    dictionary->release();
}

void CCSpriteFrameCache::addSpriteFramesWithFileOnFirstUse(const char* plist) {
    if (plist != nullptr && m_loadedFileNames.count(plist) == 0) {
        // A sheet may be queued twice; once the first entry has loaded, the second returns at the
        // loaded-name check.
        m_waitingFileNames.emplace_back(plist);
    }
}

void CCSpriteFrameCache::loadWaitingSheets() {
    while (!m_waitingFileNames.empty()) {
        // The name is copied because pop_front destroys the element. Taking it off the queue
        // before loading means a sheet that fails is not tried again from here, and the loop is
        // sure to advance.
        const std::string plist = m_waitingFileNames.front();
        m_waitingFileNames.pop_front();
        addSpriteFramesWithFile(plist.c_str());
    }
}

bool CCSpriteFrameCache::loadWaitingSheetsFor(const char* name) {
    while (!m_waitingFileNames.empty()) {
        const std::string plist = m_waitingFileNames.front();
        m_waitingFileNames.pop_front();
        addSpriteFramesWithFile(plist.c_str());
        // Stops as early as it can: with sheets a, b and c waiting and the name in b, a and b are
        // loaded and c keeps waiting. An alias counts as a find too.
        if (m_pSpriteFrames->objectForKey(name) != nullptr || m_pSpriteFramesAliases->objectForKey(name) != nullptr) {
            return true;
        }
    }
    return false;
}

void CCSpriteFrameCache::addSpriteFramesWithDictionary(CCDictionary* dictionary, CCTexture2D* texture) {
    // The result is dropped: a rejected sheet shows up in the log, not to the caller.
    addFrames(dictionary, texture);
}

bool CCSpriteFrameCache::addFrames(CCDictionary* dictionary, CCTexture2D* texture) {
    if (texture == nullptr) {
        return false;
    }
    // Frames kept by readSheet are used in place through a reference; otherwise the dictionary is
    // read now, and the local result has to live until the loop below ends.
    const CCSheetFramesRead* kept = CCKeptSheetFrames::find(dictionary);
    const CCSheetFramesRead read = kept != nullptr ? CCSheetFramesRead() : readSheetFrames(dictionary);
    const CCSheetFramesRead& sheet = kept != nullptr ? *kept : read;
    if (!sheet.holdsFrames) {
        // Having no frames counts as success, so addSpriteFramesWithFile remembers such a sheet
        // and does not read it again.
        return true;
    }
    std::string badName;
    // Runs before anything is stored, so a rejected sheet leaves both dictionaries as they were.
    if (!allFramesFit(sheet, texture, badName)) {
        CCLog("sprite sheet rejected: frame \"%s\" is malformed or outside its texture", badName.c_str());
        return false;
    }
    for (const CCSheetFrame& entry : sheet.frames) {
        // The first frame stored under a name stays, and the aliases of the later one are skipped
        // with it.
        if (m_pSpriteFrames->objectForKey(entry.name) != nullptr) {
            continue;
        }
        for (const std::string& alias : entry.aliases) {
            // An alias leads to the frame's name, not to the frame, so finding it takes a second
            // lookup.
            m_pSpriteFramesAliases->setObject(CCString::create(entry.name), alias);
        }
        auto* frame = new CCSpriteFrame();
        frame->initWithTexture(texture, entry.rect, entry.rotated, entry.offset, entry.originalSize);
        m_pSpriteFrames->setObject(frame, entry.name);
        // The dictionary holds its own reference; this gives up the one from creation.
        frame->release();
    }
    return true;
}

CCSpriteFrame* CCSpriteFrameCache::spriteFrameByName(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    // Real names win over aliases, and waiting sheets are loaded only when both miss.
    if (auto* frame = static_cast<CCSpriteFrame*>(m_pSpriteFrames->objectForKey(name))) {
        return frame;
    }
    auto* target = dynamic_cast<CCString*>(m_pSpriteFramesAliases->objectForKey(name));
    if (target != nullptr) {
        return static_cast<CCSpriteFrame*>(m_pSpriteFrames->objectForKey(target->getCString()));
    }
    // The repeated call cannot go deeper: true means the name is now in one of the two
    // dictionaries, so one of the lookups above returns.
    return loadWaitingSheetsFor(name) ? spriteFrameByName(name) : nullptr;
}

CCSpriteFrame* CCSpriteFrameCache::frameToDraw(const char* name) {
    CCSpriteFrame* frame = spriteFrameByName(name);
    // Unlike spriteFrameByName, a miss is reported here; a null name is reported as an empty one.
    if (frame == nullptr) CCMissingAsset::report("sprite frame", name != nullptr ? name : "");
    return frame;
}

bool CCSpriteFrameCache::hasSpriteFrame(const char* name) {
    if (name == nullptr) {
        return false;
    }
    // Aliases do not count here. loadWaitingSheetsFor may stop because it found an alias, so the
    // frames are checked again after it. Asking can therefore load sheets.
    return m_pSpriteFrames->objectForKey(name) != nullptr ||
           (loadWaitingSheetsFor(name) && m_pSpriteFrames->objectForKey(name) != nullptr);
}

CCSpriteFrame* CCSpriteFrameCache::loadedSpriteFrame(const char* name) {
    // Looks at stored frames alone: an alias or a name in a waiting sheet gives null, and nothing
    // is loaded.
    return name != nullptr ? static_cast<CCSpriteFrame*>(m_pSpriteFrames->objectForKey(name)) : nullptr;
}

}  // namespace engine
