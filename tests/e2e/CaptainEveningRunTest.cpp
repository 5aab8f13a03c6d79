// An evening of a working captain on the real region map scene in this
// process, each step kept as e2e-evening-<galaxy>-<step>.png (the hub's
// run and the same-seed run name theirs hub-<step>, same-seed-<step>, as
// the road takes the same steps): the status screens
// looked at, a hostile ship met in space as an encounter writes it, the
// standing box of her faction under the pointer resting on her banner over
// the preamble's orders, the "Fight" order, the ship fight played by keys to
// the range of a boarding, the boarding's crew selection and the crew fight
// played by keys and taps to its end, then whatever the fight's outcome
// screens show left taken as they offer them (the beaten ship's cargo looted
// into our hold, her crew conscripted into ours), the status screens on the
// way. The game is saved and loaded again: the turn, place, money, cargo,
// crew, missions and log are what was saved. At a town's hub a mission offer
// is accepted by the accept bar of its pane and a contact's service bought,
// the mission's steps are carried out where they wait until it pays, a
// service is bought again after it, and a wilderness is explored.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "app/KVMissionMakers.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCDirector.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "engine/CCScene.h"
#include "engine/ccMacros.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "platform/base/CCLog.h"
#include "game/combat/KVCombatRouter.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/combat/KVEncounterPaneHeader.h"
#include "game/contacts/KVContactService.h"
#include "game/contacts/KVContactServiceLevels.h"
#include "game/contacts/KVContactTileList.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/contacts/KVZoneContactMissionOffer.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/KVEJobModel.h"
#include "game/scene/KVLoadingSceneRegionMap.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/status/KVStatusAwardList.h"
#include "game/status/KVStatusCaptainsLog.h"
#include "game/status/KVStatusCargoList.h"
#include "game/status/KVStatusContactList.h"
#include "game/status/KVStatusMain.h"
#include "game/status/KVStatusMissionList.h"
#include "game/status/KVStatusMissionStepList.h"
#include "game/status/KVStatusRankList.h"
#include "game/status/KVStatusRumorList.h"
#include "game/status/KVStatusScoreList.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "game/outcomes/KVCombatResolutionVictoryCrew.h"
#include "game/zone/KVZone.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVXGameDataModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVGameTypes.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/fight/CrewFightSetup.h"
#include "tests/support/fight/ShipFightSetup.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/road/FightRoadRun.h"
#include "tests/support/run/LaunchedStageRun.h"
#include "tests/support/run/MissionRunApproach.h"
#include "tests/support/run/RoadMaps.h"
#include "tests/support/run/SaveLines.h"
#include "tests/support/zone/TownZone.h"
#include "ui/base/KVLayer.h"
#include "ui/base/KVLayerCommandList.h"
#include "ui/hovers/KVHoverLateBindFaction.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// A status screen opened over the map as its link opens it.
struct StatusLook {
    const char* name;
    std::function<void(KVRegionMapScene*)> open;
};

class CaptainEveningRun : public FightRoadRun, public ::testing::WithParamInterface<RoadMap> {
protected:
    // Why every offer the last contact made was refused (a passenger
    // mission for a ship without a free cabin, say); empty otherwise.
    std::string refusals_;

    CaptainEveningRun() : FightRoadRun("evening-") {
        // The checks read the node tree and the save at the moments reached.
        setShotPrefix(std::string("evening-") + GetParam().name + "-");
        launchMapId = GetParam().mapId;
        setAdvanceUnseen(true);
    }

    // The first enabled menu item under node that answers yes; null when
    // none.
    static engine::CCMenuItem* findMenuItem(engine::CCNode* node,
                                            const std::function<bool(engine::CCMenuItem*)>& wanted) {
        if (node == nullptr) {
            return nullptr;
        }
        auto* item = dynamic_cast<engine::CCMenuItem*>(node);
        if (item != nullptr && item->isEnabled() && wanted(item)) {
            return item;
        }
        engine::CCArray* children = node->getChildren();
        for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
            if (engine::CCMenuItem* found =
                    findMenuItem(static_cast<engine::CCNode*>(children->objectAtIndex(i)), wanted)) {
                return found;
            }
        }
        return nullptr;
    }
    static engine::CCMenuItem* menuItemTagged(engine::CCNode* node, int tag) {
        return findMenuItem(node, [tag](engine::CCMenuItem* item) { return item->getTag() == tag; });
    }
    // The button a player knows by the title of its hover.
    static engine::CCMenuItem* menuItemCaptioned(engine::CCNode* node, const std::string& caption) {
        return findMenuItem(node, [&caption](engine::CCMenuItem* item) { return item->getCaption() == caption; });
    }

    int money() const { return saved("SELECT money FROM GameData;"); }

    // The first contact of a zone that the captain knows (known: true) or
    // a story contact the captain does not know yet (false); -99 when none.
    int contactOfZone(int zoneId, bool known, int nth = 0) const {
        const std::string zone = std::to_string(zoneId);
        return saved(known ? "SELECT _id FROM GameContact WHERE mapZoneId = " + zone +
                                 " AND (storyContactId <= 0 OR characterKnows > 0) ORDER BY _id LIMIT 1 OFFSET " +
                                 std::to_string(nth) + ";"
                           : "SELECT _id FROM GameContact WHERE mapZoneId = " + zone +
                                 " AND storyContactId > 0 AND characterKnows = 0 ORDER BY _id LIMIT 1;");
    }
    // Taps the hub's tile of a contact (it carries the contact's id).
    static void tapContactTile(KVZone* hub, int contactId) {
        engine::CCNode* tile = engine::CCNode::create();
        tile->setUserObject(engine::CCInteger::create(contactId));
        hub->onContactTapped(tile);
    }

    // An encounter with a hostile twin of our ship, resumed by the router.
    void meetAShip(KVRegionMapScene* map) {
        stageEncounterShip(map);
        map->commitGame();
        director->pushScene(KVCombatRouter::createScene(nullptr, map));
    }

    // What a continued game must keep, one line per thing a player checks.
    struct EveningSave {
        SaveLines lines;
        int logLines = -1;  // the captain's log
    };
    EveningSave readEvening() const {
        CppSQLite3DB db;
        openLaunchedSave(db, gameId);
        EveningSave read;
        read.lines = SaveLines::read(db);
        read.logLines = db.queryInt("SELECT COUNT(*) FROM CaptainsLog;", -1);
        return read;
    }
    // Saved, and the game continued from the loading scene: the same
    // evening in the save. A captain saved while landed continues at the
    // zone's hub over the orbit, as the game resumes a landing.
    void continueAsSaved(KVRegionMapScene* map, const std::string& shot) {
        map->commitGame();
        const EveningSave evening = readEvening();
        KVLoadingSceneRegionMap::open(gameId, 0);
        // The continued game is what runs once the loading screen has run:
        // the old map is freed with its scene and the new one may be built
        // at its very address, so the two cannot be told apart by it.
        bool loadingShown = false;
        engine::CCNode* continued = nullptr;
        for (int wait = 0; wait < 60 && continued == nullptr; ++wait) {
            advance(0.5f);
            if (runningScreen<KVLoadingSceneRegionMap>() != nullptr) {
                loadingShown = true;
            } else if (!loadingShown) {
                continue;
            } else if (KVRegionMapScene* newMap = runningScreen<KVRegionMapScene>()) {
                continued = newMap;
            } else if (dynamic_cast<KVZone*>(topScreen()) != nullptr) {
                continued = topScreen();
            }
        }
        ASSERT_TRUE(loadingShown) << "the loading screen never ran: " << topName();
        ASSERT_NE(continued, nullptr) << "the game did not continue: " << topName();
        advance(4.0f);  // the fade from the loading screen
        keepScreenshot(shot);
        if (auto* newMap = dynamic_cast<KVRegionMapScene*>(continued)) {
            newMap->commitGame();
        }
        const EveningSave again = readEvening();
        EXPECT_EQ(again.lines.game, evening.lines.game);
        EXPECT_EQ(again.lines.cargo, evening.lines.cargo);
        EXPECT_EQ(again.lines.crew, evening.lines.crew);
        EXPECT_EQ(again.lines.missions, evening.lines.missions);
        EXPECT_EQ(again.logLines, evening.logLines);
        EXPECT_GT(evening.logLines, 0);
    }

    // The status screens as the map and the ship status screen open them,
    // each looked at and left by the back key.
    void lookAtTheStatusScreens(KVRegionMapScene* map) {
        const StatusLook looks[] = {
            {"09-status", [](KVRegionMapScene* m) { m->openStatusScreen(); }},
            {"10-missions", [](KVRegionMapScene* m) { m->openMissionList(); }},
            {"11-cargo", [](KVRegionMapScene* m) { m->getHud()->getHudBar()->openCargoList(); }},
            {"12-contacts", [](KVRegionMapScene* m) { m->openContactList(); }},
            {"13-rumors", [](KVRegionMapScene* m) { m->openRumorList(); }},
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
        // The factions and the record book (log, scores, awards) open from
        // the ship status screen; the book leads back to it.
        map->openStatusScreen();
        auto* status = awaitShown<KVStatusMain>();
        ASSERT_NE(status, nullptr) << topName();
        advance(1.0f);
        status->openRankList(nullptr);
        advance(1.5f);
        EXPECT_NE(runningScreen<KVStatusRankList>(), nullptr) << topName();
        keepScreenshot("14-factions");
        backKey();
        advance(1.5f);
        EXPECT_EQ(runningScreen<KVStatusRankList>(), nullptr) << "the factions stay over " << topName();
        status->openCaptainsLog(nullptr);
        auto* log = awaitShown<KVStatusCaptainsLog>();
        ASSERT_NE(log, nullptr) << topName();
        advance(1.0f);
        keepScreenshot("15-log");
        engine::CCArray* tabs = log->getTabs()->getChildren();
        tapAs(
            static_cast<engine::CCNode*>(tabs->objectAtIndex(1)), "the Scores tab",
            [this] { return runningScreen<KVStatusScoreList>() != nullptr; }, [log] { log->onScoresTab(nullptr); },
            2.0f);
        auto* scores = awaitShown<KVStatusScoreList>();
        ASSERT_NE(scores, nullptr) << topName();
        keepScreenshot("16-scores");
        tabs = scores->getTabs()->getChildren();
        tapAs(
            static_cast<engine::CCNode*>(tabs->objectAtIndex(2)), "the Awards tab",
            [this] { return runningScreen<KVStatusAwardList>() != nullptr; },
            [scores] { scores->onAwardsTab(nullptr); }, 2.0f);
        ASSERT_NE(awaitShown<KVStatusAwardList>(), nullptr) << topName();
        keepScreenshot("17-awards");
        backKey();
        advance(1.5f);
        EXPECT_NE(awaitShown<KVStatusMain>(), nullptr) << "the book leads back to ship status, not " << topName();
        backKey();
        advance(1.5f);
        EXPECT_EQ(director->getRunningScene(), map->getParent()) << topName();
        EXPECT_EQ(runningScreen<KVStatusMain>(), nullptr) << "ship status is still shown";
        EXPECT_TRUE(touchesDispatched());
    }

    // The pointer rests on the banner of the ship met over the orders: her
    // faction's standing box shows (kept as a picture) until it leaves.
    void restOnTheShipsBanner(KVCombatShipPreamble* preamble) {
        engine::CCNode* banner = preamble->getOrdersPane()->getChildByTag(kKVEncounterEnemyBannerTag);
        ASSERT_NE(banner, nullptr) << "the orders fly no banner of the ship met";
        const engine::CCPoint at = worldCentre(banner);
        hover(at.x * kShotScale, at.y * kShotScale);
        advance(0.5f);
        keepScreenshot("02a-ship-banner");
        auto* shown = dynamic_cast<KVHoverLateBindFaction*>(preamble->getHoverLayer()->getShownHover());
        ASSERT_NE(shown, nullptr) << "the ship's banner shows no faction hover";
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->getFactionId(), preamble->getEnemyShip()->getShip()->getFactionId());
        hover(at.x * kShotScale, (at.y - 60) * kShotScale);
        advance(0.2f);
        EXPECT_FALSE(shown->isVisible()) << "the box stays after the pointer left the banner";
    }

    // The first town of the home quadrant with a contact the captain
    // knows (as townZoneOfQuadrant picks towns); -1 when none.
    int townWithAContact(KVRegionMapScene* map) const {
        engine::CCArray* zones = map->getGameDb()->readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
        for (unsigned int i = 0; zones != nullptr && i < zones->count(); ++i) {
            auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
            if (zone->getZoneType() != 9 && zone->getZoneType() != 10 && zone->getStarportRating() >= 7 &&
                zone->getFactionId() != 0 && contactOfZone(zone->getId(), true) > 0) {
                return zone->getId();
            }
        }
        return -1;
    }

    // Meets a contact of the hub's zone through the contact's tile; the
    // contact's screen, or null (a failure).
    KVZoneContactDetails* meetContact(KVZone* hub, int contactId) {
        tapContactTile(hub, contactId);
        auto* details = awaitScreen<KVZoneContactDetails>();
        if (details == nullptr) {
            ADD_FAILURE() << "the screen of contact " << contactId << " did not open: " << topName();
            return nullptr;
        }
        advance(1.0f);
        keepScreenshot("21-contact");
        return details;
    }

    // Lands at a town of the home quadrant and meets its first contact the
    // captain knows; the contact's screen, or null (a failure).
    KVZoneContactDetails* meetTheTownContact(KVRegionMapScene* map) {
        const int zoneId = townWithAContact(map);
        if (zoneId <= 0) {
            ADD_FAILURE() << "no town of the home quadrant with a contact the captain knows";
            return nullptr;
        }
        KVZone* hub = landAt(map, zoneId);
        if (hub == nullptr) {
            ADD_FAILURE() << "no hub at zone " << zoneId;
            return nullptr;
        }
        keepScreenshot("20-hub");
        return meetContact(hub, contactOfZone(zoneId, true));
    }

    // A service the evening may buy and what its purchase writes into the
    // save: a figure that rises by it (of the contact's faction when
    // byFaction). Priced by what it buys (an introduction's contact) or by
    // its level.
    struct BuyableService {
        int kind;
        bool pricedByOffer;
        const char* effect;
        bool byFaction;
    };
    static constexpr BuyableService kBuyable[] = {
        {KVContactServicePermit, false, "SELECT permit FROM CharacterRank WHERE factionId = ", true},
        {KVContactServiceRank, false, "SELECT rank FROM CharacterRank WHERE factionId = ", true},
        {KVContactServiceEdict, false, "SELECT edict FROM CharacterRank WHERE factionId = ", true},
        {KVContactServiceSalvageRumors, false, "SELECT COUNT(*) FROM RumorPlanet WHERE characterKnows = 1", false},
        {KVContactServiceEconomicRumors, false, "SELECT COUNT(*) FROM RumorZone WHERE characterKnows = 1", false},
        {KVContactServiceRecruitmentRumors, false, "SELECT COUNT(*) FROM RumorZone WHERE characterKnows = 1", false},
        {KVContactServiceIntroductions, true, "SELECT COUNT(*) FROM GameContact WHERE characterKnows > 0", false},
    };

    // Buys the first service of the table that the contact sells and the
    // captain can buy now, by its panel's purchase button, with a picture
    // before and after; checks the save (credits charged, the service's
    // effect written). The service bought, or 0 when none was.
    int buyAService(KVRegionMapScene* map, KVZoneContactDetails* details) {
        std::string offered;
        const std::vector<KVContactTile> tiles = details->getTiles();  // a purchase rebuilds them
        for (const KVContactTile& tile : tiles) {
            const KVContactServiceLevels levels = details->levels();
            const int level = levels.purchaseLevel(tile.kind);
            offered += " " + std::to_string(tile.kind) + " (level " + std::to_string(level) + " state " +
                       std::to_string(levels.levelState(tile.kind, level)) + " $" +
                       std::to_string(levels.creditCost(tile.kind, level)) + ")";
            const BuyableService* service = nullptr;
            for (const BuyableService& each : kBuyable) {
                if (each.kind == tile.kind) service = &each;
            }
            if (service == nullptr || levels.levelState(tile.kind, level) != KVLevelReady ||
                (!service->pricedByOffer && levels.creditCost(tile.kind, level) <= 0)) {
                continue;
            }
            const std::string effect =
                service->effect +
                (service->byFaction ? std::to_string(details->getContact()->getFactionId()) : std::string());
            map->commitGame();
            const int before = money();
            const int effectBefore = saved(effect);
            details->showServicePanel(tile.kind);
            advance(0.5f);
            keepScreenshot("22a-service-offered");
            engine::CCMenuItem* buy = menuItemTagged(details->getPanel(), tile.kind);
            if (buy != nullptr) {
                tapNode(buy, 1.0f);
                map->commitGame();
                if (money() < before) {
                    keepScreenshot("22b-service-bought");
                    engine::CCLog("evening run: bought service %d from contact %d", tile.kind,
                                  details->getContact()->getId());
                    EXPECT_GT(saved(effect), effectBefore) << "service " << tile.kind << " wrote no effect";
                    return tile.kind;
                }
                ADD_FAILURE() << "the purchase of service " << tile.kind << " charged nothing";
            }
            if (details->isPanelOpen()) {
                backKey();
                advance(0.5f);
            }
        }
        engine::CCLog("evening run: contact %d sells nothing the captain can buy; its services:%s",
                      details->getContact()->getId(), offered.c_str());
        return 0;
    }

    // The contact met (details, landed at zoneId) asked first, then the
    // contacts the captain knows in the home quadrant in turn, the landed
    // town's first, each met at its town until one sells the captain a
    // service; the purchase's result closed. The service bought, or 0 when
    // none was; details is the screen of the last contact met (null when
    // one could not be met, a failure).
    int buyAServiceNearby(KVRegionMapScene* map, int zoneId, KVZoneContactDetails*& details) {
        const int firstContact = details->getContact()->getId();
        int bought = buyAService(map, details);
        const std::vector<int> zones = zonesWithContacts(map, zoneId);
        for (size_t z = 0; bought == 0 && z < zones.size(); ++z) {
            for (int nth = 0; bought == 0 && contactOfZone(zones[z], true, nth) > 0; ++nth) {
                const int contactId = contactOfZone(zones[z], true, nth);
                if (contactId == firstContact) {
                    continue;
                }
                director->popToRootScene();
                advance(1.0f);
                KVZone* hub = landAt(map, zones[z]);
                details = hub != nullptr ? meetContact(hub, contactId) : nullptr;
                if (details == nullptr) {
                    ADD_FAILURE() << "contact " << contactId << " of zone " << zones[z] << " could not be met";
                    return 0;
                }
                bought = buyAService(map, details);
            }
        }
        if (details->isPanelOpen()) {
            backKey();  // the purchase's result
            advance(0.5f);
        }
        EXPECT_FALSE(details->isPanelOpen());
        return bought;
    }

    // The zones of the home quadrant with a contact the captain knows, the
    // landed town first.
    std::vector<int> zonesWithContacts(KVRegionMapScene* map, int landedZone) const {
        std::vector<int> zones = {landedZone};
        engine::CCArray* rows = map->getGameDb()->readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
        for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
            const int zone = static_cast<KVEMapZoneModel*>(rows->objectAtIndex(i))->getId();
            if (zone != landedZone && contactOfZone(zone, true) > 0) zones.push_back(zone);
        }
        return zones;
    }

    TemporaryHome home{"evening"};
    // A second run's own fresh home (a run launched again from nothing).
    std::unique_ptr<TemporaryHome> againHome_;
};

TEST_P(CaptainEveningRun, AShipMetIsFoughtBoardedAndItsSpoilsKept) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    map->setCrewCombatFast(true);
    map->setShipCombatFast(true);
    keepScreenshot("01-map");
    meetAShip(map);
    advance(2.0f);
    auto* preamble = runningScreen<KVCombatShipPreamble>();
    ASSERT_NE(preamble, nullptr) << topName();
    keepScreenshot("02-preamble");
    ASSERT_NO_FATAL_FAILURE(restOnTheShipsBanner(preamble));
    const int fightRow = orderRow(preamble, "Fight");
    ASSERT_GE(fightRow, 0);
    preamble->chooseCommand(fightRow);
    advance(2.5f);

    KVCombatCrewSelect* select = fightToABoarding();
    ASSERT_NE(select, nullptr);
    ASSERT_NO_FATAL_FAILURE(sendTheCrew(select));
    KVCombatCrew* crewFight = runningCrewFight();
    ASSERT_NE(crewFight, nullptr) << topName();
    keepScreenshot("05-crew-fight");
    // Every fighter stands as the game draws it, its skeleton (its portrait
    // is what stands in when no figure could be made).
    engine::CCArray* fighters = crewFight->getFighters();
    ASSERT_GT(fighters->count(), 0u);
    for (unsigned int i = 0; i < fighters->count(); ++i) {
        auto* fighter = static_cast<KVCombatCharacterSprite*>(fighters->objectAtIndex(i));
        EXPECT_NE(fighter->getFigure(), nullptr) << fighter->getMember()->getDisplayName() << " stands as a portrait";
    }
    ASSERT_TRUE(fightTheCrewFight()) << topName();

    // The boarding's outcome, then the ship fight's: the crew's victory
    // departs back to the ship, and the enemy gives up.
    ASSERT_NE(awaitScreen<KVCombatResolutionVictoryCrew>(), nullptr) << topName();
    keepScreenshot("07-boarding-won");
    backKey();
    auto* victory = awaitScreen<KVCombatResolutionVictory>();
    ASSERT_NE(victory, nullptr) << topName();
    advance(1.0f);
    keepScreenshot("08-victory");
    ASSERT_NO_FATAL_FAILURE(takeTheSpoils(map, victory));
    advance(1.0f);
    keepScreenshot("08e-spoils-taken");
    backKey();
    advance(1.0f);
    // With cargo or fuel still aboard her, the back key asks before leaving.
    if (auto* asking = runningScreen<KVCombatResolutionVictory>(); asking != nullptr && asking->getDialogId() != 0) {
        keepScreenshot("08f-leave-asked");
        asking->onDialogYes(nullptr);
    }
    advance(3.0f);
    ASSERT_EQ(director->getRunningScene(), map->getParent()) << topName();
    EXPECT_TRUE(touchesDispatched());
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending"), 0) << "the fight's rows are cleared";

    ASSERT_NO_FATAL_FAILURE(lookAtTheStatusScreens(map));
    continueAsSaved(map, "18-continued");
}

// Landed at a town of the home quadrant: the first contact of a zone there
// met through its tile, its mission offers opened and the first offer
// accepted, its Known Details looked at; then the contacts of the home
// quadrant visited in turn until one sells the captain a service, bought
// for credits (the save shows the money charged and the service's effect).
// The hub's captain: the Tracker template, whose standing with the contacts
// of its home quadrant lets it buy a service there (the first template's
// Corsair stands too low with every one of them on both galaxies).
class CaptainEveningHub : public CaptainEveningRun {
protected:
    CaptainEveningHub() {
        launchTemplate = 2;
        // The road meets contacts and buys services too: its pictures keep
        // names of their own.
        setShotPrefix(shotPrefix() + "hub-");
    }
};

TEST_P(CaptainEveningHub, AtTheHubAContactIsMetAnOfferAcceptedAndAServiceBought) {
    KVMissionMakers::install();  // as the game installs them at launch
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    const int zoneId = townWithAContact(map);
    ASSERT_GT(zoneId, 0) << "no town of the home quadrant with a contact the captain knows";
    KVZone* hub = landAt(map, zoneId);
    ASSERT_NE(hub, nullptr);
    keepScreenshot("20-hub");
    KVZoneContactDetails* details = meetContact(hub, contactOfZone(zoneId, true));
    ASSERT_NE(details, nullptr);
    const int accepted = acceptAnOffer(map, details, refusals_);
    // Offers are drawn: a contact may offer only what this ship cannot take.
    const std::string refused = accepted < 0 ? refusals_ : "";
    if (refused.empty()) {
        EXPECT_GT(accepted, 0);
    }
    EXPECT_TRUE(touchesDispatched());

    // Back at the contact: its Known Details, then the town's contacts the
    // captain knows in turn until one sells the captain something.
    director->popToRootScene();
    advance(1.0f);
    hub = landAt(map, zoneId);
    ASSERT_NE(hub, nullptr);
    details = meetContact(hub, contactOfZone(zoneId, true));
    ASSERT_NE(details, nullptr);
    ASSERT_TRUE(details->showServicePanel(KVContactServiceKnownDetails));
    advance(0.5f);
    keepScreenshot("22-known-details");
    backKey();
    advance(0.5f);
    EXPECT_FALSE(details->isPanelOpen());
    EXPECT_GT(buyAServiceNearby(map, zoneId, details), 0)
        << "no contact of the home quadrant sells this captain a service";
    EXPECT_TRUE(touchesDispatched());
    EXPECT_TRUE(refused.empty()) << "the contact offered nothing this ship can take: " << refused;
}

INSTANTIATE_TEST_SUITE_P(Galaxies, CaptainEveningHub, ::testing::ValuesIn(kRoadMaps), roadMapName);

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

// A captain launched again with the same seed lives the same evening: the
// same contacts at the same places, the same offers from the first known
// contact of the home town (ids, missions, rewards) and, once the game is
// committed, the same rows in every table of the save.
TEST_P(CaptainEveningRun, TheSameSeedGivesTheSameOffersAndTheSameSave) {
    KVMissionMakers::install();  // as the game installs them at launch
    setShotPrefix(shotPrefix() + "same-seed-");
    const auto playToTheOffers = [this](std::vector<std::string>& offered) {
        KVRegionMapScene* map = runRegionMap();
        ASSERT_NE(map, nullptr);
        const int zoneId = townWithAContact(map);
        ASSERT_GT(zoneId, 0);
        KVZone* hub = landAt(map, zoneId);
        ASSERT_NE(hub, nullptr);
        KVZoneContactDetails* details = meetContact(hub, contactOfZone(zoneId, true));
        ASSERT_NE(details, nullptr);
        details->showServicePanel(KVContactServiceMissions);
        advance(1.0f);
        auto* offers = dynamic_cast<KVZoneContactMissionOffer*>(details->getChildByTag(kKVMissionOfferTag));
        ASSERT_NE(offers, nullptr);
        for (int request = 0; request < 3; ++request) {
            offers->requestTraitMission(nullptr);
            advance(0.5f);
        }
        for (int row = 1; offers->offerAt(row) != nullptr; ++row) {
            KVEGameMissionModel* offer = offers->offerAt(row);
            offered.push_back(std::to_string(offer->getId()) + " type " + std::to_string(offer->getMissionType()) +
                              " pays " + std::to_string(offer->getTotalPayment()) + " " + offer->getMissionTitle());
        }
        EXPECT_FALSE(offered.empty()) << offers->lastToast();
        map->commitGame();
    };
    std::vector<std::string> firstOffers;
    ASSERT_NO_FATAL_FAILURE(playToTheOffers(firstOffers));
    const std::vector<std::string> firstSave = launchedSaveRows(gameId);

    // The second run: the stage closed and opened again, the captain
    // launched anew with the same seed in a fresh home.
    TearDown();
    againHome_ = std::make_unique<TemporaryHome>("evening-again");
    SetUp();
    std::vector<std::string> secondOffers;
    ASSERT_NO_FATAL_FAILURE(playToTheOffers(secondOffers));
    const std::vector<std::string> secondSave = launchedSaveRows(gameId);

    EXPECT_EQ(secondOffers, firstOffers);
    EXPECT_EQ(firstDifferingRow(firstSave, secondSave), "");
}

INSTANTIATE_TEST_SUITE_P(Galaxies, CaptainEveningRun, ::testing::ValuesIn(kRoadMaps), roadMapName);

// The rest of the evening, a CTest entry of its own per galaxy: an accepted
// mission carried out step by step where its steps wait until it pays, and
// a wilderness explored.
class CaptainEveningRoad : public CaptainEveningRun {
protected:
    // The Tracker, as at the hub: the first template's Corsair, even paid
    // for her mission, stands too low with every contact of the home
    // quadrant to buy a service for credits on both galaxies.
    CaptainEveningRoad() { launchTemplate = 2; }

    // The first wilderness of the quadrant that can be explored; -1 when
    // none.
    static int wildernessOfQuadrant(KWGGameDb& gameDb, int quadrantId) {
        engine::CCArray* zones = gameDb.readMapZonesByQuadrant(quadrantId);
        for (unsigned int i = 0; zones != nullptr && i < zones->count(); ++i) {
            auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
            if (zone->getZoneType() == 9 && zone->getExplorerRating() >= 1) {
                return zone->getId();
            }
        }
        return -1;
    }

    // Goes to the step's zone, opens the step from the hub's mission tile
    // and takes its first approach; the money the step paid (its outcome's
    // payment), checked against the save.
    int carryOutStep(KVRegionMapScene* map, int stepId, const std::string& shot) {
        const int zoneId = saved("SELECT mapZoneId FROM GameMissionStep WHERE _id = " + std::to_string(stepId));
        map->commitGame();
        const int before = money();
        KVZone* hub = landAt(map, zoneId);
        if (hub == nullptr) {
            ADD_FAILURE() << "no hub at the step's zone " << zoneId;
            return 0;
        }
        engine::CCNode* tile = engine::CCNode::create();
        tile->setUserObject(engine::CCInteger::create(stepId));
        hub->onMissionStepTapped(tile);
        auto* run = awaitShown<KVZoneMissionRun>();
        if (run == nullptr) {
            ADD_FAILURE() << "the mission run did not open: " << topName();
            return 0;
        }
        // An approach that ends in a fight closes the screen: keep it to read.
        run->retain();
        const int paid = playTheStep(run, shot);
        run->release();
        map->commitGame();
        EXPECT_EQ(money(), before + paid) << "the step's payment in the save";
        director->popToRootScene();
        advance(1.5f);
        return paid;
    }

    // Takes the first approach the run offers and leaves by Continue; what
    // the step paid.
    int playTheStep(KVZoneMissionRun* run, const std::string& shot) {
        advance(1.0f);
        keepScreenshot(shot + "-step");
        const int row = firstPlainApproach(run);
        if (row < 0) {
            ADD_FAILURE() << "the step offers no approach";
            return 0;
        }
        run->chooseCommand(row);
        advance(2.0f);
        keepScreenshot(shot + "-result");
        std::string lines;
        for (unsigned int i = 0; i < run->getResultLines()->count(); ++i) {
            lines += run->resultText(i) + " | ";
        }
        EXPECT_FALSE(run->isCombatLaunched()) << "the approach led to a fight: " << lines;
        EXPECT_FALSE(run->getOutcome().missionFailed) << lines;
        const int paid = run->getOutcome().paymentTotal;
        if (run->isCombatLaunched()) {
            return paid;
        }
        if (run->getCanLeave()) {
            run->continueTapped(nullptr);
        } else {
            backKey();
        }
        advance(2.0f);
        return paid;
    }
};

// The mission a contact's offer gave, carried out: each step where it waits
// (the ship lands at its zone, the hub's mission tile opens the mission
// run, the first approach is taken) until the mission is done, its payment
// in the save; then saved and continued.
TEST_P(CaptainEveningRoad, TheAcceptedMissionIsCarriedOutAndPaid) {
    KVMissionMakers::install();
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    KVZoneContactDetails* details = meetTheTownContact(map);
    ASSERT_NE(details, nullptr);
    const int missionId = acceptAnOffer(map, details, refusals_);
    ASSERT_GT(missionId, 0) << "the contact offered nothing this ship can take: " << refusals_;
    director->popToRootScene();
    advance(1.5f);

    const std::string mission = std::to_string(missionId);
    const int contactId = saved("SELECT contactId FROM GameMission WHERE _id = " + mission);
    map->commitGame();
    const int startMoney = money();
    int paid = 0;
    for (int step = 1; step <= 8 && saved("SELECT COUNT(*) FROM GameMission WHERE _id = " + mission) > 0; ++step) {
        const int stepId = saved("SELECT _id FROM GameMissionStep WHERE missionId = " + mission +
                                 " AND characterKnows >= 2 AND mapZoneId > 0 ORDER BY missionSegmentId, _id LIMIT 1;");
        ASSERT_GT(stepId, 0) << "no step of the mission waits at a zone";
        paid += carryOutStep(map, stepId, "4" + std::to_string(step));
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameMission WHERE _id = " + mission), 0) << "the mission is done";
    EXPECT_GT(paid, 0);
    EXPECT_EQ(money(), startMoney + paid);
    keepScreenshot("49-paid");

    // The mission raised the contact's influence and the captain's standing:
    // back at the contact, then at the quadrant's other contacts, a service
    // is bought for credits.
    const int contactZone = saved("SELECT mapZoneId FROM GameContact WHERE _id = " + std::to_string(contactId));
    ASSERT_GT(contactZone, 0) << "the mission's contact has no town";
    KVZone* hub = landAt(map, contactZone);
    ASSERT_NE(hub, nullptr);
    details = meetContact(hub, contactId);
    ASSERT_NE(details, nullptr);
    EXPECT_GT(buyAServiceNearby(map, contactZone, details), 0)
        << "no contact of the quadrant sells this captain a service after the mission";
    director->popToRootScene();
    advance(1.5f);
    continueAsSaved(map, "50-continued");
}

// A wilderness of the home quadrant explored as its hub offers it: the
// Surface Expedition, a card drawn, its results shown and the time it took
// in the save.
TEST_P(CaptainEveningRoad, AWildernessIsExplored) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    const int zoneId = wildernessOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
    ASSERT_GT(zoneId, 0) << "no wilderness to explore in the home quadrant";
    KVZone* hub = landAt(map, zoneId);
    ASSERT_NE(hub, nullptr);
    advance(1.0f);
    keepScreenshot("30-wilderness");
    const int turnBefore = map->getGameData()->getTurn();
    hub->tryExpedition(nullptr);
    auto* explore = awaitShown<KVZoneExplore>();
    ASSERT_NE(explore, nullptr) << topName();
    advance(1.0f);
    keepScreenshot("31-expedition");
    engine::CCArray* draw = explore->getDrawButton()->getChildren();
    ASSERT_TRUE(draw != nullptr && draw->count() > 0);
    tapAs(
        static_cast<engine::CCNode*>(draw->objectAtIndex(0)), "Draw Card",
        [explore] { return explore->getDrawnSlot() > 0; }, [explore] { explore->drawCard(nullptr); });
    // The hand's other cards fade before the drawn card's results show and
    // the screen takes touches again.
    for (int wait = 0; wait < 20 && !touchesDispatched(); ++wait) {
        advance(0.5f);
    }
    advance(1.0f);
    keepScreenshot("32-card-drawn");
    EXPECT_TRUE(touchesDispatched()) << "the draw left touches off";
    EXPECT_GT(explore->getDrawnSlot(), 0);
    EXPECT_FALSE(explore->getResultLines().empty());
    // The draw moves the running game's turn on; the game row is stored at
    // the next save point.
    EXPECT_GT(map->getGameData()->getTurn(), turnBefore) << "the expedition took time";
    // A drawn fight cannot be declined: the back key stays and says so.
    const bool fightWaits = explore->getPendingCombatId() != -1;
    backKey();
    advance(2.0f);
    keepScreenshot("33-left");
    EXPECT_EQ(runningScreen<KVZoneExplore>(), fightWaits ? explore : nullptr) << topName();
    EXPECT_TRUE(touchesDispatched());
}

INSTANTIATE_TEST_SUITE_P(Galaxies, CaptainEveningRoad, ::testing::ValuesIn(kRoadMaps), roadMapName);

}  // namespace
