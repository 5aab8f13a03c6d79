// An evening of a working captain on the real region map scene in this
// process, each step kept as e2e-evening-<step>.png: the status screens
// looked at, a hostile ship met in space as an encounter writes it, the
// preamble's "Fight" order, the ship fight played by keys to the range of a
// boarding, the boarding's crew selection and the crew fight played by keys
// and taps to its end, then whatever the fight's outcome screens show left
// by the back key. The game is saved and loaded again: the turn, place,
// money, cargo, crew and log are what was saved.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

#include "app/KVMissionMakers.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCDirector.h"
#include "engine/CCMenu.h"
#include "engine/CCScene.h"
#include "engine/CCTransitionScene.h"
#include "game/combat/KVCombatRouter.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/contacts/KVZoneContactMissionOffer.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEJobModel.h"
#include "game/scene/KVLoadingSceneRegionMap.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/status/KVStatusCargoList.h"
#include "game/status/KVStatusMain.h"
#include "game/status/KVStatusMissionList.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "game/outcomes/KVCombatResolutionVictoryCrew.h"
#include "game/zone/KVZone.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVGameTypes.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/fight/CrewFightByKeys.h"
#include "tests/support/fight/CrewFightSetup.h"
#include "tests/support/fight/ShipFightSetup.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/run/LaunchedStageRun.h"
#include "tests/support/run/RoadMaps.h"
#include "tests/support/zone/TownZone.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// A status screen opened over the map as its link opens it.
struct StatusLook {
    const char* name;
    std::function<void(KVRegionMapScene*)> open;
};

// The ship fight's default keys: advance (a boarding at range 1) and end of
// turn.
constexpr int kEveningAdvanceKey = 'A';
constexpr int kEveningEndTurnKey = 13;

class CaptainEveningRun : public LaunchedStageRun, public ::testing::WithParamInterface<RoadMap> {
protected:
    // The combat sheets come with the loading scene that opens every game.
    CaptainEveningRun() : LaunchedStageRun("evening-", {"sheets/combatbatch.plist", "sheets/crewcombatbatch.plist"}) {
        // The checks read the node tree and the save at the moments reached.
        setShotPrefix(std::string("evening-") + GetParam().name + "-");
        launchMapId = GetParam().mapId;
        setAdvancePaintsLastFrameOnly(true);
    }

    // The screen on top: the first child of the running scene, or null
    // while a transition runs.
    engine::CCNode* topScreen() {
        engine::CCScene* running = director->getRunningScene();
        if (running == nullptr || dynamic_cast<engine::CCTransitionScene*>(running) != nullptr) {
            return nullptr;
        }
        engine::CCArray* children = running->getChildren();
        return children != nullptr && children->count() > 0
                   ? static_cast<engine::CCNode*>(children->objectAtIndex(children->count() - 1))
                   : nullptr;
    }
    std::string topName() {
        engine::CCNode* top = topScreen();
        return top != nullptr ? typeid(*top).name() : "(none)";
    }

    // The screen once it runs (after the fades into it); null when it has
    // not come within half a minute.
    template <class Screen>
    Screen* awaitScreen() {
        for (int wait = 0; wait < 60; ++wait) {
            if (dynamic_cast<Screen*>(topScreen()) != nullptr) {
                return runningScreen<Screen>();
            }
            advance(0.5f);
        }
        return nullptr;
    }

    // The first contact of a zone that the captain knows (known: true) or
    // a story contact the captain does not know yet (false); -99 when none.
    int contactOfZone(int zoneId, bool known) const {
        const std::string zone = std::to_string(zoneId);
        return saved(known ? "SELECT _id FROM GameContact WHERE mapZoneId = " + zone +
                                 " AND (storyContactId <= 0 OR characterKnows > 0) ORDER BY _id LIMIT 1;"
                           : "SELECT _id FROM GameContact WHERE mapZoneId = " + zone +
                                 " AND storyContactId > 0 AND characterKnows = 0 ORDER BY _id LIMIT 1;");
    }
    // Taps the hub's tile of a contact (it carries the contact's id).
    static void tapContactTile(KVZone* hub, int contactId) {
        engine::CCNode* tile = engine::CCNode::create();
        tile->setUserObject(engine::CCInteger::create(contactId));
        hub->onContactTapped(tile);
    }

    // The row of the preamble's orders titled so; -1 when none.
    static int orderRow(KVCombatShipPreamble* preamble, const std::string& title) {
        engine::CCArray* rows = preamble->getCommands();
        for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
            auto* row = dynamic_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
            if (row != nullptr && row->getTitle() == title) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // An encounter's pending row with a hostile twin of our ship.
    void meetAShip(KVRegionMapScene* map) {
        const int twinId = addTwinShip(map);
        giveOwnCharacters(map, twinId);
        for (int doubling = 0; doubling < 3; ++doubling) {
            addDeckhands(map, twinId, 8);  // enough hands to stand against a boarding
        }
        const int pendingId = addShipPending(map, twinId);
        KVEGameCombatPendingModel* row = map->getGameDb()->readGameCombatPending(pendingId);
        row->setCombatState(KVCombatStateEncounter);
        map->getGameDb()->updateGameCombatPending(row);
        map->commitGame();
        director->pushScene(KVCombatRouter::createScene(nullptr, map));
    }

    // Turns of the ship fight by keys until the boarding hands over to the
    // crew selection (or the fight ends); the selection, or null.
    KVCombatCrewSelect* fightToABoarding() {
        for (int turn = 0; turn < 30; ++turn) {
            for (int wait = 0; wait < 300; ++wait) {
                if (auto* select = runningScreen<KVCombatCrewSelect>()) {
                    return select;
                }
                KVCombatShip* fight = runningShipFight();
                if (fight != nullptr && !fight->isBusy() && fight->getQueues().isEmpty() && !fight->hasEnded()) {
                    break;
                }
                advance(0.1f);
            }
            KVCombatShip* fight = runningShipFight();
            if (fight == nullptr || fight->hasEnded()) {
                advance(1.0f);
                keepScreenshot("03-no-boarding");
                ADD_FAILURE() << "the ship fight gave way to " << topName() << " before a boarding";
                return nullptr;
            }
            if (turn == 0) {
                keepScreenshot("03-ship-fight");
            }
            // Closing in to board, holding fire so that the boarders meet
            // a crew unhurt.
            pressKey(kEveningAdvanceKey);
            pressKey(kEveningEndTurnKey);
            if (fight->getDialogNode() != nullptr) {
                fight->onDialogResult(1, 1);
            }
            advance(0.5f);
        }
        ADD_FAILURE() << "no boarding after thirty turns";
        return nullptr;
    }

    // The crew fight played to its end; whether it ended.
    bool fightTheCrewFight() {
        CrewFightByKeys player([this](int key) { pressKey(key); },
                               [this](const engine::CCPoint& at) { tap(at.x * kShotScale, at.y * kShotScale); });
        bool shotTaken = false;
        for (float t = 0; t < 900; t += 0.25f) {
            KVCombatCrew* screen = runningCrewFight();
            if (screen == nullptr) {
                return t > 0;
            }
            if (screen->hasEnded()) {
                advance(0.5f);
                if (!shotTaken) {
                    keepScreenshot("06-crew-fight-end");
                    shotTaken = true;
                }
                continue;
            }
            if (CrewFightByKeys::ourTurnWaits(screen) && !player.playOurTurn(screen)) {
                ADD_FAILURE() << "no talent of our fighter could be used";
                return false;
            }
            advance(0.25f);
        }
        return false;
    }

    // What a continued game must keep, one line per thing a player checks.
    struct EveningSave {
        std::string game;   // turn, quadrant, tile and money
        std::string cargo;  // every cargo row
        std::string crew;   // every member of our ship
        int logLines = -1;  // the captain's log
    };
    EveningSave readEvening() const {
        CppSQLite3DB db;
        openLaunchedSave(db, gameId);
        EveningSave read;
        read.game = textOf(db,
                           "SELECT turn || '/' || regionId || '/' || tileX || ',' || tileY || '/' || money "
                           "FROM GameData;");
        read.cargo = textOf(db,
                            "SELECT group_concat(cargoTypeId || 'x' || cargoCount, ' ') FROM "
                            "(SELECT * FROM ShipCargo ORDER BY _id);");
        read.crew = textOf(db,
                           "SELECT group_concat(_id || ':' || gameCharacterId, ' ') FROM (SELECT * FROM "
                           "GameCharacter WHERE gameShipId = (SELECT _id FROM GameShip WHERE active = 1) "
                           "ORDER BY _id);");
        read.logLines = db.queryInt("SELECT COUNT(*) FROM CaptainsLog;", -1);
        return read;
    }
    static std::string textOf(CppSQLite3DB& db, const char* sql) {
        CppSQLite3Query rows = db.query(sql);
        return rows.atEnd() ? std::string() : std::string(rows.getStringAt(0, ""));
    }

    TemporaryHome home{"evening"};
};

TEST_P(CaptainEveningRun, AShipMetIsFoughtBoardedAndItsSpoilsKept) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    map->setCrewCombatFast(true);
    map->setShipCombatFast(true);
    keepScreenshot("01-map");
    // A new captain's ship flies on its components alone (a pilot rating
    // of 4, which loses any fight at once): our crew has learnt to fly it
    // at its stations, as the enemy's captain has.
    map->getShipSprite()->getShipJobSkills()->setSkPilot(10);
    map->getShipSprite()->getShipJobSkills()->setSkShipOps(10);

    meetAShip(map);
    advance(2.0f);
    auto* preamble = runningScreen<KVCombatShipPreamble>();
    ASSERT_NE(preamble, nullptr) << topName();
    keepScreenshot("02-preamble");
    const int fightRow = orderRow(preamble, "Fight");
    ASSERT_GE(fightRow, 0);
    preamble->chooseCommand(fightRow);
    advance(2.5f);

    KVCombatCrewSelect* select = fightToABoarding();
    ASSERT_NE(select, nullptr);
    advance(1.0f);
    keepScreenshot("04-crew-select");
    auto* fightMenu = dynamic_cast<engine::CCMenu*>(select->getChildByTag(kCrewSelectFightMenuTag));
    ASSERT_NE(fightMenu, nullptr);
    tapNode(static_cast<engine::CCNode*>(fightMenu->getChildren()->objectAtIndex(0)), 0.5f);
    if (select->getDialogNode() != nullptr) {
        select->onDialogResult(1, 1);  // understaffed: the rest drawn from the crew
    }
    advance(2.5f);
    ASSERT_NE(runningCrewFight(), nullptr) << topName();
    keepScreenshot("05-crew-fight");
    ASSERT_TRUE(fightTheCrewFight()) << topName();

    // The boarding's outcome, then the ship fight's: the crew's victory
    // departs back to the ship, and the enemy gives up.
    ASSERT_NE(awaitScreen<KVCombatResolutionVictoryCrew>(), nullptr) << topName();
    keepScreenshot("07-boarding-won");
    backKey();
    ASSERT_NE(awaitScreen<KVCombatResolutionVictory>(), nullptr) << topName();
    advance(1.0f);
    keepScreenshot("08-victory");
    backKey();
    advance(3.0f);
    ASSERT_EQ(director->getRunningScene(), map->getParent()) << topName();
    EXPECT_TRUE(touchesDispatched());
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending"), 0) << "the fight's rows are cleared";

    // The status screens on the way, each left by the back key.
    const StatusLook looks[] = {
        {"09-status", [](KVRegionMapScene* m) { m->openStatusScreen(); }},
        {"10-missions", [](KVRegionMapScene* m) { m->openMissionList(); }},
        {"11-cargo", [](KVRegionMapScene* m) { m->getHud()->getHudBar()->openCargoList(); }},
    };
    for (const StatusLook& look : looks) {
        look.open(map);
        advance(1.5f);
        keepScreenshot(look.name);
        backKey();
        advance(1.5f);
        EXPECT_EQ(director->getRunningScene(), map->getParent()) << look.name << " left " << topName();
        EXPECT_TRUE(touchesDispatched()) << look.name;
    }

    // Saved, and the game continued: the same evening.
    map->commitGame();
    const EveningSave evening = readEvening();
    KVLoadingSceneRegionMap::open(gameId, 0);
    KVRegionMapScene* continued = nullptr;
    for (int wait = 0; wait < 30 && (continued == nullptr || continued == map); ++wait) {
        advance(1.0f);
        continued = runningScreen<KVRegionMapScene>();
    }
    ASSERT_NE(continued, nullptr);
    advance(4.0f);  // the fade from the loading screen
    keepScreenshot("12-continued");
    continued->commitGame();
    const EveningSave again = readEvening();
    EXPECT_EQ(again.game, evening.game);
    EXPECT_EQ(again.cargo, evening.cargo);
    EXPECT_EQ(again.crew, evening.crew);
    EXPECT_EQ(again.logLines, evening.logLines);
    EXPECT_GT(evening.logLines, 0);
}

// Landed at a town of the home quadrant: the first contact of a zone there
// met through its tile, the contact's Known Details looked at, its mission
// offers opened and the first offer accepted, the missions list showing it.
TEST_P(CaptainEveningRun, AtTheHubAContactIsMetAndAnOfferAccepted) {
    KVMissionMakers::install();  // as the game installs them at launch
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    const int zoneId = townZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
    ASSERT_GT(zoneId, 0);
    const int contactId = contactOfZone(zoneId, true);
    ASSERT_GT(contactId, 0) << "a contact the captain knows in zone " << zoneId;
    KVZone* hub = landAt(map, zoneId);
    ASSERT_NE(hub, nullptr);
    keepScreenshot("20-hub");

    tapContactTile(hub, contactId);
    auto* details = awaitScreen<KVZoneContactDetails>();
    ASSERT_NE(details, nullptr) << topName();
    advance(1.0f);
    keepScreenshot("21-contact");
    ASSERT_TRUE(details->showServicePanel(KVContactServiceKnownDetails));
    advance(0.5f);
    keepScreenshot("22-known-details");
    backKey();
    advance(0.5f);
    EXPECT_FALSE(details->isPanelOpen());

    const int missionsBefore = saved("SELECT COUNT(*) FROM GameMission WHERE acceptState = 0");
    details->showServicePanel(KVContactServiceMissions);
    advance(1.0f);
    auto* offers = dynamic_cast<KVZoneContactMissionOffer*>(details->getChildByTag(kKVMissionOfferTag));
    ASSERT_NE(offers, nullptr);
    keepScreenshot("23-offers");
    // The goal card's Discuss asks the contact for missions.
    for (int request = 0; request < 4 && offers->offerAt(1) == nullptr; ++request) {
        offers->requestTraitMission(nullptr);
        advance(0.5f);
    }
    ASSERT_NE(offers->offerAt(1), nullptr) << offers->lastToast();
    keepScreenshot("24-offered");
    ASSERT_TRUE(offers->acceptOffer(1, false)) << offers->lastToast();
    advance(1.0f);
    keepScreenshot("25-accepted");
    map->commitGame();
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameMission WHERE acceptState = 0"), missionsBefore + 1);
    EXPECT_TRUE(touchesDispatched());
}

// A story contact the captain has not met yet turns the captain back at
// its door: the hub is on top again and takes touches.
TEST_P(CaptainEveningRun, AStoryContactNotYetMetLeadsBackToTheHub) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    const int zoneId = saved(
        "SELECT mapZoneId FROM GameContact WHERE storyContactId > 0 AND characterKnows = 0 AND mapZoneId > 0 "
        "ORDER BY _id LIMIT 1;");
    ASSERT_GT(zoneId, 0) << "a story contact not met yet";
    KVZone* hub = landAt(map, zoneId);
    ASSERT_NE(hub, nullptr);
    tapContactTile(hub, contactOfZone(zoneId, false));
    advance(3.0f);
    keepScreenshot("26-story-contact-not-met");
    EXPECT_EQ(topScreen(), hub) << topName();
    EXPECT_TRUE(touchesDispatched());
}

INSTANTIATE_TEST_SUITE_P(Galaxies, CaptainEveningRun, ::testing::ValuesIn(kRoadMaps), roadMapName);

}  // namespace
