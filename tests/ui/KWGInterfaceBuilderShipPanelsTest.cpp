// The ship panels of the panel builder, built headless from a made-up ship:
// the deck's boxes, tiles, marks, counts and hovers; the range chart; the
// reactor and hull columns; and the component card with its refresh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEShipWeaponModel.h"
#include "rules/GameFormat.h"
#include "rules/activity/KVMapShipSpriteBase.h"
#include "rules/path/KVEArray.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayer.h"

namespace {

using engine::CCArray;
using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;

// Changes nothing in the builder, so what the tests see is the behaviour of KWGInterfaceBuilder.
class BuilderInterfaceBuilderShipPanels : public KWGInterfaceBuilder {};

// A ship as the region map would hold it, from rows the test makes.
class FakeShipInterfaceBuilderShipPanels : public KVMapShipSpriteBase {
public:
    // The containers and models start as create() leaves them, and the tests fill in just the
    // values a panel is to show. The getters hand out these same objects, so a change made through
    // them is seen by the next build.
    FakeShipInterfaceBuilderShipPanels() {
        m_compartments = retained(CCArray::create());
        m_crafts = retained(CCArray::create());
        m_ship = retained(KVEGameShipModel::create());
        m_type = retained(KVEShipTypeModel::create());
        m_engine = retained(KVEShipEngineModel::create());
        m_summary = retained(KVEShipComponentModel::create());
        m_effects = retained(KVEShipEffectModel::create());
        m_crew = retained(engine::CCDictionary::create());
    }
    // Releases each object once, matching the single retain made when it was taken in.
    ~FakeShipInterfaceBuilderShipPanels() override {
        for (engine::CCObject* held : m_held) {
            held->release();
        }
    }

    KVEGameShipModel* getShip() override { return m_ship; }
    KVEShipTypeModel* getShipType() override { return m_type; }
    KVEShipEngineModel* getEngine() override { return m_engine; }
    KVEShipComponentModel* getComponentSummary() override { return m_summary; }
    KVEShipEffectModel* getEffectTotals() override { return m_effects; }
    CCArray* getCompartments() override { return m_compartments; }
    CCArray* getSmallCraft() override { return m_crafts; }
    int craftDefense() override { return 0; }
    // The totals a real ship would work out are plain fields here. A test sets the figure it wants
    // without adding the compartments that would produce it.
    int totalArmor() override { return armor; }
    int totalDeflection() override { return shield; }
    int getWorkingSpecialCompartments() override { return launchBays; }
    int getPassengerCount() override { return passengers; }
    int getPrisonerCount() override { return prisoners; }
    engine::CCDictionary* getCrew() override { return m_crew; }
    KVEGameCharacterModel* getCaptain() override { return nullptr; }
    KVEGameCharacterModel* findCrewMember(int) override { return nullptr; }
    KVEGameCharacterModel* findCrewByStoryCharacter(int) override { return nullptr; }
    KVEGameCharacterModel* pickRandomWorkingCrew() override { return nullptr; }

    // Adds an installed compartment and answers it for more settings.
    KVEShipDeckCompartmentModel* add(int size, int type, int damage = 0) {
        // Size 3 lands in the large box, 2 in the medium one and 1 in the small one. Type 4
        // carries a weapon and type 3 is the engine compartment, while the tests use type 2 for a
        // compartment with neither.
        KVEShipDeckCompartmentModel* compartment = KVEShipDeckCompartmentModel::create();
        // Ids run from 1 in the order of adding, and start at 1 again once the array is emptied.
        // The id must be taken before addObject, since it comes from the count so far. Small craft
        // name their hangar by this id.
        compartment->setId(static_cast<int>(m_compartments->count()) + 1);
        compartment->setComponentSize(size);
        compartment->setComponentType(type);
        compartment->setComponentDamage(damage);
        compartment->setComponentPng("icon_prop_slots.png");
        compartment->setComponentName("Compartment");
        m_compartments->addObject(compartment);
        return compartment;
    }

    int armor = 0;
    int shield = 0;
    int launchBays = 0;
    int passengers = 0;
    int prisoners = 0;

private:
    template <class T>
    T* retained(T* object) {
        // Takes the ship's own reference and notes the object for the destructor in one step. A
        // new member only has to pass through here to be released in the end.
        object->retain();
        m_held.push_back(object);
        return object;
    }

    // Each entry stands for one reference the ship owns. An object listed twice without a second
    // retain would be released once too often.
    std::vector<engine::CCObject*> m_held;
    CCArray* m_compartments;
    CCArray* m_crafts;
    KVEGameShipModel* m_ship;
    KVEShipTypeModel* m_type;
    KVEShipEngineModel* m_engine;
    KVEShipComponentModel* m_summary;
    KVEShipEffectModel* m_effects;
    engine::CCDictionary* m_crew;
};

// Answers false for a null node, for one that is not a sprite and for an unknown frame name, so
// callers can pass the result of getChildByTag unchecked.
bool showsFrameInterfaceBuilderShipPanels(CCNode* node, const std::string& frame) {
    auto* sprite = dynamic_cast<CCSprite*>(node);
    engine::CCSpriteFrame* wanted =
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame.c_str());
    return sprite != nullptr && wanted != nullptr && sprite->isFrameDisplayed(wanted);
}

std::string textOfInterfaceBuilderShipPanels(CCNode* node) {
    auto* label = dynamic_cast<CCLabelBMFont*>(node);
    return label != nullptr ? label->getString() : std::string("<no label>");
}

// Finds a label by its exact text, so a search for "Total Mass: 7" also proves the figure. Null
// means that no label reads exactly like that.
CCLabelBMFont* labelWithText(CCNode* parent, const std::string& text) {
    for (CCLabelBMFont* label : uitest::childrenOf<CCLabelBMFont>(parent)) {
        if (label->getString() == text) {
            return label;
        }
    }
    return nullptr;
}

::testing::AssertionResult samePoint(const CCPoint& expected, const CCPoint& actual) {
    // Used in place of a bare equals so that a failed expectation prints both points and not just
    // "false".
    if (expected.equals(actual)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y << "), got (" << actual.x
                                         << ", " << actual.y << ")";
}

::testing::AssertionResult sameSize(const CCSize& expected, const CCSize& actual) {
    if (expected.equals(actual)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected " << expected.width << " x " << expected.height << ", got "
                                         << actual.width << " x " << actual.height;
}

int hoverCount(KVXHoverLayer* layer) {
    return static_cast<int>(layer->getHovers()->count());
}

// The hover registered for target, or null.
KVHover* hoverOfInterfaceBuilderShipPanels(KVXHoverLayer* layer, CCNode* target) {
    // The same index in both arrays belongs to one registration, so the position of the target
    // leads to its hover. Targets are compared by pointer, and equal texts do not matter.
    for (unsigned int i = 0; i < layer->getTargets()->count(); ++i) {
        if (layer->getTargets()->objectAtIndex(i) == target) {
            return dynamic_cast<KVHover*>(layer->getHovers()->objectAtIndex(i));
        }
    }
    return nullptr;
}

class ShipPanelsTest : public uitest::GameDataUiTest {
protected:
    ShipPanelsTest() : GameDataUiTest("shippanels") {}
    void SetUp() override {
        // A fatal failure inside a called function only leaves that function. This wrapper makes
        // it stop the set-up here as well, before the tests go on without their game data.
        ASSERT_NO_FATAL_FAILURE(GameDataUiTest::SetUp());
        hovers = KVXHoverLayer::create();
        hovers->retain();
        parent = CCNode::create();
        parent->retain();
    }

    void TearDown() override {
        parent->release();
        hovers->release();
        GameDataUiTest::TearDown();
    }

    int buildDeck(int group = 3) {
        // The stage is 768 high and y grows upwards, which is why the tests write positions in the
        // parent as 768 minus the distance from the top. Group 3 is the default that the tests
        // must name when they drop the deck's hovers.
        return builder.shipDeckPanel(CCSize(1024, 768), &dataDb, parent, &ship, hovers, group);
    }

    // The three size boxes in the order the deck adds them.
    std::vector<CCScale9Sprite*> boxes() { return uitest::childrenOf<CCScale9Sprite>(parent); }

    BuilderInterfaceBuilderShipPanels builder;
    FakeShipInterfaceBuilderShipPanels ship;
    KVXHoverLayer* hovers = nullptr;
    CCNode* parent = nullptr;
};

// ---- deck panel ---------------------------------------------------------------

TEST_F(ShipPanelsTest, EightLargeCompartmentsGetTheTallLargeBox) {
    struct Case {
        int large;
        int height;
        float largeBoxHeight;
        float firstRowY;
        float mediumTop;
        float smallTop;
    };
    // Seven tiles fill one row, so the eighth needs a second one. The large box grows by 120, from
    // 180 to 300, and everything below moves down by as much: the medium box from 296 to 416, the
    // small one from 600 to 720, and the total height from 792 to 912. The first row's y rises
    // from 85 to 210 because it is measured from the box's foot.
    for (const Case& c : {Case{7, 792, 180, 85, 768 - 296, 768 - 600}, Case{8, 912, 300, 210, 768 - 416, 768 - 720}}) {
        SCOPED_TRACE(c.large);
        // Both the drawn deck and the compartments behind it have to go. Compartments left from
        // the first round would make 15 large ones in the second.
        parent->removeAllChildren();
        ship.getCompartments()->removeAllObjects();
        for (int i = 0; i < c.large; ++i) {
            ship.add(3, 2);
        }
        EXPECT_EQ(c.height, buildDeck());
        std::vector<CCScale9Sprite*> frames = boxes();
        ASSERT_EQ(3u, frames.size());
        EXPECT_FLOAT_EQ(c.largeBoxHeight, frames[0]->getContentSize().height);
        EXPECT_TRUE(samePoint(CCPoint(20, 768 - 112), frames[0]->getPosition()));
        EXPECT_FLOAT_EQ(c.mediumTop, frames[1]->getPosition().y);
        EXPECT_FLOAT_EQ(c.smallTop, frames[2]->getPosition().y);
        // The tiles register their hovers before the summary labels do, so the first target is the
        // first tile.
        auto* first = static_cast<CCNode*>(hovers->getTargets()->objectAtIndex(0));
        EXPECT_EQ(frames[0], first->getParent());
        EXPECT_TRUE(samePoint(CCPoint(75, c.firstRowY), first->getPosition()));
        // The next round looks at target 0 again. Without this it would find a tile of the deck
        // that has just been replaced.
        hovers->removeHoverGroup(3);
    }
}

TEST_F(ShipPanelsTest, TheEighthTileOfARowWrapsAndBarsHangBelowTheirTiles) {
    for (int i = 0; i < 8; ++i) {
        ship.add(2, 2);
    }
    buildDeck();
    // Columns are 108 apart, so column n stands at 75 + 108 * n and the seventh at 723. The eighth
    // tile goes back to 75, one row of 126 lower: 210 - 126 = 84.
    const float xs[] = {75, 183, 291, 399, 507, 615, 723, 75};
    for (int i = 0; i < 8; ++i) {
        auto* tile = static_cast<CCNode*>(hovers->getTargets()->objectAtIndex(i));
        EXPECT_TRUE(samePoint(CCPoint(xs[i], i < 7 ? 210 : 84), tile->getPosition())) << i;
    }
    // Every tile has its bar 59 lower in the same box.
    int upperBars = 0;
    int lowerBars = 0;
    // The bars are children of the box, beside the tiles and not inside them, and are known by
    // their frame. Their expected heights are 210 - 59 = 151 for the upper row and 84 - 59 = 25
    // for the lower one.
    for (CCSprite* sprite : uitest::childrenOf<CCSprite>(boxes()[1])) {
        if (showsFrameInterfaceBuilderShipPanels(sprite, "ui_combat_rangefinder_empty.png")) {
            upperBars += sprite->getPosition().y == 210 - 59 ? 1 : 0;
            lowerBars += sprite->getPosition().y == 84 - 59 ? 1 : 0;
        }
    }
    EXPECT_EQ(7, upperBars);
    EXPECT_EQ(1, lowerBars);
}

TEST_F(ShipPanelsTest, DamageBeyondSixtyStopsACompartmentCounting) {
    // 60 is the highest damage at which a compartment still counts as working, and 61 the first at
    // which it does not. The pair pins the limit from both sides.
    KVEShipDeckCompartmentModel* worn = ship.add(2, 2, 60);
    worn->setMass(40);
    KVEShipDeckCompartmentModel* broken = ship.add(2, 2, 61);
    broken->setMass(25);
    ship.add(1, 2)->setMass(7);
    buildDeck();
    auto* wornTile = static_cast<CCSprite*>(hovers->getTargets()->objectAtIndex(0));
    auto* brokenTile = static_cast<CCSprite*>(hovers->getTargets()->objectAtIndex(1));
    EXPECT_EQ(255, wornTile->getOpacity());
    EXPECT_EQ(128, brokenTile->getOpacity());
    // The overlay grows with the damage.
    CCSprite* overlay = nullptr;
    // The overlay is searched inside the tile, since it hangs there as a child. Its vertical scale
    // is the damage as a fraction, so 61 gives 0.61.
    for (CCSprite* child : uitest::childrenOf<CCSprite>(brokenTile)) {
        if (showsFrameInterfaceBuilderShipPanels(child, "ship_comp_damage_overlay.png")) {
            overlay = child;
        }
    }
    ASSERT_NE(nullptr, overlay);
    EXPECT_FLOAT_EQ(0.61f, overlay->getScaleY());
    EXPECT_EQ(112, overlay->getOpacity());

    // The first figure counts working compartments and the second all of that size, so the broken
    // one shows up only in the second.
    CCLabelBMFont* medium = labelWithText(parent, "MEDIUM Components: 1/2");
    ASSERT_NE(nullptr, medium);
    EXPECT_TRUE(samePoint(CCPoint(300, 768 - 296 - 34), medium->getPosition()));
    EXPECT_NE(nullptr, labelWithText(parent, "SMALL Components: 1/1"));
    EXPECT_NE(nullptr, labelWithText(parent, "LARGE Components: 0/0"));
    // Mass does not depend on damage: the broken compartment still weighs its 25, which makes 40 +
    // 25 = 65. The small compartment's 7 stays out, as each size has its own sum.
    CCLabelBMFont* mass = labelWithText(parent, "Total Mass: 65");
    ASSERT_NE(nullptr, mass);
    EXPECT_TRUE(samePoint(CCPoint(650, 768 - 296 - 30), mass->getPosition()));
    EXPECT_NE(nullptr, labelWithText(parent, "Total Mass: 7"));
    KVHover* hover = hoverOfInterfaceBuilderShipPanels(hovers, medium);
    ASSERT_NE(nullptr, hover);
    EXPECT_EQ("Slots (Operational/Total)", hover->getTitle());
    EXPECT_EQ("Medium Component Mass", hoverOfInterfaceBuilderShipPanels(hovers, mass)->getTitle());
}

TEST_F(ShipPanelsTest, WeaponTilesLoadTheirWeaponAndColourTheRangePips) {
    // Weapon 3 fires best at range 1, weapon 18 at range 4 (game data).
    struct Case {
        int weaponId;
        std::vector<std::string> pips;  // ranges 1 to 5
    };
    const std::string red = "ui_combat_rangefinder_ship_red.png";
    const std::string orange = "ui_combat_rangefinder_ship_orange.png";
    const std::string gray = "ui_combat_rangefinder_ship_gray.png";
    // The best range is red, the ranges next to it orange and the others gray. Weapon 3 is best at
    // range 1 and so has just one orange neighbour, while weapon 18 at range 4 has one on each
    // side.
    const Case cases[] = {{3, {red, orange, gray, gray, gray}}, {18, {gray, gray, orange, red, orange}}};
    for (const Case& c : cases) {
        // Only the weapon's id is set. The deck has to look up the weapon in the game data and put
        // it on the compartment, which the end of this test checks.
        ship.add(1, 4)->setShipWeaponId(c.weaponId);
    }
    buildDeck();
    CCScale9Sprite* small = boxes()[2];
    std::vector<CCSprite*> bars;
    for (CCSprite* sprite : uitest::childrenOf<CCSprite>(small)) {
        if (showsFrameInterfaceBuilderShipPanels(sprite, "ui_combat_rangefinder_empty.png")) {
            bars.push_back(sprite);
        }
    }
    // The loop below indexes two bars, so any other number has to end the test here.
    ASSERT_EQ(2u, bars.size());
    for (int i = 0; i < 2; ++i) {
        for (int range = 1; range <= 5; ++range) {
            // Range r has tag 901 + r, which makes the pips 902 to 906. The component card uses
            // the same tags.
            CCNode* pip = bars[i]->getChildByTag(901 + range);
            EXPECT_TRUE(showsFrameInterfaceBuilderShipPanels(pip, cases[i].pips[range - 1]))
                << "weapon " << cases[i].weaponId << " range " << range;
            // The pips run from far to near: range 5 stands at x 10 and range 1 at 10 + 16 * 4 =
            // 74.
            EXPECT_TRUE(samePoint(CCPoint(10 + 16 * (5 - range), 8), pip->getPosition()));
        }
    }
    auto* first = static_cast<KVEShipDeckCompartmentModel*>(ship.getCompartments()->objectAtIndex(0));
    ASSERT_NE(nullptr, first->getWeapon());
    EXPECT_EQ(1, first->getWeapon()->getRange());
}

TEST_F(ShipPanelsTest, AWeaponsLockerShowsItsSlotTypeAndIsNoWeapon) {
    KVEShipDeckCompartmentModel* locker = ship.add(1, 10);
    // A weapon id on a type 10 compartment is a trap. The type decides, so the deck must neither
    // load weapon 3 nor draw range pips for it.
    locker->setShipWeaponId(3);
    buildDeck();
    EXPECT_EQ(nullptr, locker->getWeapon());
    CCScale9Sprite* small = boxes()[2];
    // Records that a bar was really found. Without it the test would pass having checked nothing,
    // should the loop meet no bar at all.
    bool named = false;
    for (CCSprite* sprite : uitest::childrenOf<CCSprite>(small)) {
        if (showsFrameInterfaceBuilderShipPanels(sprite, "ui_combat_rangefinder_empty.png")) {
            CCLabelBMFont* name = uitest::findDescendant<CCLabelBMFont>(sprite);
            ASSERT_NE(nullptr, name);
            // The words of the slot type are left open; it only matters that there are some.
            EXPECT_STRNE("", name->getString());
            EXPECT_TRUE(samePoint(CCPoint(50, 10), name->getPosition()));
            EXPECT_EQ(nullptr, sprite->getChildByTag(902));
            named = true;
        }
    }
    EXPECT_TRUE(named);
}

TEST_F(ShipPanelsTest, TilesCarryTheirLockBannerLevelAndHangarMarks) {
    KVEShipDeckCompartmentModel* hangar = ship.add(3, 7);
    hangar->setTypeLocked(1);
    hangar->setFactionId(3);
    hangar->setComponentLevel(2);
    hangar->setHoldsCraft(1);
    // The counterpart to the first hangar: it can hold a craft but has none, and it has no lock
    // set. It must show the empty mark and no lock.
    ship.add(3, 7)->setHoldsCraft(1);
    KVEGameSmallCraftModel* craft = KVEGameSmallCraftModel::create();
    // The craft is tied to its hangar only by this id. The deck has to match the two and set the
    // craft on the compartment, and the filled mark depends on that.
    craft->setShipCompartmentId(hangar->getId());
    ship.getSmallCraft()->addObject(craft);
    buildDeck();

    EXPECT_EQ(craft, hangar->getCraft());
    auto* tile = static_cast<CCNode*>(hovers->getTargets()->objectAtIndex(0));
    CCNode* lock = tile->getChildByTag(1240);
    ASSERT_NE(nullptr, lock);
    EXPECT_TRUE(samePoint(CCPoint(7, 58), lock->getPosition()));
    CCNode* banner = tile->getChildByTag(1241);
    ASSERT_NE(nullptr, banner);
    // Tag 1240 is the lock, which follows from the locked type, and 1241 is the faction's banner,
    // drawn at 0.7 of its size.
    EXPECT_FLOAT_EQ(0.7f, banner->getScale());
    bool level = false;
    bool filled = false;
    for (CCSprite* child : uitest::childrenOf<CCSprite>(tile)) {
        // These marks have no tag the test could ask for, so each child is compared by frame. The
        // level is part of the frame's name: level 2 shows "ship_comp_over_2.png".
        level = level || showsFrameInterfaceBuilderShipPanels(child, "ship_comp_over_2.png");
        filled = filled || showsFrameInterfaceBuilderShipPanels(child, "icon_prop_smallcraft_filled.png");
    }
    EXPECT_TRUE(level);
    EXPECT_TRUE(filled);
    auto* emptyTile = static_cast<CCNode*>(hovers->getTargets()->objectAtIndex(1));
    bool empty = false;
    for (CCSprite* child : uitest::childrenOf<CCSprite>(emptyTile)) {
        empty = empty || showsFrameInterfaceBuilderShipPanels(child, "icon_prop_smallcraft_empty.png");
    }
    EXPECT_TRUE(empty);
    EXPECT_EQ(nullptr, emptyTile->getChildByTag(1240));
}

TEST_F(ShipPanelsTest, ARebuiltDeckLeavesNoHoversOfTheFirstBuild) {
    ship.add(3, 2);
    ship.add(1, 4)->setShipWeaponId(3);
    // A group other than the default of 3 proves that the number handed in reaches the tiles'
    // hovers and the summary labels' alike. A hover in another group would survive the removal
    // below.
    buildDeck(7);
    const int first = hoverCount(hovers);
    EXPECT_EQ(2 + 6, first);  // the tiles and the six summary labels
    for (unsigned int i = 0; i < hovers->getHovers()->count(); ++i) {
        EXPECT_EQ(7, static_cast<KVHover*>(hovers->getHovers()->objectAtIndex(i))->getGroupId());
    }
    hovers->removeHoverGroup(7);
    parent->removeAllChildren();
    buildDeck(7);
    EXPECT_EQ(first, hoverCount(hovers));
}

// ---- range chart ---------------------------------------------------------------

TEST_F(ShipPanelsTest, RangeChartScalesEachRangeToTheBusiestOne) {
    // Two weapons at range 1 and one at range 3 make range 1 the busiest, with ranges 2, 4 and 5
    // unused.
    for (int range : {1, 1, 3}) {
        KVEShipDeckCompartmentModel* gun = ship.add(1, 4);
        gun->setShipWeaponId(99);
        KVEShipWeaponModel* weapon = KVEShipWeaponModel::create();
        weapon->setRange(range);
        // The chart is given no database, so the weapon has to be on the compartment already. On
        // the deck it is the panel that puts it there.
        gun->setWeapon(weapon);
    }
    builder.shipRangeChart(parent, &ship);
    EXPECT_TRUE(sameSize(CCSize(215, 150), parent->getContentSize()));
    std::vector<CCScale9Sprite*> bars = uitest::childrenOf<CCScale9Sprite>(parent);
    ASSERT_EQ(2u, bars.size());
    // The chart also runs from far to near, with 34 between ranges: range 3 stands at x 94 and
    // range 1 at 162. The busiest range gets the full height of 90, and the single weapon at range
    // 3 gets half of it, 45.
    EXPECT_TRUE(samePoint(CCPoint(94, 60), bars[0]->getPosition()));  // range 3
    EXPECT_FLOAT_EQ(45, bars[0]->getContentSize().height);
    EXPECT_TRUE(samePoint(CCPoint(162, 60), bars[1]->getPosition()));  // range 1
    EXPECT_FLOAT_EQ(90, bars[1]->getContentSize().height);
    int disabled = 0;
    for (CCSprite* sprite : uitest::childrenOf<CCSprite>(parent)) {
        disabled += showsFrameInterfaceBuilderShipPanels(sprite, "shiprange_disabled.png") ? 1 : 0;
    }
    // The five ranges less the two in use leave three disabled bars.
    EXPECT_EQ(3, disabled);
}

TEST_F(ShipPanelsTest, RangeChartWithoutWeaponsShowsFiveDisabledBars) {
    // Carries a weapon id but is of type 10, so it must not count as a weapon. The chart has to
    // come out as if the ship had none.
    ship.add(1, 10)->setShipWeaponId(3);
    builder.shipRangeChart(parent, &ship);
    EXPECT_TRUE(uitest::childrenOf<CCScale9Sprite>(parent).empty());
    int disabled = 0;
    for (CCSprite* sprite : uitest::childrenOf<CCSprite>(parent)) {
        disabled += showsFrameInterfaceBuilderShipPanels(sprite, "shiprange_disabled.png") ? 1 : 0;
    }
    EXPECT_EQ(5, disabled);
}

// ---- reactor and hull columns ---------------------------------------------------

// The rows of a column in order, with the hover of each.
std::vector<CCLabelBMFont*> columnRowsInterfaceBuilderShipPanels(CCNode* parent) {
    std::vector<CCLabelBMFont*> rows;
    // Takes the first column found anywhere under the node. The tests therefore build each further
    // panel on a node of its own and never look at two columns through one parent.
    KVELinearLayer* column = uitest::findDescendant<KVELinearLayer>(parent);
    if (column == nullptr) {
        return rows;
    }
    for (unsigned int i = 0; i < column->getNodes()->count(); ++i) {
        rows.push_back(dynamic_cast<CCLabelBMFont*>(column->getNodes()->objectAtIndex(i)));
    }
    return rows;
}

TEST_F(ShipPanelsTest, ReactorRowsNameTheEngineCompartmentAndItsFigures) {
    struct Case {
        std::string compartmentName;  // "" = no engine compartment
        std::string row;
        std::string hoverTitle;
    };
    const std::string twenty = "Twenty Letter Engine";
    const std::string longer = "Twenty-One Char Engin";
    // The names lie on both sides of a limit of 20 letters. With 20 the row shows the engine's own
    // name, and with 21 it shows the first 17 letters of the compartment's, "Twenty-One Char E".
    // The hover's title gives the compartment's full name either way, and the engine's name when
    // there is no compartment.
    const Case cases[] = {
        {"", "Row Engine", "Row Engine"}, {twenty, "Row Engine", twenty}, {longer, longer.substr(0, 17), longer}};
    KVEShipEngineModel* engine = KVEShipEngineModel::create();
    engine->setName("Row Engine");
    // A fuel cost of 0 is shown as 1 fuel per AU, so the row never claims that travel is free in
    // this case.
    engine->setMapFuelCost(0);
    engine->setSafetyRating(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.compartmentName);
        ship.getCompartments()->removeAllObjects();
        if (!c.compartmentName.empty()) {
            ship.add(3, 3)->setComponentName(c.compartmentName);
        }
        // The new node keeps the columns of the cases apart. The hovers of all cases pile up in
        // group 0, which does no harm because they are looked up by the row's pointer.
        CCNode* panel = CCNode::create();
        builder.shipReactorPanel(panel, &ship, engine, hovers, 0);
        std::vector<CCLabelBMFont*> rows = columnRowsInterfaceBuilderShipPanels(panel);
        ASSERT_EQ(9u, rows.size());
        EXPECT_EQ(c.row, textOfInterfaceBuilderShipPanels(rows[0]));
        EXPECT_EQ(c.hoverTitle, hoverOfInterfaceBuilderShipPanels(hovers, rows[0])->getTitle());
        EXPECT_EQ("1 Fuel/AU (approx)", textOfInterfaceBuilderShipPanels(rows[1]));
        EXPECT_EQ("Safety: 5", textOfInterfaceBuilderShipPanels(rows[8]));
        EXPECT_TRUE(sameSize(CCSize(220, 300), panel->getContentSize()));
    }
    // An effect on safety adds the resulting value in brackets: 5 - 2 = 3. In the cases above
    // there was no such effect, and the row showed the bare rating.
    ship.getEffectTotals()->setEngineSafety(-2);
    CCNode* panel = CCNode::create();
    builder.shipReactorPanel(panel, &ship, engine, hovers, 0);
    EXPECT_EQ("Safety: 5 (3)", textOfInterfaceBuilderShipPanels(columnRowsInterfaceBuilderShipPanels(panel)[8]));
    KVHover* speed = hoverOfInterfaceBuilderShipPanels(hovers, columnRowsInterfaceBuilderShipPanels(panel)[5]);
    EXPECT_EQ("Engine Speed", speed->getTitle());
    EXPECT_FALSE(speed->getFootnote().empty());
}

TEST_F(ShipPanelsTest, HullRowsShowCapacitiesAndLaunchCapability) {
    ship.getShip()->setHull(40);
    ship.getShip()->setHullMax(50);
    ship.getShipType()->setBaseMass(300);
    // The three craft figures come from different places: the hull type allows 4, the installed
    // components hold 2, and one craft is docked. The row puts them in the order docked, hangars,
    // hull maximum, as "1/2/4".
    ship.getShipType()->setMaxCraft(4);
    ship.getComponentSummary()->setMass(280);
    ship.getComponentSummary()->setHoldsCraft(2);
    ship.getComponentSummary()->setHoldsGuest(6);
    // The passengers on board come from the ship, and the room for them from the component
    // summary's 6, which together read "3/6".
    ship.passengers = 3;
    ship.getSmallCraft()->addObject(KVEGameSmallCraftModel::create());
    builder.shipHullPanel(parent, &ship, hovers, 0);
    std::vector<CCLabelBMFont*> rows = columnRowsInterfaceBuilderShipPanels(parent);
    ASSERT_EQ(9u, rows.size());
    EXPECT_EQ("Mass: 280/300", textOfInterfaceBuilderShipPanels(rows[0]));
    EXPECT_EQ("Hull: 40/50", textOfInterfaceBuilderShipPanels(rows[1]));
    EXPECT_EQ("Armor: 0 (Blocks 0%)", textOfInterfaceBuilderShipPanels(rows[3]));
    EXPECT_EQ("Passengers: 3/6", textOfInterfaceBuilderShipPanels(rows[6]));
    // Craft docked, but no working launch bay.
    EXPECT_EQ("No Launch Capability", textOfInterfaceBuilderShipPanels(rows[8]));
    EXPECT_TRUE(sameSize(CCSize(235, 300), parent->getContentSize()));

    // One working launch bay is the only change. It turns "No Launch Capability" into the craft
    // figures, so the row depends on the bays and not just on hangars and docked craft.
    ship.launchBays = 1;
    CCNode* panel = CCNode::create();
    builder.shipHullPanel(panel, &ship, hovers, 0);
    CCLabelBMFont* craft = columnRowsInterfaceBuilderShipPanels(panel)[8];
    EXPECT_EQ("Craft: 1/2/4", textOfInterfaceBuilderShipPanels(craft));
    EXPECT_EQ(
        "This ship hull can at maximum sustain 4 hangars for craft. Currently there are 1 craft docked in 2 "
        "hangars.",
        hoverOfInterfaceBuilderShipPanels(hovers, craft)->getText());
}

// ---- component card -------------------------------------------------------------

class ComponentCardTest : public ShipPanelsTest {
protected:
    // The type alone sets the kind of card. No weapon or engine is attached, so a test of those
    // cards must add one before it calls card().
    KVEShipDeckCompartmentModel* component(int type) {
        KVEShipDeckCompartmentModel* made = KVEShipDeckCompartmentModel::create();
        made->setComponentType(type);
        made->setComponentSize(2);
        made->setComponentPng("icon_prop_slots.png");
        made->setComponentName("Relay");
        made->setMass(30);
        return made;
    }

    // Damage 4 with 5 dice reads "5-9 Damage", from 4 + 1 to 4 + 5. The 2 action points are what
    // the card prints as "2 RP to Fire".
    KVEShipWeaponModel* weapon(int range) {
        KVEShipWeaponModel* made = KVEShipWeaponModel::create();
        made->setRange(range);
        made->setDamage(4);
        made->setDamageDice(5);
        made->setAp(2);
        return made;
    }

    // The ratings 5, 3 and 4 and the price factor of 1.5 are the same for all cards, so the tests
    // vary the component's needs and costs instead. Hovers go into group 1. A second call on the
    // same parent refreshes the card that is there; a fresh one needs the parent cleared first.
    void card(KVEShipDeckCompartmentModel* shown, bool compact, int mode, bool category = false) {
        builder.componentPanel(parent, shown, compact, mode, 5, 3, 4, 1.5f, hovers, 1, category);
    }
};

// A list reuses its cards: a card filled again with another component draws
// its description at the size a fresh card draws it, no taller than the
// room under the name (the shrunk text of the card's last fill would
// otherwise measure short and be set back to full size, over the rows).
TEST_F(ComponentCardTest, ARefilledCardDrawsItsDescriptionAsAFreshOne) {
    const char* const kDescriptions[] = {
        "Ship-mounted autocannon firing at the closest range with every shot it has, and striking with a small "
        "chance of critical and crippling hits on the hull it finds.",
        "Structural reinforcement that soaks up hits meant for other systems of the ship and takes the blows of "
        "a fight on its own plates before the engines or the bridge.",
    };
    auto withDescription = [this](const char* text) {
        KVEShipDeckCompartmentModel* made = component(2);
        made->setComponentDesc(text);
        return made;
    };
    // The content size leaves out the node's own scale, so the height seen on screen is the
    // product of the two. Comparing only one of them would miss a text that was measured small and
    // then drawn at full size.
    auto drawnHeight = [this] {
        CCNode* description = parent->getChildByTag(202);
        return description->getContentSize().height * description->getScaleY();
    };
    // The card built first from the second text is the yardstick. Afterwards a card is filled with
    // the first text and then refilled with the second, and must end up at the same height.
    card(withDescription(kDescriptions[1]), false, 1);
    const float fresh = drawnHeight();
    parent->removeAllChildren();
    card(withDescription(kDescriptions[0]), false, 1);
    card(withDescription(kDescriptions[1]), false, 1);
    EXPECT_LE(drawnHeight(), 60.5f);
    EXPECT_NEAR(drawnHeight(), fresh, 0.5f);
}

TEST_F(ComponentCardTest, MissingRatingsNameWhatTheZoneLacksInOrder) {
    KVEShipDeckCompartmentModel* catalogue = component(2);
    // The economy need of 4 is met and must stay out of the message, while the needs for 6
    // Starport and 5 Military are not. Starport has to be named first.
    catalogue->setMinZore(6);
    catalogue->setMinEcon(4);
    catalogue->setMinMil(5);
    struct Case {
        bool compact;
        int mode;
        bool shown;
        std::string text;
    };
    // The full layout lists what is lacking and the compact one only says that ratings are
    // lacking. In mode 0 the node is still there but hidden, whatever the minimums are.
    const Case cases[] = {{false, 1, true, " Unable to install, lacking 6 Starport, 5 Military"},
                          {true, 2, true, " Unable to install, lacks ratings"},
                          {false, 0, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        parent->removeAllChildren();
        card(catalogue, c.compact, c.mode);
        CCNode* missing = parent->getChildByTag(515);
        ASSERT_NE(nullptr, missing);
        EXPECT_EQ(c.shown, missing->isVisible());
        if (c.shown) {
            EXPECT_EQ(c.text, textOfInterfaceBuilderShipPanels(missing));
        }
    }
}

TEST_F(ComponentCardTest, DamageModeShowsTheDamageAndItsOverlay) {
    // Undamaged and damaged take different paths: at 0 the text is empty and the overlay hidden,
    // and at 35 the text names the figure and the overlay is scaled to 0.35.
    for (int damage : {0, 35}) {
        SCOPED_TRACE(damage);
        parent->removeAllChildren();
        KVEShipDeckCompartmentModel* installed = component(2);
        installed->setComponentDamage(damage);
        card(installed, false, 0);
        EXPECT_EQ(damage == 0 ? "" : "35% Damage", textOfInterfaceBuilderShipPanels(parent->getChildByTag(211)));
        // Tag 212 is the second price label, which belongs to the install mode. Mode 0 shows no
        // price and does not create it.
        EXPECT_EQ(nullptr, parent->getChildByTag(212));
        CCNode* overlay = parent->getChildByTag(125);
        EXPECT_EQ(damage > 0, overlay->isVisible());
        if (damage > 0) {
            EXPECT_FLOAT_EQ(0.35f, overlay->getScaleY());
        }
    }
    EXPECT_TRUE(sameSize(CCSize(800, 216), parent->getContentSize()));
}

TEST_F(ComponentCardTest, InstallModeShowsThePriceWithItsFactorAndAHiddenRedTwin) {
    KVEShipDeckCompartmentModel* catalogue = component(2);
    catalogue->setInstallCost(1000);
    catalogue->setInstallValue(333);
    card(catalogue, true, 1);
    // Cost and value are added before the factor is applied: (1000 + 333) * 1.5 = 1999.5, cut to
    // 1999. The odd 333 makes the fraction appear, so rounding up would be noticed.
    const std::string expected = std::string("Costs ") + formatMoney(static_cast<int>(1333 * 1.5f));
    EXPECT_EQ(expected, textOfInterfaceBuilderShipPanels(parent->getChildByTag(211)));
    EXPECT_EQ(expected, textOfInterfaceBuilderShipPanels(parent->getChildByTag(212)));
    // The twin carries the same text as the label in view but stays hidden after a build.
    EXPECT_FALSE(parent->getChildByTag(212)->isVisible());
    EXPECT_FALSE(parent->getChildByTag(9987)->isVisible());
    EXPECT_FALSE(parent->getChildByTag(9988)->isVisible());
    // 500 x 340 is the compact layout. The full one is 800 x 216, so positions measured from the
    // top differ between the two.
    EXPECT_TRUE(sameSize(CCSize(500, 340), parent->getContentSize()));
    EXPECT_EQ("30 Mass/Medium", textOfInterfaceBuilderShipPanels(parent->getChildByTag(208)));
}

TEST_F(ComponentCardTest, WeaponCardColoursPipsAndPrefersRadiationOverVoid) {
    KVEShipDeckCompartmentModel* gun = component(4);
    KVEShipWeaponModel* fitted = weapon(3);
    // Both kinds of damage are set, though the card has one row for them. Radiation wins and takes
    // text 4002 with icon 3002, and the void damage gets no row of its own.
    fitted->setRadDamage(10);
    fitted->setVoidDamage(8);
    gun->setWeapon(fitted);
    card(gun, false, 0);
    // Tag 904 is range 3, the weapon's best. The gray pips at ranges 1 and 5 must be visible as
    // well, since on a weapon card gray means a poor range and not a missing one.
    EXPECT_TRUE(showsFrameInterfaceBuilderShipPanels(parent->getChildByTag(904), "ui_combat_rangefinder_ship_red.png"));
    for (int tag : {903, 905}) {
        EXPECT_TRUE(
            showsFrameInterfaceBuilderShipPanels(parent->getChildByTag(tag), "ui_combat_rangefinder_ship_orange.png"))
            << tag;
    }
    for (int tag : {902, 906}) {
        EXPECT_TRUE(
            showsFrameInterfaceBuilderShipPanels(parent->getChildByTag(tag), "ui_combat_rangefinder_ship_gray.png"))
            << tag;
        EXPECT_TRUE(parent->getChildByTag(tag)->isVisible());
    }
    // The node with tag 210 and the range pips take turns: a weapon card hides it and shows the
    // pips, and an engine card does the reverse.
    EXPECT_FALSE(parent->getChildByTag(210)->isVisible());
    // Full layout: fire cost, damage, radiation only.
    EXPECT_EQ("2 RP to Fire", textOfInterfaceBuilderShipPanels(parent->getChildByTag(4000)));
    EXPECT_EQ("5-9 Damage", textOfInterfaceBuilderShipPanels(parent->getChildByTag(4001)));
    EXPECT_EQ("4-10 Radiation Dmg", textOfInterfaceBuilderShipPanels(parent->getChildByTag(4002)));
    EXPECT_TRUE(showsFrameInterfaceBuilderShipPanels(parent->getChildByTag(3002), "icon_prop_rad.png"));
    EXPECT_FALSE(parent->getChildByTag(4003)->isVisible());
    EXPECT_FALSE(parent->getChildByTag(3003)->isVisible());
    EXPECT_TRUE(showsFrameInterfaceBuilderShipPanels(parent->getChildByTag(1002), "icon_prop_gunnery.png"));
}

TEST_F(ComponentCardTest, EngineCardShowsItsFlightFiguresOnly) {
    KVEShipDeckCompartmentModel* drive = component(3);
    KVEShipEngineModel* engine = KVEShipEngineModel::create();
    engine->setShipSpeed(5);
    engine->setShipAgile(3);
    engine->setActionPoints(4);
    engine->setMoveCost(2);
    drive->setEngine(engine);
    card(drive, false, 0);
    // The third row holds two figures, the reactor points and the cost of changing range, in one
    // label with a line break. Three rows are therefore enough for four values.
    const char* texts[] = {"5 Speed", "3 Agility", "4 Reactor Points (RP)\n2 RP to change Range"};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(texts[row], textOfInterfaceBuilderShipPanels(parent->getChildByTag(4000 + row)));
        EXPECT_TRUE(parent->getChildByTag(3000 + row)->isVisible());
    }
    // Icon 3000 + n and text 4000 + n form one row and have to be hidden together, or an icon
    // would stand without its words.
    for (int row : {3, 4}) {
        EXPECT_FALSE(parent->getChildByTag(4000 + row)->isVisible());
        EXPECT_FALSE(parent->getChildByTag(3000 + row)->isVisible());
    }
    for (int tag = 902; tag <= 906; ++tag) {
        EXPECT_FALSE(parent->getChildByTag(tag)->isVisible());
    }
    EXPECT_TRUE(parent->getChildByTag(210)->isVisible());
    EXPECT_TRUE(parent->getChildByTag(1240)->isVisible());  // an engine is locked in place
}

TEST_F(ComponentCardTest, CategoryCardOfAnUnlistedWeaponCategoryKeepsAnEmptyFireCostRow) {
    KVEShipDeckCompartmentModel* category = component(4);
    // Subtype 7 is a weapon category the card has no words for. Its first combat row stays visible
    // with an empty text, where a listed component would have its fire cost.
    category->setSubType(7);
    KVEShipWeaponModel* fitted = weapon(2);
    fitted->setBaseToHitCraft(20);
    category->setWeapon(fitted);
    card(category, false, 1, true);
    EXPECT_TRUE(parent->getChildByTag(4000)->isVisible());
    EXPECT_EQ("", textOfInterfaceBuilderShipPanels(parent->getChildByTag(4000)));
    EXPECT_EQ("", textOfInterfaceBuilderShipPanels(parent->getChildByTag(4003)));
    EXPECT_FALSE(parent->getChildByTag(4001)->isVisible());  // no damage figures for a category
    // A category stands for a group of components and has no price, so this label invites a tap
    // even though mode 1 would otherwise put the cost here.
    EXPECT_EQ("Tap to View", textOfInterfaceBuilderShipPanels(parent->getChildByTag(211)));
    EXPECT_EQ("Adds Ship Ops", textOfInterfaceBuilderShipPanels(parent->getChildByTag(2000)));
}

TEST_F(ComponentCardTest, RatingRowsPickGunneryOrNavigationAndDimEmptyRatings) {
    struct Case {
        int type;
        const char* icon;
        const char* text;
    };
    // Both components get a gunnery rating of 2. Type 26 shows it, while type 1 shows navigation
    // in the same row, which was never set and reads +0.
    const Case cases[] = {{26, "icon_prop_gunnery.png", "+2 Gunnery"},
                          {1, "icon_prop_navigation.png", "+0 Navigation"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        parent->removeAllChildren();
        KVEShipDeckCompartmentModel* shown = component(c.type);
        shown->setSkGunnery(2);
        card(shown, true, 0);
        EXPECT_TRUE(showsFrameInterfaceBuilderShipPanels(parent->getChildByTag(1002), c.icon));
        EXPECT_EQ(c.text, textOfInterfaceBuilderShipPanels(parent->getChildByTag(2002)));
        auto* text = static_cast<CCLabelBMFont*>(parent->getChildByTag(2002));
        // A rating of zero is kept in the row but dimmed to 76, so the rows do not move when a
        // list refills its cards.
        EXPECT_EQ(c.type == 26 ? 255 : 76, text->getOpacity());
        EXPECT_TRUE(samePoint(CCPoint(150, 340 - 110), text->getPosition()));
    }
}

// The rating and combat icons stand beside their texts and below the name:
// none of them is drawn over any text of the card, in either layout, built
// at once or refreshed from another component's card.
TEST_F(ComponentCardTest, RatingAndCombatIconsKeepOffTheCardsTexts) {
    const struct {
        bool compact;
        bool refreshed;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    // This test puts the card on the stage, since the check below looks for crossings within a
    // stage of the default size.
    parent->setPosition(CCPoint(20, 300));
    show(parent);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.compact ? "compact" : "full") + (c.refreshed ? ", refreshed" : ""));
        parent->removeAllChildren();
        // Filling the parent first with another component in the same layout and mode makes the
        // next call a refresh, which reuses these nodes instead of placing new ones.
        if (c.refreshed) card(component(1), c.compact, 2);
        KVEShipDeckCompartmentModel* gun = component(4);
        // The long name, the four ratings and the radiation and craft figures bring out as many
        // texts and icons as possible, so there is plenty for an icon to collide with.
        gun->setComponentName("Standard Autocannon");
        gun->setSkShipOps(1);
        gun->setSkElectronics(1);
        gun->setSkGunnery(2);
        gun->setSkPilot(1);
        KVEShipWeaponModel* fitted = weapon(1);
        fitted->setRadDamage(10);
        fitted->setBaseToHitCraft(25);
        gun->setWeapon(fitted);
        card(gun, c.compact, 2);
        int icons = 0;
        for (int first : {1000, 3000}) {
            for (int tag = first; tag < first + 5; ++tag) {
                engine::CCNode* icon = parent->getChildByTag(tag);
                // Rows the component does not use may be absent or hidden, and neither can cover a
                // text. The count below makes sure that this does not skip nearly all of them.
                if (icon == nullptr || !icon->isVisible()) continue;
                ++icons;
                for (const std::string& fault : layoutcheck::labelsCrossedBy(
                         icon, parent, CCSize(uitest::kDefaultWidth, uitest::kDefaultHeight))) {
                    ADD_FAILURE() << "icon " << tag << " " << fault;
                }
            }
        }
        // Without a minimum the test would also pass on a card that shows no icons at all.
        EXPECT_GE(icons, 8);
    }
}

TEST_F(ComponentCardTest, RefreshReplacesContentsAndRegistersRatingHoversOnce) {
    KVEShipDeckCompartmentModel* first = component(2);
    card(first, false, 1);
    EXPECT_EQ(0, hoverCount(hovers));  // the build makes none
    // Counted after the build, so that the refresh can be shown to reuse the card's nodes and add
    // none, even when it changes from a plain component to a weapon.
    const unsigned int children = parent->getChildrenCount();

    KVEShipDeckCompartmentModel* second = component(4);
    second->setComponentName("Lance");
    second->setWeapon(weapon(5));
    second->setComponentLevel(2);
    second->setSkPilot(3);
    card(second, false, 1);
    // This pointer is used again after the next refresh, which works because a refresh keeps the
    // label and changes only its text and opacity.
    auto* pilot = static_cast<CCLabelBMFont*>(parent->getChildByTag(2003));
    EXPECT_EQ("+3 Pilot", textOfInterfaceBuilderShipPanels(pilot));
    EXPECT_EQ(255, pilot->getOpacity());
    EXPECT_EQ(children, parent->getChildrenCount());
    EXPECT_EQ("Lance", textOfInterfaceBuilderShipPanels(parent->getChildByTag(201)));
    EXPECT_FALSE(parent->getChildByTag(210)->isVisible());
    EXPECT_TRUE(parent->getChildByTag(1243)->isVisible());
    EXPECT_TRUE(showsFrameInterfaceBuilderShipPanels(parent->getChildByTag(906), "ui_combat_rangefinder_ship_red.png"));
    EXPECT_TRUE(
        showsFrameInterfaceBuilderShipPanels(parent->getChildByTag(905), "ui_combat_rangefinder_ship_orange.png"));
    EXPECT_TRUE(parent->getChildByTag(905)->isVisible());
    // The build itself registers none; it is the refresh that registers the icon and the text of
    // each of the four ratings.
    EXPECT_EQ(8, hoverCount(hovers));  // icon and text of four ratings
    EXPECT_EQ("Ship Ops Rating", hoverOfInterfaceBuilderShipPanels(hovers, parent->getChildByTag(1000))->getTitle());

    // The hovers are dropped before each further refresh of the card. The call then registers
    // eight again, where hovers left behind would have made sixteen.
    hovers->removeHoverGroup(1);
    card(first, false, 1);
    EXPECT_EQ(8, hoverCount(hovers));
    EXPECT_EQ("Relay", textOfInterfaceBuilderShipPanels(parent->getChildByTag(201)));
    // The level mark and the range pips came with the weapon. Going back to the plain component
    // has to hide them again, as the nodes themselves stay on the card.
    EXPECT_FALSE(parent->getChildByTag(1243)->isVisible());
    EXPECT_FALSE(parent->getChildByTag(905)->isVisible());
    EXPECT_EQ(76, pilot->getOpacity());
}

TEST_F(ComponentCardTest, DescriptionJoinsEffectTextDescriptionAndStats) {
    KVEShipDeckCompartmentModel* plain = component(2);
    plain->setComponentDesc("Bunks and lockers");
    card(plain, false, 0);
    // The stats come from the model, whose text may be empty. Then the description stands alone,
    // without a "; " that leads to nothing.
    const std::string stats = plain->effectText();
    EXPECT_EQ(stats.empty() ? "Bunks and lockers" : "Bunks and lockers; " + stats,
              textOfInterfaceBuilderShipPanels(parent->getChildByTag(202)));
}

// A description that ends its own sentence is followed by the stats after a
// space, never by "; " behind its full stop.
TEST_F(ComponentCardTest, ADescriptionEndingItsSentenceTakesNoSemicolonBeforeTheStats) {
    const struct {
        const char* description;
        const char* shown;
    } cases[] = {
        {"Bunks for the ship's officers.", "Bunks for the ship's officers. Quarters for 2 Officers"},
        {"Bunks for the ship's officers", "Bunks for the ship's officers; Quarters for 2 Officers"},
        {"Who sleeps here?", "Who sleeps here? Quarters for 2 Officers"},
        {"", "Quarters for 2 Officers"},
    };
    // A full stop or a question mark counts as the end of a sentence and is followed by a space,
    // and a description without one gets "; ". An empty description adds no separator at all, so
    // the stats come first.
    for (const auto& c : cases) {
        KVEShipDeckCompartmentModel* quarters = component(6);
        // Room for two officers is what gives the stats their "Quarters for 2 Officers", so that
        // there is always something to join to the description.
        quarters->setHoldsOfficer(2);
        quarters->setComponentDesc(c.description);
        parent->removeAllChildren();
        card(quarters, false, 0);
        EXPECT_EQ(textOfInterfaceBuilderShipPanels(parent->getChildByTag(202)), c.shown) << c.description;
    }
}

}  // namespace
