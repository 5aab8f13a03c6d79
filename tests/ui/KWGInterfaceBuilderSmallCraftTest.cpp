// The small craft cards of the panel builder, built headless from made-up
// craft rows: requirements, role and price texts, the stat rows with their
// dimming and hovers, the weapon's damage pieces, and the refresh.
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVESmallCraftModel.h"
#include "rules/GameFormat.h"
#include "rules/path/KVEArray.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"

namespace {

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;

// Builds cards for a craft on offer and a craft already owned, through an empty subclass, so the
// calls run KWGInterfaceBuilder's own code. The fixture keeps one hover layer, one node and two
// craft models; offerCard and ownedCard hand these to the builder, and the checks read the result
// back from the node's children by tag. A call that names no target works on the shared node, so a
// second such call refreshes the card there, while a fresh node gets a first build.
class BuilderInterfaceBuilderSmallCraft : public KWGInterfaceBuilder {};

// A missing child and a child of another type both read "<no label>", so a comparison with ""
// passes only when the label exists and is empty.
std::string textAt(CCNode* node, int tag) {
    auto* label = dynamic_cast<CCLabelBMFont*>(node->getChildByTag(tag));
    return label != nullptr ? label->getString() : std::string("<no label>");
}

// False for a hidden child and for a missing one alike. A test that must tell the two apart also
// looks at getChildByTag.
bool shown(CCNode* node, int tag) {
    CCNode* child = node->getChildByTag(tag);
    return child != nullptr && child->isVisible();
}

// Reads the layer's targets and hovers as parallel arrays: entry i of one belongs to entry i of
// the other. Targets are matched by pointer, the first match wins, and a node without a hover
// gives null, so callers assert before they use the result.
KVHover* hoverOfInterfaceBuilderSmallCraft(KVXHoverLayer* layer, CCNode* target) {
    for (unsigned int i = 0; i < layer->getTargets()->count(); ++i) {
        if (layer->getTargets()->objectAtIndex(i) == target) {
            return dynamic_cast<KVHover*>(layer->getHovers()->objectAtIndex(i));
        }
    }
    return nullptr;
}

// Damage 3 with 4 dice is what the card prints as "4-7 Damage", that is 3 + 1 to 3 + 4. The name,
// the level and the two chances return in the role text. Void and radiation damage are left unset
// for the tests that need them.
KVEShipWeaponModel* makeWeapon(int id) {
    KVEShipWeaponModel* weapon = KVEShipWeaponModel::create();
    weapon->setId(id);
    weapon->setWeaponName("Flak Pod");
    weapon->setLevel(2);
    weapon->setDamage(3);
    weapon->setDamageDice(4);
    weapon->setCritChance(5);
    weapon->setEffectChance(6);
    return weapon;
}

class SmallCraftTest : public uitest::UiTest {
protected:
    // The base is set up first and torn down last. Each object from create() is retained here and
    // released in TearDown, so it outlives any drain of the autorelease pool during a test.
    void SetUp() override {
        UiTest::SetUp();
        hovers = KVXHoverLayer::create();
        hovers->retain();
        node = CCNode::create();
        node->retain();
        offer = KVESmallCraftModel::create();
        offer->retain();
        offer->setCraftName("Wasp");
        offer->setCraftTypeId(1);
        offer->setLevel(2);
        offer->setCost(12345);
        offer->setMaxHull(40);
        offer->setCraftArmor(2);
        offer->setCraftSpeed(3);
        offer->setBaseToHitShip(30);
        offer->setBaseToHitCraft(40);
        offer->setBaseToDodgeHit(20);
        // The role text depends on this id as well as on the weapon model: the role test sets it
        // to 0, leaves the model attached and expects an empty role.
        offer->setShipWeaponId(7);
        offer->setPngPath("craft_1");
        offer->setWeapon(makeWeapon(7));
        owned = KVEGameSmallCraftModel::create();
        owned->retain();
        owned->setCraftName("Mule");
        owned->setCraftTypeId(3);
        owned->setLevel(1);
        owned->setMaxHull(40);
        // 10 damage on a hull of 40 gives both "30/40 Hull" and "25% Damage" on the owned card.
        owned->setCraftDamage(10);
        owned->setCraftMaintenance(3);
        owned->setBaseToHitShip(50);
        owned->setBaseToDodgeHit(10);
        owned->setPngPath("craft_2");
        // The owned craft does have a weapon model, but its id of -1 marks it as no weapon. The
        // damage pieces must go by that id, not by the pointer.
        owned->setWeapon(KVEShipWeaponModel::create());
        owned->getWeapon()->setId(-1);
    }

    void TearDown() override {
        owned->release();
        offer->release();
        node->release();
        hovers->release();
        UiTest::TearDown();
    }

    // The starport's offer with ratings 4 starport, 5 military, 5 economy and rank 2.
    void offerCard(bool compact, int mode, float factor = 1.0f, CCNode* target = nullptr) {
        // The last argument is the hover group. Offers go into group 1 and owned craft into group
        // 0, which lets a test remove one group and count what is left.
        builder.craftOfferPanel(target != nullptr ? target : node, offer, compact, mode, 4, 5, 5, factor, 2, hovers, 1);
    }
    void ownedCard(bool compact, int mode, CCNode* target = nullptr) {
        builder.craftPanel(target != nullptr ? target : node, owned, compact, mode, -1, -1, -1, 1.0f, 0, hovers, 0);
    }

    BuilderInterfaceBuilderSmallCraft builder;
    KVXHoverLayer* hovers = nullptr;
    CCNode* node = nullptr;
    KVESmallCraftModel* offer = nullptr;
    KVEGameSmallCraftModel* owned = nullptr;
};

// The starport rating of 4 is under 5 and rank 2 is under 3, so both are named, starport first.
// The military minimum of 5 equals the rating and counts as met.
TEST_F(SmallCraftTest, MissingRequirementsNameWhatIsLackingInOrder) {
    offer->setMinZore(5);
    offer->setMinRank(3);
    offer->setMinMil(5);  // met
    offerCard(false, 1);
    EXPECT_EQ(" Unable to purchase, lacking 5 Starport, Rank 3", textAt(node, 515));
    EXPECT_TRUE(shown(node, 515));
    // The compact card goes onto its own node, so its short wording can't be a leftover of the
    // wide card's label.
    CCNode* compact = CCNode::create();
    offerCard(true, 2, 1.0f, compact);
    EXPECT_EQ(" Unable to install, lacks minimums", textAt(compact, 515));
    EXPECT_TRUE(shown(compact, 515));
}

// A minimum of 9 against a rating of 4 is clearly lacking, and still mode 0 says nothing about it.
// The price label exists but is empty, while its twin 212 and the frame 9987 are not made at all.
TEST_F(SmallCraftTest, NoPriceModeShowsNeitherRequirementsNorBanner) {
    offer->setMinZore(9);
    offer->setFactionId(3);
    offerCard(false, 0);
    EXPECT_FALSE(shown(node, 515));
    EXPECT_FALSE(shown(node, 1241));
    EXPECT_EQ("", textAt(node, 211));
    EXPECT_EQ(nullptr, node->getChildByTag(212));
    EXPECT_EQ(nullptr, node->getChildByTag(9987));

    // The same offer in mode 2 shows the banner, so it was the mode that hid it above and not the
    // faction. This mode prints the bare amount, without "Costs".
    CCNode* priced = CCNode::create();
    offerCard(false, 2, 1.0f, priced);
    EXPECT_TRUE(shown(priced, 1241));
    EXPECT_EQ(formatMoney(12345), textAt(priced, 211));
}

TEST_F(SmallCraftTest, BuyingPriceUsesTheFactorWithAHiddenRedTwinAndFrames) {
    offerCard(false, 1, 0.9f);
    // 12345 x 0.9 is 11110.5, and the half is dropped.
    const std::string price = std::string("Costs ") + formatMoney(11110);
    EXPECT_EQ(price, textAt(node, 211));
    // Reading the text proves that the twin exists; the visibility check below would pass for a
    // missing label too.
    EXPECT_EQ(price, textAt(node, 212));
    EXPECT_FALSE(shown(node, 212));
    EXPECT_TRUE(shown(node, 9986));
    EXPECT_FALSE(shown(node, 9987));
    EXPECT_FALSE(shown(node, 9988));
    EXPECT_FALSE(shown(node, 515));
    EXPECT_TRUE(CCSize(800, 345).equals(node->getContentSize()));
}

// In mode 0 the price label of an owned craft carries its damage state, and in mode 2 the same
// label carries what it sells for. The boarding role needs no weapon: it takes its 50% from the
// chance to hit ships.
TEST_F(SmallCraftTest, OwnedCraftShowsHullLeftAndItsDamageState) {
    ownedCard(false, 0);
    EXPECT_EQ("30/40 Hull", textAt(node, 2000));
    EXPECT_EQ("25% Damage +3 MP", textAt(node, 211));
    EXPECT_EQ("Mule", textAt(node, 201));
    EXPECT_EQ("Launches boarding assaults against capital ships; 50% Boarding Chance and 10% Evasion Chance",
              textAt(node, 202));
    CCNode* sold = CCNode::create();
    ownedCard(true, 2, sold);
    EXPECT_EQ(formatMoney(owned->sellValue()), textAt(sold, 211));
    EXPECT_TRUE(CCSize(500, 430).equals(sold->getContentSize()));
}

// Kind 1 quotes the chances against craft and against ships, kind 2 only the one against ships.
// Both go silent at weapon id 0, and kind 4 has no text even with a weapon.
TEST_F(SmallCraftTest, RoleTextFollowsTheKindAndNeedsAWeaponForFighters) {
    struct Case {
        int kind;
        int weaponId;
        std::string role;
    };
    const Case cases[] = {
        {1, 7,
         "Attacks or defends with Lvl 2 Flak Pod; 40% to hit enemy craft, 30% to hit ships, 20% Evasion Chance; "
         "Strikes with 5% Critical and 6% Crippling Chance"},
        {2, 7,
         "Executes bombing runs with Lvl 2 Flak Pod; 30% Hit Chance and 20% Evasion Chance; Strikes with 5% "
         "Critical and 6% Crippling Chance"},
        {1, 0, ""},
        {2, 0, ""},
        {4, 7, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        offer->setCraftTypeId(c.kind);
        offer->setShipWeaponId(c.weaponId);
        // A new card for each case keeps the role of the case before from passing as this one's.
        CCNode* card = CCNode::create();
        offerCard(false, 0, 1.0f, card);
        EXPECT_EQ(c.role, textAt(card, 202));
    }
}

TEST_F(SmallCraftTest, WithoutAWeaponEveryDamagePieceHides) {
    owned->setCraftTypeId(2);
    ownedCard(false, 0);
    EXPECT_EQ("", textAt(node, 202));
    for (int tag : {1020, 1021, 1022, 2020, 2021, 2022}) {
        // The pieces must exist and be hidden, because a later refresh may have to show them
        // without adding children.
        EXPECT_NE(nullptr, node->getChildByTag(tag)) << tag;
        EXPECT_FALSE(shown(node, tag)) << tag;
    }
}

// Void damage of 10 reads "4-10", and radiation of 9 reads "3-9" in the refresh test. Radiation is
// unset here, so its icon and label stay hidden.
TEST_F(SmallCraftTest, WeaponDamageShowsItsRangesAndOnlyTheKindsItDeals) {
    offer->getWeapon()->setVoidDamage(10);
    offerCard(false, 0);
    EXPECT_EQ("4-7 Damage", textAt(node, 2020));
    EXPECT_TRUE(shown(node, 2020));
    EXPECT_EQ("4-10 Void Dmg", textAt(node, 2021));
    EXPECT_TRUE(shown(node, 1021));
    EXPECT_FALSE(shown(node, 1022));
    EXPECT_FALSE(shown(node, 2022));
    EXPECT_TRUE(CCPoint(800 / 2 - 180, 47).equals(node->getChildByTag(1020)->getPosition()));
    EXPECT_TRUE(CCPoint(800 / 2 + 140, 37).equals(node->getChildByTag(2021)->getPosition()));
    KVHover* hover = hoverOfInterfaceBuilderSmallCraft(hovers, node->getChildByTag(2021));
    ASSERT_NE(nullptr, hover);
    EXPECT_EQ("Void Damage", hover->getTitle());
    EXPECT_EQ(1, hover->getGroupId());
}

TEST_F(SmallCraftTest, StatRowsSitInTheirColumnsAndDimEmptyValues) {
    struct Case {
        bool compact;
        int row;
        CCPoint icon;
    };
    // Each y is the card's height, plus an offset for the column, minus 40 for each row. Wide row
    // 4 is 345 + 20 - 160 = 205, and compact row 5 is 430 + 138 - 200 = 368.
    const Case cases[] = {{false, 0, CCPoint(190, 345 - 100)},
                          {false, 4, CCPoint(380, 345 + 20 - 160)},
                          {false, 8, CCPoint(600, 345 + 140 - 320)},
                          {true, 4, CCPoint(130, 430 - 62 - 160)},
                          {true, 5, CCPoint(320, 430 + 138 - 200)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        CCNode* card = CCNode::create();
        offerCard(c.compact, 0, 1.0f, card);
        EXPECT_TRUE(c.icon.equals(card->getChildByTag(1000 + c.row)->getPosition()));
        EXPECT_TRUE(CCPoint(c.icon.x + 30, c.icon.y - 10).equals(card->getChildByTag(2000 + c.row)->getPosition()));
    }
    offerCard(false, 0);
    EXPECT_EQ("40 Hull", textAt(node, 2000));
    EXPECT_EQ("3 Speed", textAt(node, 2003));
    // A row with a zero value stays on the card with its text, such as "0% Shield", but its icon
    // and label drop from opacity 255 to 76.
    EXPECT_EQ(255, dynamic_cast<CCSprite*>(node->getChildByTag(1001))->getOpacity());  // armor 2
    EXPECT_EQ(76, dynamic_cast<CCSprite*>(node->getChildByTag(1002))->getOpacity());   // no shield
    EXPECT_EQ(76, dynamic_cast<CCLabelBMFont*>(node->getChildByTag(2002))->getOpacity());
    EXPECT_EQ("0% Shield", textAt(node, 2002));
    KVHover* hull = hoverOfInterfaceBuilderSmallCraft(hovers, node->getChildByTag(1000));
    ASSERT_NE(nullptr, hull);
    EXPECT_EQ("Craft Hull", hull->getTitle());
}

// The stat icons stand 40 points apart; none may lie over the next, or the
// pointer over one would show its neighbour's hover.
TEST_F(SmallCraftTest, NoStatIconLiesOverAnother) {
    for (bool compact : {false, true}) {
        SCOPED_TRACE(compact ? "compact" : "wide");
        CCNode* card = CCNode::create();
        offerCard(compact, 0, 1.0f, card);
        // Starting the inner loop at row + 1 compares each pair once, 36 pairs for nine rows.
        for (int row = 0; row < 9; ++row) {
            const auto box = card->getChildByTag(1000 + row)->boundingBox();
            // An icon without a picture has an empty box, which would make the overlap check below
            // prove nothing.
            ASSERT_GT(box.size.height, 0.0f) << "row " << row << " draws its icon";
            for (int other = row + 1; other < 9; ++other) {
                EXPECT_FALSE(box.intersectsRect(card->getChildByTag(1000 + other)->boundingBox()))
                    << "rows " << row << " and " << other;
            }
        }
    }
}

// An interdictor's three-line role stands clear of the damage icons under
// it and of the stat rows over it, and a long name keeps apart from the
// price and the class beside it: on the card as built and as refreshed.
TEST_F(SmallCraftTest, RoleAndNameKeepClearOfTheirNeighbours) {
    // The long weapon name is what stretches the role to three lines. The height check further
    // down makes sure that it still does.
    offer->getWeapon()->setWeaponName("Interceptor Cannon Mk 1");
    // The first round builds the card and the second refreshes it on the same node with a longer
    // name, so the layout has to be worked out again and not just kept.
    for (bool refreshed : {false, true}) {
        SCOPED_TRACE(refreshed ? "refreshed" : "built");
        offer->setCraftName(refreshed ? "Hornet Long-Range Interdictor" : "Gnat Interdictor");
        offerCard(false, 1);
        const auto box = [this](int tag) { return node->getChildByTag(tag)->boundingBox(); };
        ASSERT_GT(node->getChildByTag(202)->getContentSize().height, 60.0f)
            << "the role runs to three lines: " << textAt(node, 202);
        // y grows upwards, so the role's lower edge must be at or above the icon's upper edge.
        EXPECT_GE(box(202).getMinY(), box(1020).getMaxY()) << "the role reaches the damage icon";
        for (int row = 0; row < 9; ++row) {
            EXPECT_FALSE(box(202).intersectsRect(box(1000 + row))) << "the role meets stat row " << row;
        }
        // At least 8 points must stay free on both sides of the name, with the class to its right
        // and the price to its left.
        EXPECT_LE(box(201).getMaxX() + 8, box(208).getMinX()) << "the name runs into the class";
        EXPECT_GE(box(201).getMinX() - 8, box(211).getMaxX()) << "the name runs into the price";
    }
}

TEST_F(SmallCraftTest, RefreshReplacesContentsWithoutNewHovers) {
    offerCard(false, 1);
    const int hoverCount = static_cast<int>(hovers->getHovers()->count());
    // The nine stat rows and the three damage kinds each give a hover to their icon and to their
    // label: 18 + 6 = 24. Hidden damage pieces are counted too.
    EXPECT_EQ(2 * 9 + 2 * 3, hoverCount);
    const unsigned int children = node->getChildrenCount();
    offer->setCraftName("Hornet");
    offer->setCraftSpeed(0);
    offer->setMinZore(6);
    // The radiation pieces were built hidden the first time. This refresh must show them while the
    // child count stays the same.
    offer->getWeapon()->setRadDamage(9);
    offerCard(false, 1, 2.0f);
    EXPECT_EQ(hoverCount, static_cast<int>(hovers->getHovers()->count()));
    EXPECT_EQ(children, node->getChildrenCount());
    EXPECT_EQ("Hornet", textAt(node, 201));
    EXPECT_EQ("0 Speed", textAt(node, 2003));
    EXPECT_EQ(76, dynamic_cast<CCSprite*>(node->getChildByTag(1003))->getOpacity());
    // The hidden twin is rewritten as well: 12345 x 2 is 24690. If it were left out, it would show
    // an old price once it is turned visible.
    EXPECT_EQ(std::string("Costs ") + formatMoney(24690), textAt(node, 212));
    EXPECT_EQ(" Unable to purchase, lacking 6 Starport", textAt(node, 515));
    EXPECT_TRUE(shown(node, 515));
    EXPECT_EQ("3-9 Radiation Dmg", textAt(node, 2022));
    EXPECT_TRUE(shown(node, 1022));
}

TEST_F(SmallCraftTest, ARebuiltCardLeavesNoHoversOfTheFirstBuild) {
    ownedCard(true, 0);
    const int first = static_cast<int>(hovers->getHovers()->count());
    // Dropping to zero shows that the card put its hovers into the group it was given and into no
    // other.
    hovers->removeHoverGroup(0);
    EXPECT_EQ(0, static_cast<int>(hovers->getHovers()->count()));
    ownedCard(true, 0, CCNode::create());
    EXPECT_EQ(first, static_cast<int>(hovers->getHovers()->count()));
    // The hangar's hover passes no layer and gets none.
    builder.craftPanel(CCNode::create(), owned, false, 0, -1, -1, -1, 1.0f, 0, nullptr, 0);
    EXPECT_EQ(first, static_cast<int>(hovers->getHovers()->count()));
}

}  // namespace
