// A running game's controller for tests of the world simulation: the crew-
// services controller whose eras, rumor lifecycle, story-block callbacks,
// zone picker, contact removal and links and numbered story events forward
// to the world-simulation classes the way the region map scene forwards
// them. It records every story event code it runs and every zone it plans a
// route to. Header only: binaries that use it link game_world.
#pragma once

#include <utility>
#include <vector>

#include "db/KWGGameDb.h"
#include "game/world/KVEraEvents.h"
#include "game/world/KVMapStoryCallbacks.h"
#include "game/world/KVRumorLifecycle.h"
#include "game/world/KVStoryFlags.h"
#include "tests/support/map/CrewServicesRegionMap.h"

class WorldRegionMap : public CrewServicesRegionMap {
public:
    // Opens the game as the crew-services controller does, with the
    // captain's faction standings loaded as the scene loads them.
    void openLikeTheScene() {
        CrewServicesRegionMap::openLikeTheScene();
        setCharacterRanks(getGameDb()->readCharacterRanksDict());
    }
    int getCurrentEra() override { return KVStoryFlags(*getGameDb()).currentEra(); }
    bool hasEraOccurred(int era) override { return KVStoryFlags(*getGameDb()).hasEraOccurred(era); }
    KVEMapZoneModel* pickZoneByFactionDistance(int faction, int filter, int distance, int contactType) override {
        return storyCallbacks.pickZoneByFactionDistance(faction, filter, distance, contactType);
    }
    bool blockRequirementsMet(KVEBlock2Model* block) override { return storyCallbacks.blockRequirementsMet(block); }
    void applyBlockEffects(KVEBlock2Model* block) override { storyCallbacks.applyBlockEffects(block); }
    void runEraEvent(int code, int argument) override {
        eraCodes.emplace_back(code, argument);
        eraEvents.run(code, argument);
    }
    void runRumorLifecycle() override { KVRumorLifecycle(*this).run(activeQuadrants); }
    void deleteContact(int contactId) override { getGameDb()->deleteContact(contactId); }
    void linkContacts(KVEGameContactModel* contact, int linkValue) override {
        getGameDb()->linkContacts(contact, linkValue);
    }
    int planRouteToZone(int zoneId) override {
        routedZones.push_back(zoneId);
        return 0;
    }

    KVMapStoryCallbacks storyCallbacks{*this};
    KVEraEvents eraEvents{*this};
    int activeQuadrants = 8;                    // the scene counts them when it opens
    std::vector<std::pair<int, int>> eraCodes;  // every code run, with its argument
    std::vector<int> routedZones;               // every zone a route was planned to
};
