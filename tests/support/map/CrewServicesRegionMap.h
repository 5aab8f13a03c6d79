// A running game's controller for tests of the crew services, the ship-
// operations check, awards and trait changes: the stub controller whose
// crew, fatality, upkeep, game-service, award and trait operations forward
// to the real collaborators, the way the region map scene forwards them.
// It opens a launched captain's game as the scene does (with the save's
// transaction begun), commits for real, and keeps the entries handed to the
// HUD so tests can read them. Header only: binaries that use it link
// game_map.
#pragma once

#include <algorithm>
#include <tuple>
#include <string>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVAwards.h"
#include "game/map/KVCrewCondition.h"
#include "game/map/KVCrewFatality.h"
#include "game/map/KVCrewTraitChanges.h"
#include "game/map/KVMapGameServices.h"
#include "game/map/KVShipOperationsCheck.h"
#include "game/map/KVShipUpkeep.h"
#include "models/KVEGameDataModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/KVEShipsLogModel.h"
#include "tests/support/map/StubRegionMap.h"

class CrewServicesRegionMap : public StubRegionMap {
public:
    CrewServicesRegionMap()
        : crewCondition(*this),
          crewFatality(*this),
          shipUpkeep(*this),
          gameServices(*this),
          awards(*this),
          traitChanges(*this),
          shipOperations(*this) {}
    ~CrewServicesRegionMap() override {
        for (KVEShipsLogModel* entry : hudEntries) {
            entry->release();
        }
    }

    // Opens the active captain's game, loads its ship and the region on
    // screen, and begins the save's transaction.
    void openLikeTheScene() {
        init();
        openDataDb();
        openGame();
        loadGameData();
        readyPlayerSprite(false);
        const int regionId = getGameData()->getRegionId();
        setCurrentRegion(getDataDb()->readRegion(regionId));
        setCurrentQuadrant(getGameDb()->readMapQuadrantByRegion(regionId));
        getGameDb()->beginTransaction();
    }

    // ---- Crew condition
    void loseCrewSpirit(int id, int amount) override { crewCondition.loseCrewSpirit(id, amount); }
    void raiseCrewSpirit(int id, int amount, bool shared) override {
        crewCondition.raiseCrewSpirit(id, amount, shared);
    }
    void damageCrewHealth(int id, int amount) override { crewCondition.damageCrewHealth(id, amount); }
    void healCrew(int id, int amount) override { crewCondition.healCrew(id, amount); }
    void woundRandomCrew(int count, int amount, bool randomize) override {
        crewCondition.woundRandomCrew(count, amount, randomize);
    }
    int healMostWounded(int count, int amount, bool first) override {
        return crewCondition.healMostWounded(count, amount, first);
    }
    int loseSpiritRandomCrew(int amount, int count) override {
        return crewCondition.loseSpiritRandomCrew(amount, count);
    }
    int raiseLowestSpirit(int amount, int count, bool first) override {
        return crewCondition.raiseLowestSpirit(amount, count, first);
    }
    int giveXpToRandomCrew(int amount, int picks) override { return crewCondition.giveXpToRandomCrew(amount, picks); }
    int giveCrewXp(int id, int amount) override { return crewCondition.giveCrewXp(id, amount); }
    int recoverCrewGear(int id) override { return crewCondition.recoverCrewGear(id); }
    int crewTraitBonus(int id) override { return crewCondition.crewTraitBonus(id); }
    void postLogEvent(KVEShipsLogModel* entry, bool now) override { crewCondition.postLogEvent(entry, now); }

    // ---- Fatality and upkeep
    int resolveCrewFatality(KVEGameCharacterModel* member) override { return crewFatality.resolveCrewFatality(member); }
    int applyBlockCode(KVEGameCharacterModel* member) override { return crewFatality.applyBlockCode(member); }
    void refreshShipJobs() override { shipUpkeep.refreshShipJobs(); }
    void rebuildShipJobs() override { shipUpkeep.rebuildShipJobs(); }
    bool damageCompartment(int amount) override { return shipUpkeep.damageCompartment(amount); }
    bool repairCompartment(int amount) override { return shipUpkeep.repairCompartment(amount); }
    KVEShipDeckCompartmentModel* findCompartment(int id) override { return shipUpkeep.findCompartment(id); }

    // ---- Game services, awards and traits
    void addConflictScore(KVEGameConflictModel* conflict, int factionId, int points) override {
        gameServices.addConflictScore(conflict, factionId, points);
    }
    int createContact(int type, int faction, int zone, const std::string& name, int sex) override {
        return gameServices.createContact(type, faction, zone, name, sex);
    }
    int createStoryContact(int groupId, int zoneId) override {
        return gameServices.createStoryContact(groupId, zoneId);
    }
    bool hasPendingCombat() override { return gameServices.hasPendingCombat(); }
    bool isDifficultyAtLeast(int level) override { return gameServices.isDifficultyAtLeast(level); }
    int getUnlockState(int id) override { return gameServices.getUnlockState(id); }
    int createPendingCombat(int shipId, int hostility, int aiType, int state, bool openRouter) override {
        return gameServices.createPendingCombat(shipId, hostility, aiType, state, openRouter);
    }
    int getEncounterLevel() override { return gameServices.getEncounterLevel(); }
    int eraProgressScore() override { return gameServices.eraProgressScore(); }
    void shiftLastEncounterTurn(int delta) override { gameServices.shiftLastEncounterTurn(delta); }
    int killCaptain(const std::string& epitaph) override { return gameServices.killCaptain(epitaph); }
    void checkAwards(KVEGameScoreModel* score) override { awards.checkAwards(score); }
    bool checkCrewTraits(KVEGameCharacterModel* member, int code, int favourable) override {
        return checkTraitsForReal ? traitChanges.checkCrewTraits(member, code, favourable) : false;
    }
    using StubRegionMap::checkCrewTraits;

    // ---- What the scene does around them
    void commitGame() override {
        ++commits;
        onCommit();
        getGameDb()->commitTransaction();
        getGameDb()->beginTransaction();
    }
    void postHudEventEntry(KVEShipsLogModel* entry, bool) override {
        entry->retain();
        hudEntries.push_back(entry);
    }
    void stopShip(bool) override { ++stops; }

    // Called at every commit before the save is committed.
    virtual void onCommit() {}

    // Every queued action, taken off the queue, ordered by type and
    // arguments (the queue's own order among equal priorities is the heap's).
    std::vector<KVPendingMapAction> takeQueuedActions() {
        std::vector<KVPendingMapAction> taken;
        while (!actionQueueForPump().empty()) {
            taken.push_back(actionQueueForPump().pop());
        }
        std::sort(taken.begin(), taken.end(), [](const KVPendingMapAction& a, const KVPendingMapAction& b) {
            return std::tie(a.type, a.param1, a.param2, a.param3) < std::tie(b.type, b.param1, b.param2, b.param3);
        });
        return taken;
    }

    KVCrewCondition crewCondition;
    KVCrewFatality crewFatality;
    KVShipUpkeep shipUpkeep;
    KVMapGameServices gameServices;
    KVAwards awards;
    KVCrewTraitChanges traitChanges;
    KVShipOperationsCheck shipOperations;
    bool checkTraitsForReal = true;  // false: trait checks gain nothing and draw nothing
    int commits = 0;
    int stops = 0;
    std::vector<KVEShipsLogModel*> hudEntries;  // retained, in posting order
};
