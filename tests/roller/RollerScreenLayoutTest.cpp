// The layout check (engine/layoutcheck/LayoutCheck.h) over the five-card screen
// and the stash, each built over a launched captain in a fixed state at the
// desktop, phone and tablet design sizes: no two labels overlap, none
// leaves the window, none escapes its panel, button or row. Each screen
// also leaves a screenshot in the build's screenshots folder. A new screen
// of this layer adds one row to kRollerScreens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/roller/KVZoneStashPut.h"
#include "models/GameRandom.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEStashCargoModel.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "tests/roller/RollerFixture.h"
#include "tests/support/LayoutTable.h"
#include "tests/support/NodeSearch.h"
#include "engine/layoutcheck/TapReach.h"
#include "tests/support/roller/DrillRoller.h"
#include "tests/support/zone/RecordingZoneDelegate.h"

namespace {

class RollerScreenLayout : public layoutcheck::ScreenTableTest<RollerScreenFixture, RollerScreenLayout> {
public:
    DrillRoller* roller(bool drawn) {
        setRandomSeed(42);
        DrillRoller* screen = DrillRoller::create(map.get());
        pushSettled(screen);
        if (drawn) {
            pressKey(kRollerDrawKey);
            advance(0.5f);
        }
        return screen;
    }
    KVZoneStashPut* stash(int view, bool select) {
        KVEMapZoneModel* zone = KVEMapZoneModel::create();
        zone->setId(777);
        hub.setZone(zone);
        KVMapShipSprite* ship = map->getShipSprite();
        KVEShipCargoModel* cargo = KVEShipCargoModel::create();
        cargo->setGameShipId(ship->getShip()->getId());
        cargo->setCargoTypeId(3);
        cargo->setCargoFactionId(1);
        cargo->setCargoCount(12);
        cargo->setCargoCost(360);
        map->getGameDb()->addShipCargo(cargo);
        ship->addCargoUnits(12);
        ship->getComponentSummary()->setHoldsCargo(80);
        for (int type : {1, 52}) {
            KVEStashCargoModel* row = KVEStashCargoModel::create();
            row->setMapZoneId(777);
            row->setCargoTypeId(type);
            row->setCargoFactionId(2);
            row->setCargoCount(type == 1 ? 10 : 3);
            row->setCargoCost(type == 1 ? 105 : 900);
            map->getGameDb()->insertStashCargo(row);
        }
        KVZoneStashPut* screen = KVZoneStashPut::create(&hub, map.get(), view);
        director->getRunningScene()->addChildWithZ(screen, 25);
        advance(0.5f);
        if (select) screen->selectRow(0);
        return screen;
    }

    RecordingZoneDelegate hub;
};

using RollerScreen = layoutcheck::TableScreen<RollerScreenLayout>;

const RollerScreen kRollerScreens[] = {
    {"FiveCardRoller", [](RollerScreenLayout& s) { return static_cast<engine::CCNode*>(s.roller(false)); }},
    {"FiveCardRollerDrawn", [](RollerScreenLayout& s) { return static_cast<engine::CCNode*>(s.roller(true)); }},
    {"StashHold",
     [](RollerScreenLayout& s) { return static_cast<engine::CCNode*>(s.stash(KVZoneStashPut::kHoldView, false)); }},
    {"StashClaimDetail",
     [](RollerScreenLayout& s) { return static_cast<engine::CCNode*>(s.stash(KVZoneStashPut::kStashView, true)); }},
};

TEST_P(RollerScreenLayout, LabelsStayInsideTheirBoxesWithoutOverlapping) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/roller");
}

INSTANTIATE_TEST_SUITE_P(RollerScreens, RollerScreenLayout, layoutcheck::screenTable(kRollerScreens),
                         layoutcheck::TableScreenName());

// The stash's filter button at the end of the list's header and the claim
// (or stash) button of a chosen cargo show whole, where a player can tap
// them: the filter button once stood past the header under the detail pane,
// and on a phone the claim box was cut by the pane's foot.
class StashButtonsLayout : public RollerScreenLayout {};

TEST_P(StashButtonsLayout, TheFilterAndMoveButtonsShowWhole) {
    const layoutcheck::DesignSize& size = std::get<1>(GetParam());
    ASSERT_NO_FATAL_FAILURE(open(size));
    engine::CCNode* screen = std::get<0>(GetParam()).build(*this);
    ASSERT_NE(screen, nullptr);
    advance(0.5f);
    const engine::CCSize window(size.width, size.height);
    for (int tag : {kKVStashFilterButtonTag, kKVStashMoveButtonTag}) {
        engine::CCNode* button = descendantWithTag(screen, tag);
        if (tag == kKVStashMoveButtonTag && std::string(std::get<0>(GetParam()).name) == "StashHold") {
            continue;  // no cargo chosen: no move button
        }
        ASSERT_NE(button, nullptr) << tag;
        EXPECT_EQ(layoutcheck::buttonCutOff(button, window), "") << size.name;
        EXPECT_TRUE(layoutcheck::showsOnScreen(button, screen, window)) << size.name << ": button " << tag << " hidden";
        if (tag == kKVStashMoveButtonTag) {
            // The box the button and the total stand in shows whole too.
            engine::CCNode* row = button->getParent()->getParent();
            auto* box = findDescendant<engine::extension::CCScale9Sprite>(row);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(layoutcheck::buttonCutOff(box, window), "") << size.name << ": the claim box";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(StashScreens, StashButtonsLayout,
                         layoutcheck::screenTableOf(kRollerScreens, {"StashHold", "StashClaimDetail"}),
                         layoutcheck::TableScreenName());

}  // namespace
