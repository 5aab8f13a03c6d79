#include "game/story/KVCinemaCourt2.h"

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
    addMember(5005, "dialogs/contact_5003.jpg", "Lord Ysander Varrance", 5032);
    addMember(5004, "dialogs/contact_5000.jpg", "Lady Cadence Vael", 5034);
    addMember(5006, "dialogs/contact_5002.jpg", "Lady Cassia Varrance", 5033);
    addMember(0, "dialogs/contact_5001.jpg", "Prince Aurel Vael", 5035);
}
