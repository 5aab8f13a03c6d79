/*
 * Two process-wide function pointers, null until install sets them, serve every call; canMake
 * needs both, while make checks the maker alone and gives null without it.
 */
#include "game/story/KVCinemaFactory.h"

namespace {

KVCinemaFactory::Maker gCinemaMaker = nullptr;
KVCinemaFactory::Knows gCinemaKnows = nullptr;

}  // namespace

void KVCinemaFactory::install(Maker maker, Knows knows) {
    gCinemaMaker = maker;
    gCinemaKnows = knows;
}

bool KVCinemaFactory::canMake(int eventId) {
    return gCinemaMaker != nullptr && gCinemaKnows != nullptr && gCinemaKnows(eventId);
}

KVCinemaBase* KVCinemaFactory::make(int eventId, int blockId, KVRegionMapBase* regionMap) {
    return gCinemaMaker != nullptr ? gCinemaMaker(eventId, blockId, regionMap) : nullptr;
}
