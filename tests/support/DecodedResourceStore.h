// The generated resources' pictures, sprite sheets and bitmap fonts, decoded
// once for the whole test binary. Every test gets a fresh director, whose
// purge empties the texture, frame and font caches, so the fonts' pages and
// descriptors, the sheets' property lists and the screens' pictures would be
// decoded and uploaded again in every test. Installed behind the texture
// cache, the store hands the caches what it decoded the first time, and a
// GL texture of each picture for the cache's new texture to draw from; they
// still make, and set up, textures, frames and font entries of their own
// whenever the game asks for the file. Files outside the resource folder (a test's own, which may
// change) are left to the caches.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/CCTextureCache.h"

class DecodedResourceStore : public engine::CCTextureCache::DecodedFiles {
public:
    // The binary's one store of the resource folder's files, installed
    // behind the texture cache on the first call.
    static void install();

    // A store of the files under folder (a full path ending in "/").
    explicit DecodedResourceStore(std::string folder);
    ~DecodedResourceStore() override;
    DecodedResourceStore(const DecodedResourceStore&) = delete;
    DecodedResourceStore& operator=(const DecodedResourceStore&) = delete;

    engine::CCImage* pictureOfFile(const std::string& fullPath, engine::CCImage::EImageFormat format) override;
    engine::CCDictionary* sheetOfFile(const std::string& fullPath) override;
    engine::CCBMFontConfiguration* fontOfFile(const char* fntFile, const std::string& fullPath) override;
    // Made from the picture, as the cache makes textures of images with
    // alpha in RGBA8888; none while the cache makes them in another format.
    engine::CCTexture2D* textureOfFile(const std::string& fullPath, engine::CCImage::EImageFormat format) override;

private:
    bool isResource(const std::string& fullPath) const;

    std::string m_folder;  // only files under it are kept
    // What was decoded; failures are not kept. The sheets and fonts are
    // retained here, fonts by the name asked for and where it leads.
    std::map<std::pair<std::string, engine::CCImage::EImageFormat>, std::unique_ptr<engine::CCImage>> m_pictures;
    std::map<std::string, engine::CCDictionary*> m_sheets;
    std::map<std::pair<std::string, std::string>, engine::CCBMFontConfiguration*> m_fonts;
    std::map<std::pair<std::string, engine::CCImage::EImageFormat>, engine::CCTexture2D*> m_textures;  // retained
};
