// The process-wide cache that turns image file names into textures. Each file
// is loaded once and kept under its full path, so every sprite, sheet and
// label naming the same file shares one GL texture. Screens free their large
// images by key, or every texture whose path contains a folder name, when
// they close; nothing else empties it until the director's purge.
#pragma once

#include "engine/CCObject.h"

namespace engine {

class CCDictionary;
class CCImage;
class CCTexture2D;

class CCTextureCache : public CCObject {
public:
    // The single cache, made empty on first use; purge forgets it.
    static CCTextureCache* sharedTextureCache();
    static void purgeSharedTextureCache();
    CCTextureCache();
    ~CCTextureCache() override;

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

private:
    CCDictionary* m_pTextures;  // owned: full path -> retained texture
};

}  // namespace engine
