// The spice hall's screens over a landed captain's zone hub: a new
// captain's game runs on the real region map scene (headless, in this
// process), the ship lands on a town of its quadrant and the player opens
// each service screen with a tap on its tile's header on the hub's tasks bar
// (the clinic, spice leave, pay wages, recruiting) and the news with the
// Quadrant News button; Escape closes each. The ship sails full, so a
// recruit is refused with its message; with a bunk freed a recruit signs on
// and is found aboard and in the save. Each step's picture is kept beside
// the binary for a look by eye.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run/LaunchedStageRun.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "game/map/KVMapShipSprite.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/zone/KVZone.h"
#include "game/zoneservices/KVZoneRecruit.h"
#include "game/zoneservices/KVZoneSpiceHall.h"
#include "game/zoneservices/KVZoneSpiceHallDoctorCrew.h"
#include "game/zoneservices/KVZoneSpiceHallPayCrew.h"
#include "game/zoneservices/KVZoneSpiceHallSpiceCrew.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/zone/TaskTileButton.h"

namespace {

class ZoneServicesRun : public LaunchedStageRun {
protected:
    ZoneServicesRun() : LaunchedStageRun("spicehall-") {}
    // Opens a service screen over the hub with a tap on the button that
    // opens it, where the player sees it; the screen, or null.
    template <class Screen>
    Screen* openByTap(KVZone* hub, engine::CCNode* button) {
        EXPECT_NE(button, nullptr);
        if (button == nullptr) return nullptr;
        tapNode(button, 0.5f);
        auto* screen = dynamic_cast<Screen*>(hub->getSubScreen());
        EXPECT_NE(screen, nullptr) << "the tap opens the screen over the hub";
        return screen;
    }
    // A crew service's screen, by its tile's header.
    template <class Screen>
    Screen* openService(KVZone* hub, int code) {
        return openByTap<Screen>(hub, taskTileButton(hub, code, TaskTilePart::Header));
    }
    // Escape closes the screen through the hub.
    void closeWithEscape(KVZone* hub) {
        backKey();
        advance(0.3f);
        EXPECT_FALSE(hub->isSubScreenOpen());
    }
    static engine::CCMenuItemSprite* recruitButton(KVZoneRecruit* screen, int row) {
        engine::CCMenuItemSprite* item = screen->menuItem("btn_recruit", nullptr, nullptr);
        item->setUserObject(engine::CCInteger::create(row));
        return item;
    }

    TemporaryHome home{"servicesrun"};
};

}  // namespace

TEST_F(ZoneServicesRun, TheSpiceHallsScreensOpenOverTheHubAndARecruitSignsOn) {
    KVRegionMapScene* map = runRegionMap(2.0f);
    ASSERT_NE(map, nullptr);
    KVZone* hub = landAtTown(map);
    ASSERT_NE(hub, nullptr);
    engine::CCNode* hubScene = hub->getParent();
    ASSERT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), hubScene);
    ASSERT_NE(hub->getZoneState(), nullptr);
    hub->getZoneState()->setZoneRecruits(3);

    // A wounded, glum and unpaid crew gives every screen rows to show.
    KVMapShipSprite* ship = map->getShipSprite();
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (member->getCrewTypeId() == 1) continue;
        member->setHealth(member->getMaxHealth() * 3 / 4);
        member->setSpirit(55);
        member->setPayTurn(member->getPayTurn() - 60);
    }

    // The tiles show what the crew now needs.
    hub->refreshTasksBar();
    advance(0.3f);
    ASSERT_NE(openService<KVZoneSpiceHallDoctorCrew>(hub, KVZonePanelDoctor), nullptr);
    keepScreenshot("1-clinic");
    closeWithEscape(hub);
    ASSERT_NE(openService<KVZoneSpiceHallSpiceCrew>(hub, KVZonePanelSpiceLeave), nullptr);
    keepScreenshot("2-spice-leave");
    closeWithEscape(hub);
    ASSERT_NE(openService<KVZoneSpiceHallPayCrew>(hub, KVZonePanelWages), nullptr);
    keepScreenshot("3-pay-wages");
    closeWithEscape(hub);
    ASSERT_NE(openByTap<KVZoneSpiceHall>(hub, menuItemCaptioned(hub->getTasksBar(), "Quadrant News")), nullptr);
    keepScreenshot("4-news");
    closeWithEscape(hub);

    // The launched ship sails with every bunk taken: the hall refuses.
    const int shipId = ship->getShip()->getId();
    const int crewBefore = map->getGameDb()->countGameCharacterCrewByShip(shipId);
    auto* full = openService<KVZoneRecruit>(hub, KVZonePanelRecruit);
    ASSERT_NE(full, nullptr);
    ASSERT_GE(full->getRowCount(), 1);
    ASSERT_EQ(full->getFreeBunks(), 0);
    full->onRecruitTapped(recruitButton(full, 0));
    EXPECT_EQ(full->getLastRefusal(), "All bunks in our crew barracks are full.");
    EXPECT_EQ(map->getGameDb()->countGameCharacterCrewByShip(shipId), crewBefore);
    advance(0.3f);
    keepScreenshot("5-recruit-refused");
    closeWithEscape(hub);

    // A hand leaves; the hall signs a recruit on into the empty bunk.
    KVEGameCharacterModel* leaving = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (member->getCrewTypeId() == 3) leaving = member;
    }
    ASSERT_NE(leaving, nullptr);
    map->getGameDb()->deleteGameCharacter(leaving->getGameCharacterId());
    ship->getCrew()->removeObjectForIntKey(leaving->getGameCharacterId());
    hub->refreshTasksBar();
    advance(0.3f);
    auto* recruit = openService<KVZoneRecruit>(hub, KVZonePanelRecruit);
    ASSERT_NE(recruit, nullptr);
    ASSERT_GE(recruit->getFreeBunks(), 1);
    const int crewWithBunk = map->getGameDb()->countGameCharacterCrewByShip(shipId);
    recruit->onRecruitTapped(recruitButton(recruit, 0));
    const int signedOn = recruit->getReviewCrewId();
    ASSERT_GT(signedOn, 0);
    EXPECT_NE(ship->findCrewMember(signedOn), nullptr) << "the recruit is aboard";
    map->commitGame();
    EXPECT_EQ(map->getGameDb()->countGameCharacterCrewByShip(shipId), crewWithBunk + 1) << "the recruit is saved";
    EXPECT_EQ(hub->getZoneState()->getZoneRecruits(), 2);
    advance(0.3f);
    keepScreenshot("6-recruited");
    closeWithEscape(hub);
}
