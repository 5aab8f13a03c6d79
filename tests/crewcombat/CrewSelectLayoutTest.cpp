// The layout check (engine/layoutcheck/LayoutCheck.h) over the crew selection at
// the desktop, phone and tablet design sizes: opened by the combat router,
// once as it comes up, once with two members on their cards and once with
// the selected member's detail pane. Its texts must stay apart, inside the
// window and their boxes; a picture of each is kept for a look by eye.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CrewSelectStage.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "engine/extensions/CCTableView.h"
#include "game/crew/KVCrewGridCell.h"
#include "engine/CCArray.h"
#include "ui/lists/KVEGridViewDataSource.h"
#include "models/GameRandom.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "engine/layoutcheck/TapReach.h"
#include "tests/support/StageScreenshot.h"

namespace {

class CrewSelectLayoutTest : public CrewSelectStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    void SetUp() override {
        const layoutcheck::DesignSize& size = GetParam();
        ASSERT_NO_FATAL_FAILURE(openSelectGame(size.width, size.height, size.name));
    }

    void checkAndShoot(engine::CCNode* screen, const std::string& name) {
        const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(screen, windowSize());
        EXPECT_TRUE(faults.empty()) << name << " at " << GetParam().name << ":\n  " << ::testing::PrintToString(faults);
        const layoutcheck::DesignSize& design = GetParam();
        const std::string shot =
            std::string(KELVARI_SCREENSHOT_DIR) + "/crewselect_" + name + "_" + design.name + ".png";
        EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(design.width), static_cast<int>(design.height), [this] {
            frames(1);
        })) << shot;
    }
};

std::string selectSizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

TEST_P(CrewSelectLayoutTest, TheScreenKeepsItsTextsApart) {
    setRandomSeed(5);
    KVCombatCrewSelect* screen = openSelection(1);
    ASSERT_NE(screen, nullptr);
    advance(1.0f);
    checkAndShoot(screen, "start");
    screen->toggleRowMember(0);
    screen->toggleRowMember(1);
    advance(1.0f);
    checkAndShoot(screen, "team");
    // Unpinned, the selected member's detail pane takes the cards' place.
    screen->onPinTapped(nullptr);
    advance(1.5f);
    checkAndShoot(screen, "pane");
}

// The screen ends only in the fight: what the player sees says there is no
// way back, whole and inside the window, at every size.
TEST_P(CrewSelectLayoutTest, TheScreenSaysThereIsNoWayBack) {
    setRandomSeed(5);
    KVCombatCrewSelect* screen = openSelection(1);
    ASSERT_NE(screen, nullptr);
    advance(1.0f);
    const engine::CCSize window = windowSize();
    bool said = false;
    for (const layoutcheck::PlacedLabel& placed : layoutcheck::placedLabels(screen, window)) {
        if (placed.text.find("There is no way back from this fight") == std::string::npos) continue;
        said = true;
        EXPECT_TRUE(placed.box.getMinX() >= 0 && placed.box.getMaxX() <= window.width && placed.box.getMinY() >= 0 &&
                    placed.box.getMaxY() <= window.height)
            << "the line stays inside the window at " << GetParam().name;
        EXPECT_TRUE(placed.cutBy.equals(engine::CCRect())) << "the line is whole at " << GetParam().name;
    }
    EXPECT_TRUE(said) << "a drawn line says there is no way back at " << GetParam().name;
}

// Every row's name stays right of its portrait: a long name shrinks rather
// than running over the face.
TEST_P(CrewSelectLayoutTest, RowNamesKeepClearOfThePortraits) {
    setRandomSeed(5);
    KVCombatCrewSelect* screen = openSelection(1);
    ASSERT_NE(screen, nullptr);
    advance(1.0f);
    engine::extension::CCTableView* table = screen->getTableView();
    ASSERT_NE(table, nullptr);
    engine::CCArray* cells = table->getContainer()->getChildren();
    ASSERT_NE(cells, nullptr);
    int checked = 0;
    for (unsigned int i = 0; i < cells->count(); ++i) {
        auto* cell = static_cast<engine::CCNode*>(cells->objectAtIndex(i));
        engine::CCNode* card = cell->getChildByTag(kKVEGridItemTagBase);
        if (card == nullptr) {
            continue;
        }
        auto* name = dynamic_cast<engine::CCLabelBMFont*>(card->getChildByTag(KVCrewCellName));
        engine::CCNode* portrait = card->getChildByTag(KVCrewCellPortrait);
        if (name == nullptr || portrait == nullptr || !name->isVisible()) {
            continue;
        }
        const float portraitRight =
            portrait->convertToWorldSpace(engine::CCPoint(portrait->getContentSize().width, 0)).x;
        const float nameLeft = name->convertToWorldSpace(engine::CCPoint(0, 0)).x;
        EXPECT_GE(nameLeft, portraitRight) << name->getString() << " at " << GetParam().name;
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no crew row shows a name and a portrait";
}

// The row portraits of the selection opened now, by the name on each row.
std::vector<std::pair<std::string, engine::CCSprite*>> rowPortraits(KVCombatCrewSelect* screen) {
    std::vector<std::pair<std::string, engine::CCSprite*>> portraits;
    engine::CCArray* cells = screen->getTableView()->getContainer()->getChildren();
    for (unsigned int i = 0; cells != nullptr && i < cells->count(); ++i) {
        engine::CCNode* card =
            static_cast<engine::CCNode*>(cells->objectAtIndex(i))->getChildByTag(kKVEGridItemTagBase);
        auto* portrait =
            card != nullptr ? dynamic_cast<engine::CCSprite*>(card->getChildByTag(KVCrewCellPortrait)) : nullptr;
        auto* name =
            card != nullptr ? dynamic_cast<engine::CCLabelBMFont*>(card->getChildByTag(KVCrewCellName)) : nullptr;
        if (portrait != nullptr && name != nullptr) portraits.emplace_back(name->getString(), portrait);
    }
    return portraits;
}

// A sprite drawn from a picture, not the engine's 2 x 2 white stand-in for
// a missing one (drawn at the layer's size, a white square).
bool drawnFromAPicture(engine::CCSprite* sprite) {
    return sprite->getTexture() != nullptr && sprite->getTexture()->getContentSize().width > 2;
}

// Every row's portrait is drawn from its pictures: the outfit and each layer
// over it. The launched crew wear the looks a player's crew are dealt.
TEST_P(CrewSelectLayoutTest, RowPortraitsAreDrawnFromTheirArt) {
    setRandomSeed(5);
    KVCombatCrewSelect* screen = openSelection(1);
    ASSERT_NE(screen, nullptr);
    advance(1.0f);
    const auto portraits = rowPortraits(screen);
    ASSERT_FALSE(portraits.empty()) << "no crew row shows a portrait";
    engine::CCTexture2D* clearFiller =
        engine::CCTextureCache::sharedTextureCache()->addImage("characters/crew_outfit_overchest_empty.png");
    for (const auto& [who, portrait] : portraits) {
        EXPECT_TRUE(drawnFromAPicture(portrait) && portrait->getTexture() != clearFiller) << who << "'s outfit";
        engine::CCArray* layers = portrait->getChildren();
        for (unsigned int j = 0; layers != nullptr && j < layers->count(); ++j) {
            auto* layer = dynamic_cast<engine::CCSprite*>(layers->objectAtIndex(j));
            EXPECT_TRUE(layer == nullptr || drawnFromAPicture(layer)) << who << "'s layer " << j;
        }
    }
}

// An outfit the package has no picture for (a save's look from elsewhere)
// leaves the face on a clear layer, not on a white square.
TEST_P(CrewSelectLayoutTest, AnOutfitWithoutAPictureDrawsNoWhiteSquare) {
    setRandomSeed(5);
    for (KVEGameCharacterModel* member : crewMembers()) {
        member->setCrewSkinId(member->isMale() ? 7 : 107);
    }
    KVCombatCrewSelect* screen = openSelection(1);
    ASSERT_NE(screen, nullptr);
    advance(1.0f);
    const auto portraits = rowPortraits(screen);
    ASSERT_FALSE(portraits.empty()) << "no crew row shows a portrait";
    for (const auto& [who, portrait] : portraits) {
        EXPECT_TRUE(drawnFromAPicture(portrait)) << who;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CrewSelectLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()), selectSizeName);

}  // namespace
