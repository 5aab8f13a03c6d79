// The layout check (engine/layoutcheck/LayoutCheck.h) over the spice hall's
// screens, each built over a launched captain in a fixed state at the
// desktop, phone and tablet design sizes: no two labels overlap, none
// leaves the window, none escapes its panel, button or row; a paying
// screen's Pay shows whole with no text running onto it. Each screen
// also leaves a screenshot in the build's screenshots folder. A new spice
// hall screen adds one row to kSpiceHallScreens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "db/KWGGameDb.h"
#include "engine/CCMenuItemSprite.h"
#include "game/zoneservices/KVZoneRecruit.h"
#include "game/zoneservices/KVZoneSpiceHall.h"
#include "game/zoneservices/KVZoneSpiceHallDoctorCrew.h"
#include "game/zoneservices/KVZoneSpiceHallPayCrew.h"
#include "game/zoneservices/KVZoneSpiceHallSpiceCrew.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVESystemLogModel.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "tests/support/LayoutTable.h"
#include "engine/layoutcheck/TapReach.h"
#include "tests/zoneservices/SpiceHallScreenFixture.h"

namespace {

class SpiceHallLayout : public layoutcheck::ScreenTableTest<SpiceHallScreenTest, SpiceHallLayout> {
public:
    // A crew in need of everything the hall sells.
    void wearTheCrew() {
        for (size_t i = 0; i < hands.size(); ++i) {
            hands[i]->setHealth(hands[i]->getMaxHealth() - 5 - static_cast<int>(i) * 7);
            hands[i]->setSpirit(45 + static_cast<int>(i) * 9);
            hands[i]->setPayTurn(kSpiceHallTurn - 50 - static_cast<int>(i) * 5);
        }
        if (!hands.empty()) hands[0]->setExperience(1000000);
    }
    template <class Screen>
    engine::CCNode* build() {
        wearTheCrew();
        return addSettled(Screen::create(zone.get(), map.get()));
    }
    // A paying screen: its Pay lies whole in the window and outside any
    // scroll cut, and no label (the total) runs onto it or another button.
    template <class Screen>
    engine::CCNode* paying() {
        auto* screen = static_cast<Screen*>(build<Screen>());
        const engine::CCSize window = screen->getContentSize();
        EXPECT_EQ(layoutcheck::buttonCutOff(screen->getPayButton(), window), "");
        for (const std::string& fault : layoutcheck::labelsAcrossButtons(screen, window)) ADD_FAILURE() << fault;
        return screen;
    }
    engine::CCNode* news() {
        changeSave("DELETE FROM SystemLog;");
        const int region = map->getCurrentQuadrant()->getRegionId();
        for (int i = 1; i <= 4; ++i) {
            KVESystemLogModel* entry = KVESystemLogModel::create();
            entry->setGameTurn(900 + i * 10);
            entry->setLogEntry(
                "The Rychart fleet was sighted near the gate; traders are advised to keep their "
                "holds light and their papers in order.");
            entry->setRegionId(region);
            map->getGameDb()->insertSystemLog(entry);
        }
        return addSettled(KVZoneSpiceHall::create(zone.get(), map.get()));
    }
    engine::CCNode* recruitDetail() {
        auto* screen = static_cast<KVZoneRecruit*>(build<KVZoneRecruit>());
        if (screen->getRowCount() > 0) screen->showOfferDetail(0);
        advance(0.3f);
        return screen;
    }
};

using SpiceHallScreen = layoutcheck::TableScreen<SpiceHallLayout>;

const SpiceHallScreen kSpiceHallScreens[] = {
    {"Clinic", [](SpiceHallLayout& s) { return s.paying<KVZoneSpiceHallDoctorCrew>(); }},
    {"SpiceLeave", [](SpiceHallLayout& s) { return s.paying<KVZoneSpiceHallSpiceCrew>(); }},
    {"PayWages", [](SpiceHallLayout& s) { return s.paying<KVZoneSpiceHallPayCrew>(); }},
    {"Recruit", [](SpiceHallLayout& s) { return s.build<KVZoneRecruit>(); }},
    {"RecruitOffer", [](SpiceHallLayout& s) { return s.recruitDetail(); }},
    {"News", [](SpiceHallLayout& s) { return s.news(); }},
};

TEST_P(SpiceHallLayout, LabelsStayInsideTheirBoxesWithoutOverlapping) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/spicehall");
}

INSTANTIATE_TEST_SUITE_P(SpiceHallScreens, SpiceHallLayout, layoutcheck::screenTable(kSpiceHallScreens),
                         layoutcheck::TableScreenName());

}  // namespace
