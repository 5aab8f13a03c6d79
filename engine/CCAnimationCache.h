// The process-wide table of named frame animations. The game builds its
// animations in code and never stores one here; sprites look names up in it
// and find nothing. The director's purge drops it.
#pragma once

#include "engine/CCObject.h"

namespace engine {

class CCAnimation;
class CCDictionary;

class CCAnimationCache : public CCObject {
public:
    // The single cache, made empty on first use; purge releases it.
    static CCAnimationCache* sharedAnimationCache();
    static void purgeSharedAnimationCache();
    CCAnimationCache();
    ~CCAnimationCache() override;
    bool init();

    // Queries: null when nothing is stored under the name.
    CCAnimation* animationByName(const char* name);

private:
    CCDictionary* m_pAnimations;  // owned: name -> retained animation
};

}  // namespace engine
