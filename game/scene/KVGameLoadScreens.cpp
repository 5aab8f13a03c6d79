#include "game/scene/KVGameLoadScreens.h"

#include "engine/CCScene.h"
#include "game/map/KVScreens.h"
#include "game/scene/KVLoadingSceneRegionMap.h"
#include "game/scene/KVRegionMapScene.h"
#include "ui/base/SceneFade.h"

namespace {

constexpr float kLoadingOpenFadeSeconds = 0.5f;

}  // namespace

engine::CCNode* KVGameLoadScreens::makeLoadingScene(const KVScreenArgs& args) {
    KVLoadingSceneRegionMap* layer = KVLoadingSceneRegionMap::createFor(args.id, args.mode);
    if (layer != nullptr) {
        replaceScreenWithFade(layer, kLoadingOpenFadeSeconds);
    }
    return layer;
}

engine::CCNode* KVGameLoadScreens::makeRegionMap(const KVScreenArgs& args) {
    engine::CCScene* scene = KVRegionMapScene::scene();
    if (scene != nullptr) {
        replaceSceneWithFade(scene, args.fadeSeconds >= 0 ? args.fadeSeconds : kScreenPushFadeSeconds);
    }
    return scene;
}

void KVGameLoadScreens::install() {
    KVScreens::install(KVScreenId::LoadingScene, makeLoadingScene, KVScreens::Show::ByMaker);
    KVScreens::install(KVScreenId::RegionMap, makeRegionMap, KVScreens::Show::ByMaker);
}

void KVGameLoadScreens::uninstall() {
    KVScreens::uninstall(KVScreenId::LoadingScene);
    KVScreens::uninstall(KVScreenId::RegionMap);
}
