/*
 * Creates a ready-made court screen: the base's init lays it out and calls buildMembers here for
 * the title and the people to seat.
 */
#include "game/story/KVCinemaCourt2.h"

#include "models/KVCourts.h"

KVCinemaCourt2* KVCinemaCourt2::create(int blockId, KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine) {
    auto* court = new KVCinemaCourt2();
    if (!court->init(blockId, regionMap, blockEngine)) {
        court->cleanup();
        court->release();
        return nullptr;
    }
    court->autorelease();
    return court;
}

void KVCinemaCourt2::buildMembers() {
    takeCourtTitle("Prince's Court");
    addMembersOf(KVCourts::kPrinceCourt);
}
