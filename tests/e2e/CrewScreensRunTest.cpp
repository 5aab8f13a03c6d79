// A crew member's detail and its panels on the main road: a new captain's
// game runs on the real region map scene (headless, with the sheets the app
// and the map's loading scene load); the crew manifest is opened over it and
// a tap on the captain's card pushes the captain's detail. From there the
// talents panel trains a talent (committed at once), the jobs panel, the
// equipment panel with its armor list, and the appearance studio open and
// close; Escape leaves each panel and then the detail. Each step's picture
// is kept beside the binary for a look by eye.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run/LaunchedStageRun.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "game/crew/KVStatusCrewArmorList.h"
#include "game/crew/KVStatusCrewDetail.h"
#include "game/crew/KVStatusCrewGearList.h"
#include "game/crew/KVStatusCrewWeaponList.h"
#include "game/crew/KVStatusCrewEquip.h"
#include "game/crew/KVStatusCrewList.h"
#include "game/crew/KVStatusCrewStudio.h"
#include "game/crew/KVStatusJobList.h"
#include "game/crew/KVStatusTalentList.h"
#include "game/map/KVMapShipSprite.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVETalentModel.h"
#include "platform/Screenshot.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StartSheets.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "ui/base/SceneFade.h"

namespace {

class CrewScreensRun : public LaunchedStageRun {
protected:
    CrewScreensRun() : LaunchedStageRun("crewpanels-", {"sheets/crewcombatbatch.plist"}) {}
    TemporaryHome home{"crewpanelsrun"};
};

}  // namespace

TEST_F(CrewScreensRun, TheCaptainsDetailOpensItsPanelsAndKeepsATrainedTalent) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);

    KVStatusCrewList* manifest = KVStatusCrewList::create(nullptr, map);
    ASSERT_NE(manifest, nullptr);
    pushScreenWithFade(manifest);
    advance(1.0f);
    KVEGameCharacterModel* captain = map->getShipSprite()->getCaptain();
    const int card = static_cast<int>(manifest->getShownCrew()->indexOfObject(captain));
    ASSERT_GE(card, 0);
    manifest->itemTouched(manifest->getCrewGrid(), nullptr, card);
    advance(1.0f);
    KVStatusCrewDetail* detail = runningScreen<KVStatusCrewDetail>();
    ASSERT_NE(detail, nullptr) << "a tap on a card pushes the member's detail";
    keepScreenshot("1-detail");

    // Talents: free the captain's points and train the first trainable one.
    map->getGameDb()->deleteGameCharacterTalents(captain->getId());
    captain->setTalentCount(0);
    detail->toggleTalentsPanel(nullptr);
    advance(0.5f);
    auto* talents = dynamic_cast<KVStatusTalentList*>(detail->getSubPanel());
    ASSERT_NE(talents, nullptr);
    keepScreenshot("2-talents");
    int row = -1;
    for (int i = 0; i < talents->getRowCount() && row < 0; ++i) {
        if (talents->isTrainable(i)) row = i;
    }
    ASSERT_GE(row, 0);
    const int type = static_cast<KVETalentModel*>(talents->getRows()->objectAtIndex(row))->getTalentType();
    talents->selectRow(row);
    advance(0.3f);
    keepScreenshot("3-talent-selected");
    talents->onTrainTapped(nullptr);
    advance(0.3f);
    EXPECT_EQ(saved("SELECT count(*) FROM GameTalent WHERE gameCharacterId = " + std::to_string(captain->getId()) +
                    " AND talentType = " + std::to_string(type)),
              1)
        << "training commits the talent";
    keepScreenshot("4-talent-trained");
    backKey();
    advance(0.5f);
    EXPECT_EQ(detail->getSubPanel(), nullptr) << "Escape closes the talents panel";

    detail->toggleJobsPanel(nullptr);
    advance(0.5f);
    ASSERT_NE(dynamic_cast<KVStatusJobList*>(detail->getSubPanel()), nullptr);
    keepScreenshot("5-jobs");
    backKey();
    advance(0.5f);

    detail->toggleEquipmentPanel(nullptr);
    advance(0.5f);
    auto* equipment = dynamic_cast<KVStatusCrewEquip*>(detail->getSubPanel());
    ASSERT_NE(equipment, nullptr);
    keepScreenshot("6-equipment");
    equipment->changeArmor(nullptr);
    advance(0.5f);
    ASSERT_NE(dynamic_cast<KVStatusCrewArmorList*>(equipment->getOpenList()), nullptr);
    keepScreenshot("7-armor-list");
    backKey();
    advance(0.5f);
    EXPECT_FALSE(equipment->isListOpen()) << "Escape closes the armor list first";
    equipment->changePrimaryWeapon(nullptr);
    advance(0.5f);
    ASSERT_NE(dynamic_cast<KVStatusCrewWeaponList*>(equipment->getOpenList()), nullptr)
        << "the registry builds the weapon list for the panel";
    keepScreenshot("7b-weapon-list");
    backKey();
    advance(0.5f);
    EXPECT_FALSE(equipment->isListOpen()) << "Escape closes the weapon list";
    equipment->changeGear1(nullptr);
    advance(0.5f);
    ASSERT_NE(dynamic_cast<KVStatusCrewGearList*>(equipment->getOpenList()), nullptr)
        << "the registry builds the gear list for the panel";
    keepScreenshot("7c-gear-list");
    backKey();
    advance(0.5f);
    EXPECT_FALSE(equipment->isListOpen()) << "Escape closes the gear list";
    backKey();
    advance(0.5f);
    EXPECT_EQ(detail->getSubPanel(), nullptr);

    detail->toggleStudioPanel(nullptr);
    advance(0.5f);
    ASSERT_NE(dynamic_cast<KVStatusCrewStudio*>(detail->getSubPanel()), nullptr);
    keepScreenshot("8-studio");
    backKey();
    advance(0.5f);
    EXPECT_EQ(detail->getSubPanel(), nullptr);
    backKey();
    advance(1.0f);
    EXPECT_EQ(runningScreen<KVStatusCrewDetail>(), nullptr) << "Escape leaves the detail";
}
