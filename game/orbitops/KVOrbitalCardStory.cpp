/*
 * Answers a story's questions about factions and zones from the operations screen, and carries out
 * two effects of a card: a block to play and a mission built on the spot. The queries read the
 * region map, the orbit zone and the game database afresh on each call, so nothing is cached here.
 * The object holds only a reference to the screen and a plain pointer to the contact, and both
 * must outlive it.
 */
#include "game/orbitops/KVOrbitalCardStory.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalOfferResults.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "platform/base/CCLog.h"

namespace {

// The factions a world of the region can field a navy of.
constexpr int kCardStoryLastNavy = 9;
// A forced delivery: the request kind of a fixed mission, and the orbital
// zone it is bound for.
constexpr int kCardStoryFixedRequest = 4;
constexpr int kCardStoryStationZone = 10;

}  // namespace

// The base class is built from the dereferenced region map, so the screen must already have its
// map when this object is made.
KVOrbitalCardStory::KVOrbitalCardStory(KVWorldOrbitOps& screen, KVEGameContactModel* contact)
    : KVMapStoryCallbacks(*screen.getOpsMap()), screen(screen), contact(contact) {}

int KVOrbitalCardStory::quadrantFaction() {
    KVEMapQuadrantModel* quadrant = screen.getOpsMap()->getCurrentQuadrant();
    return quadrant != nullptr ? quadrant->getFactionId() : 0;
}

int KVOrbitalCardStory::orbitFaction() {
    return screen.getOrbitZone()->getFactionId();
}

// Gives one entry per matching world, so a faction repeats for each world it holds. With worlds of
// factions 3, 3, 5, 0 and 12 and factionId 5, the result is 3, 3.
std::vector<int> KVOrbitalCardStory::otherWorldFactions(int factionId) {
    std::vector<int> others;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(screen.getOpsMap()->getRegionPlanets(), element) {
        auto* world = dynamic_cast<KVEMapPlanetModel*>(element->getObject());
        // An entry that is no planet counts as faction 0, which the test below drops.
        const int faction = world != nullptr ? world->getFactionId() : 0;
        if (faction != factionId && faction != 0 && faction <= kCardStoryLastNavy) {
            others.push_back(faction);
        }
    }
    return others;
}

int KVOrbitalCardStory::orbitedWorldZone() {
    KVEMapPlanetModel* planet = screen.getOrbitDelegate()->getPlanet();
    engine::CCArray* zones = screen.getGameDb()->readMapZonesByPlanet(planet->getId());
    auto* firstZone =
        zones != nullptr && zones->count() > 0 ? dynamic_cast<KVEMapZoneModel*>(zones->objectAtIndex(0)) : nullptr;
    // A planet without zone rows falls back to the zone the map holds as landed.
    return firstZone != nullptr ? firstZone->getId() : screen.getOpsMap()->getLandedZoneId();
}

void KVOrbitalCardStory::playBlockOverCard(int blockId) {
    screen.setPendingBlockId(blockId);
}

// Placed at the world's last orbital zone of the station type and accepted
// at once, its steps made known.
bool KVOrbitalCardStory::forceContactMission(int missionType) {
    if (contact == nullptr) return false;
    // Stays -1 when no station zone is found, and the maker is then called with -1.
    int presetZone = -1;
    engine::CCArray* zones = screen.getOrbitalZones();
    for (unsigned i = 0; zones != nullptr && i < zones->count(); ++i) {
        auto* zone = dynamic_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        if (zone != nullptr && zone->getZoneType() == kCardStoryStationZone) {
            // There is no break, so a later match replaces an earlier one.
            presetZone = zone->getId();
        }
    }
    const KVOrbitalOfferResults::MissionMaker maker = KVOrbitalOfferResults::missionMaker();
    if (maker == nullptr) {
        engine::CCLog("orbital operations: mission %d cannot be built: %s", missionType, "no mission builder");
        return false;
    }
    // The maker's result is used as the mission's row id; 0 or below counts as failure, and the
    // accept updates must not run on it.
    const int mission = maker(screen, contact->getId(), kCardStoryFixedRequest, missionType, presetZone);
    if (mission <= 0) return false;
    KWGGameDb* gameDb = screen.getGameDb();
    gameDb->updateGameMissionAcceptState(mission, 0);
    gameDb->updateGameMissionStepAccepted(mission);
    return true;
}
