// The process-wide cache that turns image file names into textures. Each file
// is loaded once and kept under its full path, so every sprite, sheet and
// label naming the same file shares one GL texture. Screens free their large
// images by key, or every texture whose path contains a folder name, when
// they close; nothing else empties it until the director's purge.
#pragma once

#include <string>
#include <vector>

#include "engine/CCObject.h"
#include "platform/base/CCImage.h"

namespace engine {

class CCBMFontConfiguration;
class CCDictionary;
class CCTexture2D;

class CCTextureCache : public CCObject {
public:
    // The single cache, made empty on first use; purge forgets it.
    static CCTextureCache* sharedTextureCache();
    static void purgeSharedTextureCache();
    CCTextureCache();
    ~CCTextureCache() override;

    // Where files already decoded may come from instead of the disk, for a
    // program that loads the same files again and again into caches made
    // afresh (the tests, each with a fresh director). This cache, the sprite
    // frame cache and the bitmap fonts still make textures, frames and
    // fonts' entries of their own each time they load a file; only the
    // decoding, and the upload of pixels already in a GL texture the source
    // keeps, are spared. One for the whole process, kept over purges; none
    // (the game) decodes every file where it is loaded. Each answer is owned
    // by the source (null: decode the file as usual) and never changed by
    // those that use it.
    class DecodedFiles {
    public:
        virtual ~DecodedFiles() = default;
        // The picture of the image file at the full path, decoded with the
        // format hint as CCImage::initWithImageFile decodes it.
        virtual CCImage* pictureOfFile(const std::string& fullPath, CCImage::EImageFormat format) = 0;
        // A sprite sheet's property list at the full path, as
        // CCFileUtils::createCCDictionaryWithContentsOfFile reads it.
        virtual CCDictionary* sheetOfFile(const std::string& fullPath) = 0;
        // A bitmap font's descriptor, as CCBMFontConfiguration::create reads
        // it by that name (fullPath is where the name leads).
        virtual CCBMFontConfiguration* fontOfFile(const char* fntFile, const std::string& fullPath) = 0;
        // A texture the source keeps of the image file, made as the cache
        // would make it now, for the cache's new texture to share
        // (CCTexture2D::initSharing) instead of uploading the same pixels
        // again; null (the default), or one already shared, and the cache
        // makes its texture from the picture.
        virtual CCTexture2D* textureOfFile(const std::string& fullPath, CCImage::EImageFormat format);
    };
    // Not owned; null takes the source away.
    static void setDecodedFiles(DecodedFiles* files);
    static DecodedFiles* decodedFiles();

    // Loading. The cache owns the textures it returns; callers that keep one
    // retain it. Null when the file cannot be found or decoded.
    CCTexture2D* addImage(const char* path);
    // path is already a full path.
    CCTexture2D* addPVRImage(const char* path);
    CCTexture2D* addETCImage(const char* path);
    // A texture from an already decoded image. With a key it is cached (and an
    // existing texture under the key wins); without one the caller owns the
    // new texture's creation reference.
    CCTexture2D* addUIImage(CCImage* image, const char* key);
    // A texture made elsewhere, cached under the key (an existing texture
    // under the key wins); a cache made afresh after a purge can so be handed
    // textures that outlived it instead of decoding and uploading them again.
    CCTexture2D* addTexture(CCTexture2D* texture, const char* key);

    // Queries: null when nothing is stored under the key's full path.
    CCTexture2D* textureForKey(const char* key);

    // Freeing: by key (a null or unknown key does nothing), or every entry
    // whose key contains text (all of them for an empty text). Nodes that
    // still hold a removed texture keep it alive.
    void removeTextureForKey(const char* key);
    void removeTexturesWithKeyContaining(const char* text);
    // The same for the entries no node holds any more (the cache's is their
    // only reference): a list that shows one picture a row and reuses its
    // rows lets go of those scrolled away.
    void removeUnusedTexturesWithKeyContaining(const char* text);

    // What the cache holds: how many textures, and their keys (full paths)
    // in the order they were loaded.
    unsigned int textureCount() const;
    std::vector<std::string> keys() const;

private:
    CCDictionary* m_pTextures;  // owned: full path -> retained texture
};

}  // namespace engine
