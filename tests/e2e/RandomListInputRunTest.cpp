// The lists laid over a screen under a hail of random input: the Missions,
// Contacts, Factions and Rumors lists over Ship Status, and a town's
// Missions list over its hub, each with a mission to show. A seeded run of
// taps, drags and keys plays over the list; whenever the list has closed
// (its X, Back, a course taken) it is opened again, and when its host has
// gone (the map shown again, a screen pushed over it) the host is opened
// again first. On the sanitizer build with the runs' watchdog: no crash, no
// sanitizer report, no soft lock. A seed that once found a fault stays in
// the table after the mend.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/CCDirector.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/status/KVStatusMain.h"
#include "game/status/KVStatusMissionList.h"
#include "game/zone/KVZone.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/MissionStepAtZone.h"
#include "tests/support/run/LaunchedStageRun.h"
#include "tests/support/run/ScriptDice.h"
#include "tests/support/zone/TownZone.h"

namespace {

using OpenList = void (KVStatusMain::*)(engine::CCObject*);

struct ListInputCase {
    const char* name;
    uint32_t seed;
    OpenList open;  // the Ship Status list; null for the town's Missions list
    int steps;
};

// Back, Enter, pages, arrows and the lists' and map's shortcut letters, as
// desktop key codes.
const std::vector<int> kListKeys = {27, 27, 13, 33, 34, 37, 38, 39, 40, 'M', 'C', 'F', 'R', 'A', 'G', 'S'};

class RandomListInputRun : public LaunchedStageRun, public ::testing::WithParamInterface<ListInputCase> {
protected:
    RandomListInputRun() : LaunchedStageRun("random-lists-") {}

    // The case's list showing over its host, each opened again as needed;
    // false when it cannot be shown.
    bool showList(KVRegionMapScene* map, int town) {
        const ListInputCase& c = GetParam();
        if (c.open != nullptr) {
            KVStatusMain* status = runningScreen<KVStatusMain>();
            if (status == nullptr) {
                backToMap();
                map->openStatusScreen();
                advance(1.0f);
                status = runningScreen<KVStatusMain>();
            }
            if (status != nullptr && !status->isOverlayOpen()) {
                (status->*c.open)(nullptr);
                advance(0.3f);
            }
            return status != nullptr && status->isOverlayOpen();
        }
        KVZone* hub = runningScreen<KVZone>();
        if (hub == nullptr) {
            backToMap();
            hub = landAt(map, town);
        }
        if (hub != nullptr && runningScreen<KVStatusMissionList>() == nullptr) {
            hub->openMissionsOverlay(nullptr);
            advance(0.3f);
        }
        return runningScreen<KVStatusMissionList>() != nullptr;
    }
    void backToMap() {
        director->popToSceneStackLevel(1);
        advance(1.0f);
    }

    TemporaryHome home{"randomlists"};
};

}  // namespace

TEST_P(RandomListInputRun, TheListAndItsHostSurviveAndNeverLock) {
    const ListInputCase& c = GetParam();
    setAdvanceUnseen(true);
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    const int town = townZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
    ASSERT_GT(town, 0);
    addMissionStepAtZone(map->getGameDb(), town, map->getGameData()->getTurn() + 10000);
    ScriptDice dice(c.seed);
    int shown = 0;
    for (int step = 0; step < c.steps; ++step) {
        if (showList(map, town)) ++shown;
        randomInput(dice, kListKeys);
    }
    EXPECT_GT(shown, c.steps / 2) << "the input mostly met the list";
}

const ListInputCase kListInputCases[] = {
    {"StatusMissions", 11, &KVStatusMain::openMissionList, 300},
    {"StatusContacts", 12, &KVStatusMain::openContactList, 300},
    {"StatusFactions", 13, &KVStatusMain::openRankList, 300},
    {"StatusRumors", 14, &KVStatusMain::openRumorList, 300},
    {"TownMissions", 15, nullptr, 300},
};

INSTANTIATE_TEST_SUITE_P(Seeds, RandomListInputRun, ::testing::ValuesIn(kListInputCases),
                         [](const ::testing::TestParamInfo<ListInputCase>& info) { return info.param.name; });
