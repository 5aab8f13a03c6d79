/*
 * Supplies a title and a member list to the shared court screen; the base's init calls
 * buildMembers, so both are set before the layout is made.
 */
#include "game/story/KVCinemaCourt2020.h"

#include "models/KVCourts.h"

KVCinemaCourt2020* KVCinemaCourt2020::create(int blockId, KVRegionMapBase* regionMap,
                                             KVXBlockEngineDelegate* blockEngine) {
    auto* court = new KVCinemaCourt2020();
    if (!court->init(blockId, regionMap, blockEngine)) {
        court->cleanup();
        court->release();
        return nullptr;
    }
    court->autorelease();
    return court;
}

void KVCinemaCourt2020::buildMembers() {
    takeCourtTitle("Regent's Court");
    addMembersOf(KVCourts::kRegentCourt);
}
