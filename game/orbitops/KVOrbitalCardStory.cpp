#include "game/orbitops/KVOrbitalCardStory.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalOfferResults.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"

namespace {

// The factions a world of the region can field a navy of.
constexpr int kLastNavyFaction = 9;

}  // namespace

KVOrbitalCardStory::KVOrbitalCardStory(KVWorldOrbitOps& screen, KVEGameContactModel* contact)
    : KVMapStoryCallbacks(*screen.getOpsMap()), screen(screen), contact(contact) {}

int KVOrbitalCardStory::quadrantFaction() {
    KVEMapQuadrantModel* quadrant = screen.getOpsMap()->getCurrentQuadrant();
    return quadrant != nullptr ? quadrant->getFactionId() : 0;
}

int KVOrbitalCardStory::orbitFaction() {
    return screen.getOrbitZone()->getFactionId();
}

std::vector<int> KVOrbitalCardStory::otherWorldFactions(int factionId) {
    std::vector<int> others;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(screen.getOpsMap()->getRegionPlanets(), element) {
        auto* world = dynamic_cast<KVEMapPlanetModel*>(element->getObject());
        const int faction = world != nullptr ? world->getFactionId() : 0;
        if (faction != factionId && faction != 0 && faction <= kLastNavyFaction) {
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
    return firstZone != nullptr ? firstZone->getId() : screen.getOpsMap()->getLandedZoneId();
}

void KVOrbitalCardStory::playBlockOverCard(int blockId) {
    screen.setPendingBlockId(blockId);
}

bool KVOrbitalCardStory::forceContactMission(int missionType) {
    return contact != nullptr && KVOrbitalOfferResults::forceOrbitalMission(screen, contact, missionType) > 0;
}
