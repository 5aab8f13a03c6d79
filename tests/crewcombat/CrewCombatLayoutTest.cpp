// The layout check (engine/layoutcheck/LayoutCheck.h) over the crew combat
// screen at the desktop, phone and tablet design sizes: opened by the
// combat router for a three-against-three fight, once as it comes up and
// once on our first fighter's turn with its talents and the log panel
// shown, and once with a talent aimed and a talent's info panel open, by a
// press and by a second press. Its texts must stay apart, inside the window
// and their boxes, the frames over the fighters clear of their names, and
// the grid background covers the whole window; a picture of each is kept
// for a look by eye.
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewFightStage.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/CCTextureCache.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "models/GameRandom.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "tests/support/NodeSearch.h"
#include "engine/layoutcheck/TapReach.h"
#include "tests/support/StageScreenshot.h"

namespace {

class CrewCombatLayoutTest : public CrewFightStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    void SetUp() override {
        const layoutcheck::DesignSize& size = GetParam();
        ASSERT_NO_FATAL_FAILURE(openCrewGame(size.width, size.height, size.name));
    }

    // Four of ours against four raiders, the same draws every time.
    KVCombatCrew* openFourAgainstFour() {
        setRandomSeed(3);
        addCrewFight(4, 4, 1);
        return openCrewFight();
    }

    // The fight's fighters, ours and theirs, each a fighter's figure.
    void fightersOf(KVCombatCrew* screen, std::vector<KVCombatCharacterSprite*>& figures) {
        engine::CCArray* fighters = screen->getFighters();
        ASSERT_NE(fighters, nullptr);
        for (unsigned int i = 0; i < fighters->count(); ++i) {
            auto* figure = dynamic_cast<KVCombatCharacterSprite*>(fighters->objectAtIndex(i));
            ASSERT_NE(figure, nullptr);
            figures.push_back(figure);
        }
    }

    // Our first turn: the fight waits for the player.
    void waitForOurTurn(KVCombatCrew* screen) {
        for (int i = 0; i < 80 && (screen->isBusy() || !screen->getQueues().isEmpty()); ++i) {
            advance(0.5f);
        }
    }

    // The check's outline rule holds that the frames laid over the fighters
    // (the mark of whose turn it is, the target cells) run through none of
    // the names in their stat boxes.
    void checkAndShoot(engine::CCNode* screen, const std::string& name) {
        const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(screen, windowSize());
        EXPECT_TRUE(faults.empty()) << name << " at " << GetParam().name << ":\n  " << ::testing::PrintToString(faults);
        const layoutcheck::DesignSize& design = GetParam();
        const std::string shot =
            std::string(KELVARI_SCREENSHOT_DIR) + "/crewcombat_" + name + "_" + design.name + ".png";
        EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(design.width), static_cast<int>(design.height), [this] {
            frames(1);
        })) << shot;
    }
};

std::string crewSizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

TEST_P(CrewCombatLayoutTest, TheScreenKeepsItsTextsApart) {
    setRandomSeed(3);
    addCrewFight(3, 3, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    engine::CCTexture2D* grid = engine::CCTextureCache::sharedTextureCache()->addImage("tiles/scene_bg_grid.png");
    int grids = 0;
    for (engine::CCSprite* child : childrenOf<engine::CCSprite>(screen)) {
        if (child->getTexture() == grid) {
            ++grids;
            const engine::CCRect box = layoutcheck::worldBox(child);
            EXPECT_TRUE(box.equals(engine::CCRect(0, 0, windowSize().width, windowSize().height)))
                << "the grid background lies at (" << box.origin.x << ", " << box.origin.y << ")";
        }
    }
    EXPECT_EQ(grids, 1) << "one grid background behind the fight";
    checkAndShoot(screen, "start");
    // Our first turn: the fighter's talents wait for the player.
    for (int i = 0; i < 80; ++i) {
        KVCombatCharacterSprite* acting = screen->getCurrentFighter();
        if (acting != nullptr && acting->getSide() == -1 && !screen->isBusy() && screen->getQueues().isEmpty()) {
            break;
        }
        advance(0.5f);
    }
    ASSERT_NE(screen->getCurrentFighter(), nullptr);
    screen->toggleLogPanel(nullptr);
    advance(0.5f);
    checkAndShoot(screen, "turn");
    // A talent chosen by its key, its cells lit and its cost shown, and the
    // info panel of another pressed in the grid.
    screen->toggleLogPanel(nullptr);
    pressKey('2');
    screen->onTalentPressed(1, engine::CCPoint(screen->getContentSize().width / 3, 160));
    advance(0.5f);
    checkAndShoot(screen, "aim");
    // The same panel by a second press, open until a tap.
    screen->hideTalentInfo();
    screen->onTalentAltPressed(1);
    advance(0.5f);
    checkAndShoot(screen, "alt");
}

// Each fighter's hover, opened by a tap on his cell, and a talent's name
// over him stay whole in the window at every place of both lines: on a
// narrow window the wide hover of a fighter near the middle opened past the
// edge it faced, and a name over the outermost fighters ran off the edges.
TEST_P(CrewCombatLayoutTest, AFightersHoverAndTheNameOverHimStayInTheWindow) {
    KVCombatCrew* screen = openFourAgainstFour();
    ASSERT_NE(screen, nullptr);
    advance(0.5f);
    std::vector<KVCombatCharacterSprite*> figures;
    ASSERT_NO_FATAL_FAILURE(fightersOf(screen, figures));
    for (KVCombatCharacterSprite* figure : figures) {
        const std::string place = std::to_string(figure->getSide() + 1) + "_" + std::to_string(figure->getSlot());
        screen->showFighterHover(figure, figure->getSide());
        advance(0.3f);
        checkAndShoot(screen, "hover_" + place);
        screen->closePopup(nullptr);
        screen->showFloatingText("Coordinated Boarding Assault", figure->overHead(), kKVFontBodyGold);
        advance(0.3f);
        checkAndShoot(screen, "name_over_" + place);
        advance(2.5f);  // the name fades out
    }
}

// A note over the fighters ("Miss", a talent's name) stands under the hover
// the pointer rests on: it was drawn across the hover's title.
TEST_P(CrewCombatLayoutTest, ANoteOverTheFightersStandsUnderThePointersHover) {
    KVCombatCrew* screen = openFourAgainstFour();
    ASSERT_NE(screen, nullptr);
    waitForOurTurn(screen);
    auto* figure = dynamic_cast<KVCombatCharacterSprite*>(screen->getFighters()->objectAtIndex(0));
    ASSERT_NE(figure, nullptr);
    hover(worldCentre(figure));
    advance(0.3f);
    engine::CCNode* shown = screen->getHoverLayer()->getShownHover();
    ASSERT_NE(shown, nullptr) << "the pointer on a fighter opens his hover";
    auto* title = findDescendant<engine::CCLabelBMFont>(shown);
    ASSERT_NE(title, nullptr) << "the hover has a title";
    screen->showFloatingText("Miss", worldCentre(title), kKVFontNumbersRed);
    advance(0.3f);
    checkAndShoot(screen, "note_under_hover");
}

// The turn's toast ("Grace Marquette, Acting on Initiative 18") over fighters who
// carry effects leaves their icons over the cells in sight: on a phone the
// toast's box hid the icons over the middle fighters.
TEST_P(CrewCombatLayoutTest, TheTurnsToastLeavesTheEffectIconsInSight) {
    KVCombatCrew* screen = openFourAgainstFour();
    ASSERT_NE(screen, nullptr);
    advance(0.5f);
    std::vector<KVCombatCharacterSprite*> figures;
    ASSERT_NO_FATAL_FAILURE(fightersOf(screen, figures));
    for (KVCombatCharacterSprite* figure : figures) {
        KVEEffectModel* effect = KVEEffectModel::create();
        effect->setEffectType(1);
        effect->setEffectName("Burning");
        effect->setPngPath("effect_burning.png");
        engine::CCArray* effects = engine::CCArray::create();
        effects->addObject(effect);
        figure->getMember()->setEffects(effects);
        screen->refreshEffectsPanel(figure);
    }
    screen->showCombatToast("Veronica von Crotte", "Acting on Initiative 18");
    advance(1.0f);
    checkAndShoot(screen, "toast_over_effects");
}

// The pointer resting anywhere on a fighter's place opens his hover clear of
// the names in every stat box and of the turn's toast: opened beside the
// pointer, its edge ran through the name of a fighter beside him ("Raider 3"
// on a phone).
TEST_P(CrewCombatLayoutTest, APointersFighterHoverCutsNoName) {
    KVCombatCrew* screen = openFourAgainstFour();
    ASSERT_NE(screen, nullptr);
    waitForOurTurn(screen);
    const engine::CCSize frame = screen->fighterFrameSize();
    const struct {
        float across, up;  // from the frame's centre, in halves of its size
    } rests[] = {{0, 0}, {-0.9f, -0.9f}, {0.9f, 0.5f}};
    std::vector<KVCombatCharacterSprite*> figures;
    ASSERT_NO_FATAL_FAILURE(fightersOf(screen, figures));
    for (std::size_t i = 0; i < figures.size(); ++i) {
        KVCombatCharacterSprite* figure = figures[i];
        const engine::CCPoint centre = screen->fighterFrameCentre(figure->getSide(), figure->getSlot());
        // The turn's toast at the top, with its fighter's name, stands clear
        // of the hover too.
        screen->toast("Grace Marquette", "Acting on Initiative 16");
        for (const auto& rest : rests) {
            const engine::CCPoint at(centre.x + rest.across * frame.width / 2, centre.y + rest.up * frame.height / 2);
            hover(screen->convertToWorldSpace(at));
            advance(0.3f);
            ASSERT_NE(screen->getHoverLayer()->getShownHover(), nullptr) << "the pointer on a fighter opens his hover";
            const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(screen, windowSize());
            if (!faults.empty()) {
                checkAndShoot(screen, "pointer_hover_" + std::to_string(i));
                return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CrewCombatLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()), crewSizeName);

}  // namespace
