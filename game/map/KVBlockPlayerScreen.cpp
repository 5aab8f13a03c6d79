#include "game/map/KVBlockPlayerScreen.h"

#include "game/map/KVRegionMap.h"
#include "game/story/KVBlockPlayer.h"
#include "game/zonekit/KVZoneDelegate.h"

engine::CCNode* KVBlockPlayerScreen::make(const KVScreenArgs& args) {
    if (args.regionMap == nullptr) {
        return nullptr;
    }
    return KVBlockPlayer::create(args.caller, args.zoneDelegate, args.contact, args.regionMap, args.regionMap, args.id,
                                 args.rank);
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
