#include "DecodedResourceStore.h"

#include "engine/CCBMFontConfiguration.h"
#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCTexture2D.h"
#include "platform/base/PlatformPaths.h"

void DecodedResourceStore::install() {
    // Kept for the whole binary and never destroyed: the caches may ask it
    // until the process ends.
    static auto* store = new DecodedResourceStore(platform::PlatformPaths::resourcePath());
    engine::CCTextureCache::setDecodedFiles(store);
}

DecodedResourceStore::DecodedResourceStore(std::string folder) : m_folder(std::move(folder)) {}

DecodedResourceStore::~DecodedResourceStore() {
    for (auto& sheet : m_sheets) {
        sheet.second->release();
    }
    for (auto& font : m_fonts) {
        font.second->release();
    }
    for (auto& texture : m_textures) {
        texture.second->release();
    }
}

bool DecodedResourceStore::isResource(const std::string& fullPath) const {
    return !m_folder.empty() && fullPath.compare(0, m_folder.size(), m_folder) == 0;
}

engine::CCImage* DecodedResourceStore::pictureOfFile(const std::string& fullPath,
                                                     engine::CCImage::EImageFormat format) {
    if (!isResource(fullPath)) {
        return nullptr;
    }
    const auto key = std::make_pair(fullPath, format);
    auto found = m_pictures.find(key);
    if (found == m_pictures.end()) {
        auto picture = std::make_unique<engine::CCImage>();
        if (!picture->initWithImageFile(fullPath, format)) {
            return nullptr;
        }
        found = m_pictures.emplace(key, std::move(picture)).first;
    }
    return found->second.get();
}

engine::CCDictionary* DecodedResourceStore::sheetOfFile(const std::string& fullPath) {
    if (!isResource(fullPath)) {
        return nullptr;
    }
    auto found = m_sheets.find(fullPath);
    if (found == m_sheets.end()) {
        engine::CCDictionary* sheet =
            engine::CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(fullPath);
        if (sheet == nullptr) {
            return nullptr;
        }
        found = m_sheets.emplace(fullPath, sheet).first;  // keeps the reference it was created with
    }
    return found->second;
}

engine::CCBMFontConfiguration* DecodedResourceStore::fontOfFile(const char* fntFile, const std::string& fullPath) {
    if (fntFile == nullptr || !isResource(fullPath)) {
        return nullptr;
    }
    const auto key = std::make_pair(std::string(fntFile), fullPath);
    auto found = m_fonts.find(key);
    if (found == m_fonts.end()) {
        engine::CCBMFontConfiguration* font = engine::CCBMFontConfiguration::create(fntFile);
        if (font == nullptr) {
            return nullptr;
        }
        font->retain();
        found = m_fonts.emplace(key, font).first;
    }
    return found->second;
}

engine::CCTexture2D* DecodedResourceStore::textureOfFile(const std::string& fullPath,
                                                         engine::CCImage::EImageFormat format) {
    if (engine::CCTexture2D::getDefaultAlphaPixelFormat() != engine::kCCTexture2DPixelFormat_RGBA8888) {
        return nullptr;
    }
    const auto key = std::make_pair(fullPath, format);
    auto found = m_textures.find(key);
    if (found == m_textures.end()) {
        engine::CCImage* picture = pictureOfFile(fullPath, format);
        if (picture == nullptr) {
            return nullptr;
        }
        auto* texture = new engine::CCTexture2D();
        if (!texture->initWithDecodedFile(picture)) {
            texture->release();
            return nullptr;
        }
        found = m_textures.emplace(key, texture).first;  // keeps the reference it was created with
    }
    return found->second;
}
