// The crew figure maker as the app installs it at launch: each figure comes
// from the skeleton manager of the screen that asks for it. Test stages whose
// screens draw crew figures install it while they are open and take it away
// when they close, so a later test meets no maker it did not ask for.
#pragma once

#include <string>

#include "engine/CCNode.h"
#include "game/story/KVSpineManager.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "rules/activity/KVMapGameActivity.h"

namespace figuremaker {

inline engine::CCNode* managerFigure(KVSpineManager* manager, int bodyKind, int skin, int head, int accessory,
                                     int weapon1Id, int weapon2Id, const std::string& weapon1Png,
                                     const std::string& weapon2Png, int weaponType) {
    if (manager == nullptr) return nullptr;
    return manager->createCreatureSkeleton(bodyKind, skin, head, accessory, weapon1Id, weapon2Id, weapon1Png,
                                           weapon2Png, weaponType);
}

inline void install() {
    KVMapGameActivity::setCreatureSkeletonHook(managerFigure);
}

inline void uninstall() {
    KVMapGameActivity::setCreatureSkeletonHook(nullptr);
}

}  // namespace figuremaker
