// The band across the top of the ship fight and its rangefinder, at the
// design sizes (all compact) and at a full-layout size: the shade, the
// header over both captains' stat bars, their health bars and "HP" labels
// where the screen's layout puts them, the labels and bars following the
// captains' wounds, the rangefinder skeleton over the board, and the hull
// and morale bars under each ship.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/combat/CombatStage.h"
#include "engine/CCActionManager.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/RowText.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spAnimation.h"
#include "platform/skeleton/spSkeleton.h"
#include "platform/skeleton/spSkin.h"
#include "platform/skeleton/spTrackEntry.h"
#include "engine/layoutcheck/LayoutCheck.h"

using engine::CCPoint;
using engine::extension::CCScale9Sprite;

namespace {

// The added size is the one that reaches both limits of the full layout, 1800 wide and 1024 high,
// so without it the full branch of the rangefinder test would never run.
std::vector<layoutcheck::DesignSize> headerSizes() {
    std::vector<layoutcheck::DesignSize> sizes = layoutcheck::designSizes();
    sizes.push_back({"full", 1920, 1080});
    return sizes;
}

// The name of the device the size stands for; the full size is a desktop.
const char* deviceOf(const layoutcheck::DesignSize& size) {
    // The name is a C string, so it is wrapped before comparing; a bare == would compare
    // addresses.
    return std::string(size.name) == "full" ? "desktop" : size.name;
}

class ShipCombatHeaderTest : public CombatStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    void SetUp() override {
        const layoutcheck::DesignSize& size = GetParam();
        // A fatal failure inside a helper returns just from that helper. The macro also stops
        // SetUp, so no screen is built on a game that failed to open.
        ASSERT_NO_FATAL_FAILURE(openCombatGame(size.width, size.height, deviceOf(size)));
        const int pending = addPending(1, 0, addEnemyShip(2, true), 1, -1);
        // The delegate gets both the pending row and its id before the screen is created with a
        // pointer to it. It is a member of the fixture, so it outlives the screen that TearDown
        // releases.
        delegate.setCombatPending(map->getGameDb()->readGameCombatPending(pending));
        delegate.setCombatId(pending);
        fight = KVCombatShip::create(&delegate, map.get());
        ASSERT_NE(fight, nullptr);
        fight->retain();
        // The turn's actions wait; only the frame's own work runs.
        fight->setBusy(true);
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped early, and then there may be no screen to release.
        if (fight != nullptr) {
            // Cleanup stops the screen's actions and scheduled calls before our reference is given
            // up. The base class comes last, because the screen was built on its map.
            fight->cleanup();
            fight->release();
        }
        CombatStage::TearDown();
    }

    // A node's position is where its anchor lies, in its parent's coordinates, so it is converted
    // through the parent and compared with a point on the screen. The anchor is checked as well,
    // since the same point with another anchor would draw the node elsewhere. A null node ends
    // this helper alone, and the calling test goes on.
    static void expectAt(engine::CCNode* node, float x, float y, float anchorX, float anchorY, const char* what) {
        ASSERT_NE(node, nullptr) << what;
        const CCPoint at = node->getParent()->convertToWorldSpace(node->getPosition());
        EXPECT_FLOAT_EQ(at.x, x) << what;
        EXPECT_FLOAT_EQ(at.y, y) << what;
        EXPECT_FLOAT_EQ(node->getAnchorPoint().x, anchorX) << what;
        EXPECT_FLOAT_EQ(node->getAnchorPoint().y, anchorY) << what;
    }
    // The screen's nine-slices of a width hung by their top left anchor.
    std::vector<CCScale9Sprite*> slicesOfWidth(float width) {
        std::vector<CCScale9Sprite*> found;
        engine::CCArray* children = fight->getChildren();
        for (unsigned int i = 0; i < children->count(); ++i) {
            auto* slice = dynamic_cast<CCScale9Sprite*>(children->objectAtIndex(i));
            // The match is exact, so callers must pass the same float the screen used. The content
            // size ignores scale, which is why the enemy's mirrored bar is found too. Results keep
            // the order of the children, and the callers rely on it.
            if (slice != nullptr && slice->getContentSize().width == width) {
                found.push_back(slice);
            }
        }
        return found;
    }

    KVCombatDelegate delegate;
    KVCombatShip* fight = nullptr;  // retained
};

TEST_P(ShipCombatHeaderTest, TheHeaderHangsOverBothCaptainsStatBars) {
    const float w = GetParam().width;
    const float h = GetParam().height;
    const KVCombatHeader& header = fight->getHeader();
    engine::CCSprite* picture = header.getHeader();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getParent(), fight);
    expectAt(picture, w / 2, h, 0.5f, 1, "header");
    const int statBarWidth = header.getStatBarWidth();
    // The header hangs centred, so its left edge is half its width from the middle. A bar that
    // stops a quarter short of the middle reaches under the picture by the other quarter. With a
    // screen of 1920 and a picture 400 wide the bar would be 960 - 100 = 860.
    EXPECT_EQ(statBarWidth, static_cast<int>(w / 2 - 0.25f * picture->getContentSize().width));

    const std::vector<CCScale9Sprite*> statBars = slicesOfWidth(static_cast<float>(statBarWidth));
    ASSERT_EQ(statBars.size(), 2u) << "ours and the enemy's";
    expectAt(statBars[0], 0, h, 0, 1, "our stat bar");
    EXPECT_FLOAT_EQ(statBars[0]->getScaleX(), 1);
    // The anchor is the top left even at the right edge: a horizontal scale of -1 flips the bar
    // about that point, so it extends leftwards into the screen.
    expectAt(statBars[1], w, h, 0, 1, "the enemy's stat bar");
    EXPECT_FLOAT_EQ(statBars[1]->getScaleX(), -1) << "mirrored";

    // Each health bar is anchored at its outer top corner, 12 in from the edges, so a shorter bar
    // draws back towards its own side of the screen.
    expectAt(header.getOurCaptainBar(), 12, h - 12, 0, 1, "our captain's bar");
    expectAt(header.getEnemyCaptainBar(), w - 12, h - 12, 1, 1, "the enemy captain's bar");
    // Each label ends 48 short of the inner end of its stat bar and is anchored on that side, so a
    // longer number grows outwards and not under the header.
    expectAt(header.getOurCaptainHpLabel(), static_cast<float>(statBarWidth - 48), h - 23, 1, 0.5f, "our HP label");
    expectAt(header.getEnemyCaptainHpLabel(), w - static_cast<float>(statBarWidth) + 48, h - 23, 0, 0.5f,
             "the enemy's HP label");
    for (engine::CCLabelBMFont* label : {header.getOurCaptainHpLabel(), header.getEnemyCaptainHpLabel()}) {
        EXPECT_FLOAT_EQ(label->getScale(), 0.75f);
    }
    KVEGameCharacterModel* ours = map->getShipSprite()->getCaptain();
    ASSERT_NE(ours, nullptr);
    EXPECT_EQ(std::string(header.getOurCaptainHpLabel()->getString()), rowFormat("%d HP", ours->getHealth()));

    // Everything of the band sits at one depth; the header came last and is
    // drawn over the bars.
    for (engine::CCNode* under : {static_cast<engine::CCNode*>(statBars[0]), static_cast<engine::CCNode*>(statBars[1]),
                                  static_cast<engine::CCNode*>(header.getOurCaptainBar()),
                                  static_cast<engine::CCNode*>(header.getEnemyCaptainBar())}) {
        EXPECT_EQ(under->getZOrder(), picture->getZOrder());
        EXPECT_LT(under->getOrderOfArrival(), picture->getOrderOfArrival());
    }

    // The stat bars are less than half the screen wide, so a search for the full width can't pick
    // them up.
    const std::vector<CCScale9Sprite*> shade = slicesOfWidth(w);
    ASSERT_EQ(shade.size(), 1u) << "the shade across the screen";
    expectAt(shade[0], w, h, 1, 1, "the shade");
    EXPECT_LT(shade[0]->getOrderOfArrival(), statBars[0]->getOrderOfArrival()) << "the shade lies under the bars";
}

TEST_P(ShipCombatHeaderTest, TheCaptainsBarsFollowTheirWounds) {
    KVEGameCharacterModel* ours = map->getShipSprite()->getCaptain();
    ASSERT_NE(ours, nullptr);
    const KVCombatHeader& header = fight->getHeader();
    const float ourFull = header.getOurCaptainBar()->getContentSize().width;
    const float theirFull = header.getEnemyCaptainBar()->getContentSize().width;
    // Integer division, repeated in the expected label so that both round the same way.
    ours->setHealth(ours->getMaxHealth() / 4);
    // One frame has to be enough for both the label and the bar, since no further update is run
    // before they are read.
    fight->update(0.016f);
    EXPECT_EQ(std::string(header.getOurCaptainHpLabel()->getString()), rowFormat("%d HP", ours->getMaxHealth() / 4));
    EXPECT_LT(header.getOurCaptainBar()->getContentSize().width, ourFull);
    // Guards against our wound being applied to both bars.
    EXPECT_FLOAT_EQ(header.getEnemyCaptainBar()->getContentSize().width, theirFull) << "the enemy is unhurt";

    KVEGameCharacterModel* theirs = fight->getEnemyShip()->getCaptain();
    ASSERT_NE(theirs, nullptr);
    theirs->setHealth(3);
    fight->update(0.016f);
    EXPECT_EQ(std::string(header.getEnemyCaptainHpLabel()->getString()), "3 HP");
    EXPECT_LT(header.getEnemyCaptainBar()->getContentSize().width, theirFull);
}

TEST_P(ShipCombatHeaderTest, TheRangefinderOpensAtTheFarthestRangeOverTheBoard) {
    const float w = GetParam().width;
    const float h = GetParam().height;
    // Either side being short is enough for the compact layout; full needs both at their limits.
    const bool compact = w < 1800 || h < 1024;
    // The board's scale is the smaller of two fits: the width divided by 2.25, cut to a whole
    // number, over 720, and the height over 845. At 1920 by 1080 that is 853 / 720 = 1.185 against
    // 1.278, so the width decides.
    const float s = std::min(static_cast<float>(static_cast<int>(w / 2.25f)) / 720.0f, h / 845.0f);
    auto* range = dynamic_cast<spine::SkeletonAnimation*>(fight->getChildByTag(20000));
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->getParent(), fight);
    // The height is measured from the board's rise and grows with the board's scale: in the full
    // layout at 1.185 it is about 505 above the rise.
    const float y = fight->getBoardRise() + (compact ? 386.0f : 426.0f) * s;
    EXPECT_FLOAT_EQ(range->getPositionX(), w / 2);
    EXPECT_NEAR(range->getPositionY(), y, 0.01f);
    EXPECT_NEAR(range->getScale(), (compact ? 0.55f : 0.6f) * s, 1e-5f);
    ASSERT_NE(range->getSkeleton()->getSkin(), nullptr);
    EXPECT_EQ(range->getSkeleton()->getSkin()->getName(), "Range");
    ASSERT_NE(range->getCurrent(0), nullptr);
    EXPECT_EQ(range->getCurrent(0)->animation->getName(), "R5");
    // The opening animation plays once and doesn't loop.
    EXPECT_FALSE(range->getCurrent(0)->loop);
    EXPECT_TRUE(range->boundingBox().size.width > 0) << "the skin's pictures are drawn";
}

TEST_P(ShipCombatHeaderTest, EachShipHasItsHullAndMoraleBarsAndAHitMovesTheHull) {
    const float w = GetParam().width;
    const float h = GetParam().height;
    const float s = std::min(static_cast<float>(static_cast<int>(w / 2.25f)) / 720.0f, h / 845.0f);
    const float y = 326 * s + fight->getBoardRise();
    KVMapShipSprite* ours = map->getShipSprite();
    KVMapShipSprite* theirs = fight->getEnemyShip();
    for (KVMapShipSprite* ship : {ours, theirs}) {
        const bool enemy = ship == theirs;
        engine::CCNode* bars = fight->getShipBars(ship);
        ASSERT_NE(bars, nullptr);
        EXPECT_EQ(bars->getParent(), fight);
        auto* frame = dynamic_cast<engine::CCSprite*>(bars->getChildren()->objectAtIndex(0));
        ASSERT_NE(frame, nullptr);
        // The frame gives the group its width. The bars node sits at the frame's middle, so half
        // of that width keeps the frame's outer edge 40 * s from the side of the screen.
        const float half = frame->getContentSize().width / 2;
        EXPECT_FLOAT_EQ(bars->getPositionX(), enemy ? w - half - 40 * s : half + 40 * s);
        EXPECT_FLOAT_EQ(bars->getPositionY(), y);
        // Ours is drawn mirrored: her hull bar right of the middle.
        expectAt(bars->getChildByTag(1000), bars->getPositionX() + (enemy ? -2.0f : 2.0f), y, enemy ? 1.0f : 0.0f, 0.5f,
                 "the hull bar");
        // The two bars start 2 either side of the middle and grow apart, leaving a gap of 4. The
        // hull bar points to the middle of the screen and the morale bar to the ship's own edge,
        // for both ships.
        expectAt(bars->getChildByTag(1001), bars->getPositionX() + (enemy ? 2.0f : -2.0f), y, enemy ? 0.0f : 1.0f, 0.5f,
                 "the morale bar");
    }
    auto* hull = static_cast<CCScale9Sprite*>(fight->getShipBars(theirs)->getChildByTag(1000));
    const float full = hull->getContentSize().width;
    KVEGameShipModel* row = theirs->getShip();
    const int hit = row->getHullMax() / 2;
    // The row is lowered before hullHit is called, so the screen finds the remaining hull already
    // in place. For a maximum of 101 the hit is 50 and 51 is left.
    row->setHull(row->getHullMax() - hit);
    fight->hullHit(fight->fightShip(theirs), hit, false);
    // The bar shrinks a moment after the hit.
    engine::CCActionManager* actions = hull->getActionManager();
    // The engine adds an action paused when its node isn't running. Resuming the bar lets the
    // manager be stepped by hand, without a running scene.
    actions->resumeTarget(hull);
    // Ten steps of 0.1 make one second, which has to cover both the delay and the shrinking.
    for (int frame = 0; frame < 10; ++frame) {
        actions->update(0.1f);
    }
    EXPECT_LT(hull->getContentSize().width, full);
    // Our bar is compared with the enemy's earlier width, which works because two whole hull bars
    // are equally long whatever the ships' hull points.
    EXPECT_FLOAT_EQ(static_cast<CCScale9Sprite*>(fight->getShipBars(ours)->getChildByTag(1000))->getContentSize().width,
                    full)
        << "our hull is whole";
}

// The name becomes part of the test's name, where the framework accepts just letters, digits and
// underscores and wants no duplicates. Any new size has to be named accordingly.
std::string headerSizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

// Each test above runs once for each size, with a fresh fixture and screen every time.
INSTANTIATE_TEST_SUITE_P(Sizes, ShipCombatHeaderTest, ::testing::ValuesIn(headerSizes()), headerSizeName);

}  // namespace
