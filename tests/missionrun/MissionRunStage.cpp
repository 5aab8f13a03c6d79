/*
 * Sets up a playable mission in a launched game's save and drives mission runs over it. The calls
 * build on each other: openRunGame fixes zoneId and contactId, addMission writes both into its
 * rows and sets missionId, and the step ids it returns are what the openers take. Every opener
 * ends in pushRun, which puts the run in a scene of its own and waits until the stage is quiet.
 * The text and query helpers then read what the run shows or what it wrote to the save.
 */
#include "MissionRunStage.h"

#include "ForcedSaveRun.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCScene.h"
#include "game/map/KVMapShipSprite.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/KVEShipsLogModel.h"
#include "tests/support/AdvanceUntil.h"
#include "tests/support/zone/TownZone.h"
#include "ui/lists/KVEGenericTableItem.h"

// The fatal assertions return only from this function, so a caller must wrap the call in
// ASSERT_NO_FATAL_FAILURE to stop as well.
void MissionRunStage::openRunGame(float width, float height, const char* deviceName) {
    ASSERT_NO_FATAL_FAILURE(openGame(width, height, deviceName));
    // Our standing with every faction, as the scene loads it.
    map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
    // The zone must be known first: the UPDATE below and the contact's own zone both use this id.
    zoneId = townZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
    ASSERT_GT(zoneId, 0);
    changeGalaxy(
        rowFormat("UPDATE MapZone SET factionId = 2, govRating = 3, militaryRating = 4, dangerRating = 2 "
                  "WHERE _id = %d;",
                  zoneId));
    KVEGameContactModel* giver = KVEGameContactModel::create();
    giver->setContactId(1);
    giver->setFactionId(2);
    giver->setDisplayName("Ressa Vane");
    giver->setInfluenceScore(20);
    giver->setInfluenceScoreMax(100);
    giver->setMapZoneId(zoneId);
    giver->setCharacterKnows(1);
    contactId = static_cast<int>(map->getGameDb()->insertGameContact(giver));
}

// A second call overwrites missionId, so addItem and queries by missionId then refer to the newest
// mission. An empty segment list still writes the mission but returns no step ids.
std::vector<int> MissionRunStage::addMission(int missionType, const std::vector<RunSegment>& segments) {
    KWGGameDb* gameDb = map->getGameDb();
    KVEGameMissionModel* mission = KVEGameMissionModel::create();
    mission->setContactId(contactId);
    mission->setFactionId(2);
    mission->setMissionType(missionType);
    mission->setMissionTitle("The Sealed Archive");
    mission->setEndTurn(map->getGameData()->getTurn() + 200);
    mission->setAcceptState(1);
    missionId = static_cast<int>(gameDb->insertGameMission(mission));
    std::vector<int> steps;
    for (const RunSegment& part : segments) {
        KVEGameMissionSegmentModel* segment = KVEGameMissionSegmentModel::create();
        segment->setMissionId(missionId);
        segment->setSegmentTypeId(part.segmentType);
        segment->setCounterMax(part.counterMax);
        segment->setSegmentTitle("Part");
        segment->setSegmentDesc(part.desc);
        const int segmentId = static_cast<int>(gameDb->insertGameMissionSegment(segment));
        KVEGameMissionStepModel* step = KVEGameMissionStepModel::create();
        step->setMissionId(missionId);
        step->setMissionSegmentId(segmentId);
        step->setForContactId(contactId);
        step->setForFactionId(2);
        step->setAgainstFactionId(3);
        step->setMissionActionId(part.action);
        step->setPayment(part.payment);
        step->setMapZoneId(zoneId);
        step->setAltId(part.altId);
        step->setAltCount(part.altCount);
        step->setStepDesc(part.stepDesc);
        step->setWinBlockId(part.winBlockId);
        // Read before this step's id is pushed, so the list is empty only for the first segment:
        // three segments get 2, 1, 1.
        step->setCharacterKnows(steps.empty() ? 2 : 1);
        step->setStepTitle("We have come for the archive.");
        steps.push_back(static_cast<int>(gameDb->insertGameMissionStep(step)));
    }
    map->commitGame();
    return steps;
}

KVZoneMissionRun* MissionRunStage::openRun(int stepId) {
    return pushRun(KVZoneMissionRun::create(zoneId, stepId, map.get()));
}

ForcedSaveRun* MissionRunStage::openForcedRun(int stepId, bool passes) {
    ForcedSaveRun* run = ForcedSaveRun::create(zoneId, stepId, map.get());
    if (run != nullptr) {
        // Set before the run is pushed, because a step that holds a battle result is resolved on
        // entry, without waiting for a choice.
        run->passes = passes;
    }
    // The cast is sound because pushRun hands back the very pointer it was given, and null stays
    // null.
    return static_cast<ForcedSaveRun*>(pushRun(run));
}

// Needs at least one segment, since the run is opened on steps[0]. The item goes in after
// addMission has set the missionId it refers to, and before the run is created.
ForcedSaveRun* MissionRunStage::openCase(int missionType, const std::vector<RunSegment>& segments, int option,
                                         bool passes, const std::string& itemName) {
    const std::vector<int> steps = addMission(missionType, segments);
    if (!itemName.empty()) {
        KVEGameMissionItemModel* item = KVEGameMissionItemModel::create();
        item->setMissionId(missionId);
        item->setItemType(2);
        item->setItemName(itemName);
        map->getGameDb()->insertGameMissionItem(item);
    }
    ForcedSaveRun* run = openForcedRun(steps[0], passes);
    if (run != nullptr) {
        // Must come before startCase, which resolves the option at once. The flag is read here, so
        // a test sets friendlyCases before calling openCase.
        run->setFriendlyLocale(friendlyCases);
        run->startCase(option);
    }
    return run;
}

void MissionRunStage::closeRun() {
    engine::CCDirector::sharedDirector()->popScene();
    settle("the run's scene to close");
}

// The stage settles first so that a run still on its way out is not taken for one that stayed. The
// pointer is only compared, not followed, so it may belong to a run that is already gone.
void MissionRunStage::leaveRun(KVZoneMissionRun* run) {
    settle("the run to come to rest");
    if (topScreen() == run) {
        closeRun();
    }
}

// A stepId of 0 drops the step condition. With lastId 4, type 1 and step 9 the query ends in "_id
// > 4 AND combatType = 1 AND missionStepId = 9". Take lastId from lastPendingId before the action
// under test.
int MissionRunStage::pendingSince(int lastId, int type, int stepId) {
    return committed(rowFormat("SELECT COUNT(*) FROM GameCombatPending WHERE _id > %d AND combatType = %d%s;", lastId,
                               type, stepId != 0 ? rowFormat(" AND missionStepId = %d", stepId).c_str() : ""));
}

// A null run returns before the director is touched, so there is no scene to pop afterwards.
// Otherwise the run is the first child of its new scene, which is where topScreen looks.
KVZoneMissionRun* MissionRunStage::pushRun(KVZoneMissionRun* run) {
    if (run == nullptr) {
        return nullptr;
    }
    engine::CCScene* scene = engine::CCScene::create();
    scene->addChildKeepZ(run);
    engine::CCDirector::sharedDirector()->pushScene(scene);
    settle("the run to appear");
    return run;
}

// The expectation is not fatal: a stage that stays busy fails the test, but the caller carries on
// with its next line.
void MissionRunStage::settle(const char* what) {
    EXPECT_TRUE(test_support::advanceUntilQuiet(*this, 10.0f, what));
}

// Answers null when no scene is running or the scene has no children, so comparing the result with
// a run is possible in either case.
engine::CCNode* MissionRunStage::topScreen() {
    engine::CCScene* running = engine::CCDirector::sharedDirector()->getRunningScene();
    if (running == nullptr || running->getChildren() == nullptr || running->getChildren()->count() == 0) {
        return nullptr;
    }
    return static_cast<engine::CCNode*>(running->getChildren()->objectAtIndex(0));
}

std::string MissionRunStage::resultTexts(KVZoneMissionRun* run) {
    std::string all;
    for (unsigned int i = 0; i < run->getResultLines()->count(); ++i) {
        all += run->resultText(i) + "\n";
    }
    return all;
}

// The option id is the row's type, so the cast relies on every command being a
// KVEGenericTableItem.
std::vector<int> MissionRunStage::offeredOptions(KVZoneMissionRun* run) {
    std::vector<int> ids;
    for (unsigned int i = 0; i < run->getCommands()->count(); ++i) {
        ids.push_back(static_cast<KVEGenericTableItem*>(run->getCommands()->objectAtIndex(i))->getType());
    }
    return ids;
}

std::string MissionRunStage::orderTexts(KVZoneMissionRun* run) {
    std::string all;
    for (unsigned int i = 0; i < run->getCommands()->count(); ++i) {
        auto* row = static_cast<KVEGenericTableItem*>(run->getCommands()->objectAtIndex(i));
        all += row->getTitle() + " | " + row->getText() + " | " + row->getCornerText() + "\n";
    }
    return all;
}

// Only children tagged 6640 are read, and that tag is what justifies the cast to a label. A pane
// without a child array gives an empty string.
std::string MissionRunStage::descriptionText(KVZoneMissionRun* run) {
    std::string all;
    engine::CCArray* children = run->getOrdersPane()->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* node = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        if (node->getTag() == 6640) {
            all += std::string(static_cast<engine::CCLabelBMFont*>(node)->getString()) + "\n";
        }
    }
    return all;
}

// Replaces the government rating openRunGame set, but leaves the zone's faction, military and
// danger ratings as they were.
void MissionRunStage::setZoneRatings(int spice, int gov, int econ) {
    changeGalaxy(rowFormat("UPDATE MapZone SET spiceRating = %d, govRating = %d, econRating = %d WHERE _id = %d;",
                           spice, gov, econ, zoneId));
}

// An option can close the screen, as 30 does, so a returned run is not necessarily still on top;
// check topScreen or use leaveRun.
KVZoneMissionRun* MissionRunStage::resolve(int stepId, int option) {
    KVZoneMissionRun* run = openRun(stepId);
    if (run != nullptr) {
        run->resolveApproach(option);
        settle("the resolved run to come to rest");
    }
    return run;
}

void MissionRunStage::closeTop() {
    engine::CCDirector::sharedDirector()->popScene();
    settle("the screen below to appear");
}

void MissionRunStage::addItem(int type, const char* name) {
    KVEGameMissionItemModel* item = KVEGameMissionItemModel::create();
    item->setMissionId(missionId);
    item->setItemType(type);
    item->setItemName(name);
    map->getGameDb()->insertGameMissionItem(item);
}

// Overwrites the live ship, captain and region and puts nothing back, so a later call with the
// other value is what reverses the skills and attributes.
void MissionRunStage::rigSaves(bool pass) {
    const int skill = pass ? 60 : 0;
    KVMapShipSprite* ship = map->getShipSprite();
    for (KVEJobModel* skills : {ship->getShipJobSkills(), ship->getOfficerSkills()}) {
        if (skills == nullptr) {
            continue;
        }
        // Officers get 0 in both cases, so the outcome hangs on the ship's skills alone: 60 and 0
        // for a pass, 0 and 0 for a failure.
        const int value = skills == ship->getShipJobSkills() ? skill : 0;
        skills->setSkTactics(value);
        skills->setSkStealth(value);
        skills->setSkElectronics(value);
        skills->setSkCommand(value);
        skills->setSkNegotiate(value);
        skills->setSkIntimidate(value);
        skills->setSkExplorer(value);
    }
    KVEGameCharacterModel* captain = ship->getCaptain();
    const int attribute = pass ? 10 : 0;
    captain->setAttStrength(attribute);
    captain->setAttQuickness(attribute);
    captain->setAttFortitude(attribute);
    captain->setAttWisdom(attribute);
    captain->setAttCharisma(attribute);
    captain->setAttResilience(attribute);
    // Raised for a pass as well as a failure; only the skills and attributes above differ between
    // the two.
    map->getCurrentRegion()->setMinLevel(20);
    changeSave("UPDATE GameTalent SET talentUsedTurn = 999999;");
}

// Pass the size of hudEntries taken before the action: with 3 entries then, the search starts at
// index 3 and skips the older ones. The title must match exactly, and the earliest match wins.
KVEShipsLogModel* MissionRunStage::findLog(size_t from, const std::string& title) {
    for (size_t i = from; i < map->hudEntries.size(); ++i) {
        if (map->hudEntries[i]->getLogEntry() == title) {
            return map->hudEntries[i];
        }
    }
    return nullptr;
}
