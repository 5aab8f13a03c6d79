/*
 * Resolves an image name to its full path, looks that path up in one dictionary, and loads the
 * file only on a miss. addImage is the main route: it sends paths containing .pvr or .pkm to their
 * own loaders and passes the rest to initFromFile, which asks the decoded-files source before it
 * reads the disk. The dictionary's reference keeps a texture alive for the cache, so freeing means
 * removing entries, and a retain count of one marks a texture nobody else holds. The cache and the
 * source pointer are process-wide, and the source stays set when the cache is purged.
 */
#include "engine/CCTextureCache.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/CCDictionary.h"
#include "engine/CCFallbackGlyphs.h"
#include "engine/CCFileUtils.h"
#include "engine/CCKeptSheetFrames.h"
#include "engine/CCMissingAsset.h"
#include "engine/CCTexture2D.h"
#include "engine/ccMacros.h"
#include "platform/base/CCImage.h"

namespace engine {

namespace {

CCTextureCache* theTextureCache = nullptr;                // null before first use and after the purge
CCTextureCache::DecodedFiles* theDecodedFiles = nullptr;  // not owned; null: every file is decoded here

// A null name gives an empty path, which addImage treats as a file that was not found.
std::string fullPathFor(const char* name) {
    return name != nullptr ? CCFileUtils::sharedFileUtils()->fullPathForFilename(name) : std::string();
}

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The decoder's hint from the texts anywhere in the (lower-cased) path.
CCImage::EImageFormat formatHint(const std::string& lowerPath) {
    // The first match wins, so a path such as "a.png/b.jpg" gets the PNG hint.
    if (contains(lowerPath, ".png")) {
        return CCImage::kFmtPng;
    }
    if (contains(lowerPath, ".jpg") || contains(lowerPath, ".jpeg")) {
        return CCImage::kFmtJpg;
    }
    if (contains(lowerPath, ".tif") || contains(lowerPath, ".tiff")) {
        return CCImage::kFmtTiff;
    }
    if (contains(lowerPath, ".webp")) {
        return CCImage::kFmtWebp;
    }
    return CCImage::kFmtUnKnown;
}

// The texture of an image file: drawing from the decoded files' kept texture
// of it when they have one free, else from their picture of it, else read.
bool initFromFile(CCTexture2D* texture, const std::string& fullPath, CCImage::EImageFormat format) {
    if (theDecodedFiles == nullptr) {
        return texture->initWithImageFile(fullPath, format);
    }
    // textureOfFile may answer null, which is passed straight on; a false result from initSharing
    // leads to the picture below.
    if (texture->initSharing(theDecodedFiles->textureOfFile(fullPath, format))) {
        return true;
    }
    CCImage* decoded = theDecodedFiles->pictureOfFile(fullPath, format);
    return decoded != nullptr ? texture->initWithDecodedFile(decoded) : texture->initWithImageFile(fullPath, format);
}

}  // namespace

CCTextureCache* CCTextureCache::sharedTextureCache() {
    if (theTextureCache == nullptr) {
        theTextureCache = new CCTextureCache();
    }
    return theTextureCache;
}

void CCTextureCache::purgeSharedTextureCache() {
    // The fallback glyphs hold the font pages they drew into.
    CCFallbackGlyphs::purge();
    // Nulling the pointer makes the next sharedTextureCache start an empty cache. Textures that
    // nodes have retained outlive this one.
    CC_SAFE_RELEASE_NULL(theTextureCache);
}

// Setting the same source again keeps the sheets already read. The source is not owned, so it must
// stay alive until it is replaced or cleared with null.
void CCTextureCache::setDecodedFiles(DecodedFiles* files) {
    if (files != theDecodedFiles) {
        // The sheets read of the last source's lists go with it.
        CCKeptSheetFrames::forget();
    }
    theDecodedFiles = files;
}

CCTextureCache::DecodedFiles* CCTextureCache::decodedFiles() {
    return theDecodedFiles;
}

// A source that does not override this sends initFromFile on to pictureOfFile.
CCTexture2D* CCTextureCache::DecodedFiles::textureOfFile(const std::string&, CCImage::EImageFormat) {
    return nullptr;
}

CCTextureCache::CCTextureCache() : m_pTextures(new CCDictionary()) {}

CCTextureCache::~CCTextureCache() {
    CC_SAFE_RELEASE(m_pTextures);
}

// The resolved path is the key, so two names leading to one file share a texture. A failed load
// stores nothing, so the next call tries the file again.
CCTexture2D* CCTextureCache::addImage(const char* path) {
    const std::string key = fullPathFor(path);
    if (key.empty()) {
        CCMissingAsset::report("texture", path != nullptr ? path : "");
        return nullptr;
    }
    // textureForKey resolves the key once more, so a hit depends on a full path resolving to
    // itself.
    if (CCTexture2D* cached = textureForKey(key.c_str())) {
        return cached;
    }
    // Only this copy is lower-cased, for the tests below; the key keeps its case because it also
    // names the file and the entry.
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Matching anywhere in the path also catches .pvr.ccz and .pvr.gz.
    if (contains(lower, ".pvr")) {
        return addPVRImage(key.c_str());
    }
    if (contains(lower, ".pkm")) {
        return addETCImage(key.c_str());
    }

    auto* texture = new CCTexture2D();
    if (!initFromFile(texture, key, formatHint(lower))) {
        texture->release();
        CCMissingAsset::report("texture", path != nullptr ? path : "");
        return nullptr;
    }
    // setObject retains, so the count goes from 1 to 2 and the release brings it back to 1. The
    // returned pointer then lasts only as long as the entry, unless the caller retains it.
    m_pTextures->setObject(texture, key);
    texture->release();  // the cache holds the only reference
    return texture;
}

// Looks up and stores under path exactly as given. It must already be the full path for
// textureForKey, which resolves its key, to find the entry later.
CCTexture2D* CCTextureCache::addPVRImage(const char* path) {
    if (path == nullptr) {
        return nullptr;
    }
    if (auto* cached = static_cast<CCTexture2D*>(m_pTextures->objectForKey(path))) {
        return cached;
    }
    auto* texture = new CCTexture2D();
    if (!texture->initWithPVRFile(fullPathFor(path).c_str())) {
        texture->release();
        return nullptr;
    }
    m_pTextures->setObject(texture, path);
    // The creation reference lasts until the autorelease pool drains. Until then the count is 2,
    // and removeUnusedTexturesWithKeyContaining passes the texture over.
    texture->autorelease();
    return texture;
}

// Follows the same steps as addPVRImage, with path unresolved as the key; a failed load leaves the
// dictionary untouched.
CCTexture2D* CCTextureCache::addETCImage(const char* path) {
    if (path == nullptr) {
        return nullptr;
    }
    if (auto* cached = static_cast<CCTexture2D*>(m_pTextures->objectForKey(path))) {
        return cached;
    }
    auto* texture = new CCTexture2D();
    if (!texture->initWithETCFile(fullPathFor(path).c_str())) {
        texture->release();
        return nullptr;
    }
    m_pTextures->setObject(texture, path);
    texture->autorelease();
    return texture;
}

CCTexture2D* CCTextureCache::addUIImage(CCImage* image, const char* key) {
    std::string fullKey;
    if (key != nullptr) {
        fullKey = fullPathFor(key);
        // The lookup comes before the image is used, so image is not read when the key is already
        // cached.
        if (CCTexture2D* cached = textureForKey(key)) {
            return cached;
        }
    }
    auto* texture = new CCTexture2D();
    texture->initWithImage(image);
    if (key != nullptr) {
        m_pTextures->setObject(texture, fullKey);
        texture->autorelease();
    }
    return texture;
}

// The dictionary adds its own reference and the caller keeps the one it had. The result may be a
// different texture from the one passed in, when the key was already taken.
CCTexture2D* CCTextureCache::addTexture(CCTexture2D* texture, const char* key) {
    if (texture == nullptr || key == nullptr) {
        return nullptr;
    }
    if (CCTexture2D* cached = textureForKey(key)) {
        return cached;
    }
    m_pTextures->setObject(texture, fullPathFor(key));
    return texture;
}

CCTexture2D* CCTextureCache::textureForKey(const char* key) {
    if (key == nullptr) {
        return nullptr;
    }
    // The cast holds because this class stores nothing but textures in the dictionary.
    return static_cast<CCTexture2D*>(m_pTextures->objectForKey(fullPathFor(key)));
}

void CCTextureCache::removeTextureForKey(const char* key) {
    if (key == nullptr) {
        return;
    }
    m_pTextures->removeObjectForKey(fullPathFor(key));
}

void CCTextureCache::removeTexturesWithKeyContaining(const char* text) {
    if (text == nullptr) {
        return;
    }
    // keys() returns a copy, so removing entries does not disturb the walk. The text is compared
    // as it stands, case included, with the stored full paths.
    for (const std::string& key : keys()) {
        if (*text == '\0' || contains(key, text)) {
            m_pTextures->removeObjectForKey(key);
        }
    }
}

void CCTextureCache::removeUnusedTexturesWithKeyContaining(const char* text) {
    if (text == nullptr) {
        return;
    }
    for (const std::string& key : keys()) {
        // Keys are unique and the loop removes only the one it is on, so objectForKey still finds
        // an object for each key it reaches.
        if ((*text == '\0' || contains(key, text)) && m_pTextures->objectForKey(key)->retainCount() == 1) {
            m_pTextures->removeObjectForKey(key);
        }
    }
}

unsigned int CCTextureCache::textureCount() const {
    return m_pTextures->count();
}

std::vector<std::string> CCTextureCache::keys() const {
    std::vector<std::string> keys;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_pTextures, element) {
        keys.emplace_back(element->getStrKey());
    }
    return keys;
}

}  // namespace engine
