// A ship fight opened by the combat router on a launched captain's game and
// played by keys on the running stage: every turn the player orders the
// first weapons and ends the turn by key; the firing animations draw their
// shots, and when the turn's actions are done the screen is no longer held
// and takes keys, touches and hovers again; the callouts over the ships
// fade in and out, each part of each one, never cover one another and start
// over in new stacks each turn. Screenshots are left of
// shots in flight, in normal and in fast combat.
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/combat/CombatStage.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCTouchDispatcher.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"
#include "platform/GameAudioLastEffect.h"
#include "engine/CCRGBAProtocol.h"
#include "game/combat/KVShipWeaponFire.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StageScreenshot.h"

namespace {

constexpr float kDesktopWidth = 1742;
constexpr float kDesktopHeight = 980;

class ShipCombatPlayTest : public CombatStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openCombatGame(kDesktopWidth, kDesktopHeight, nullptr));
        setAdvanceUnseen(true);
        map->applyOptions();
    }
    void TearDown() override {
        if (fight != nullptr) {
            fight->release();
        }
        CombatStage::TearDown();
    }
    KVCombatShip* openFight(int seed) {
        setRandomSeed(seed);
        addPending(1, 0, addEnemyShip(2, true), 1, -1);
        pushRouter();
        fight = dynamic_cast<KVCombatShip*>(topScreen());
        if (fight != nullptr) {
            fight->retain();
            advance(1.5f);  // the ships' set-up and the first toast
        }
        return fight;
    }
    // Shots, bursts and marks in flight over the ships (the toast's
    // backdrop aside).
    int shotsInFlight() {
        engine::CCArray* drawn = fight->getOverlay()->getChildren();
        int count = 0;
        for (unsigned int i = 0; drawn != nullptr && i < drawn->count(); ++i) {
            count += static_cast<engine::CCNode*>(drawn->objectAtIndex(i))->getTag() != 21002 ? 1 : 0;
        }
        return count;
    }
    // Orders the first three weapons and ends the turn by keys (saying yes
    // to standing down when nothing could be ordered).
    void orderByKeys() {
        for (int key : {49, 50, 51}) {
            fight->keyReleased(key);
        }
        fight->keyReleased(13);
        if (fight->getDialogNode() != nullptr) {
            fight->onDialogResult(1, 1);
        }
    }
    // The turn that began as turn `turn` is played out.
    bool turnPlayedOut(int turn) {
        return fight->getCombatPendingRow()->getCombatTurn() != turn && fight->getQueues().isEmpty() &&
               !fight->isBusy();
    }
    // Orders by keys, then lets the turn play out. True when its shots were
    // seen in flight.
    bool playTurnByKeys(const std::string& screenshot) {
        const int turn = fight->getCombatPendingRow()->getCombatTurn();
        orderByKeys();
        bool sawShots = false;
        for (int step = 0; step < 400 && !fight->hasEnded(); ++step) {
            advance(0.1f);
            if (!sawShots && shotsInFlight() > 0) {
                sawShots = true;
                advance(0.3f);  // the shots fade in on their way
                if (!screenshot.empty()) {
                    EXPECT_TRUE(writeStageScreenshot(screenshot, static_cast<int>(kDesktopWidth),
                                                     static_cast<int>(kDesktopHeight), [this] { frames(1); }));
                }
            }
            if (turnPlayedOut(turn)) {
                break;
            }
        }
        return sawShots;
    }
    void expectInputHandedBack(int turn) {
        EXPECT_FALSE(fight->isBusy()) << "turn " << turn;
        EXPECT_TRUE(fight->getQueues().isEmpty()) << "turn " << turn;
        EXPECT_TRUE(fight->isKeyboardEnabled()) << "turn " << turn;
        EXPECT_TRUE(engine::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents()) << "turn " << turn;
        EXPECT_TRUE(fight->getHoverLayer()->isVisible()) << "turn " << turn;
    }

    // One part of a callout that shows: its ship's stack (20002 ours,
    // 20003 the enemy's), its line, its box on the screen and its opacity.
    struct ShownCallout {
        int stack;
        engine::CCNode* line;
        engine::CCRect box;
        int opacity;
    };
    std::vector<ShownCallout> shownCallouts() {
        std::vector<ShownCallout> shown;
        for (int tag : {KVCombatShip::kOurCalloutTag, KVCombatShip::kEnemyCalloutTag}) {
            engine::CCNode* stack = fight->getChildByTag(tag);
            if (stack == nullptr || !stack->isVisible()) {
                continue;
            }
            for (engine::CCNode* line : childrenOf<engine::CCNode>(stack)) {
                for (engine::CCNode* part : childrenOf<engine::CCNode>(line)) {
                    auto* rgba = dynamic_cast<engine::CCRGBAProtocol*>(part);
                    const engine::CCRect box = layoutcheck::worldBox(part);
                    if (rgba != nullptr && rgba->getOpacity() > 0 && part->isVisible() && box.size.width > 0 &&
                        box.size.height > 0) {
                        shown.push_back({tag, line, box, rgba->getOpacity()});
                    }
                }
            }
        }
        return shown;
    }
    // The callouts that show now: no part of one meets a part of another,
    // and every part is on the screen; answers how many show, and notes
    // whether one is fading.
    int expectCalloutsApart(const std::string& when, bool& sawFading) {
        const engine::CCRect screen(0, 0, kDesktopWidth, kDesktopHeight);
        const std::vector<ShownCallout> shown = shownCallouts();
        std::set<engine::CCNode*> lines;
        for (size_t i = 0; i < shown.size(); ++i) {
            lines.insert(shown[i].line);
            sawFading = sawFading || shown[i].opacity < 255;
            EXPECT_TRUE(screen.containsPoint(shown[i].box.origin) &&
                        screen.containsPoint(engine::CCPoint(shown[i].box.getMaxX(), shown[i].box.getMaxY())))
                << when << ": off the screen " << describe(shown[i]);
            for (size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(shown[i].line != shown[j].line && shown[i].box.intersectsRect(shown[j].box))
                    << when << ": " << describe(shown[i]) << " meets " << describe(shown[j]);
            }
        }
        return static_cast<int>(lines.size());
    }
    static std::string describe(const ShownCallout& part) {
        std::ostringstream out;
        out << (part.stack == KVCombatShip::kOurCalloutTag ? "ours" : "theirs") << " (" << part.box.origin.x << ", "
            << part.box.origin.y << ", " << part.box.size.width << " x " << part.box.size.height << ")";
        return out.str();
    }

    KVCombatShip* fight = nullptr;  // retained; null before openFight
};

TEST_F(ShipCombatPlayTest, ShotsFlyAndEveryTurnHandsTheScreenBack) {
    ASSERT_NE(openFight(31), nullptr);
    ASSERT_NE(fight->shipSkeletonOf(fight->getOurShip()), nullptr);
    ASSERT_NE(fight->shipSkeletonOf(fight->getEnemyShip()), nullptr);
    bool anyShots = false;
    for (int turn = 1; turn <= 3 && !fight->hasEnded(); ++turn) {
        const std::string shot =
            std::string(KELVARI_SCREENSHOT_DIR) + "/combat_ship_fight_turn" + std::to_string(turn) + "_shots.png";
        anyShots = playTurnByKeys(shot) || anyShots;
        if (!fight->hasEnded()) {
            expectInputHandedBack(turn);
        }
    }
    EXPECT_TRUE(anyShots);
}

// In fast combat the queue is never held, the shots still fly and the turn
// comes back.
TEST_F(ShipCombatPlayTest, FastCombatDrawsShotsWithoutHoldingTheScreen) {
    ASSERT_NE(openFight(31), nullptr);
    fight->keyReleased(70);
    ASSERT_TRUE(map->isShipCombatFast());
    EXPECT_TRUE(playTurnByKeys(std::string(KELVARI_SCREENSHOT_DIR) + "/combat_ship_fight_fast_shots.png"));
    if (!fight->hasEnded()) {
        expectInputHandedBack(1);
    }
}

// Over three seeded turns the callouts stack over their ships: at every
// moment the parts of one callout and those of another never meet, and
// every part stays on the screen; they fade in and out.
TEST_F(ShipCombatPlayTest, TheCalloutsOverTheShipsNeverCoverOneAnother) {
    ASSERT_NE(openFight(31), nullptr);
    int mostLines = 0;
    bool sawFading = false;
    for (int turn = 1; turn <= 3 && !fight->hasEnded(); ++turn) {
        const int before = fight->getCombatPendingRow()->getCombatTurn();
        orderByKeys();
        for (int step = 0; step < 1200 && !fight->hasEnded() && !turnPlayedOut(before); ++step) {
            advance(0.05f);
            mostLines = std::max(mostLines, expectCalloutsApart(rowFormat("turn %d, step %d", turn, step), sawFading));
        }
    }
    EXPECT_GE(mostLines, 2) << "the fight never showed two callouts at once";
    EXPECT_TRUE(sawFading);
}

// Callouts that come while older ones still show or have just gone: a new
// one never lands on one still showing.
TEST_F(ShipCombatPlayTest, ACalloutComingAsAnotherGoesStandsApart) {
    ASSERT_NE(openFight(31), nullptr);
    bool sawFading = false;
    int mostLines = 0;
    for (int step = 0; step < 240; ++step) {
        if (step % 60 == 0) {
            fight->hitCrippled(fight->fightShip(fight->getOurShip()), 24);
        }
        advance(0.05f);
        mostLines = std::max(mostLines, expectCalloutsApart(rowFormat("step %d", step), sawFading));
    }
    EXPECT_GE(mostLines, 2);
    EXPECT_TRUE(sawFading);
}

// The parts of the newest callout over our ship: picture, title, second
// line.
std::vector<engine::CCRGBAProtocol*> newestCalloutParts(KVCombatShip* fight) {
    std::vector<engine::CCRGBAProtocol*> parts;
    engine::CCNode* stack = fight->getChildByTag(KVCombatShip::kOurCalloutTag);
    const std::vector<engine::CCNode*> lines =
        stack != nullptr ? childrenOf<engine::CCNode>(stack) : std::vector<engine::CCNode*>();
    if (!lines.empty()) {
        for (engine::CCNode* part : childrenOf<engine::CCNode>(lines.back())) {
            if (auto* rgba = dynamic_cast<engine::CCRGBAProtocol*>(part)) {
                parts.push_back(rgba);
            }
        }
    }
    return parts;
}

// Every part of a callout, its title among them, comes in unseen, fades in,
// stays, fades out and goes with its line.
TEST_F(ShipCombatPlayTest, ACalloutFadesInStaysAndFadesOut) {
    ASSERT_NE(openFight(31), nullptr);
    ASSERT_FALSE(map->isShipCombatFast());
    fight->turnResolving();
    fight->hitCrippled(fight->fightShip(fight->getOurShip()), 24);
    const std::vector<engine::CCRGBAProtocol*> parts = newestCalloutParts(fight);
    ASSERT_EQ(parts.size(), 3u) << "a callout shows a picture, a title and a second line";
    // Moments after the callout comes, with the opacity its parts show: the
    // fade in lasts half a second, the stay five and a half, the fade out a
    // tenth.
    const struct {
        float after;  // seconds since the last moment
        const char* what;
        int least, most;
    } moments[] = {{0.0f, "as it comes", 0, 0},
                   {0.25f, "fading in", 40, 215},
                   {0.35f, "shown", 255, 255},
                   {5.2f, "still shown", 255, 255},
                   {0.25f, "fading out", 1, 254}};
    for (const auto& moment : moments) {
        advance(moment.after);
        for (engine::CCRGBAProtocol* part : parts) {
            EXPECT_GE(part->getOpacity(), moment.least) << moment.what;
            EXPECT_LE(part->getOpacity(), moment.most) << moment.what;
        }
    }
    advance(0.2f);
    EXPECT_TRUE(newestCalloutParts(fight).empty()) << "the faded callout stays over the ship";
}

// Each turn's callouts start over: what the last turn said is gone from over
// the ships, and the turn's first callout stands where the fight's first
// stood.
TEST_F(ShipCombatPlayTest, EachTurnsCalloutsStartInNewStacks) {
    ASSERT_NE(openFight(31), nullptr);
    fight->turnResolving();
    fight->hitCrippled(fight->fightShip(fight->getOurShip()), 24);
    advance(0.6f);
    const std::vector<engine::CCRGBAProtocol*> first = newestCalloutParts(fight);
    ASSERT_FALSE(first.empty());
    const engine::CCRect firstBox = layoutcheck::worldBox(dynamic_cast<engine::CCNode*>(first[1]));
    for (int more = 0; more < 2; ++more) {
        fight->hitCrippled(fight->fightShip(fight->getOurShip()), 24);
        advance(0.6f);
    }
    ASSERT_EQ(childrenOf<engine::CCNode>(fight->getChildByTag(KVCombatShip::kOurCalloutTag)).size(), 3u)
        << "three callouts over our ship";
    fight->turnResolving();
    EXPECT_TRUE(shownCallouts().empty()) << "the last turn's callouts still show";
    fight->hitCrippled(fight->fightShip(fight->getOurShip()), 24);
    advance(0.6f);
    const std::vector<engine::CCRGBAProtocol*> next = newestCalloutParts(fight);
    ASSERT_FALSE(next.empty());
    const engine::CCRect nextBox = layoutcheck::worldBox(dynamic_cast<engine::CCNode*>(next[1]));
    EXPECT_FLOAT_EQ(nextBox.origin.x, firstBox.origin.x);
    EXPECT_FLOAT_EQ(nextBox.origin.y, firstBox.origin.y);
}

// A crippling hit is called out over the ship whose hit it was.
TEST_F(ShipCombatPlayTest, ACripplingHitIsCalledOutOverTheAttacker) {
    ASSERT_NE(openFight(31), nullptr);
    fight->hitCrippled(fight->fightShip(fight->getOurShip()), 24);
    advance(0.6f);
    std::vector<std::string> texts;
    collectLabelTexts(fight->getChildByTag(KVCombatShip::kOurCalloutTag), texts);
    const std::string expected =
        std::string("Crippling Hit debuffs enemy with ") + KVShipWeaponFire::crippleName(24) + "!";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), expected), 1) << "over our ship";
    texts.clear();
    collectLabelTexts(fight->getChildByTag(KVCombatShip::kEnemyCalloutTag), texts);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), expected), 0) << "not over theirs";
}

// A talent's sound comes a moment after its callout.
TEST_F(ShipCombatPlayTest, ATalentSoundsAfterItsCallout) {
    ASSERT_NE(openFight(31), nullptr);
    KVETalentModel* talent = KVETalentModel::create();
    talent->setTalentName("Hammer");
    talent->setPngPath("talent_evasive_burn");  // a picture the sheets have
    talent->setActionType(-2);
    talent->setSfx(31);
    KVShipCombatAction announce = KVShipCombatAction::make(KVShipActionCrewTalentAnnounce, 0);
    announce.actorShip = fight->fightShip(fight->getOurShip());
    announce.targetShip = fight->fightShip(fight->getEnemyShip());
    announce.talent = talent;
    fight->getQueues().clear();
    fight->announceTalent(announce);
    fight->getQueues().clear();
    advance(0.2f);
    EXPECT_NE(lastEffectPlayed(), 31) << "the sound waits 0.3 s";
    advance(0.2f);
    EXPECT_EQ(lastEffectPlayed(), 31);
}

// The end banner over a ship fight, with the callouts of the last shot put
// away, to look at.
TEST_F(ShipCombatPlayTest, TheEndBannerLeavesAPicture) {
    ASSERT_NE(openFight(31), nullptr);
    ASSERT_TRUE(playTurnByKeys(""));
    fight->showEndBanner(KVShipActionVictory, "Victory!", "The enemy's hull ruptures");
    advance(1.0f);
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/shipcombat_end_banner.png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(kDesktopWidth), static_cast<int>(kDesktopHeight), [this] {
        frames(1);
    })) << shot;
}

}  // namespace
