// What the engine's texture cache holds, at four bytes a pixel (the software
// rasteriser keeps its own copy of each texture at that size).
#pragma once

#include <cstdio>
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

    // Each texture the cache holds (TEXTURE, its pixels across and down, MB,
    // key), then their total (TEXTURES, count, MB).
    static void print() {
        engine::CCTextureCache* cache = engine::CCTextureCache::sharedTextureCache();
        for (const std::string& key : cache->keys()) {
            engine::CCTexture2D* texture = cache->textureForKey(key.c_str());
            const unsigned int wide = texture != nullptr ? texture->getPixelsWide() : 0;
            const unsigned int high = texture != nullptr ? texture->getPixelsHigh() : 0;
            std::printf("TEXTURE\t%u\t%u\t%.1f\t%s\n", wide, high, megabytesOf(texture), key.c_str());
        }
        const TextureCensus census = now();
        std::printf("TEXTURES\t%u\t%.1f\n", census.count, census.megabytes);
    }
};
