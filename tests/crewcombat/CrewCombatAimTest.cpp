// The player's side of a crew fight on our first fighter's turn: which
// talent choices are refused and why, which target cells a choice lights,
// the checks of a chosen target, the swap of two fighters; the talent
// grid's items, the info panel and the effects display; what the skeleton
// events draw and play; and the fighter sprite's own answers.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "CrewFightStage.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "models/GameRandom.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spAnimation.h"
#include "platform/skeleton/spTrackEntry.h"
#include "tests/support/NodeSearch.h"
#include "rules/path/KVEArray.h"
#include "ui/hovers/KVXHoverLayer.h"

namespace {

// Data ids passed to readWeapon(). The sabre serves as the wrong weapon for a firearms talent, and
// the pistol as the wrong one for a melee strike.
constexpr int kSabre = 1;
constexpr int kPistolWeapon = 4;
constexpr int kSniper = 5;

// Fixture for the player's turn. It makes talents, opens a fight with our slot 0 acting, and reads
// back which cells are lit. The tests then call the screen's own entry points, such as
// chooseTalent and chooseTarget, and look at the queue or the screen.
class CrewCombatAimTest : public CrewFightStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openCrewGame(1742, 980, nullptr));
        kept = engine::CCArray::create();
        kept->retain();
    }
    void TearDown() override {
        kept->release();
        CrewFightStage::TearDown();
    }

    KVETalentModel* makeTalent(const char* name, const char* target, const char* skill, int lo, int hi) {
        // The two slot numbers limit where the talent can aim; where it can be used from stays 0
        // to 3 unless a test narrows it.
        KVETalentModel* t = KVETalentModel::create();
        // The retained array owns the talent, so tests can hold plain pointers to it while frames
        // run.
        kept->addObject(t);
        t->setId(9100 + static_cast<int>(kept->count()));
        t->setTalentName(name);
        // Counted after the talent is added, so types start at 501 and ids at 9101, and two
        // talents of one test never share either.
        t->setTalentType(500 + static_cast<int>(kept->count()));
        t->setActionType(-1);
        t->setUseMinPos(0);
        t->setUseMaxPos(3);
        t->setMinPos(lo);
        t->setMaxPos(hi);
        t->setTargets(1);
        t->setTargetType(target);
        t->setSkillType(skill);
        t->setPngPath("talent_pistol_shot");
        return t;
    }

    // Opens a fight and hands the turn to our fighter in slot 0, armed with
    // the weapon and carrying the talents (the grid puts Move first).
    KVCombatCrew* ourTurn(int ours, int enemies, int weapon, const std::vector<KVETalentModel*>& talents) {
        addCrewFight(ours, enemies, 1);
        KVCombatCrew* screen = openCrewFight();
        if (screen == nullptr) {
            return nullptr;
        }
        // Clears the actions queued while opening, so they cannot run in between and pass the turn
        // to somebody else.
        screen->getQueues().clear();
        engine::CCArray* fighters = screen->getFighters();
        for (unsigned int i = 0; i < fighters->count(); ++i) {
            auto* figure = static_cast<KVCombatCharacterSprite*>(fighters->objectAtIndex(i));
            // Every fighter drops to 0 initiative first, which leaves the 50 given below as the
            // highest and makes our slot 0 the one to act.
            figure->getMember()->setInitScore(0);
            figure->getMember()->setSpirit(100);
        }
        KVCombatCharacterSprite* acting = screen->fighterAt(-1, 0);
        acting->getMember()->setInitScore(50);
        // Weapon and talents have to be in place before the dispatch below, which hands over the
        // turn.
        acting->getMember()->setWeapon1(map->getDataDb()->readWeapon(weapon));
        engine::CCArray* list = engine::CCArray::create();
        for (KVETalentModel* t : talents) {
            list->addObject(t);
        }
        acting->getMember()->setTalents(list);
        // Dispatched directly instead of being queued, so the turn is handed over at once.
        // Follow-up actions are then dropped and the busy flag is cleared, leaving the screen
        // waiting for the player's choice.
        screen->dispatchAction(KVCrewCombatAction::bare(KVCrewActionTurnEffects));
        screen->getQueues().clear();
        screen->setBusy(false);
        // Null also stands for a turn that went to another fighter, so the callers' single null
        // check covers a fight that did not open and a wrong fighter alike.
        return screen->getCurrentFighter() == acting ? screen : nullptr;
    }

    std::set<std::pair<int, int>> litCells(KVCombatCrew* screen) {
        std::set<std::pair<int, int>> lit;
        // Asks all eight cells, ours as side -1 and the enemy's as side 1. Comparing the whole set
        // also catches a cell that is lit when it should not be.
        for (int side : {-1, 1}) {
            for (int slot = 0; slot < 4; ++slot) {
                if (screen->isCellLit(side, slot)) {
                    lit.insert({side, slot});
                }
            }
        }
        return lit;
    }

    // Nodes under node, at any depth, with that tag.
    static int countTagged(engine::CCNode* node, int tag) {
        int count = 0;
        for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
            // Counts the children and then goes down into each; the starting node's own tag is not
            // looked at.
            count += (child->getTag() == tag ? 1 : 0) + countTagged(child, tag);
        }
        return count;
    }

    engine::CCArray* kept = nullptr;  // retained; the talents made
};

// One choice from the talent grid with its expected outcome: the message, the selection and the
// lit cells. Our fighter stands in slot 0, so a useMin of 2 puts it outside the use window.
struct ChoiceCase {
    const char* name;
    int weapon;
    int useMin;          // of the talent
    int aimMin, aimMax;  // of the talent
    const char* skill;
    bool pinned;        // our fighter is pinned
    int index;          // chosen grid item (0 is Move)
    const char* toast;  // "" for none
    int indexAfter;     // the grid's selection afterwards
    std::set<std::pair<int, int>> lit;
};

TEST_F(CrewCombatAimTest, ATalentChoiceIsCheckedAndLightsItsCells) {
    // A refusal resets the selection to -1 and lights nothing. The last row is no refusal: an aim
    // at slots 2 to 3 finds enemies only in 0 and 1, so no cell lights, yet the talent stays
    // selected. A move from slot 0 lights only our slot 1.
    const std::vector<ChoiceCase> cases = {
        {"outside the use window", kPistolWeapon, 2, 0, 3, "SKILLS_LIGHT_FIREARMS", false, 1, "BAD POSITION", -1, {}},
        {"without its weapon", kSabre, 0, 0, 3, "SKILLS_LIGHT_FIREARMS", false, 1, "WRONG WEAPON!", -1, {}},
        {"a move while pinned", kPistolWeapon, 0, 0, 3, "SKILLS_LIGHT_FIREARMS", true, 0, "PINNED!", -1, {}},
        {"a move", kPistolWeapon, 0, 0, 3, "SKILLS_LIGHT_FIREARMS", false, 0, "", 0, {{-1, 1}}},
        {"an aim at both enemies", kPistolWeapon, 0, 0, 3, "SKILLS_LIGHT_FIREARMS", false, 1, "", 1, {{1, 0}, {1, 1}}},
        {"a rear aim over two enemies", kPistolWeapon, 0, 2, 3, "SKILLS_LIGHT_FIREARMS", false, 1, "", 1, {}},
    };
    for (const ChoiceCase& c : cases) {
        KVETalentModel* talent = makeTalent("Aim", "ENEMY_CREW", c.skill, c.aimMin, c.aimMax);
        talent->setUseMinPos(c.useMin);
        KVCombatCrew* screen = ourTurn(2, 2, c.weapon, {talent});
        ASSERT_NE(screen, nullptr) << c.name;
        // Written straight into the summed effects, so no pinning effect is needed. It comes after
        // the turn is handed over and before the choice, which is where it has to be noticed.
        screen->getCurrentFighter()->getMember()->getEffectSum()->setPinned(c.pinned ? 1 : 0);
        screen->chooseTalent(c.index);
        // For an empty message nothing is checked here; such rows rest on the selection and the
        // lit cells.
        if (c.toast[0] != '\0') {
            EXPECT_TRUE(showsLabelText(screen, c.toast)) << c.name;
        }
        EXPECT_EQ(screen->getSelectedTalentIndex(), c.indexAfter) << c.name;
        EXPECT_EQ(litCells(screen), c.lit) << c.name;
        if (c.pinned) {
            // The grid's selection and the fighter's selected talent are separate state: a refused
            // move puts the first back to -1 but leaves the second set.
            EXPECT_NE(screen->getSelectedTalent(), nullptr) << "the move stays chosen on the fighter";
        }
        // The next row opens a fight with the same slots, so this one is closed and its rows are
        // deleted first.
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
        changeSave(
            "DELETE FROM GameCombatCharacter; DELETE FROM GameCombatPending; "
            "DELETE FROM GameCharacter WHERE displayName LIKE 'Raider %';");
    }
}

// Each target cell pulses and carries the hover of the fighter standing
// there; the frame of whose turn it is shows over the acting fighter.
TEST_F(CrewCombatAimTest, TheCellsPulseWithTheirFightersHoversAndTheActingFighterIsMarked) {
    KVCombatCrew* screen =
        ourTurn(2, 2, kPistolWeapon, {makeTalent("Aim", "ENEMY_CREW", "SKILLS_LIGHT_FIREARMS", 0, 3)});
    ASSERT_NE(screen, nullptr);
    engine::CCArray* targets = screen->getHoverLayer()->getTargets();
    // Gives the pulse time to move away from full size; read straight after opening, the scales
    // could still be 1.
    frames(30);
    for (int side : {-1, 1}) {
        for (int slot = 0; slot < 4; ++slot) {
            engine::CCMenuItemSprite* cell = screen->targetCell(side, slot);
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(targets->containsObject(cell)) << side << " " << slot;
            EXPECT_LT(cell->getNormalImage()->getScaleY(), 1.0f);
            EXPECT_LT(cell->getSelectedImage()->getScaleY(), 1.0f);
            // The disabled picture takes no part in the pulse, so an exact comparison with 1 is
            // right here, while the other two only have to be smaller.
            EXPECT_EQ(cell->getDisabledImage()->getScaleY(), 1.0f);
        }
    }
    // The marker is read after 60 frames in all, by when it must stand in its place at full
    // opacity.
    frames(30);
    engine::extension::CCScale9Sprite* marker = screen->getCurrentMarker();
    ASSERT_NE(marker, nullptr);
    // Side -1 and slot 0 is the fighter that ourTurn() gives the turn to.
    const engine::CCPoint slot = screen->fighterFrameCentre(-1, 0);
    EXPECT_FLOAT_EQ(marker->getPositionX(), slot.x);
    EXPECT_FLOAT_EQ(marker->getPositionY(), slot.y);
    EXPECT_EQ(marker->getOpacity(), 255);
}

TEST_F(CrewCombatAimTest, ASecondTapLetsTheTalentGo) {
    KVCombatCrew* screen =
        ourTurn(2, 2, kPistolWeapon, {makeTalent("Shot", "ENEMY_CREW", "SKILLS_LIGHT_FIREARMS", 0, 3)});
    ASSERT_NE(screen, nullptr);
    screen->chooseTalent(1);
    ASSERT_EQ(screen->getSelectedTalentIndex(), 1);
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // that the text begins with "Costs ".
    EXPECT_EQ(std::string(screen->getTalentNameLabel()->getString()).rfind("Costs ", 0), 0u);
    // The same index a second time works as a toggle: the selection goes back to -1, the cells go
    // dark and the fighter lets go of the talent.
    screen->chooseTalent(1);
    EXPECT_EQ(screen->getSelectedTalentIndex(), -1);
    EXPECT_TRUE(litCells(screen).empty());
    EXPECT_EQ(screen->getSelectedTalent(), nullptr);
}

TEST_F(CrewCombatAimTest, ARearAimAcceptsTheLastOfTwoEnemiesThoughNoCellLights) {
    KVCombatCrew* screen =
        ourTurn(2, 2, kPistolWeapon, {makeTalent("Rear", "ENEMY_CREW", "SKILLS_LIGHT_FIREARMS", 2, 3)});
    ASSERT_NE(screen, nullptr);
    screen->chooseTalent(1);
    // Slot 1 lies before the aim's first slot, 2, but holds the hindmost of the two enemies, so it
    // is accepted. Choosing a target therefore does not depend on the cell being lit.
    screen->chooseTarget(1, 1);
    KVCrewCombatAction entry;
    // Fatal on an empty queue, because the checks below read the entry that popAction() fills in.
    ASSERT_TRUE(screen->getQueues().popAction(entry));
    EXPECT_EQ(entry.type, KVCrewActionBeginAttack);
    EXPECT_EQ(entry.target, screen->fighterAt(1, 1)->getMember());
    EXPECT_EQ(entry.slot, 1);
}

TEST_F(CrewCombatAimTest, OneEnemyLeftLightsItsCellForEveryAim) {
    KVCombatCrew* screen =
        ourTurn(2, 1, kPistolWeapon, {makeTalent("Rear", "ENEMY_CREW", "SKILLS_LIGHT_FIREARMS", 2, 3)});
    ASSERT_NE(screen, nullptr);
    screen->chooseTalent(1);
    // With one enemy in slot 0 the cell lights even though the aim covers slots 2 to 3. The same
    // aim over two enemies lights nothing.
    EXPECT_TRUE(screen->isCellLit(1, 0));
}

// One attempt to fire at the enemy in slot 0, ending either in a queued attack or in a message.
struct TargetCase {
    const char* name;
    int ours;
    int weapon;
    const char* skill;
    int targets;
    const char* toast;  // "" when the attack is queued
};

TEST_F(CrewCombatAimTest, AChosenTargetIsCheckedBeforeTheAttackIsQueued) {
    // The first two rows differ only in the number of our fighters: with 2 the rifle is refused at
    // the front, with 1 the same shot is queued.
    const std::vector<TargetCase> cases = {
        {"a sniper rifle at the front beside a friend", 2, kSniper, "SKILLS_HEAVY_FIREARMS", 1, "Sniper Rifles Range"},
        {"a sniper rifle at the front alone", 1, kSniper, "SKILLS_HEAVY_FIREARMS", 1, ""},
        {"a melee strike without a blade", 2, kPistolWeapon, "SKILLS_MELEE", 1, "WRONG WEAPON!"},
    };
    for (const TargetCase& c : cases) {
        KVETalentModel* talent = makeTalent("Fire", "ENEMY_CREW", c.skill, 0, 3);
        talent->setTargets(c.targets);
        KVCombatCrew* screen = ourTurn(c.ours, 2, c.weapon, {talent});
        ASSERT_NE(screen, nullptr) << c.name;
        screen->chooseTalent(1);
        // Nothing is checked between the two taps, so a refusal may come from the choice of talent
        // or from the choice of target.
        screen->chooseTarget(1, 0);
        KVCrewCombatAction entry;
        // Popping removes the entry, so the result is kept and used by both branches instead of
        // being asked for twice.
        const bool queued = screen->getQueues().popAction(entry);
        if (c.toast[0] == '\0') {
            // The type is looked at only when something was popped; otherwise the entry holds no
            // queued action.
            EXPECT_TRUE(queued && entry.type == KVCrewActionBeginAttack) << c.name;
        } else {
            EXPECT_FALSE(queued) << c.name;
            EXPECT_TRUE(showsLabelText(screen, c.toast)) << c.name;
        }
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
        changeSave(
            "DELETE FROM GameCombatCharacter; DELETE FROM GameCombatPending; "
            "DELETE FROM GameCharacter WHERE displayName LIKE 'Raider %';");
    }
}

TEST_F(CrewCombatAimTest, ASwapLeavesBothFiguresInTheirNewSlotsAndSaved) {
    KVCombatCrew* screen = ourTurn(3, 2, kPistolWeapon, {});
    ASSERT_NE(screen, nullptr);
    KVCombatCharacterSprite* second = screen->fighterAt(-1, 1);
    KVCombatCharacterSprite* third = screen->fighterAt(-1, 2);
    // Built by hand and passed straight to startMove(), so the fighter in slot 1 can move although
    // it is slot 0's turn.
    KVCrewCombatAction move = KVCrewCombatAction::bare(KVCrewActionStartMove);
    move.actor = second->getMember();
    // The target is the fighter standing in the destination slot, who goes the other way into slot
    // 1.
    move.target = third->getMember();
    move.slot = 2;
    move.side = -1;
    screen->getSteps().startMove(move);
    KVCrewCombatAction finish;
    // Starting the move queues its finish; the test runs that step itself, with the popped entry,
    // before it looks at the slots.
    ASSERT_TRUE(screen->getQueues().popAction(finish));
    ASSERT_EQ(finish.type, KVCrewActionFinishMove);
    screen->getSteps().finishMove(finish);
    // Written out first, so that the queries below read the new slots from the save.
    map->commitGame();
    EXPECT_EQ(screen->fighterAt(-1, 2), second);
    EXPECT_EQ(screen->fighterAt(-1, 1), third);
    // The drawing order follows the new slot and not the fighter: slot 2 has 15 and slot 1 has 14,
    // so the figure now in slot 2 is drawn over the other.
    EXPECT_EQ(second->getZOrder(), 15);
    EXPECT_EQ(third->getZOrder(), 14);
    for (KVCombatCharacterSprite* figure : {second, third}) {
        // Compares the saved slot with the figure's own. As fighterAt() has already placed the
        // figures in slots 2 and 1, a save that kept the old slots fails here.
        EXPECT_EQ(saved(rowFormat("SELECT slot FROM GameCombatCharacter WHERE gameCharacterId = %d;",
                                  figure->getMember()->getGameCharacterId())),
                  figure->getSlot());
    }
}

TEST_F(CrewCombatAimTest, AFastSwapKeepsTheFiguresScale) {
    // Fast mode is switched on before the fight opens, so the whole swap runs under it.
    map->setCrewCombatFast(true);
    KVCombatCrew* screen = ourTurn(2, 2, kPistolWeapon, {});
    ASSERT_NE(screen, nullptr);
    KVCombatCharacterSprite* first = screen->fighterAt(-1, 0);
    KVCombatCharacterSprite* second = screen->fighterAt(-1, 1);
    // The scale is taken from the figure before the move instead of being written as a number, so
    // the test holds whatever size figures are drawn at.
    const float scale = first->getScaleY();
    KVCrewCombatAction move = KVCrewCombatAction::bare(KVCrewActionStartMove);
    move.actor = first->getMember();
    move.target = second->getMember();
    move.slot = 1;
    move.side = -1;
    screen->getSteps().startMove(move);
    // Only the start of the move has run by now, with no finishing step that could put a changed
    // scale right again.
    advance(0.1f);
    EXPECT_EQ(first->getScaleY(), scale);
    EXPECT_EQ(second->getScaleY(), scale);
}

// ---- The talent grid, the info panel and the effects display

TEST_F(CrewCombatAimTest, TheAreaMarkerStandsByTheAimRange) {
    // Each row pairs an aim range, first and last slot, with the marker's expected x position on
    // the talent's grid item.
    const std::vector<std::pair<std::pair<int, int>, float>> cases = {
        {{1, 2}, 56}, {{0, 3}, 75}, {{0, 1}, 67}, {{2, 3}, 87}, {{0, 2}, 72}};
    std::vector<KVETalentModel*> talents;
    for (const auto& c : cases) {
        KVETalentModel* t = makeTalent("Area", "ENEMY_CREW", "SKILLS_GRENADES", c.first.first, c.first.second);
        // Two targets make it an area talent, the kind whose marker is checked here.
        t->setTargets(2);
        talents.push_back(t);
    }
    KVCombatCrew* screen = ourTurn(2, 2, kPistolWeapon, talents);
    ASSERT_NE(screen, nullptr);
    for (size_t i = 0; i < cases.size(); ++i) {
        // Move holds grid index 0, so the talent of row i sits at i + 1; this relies on the
        // talents being added in table order.
        engine::CCNode* item = screen->itemForIndex(screen->getTalentGrid(), static_cast<int>(i) + 1, nullptr);
        engine::CCNode* marker = item->getChildByTag(701);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->getPositionX(), cases[i].second) << cases[i].first.first << "-" << cases[i].first.second;
        EXPECT_TRUE(marker->isVisible());
    }
}

TEST_F(CrewCombatAimTest, AnInfoPanelNearTheRightEdgeKeepsFiftyPointsInside) {
    KVCombatCrew* screen =
        ourTurn(2, 2, kPistolWeapon, {makeTalent("Shot", "ENEMY_CREW", "SKILLS_LIGHT_FIREARMS", 0, 3)});
    ASSERT_NE(screen, nullptr);
    const float width = screen->getContentSize().width;
    // Pressed 20 points from the right edge, so a panel opened at the finger would run off the
    // screen.
    screen->onTalentPressed(1, engine::CCPoint(width - 20, 300));
    engine::CCNode* panel = screen->getPopupNode();
    ASSERT_NE(panel, nullptr);
    // Position plus width gives the panel's right edge, which must end 50 points inside the screen
    // however wide the panel is.
    EXPECT_FLOAT_EQ(panel->getPositionX() + panel->getContentSize().width, width - 50);
    EXPECT_TRUE(showsLabelText(panel, "Shot"));
    screen->hideTalentInfo();
    EXPECT_EQ(screen->getPopupNode(), nullptr);
}

TEST_F(CrewCombatAimTest, TheEffectsDisplayShowsOneSetOfIconsAndTheStunLevel) {
    KVCombatCrew* screen = ourTurn(2, 2, kPistolWeapon, {});
    ASSERT_NE(screen, nullptr);
    KVCombatCharacterSprite* ours = screen->fighterAt(-1, 1);
    KVCombatCharacterSprite* theirs = screen->fighterAt(1, 1);
    KVEEffectModel* debuff = map->getDataDb()->readEffect(1410);
    ASSERT_NE(debuff, nullptr);
    // The type is set before the effect is added, so the member's effects and the panel both work
    // from the changed value.
    debuff->setEffectType(2);
    ours->getMember()->addEffect(debuff);
    screen->refreshEffectsPanel(ours);
    // The second refresh is the point of the test: it has to replace the icons of the first,
    // otherwise the counts below would be 2.
    screen->refreshEffectsPanel(ours);
    const int m = ours->getMember()->getId();
    // Tags are spaced 100 apart by member id, so fighters do not share them. For a member id of 7
    // the icon has tag 60700 and the effects button 60702.
    EXPECT_EQ(countTagged(screen, 60000 + 100 * m), 1) << "one icon";
    EXPECT_EQ(countTagged(screen, 60001 + 100 * m + 1), 1) << "one effects button";
    EXPECT_EQ(ours->getEffectIconsShown(), 1);
    struct Stun {
        KVCombatCharacterSprite* figure;
        const char* animation;
    };
    // The same stun plays a different animation on each side; ours carries the extra word "Player"
    // in its name.
    for (const Stun& s : {Stun{ours, "Effect Stunned 50 Player"}, Stun{theirs, "Effect Stunned 50"}}) {
        s.figure->getMember()->getEffectSum()->setStunned(60);
        screen->refreshEffectsPanel(s.figure);
        // A stun of 60 shows level 50, so the level shown is a step below the exact value and not
        // the value itself.
        EXPECT_EQ(s.figure->getStunLevelShown(), 50);
        ASSERT_NE(s.figure->getFigure(), nullptr);
        // The stun animation is looked for on track 9, apart from whatever the figure plays on its
        // other tracks.
        spine::spTrackEntry* track = s.figure->getFigure()->getCurrent(9);
        ASSERT_NE(track, nullptr);
        EXPECT_EQ(track->animation->getName(), s.animation);
    }
}

// ---- Skeleton events

TEST_F(CrewCombatAimTest, FireEventsDrawTheirFlashAndSoundOnlyAtNormalSpeed) {
    KVCombatCrew* screen = ourTurn(2, 2, kPistolWeapon, {});
    ASSERT_NE(screen, nullptr);
    KVCombatCharacterSprite* ours = screen->fighterAt(-1, 0);
    // A strike with no blade: no talent sound and no weapon sound.
    KVETalentModel* strike = makeTalent("Strike", "ENEMY_CREW", "SKILLS_MELEE", 0, 3);
    map->setCrewCombatFast(true);
    // The strike leaves the last attack sound at 0, so any sound number found later must come from
    // a figure event.
    screen->playAttackAnimation(ours, strike, screen->fighterAt(1, 0));
    const unsigned int before = screen->getEffectsLayer()->getChildrenCount();
    screen->onFigureEvent(ours, "Pistol Fire");
    // At fast speed the event still adds one node to the effects layer, while the sound stays at
    // 0. Only the sound is held back.
    EXPECT_EQ(screen->getEffectsLayer()->getChildrenCount(), before + 1);
    EXPECT_EQ(screen->getLastAttackSound(), 0);
    map->setCrewCombatFast(false);
    screen->onFigureEvent(ours, "Pistol Fire");
    EXPECT_EQ(screen->getLastAttackSound(), 45);
    screen->onFigureEvent(ours, "Blade Chop");
    // The name of the event picks the sound, and each event replaces the last one: 45 for the
    // pistol, then 39 for the blade.
    EXPECT_EQ(screen->getLastAttackSound(), 39);
}

TEST_F(CrewCombatAimTest, BloodAndGrenadesTakeTheirFramesByFighterAndTalent) {
    KVCombatCrew* screen = ourTurn(2, 2, kPistolWeapon, {});
    ASSERT_NE(screen, nullptr);
    KVCombatCharacterSprite* ours = screen->fighterAt(-1, 0);
    KVCombatCharacterSprite* theirs = screen->fighterAt(1, 0);
    theirs->getMember()->setCharacterId(6);
    screen->onFigureEvent(theirs, "Bleed");
    EXPECT_EQ(screen->getLastBloodPrefix().rfind("sprite_xblood", 0), 0u) << screen->getLastBloodPrefix();
    // Our fighter gets the same character id as the enemy above but bleeds with the ordinary
    // frames, so the id alone does not decide; the side counts too.
    ours->getMember()->setCharacterId(6);
    screen->onFigureEvent(ours, "Bleed");
    EXPECT_EQ(screen->getLastBloodPrefix().rfind("sprite_blood", 0), 0u) << screen->getLastBloodPrefix();
    KVETalentModel* toss = makeTalent("Toss", "ENEMY_CREW", "SKILLS_GRENADES", 0, 3);
    toss->setTalentType(999);
    // The grenade event takes its talent from the fighter's selected one, so it must be set before
    // the event is sent.
    ours->setSelectedTalent(toss);
    screen->onFigureEvent(ours, "Grenade Bang");
    EXPECT_EQ(screen->getLastExplosionPrefix(), "sprite_grenade_plasma0");
    // The same talent is changed in place between the two events: type 999 gives the plasma frames
    // and 95 the frag frames, so the type is read anew at each event.
    toss->setTalentType(95);
    screen->onFigureEvent(ours, "Grenade Bang");
    EXPECT_EQ(screen->getLastExplosionPrefix(), "sprite_grenade_frag0");
}

// ---- The fighter sprite

TEST_F(CrewCombatAimTest, TheSpriteAnswersForItsEffectsAndWeaponClass) {
    KVCombatCrew* screen = ourTurn(2, 2, kSniper, {});
    ASSERT_NE(screen, nullptr);
    KVCombatCharacterSprite* ours = screen->fighterAt(-1, 0);
    EXPECT_FALSE(ours->hasEffect(-4242));
    // The sniper rifle has no class text, and the answer is an empty string. The later checks swap
    // the first weapon on the same fighter, so the text has to follow the weapon held at the time
    // of the call.
    EXPECT_EQ(ours->weaponClassText(), "");
    ours->getMember()->setWeapon1(map->getDataDb()->readWeapon(kPistolWeapon));
    EXPECT_EQ(ours->weaponClassText(), "Pistol");
    ours->getMember()->setWeapon1(map->getDataDb()->readWeapon(kSabre));
    EXPECT_EQ(ours->weaponClassText(), "Blades");
    // A member may have no effects list at all; hasEffect() must then answer false instead of
    // reading through null.
    ours->getMember()->setEffects(nullptr);
    EXPECT_FALSE(ours->hasEffect(1410));
}

}  // namespace
