/*
 * Releases the seed's retained lists when it is destroyed and files each made contact in the lists
 * that need it.
 */
#include "game/newgame/KVNewGameSeed.h"

#include "models/KVEGameContactModel.h"

KVNewGameSeed::KVNewGameSeed() = default;

KVNewGameSeed::~KVNewGameSeed() {
    auto drop = [](engine::CCArray*& list) {
        if (list != nullptr) {
            list->release();
            list = nullptr;
        }
    };
    drop(factions);
    for (engine::CCArray*& pool : traitPools) {
        drop(pool);
    }
    drop(freeZones);
    drop(madeContacts);
    drop(contactKinds);
    for (auto& entry : factionLists) {
        drop(entry.second);
    }
}

// The madeContacts list must exist before the first call. A contact whose faction has no list yet
// goes into madeContacts alone.
void KVNewGameSeed::addMadeContact(KVEGameContactModel* contact) {
    madeContacts->addObject(contact);
    auto list = factionLists.find(contact->getFactionId());
    if (list != factionLists.end()) {
        list->second->addObject(contact);
    }
}
