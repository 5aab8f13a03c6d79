// The region map's HUD over a launched captain's game, headless: the header's
// reputation and danger after quadrant and reputation changes, the buttons
// and which of them wait for an idle map, the compact corner menu, the
// overlay and menu states, the quadrant rumor in the event list, the banner's
// particle pool and the crew's remark.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "game/hud/KVHudEventList.h"
#include "game/advice/KVBarkBox.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/map/KVScreens.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVPendingMapAction.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "rules/KVEShipsLogModel.h"
#include "tests/hud/HudLaunchedStage.h"

namespace {

// Calls a HUD's button handlers and refresh methods directly, then reads back its labels and flags
// and the call names recorded in `map->calls`. The tests start from `buildHud`, which gives the
// map a faction and a rank before the HUD is built over it. HUD and test share that map, so a test
// changes the rank, quadrant, landed zone or queue there and then triggers the HUD method that
// should notice. The derived fixture repeats the setup on a smaller stage to reach the compact
// layout.
class RegionHudTest : public HudLaunchedStage {
protected:
    // Returns a HUD that the scene holds as a child, so tests keep a plain pointer and do not
    // release it. The map must be handed over before `buildHeader`, and the rank table is filled
    // before either.
    KVRegionMapHud* buildHud() {
        // The quadrant belongs to faction 4, with whom the captain has a rank.
        map->getCurrentQuadrant()->setFactionId(4);
        rank = KVECharacterRankModel::create();
        rank->setFactionId(4);
        engine::CCDictionary* ranks = engine::CCDictionary::create();
        // The integer key is the faction id, the same 4 that is set on the quadrant and on the
        // rank. If the three differed, a lookup by the quadrant's faction would miss this rank and
        // the reputation test would have nothing to change.
        ranks->setObjectForIntKey(rank, 4);
        map->setCharacterRanks(ranks);
        // The pairs give key names by shortcut id. The HUD gets them ready made, so no bindings
        // have to be loaded for these tests.
        KVRegionMapHud* hud = KVRegionMapHud::create({{6001, "Space"}, {6011, "S"}});
        scene->addChildWithZ(hud, 1);
        hud->setRegionMap(map.get());
        hud->buildHeader();
        return hud;
    }
    // Leaves one action waiting in the map's queue, which is enough for the map to stop counting
    // as idle. Call the handler under test straight afterwards, with no frame run in between.
    void busyQueue() { map->queueMapAction(KVPendingMapAction::make(KVMapActionType::RefreshHud)); }

    // Null until `buildHud` has run. It is the same object as in the table, so `setRep` on it
    // changes what the next refresh reads.
    KVECharacterRankModel* rank = nullptr;  // held by the map's rank table
};

class CompactHudTest : public RegionHudTest {
protected:
    // A 1280 by 720 stage is what makes the HUD choose its compact layout here; `buildHud` itself
    // is unchanged.
    engine::CCSize stageSize() const override { return engine::CCSize(1280, 720); }
};

}  // namespace

TEST_F(RegionHudTest, TheReputationIsWrittenSignedAfterARefresh) {
    KVRegionMapHud* hud = buildHud();
    // Zero is written bare, a gain gets an explicit plus and a loss keeps its minus: 0 gives "0",
    // 5 gives "+5" and -5 gives "-5".
    for (const auto& row : {std::make_pair(0, "0"), std::make_pair(5, "+5"), std::make_pair(-5, "-5")}) {
        rank->setRep(row.first);
        hud->refreshAll();
        EXPECT_STREQ(hud->getReputationLabel()->getString(), row.second);
    }
}

TEST_F(RegionHudTest, AQuadrantRefreshRewritesTheNameAndDanger) {
    KVRegionMapHud* hud = buildHud();
    map->getCurrentQuadrant()->setName("Test Reach");
    map->getCurrentRegion()->setMinLevel(4);
    map->getCurrentRegion()->setMaxLevel(7);
    // The plain refresh runs first to show that it leaves the name alone. With the two calls
    // swapped, the test could not tell which of them rewrote the label.
    hud->refresh();
    EXPECT_STRNE(hud->getQuadrantNameLabel()->getString(), "Test Reach") << "only a quadrant refresh rewrites it";
    hud->refreshQuadrant();
    EXPECT_STREQ(hud->getQuadrantNameLabel()->getString(), "Test Reach");
    // With levels 4 and 7 the label reads 11, which is their sum and not either bound or the
    // middle of the range.
    EXPECT_STREQ(hud->getDangerLabel()->getString(), "11");
    EXPECT_FALSE(hud->isQuadrantDirty());
    // `rfind` with position 0 can match only at the start, so this is a prefix test and the date
    // itself may be anything.
    EXPECT_EQ(std::string(hud->getDateLabel()->getString()).rfind("Date: ", 0), 0u);
}

TEST_F(RegionHudTest, ListButtonsWaitForAnIdleMapButTravelAndMenuDoNot) {
    KVRegionMapHud* hud = buildHud();
    busyQueue();
    hud->onContacts(nullptr);
    hud->onMissions(nullptr);
    hud->onShipStatus(nullptr);
    EXPECT_TRUE(map->calls.empty());
    hud->onTravel(nullptr);
    hud->onGameMenu(nullptr);
    // Comparing the whole list also checks the order and that neither handler recorded a second
    // call. Both ran with the same action still waiting that held back the three list buttons.
    EXPECT_EQ(map->calls, (std::vector<std::string>{"navigateToWaypoint(go)", "openGameMenu"}));
}

TEST_F(RegionHudTest, EveryLinkButtonReachesItsScreen) {
    KVRegionMapHud* hud = buildHud();
    // Pointers to members let one loop press the buttons by their handlers. A new link button
    // needs a row with its handler and the call it should record.
    const struct {
        void (KVRegionMapHud::*handler)(engine::CCObject*);
        const char* call;
    } rows[] = {{&KVRegionMapHud::onContacts, "openContactList"}, {&KVRegionMapHud::onMissions, "openMissionList"},
                {&KVRegionMapHud::onFactions, "queueRankList"},   {&KVRegionMapHud::onRumors, "openRumorList"},
                {&KVRegionMapHud::onZoreAtlas, "queueWorldList"}, {&KVRegionMapHud::onGalacticMap, "queueGalacticMap"},
                {&KVRegionMapHud::onCrew, "queueCrewList"},       {&KVRegionMapHud::onShipStatus, "queueStatusScreen"}};
    for (const auto& row : rows) {
        (hud->*row.handler)(nullptr);
        // The list is not cleared between rows, but the expected names all differ, so a handler
        // that did nothing would leave the previous row's name last and fail here.
        EXPECT_EQ(map->lastCall(), row.call);
    }
}

TEST_F(RegionHudTest, TheLandingButtonDoesNothingWhileTheShipIsNotLanded) {
    KVRegionMapHud* hud = buildHud();
    // Zone id 0 stands for a ship that is not landed; 12 is just a non-zero id.
    map->setLandedZoneId(0);
    hud->onReturnToLandingZone(nullptr);
    EXPECT_TRUE(map->calls.empty());
    map->setLandedZoneId(12);
    hud->onReturnToLandingZone(nullptr);
    EXPECT_EQ(map->lastCall(), "returnToLandedZone");
}

TEST_F(RegionHudTest, OverlaysAndTheMenuKeepTheirFlags) {
    KVRegionMapHud* hud = buildHud();
    // A null layer is refused with false. The flags are read only after the next call, which
    // passes a real layer.
    EXPECT_FALSE(hud->addOverlay(nullptr, 600, kHudTabList));
    EXPECT_TRUE(hud->addOverlay(engine::CCLayer::create(), 600, kHudTabList));
    EXPECT_TRUE(hud->isOverlayOpen());
    // An overlay opened on the list tab both shifts the view and hides the content layer.
    // `overlayClosed` has to bring the content back and reset the tab.
    EXPECT_TRUE(hud->isViewShifted());
    EXPECT_FALSE(hud->getContentLayer()->isVisible());
    EXPECT_EQ(hud->getOverlayWidth(), 600);
    hud->overlayClosed();
    EXPECT_FALSE(hud->isOverlayOpen());
    EXPECT_TRUE(hud->getContentLayer()->isVisible());
    EXPECT_EQ(hud->getHudTab(), kHudTabNone);

    // The menu counts as an open overlay too but does not shift the view. It also pauses the map's
    // action queue, so opening and closing must come in pairs or the queue stays paused.
    hud->setMenuOpen(true, false);
    EXPECT_EQ(map->lastCall(), "pauseActionQueue");
    EXPECT_TRUE(hud->isOverlayOpen());
    EXPECT_FALSE(hud->isViewShifted());
    hud->setMenuOpen(false, false);
    EXPECT_EQ(map->lastCall(), "resumeActionQueue");
    EXPECT_FALSE(hud->getContentLayer()->isVisible()) << "closing without content keeps it hidden";
}

TEST_F(RegionHudTest, ShellScreensAreLaidOverTheMapThroughTheRegistry) {
    KVRegionMapHud* hud = buildHud();
    // The registry is shared by the whole process, so the entry is removed first to get a screen
    // without a maker. The HUD must then return false and leave its overlay flag unset.
    KVScreens::uninstall(KVScreenId::Options);
    EXPECT_FALSE(hud->openShellScreen(KVScreenId::Options));
    EXPECT_FALSE(hud->isOverlayOpen());
    KVRegionMap* asked = nullptr;
    KVScreens::install(KVScreenId::SaveSlots, [&asked](const KVScreenArgs& args) -> engine::CCNode* {
        asked = args.regionMap;
        return engine::CCLayer::create();
    });
    // The width is set beforehand to a value that differs from the 600 used for overlays
    // elsewhere, so a width forced by `openShellScreen` would show.
    hud->setOverlayWidth(480);
    EXPECT_TRUE(hud->openShellScreen(KVScreenId::SaveSlots));
    // The installed maker holds a reference to the local `asked`, so it has to leave the registry
    // before this test returns.
    KVScreens::uninstall(KVScreenId::SaveSlots);
    EXPECT_EQ(asked, static_cast<KVRegionMap*>(map.get()));
    EXPECT_TRUE(hud->isOverlayOpen());
    EXPECT_EQ(hud->getHudTab(), kHudTabList);
    EXPECT_EQ(hud->getOverlayWidth(), 480) << "the shell screens keep the overlay width";
}

TEST_F(RegionHudTest, TheQuadrantRumorIsPinnedUnderTheEvents) {
    KVRegionMapHud* hud = buildHud();
    // Counted before the rumor is shown, since the pinned entry must stay out of the event history
    // however often it is set.
    const unsigned int before = map->getEventHistory()->count();
    KVERumorQuadrantModel* rumor = KVERumorQuadrantModel::create();
    rumor->setRumorType(2);
    rumor->setTurnStarted(30);
    hud->showQuadrantRumor(rumor);
    hud->showQuadrantRumor(rumor);
    KVEShipsLogModel* pinned = hud->getEventList()->getPinnedEntry();
    ASSERT_NE(pinned, nullptr);
    EXPECT_EQ(pinned->getLogEntry().rfind("Quadrant-wide Rumor: ", 0), 0u) << pinned->getLogEntry();
    // The scope is 3 for a quadrant rumor, while the reference type carries the rumor's own type,
    // here the 2 set above.
    EXPECT_EQ(pinned->getRefScope(), 3);
    EXPECT_EQ(pinned->getRefType(), 2);
    EXPECT_EQ(map->getEventHistory()->count(), before) << "showing it again adds no entry";
    hud->showQuadrantRumor(nullptr);
    EXPECT_EQ(hud->getEventList()->getPinnedEntry(), nullptr);
}

TEST_F(RegionHudTest, TwoBannersReuseTheFinishedParticles) {
    KVRegionMapHud* hud = buildHud();
    hud->showBanner(0, "Wren's Reach", "Entering", "banner_1.png");
    // The pool lives in the map's lookup dictionary under the particle file's path, not in the
    // HUD. The cast gives null for a missing key as well as for another type, and the assertion
    // stops the test before the pointer is used.
    auto* pool = dynamic_cast<engine::CCArray*>(map->getLookupDict()->objectForKey("peffs/peffect_quad_welcome.plist"));
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->count(), 2u);
    advance(5.0f);  // the systems finish and leave the HUD
    hud->showBanner(1, "Wren's Reach", "Entering", "");
    // One banner takes two systems. Had the second banner made its own pair, the pool would hold
    // 4.
    EXPECT_EQ(pool->count(), 2u) << "the finished systems were restarted, not made again";
}

TEST_F(RegionHudTest, ACrewRemarkNeedsAWorkingMemberAndALine) {
    KVRegionMapHud* hud = buildHud();
    // An empty line is ignored, so the last remark stays empty.
    hud->crewRemark("");
    EXPECT_EQ(hud->getLastRemark(), "");
    auto* box = dynamic_cast<KVBarkBox*>(hud->getBarkBox());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getZOrder(), 26);
    hud->crewRemark("Saved Game to Save Slot 2");
    EXPECT_EQ(hud->getLastRemark(), "Saved Game to Save Slot 2");
    // One frame has to run between the remark and the check that the bark is showing.
    frame();
    EXPECT_TRUE(box->isBarkShowing()) << "the remark is spoken in the consult box";
    hud->consultOfficers(nullptr);
    EXPECT_TRUE(hud->isOverlayOpen());
    EXPECT_TRUE(box->isOpen()) << "the officers' help opens";
}

TEST_F(CompactHudTest, TheCompactCornerMenuHasOnlyLandingAndMenu) {
    KVRegionMapHud* hud = buildHud();
    engine::CCMenuItemSprite* land = hud->getLandButton();
    ASSERT_NE(land, nullptr);
    // The corner menu is reached through the landing button's parent, so the count below covers
    // the menu that really holds the button.
    auto* corner = dynamic_cast<engine::CCMenu*>(land->getParent());
    ASSERT_NE(corner, nullptr);
    // Two children are the landing and menu buttons; a third button added to the compact corner
    // would fail here.
    EXPECT_EQ(corner->getChildrenCount(), 2u);
    EXPECT_NE(hud->getHudBar()->getLinksPanel(), nullptr) << "status and map are reached through the links";
}
