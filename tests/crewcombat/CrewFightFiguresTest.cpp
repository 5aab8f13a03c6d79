// The fighters' figures on the crew combat screen: the health and morale
// bars and the hovers of their stat boxes, the fades between their animations and their staggered first
// stands, and frames drawn only where the breathing figures moved that
// show what a whole frame would.
#include <GLES2/gl2.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CrewFightStage.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spAnimation.h"
#include "platform/skeleton/spAnimationState.h"
#include "platform/skeleton/spAnimationStateData.h"
#include "platform/skeleton/spSkeletonData.h"
#include "platform/skeleton/spTrackEntry.h"
#include "tests/support/NodeSearch.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"

namespace {

// The size of the stage's GL context, so that the whole window can be read.
constexpr float kWindowWidth = 1024;
constexpr float kWindowHeight = 768;

class CrewFightFiguresTest : public CrewFightStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCrewGame(kWindowWidth, kWindowHeight, nullptr)); }

    static std::vector<KVCombatCharacterSprite*> figures(KVCombatCrew* screen) {
        std::vector<KVCombatCharacterSprite*> all;
        engine::CCArray* fighters = screen->getFighters();
        for (unsigned int i = 0; i < fighters->count(); ++i) {
            all.push_back(static_cast<KVCombatCharacterSprite*>(fighters->objectAtIndex(i)));
        }
        return all;
    }

    static bool isPerson(KVCombatCharacterSprite* figure) {
        const int kind = figure->getMember()->getCharacterId();
        return figure->getFigure() != nullptr && (kind < 3 || kind > 6);
    }

    static std::vector<unsigned char> window() {
        std::vector<unsigned char> pixels(static_cast<size_t>(kWindowWidth * kWindowHeight * 4));
        glReadPixels(0, 0, static_cast<int>(kWindowWidth), static_cast<int>(kWindowHeight), GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.data());
        return pixels;
    }
};

bool isWithin(engine::CCNode* node, engine::CCNode* ancestor) {
    for (; node != nullptr; node = node->getParent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

// Each fighter's initiative, deflection and piercing icons carry what they
// mean, in the hover group of the fighter's id, and a pointer resting on
// one shows it.
TEST_F(CrewFightFiguresTest, EachStatIconSaysWhatItMeans) {
    addCrewFight(2, 2, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    screen->getQueues().clear();  // the fight waits: nothing hides the hovers again
    advance(3.5f);                // the opening hold hides them
    KVXHoverLayer* hovers = screen->getHoverLayer();
    const std::set<std::string> meanings = {"Initiative Score", "Deflection", "Piercing"};
    for (KVCombatCharacterSprite* figure : figures(screen)) {
        std::set<std::string> titles;
        engine::CCNode* initiativeIcon = nullptr;
        for (unsigned int i = 0; i < hovers->getTargets()->count(); ++i) {
            auto* target = static_cast<engine::CCNode*>(hovers->getTargets()->objectAtIndex(i));
            auto* popup = dynamic_cast<KVHover*>(hovers->getHovers()->objectAtIndex(i));
            if (popup == nullptr || !isWithin(target, figure)) {
                continue;
            }
            EXPECT_EQ(popup->getGroupId(), figure->getMember()->getId()) << popup->getTitle();
            titles.insert(popup->getTitle());
            if (popup->getTitle() == "Initiative Score") {
                initiativeIcon = target;
                EXPECT_EQ(popup->getText().rfind("Each Talent costs Initiative to use.", 0), 0u);
            }
        }
        EXPECT_EQ(titles, meanings) << figure->getMember()->getDisplayName();
        ASSERT_NE(initiativeIcon, nullptr);
        hover(worldCentre(initiativeIcon));
        auto* shown = dynamic_cast<KVHover*>(hovers->getShownHover());
        ASSERT_NE(shown, nullptr) << figure->getMember()->getDisplayName();
        EXPECT_EQ(shown->getTitle(), "Initiative Score");
    }
}

// Each stat box shows the fighter's health and morale as bars 0.7 of a cell
// long; a wound shrinks the health bar a moment later, the morale bar stays.
TEST_F(CrewFightFiguresTest, EachStatBoxShowsHealthAndMoraleBarsThatFollowAWound) {
    addCrewFight(2, 2, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    screen->getQueues().clear();
    advance(1.0f);
    for (KVCombatCharacterSprite* figure : figures(screen)) {
        engine::CCNode* box = figure->getChildByTag(1000);
        ASSERT_NE(box, nullptr);
        for (int tag : {1000, 1001}) {
            engine::CCNode* bar = box->getChildByTag(tag);
            ASSERT_NE(bar, nullptr) << figure->getMember()->getDisplayName() << " bar " << tag;
            EXPECT_LE(bar->getPositionX() + bar->getContentSize().width, box->getContentSize().width)
                << "the bar keeps inside its box";
        }
    }
    KVCombatCharacterSprite* wounded = figures(screen).front();
    KVEGameCharacterModel* member = wounded->getMember();
    engine::CCNode* box = wounded->getChildByTag(1000);
    const float health = box->getChildByTag(1000)->getContentSize().width;
    const float morale = box->getChildByTag(1001)->getContentSize().width;
    member->setHealth(member->getMaxHealth() / 4);
    wounded->refreshStats();
    advance(0.5f);
    EXPECT_LT(box->getChildByTag(1000)->getContentSize().width, health);
    EXPECT_FLOAT_EQ(box->getChildByTag(1001)->getContentSize().width, morale);
}

// The first turn effects give every person's skeleton its family's shared
// fades, and every figure waits in the still pose before its stand.
TEST_F(CrewFightFiguresTest, PeopleFadeBetweenTheirStandsAndMovesOverATenthOfASecond) {
    setRandomSeed(5);
    addCrewFight(3, 3, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    screen->getQueues().clear();
    screen->getSteps().runTurnEffects(KVCrewCombatAction::bare(KVCrewActionTurnEffects));
    int people = 0;
    for (KVCombatCharacterSprite* figure : figures(screen)) {
        spine::SkeletonAnimation* skeleton = figure->getFigure();
        ASSERT_NE(skeleton, nullptr);
        spine::spTrackEntry* still = skeleton->getCurrent(0);
        ASSERT_NE(still, nullptr);
        EXPECT_EQ(still->animation->getName(), "Empty Animation");
        ASSERT_TRUE(still->next != nullptr);
        EXPECT_EQ(still->next->animation->getName(), figure->getMember()->standAnimationName());
        if (!isPerson(figure)) {
            continue;
        }
        ++people;
        const spine::spAnimationStateData& data = skeleton->getState()->getData();
        EXPECT_EQ(&data, screen->getAnimationData(figure->getMember()->isMale() ? 0 : 1));
        const spine::spSkeletonData& animations = data.getSkeletonData();
        const struct {
            const char* from;
            const char* to;
            float seconds;
        } mixes[] = {
            {"Empty Animation", "Stand weapon_lmg", 0.1f},
            {"Stand weapon_pistol", "Attack Pistol", 0.1f},
            {"Attack Pistol", "Stand weapon_pistol", 0.1f},
            {"Stand weapon_sniper", "Miss Generic 2H", 0.1f},
            {"Hit Generic 1H", "Stand weapon_blade_sabre", 0.1f},
            {"Attack Grenade weapon_lmg", "Stand weapon_snubber", 0.1f},
            {"Stand weapon_pistol", "Hit Generic 2H", 0},
            {"Attack Pistol", "Attack Sniper", 0},
        };
        for (const auto& mix : mixes) {
            const spine::spAnimation* from = animations.findAnimation(mix.from);
            const spine::spAnimation* to = animations.findAnimation(mix.to);
            ASSERT_NE(from, nullptr) << mix.from;
            ASSERT_NE(to, nullptr) << mix.to;
            EXPECT_FLOAT_EQ(data.getMix(from, to), mix.seconds) << mix.from << " to " << mix.to;
        }
        // An attack set over a running stand fades from it.
        skeleton->setAnimation(0, "Stand weapon_pistol", true);
        skeleton->update(0.5f);
        spine::spTrackEntry* attack = skeleton->setAnimation(0, "Attack Pistol", false);
        ASSERT_NE(attack, nullptr);
        EXPECT_FLOAT_EQ(attack->mixDuration, 0.1f);
        EXPECT_TRUE(attack->previous != nullptr);
    }
    EXPECT_GT(people, 0);
}

// At the first turn effects each figure, in initiative order, draws from
// the game's generator how many seconds (1 to 4) it holds still; its stand
// starts when they have passed, and not before.
TEST_F(CrewFightFiguresTest, EachFigureHoldsStillForItsDrawnSecondsBeforeItsStand) {
    addCrewFight(3, 3, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    screen->getQueues().clear();
    const std::vector<KVCombatCharacterSprite*> order = figures(screen);
    ASSERT_EQ(order.size(), 6u);
    setRandomSeed(2);
    screen->getSteps().runTurnEffects(KVCrewCombatAction::bare(KVCrewActionTurnEffects));
    // The first six draws of randomFrom1(4) from seed 2.
    const int stillSeconds[] = {1, 2, 4, 3, 2, 4};
    for (size_t i = 0; i < order.size(); ++i) {
        const std::string who = order[i]->getMember()->getDisplayName();
        const std::string stand = order[i]->getMember()->standAnimationName();
        spine::SkeletonAnimation* skeleton = order[i]->getFigure();
        ASSERT_NE(skeleton, nullptr) << who;
        ASSERT_NE(skeleton->getCurrent(0), nullptr) << who;
        ASSERT_TRUE(skeleton->getCurrent(0)->next != nullptr) << who;
        EXPECT_FLOAT_EQ(skeleton->getCurrent(0)->next->delay, static_cast<float>(stillSeconds[i])) << who;
        skeleton->update(static_cast<float>(stillSeconds[i]) - 0.05f);
        EXPECT_EQ(skeleton->getCurrent(0)->animation->getName(), "Empty Animation") << who;
        skeleton->update(0.1f);
        EXPECT_EQ(skeleton->getCurrent(0)->animation->getName(), stand) << who;
    }
}

// While the figures breathe and the fight plays, frames are drawn in parts
// only, and the window shows what a whole frame of the same moment would.
TEST_F(CrewFightFiguresTest, FramesDrawnInPartsShowWhatAWholeFrameWould) {
    setRandomSeed(3);
    addCrewFight(3, 3, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    advance(4.0f);  // past the opening hold: the stands breathe
    EXPECT_GE(playFramesInParts(90), 45u);
    const std::vector<unsigned char> inParts = window();
    director->setSkipsUnchangedFrames(false);
    frame();
    EXPECT_TRUE(window() == inParts) << "the window differs from a whole frame";
    director->resume();
}

}  // namespace
