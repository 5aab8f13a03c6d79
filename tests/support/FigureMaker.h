// The crew figure maker as the app installs it at launch: each figure comes
// from the skeleton manager of the screen that asks for it. Test stages whose
// screens draw crew figures install it while they are open and take it away
// when they close, so a later test meets no maker it did not ask for.
#pragma once

#include "game/story/KVSpineManager.h"
#include "rules/activity/KVMapGameActivity.h"

namespace figuremaker {

inline void install() {
    KVMapGameActivity::setCreatureSkeletonHook(KVSpineManager::figureFromManager);
}

inline void uninstall() {
    KVMapGameActivity::setCreatureSkeletonHook(nullptr);
}

}  // namespace figuremaker
