/*
 * Connects KVBlockPlayer and the screen registry in both directions: the registry gets makers for
 * the player and for its scenes, and the player gets an opener that calls back into the registry.
 * The player travels as args.caller, which is how makeStoryScene finds the one whose scene is
 * ready.
 */
#include "game/map/KVBlockPlayerScreen.h"

#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/story/KVBlockPlayer.h"
#include "game/zonekit/KVZoneDelegate.h"

engine::CCNode* KVBlockPlayerScreen::make(const KVScreenArgs& args) {
    if (args.regionMap == nullptr) {
        return nullptr;
    }
    return KVBlockPlayer::create(args.caller, args.zoneDelegate, args.contact, args.regionMap, args.regionMap, args.id,
                                 args.rank);
}

engine::CCNode* KVBlockPlayerScreen::makeStoryScene(const KVScreenArgs& args) {
    // The cast yields null for a null caller as well as for a node of another class, and both end
    // as no scene.
    auto* player = dynamic_cast<KVBlockPlayer*>(args.caller);
    return player != nullptr ? player->takeReadyScene() : nullptr;
}

void KVBlockPlayerScreen::install() {
    KVScreens::install(KVScreenId::BlockPlayer, make);
    KVScreens::install(KVScreenId::StoryScene, makeStoryScene);
    // The opener sets the caller alone, since makeStoryScene reads nothing else from the
    // arguments.
    KVBlockPlayer::installSceneOpener([](KVBlockPlayer* player) {
        KVScreenArgs args;
        args.caller = player;
        return KVScreens::open(KVScreenId::StoryScene, args);
    });
}

void KVBlockPlayerScreen::uninstall() {
    KVScreens::uninstall(KVScreenId::BlockPlayer);
    KVScreens::uninstall(KVScreenId::StoryScene);
    KVBlockPlayer::installSceneOpener(nullptr);
}

KVScreenArgs KVBlockPlayerScreen::argsFor(KVRegionMap* regionMap, int blockId, KVECharacterRankModel* rank,
                                          engine::CCNode* caller) {
    KVScreenArgs args;
    args.regionMap = regionMap;
    args.id = blockId;
    args.rank = rank;
    args.caller = caller;
    return args;
}
