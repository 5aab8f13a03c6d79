/*
 * Creates one shared cache on demand and looks animations up by name in its dictionary.
 * sharedAnimationCache runs init straight after construction, because lookups need the dictionary
 * that init makes. After a purge, the next call builds a new, empty cache.
 */
#include "engine/CCAnimationCache.h"

#include "engine/CCAnimation.h"
#include "engine/CCDictionary.h"

namespace engine {

namespace {

CCAnimationCache* theAnimationCache = nullptr;  // null until first use or after the purge

}  // namespace

CCAnimationCache* CCAnimationCache::sharedAnimationCache() {
    if (theAnimationCache == nullptr) {
        theAnimationCache = new CCAnimationCache();
        theAnimationCache->init();
    }
    return theAnimationCache;
}

void CCAnimationCache::purgeSharedAnimationCache() {
    if (theAnimationCache != nullptr) {
        // Gives up the creation reference; clearing the pointer lets sharedAnimationCache start
        // again.
        theAnimationCache->release();
        theAnimationCache = nullptr;
    }
}

CCAnimationCache::CCAnimationCache() : m_pAnimations(nullptr) {}

CCAnimationCache::~CCAnimationCache() {
    if (m_pAnimations != nullptr) {
        m_pAnimations->release();
    }
}

bool CCAnimationCache::init() {
    m_pAnimations = new CCDictionary();
    return true;
}

CCAnimation* CCAnimationCache::animationByName(const char* name) {
    // A null name yields null without reaching the dictionary.
    return name != nullptr ? static_cast<CCAnimation*>(m_pAnimations->objectForKey(name)) : nullptr;
}

}  // namespace engine
