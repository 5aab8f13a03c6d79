// The crew equipment cards on the headless director with the real sheets:
// what each card shows for a fixture item, that a second call on the same
// node only refreshes it, and that a card rebuilt after its hover group was
// dropped leaves no hovers of the first build behind.
#include <gtest/gtest.h>

#include <string>

#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"
#include "models/KVEArmorModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGearModel.h"
#include "models/KVEWeaponModel.h"
#include "rules/EffectDescriptions.h"
#include "rules/GameFormat.h"
#include "rules/path/KVEArray.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"

namespace {

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCSprite;

// Adds nothing to the builder, so the calls the tests make through it run KWGInterfaceBuilder's
// own panel code.
class BuilderInterfaceBuilderCrew : public KWGInterfaceBuilder {};

// The tests reach the parts of a card by these child tags alone, so the panels and this table must
// agree on each number. A part that moves to another tag makes getChildByTag answer null, which
// the text helper turns into "<no label>". The name keeps tag 201 on the weapon, armour, gear and
// title cards alike.
constexpr int kTagDodgeIcon = 101;
constexpr int kTagPicture = 124;
constexpr int kTagLevel = 199;
constexpr int kTagName = 201;
constexpr int kTagSubtitle = 202;
constexpr int kTagStat1 = 203;
constexpr int kTagStat4 = 206;
constexpr int kTagStock = 208;
constexpr int kTagRestriction = 209;
constexpr int kTagInitiativeIcon = 301;
constexpr int kTagInitiativeText = 302;
constexpr int kTagUnavailable = 400;
// The first of eight consecutive tags, 801 to 808, one for each pip of the range strip. The tests
// add the pip's index to this number, so the eight tags must stay adjacent and in drawing order.
constexpr int kTagFirstPip = 801;

class KWGInterfaceBuilderCrewTest : public uitest::UiTest {
protected:
    // The layer is made anew for each test, which lets the tests state hover totals as plain
    // numbers counted from zero.
    void SetUp() override {
        uitest::UiTest::SetUp();
        hoverLayer = KVXHoverLayer::create();
        show(hoverLayer, 1000);
    }

    // Damage 3 with 5 damage dice gives the card's "4-8 Damage": 3 + 1 up to 3 + 5. Quantity and
    // usability are left as the model creates them, so a test that depends on either must set it
    // itself.
    static KVEWeaponModel* weapon(int type, const char* name, int cost) {
        KVEWeaponModel* w = KVEWeaponModel::create();
        w->setId(7);
        w->setWeaponType(type);
        w->setWeaponName(name);
        w->setLevel(2);
        w->setCost(cost);
        w->setDamage(3);
        w->setDamageDice(5);
        // A weapon's picture path is a bare stem: the card shows it as the frame
        // "equip_weapon_lmg.png". The armour and gear fixtures give the full frame name instead.
        w->setPngPath("weapon_lmg");
        return w;
    }
    // The sign of dodge picks between the stealth icon (negative) and the defense icon (positive),
    // and an initScore of 0 hides the initiative row. The two parameters are the values those
    // choices hang on.
    static KVEArmorModel* armor(int dodge, int initScore) {
        KVEArmorModel* a = KVEArmorModel::create();
        a->setId(3);
        a->setArmorName("Flak Vest");
        a->setGearLevel(1);
        a->setDodge(dodge);
        a->setInitScore(initScore);
        a->setCost(400);
        a->setPngPath("armor_flak_vest.png");
        return a;
    }
    // The node gets no parent, so the retain is what keeps it alive through the test. Whoever
    // calls this owes one release.
    static CCNode* card() {
        CCNode* node = CCNode::create();
        node->retain();
        return node;
    }

    // The marker tells a missing child, or one that is not a label, from a label with empty text.
    // Several tests expect "" for a label that exists but has nothing to say, and a plain empty
    // answer would hide the difference.
    static std::string text(CCNode* node, int tag) {
        auto* label = dynamic_cast<CCLabelBMFont*>(node->getChildByTag(tag));
        return label != nullptr ? label->getString() : "<no label>";
    }
    static int childCount(CCNode* node) { return node->getChildren() != nullptr ? node->getChildren()->count() : 0; }
    // Frames cut from one sheet share a texture, so the texture alone proves little and the
    // rectangle has to match too. An unknown frame name or a missing sprite answers false, so two
    // absent things never count as a match.
    static bool showsFrameInterfaceBuilderCrew(CCNode* node, int tag, const char* frameName) {
        auto* sprite = dynamic_cast<CCSprite*>(node->getChildByTag(tag));
        engine::CCSpriteFrame* frame =
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
        return sprite != nullptr && frame != nullptr && sprite->getTexture() == frame->getTexture() &&
               sprite->getTextureRect().equals(frame->getRect());
    }
    int hoverCount() { return hoverLayer->getHovers() != nullptr ? hoverLayer->getHovers()->count() : 0; }
    // Compares whole titles and answers the text of the first hover that fits. It reads the hover
    // list without the null check hoverCount has, so call it after a build that registered hovers.
    std::string hoverTextTitled(const std::string& title) {
        for (unsigned int i = 0; i < hoverLayer->getHovers()->count(); ++i) {
            auto* hover = dynamic_cast<KVHover*>(hoverLayer->getHovers()->objectAtIndex(i));
            if (hover != nullptr && hover->getTitle() == title) return hover->getText();
        }
        return "<no hover>";
    }

    BuilderInterfaceBuilderCrew builder;
    KVXHoverLayer* hoverLayer = nullptr;
};

TEST_F(KWGInterfaceBuilderCrewTest, WeaponCardHoldsItsTextsAndHovers) {
    for (const char* frame :
         {"ui_table7_headerrow.png", "ui_table10_bg.png", "equip_weapon_lmg.png", "icon_prop_dmg.png",
          "icon_prop_pierce.png", "icon_prop_defense.png", "ui_combat_rangefinder_crew_x.png"}) {
        // Stops the test here with the missing frame's name. Otherwise a sheet that failed to load
        // would only show up later as picture and pip mismatches.
        ASSERT_TRUE(hasFrame(frame)) << frame;
    }
    CCNode* node = card();
    KVEWeaponModel* rifle = weapon(4, "Long Rifle", 0);
    builder.weaponPanel(node, rifle, 1, hoverLayer, 1);

    EXPECT_EQ(text(node, kTagName), "Long Rifle");
    EXPECT_EQ(text(node, kTagLevel), "Lvl 2");
    // The expected line comes from the model itself, so this checks that the card asks for it with
    // "Quickness" and leaves the wording to the model.
    EXPECT_EQ(text(node, kTagSubtitle), rifle->initiativeText("Quickness"));
    EXPECT_EQ(text(node, kTagStat1), "4-8 Damage");
    EXPECT_EQ(text(node, kTagStock), "Auto from W. Locker");
    EXPECT_EQ(text(node, kTagRestriction), "Cannot AoE Attack");
    // In mode 1 the mark is not even created. Mode 3 does create it, as the refresh test shows, so
    // null is the right expectation here and a hidden node is not.
    EXPECT_EQ(node->getChildByTag(kTagUnavailable), nullptr);
    EXPECT_TRUE(showsFrameInterfaceBuilderCrew(node, kTagPicture, "equip_weapon_lmg.png"));
    EXPECT_EQ(hoverCount(), 6);
    EXPECT_EQ(hoverTextTitled("Weapon Accuracy"), "Bonus Strong Dice rolled when attacking with this weapon.");

    // A sniper rifle: own rows 2 and 3, row 0 crossed out, reach to row 3.
    const char* expected[] = {"ui_combat_rangefinder_blue.png", "ui_combat_rangefinder_blue.png",
                              "ui_combat_rangefinder_gray.png", "ui_combat_rangefinder_crew_x.png",
                              "ui_combat_rangefinder_red.png",  "ui_combat_rangefinder_red.png",
                              "ui_combat_rangefinder_red.png",  "ui_combat_rangefinder_red.png"};
    // Pips 0 to 3 are the crew's own rows counted down from 3 to 0, and pips 4 to 7 are the target
    // rows counted up from 0 to 3. Row 0 is therefore pip 3 on the own side, where the cross
    // stands, and pip 4 on the target side.
    for (int pip = 0; pip < 8; ++pip) {
        EXPECT_TRUE(showsFrameInterfaceBuilderCrew(node, kTagFirstPip + pip, expected[pip])) << "pip " << pip;
    }
    node->release();
}

TEST_F(KWGInterfaceBuilderCrewTest, SecondCallRefreshesWithoutNewChildrenOrHovers) {
    CCNode* node = card();
    // Mode 3 with a rifle that was never set usable brings up the unavailable mark. The card thus
    // starts in the state the second call has to undo, and the child count taken next includes the
    // mark.
    builder.weaponPanel(node, weapon(4, "Long Rifle", 0), 3, hoverLayer, 1);
    const int children = childCount(node);
    ASSERT_NE(node->getChildByTag(kTagUnavailable), nullptr);
    EXPECT_TRUE(node->getChildByTag(kTagUnavailable)->isVisible());

    // The sabre differs from the rifle in type, name, cost, quantity and usability, so a text or
    // pip that the refresh skips keeps a visible trace of the rifle.
    KVEWeaponModel* sabre = weapon(1, "Sabre", 1200);
    sabre->setQuantity(3);
    sabre->setUsable(true);
    builder.weaponPanel(node, sabre, 3, hoverLayer, 1);

    EXPECT_EQ(childCount(node), children);
    EXPECT_EQ(hoverCount(), 6);
    EXPECT_EQ(text(node, kTagName), "Sabre");
    EXPECT_EQ(text(node, kTagStock), std::string(formatMoney(1200)) + " x 3");
    // The rifle left "Cannot AoE Attack" in this label. A blade has no restriction, so the refresh
    // must empty the label and not merely leave it alone.
    EXPECT_EQ(text(node, kTagRestriction), "");
    EXPECT_FALSE(node->getChildByTag(kTagUnavailable)->isVisible());
    // A plain blade: own rows 0 and 1, target rows 0 and 1.
    const char* expected[] = {"ui_combat_rangefinder_gray.png", "ui_combat_rangefinder_gray.png",
                              "ui_combat_rangefinder_blue.png", "ui_combat_rangefinder_blue.png",
                              "ui_combat_rangefinder_red.png",  "ui_combat_rangefinder_red.png",
                              "ui_combat_rangefinder_gray.png", "ui_combat_rangefinder_gray.png"};
    for (int pip = 0; pip < 8; ++pip) {
        EXPECT_TRUE(showsFrameInterfaceBuilderCrew(node, kTagFirstPip + pip, expected[pip])) << "pip " << pip;
    }
    node->release();
}

TEST_F(KWGInterfaceBuilderCrewTest, RebuildAfterDroppingTheGroupLeavesNoOldHovers) {
    CCNode* first = card();
    builder.weaponPanel(first, weapon(2, "Carbine", 300), 1, hoverLayer, 1);
    CCNode* armour = card();
    builder.armorPanel(armour, armor(2, 0), 1, hoverLayer, 3);  // another slot's card, another group
    ASSERT_EQ(hoverCount(), 12);

    // Takes away the first weapon card's six hovers and leaves the armour card's six in group 3.
    // The rebuild adds six, which makes 12 again; hovers left over from the first build would make
    // it 18. The first card's node is still alive, so it is the group number that removes them.
    hoverLayer->removeHoverGroup(1);
    CCNode* second = card();
    builder.weaponPanel(second, weapon(3, "Pistol", 0), 2, hoverLayer, 1);
    EXPECT_EQ(hoverCount(), 12);
    EXPECT_EQ(text(second, kTagStock), "Picked from W. Locker");

    // The short forms make no hovers at all.
    CCNode* plain = card();
    builder.weaponPanel(plain, weapon(3, "Pistol", 0), 2);
    builder.titlePanel(plain, "x", "y");
    EXPECT_EQ(hoverCount(), 12);
    first->release();
    armour->release();
    second->release();
    plain->release();
}

TEST_F(KWGInterfaceBuilderCrewTest, StockTextFollowsTheMode) {
    struct Case {
        int mode;
        int cost;
        std::string expected;
    };
    const std::string priced = formatMoney(1200);
    // Modes 1 and 5 wrap a priced item as "Inventory (...)" but word a free one differently, while
    // 3 and 4 show the bare price and count. Modes 0 and 6 lie on either side of the known ones
    // and give an empty text.
    const Case cases[] = {
        {1, 0, "Auto from W. Locker"},
        {1, 1200, "Inventory (" + priced + " x 3)"},
        {2, 0, "Picked from W. Locker"},
        {3, 0, ""},
        {3, 1200, priced + " x 3"},
        {4, 1200, priced + " x 3"},
        {5, 0, "Equip from W. Locker?"},
        {5, 1200, "Inventory (" + priced + " x 3)"},
        {0, 1200, ""},
        {6, 0, ""},
    };
    for (const Case& c : cases) {
        CCNode* node = card();
        KVEArmorModel* a = armor(1, 0);
        // Replaces the fixture's cost of 400, so that the row of the table alone decides between
        // the free and the priced wording.
        a->setCost(c.cost);
        a->setQuantity(3);
        builder.armorPanel(node, a, c.mode);
        EXPECT_EQ(text(node, kTagStock), c.expected) << "mode " << c.mode << " cost " << c.cost;
        node->release();
    }
}

TEST_F(KWGInterfaceBuilderCrewTest, ArmourCardShowsDodgeKindAndInitiative) {
    CCNode* node = card();
    builder.armorPanel(node, armor(-3, 0), 1, hoverLayer, 3);
    EXPECT_EQ(text(node, kTagName), "Flak Vest");
    EXPECT_TRUE(showsFrameInterfaceBuilderCrew(node, kTagDodgeIcon, "icon_prop_stealth.png"));
    EXPECT_TRUE(showsFrameInterfaceBuilderCrew(node, kTagPicture, "armor_flak_vest.png"));
    EXPECT_EQ(text(node, kTagStat4), armor(-3, 0)->dodgeText());
    // At initiative 0 the icon and text exist but are hidden, which lets the next call on the same
    // node show them without adding children.
    EXPECT_FALSE(node->getChildByTag(kTagInitiativeIcon)->isVisible());
    EXPECT_FALSE(node->getChildByTag(kTagInitiativeText)->isVisible());
    EXPECT_NE(hoverTextTitled("Stealth Bonus").find("up to 3 maximum."), std::string::npos);
    EXPECT_EQ(hoverCount(), 6);

    // Refreshes the same node with both choices reversed: dodge goes from -3 to 2, so the icon
    // changes, and initiative from 0 to -2, so the hidden row appears with its sign.
    builder.armorPanel(node, armor(2, -2), 1, hoverLayer, 3);
    EXPECT_TRUE(showsFrameInterfaceBuilderCrew(node, kTagDodgeIcon, "icon_prop_defense.png"));
    EXPECT_TRUE(node->getChildByTag(kTagInitiativeIcon)->isVisible());
    EXPECT_EQ(text(node, kTagInitiativeText), "-2 Initiative");
    EXPECT_EQ(hoverCount(), 6);

    builder.armorPanel(node, armor(2, 3), 1);
    EXPECT_EQ(text(node, kTagInitiativeText), "+3 Initiative");
    node->release();
}

TEST_F(KWGInterfaceBuilderCrewTest, GearCardShowsKindEffectAndPrice) {
    KVEEffectModel* effect = KVEEffectModel::create();
    effect->setId(12);
    effect->setAttackBonus(2);
    KVEGearModel* gear = KVEGearModel::create();
    gear->setId(4);
    gear->setGearName("Smart Sight");
    gear->setGearType(1);
    gear->setLevel(3);
    gear->setCost(250);
    gear->setQuantity(2);
    gear->setPngPath("gear_smart_sight.png");

    CCNode* node = card();
    builder.gearPanel(node, gear, effect, 1, hoverLayer, 5);
    EXPECT_EQ(text(node, kTagName), "Smart Sight");
    EXPECT_EQ(text(node, kTagLevel), "Lvl 3");
    EXPECT_EQ(text(node, kTagSubtitle), "Offensive Mod");
    EXPECT_EQ(text(node, kTagStat1), characterEffectDescription(*effect, false));
    EXPECT_EQ(text(node, kTagStock), "$250 x 2");
    EXPECT_TRUE(showsFrameInterfaceBuilderCrew(node, kTagPicture, "gear_smart_sight.png"));
    // A gear card registers no hovers even when it is handed a layer and a group, unlike the
    // weapon and armour cards with their six.
    EXPECT_EQ(hoverCount(), 0);
    const int children = childCount(node);

    // Type 9 has no subtitle of its own and falls back to "Gear". The following call also changes
    // to mode 5, where the stock text must be emptied of the "$250 x 2" from before.
    gear->setGearType(9);
    builder.gearPanel(node, gear, effect, 5);
    EXPECT_EQ(childCount(node), children);
    EXPECT_EQ(text(node, kTagSubtitle), "Gear");
    EXPECT_EQ(text(node, kTagStock), "");
    node->release();
}

TEST_F(KWGInterfaceBuilderCrewTest, TitleCardBuildsOnceAndRefreshes) {
    CCNode* node = card();
    builder.titlePanel(node, "Off-hand Blade", "Matches with Pistol, requires Blade Skill");
    const int children = childCount(node);
    EXPECT_EQ(text(node, kTagName), "Off-hand Blade");
    builder.titlePanel(node, "Armor", "None");
    EXPECT_EQ(childCount(node), children);
    EXPECT_EQ(text(node, kTagName), "Armor");
    EXPECT_EQ(text(node, kTagSubtitle), "None");
    node->release();
}

}  // namespace
