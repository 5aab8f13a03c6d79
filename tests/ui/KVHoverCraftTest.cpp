// The two small-craft hovers: a fleet craft's card built once and only
// re-anchored later, and a craft in battle whose card and effect list are
// rebuilt at every show, so an effect that took hold since shows at once.
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "engine/CCArray.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipWeaponModel.h"
#include "rules/EffectDescriptions.h"
#include "ui/hovers/KVHoverCraft.h"
#include "ui/hovers/KVHoverLateBindShipCompCraft.h"

namespace uitest {
namespace {

// Drives two hovers through setVisible, which is where their content gets built, and reads the
// result from the child with tag 1 and from the label texts. Both start from one craft model made
// in SetUp. The fleet hover keeps its first card through later shows, while the battle hover reads
// its effect array again at each show. A change made while a hover is up is therefore checked only
// after hiding and showing it again.
const char* const kNoCraftEffects = "No Buffing or Crippling Effects active";

class CraftHoverTest : public GameDataUiTest {
protected:
    CraftHoverTest() : GameDataUiTest("crafthover") {}
    void SetUp() override {
        // A fatal failure in the base setup returns from here, so no craft is made on a fixture
        // that is not ready.
        ASSERT_NO_FATAL_FAILURE(GameDataUiTest::SetUp());
        craft = KVEGameSmallCraftModel::create();
        craft->setCraftName("Mule");
        craft->setCraftTypeId(3);
        craft->setLevel(1);
        craft->setMaxHull(40);
        craft->setCraftDamage(10);
        craft->setPngPath("craft_2");
        craft->setWeapon(KVEShipWeaponModel::create());
        craft->getWeapon()->setId(-1);
    }
    // The expected text comes from the same database row and label function as the game's rules,
    // so renaming an effect in the data does not break the tests. The id must exist, since the row
    // is dereferenced directly.
    std::string effectName(int id) { return shipEffectOwnerLabel(*dataDb.readShipEffect(id)); }

    KVEGameSmallCraftModel* craft = nullptr;  // autoreleased; lives through the test
};

TEST_F(CraftHoverTest, AFleetCraftsCardIsBuiltOnceAndReanchoredAfter) {
    KVHoverLateBindShipCompCraft* hover = KVHoverLateBindShipCompCraft::create(craft, true, 5);
    ASSERT_NE(hover, nullptr);
    show(hover);
    EXPECT_EQ(hover->getChildrenCount(), 0u) << "nothing is built before the first show";
    hover->setVisible(true);
    engine::CCNode* card = hover->getChildByTag(1);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(showsLabelText(hover, "Mule"));
    hover->setVisible(false);
    // The anchor is changed while the hover is hidden. The next show has to pass it on to the
    // existing card, because no new card is built that could pick it up.
    hover->setAnchorPoint(engine::CCPoint(1, 1));
    hover->setVisible(true);
    EXPECT_EQ(hover->getChildByTag(1), card) << "built once";
    EXPECT_TRUE(card->getAnchorPoint().equals(engine::CCPoint(1, 1)));

    KVHoverLateBindShipCompCraft* empty = KVHoverLateBindShipCompCraft::create(nullptr, true, 5);
    show(empty);
    empty->setVisible(true);
    EXPECT_EQ(empty->getChildrenCount(), 0u) << "no craft, nothing to show";
}

TEST_F(CraftHoverTest, ABattleCraftShowsTheEffectsActiveAtEachShow) {
    engine::CCArray* effects = engine::CCArray::create();
    // The hover works from this very array, not from a snapshot, so effects added to it below
    // appear without another call to the hover.
    KVHoverCraft* hover = KVHoverCraft::create(craft, effects, 42000 + 7);
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(hover->getGroupId(), 42007);
    show(hover);
    hover->setVisible(true);
    EXPECT_TRUE(showsLabelText(hover, kNoCraftEffects));
    EXPECT_FALSE(showsLabelText(hover, "Ship Effects"));
    ASSERT_NE(hover->getChildByTag(1), nullptr);
    // Even with no effects to list, the box is at least 160 high.
    EXPECT_GE(hover->getChildByTag(1)->getContentSize().height, 160);

    for (int id : {23, 24}) {
        effects->addObject(dataDb.readShipEffect(id));
    }
    hover->setVisible(false);
    hover->setVisible(true);
    EXPECT_FALSE(showsLabelText(hover, kNoCraftEffects));
    EXPECT_TRUE(showsLabelText(hover, "Ship Effects"));
    for (int id : {23, 24}) {
        EXPECT_TRUE(showsLabelText(hover, effectName(id))) << id;
    }

    // Clearing the craft takes effect at the next show, which must also remove the card and list
    // left from the show before.
    hover->setCombatCraft(nullptr, nullptr);
    hover->setVisible(false);
    hover->setVisible(true);
    EXPECT_EQ(hover->getChildrenCount(), 0u) << "without a craft the hover shows nothing";
}

}  // namespace
}  // namespace uitest
