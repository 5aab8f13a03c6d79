// The story block player as the screen registry makes it: the app installs
// this maker for KVScreenId::BlockPlayer, and so do the tests whose screens
// play story blocks, so every block is played by a player made one way. The
// scenes a player opens for its blocks (a cinematic, a court, a choice) go
// through the registry too (KVScreenId::StoryScene), pushed over the player.
#pragma once

#include "game/map/KVScreenArgs.h"

namespace engine {
class CCNode;
}  // namespace engine
class KVECharacterRankModel;
class KVRegionMap;

class KVBlockPlayerScreen {
public:
    // The block args.id played over args.caller, with the standing args.rank
    // and, when it is played at a zone or for a contact, args.zoneDelegate
    // and args.contact; the running map answers the block's game-side
    // questions. Null without a running map.
    static engine::CCNode* make(const KVScreenArgs& args);
    // The scene the player asking (args.caller) has ready for a block
    // (KVScreenId::StoryScene); null when it has none.
    static engine::CCNode* makeStoryScene(const KVScreenArgs& args);
    // Installs both makers and has every player open its scenes through the
    // registry; uninstall() takes all three back.
    static void install();
    static void uninstall();
    // The arguments that play block blockId over caller with the standing
    // rank; a caller adds its zone, its contact or now.
    static KVScreenArgs argsFor(KVRegionMap* regionMap, int blockId, KVECharacterRankModel* rank,
                                engine::CCNode* caller);
};
