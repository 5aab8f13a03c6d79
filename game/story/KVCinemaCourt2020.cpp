#include "game/story/KVCinemaCourt2020.h"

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
    addMember(10101, "dialogs/contact_5003.jpg", "Lord Ysander Varrance", 10105);
    addMember(10100, "dialogs/contact_5000.jpg", "Lady Cadence Vael", 10104);
    addMember(10102, "dialogs/contact_5002.jpg", "Lady Cassia Varrance", 10106);
    addMember(0, "dialogs/contact_5001.jpg", "Regent Aurel Vael", 10103);
}
