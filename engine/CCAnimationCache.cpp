#include "engine/CCAnimationCache.h"

#include "engine/CCAnimation.h"
#include "engine/CCDictionary.h"

namespace engine {

namespace {

CCAnimationCache* sharedCache = nullptr;  // null until first use or after the purge

}  // namespace

CCAnimationCache* CCAnimationCache::sharedAnimationCache() {
    if (sharedCache == nullptr) {
        sharedCache = new CCAnimationCache();
        sharedCache->init();
    }
    return sharedCache;
}

void CCAnimationCache::purgeSharedAnimationCache() {
    if (sharedCache != nullptr) {
        sharedCache->release();
        sharedCache = nullptr;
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
    return name != nullptr ? static_cast<CCAnimation*>(m_pAnimations->objectForKey(name)) : nullptr;
}

}  // namespace engine
