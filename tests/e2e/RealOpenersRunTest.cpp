// The openers that other tests replace with counters, each once through the
// real thing: a new captain's game on the real region map scene in this
// process, the app's screens installed as the game installs them. A screen
// the game has opens and shows; one it does not have yet answers with the
// registry's toast and leaves the player in control. The stage's watchdog
// fails any opener that leaves input off.
#include <gtest/gtest.h>

#include <functional>

#include "app/KVEMenuBox.h"
#include "app/KVGameSaveSlotMenu.h"
#include "app/KWGOptionsMenu.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCTransitionFade.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/CCInteger.h"
#include "engine/CCMenuItemSprite.h"
#include "game/atlas/KVWorldList.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/crew/KVStatusCrewList.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/galacticmap/KVQuadrantMap.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "db/KWGGameDb.h"
#include "game/map/KVLinkId.h"
#include "game/map/KVScreens.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/shipyard/KVZoneStarportDryDock.h"
#include "game/status/KVStatusCargoList.h"
#include "game/status/KVStatusContactList.h"
#include "game/status/KVStatusMain.h"
#include "game/status/KVStatusMissionList.h"
#include "game/status/KVStatusRankList.h"
#include "game/status/KVStatusRumorList.h"
#include "game/shipyard/KVZoneStarportNewShip.h"
#include "game/starport/KVZoneStarportComponents.h"
#include "game/zone/KVZone.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "platform/ToastView.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/launch/MissionStepAtZone.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/roller/DrillRoller.h"
#include "tests/support/run/LaunchedStageRun.h"
#include "tests/support/zone/TownZone.h"
#include "ui/base/KVLayer.h"

namespace {

// A contact no black market knows: the hub asks for the contact's details.
constexpr int kOpenersPlainContact = 999999;

// The hub's doors are its own (protected): reached here as its commands
// reach them, through pointers to its members.
struct HubDoors : KVZone {
    static void components(KVZone* hub) { (hub->*(&HubDoors::pushComponentsScene))(); }
    static void newShip(KVZone* hub) { (hub->*(&HubDoors::pushNewShipScene))(); }
    static void dryDock(KVZone* hub) { (hub->*(&HubDoors::pushDryDockScene))(); }
    static void expedition(KVZone* hub) { (hub->*(&HubDoors::pushExplorationScene))(); }
    static void contactDetails(KVZone* hub, int id) { (hub->*(&HubDoors::pushContactDetails))(id); }
    static void missionRun(KVZone* hub, int id) { (hub->*(&HubDoors::pushMissionRun))(id); }
    static void crewManifest(KVZone* hub) { (hub->*(&HubDoors::pushCrewManifest))(); }
};

// One opener: where it is called (the hub or the map), the call, and the
// screen it shows (null: a screen the game does not have yet).
struct OpenerCase {
    const char* name;
    bool fromHub;
    std::function<void(KVRegionMapScene* map, KVZone* hub)> open;
    std::function<bool(engine::CCScene* running)> shows;
};

template <class T>
std::function<bool(engine::CCScene*)> showsScreen() {
    return [](engine::CCScene* running) { return running != nullptr && findDescendant<T>(running) != nullptr; };
}

const OpenerCase kOpenerCases[] = {
    {"HubComponents", true, [](KVRegionMapScene*, KVZone* hub) { HubDoors::components(hub); },
     showsScreen<KVZoneStarportComponents>()},
    {"HubNewShip", true, [](KVRegionMapScene*, KVZone* hub) { HubDoors::newShip(hub); },
     showsScreen<KVZoneStarportNewShip>()},
    {"HubDryDock", true, [](KVRegionMapScene*, KVZone* hub) { HubDoors::dryDock(hub); },
     showsScreen<KVZoneStarportDryDock>()},
    {"HubExpedition", true, [](KVRegionMapScene*, KVZone* hub) { HubDoors::expedition(hub); },
     showsScreen<KVZoneExplore>()},
    {"HubContactDetails", true,
     [](KVRegionMapScene*, KVZone* hub) { HubDoors::contactDetails(hub, kOpenersPlainContact); }, nullptr},
    {"HubMissionRun", true, [](KVRegionMapScene*, KVZone* hub) { HubDoors::missionRun(hub, 1); }, nullptr},
    {"HubMissionStep", true,
     [](KVRegionMapScene* map, KVZone* hub) {
         HubDoors::missionRun(hub, addMissionStepAtZone(map->getGameDb(), hub->getZone()->getId()));
     },
     showsScreen<KVZoneMissionRun>()},
    {"HubCrewManifest", true, [](KVRegionMapScene*, KVZone* hub) { HubDoors::crewManifest(hub); },
     showsScreen<KVStatusCrewList>()},
    {"MapOptions", false, [](KVRegionMapScene* map, KVZone*) { map->openOptionsMenu(); },
     showsScreen<KWGOptionsMenu>()},
    {"MapSaveSlots", false, [](KVRegionMapScene* map, KVZone*) { map->openSaveSlots(); },
     showsScreen<KVGameSaveSlotMenu>()},
    {"MapGameMenu", false, [](KVRegionMapScene* map, KVZone*) { map->openGameMenu(); }, showsScreen<KVEMenuBox>()},
    {"MapCrewList", false, [](KVRegionMapScene* map, KVZone*) { map->queueCrewList(); },
     showsScreen<KVStatusCrewList>()},
    {"MapGalacticMap", false, [](KVRegionMapScene* map, KVZone*) { map->queueGalacticMap(); },
     showsScreen<KVQuadrantMap>()},
    {"MapAtlas", false, [](KVRegionMapScene* map, KVZone*) { map->queueWorldList(); }, showsScreen<KVWorldList>()},
    {"MapContactList", false, [](KVRegionMapScene* map, KVZone*) { map->openContactList(); },
     showsScreen<KVStatusContactList>()},
    {"MapMissionList", false, [](KVRegionMapScene* map, KVZone*) { map->openMissionList(); },
     showsScreen<KVStatusMissionList>()},
    {"MapRumorList", false, [](KVRegionMapScene* map, KVZone*) { map->openRumorList(); },
     showsScreen<KVStatusRumorList>()},
    {"MapRankList", false, [](KVRegionMapScene* map, KVZone*) { map->queueRankList(); },
     showsScreen<KVStatusRankList>()},
    {"MapCargoList", false, [](KVRegionMapScene* map, KVZone*) { map->getHud()->getHudBar()->openCargoList(); },
     showsScreen<KVStatusCargoList>()},
    {"MapStatusScreen", false, [](KVRegionMapScene* map, KVZone*) { map->openStatusScreen(); },
     showsScreen<KVStatusMain>()},
};

class RealOpenersRun : public LaunchedStageRun, public ::testing::WithParamInterface<OpenerCase> {
protected:
    // The combat sheets come with the loading scene that opens every game.
    RealOpenersRun() : LaunchedStageRun("openers-", {"sheets/combatbatch.plist", "sheets/crewcombatbatch.plist"}) {
        // The checks read the node tree at the moment reached.
        setAdvanceUnseen(true);
    }

    // A toast of a game screen (KVLayer) or of the registry on the scene.
    static bool hasToast(engine::CCNode* node) {
        return node != nullptr && (node->getChildByTag(kKVToastTag) != nullptr ||
                                   node->getChildByTag(platform::ToastView::kToastTag) != nullptr);
    }

    // The key the saved shortcuts bind to a link; -1 when none.
    static int keyOf(KVRegionMapScene* map, int linkId) {
        for (int code = 0; code < 400; ++code) {
            if (map->shortcutOption(code) == linkId) return code;
        }
        return -1;
    }

    TemporaryHome home{"realopeners"};
};

TEST_P(RealOpenersRun, TheRealOpenerShowsItsScreenOrSaysWhyNot) {
    const OpenerCase& c = GetParam();
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    KVZone* hub = nullptr;
    if (c.fromHub) {
        hub = landAtTown(map);
        ASSERT_NE(hub, nullptr);
    }
    c.open(map, hub);
    advance(1.5f);
    engine::CCScene* running = director->getRunningScene();
    if (c.shows) {
        EXPECT_TRUE(c.shows(running)) << c.name << " did not show its screen";
    } else {
        engine::CCNode* caller = c.fromHub ? static_cast<engine::CCNode*>(hub) : map;
        EXPECT_TRUE(hasToast(caller) || hasToast(running)) << c.name << " said nothing";
        EXPECT_TRUE(touchesDispatched()) << c.name << " left touches off";
    }
    keepScreenshot(c.name);
}

// The card screens' link keys: the atlas, the missions and the contacts lie
// over the screen, and closing one gives the screen back.
TEST_F(RealOpenersRun, TheRollersLinkKeysOpenTheirListsOverTheScreen) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(landAtTown(map), nullptr);
    DrillRoller* roller = DrillRoller::create(map);
    ASSERT_NE(roller, nullptr);
    engine::CCScene* rollerScene = engine::CCScene::create();
    rollerScene->addChildKeepZ(roller);
    director->pushScene(engine::CCTransitionFade::create(0.18f, rollerScene));
    advance(1.5f);

    pressKey(keyOf(map, kLinkMissions));
    advance(0.5f);
    auto* missions = findDescendant<KVStatusMissionList>(roller);
    ASSERT_NE(missions, nullptr) << "the missions lie over the card screen";
    EXPECT_TRUE(roller->isOverlayOpen());
    missions->close();
    advance(0.5f);
    EXPECT_FALSE(roller->isOverlayOpen()) << "closing the list gives the screen back";

    pressKey(keyOf(map, kLinkContacts));
    advance(0.5f);
    auto* contacts = findDescendant<KVStatusContactList>(roller);
    ASSERT_NE(contacts, nullptr) << "the contacts lie over the card screen";
    EXPECT_TRUE(roller->isOverlayOpen());
    contacts->close();
    advance(0.5f);
    EXPECT_FALSE(roller->isOverlayOpen());

    pressKey(keyOf(map, kLinkAtlas));
    advance(1.0f);
    EXPECT_NE(findDescendant<KVWorldList>(roller), nullptr) << "the atlas lies over the card screen";
    EXPECT_TRUE(roller->isOverlayOpen());
    keepScreenshot("roller-atlas");
}

// The contacts over the hub of a contact's own zone lead to the contact in
// person; the list gives the hub back as it goes.
TEST_F(RealOpenersRun, TheContactsOverItsZoneLeadToTheContactInPerson) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    const int zoneId = townZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
    ASSERT_GT(zoneId, 0);
    KVZone* hub = landAt(map, zoneId);
    ASSERT_NE(hub, nullptr);
    const int contactId = map->createContact(1, 0, zoneId, "Tova Renn", 0);
    KVEGameContactModel* known = map->getGameDb()->readGameContact(contactId);
    known->setCharacterKnows(1);
    map->getGameDb()->updateGameContact(known);
    KVScreenArgs args;
    args.regionMap = map;
    args.zoneDelegate = hub;
    args.caller = hub;
    args.mode = 4;
    auto* list = dynamic_cast<KVStatusContactList*>(KVScreens::make(KVScreenId::ContactList, args));
    ASSERT_NE(list, nullptr);
    hub->addChild(list, 1000, 9992);
    int row = -1;
    for (int i = 0; i < list->getRowCount(); ++i) {
        if (list->contactAt(i)->getId() == contactId) row = i;
    }
    ASSERT_NE(row, -1);
    ASSERT_TRUE(list->canMeet(*list->contactAt(row)));
    auto* button = engine::CCMenuItemSprite::create(engine::CCNode::create(), nullptr, nullptr, nullptr, nullptr);
    button->setUserObject(engine::CCInteger::create(row));
    list->onMeetTapped(button);
    advance(1.5f);
    EXPECT_NE(findDescendant<KVZoneContactDetails>(director->getRunningScene()), nullptr);
    EXPECT_EQ(findDescendant<KVStatusContactList>(hub), nullptr);
    keepScreenshot("contacts-meet");
}

INSTANTIATE_TEST_SUITE_P(Openers, RealOpenersRun, ::testing::ValuesIn(kOpenerCases),
                         [](const ::testing::TestParamInfo<OpenerCase>& info) { return info.param.name; });

}  // namespace
