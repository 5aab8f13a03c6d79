// The ship status screen over a launched captain: the screen as a pushed
// scene (status flag, Escape back to the map), the stats panel's figures,
// skill hovers and rebuilds, renaming the ship (stored byte for byte in the
// save and the captain's core record; the same name writes nothing), the
// tabs that have nothing to show, and the dry dock round trip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/KVXCoreDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/crew/KVStatusCraftCrewSelect.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/shipyard/KVZoneStarportDryDock.h"
#include "game/status/KVStatusCaptainsLog.h"
#include "game/status/KVStatusMain.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/status/StatusStage.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StageScreenshot.h"
#include "rules/path/KVEArray.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVEKeyboardInput.h"

namespace {

// Drives the ship status screen of a launched captain and checks what it leaves in the node tree,
// the director's running scene, the game models and the committed save. A test first prepares the
// turn, the save, the sprite sheets or the screen registry where it needs to, then pushes the
// screen through pushStatus, calls its handlers or sends keys, and advances time before reading
// results. The map from the stage is the shared state: the screen is created over it, and the
// tests read the ship, the databases and the status flag through it.
class StatusMainTest : public StatusStage {
protected:
    // A fatal failure inside openAt only returns from openAt itself; the macro passes it on to
    // SetUp, and gtest then skips the test body, which would otherwise use a map that was never
    // opened.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openAt(1742, 980)); }

    // A null from create is returned without being pushed, so callers assert on the result before
    // they use it. On success pushSettled has already advanced the stage until it is quiet, and a
    // screen that does not settle is reported there but still returned.
    KVStatusMain* pushStatus() {
        KVStatusMain* screen = KVStatusMain::create(0, map.get());
        if (screen != nullptr) {
            pushSettled(screen);
        }
        return screen;
    }
    std::string shipNameLabel(KVStatusMain* screen) {
        auto* label =
            dynamic_cast<engine::CCLabelBMFont*>(screen->getStatsPanel()->getChildByTag(kKVStatusShipNameTag));
        return label != nullptr ? label->getString() : "<none>";
    }
};

TEST_F(StatusMainTest, OpensOverTheMapWithTheStatusFlagAndEscapeGoesBack) {
    // Taken before the push, so that Escape can be shown to return to this very scene and not
    // merely to leave the status screen.
    engine::CCScene* below = engine::CCDirector::sharedDirector()->getRunningScene();
    KVStatusMain* screen = pushStatus();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(runningScreen<KVStatusMain>(), screen);
    EXPECT_TRUE(map->isStatusOpen());
    EXPECT_EQ(screen->getSceneLevel(), 2);
    backKey();
    advance(0.6f);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), below);
    // The running scene is compared first and two more frames pass before the flag is read, so the
    // test does not demand that both change in the same frame.
    frames(2);
    EXPECT_FALSE(map->isStatusOpen()) << "the flag is cleared when the screen goes";
}

// Whether node or a node under it is a sprite showing the frame.
bool spriteShowsFrameUnder(engine::CCNode* node, const std::string& frame) {
    // The node itself is tried first, then its subtree depth first, stopping at the first match. A
    // node without children falls through to false, which ends the recursion.
    if (spriteShowsFrame(node, frame)) return true;
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        if (spriteShowsFrameUnder(child, frame)) return true;
    }
    return false;
}

// The game loads the component tiles' sheet only when something asks for
// it: the components tab draws every tile's picture on a game that has not
// been to a starport yet.
TEST_F(StatusMainTest, TheComponentsTabDrawsItsTilePicturesBeforeAnyStarport) {
    // The stage has loaded every sheet by now, so the shared cache is dropped and refilled without
    // the components' one. This has to come before the push, or the pictures would be found
    // without the screen asking for the sheet.
    engine::CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    std::vector<std::string> sheets = allSheetFiles();
    // remove only shifts the other entries forward; erase trims the tail. The path must equal the
    // entry of allSheetFiles exactly, because without a match nothing is erased.
    sheets.erase(std::remove(sheets.begin(), sheets.end(), std::string("sheets/shipcomps.plist")), sheets.end());
    loadSheets(sheets);
    KVStatusMain* screen = pushStatus();
    ASSERT_NE(screen, nullptr);
    screen->showComponentsTab(nullptr);
    advance(0.3f);
    engine::CCArray* compartments = map->getShipSprite()->getCompartments();
    // With no compartments the loop below would check nothing and the test would still pass.
    ASSERT_GT(compartments->count(), 0u);
    for (unsigned int i = 0; i < compartments->count(); ++i) {
        const std::string png =
            static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i))->getComponentPng();
        EXPECT_TRUE(spriteShowsFrameUnder(screen, png)) << png;
    }
}

TEST_F(StatusMainTest, StatsPanelShowsTheCrewAgainstTheHullAndTheServiceTime) {
    // Set before the push because the service time on the tab layer is checked against this turn:
    // 35 reads as "no time", while the rebuild test uses 555 and expects one year.
    map->getGameData()->setTurn(35);
    KVStatusMain* screen = pushStatus();
    ASSERT_NE(screen, nullptr);
    KVMapShipSprite* ship = map->getShipSprite();
    // The two figures come from different places, the crew from a database count and the capacity
    // from the ship sprite. With 5 aboard and room for 12 the expected text is "Crew (5/12)".
    const int crew = map->getGameDb()->countGameCharacterCrewByShip(shipId());
    const std::string crewBar = "Crew (" + std::to_string(crew) + "/" + std::to_string(ship->crewCapacity()) + ")";
    EXPECT_TRUE(showsLabelText(screen->getStatsPanel(), crewBar)) << crewBar;
    EXPECT_TRUE(showsLabelText(screen->getTabLayer(), "Captain for no time"));
    EXPECT_EQ(shipNameLabel(screen), ship->getShip()->getDisplayName());
    EXPECT_NE(screen->getStatsPanel()->getChildByTag(kKVStatusRenameMenuTag), nullptr);
}

// The skill hovers of the panel say under their text how the skill counts in
// ship combat; skills that play no part there carry no such line.
TEST_F(StatusMainTest, SkillHoversCarryTheirShipCombatNotes) {
    KVStatusMain* screen = pushStatus();
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* title;
        // An empty note is still compared, so those hovers must have an empty footnote; they are
        // not skipped.
        const char* note;
    };
    const Case cases[] = {
        {"Pilot (Crew/Ship)",
         "In ship combat, Pilot is used at Range 1, 2 or 3 as strong dice for Attacking and attempting to change "
         "range. Pilot is used as strong dice for Defending unless Electronics is higher, in which case it is used as "
         "standard dice. In combat, you only get dice up to 100% Pilot."},
        {"Operations (Crew/Ship)", ""},
        {"Gunnery (Crew/Ship)",
         "In ship combat, Gunnery is used as standard dice for Attacking. In combat, you only get dice up to 100% "
         "Gunnery."},
        {"Engineering (Crew/Ship)",
         "In ship combat, Electronics is used as standard dice for attempting to escape and changing range. "
         "Electronics is used as strong dice for Defending unless Pilot is higher, in which case it is used as "
         "standard dice. In combat, you only get dice up to 100% Electronics."},
        {"Navigation (Crew/Ship)",
         "In ship combat, Navigaton is used at Range 4 or 5 as strong dice for Attacking, attempting to escape and "
         "changing range. In combat, you only get dice up to 100% Navigation."},
        {"Command Skill [+Officer Bonus]",
         "In ship combat, Command is used as standard dice for Defense, attempting to escape and in boarding "
         "assaults."},
        {"Doctor Skill [+Officer Bonus]", ""},
        {"Stealth Skill [+Officer Bonus]", ""},
        {"Tactics Skill [+Officer Bonus]",
         "In ship combat, Tactics is used as standard dice for Attacking, changing range (except escape) and in "
         "boarding assaults."},
    };
    KVEArray* hovers = screen->getHoverLayer()->getHovers();
    engine::CCNode* pilot = nullptr;
    for (const Case& entry : cases) {
        // Counts matches instead of stopping at the first, so a missing hover (0) and a duplicate
        // (2) both fail below.
        int found = 0;
        for (unsigned int i = 0; i < hovers->count(); ++i) {
            auto* hover = dynamic_cast<KVHover*>(hovers->objectAtIndex(i));
            if (hover == nullptr || hover->getTitle() != entry.title) continue;
            ++found;
            // The address test picks out the first case, and works because entry is a reference
            // into cases, not a copy. Hovers and targets are read as parallel arrays: index i in
            // one belongs to index i in the other.
            if (&entry == &cases[0])
                pilot = static_cast<engine::CCNode*>(screen->getHoverLayer()->getTargets()->objectAtIndex(i));
            EXPECT_EQ(hover->getFootnote(), entry.note) << entry.title;
            EXPECT_EQ(hover->getGroupId(), 0) << entry.title;
        }
        EXPECT_EQ(found, 1) << entry.title << ": one hover on the panel";
    }
    // The pointer over the pilot bar shows the note under the hover's text.
    ASSERT_NE(pilot, nullptr);
    hover(worldCentre(pilot));
    advance(0.3f);
    auto* shown = dynamic_cast<KVHover*>(screen->getHoverLayer()->getShownHover());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getTitle(), "Pilot (Crew/Ship)");
    auto* box = findDescendant<engine::extension::CCScale9Sprite>(shown);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->getChildByTag(kKVHoverFootnoteTag), nullptr) << "the note is drawn under the text";
    const engine::CCSize size = screen->getContentSize();
    EXPECT_TRUE(writeStageScreenshot(KELVARI_SCREENSHOT_DIR "/status_PilotHover.png", static_cast<int>(size.width),
                                     static_cast<int>(size.height), [this] { frame(); }));
}

TEST_F(StatusMainTest, PanelIsRebuiltOnReturnOnlyAfterAStatusChange) {
    KVStatusMain* screen = pushStatus();
    ASSERT_NE(screen, nullptr);
    // Held, so that a rebuilt panel cannot take the freed one's address.
    engine::CCLayer* first = screen->getStatsPanel();
    ASSERT_NE(first, nullptr);
    // Balanced by the release at the end. Only EXPECT checks follow, which do not return early, so
    // the release is reached even when one fails.
    first->retain();
    map->getGameData()->setTurn(35 + 520);
    // Called by hand to act as a return to the screen. The turn has moved on but statusChanged has
    // not been called, so the same panel must remain.
    screen->onEnter();
    EXPECT_EQ(screen->getStatsPanel(), first) << "nothing reported a change";
    // Raises the dirty flag; the next onEnter replaces the panel and lowers the flag again.
    screen->statusChanged();
    EXPECT_TRUE(screen->isStatsDirty());
    screen->onEnter();
    EXPECT_NE(screen->getStatsPanel(), first);
    EXPECT_FALSE(screen->isStatsDirty());
    EXPECT_TRUE(showsLabelText(screen->getTabLayer(), "Captain for 1 year"));
    first->release();
}

// Names as the player may type them: quotes, SQL, non-Latin letters, an
// empty name and one longer than the keyboard's limit. The screen stores
// each exactly as given, and shows it whole or cut to its room.
TEST_F(StatusMainTest, RenamingStoresTheNameByteForByte) {
    const std::vector<std::string> names = {
        "Star's \"Wanderer\"",
        "'); DROP TABLE GameShip; --",
        "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 \xD0\x97\xD0\xB2\xD0\xB5\xD0\xB7\xD0\xB4\xD0\xB0 \xE6\x98\x9F",
        "A name far longer than the twenty-five the keyboard takes",
        "",
    };
    KVStatusMain* screen = pushStatus();
    ASSERT_NE(screen, nullptr);
    // One screen takes all the names in turn. Each differs from the one before it, which matters
    // because renaming to the current name writes nothing.
    for (const std::string& name : names) {
        screen->renameShip(name);
        // savedText commits the game before it opens the save, so this reads what reached the
        // file. The row is found by id, which keeps the name's quotes out of the query.
        EXPECT_EQ(savedText("SELECT displayName FROM GameShip WHERE _id = " + std::to_string(shipId())), name);
        EXPECT_EQ(map->getShipSprite()->getShip()->getDisplayName(), name);
        EXPECT_EQ(map->getCoreDb()->readCoreData()->getShipName(), name);
        // Shown whole, or cut to its room with "..." after its first letters.
        const std::string shown = shipNameLabel(screen);
        // Length of the text before the dots: "A name far..." has 13 bytes, so kept is 10 and the
        // first 10 bytes must match the name. The floor of 0 stops the unsigned subtraction from
        // wrapping on a shorter label, such as that of the empty name.
        const size_t kept = shown.size() >= 3 ? shown.size() - 3 : 0;
        const bool cut = shown != name && shown.compare(kept, std::string::npos, "...") == 0 &&
                         name.compare(0, kept, shown, 0, kept) == 0;
        EXPECT_TRUE(shown == name || cut) << shown;
        EXPECT_EQ(screen->getCurrentText(), name);
    }
}

TEST_F(StatusMainTest, RenamingToTheSameNameWritesNothing) {
    KVStatusMain* screen = pushStatus();
    ASSERT_NE(screen, nullptr);
    const std::string name = map->getShipSprite()->getShip()->getDisplayName();
    // Compared as a difference, so calls made before this point do not matter.
    const int before = map->getGameDb()->callCount("updateGameShipName");
    screen->renameShip(name);
    EXPECT_EQ(map->getGameDb()->callCount("updateGameShipName"), before);
    // Shows that the counter does move on a real change; without it, a wrong method name in the
    // string could pass the check above.
    screen->renameShip(name + " II");
    EXPECT_EQ(map->getGameDb()->callCount("updateGameShipName"), before + 1);
}

TEST_F(StatusMainTest, RenameButtonOpensTheKeyboardAndClosingItEndsRenaming) {
    KVStatusMain* screen = pushStatus();
    ASSERT_NE(screen, nullptr);
    screen->startRename(nullptr);
    EXPECT_TRUE(screen->isRenaming());
    EXPECT_TRUE(touchesDispatched());
    backKey();
    advance(0.3f);
    EXPECT_EQ(runningScreen<KVStatusMain>(), screen) << "Escape does not leave while the keyboard is open";
    // Calls the close handler directly, so this test covers only the screen's side; the typed-name
    // test below ends renaming through the keyboard itself.
    screen->onKeyboardClosed();
    EXPECT_FALSE(screen->isRenaming());
}

// Typed on the keyboard, a name stops at the keyboard's limit of 25 or 26
// characters and is stored as typed: the screen itself cuts nothing.
TEST_F(StatusMainTest, TypedNameIsCutByTheKeyboardAndStoredAsTyped) {
    KVStatusMain* screen = pushStatus();
    ASSERT_NE(screen, nullptr);
    screen->startRename(nullptr);
    auto* keyboard = findDescendant<KVEKeyboardInput>(screen);
    ASSERT_NE(keyboard, nullptr);
    // Empties the field one deletion at a time until the first byte is the terminator. Any text
    // left from the current name would stand in front of the typed one and break the prefix check
    // below.
    while (keyboard->getTextLabel()->getString()[0] != '\0') {
        keyboard->deleteBackward();
    }
    // 33 characters, so it is sure to pass the limit. Cut at 25 it ends in "Rim"; cut at 26 it
    // also keeps the space after it.
    const std::string typed = "Nightjar Of The Outer Rim Expanse";
    keyboard->insertText(typed.c_str(), static_cast<int>(typed.size()));
    keyboard->keyPressed(13);
    advance(0.3f);
    EXPECT_FALSE(screen->isRenaming());
    const std::string kept = savedText("SELECT displayName FROM GameShip WHERE _id = " + std::to_string(shipId()));
    EXPECT_GE(kept.size(), 25u);
    EXPECT_LE(kept.size(), 26u);
    EXPECT_EQ(kept, typed.substr(0, kept.size())) << "stored as typed, cut at the end only";
    EXPECT_EQ(map->getShipSprite()->getShip()->getDisplayName(), kept);
}

TEST_F(StatusMainTest, TabsWithNothingToShowSaySoAndStay) {
    KVStatusMain* screen = pushStatus();
    ASSERT_NE(screen, nullptr);
    struct Case {
        // A pointer to member lets both tab handlers run through the same checks. They are called
        // with a null sender, as no menu item is involved.
        void (KVStatusMain::*open)(engine::CCObject*);
        const char* toast;
    };
    const Case cases[] = {
        {&KVStatusMain::openDryDockTab, kKVStatusNoDryDockText},
        {&KVStatusMain::openCraftTab, kKVStatusNoCraftText},
    };
    // Both cases use the same screen, so the second also shows that the first left it able to
    // respond.
    for (const Case& entry : cases) {
        (screen->*entry.open)(nullptr);
        advance(0.3f);
        EXPECT_TRUE(showsLabelText(screen, entry.toast)) << entry.toast;
        EXPECT_EQ(runningScreen<KVStatusMain>(), screen);
        EXPECT_TRUE(touchesDispatched());
    }
}

TEST_F(StatusMainTest, DryDockOpensOverTheStatusScreenAndBackReturns) {
    // Done before the push, so the save already holds two ships when the tab opens. This is what
    // separates the test from the toast case above, where the same handler finds nothing to show.
    dockSecondShip();
    KVStatusMain* screen = pushStatus();
    ASSERT_NE(screen, nullptr);
    screen->openDryDockTab(nullptr);
    advance(0.6f);
    KVZoneStarportDryDock* dock = runningScreen<KVZoneStarportDryDock>();
    ASSERT_NE(dock, nullptr) << "the dry dock is pushed";
    EXPECT_EQ(dock->getShipCount(), 1) << "every ship but the active one";
    backKey();
    advance(0.6f);
    EXPECT_EQ(runningScreen<KVStatusMain>(), screen);
    EXPECT_TRUE(map->isStatusOpen());
    EXPECT_TRUE(touchesDispatched());
}

TEST_F(StatusMainTest, CaptainsLogOpensOverTheStatusScreenWithItsDelegate) {
    KVStatusMain* screen = pushStatus();
    ASSERT_NE(screen, nullptr);
    screen->openCaptainsLog(nullptr);
    advance(0.6f);
    KVStatusCaptainsLog* log = runningScreen<KVStatusCaptainsLog>();
    ASSERT_NE(log, nullptr);
    // The cast turns the screen into the delegate base that the log hands back, so both sides of
    // the comparison have the same pointer type, wherever that base lies within the screen.
    EXPECT_EQ(log->getStatusDelegate(), static_cast<KVStatusMainDelegate*>(screen));
    backKey();
    advance(0.6f);
    EXPECT_EQ(runningScreen<KVStatusMain>(), screen);
}

TEST_F(StatusMainTest, ListsThatDoNotOpenLeaveTheScreenAsItWas) {
    KVStatusMain* screen = pushStatus();
    ASSERT_NE(screen, nullptr);
    screen->openMissionList(nullptr);
    advance(0.2f);
    EXPECT_FALSE(screen->isOverlayOpen());
    // The tab layer is hidden while an overlay is open, so it must still be visible when none came
    // up.
    EXPECT_TRUE(screen->getTabLayer()->isVisible());
    EXPECT_TRUE(touchesDispatched());
}

TEST_F(StatusMainTest, AnOverlayHidesThePanelsUntilBackClosesIt) {
    // Registers a maker that returns an empty layer, enough to stand as an overlay. It must be in
    // place before openRankList is called, and is removed at the end because the registry is
    // reached through static calls and is not owned by this test.
    KVScreens::install(
        KVScreenId::RankList,
        [](const KVScreenArgs&) { return static_cast<engine::CCNode*>(engine::CCLayer::create()); },
        KVScreens::Show::ByMaker);
    KVStatusMain* screen = pushStatus();
    ASSERT_NE(screen, nullptr);
    screen->openRankList(nullptr);
    EXPECT_TRUE(screen->isOverlayOpen());
    EXPECT_NE(screen->getChildByTag(kKVStatusOverlayTag), nullptr);
    EXPECT_FALSE(screen->getTabLayer()->isVisible());
    // A second list is asked for while the first is open; the single Escape that follows must
    // still be enough to bring the panels back.
    screen->openMissionList(nullptr);
    backKey();
    advance(0.3f);
    EXPECT_FALSE(screen->isOverlayOpen());
    EXPECT_TRUE(screen->getTabLayer()->isVisible());
    EXPECT_EQ(runningScreen<KVStatusMain>(), screen) << "the first Escape only closes the overlay";
    KVScreens::uninstall(KVScreenId::RankList);
}

TEST_F(StatusMainTest, UncrewedCraftMarksTheCraftTab) {
    const std::string ship = std::to_string(shipId());
    // The craft is tied to the active ship through gameShipId, and its gameCharacterId of 0 leaves
    // it without a pilot.
    changeSave(
        "INSERT INTO GameSmallCraft (shipCompartmentId, smallCraftTypeId, craftLaunched, craftDamage, "
        "actionPoints, gameShipId, gameCharacterId, combatRange, craftMaintenance, craftZoneId, craftSlot, "
        "craftSide, combatTalentId) VALUES (0, 1, 0, 0, 0, " +
        ship + ", 0, 0, 0, 0, 0, 0, 0)");
    // Runs after the row is written and before the screen is created, so the player's ship is
    // readied again with the new craft in the save.
    map->readyPlayerSprite(false);
    KVStatusMain* screen = pushStatus();
    ASSERT_NE(screen, nullptr);
    // The mark is a tagged child of the tab's normal image, so it is looked up there and not on
    // the menu item.
    EXPECT_NE(screen->getCraftTabItem()->getNormalImage()->getChildByTag(88888), nullptr);
    screen->openCraftTab(nullptr);
    advance(0.6f);
    EXPECT_NE(runningScreen<KVStatusCraftCrewSelect>(), nullptr) << "the craft crew screen is pushed";
}

}  // namespace
