// The ship hovers of the combat grid: our ship's dice sources by range band
// and staffing with our hull's picture, the enemy comparison with the game's
// combat scale, and the effects list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "game/hud/KVHoverLateBindShip.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/NodeSearch.h"

namespace {

// Makes a ship with every post filled exactly, except that gunnery is left to the caller. Two
// ships made with the same speed, agility and gunnery have equal ratings, which the comparisons
// below rely on. The result is autoreleased.
KVMapShipSprite* combatShip(const std::string& captainName, int level, int speed, int agile, int crewGunnery) {
    KVMapShipSprite* ship = KVMapShipSprite::create();
    ship->setShip(KVEGameShipModel::create());
    ship->getShip()->setDisplayName("Wayfarer");
    ship->setShipType(KVEShipTypeModel::create());
    ship->getShipType()->setSkinName("ship_1");  // a hull the game has a picture of
    KVEGameCharacterModel* captain = KVEGameCharacterModel::create();
    captain->setDisplayName(captainName);
    captain->setLevel(level);
    ship->setCaptain(captain);
    KVEShipEngineModel* engine = KVEShipEngineModel::create();
    engine->setShipSpeed(speed);
    engine->setShipAgile(agile);
    ship->setEngine(engine);
    KVEShipComponentModel* summary = KVEShipComponentModel::create();
    // These are the skills the ship needs: 4 pilot, 3 navigation, 2 electronics and 5 gunnery.
    summary->setSkPilot(4);
    summary->setSkNavigation(3);
    summary->setSkElectronics(2);
    summary->setSkGunnery(5);
    ship->setComponentSummary(summary);
    KVEJobModel* crew = KVEJobModel::create();
    crew->setSkPilot(4);
    crew->setSkNavigation(3);
    crew->setSkElectronics(2);
    // The need is 5, so passing 5 means full staffing and passing 3 means understaffed.
    crew->setSkGunnery(crewGunnery);
    crew->setSkTactics(2);
    crew->setSkCommand(1);
    ship->setShipJobSkills(crew);
    // Officers, effect totals and the effects list are present but empty, so they add nothing to
    // the ratings and the hover can say that no effects are active.
    ship->setOfficerSkills(KVEJobModel::create());
    ship->setEffectTotals(KVEShipEffectModel::create());
    ship->setShipEffects(engine::CCArray::create());
    return ship;
}

class ShipHoverTest : public ::testing::Test, protected HeadlessStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openStage(1280, 720, true));
        ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
        runEmptyScene();
    }
    // The hovers leave with the stage first; the pool then releases the autoreleased ships and
    // models.
    void TearDown() override {
        closeStage();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }
    // Looks for a piece of text inside any label under the node, for sentences of which a test
    // fixes only a part.
    bool showsPart(engine::CCNode* node, const std::string& part) {
        for (const std::string& text : labelTextsUnder(node)) {
            if (text.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace

// Bands 2 and 3 take accuracy from agility and pilot, band 4 from speed and navigation. With 3 of
// 5 gunners the second part reads "Understaffed 3 Gunnery" and the 2 tactics are dropped to "No
// Tactics".
TEST_F(ShipHoverTest, OwnShipSourcesFollowTheRangeBandAndStaffing) {
    struct Case {
        int range, crewGunnery;
        std::string accuracySource;
    } cases[] = {
        {3, 5, "Strong(6 Agility + 4 Pilot) + Standard(5 Gunnery + 2 Tactics)"},
        {4, 5, "Strong(9 Speed + 3 Nav) + Standard(5 Gunnery + 2 Tactics)"},
        {2, 3, "Strong(6 Agility + 4 Pilot) + Standard(Understaffed 3 Gunnery + No Tactics)"},
    };
    for (const Case& c : cases) {
        KVMapShipSprite* ours = combatShip("Wren Calder", 5, 9, 6, c.crewGunnery);
        KVMapShipSprite* enemy = combatShip("Raider", 4, 9, 6, 5);
        KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
        pending->setCombatRange(c.range);
        // With -1 as the last argument the hover describes our own ship; the comparison test
        // passes 1 to get the enemy's.
        KVHoverLateBindShip* hover = KVHoverLateBindShip::create(ours, enemy, pending, -1);
        ASSERT_NE(hover, nullptr);
        // Hovers from earlier turns of the loop stay in the scene, but the checks look only under
        // the new one.
        scene->addChild(hover, 1, -1);
        hover->setVisible(true);
        EXPECT_TRUE(showsLabelText(hover, "Wren Calder (Level 5) of the Wayfarer"));
        EXPECT_TRUE(showsLabelText(hover, c.accuracySource)) << c.range;
        EXPECT_TRUE(showsPart(hover, " Speed + 3 Nav + 0 Escape/Range Change)")) << "escape speaks of speed";
        // Equal engines and no effects: no bonus part.
        EXPECT_FALSE(showsPart(hover, "% Bonus")) << c.range;
        EXPECT_TRUE(showsLabelText(hover, "No Buffing or Crippling Effects active"));
    }
}

// Our ship's hover ends with its hull's picture, a file of "ships/", not a
// sheet frame.
TEST_F(ShipHoverTest, OwnShipHoverShowsItsHullsPicture) {
    KVMapShipSprite* ours = combatShip("Wren Calder", 5, 9, 6, 5);
    // Replaces the helper's "ship_1", so the picture must follow the skin name of this ship's type
    // and cannot pass by a fixed default.
    ours->getShipType()->setSkinName("ship_12");
    KVMapShipSprite* enemy = combatShip("Raider", 4, 9, 6, 5);
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatRange(3);
    KVHoverLateBindShip* hover = KVHoverLateBindShip::create(ours, enemy, pending, -1);
    ASSERT_NE(hover, nullptr);
    scene->addChild(hover, 1, -1);
    hover->setVisible(true);
    EXPECT_TRUE(showsFileUnder(hover, "ships/ship_12.png"));
}

// The captains differ only in name and level and the ships are alike, so a difference in range
// change can come only from the enemy scale.
TEST_F(ShipHoverTest, EnemyComparisonScalesTheEnemysRatings) {
    KVMapShipSprite* ours = combatShip("Wren Calder", 6, 9, 6, 5);
    KVMapShipSprite* enemy = combatShip("Raider", 2, 9, 6, 5);
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatRange(2);
    KVHoverLateBindShip* hover = KVHoverLateBindShip::create(ours, enemy, pending, 1);
    ASSERT_NE(hover, nullptr);
    scene->addChild(hover, 1, -1);
    hover->setVisible(true);
    EXPECT_TRUE(showsLabelText(hover, "Raider (Level 2) of the Wayfarer"));
    // Level 6 against 2 in dice scale: a lead of three times.
    EXPECT_TRUE(showsPart(hover, "Dominant; Our captain's level outclass"));
    // Same ships: equal range change ratings, a razor-thin match ...
    EXPECT_TRUE(showsPart(hover, "Razor-thin; Our range change ability is equally matched"));
    // ... until the enemy's ratings count one and a half times.
    hover->setEnemyScale(1.5f);
    // The text is built when the hover is shown, so it is hidden and shown again to take up the
    // new scale.
    hover->setVisible(false);
    hover->setVisible(true);
    EXPECT_FALSE(showsPart(hover, "Razor-thin; Our range change ability is equally matched"));
    // Ratings that were equal now stand at 1 to 1.5. Ours is about 67% of the enemy's, a third
    // less, which falls in the 25 to 60 band.
    EXPECT_TRUE(showsPart(hover, "Our range change ability is weaker (-25-60%) than our enemy."));
}

// The enemy's missing captain is enough to leave the hover empty, even though it is asked for our
// own ship. Creation still returns a hover, and showing it adds no children.
TEST_F(ShipHoverTest, MissingCaptainBuildsNothing) {
    KVMapShipSprite* ours = combatShip("Wren Calder", 6, 9, 6, 5);
    KVMapShipSprite* enemy = combatShip("Raider", 2, 9, 6, 5);
    enemy->setCaptain(nullptr);
    KVHoverLateBindShip* hover = KVHoverLateBindShip::create(ours, enemy, nullptr, -1);
    ASSERT_NE(hover, nullptr);
    hover->setVisible(true);
    EXPECT_EQ(hover->getChildrenCount(), 0u);
}
