#include "game/scene/KVGameLoadScreens.h"

#include "engine/CCScene.h"
#include "game/map/KVScreens.h"
#include "game/scene/KVLoadingSceneRegionMap.h"
#include "game/scene/KVRegionMapScene.h"

namespace {

// The loading scene comes in slower than a screen of the running game: it
// opens a whole captain's game.
constexpr float kLoadingOpenFadeSeconds = 0.5f;

}  // namespace

engine::CCNode* KVGameLoadScreens::makeLoadingScene(const KVScreenArgs& args) {
    return KVLoadingSceneRegionMap::createFor(args.id, args.mode);
}

engine::CCNode* KVGameLoadScreens::makeRegionMap(const KVScreenArgs&) {
    return KVRegionMapScene::scene();
}

void KVGameLoadScreens::install() {
    KVScreens::installWithFade(KVScreenId::LoadingScene, makeLoadingScene, KVScreens::Show::ReplaceWithFade,
                               kLoadingOpenFadeSeconds);
    KVScreens::install(KVScreenId::RegionMap, makeRegionMap, KVScreens::Show::ReplaceWithFade);
}

void KVGameLoadScreens::uninstall() {
    KVScreens::uninstall(KVScreenId::LoadingScene);
    KVScreens::uninstall(KVScreenId::RegionMap);
}
