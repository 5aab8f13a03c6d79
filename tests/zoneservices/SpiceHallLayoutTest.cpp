// The layout check (tests/support/LayoutCheck.h) over the spice hall's
// screens, each built over a launched captain in a fixed state at the
// desktop, phone and tablet design sizes: no two labels overlap, none
// leaves the window, none escapes its panel, button or row. Each screen
// also leaves a screenshot in the build's screenshots folder. A new spice
// hall screen adds one row to kSpiceHallScreens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "db/KWGGameDb.h"
#include "game/zoneservices/KVZoneRecruit.h"
#include "game/zoneservices/KVZoneSpiceHall.h"
#include "game/zoneservices/KVZoneSpiceHallDoctorCrew.h"
#include "game/zoneservices/KVZoneSpiceHallPayCrew.h"
#include "game/zoneservices/KVZoneSpiceHallSpiceCrew.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVESystemLogModel.h"
#include "tests/support/LayoutTable.h"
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
    {"Clinic", [](SpiceHallLayout& s) { return s.build<KVZoneSpiceHallDoctorCrew>(); }},
    {"SpiceLeave", [](SpiceHallLayout& s) { return s.build<KVZoneSpiceHallSpiceCrew>(); }},
    {"PayWages", [](SpiceHallLayout& s) { return s.build<KVZoneSpiceHallPayCrew>(); }},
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
