// The zone hub over a launched captain's game, headless: a fresh player
// home with a captain from the first built-in template, the crew-services
// controller opened as the scene opens it, the director on a stage of the
// test's size with every sheet, and a hub subclass that notes what the hub
// asks of the service screens it does not build itself.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "game/zone/KVZone.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/db/DeferredSyncs.h"
#include "tests/support/map/CrewServicesRegionMap.h"

// The region map of the stage with keys bound to shortcuts as a player's
// options bind them.
class ZoneHubMap : public CrewServicesRegionMap {
public:
    void bindKey(int keyCode, int optionId) {
        hotkeyCommands[keyCode] = optionId;
        hotkeyNames[optionId] = std::string(1, static_cast<char>(keyCode));
    }
    // The stage's story blocks ask nothing of the running game beyond the
    // block rules' own tests.
    bool blockRequirementsMet(KVEBlock2Model*) override { return true; }
};

// The hub with its openers noted: each service screen it asks for is an
// empty layer; the scenes it would push are counted.
class NotingZone : public KVZone {
public:
    static NotingZone* create(int zoneId, KVRegionMap* regionMap);

    const std::string& notice() const { return lastNotice; }
    // Clears what the crew says in the advice box (a passing remark).
    void quietAdvice() { clearAdviceBox(); }
    void forgetNotice() { lastNotice.clear(); }
    int starportScreens = 0;
    bool repairView = false;
    int exchangeScreens = 0;
    bool sellSide = false;
    int componentScenes = 0;
    int newShipScenes = 0;
    int dryDockScenes = 0;
    int combatRouters = 0;
    int expeditions = 0;
    std::vector<int> crewScreens;    // KVZonePanel codes of the spice hall's screens made
    std::vector<int> blockPlayers;   // block ids handed to the player
    std::vector<int> contactVisits;  // contact ids whose details opened
    std::vector<int> missionRuns;    // mission step ids run
    std::vector<int> overlays;       // link lists shown

protected:
    engine::CCNode* createRefuelRepairScreen(bool repair) override;
    engine::CCNode* createExchangeScreen(bool sell) override;
    engine::CCNode* createClinicScreen() override { return crewScreen(KVZonePanelDoctor); }
    engine::CCNode* createSpiceLeaveScreen() override { return crewScreen(KVZonePanelSpiceLeave); }
    engine::CCNode* createWagesScreen() override { return crewScreen(KVZonePanelWages); }
    engine::CCNode* createRecruitScreen() override { return crewScreen(KVZonePanelRecruit); }
    engine::CCNode* createNewsScreen() override { return crewScreen(KVZonePanelNews); }
    engine::CCNode* createStashScreen(int) override { return crewScreen(KVZonePanelStash); }
    engine::CCNode* createOverlayList(int kind) override;
    void pushComponentsScene() override { ++componentScenes; }
    void pushNewShipScene() override { ++newShipScenes; }
    void pushDryDockScene() override { ++dryDockScenes; }
    // The map notes the fight asked for; the router counts as shown.
    bool pushCombatRouter() override {
        ++combatRouters;
        KVZone::pushCombatRouter();
        return true;
    }
    void pushExplorationScene() override { ++expeditions; }
    void pushContactDetails(int contactId) override { contactVisits.push_back(contactId); }
    void pushMissionRun(int stepId) override { missionRuns.push_back(stepId); }
    bool pushBlockPlayer(int blockId) override {
        blockPlayers.push_back(blockId);
        return true;
    }

private:
    engine::CCNode* crewScreen(int code);
};

class ZoneHubStage : public ::testing::Test, protected HeadlessStage {
public:
    void SetUp() override;
    void TearDown() override;

    // Opens the stage at this size (the phone's or tablet's device in force
    // for theirs) and the launched game; gameData are statements run on the
    // game-data database before the game opens it.
    void openGame(float width, float height, const char* deviceName, const std::string& gameData = "");
    // A town zone of the current quadrant with a working starport (see
    // townZoneOfQuadrant); -1 when it has none.
    int townZoneId();
    // The hub of the zone on the running scene, its entrance finished.
    NotingZone* openHub(int zoneId);
    // A value of the committed save (commit first to see the hub's writes).
    int committed(const std::string& sql);
    // Runs a change on the save beside the game, between two of its
    // transactions.
    void changeSave(const std::string& sql);
    // Rumor rows of the types on the hub (0: none).
    void setZoneRumor(int type);
    void setPlanetRumor(int type);
    void setQuadrantRumor(int type);
    // The hub's zone as a working city whose faction neither loves nor hates
    // the captain, with an empty hold and half-empty tanks.
    void settleZone();
    // The game opened at this size, the town's hub on it settled as
    // settleZone leaves it and its crew's remarks quiet.
    void openQuietTownHub(float width, float height, const char* deviceName);

    DeferredSyncs syncs;  // as the launched game defers them
    TemporaryHome home{"zone"};
    int zoneId = -1;
    NotingZone* hub = nullptr;
    std::unique_ptr<ZoneHubMap> map;
};
