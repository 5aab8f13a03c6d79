// What the engine's texture cache holds, at four bytes a pixel (the software
// rasteriser keeps its own copy of each texture at that size).
#pragma once

#include <string>

#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"

struct TextureCensus {
    unsigned int count = 0;
    double megabytes = 0;

    static double megabytesOf(engine::CCTexture2D* texture) {
        if (texture == nullptr) return 0;
        return 4.0 * texture->getPixelsWide() * texture->getPixelsHigh() / (1024.0 * 1024.0);
    }

    static TextureCensus now() {
        engine::CCTextureCache* cache = engine::CCTextureCache::sharedTextureCache();
        TextureCensus census;
        census.count = cache->textureCount();
        for (const std::string& key : cache->keys()) census.megabytes += megabytesOf(cache->textureForKey(key.c_str()));
        return census;
    }
};
