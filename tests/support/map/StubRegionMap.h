// A running game's controller with nothing behind it, for tests: every
// operation the region map scene implements does nothing and answers 0,
// false or null, while the controller's own state, action queue, skeleton
// caches and ship loading are the real ones. Tests derive from it and
// override what they watch. Header only: binaries that use it link game_map.
#pragma once

#include <string>
#include <vector>

#include "game/map/KVRegionMap.h"
#include "tests/support/map/QuietCrewOperations.h"

class StubRegionMap : public QuietCrewOperations<KVRegionMap> {
public:
    void resumeActionQueue() override {}
    void pauseActionQueue() override {}
    bool canSpriteEnter(const engine::CCPoint&, int) override { return false; }
    int gridQueryHook() override { return 0; }
    void gridNoticeHook() override {}
    void gridSpareHook() override {}
    void spriteArrived(const engine::CCPoint&, int) override {}
    void centerMapOn(const engine::CCPoint&, bool, bool) override {}
    void optionsChanged() override {}
    void optionsClosed() override {}
    void overlayClosed() override {}
    void overlayChanged() override {}
    bool blockRequirementsMet(KVEBlock2Model*) override { return false; }
    void applyBlockEffects(KVEBlock2Model*) override {}
    void saveGame() override {}
    void highlightTile(const engine::CCPoint&, bool) override {}
    int getCurrentEra() override { return 0; }
    bool hasEraOccurred(int) override { return false; }
    // Records the fight asked for (kNewestPendingCombat: the newest) and
    // opens nothing.
    bool openCombatRouter(engine::CCNode*, int combatId) override {
        routedFights.push_back(combatId);
        return false;
    }
    void openGameMenu() override {}
    void openRumorList() override {}
    void openMissionList() override {}
    void openContactList() override {}
    void openLoreLibrary() override {}
    void openOptionsMenu() override {}
    void openSaveSlots() override {}
    void resumePendingCombat(int) override {}
    void addConflictScore(KVEGameConflictModel*, int, int) override {}
    KVEMapZoneModel* pickZoneByFactionDistance(int, int, int, int) override { return nullptr; }
    void linkContacts(KVEGameContactModel*, int) override {}
    int createContact(int, int, int, const std::string&, int) override { return 0; }
    int createStoryContact(int, int) override { return 0; }
    bool hasPendingCombat() override { return false; }
    bool isDifficultyAtLeast(int) override { return false; }
    void zoomIn() override {}
    void zoomOut() override {}
    void applyOptions() override {}
    void enterQuadrant(int, int, int) override {}
    void openStatusScreen() override {}
    void runRumorLifecycle() override {}
    void refreshShipJobs() override {}
    void refreshCompartments() override {}
    void refreshHud() override {}
    void returnToLandedZone() override {}
    void healCrew(int, int) override {}
    void woundRandomCrew(int, int, bool) override {}
    int healMostWounded(int, int, bool) override { return 0; }
    int loseSpiritRandomCrew(int, int) override { return 0; }
    int raiseLowestSpirit(int, int, bool) override { return 0; }
    int giveXpToRandomCrew(int, int) override { return 0; }
    int recoverCrewGear(int) override { return 0; }
    int crewTraitBonus(int) override { return 0; }
    int resolveCrewFatality(KVEGameCharacterModel*) override { return 0; }
    int applyBlockCode(KVEGameCharacterModel*) override { return 0; }
    bool damageCompartment(int) override { return false; }
    bool repairCompartment(int) override { return false; }
    KVEShipDeckCompartmentModel* findCompartment(int) override { return nullptr; }
    int getUnlockState(int) override { return 0; }
    void commitGame() override {}
    int createPendingCombat(int, int, int, int, bool) override { return 0; }
    int getEncounterLevel() override { return 0; }
    int eraProgressScore() override { return 0; }
    engine::CCParticleSystemQuad* createParticle(const char*, float) override { return nullptr; }
    void runEraEvent(int, int) override {}
    void shiftLastEncounterTurn(int) override {}
    int killCaptain(const std::string&) override { return 0; }
    void deleteContact(int) override {}
    int getEncounterPending() override { return 0; }

    std::vector<int> routedFights;  // the fights the router was asked for, in turn
};
