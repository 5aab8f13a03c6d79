// The crew screens on the main road: a new captain's game runs on the real
// region map scene (headless, in this process, with the sheets the app and
// the map's loading scene load); the player opens the crew manifest with the
// HUD's Crew Manifest button, filters it to the officers and sorts it by
// name (both kept in the save), opens the talent manifest by its tab and a
// section of it, and goes back to the map. Then a wing pilot is made the
// pilot of a new interdictor on the small craft screen, reached by the HUD's
// Ship Status link and its Active Craft tab, and the save holds the pilot. Each step's picture is kept beside the
// binary for a look by eye.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run/LaunchedStageRun.h"
#include "app/KVGameScreens.h"
#include "game/map/KVScreens.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCInteger.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/crew/KVCrewListRules.h"
#include "game/crew/KVStatusCraftCrewSelect.h"
#include "game/crew/KVStatusCrewList.h"
#include "game/crew/KVStatusTalentSummary.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/status/KVStatusMain.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVMapShipSprite.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEGameStateModel.h"
#include "platform/Screenshot.h"
#include "tests/support/StartSheets.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "ui/base/SceneFade.h"
#include "ui/widgets/KVELinearLayerColumns.h"
#include "ui/widgets/KWGDropdownWidget.h"

namespace {

// The desktop design, drawn into the off-screen surface (1024 x 768) at a
// scale that keeps its proportions.

// The first menu item under node carrying this boxed value, or null.
engine::CCMenuItemSprite* itemCarrying(engine::CCNode* node, int value) {
    engine::CCArray* children = node != nullptr ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        auto* item = dynamic_cast<engine::CCMenuItemSprite*>(child);
        auto* boxed = item != nullptr ? dynamic_cast<engine::CCInteger*>(item->getUserObject()) : nullptr;
        if (boxed != nullptr && boxed->getValue() == value) return item;
        if (engine::CCMenuItemSprite* deeper = itemCarrying(child, value)) return deeper;
    }
    return nullptr;
}

class CrewManifestRun : public LaunchedStageRun {
protected:
    CrewManifestRun() : LaunchedStageRun("crew-", {"sheets/crewcombatbatch.plist"}) {}
    // The HUD opens the manifest through the makers the app installs.
    void SetUp() override {
        LaunchedStageRun::SetUp();
        KVGameScreens::install();
    }
    void TearDown() override {
        LaunchedStageRun::TearDown();
        KVScreens::uninstallAll();
    }
    TemporaryHome home{"crewrun"};
};

}  // namespace

TEST_F(CrewManifestRun, TheCrewScreensOpenFromTheHudKeepTheirChoicesAndAssignAPilot) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    engine::CCNode* mapScene = map->getParent();
    keepScreenshot("1-map");

    // The HUD's Crew Manifest button (in the links panel on this screen size).
    KVRegionMapHudEverywhere* bar = map->getHud()->getHudBar();
    if (bar->getLinksPanel() != nullptr && !bar->isLinksPanelOpen()) {
        bar->toggleLinksPanel();
        advance(0.5f);
    }
    ASSERT_NE(bar->getCrewAlert(), nullptr);
    tapNode(bar->getCrewAlert()->getParent(), 1.5f);
    KVStatusCrewList* manifest = runningScreen<KVStatusCrewList>();
    ASSERT_NE(manifest, nullptr) << "the Crew Manifest button opens the manifest";
    const int everyone = manifest->getCrewCount();
    EXPECT_GT(everyone, 1);
    keepScreenshot("2-manifest");

    // Filter: officers.
    tapNode(manifest->getFilterHeaderButton());
    keepScreenshot("3-filters");
    tapNode(itemCarrying(manifest->getFilterDropdown(), KVCrewFilterOfficers));
    EXPECT_LT(manifest->getCrewCount(), everyone);
    EXPECT_EQ(map->getGameDb()->readGameState(KVCrewListRules::kFilterStateType)->getStateStatus(), 105);
    manifest->getFilterDropdown()->hide();
    // Sort: name A-Z.
    tapNode(manifest->getSortHeaderButton());
    tapNode(itemCarrying(manifest->getSortDropdown(), 2));
    EXPECT_EQ(manifest->getSortKind(), 2);
    EXPECT_EQ(map->getGameDb()->readGameState(KVCrewListRules::kSortStateType)->getStateStatus(), 2);
    keepScreenshot("4-officers-by-name");

    // The talent manifest by its tab, with its first section opened.
    tapNode(static_cast<engine::CCNode*>(manifest->getTabs()->getChildren()->objectAtIndex(2)), 1.0f);
    KVStatusTalentSummary* summary = runningScreen<KVStatusTalentSummary>();
    ASSERT_NE(summary, nullptr) << "the Talent Manifest tab replaces the manifest";
    auto* header = static_cast<engine::CCNode*>(summary->getContentLayout()->getNodes()->objectAtIndex(0));
    tapNode(findDescendant<engine::CCMenuItemSprite>(header));
    EXPECT_EQ(summary->getSectionState(0), 1);
    keepScreenshot("5-talent-manifest");
    backKey();
    advance(1.0f);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), mapScene) << "Escape goes back to the map";

    // A wing pilot and a new interdictor, then the small craft screen.
    KVMapShipSprite* ship = map->getShipSprite();
    KVEGameCharacterModel* pilot = nullptr;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (member->getCrewTypeId() == 3) pilot = member;
    }
    ASSERT_NE(pilot, nullptr);
    pilot->setJobType(36);
    KVEGameSmallCraftModel* craft = KVEGameSmallCraftModel::create();
    craft->setSmallCraftTypeId(1);
    craft->setGameShipId(ship->getShip()->getId());
    const int craftId = static_cast<int>(map->getGameDb()->insertGameSmallCraft(craft));
    // The HUD's Ship Status link, then its Active Craft tab.
    if (bar->getLinksPanel() != nullptr && !bar->isLinksPanelOpen()) {
        bar->toggleLinksPanel();
        advance(0.5f);
    }
    engine::CCMenuItem* shipLink = menuItemCaptioned(bar, "Ship Status");
    ASSERT_NE(shipLink, nullptr);
    tapNode(shipLink, 1.5f);
    KVStatusMain* status = runningScreen<KVStatusMain>();
    ASSERT_NE(status, nullptr) << "the Ship Status link opens ship status";
    tapNode(status->getCraftTabItem(), 1.5f);
    KVStatusCraftCrewSelect* pilots = runningScreen<KVStatusCraftCrewSelect>();
    ASSERT_NE(pilots, nullptr) << "the Active Craft tab opens the small craft screen";
    keepScreenshot("6-craft-pilots");
    engine::CCArray* rows = pilots->getRows();
    const int row = static_cast<int>(rows->indexOfObject(pilot));
    ASSERT_GE(row, 0);
    tapNode(pilots->getTableView()->cellAtIndex(static_cast<unsigned int>(row)));
    ASSERT_EQ(pilots->getSelectedRow(), row);
    tapNode(itemCarrying(pilots->getCraftPanel(), 0), 1.0f);
    EXPECT_EQ(saved("SELECT gameCharacterId FROM GameSmallCraft WHERE _id = " + std::to_string(craftId)),
              pilot->getGameCharacterId())
        << "the assignment is committed at once";
    keepScreenshot("7-pilot-assigned");
    backKey();
    advance(1.0f);
    EXPECT_EQ(runningScreen<KVStatusCraftCrewSelect>(), nullptr) << "Escape leaves the screen";
    EXPECT_NE(runningScreen<KVStatusMain>(), nullptr) << "back to ship status";
    backKey();
    advance(1.0f);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), mapScene) << "and then to the map";
}
