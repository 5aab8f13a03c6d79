// The crew combat hover over fighters of a test battle: the role line of
// xeno kinds, the targeting key of each side's slots, which effects and
// traits it lists and in which column, the box's height rule, a fresh build
// at every show and a fighter gone from the fight.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdviceStage.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCNode.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/advice/KVHoverCrew.h"
#include "game/advice/KVHoverCrewFighter.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "tests/support/NodeSearch.h"
#include "ui/widgets/KVELinearLayerColumns.h"

namespace {

// A fighter on the test battlefield: a node holding its crew member.
class TestFighterSprite : public engine::CCNode, public KVHoverCrewFighter {
public:
    // The sprite takes its own reference to the member with retain, which the destructor gives
    // back, so the model lives at least as long as the sprite does. The sprite itself leaves here
    // autoreleased: a caller that wants to keep it must hand it to an owner, as addFighter does
    // with the side dictionary.
    static TestFighterSprite* create(KVEGameCharacterModel* member) {
        auto* sprite = new TestFighterSprite();
        sprite->init();
        sprite->member = member;
        member->retain();
        sprite->autorelease();
        return sprite;
    }
    ~TestFighterSprite() override { member->release(); }
    KVEGameCharacterModel* getCharacter() override { return member; }

    KVEGameCharacterModel* member = nullptr;  // retained
};

// In these tests type 6 stands for a trait and type 2 for a plain effect. The id is what a trait
// row refers to through setCharacterEffectId.
KVEEffectModel* testEffect(int id, int type, const std::string& name) {
    KVEEffectModel* effect = KVEEffectModel::create();
    effect->setId(id);
    effect->setEffectType(type);
    effect->setEffectName(name);
    return effect;
}

// Holds the fighters of one fight in a dictionary keyed by slot, the same key a hover is created
// with. Tests fill it with addFighter, then call showHover and read the labels found under the
// hover.
class KVHoverCrewTest : public AdviceStage {
protected:
    void SetUp() override {
        // A fatal failure inside openAt returns from openAt alone; this macro makes SetUp stop
        // too.
        ASSERT_NO_FATAL_FAILURE(openAt(1600, 900));
        side = engine::CCDictionary::create();
        // The dictionary comes autoreleased, so without this reference it could be gone once a
        // frame empties the pool.
        side->retain();
    }
    void TearDown() override {
        // gtest runs TearDown even after SetUp failed, and then side is still null.
        if (side) side->release();
        AdviceStage::TearDown();
    }

    // A fighter of the player's side (or the other) in the slot.
    KVEGameCharacterModel* addFighter(int slot, bool playerSide, int kind = 1) {
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        member->setDisplayName("Tamsin Roe");
        member->setLevel(4);
        member->setSlot(slot);
        // -1 marks the player's own side here; 7 stands for another side, as 3 does in the hotkey
        // test.
        member->setCharacterPlayerId(playerSide ? -1 : 7);
        member->setCharacterId(kind);
        // The tests look for 12 and 40 in the label texts, as in "12 Initiative" and "HP (40/", so
        // a change here must be carried over to them.
        member->setInitScore(12);
        member->setHealth(40);
        member->setSpirit(55);
        // Both lists must exist before a test adds to them through getEffects and getTraits.
        member->setEffects(engine::CCArray::create());
        member->setTraits(engine::CCArray::create());
        side->setObjectForIntKey(TestFighterSprite::create(member), slot);
        return member;
    }

    // Returns null if no hover could be created. A hover that is returned may still be hidden,
    // because setVisible(true) refuses to show when the slot has no fighter.
    KVHoverCrew* showHover(int key) {
        KVHoverCrew* hover = KVHoverCrew::create(side, key, keyNames);
        if (!hover) return nullptr;
        director->getRunningScene()->addChildKeepZ(hover);
        hover->setVisible(true);
        return hover;
    }

    static std::vector<std::string> texts(KVHoverCrew* hover) { return labelTextsUnder(hover); }

    // Matches a whole label, not a part of one; a test that knows just the end of a text has to
    // search for itself.
    static bool lists(KVHoverCrew* hover, const std::string& text) {
        const std::vector<std::string> all = texts(hover);
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    engine::CCDictionary* side = nullptr;  // retained
    // 6047 has no name, which gives the hotkey test its case of a slot whose key is unnamed.
    std::map<int, std::string> keyNames = {{6045, "Z"}, {6046, "X"}, {6048, "V"}};
};

}  // namespace

TEST_F(KVHoverCrewTest, TheRoleLineOfPeopleAndXenos) {
    addFighter(0, true, 1);
    addFighter(1, false, 3);
    addFighter(2, false, 6);
    KVHoverCrew* person = showHover(0);
    ASSERT_NE(person, nullptr);
    EXPECT_TRUE(person->isVisible());
    EXPECT_TRUE(lists(person, "Tamsin Roe (Level 4)"));
    bool roleWithText = false;
    for (const std::string& text : texts(person)) {
        // The suffix is 19 characters long. The size check keeps size() - 19 from wrapping: for an
        // 18-character text it would become npos, equal to what rfind returns when it finds
        // nothing, and the text would count as a match.
        roleWithText = roleWithText || (text.size() > 18 && text.rfind(" with 12 Initiative") == text.size() - 19);
    }
    EXPECT_TRUE(roleWithText) << ::testing::PrintToString(texts(person));
    for (int key : {1, 2}) {
        KVHoverCrew* xeno = showHover(key);
        ASSERT_NE(xeno, nullptr);
        // For kinds 3 and 6 the initiative is the whole label, with no role in front of it.
        EXPECT_TRUE(lists(xeno, "12 Initiative")) << key;
    }
}

// The expected keys run in opposite directions: the player's slots 0, 1 and 3 take 6045, 6046 and
// 6048, while the other side's slots 0 and 2 take 6048 and 6046. An unnamed key leaves the prefix
// with its trailing space, and slot 4 gives no line at all.
TEST_F(KVHoverCrewTest, EachSlotHasItsSidesTargetingKey) {
    const struct {
        int slot;
        bool playerSide;
        const char* line;
    } cases[] = {
        {0, true, "Targeting Hotkey Z"},
        {1, true, "Targeting Hotkey X"},
        {3, true, "Targeting Hotkey V"},
        {0, false, "Targeting Hotkey V"},
        {2, false, "Targeting Hotkey X"},
        {2, true, "Targeting Hotkey "},
        {4, true, ""},
    };
    // The side is empty here, yet create succeeds; hotkeyLine works from the model it is given.
    KVHoverCrew* hover = KVHoverCrew::create(side, 0, keyNames);
    ASSERT_NE(hover, nullptr);
    for (const auto& c : cases) {
        KVEGameCharacterModel* fighter = KVEGameCharacterModel::create();
        fighter->setSlot(c.slot);
        fighter->setCharacterPlayerId(c.playerSide ? -1 : 3);
        EXPECT_EQ(hover->hotkeyLine(*fighter), c.line) << c.slot << " " << c.playerSide;
    }
}

TEST_F(KVHoverCrewTest, TraitsStayHiddenUntilKnownAndNeverShowForTheEnemy) {
    for (bool playerSide : {true, false}) {
        side->removeAllObjects();
        KVEGameCharacterModel* fighter = addFighter(0, playerSide);
        fighter->getEffects()->addObject(testEffect(11, 6, "Known Trait"));
        fighter->getEffects()->addObject(testEffect(12, 6, "Secret Trait"));
        fighter->getEffects()->addObject(testEffect(13, 2, "Electrical Fire"));
        fighter->getEffects()->addObject(testEffect(14, 6, "Trait Without Row"));
        // Effect 11 is known, 12 is not, and 14 gets no row. The first entry spells out the pair
        // type because the list's type cannot be deduced from a bare {12, 0}.
        for (const auto& row : {std::pair<int, int>{11, 1}, {12, 0}}) {
            KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
            trait->setCharacterEffectId(row.first);
            trait->setCharacterKnows(row.second);
            fighter->getTraits()->addObject(trait);
        }
        KVHoverCrew* hover = showHover(0);
        ASSERT_NE(hover, nullptr);
        EXPECT_TRUE(lists(hover, "Active Effects and Traits"));
        EXPECT_EQ(lists(hover, "Known Trait"), playerSide);
        EXPECT_FALSE(lists(hover, "Secret Trait"));
        EXPECT_TRUE(lists(hover, "Electrical Fire")) << "a plain effect shows on both sides";
        // A missing row does not hide a trait on the player's side; a row that says 0 does.
        EXPECT_EQ(lists(hover, "Trait Without Row"), playerSide);
    }
}

TEST_F(KVHoverCrewTest, NoEffectsSaysSoAndKeepsTheBoxShort) {
    addFighter(0, true);
    KVHoverCrew* hover = showHover(0);
    ASSERT_NE(hover, nullptr);
    EXPECT_TRUE(lists(hover, "No Buffing or Crippling Effects active"));
    EXPECT_FALSE(lists(hover, "Active Effects and Traits"));
    auto* box = findDescendant<engine::extension::CCScale9Sprite>(hover);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize().width, 940);
    auto* layout = findDescendant<KVELinearLayerColumns>(box);
    ASSERT_NE(layout, nullptr);
    const int height = std::max(layout->getHeight(), layout->getTotalHeight());
    // Both branches leave 20 between the layout's y and the top of the box. A height of 120 gives
    // a box of 160 with the layout at 140, and 121 gives 161 and 141.
    if (height < 121) {
        EXPECT_EQ(box->getContentSize().height, 160);
        EXPECT_EQ(layout->getPositionY(), 140);
    } else {
        EXPECT_EQ(box->getContentSize().height, height + 40);
        EXPECT_EQ(layout->getPositionY(), height + 20);
    }
}

// The header's job icon and faction banner stand apart, for a person and a
// xeno kind: the icon covered most of the banner.
TEST_F(KVHoverCrewTest, TheJobIconLeavesTheBannerInSight) {
    addFighter(0, true, 1);
    addFighter(1, false, 3);
    for (int key : {0, 1}) {
        KVHoverCrew* hover = showHover(key);
        ASSERT_NE(hover, nullptr);
        engine::CCLabelBMFont* title = findLabel(hover, "Tamsin Roe (Level 4)");
        ASSERT_NE(title, nullptr) << key;
        // Both pictures are direct children of the title's parent, so their bounding boxes share
        // one coordinate space and can be compared.
        const std::vector<engine::CCSprite*> pictures = childrenOf<engine::CCSprite>(title->getParent());
        ASSERT_EQ(pictures.size(), 2u) << key << ": the banner and the job icon";
        EXPECT_FALSE(pictures[0]->boundingBox().intersectsRect(pictures[1]->boundingBox()))
            << key << ": " << pictures[0]->boundingBox().getMinX() << ".." << pictures[0]->boundingBox().getMaxX()
            << " and " << pictures[1]->boundingBox().getMinX() << ".." << pictures[1]->boundingBox().getMaxX();
    }
}

TEST_F(KVHoverCrewTest, ShownEffectsFillTheColumnsInTurn) {
    KVEGameCharacterModel* fighter = addFighter(0, false);
    fighter->getEffects()->addObject(testEffect(21, 2, "First"));
    // The hidden trait must not use up a column. If it did, "Second" would land in column 1 and
    // "Third" in column 2.
    fighter->getEffects()->addObject(testEffect(22, 6, "Hidden Enemy Trait"));
    fighter->getEffects()->addObject(testEffect(23, 2, "Second"));
    fighter->getEffects()->addObject(testEffect(24, 2, "Third"));
    KVHoverCrew* hover = showHover(0);
    ASSERT_NE(hover, nullptr);
    auto* layout = findDescendant<KVELinearLayerColumns>(hover);
    ASSERT_NE(layout, nullptr);
    std::map<std::string, engine::CCPoint> rows;
    engine::CCArray* cells = layout->getNodes();
    for (unsigned int i = 0; i < cells->count(); ++i) {
        auto* cell = static_cast<engine::CCNode*>(cells->objectAtIndex(i));
        for (const std::string& text : labelTextsUnder(cell)) rows[text] = cell->getPosition();
    }
    // Checked first because rows[...] inserts a default point for a missing name, and two such
    // points would compare equal.
    ASSERT_EQ(rows.count("First") + rows.count("Second") + rows.count("Third"), 3u);
    EXPECT_EQ(rows["First"].x, rows["Third"].x) << "the third row goes back to column 1";
    EXPECT_GT(rows["Second"].x, rows["First"].x);
    EXPECT_LT(rows["Third"].y, rows["First"].y) << "under the first";
    // Above 120 the box follows its content, which the height + 40 below relies on.
    EXPECT_GT(layout->getTotalHeight(), 120);
    auto* box = findDescendant<engine::extension::CCScale9Sprite>(hover);
    EXPECT_EQ(box->getContentSize().height, std::max(layout->getHeight(), layout->getTotalHeight()) + 40);
}

TEST_F(KVHoverCrewTest, EveryShowReadsTheLiveFighter) {
    KVEGameCharacterModel* fighter = addFighter(0, true);
    KVHoverCrew* hover = showHover(0);
    ASSERT_NE(hover, nullptr);
    const std::string before = "HP (40/" + std::to_string(fighter->getMaxHealth()) + ")";
    EXPECT_TRUE(lists(hover, before)) << ::testing::PrintToString(texts(hover));
    fighter->setHealth(25);
    hover->setVisible(false);
    EXPECT_TRUE(lists(hover, before)) << "a hide keeps the old box";
    hover->setVisible(true);
    EXPECT_TRUE(lists(hover, "HP (25/" + std::to_string(fighter->getMaxHealth()) + ")"));
    EXPECT_FALSE(lists(hover, before));

    // The dictionary held the sprite, and the sprite held the member, so the fighter pointer must
    // not be used after this.
    side->removeObjectForIntKey(0);
    hover->setVisible(true);
    EXPECT_FALSE(hover->isVisible()) << "a fighter gone from the fight leaves the hover hidden";
    // Slot 3 never had a fighter: the hover is still created, but showing it leaves it hidden.
    KVHoverCrew* stray = showHover(3);
    ASSERT_NE(stray, nullptr);
    EXPECT_FALSE(stray->isVisible());
}
