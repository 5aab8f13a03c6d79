// The computer's turn in a crew fight: for seeded states of an open fight,
// every choice the computer can make (over a dozen seeds) against a table;
// a wait whose configured cost is 0 still ends the fighter's turn; and the
// automatic talents queue at most one a side.
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewFightStage.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "models/GameRandom.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"

namespace {

// Weapons of the game data by kind.
constexpr int kPistol = 4;
constexpr int kSniperRifle = 5;
constexpr int kSnubber = 3;
// Talent type given to the stims talent. The sniper case expects that talent once the heavy shot
// is held back.
constexpr int kFallbackType = 295;

// A fight's state before the computer's turn of the enemy in `actorSlot`.
struct AiCase {
    const char* name;
    int ours;             // our fighters
    int enemies;          // enemy fighters
    int actorSlot;        // the acting enemy's slot
    int weapon;           // its first weapon (data id)
    const char* talents;  // its talents: "shot", "rearshot", "heavy", "heavyaoe", "job", "self", "heal", "stims"
    int bestSlot;         // its best slot
    bool selfEffectOn;    // it already has the self talent's effect
    bool neighbourPinned;
    bool neighbourWounded;          // the enemy next to it is down to a third of its health
    // Compared as a whole set, so a choice that is missing and a choice that is not listed both
    // fail the case. The strings must match the format of describe() exactly.
    std::set<std::string> choices;  // "type talent side/slot" over the seeds
};

// Fixture for the computer's turn. It builds talents from short names, equips one enemy from a
// case, runs its turn under several seeds and collects what gets queued. The talents live in one
// retained array until TearDown.
class CrewCombatAiTest : public CrewFightStage {
protected:
    void SetUp() override {
        // A fatal failure inside a helper only leaves that helper; the wrapper makes SetUp return
        // as well.
        ASSERT_NO_FATAL_FAILURE(openCrewGame(1742, 980, nullptr));
        kept = engine::CCArray::create();
        // create() returns an autoreleased array, so without this retain it would be gone once
        // frames run and the pool drains. TearDown gives the retain back.
        kept->retain();
    }
    void TearDown() override {
        kept->release();
        CrewFightStage::TearDown();
    }

    KVETalentModel* talent(const std::string& kind) {
        // Starts from a light firearms attack on one enemy, usable from slots 0 to 3 and aimed at
        // slots 0 to 3. The branches below change only what sets a kind apart, so a plain name
        // such as "shot" keeps all the defaults.
        KVETalentModel* t = KVETalentModel::create();
        kept->addObject(t);  // the screen caches weapons by the talent's address
        // The talent is already in the array, so the first id is 9001 and ids do not repeat within
        // a test.
        t->setId(9000 + static_cast<int>(kept->count()));
        t->setTalentName(kind);
        t->setActionType(-1);
        t->setUseMinPos(0);
        t->setUseMaxPos(3);
        t->setMinPos(0);
        t->setMaxPos(3);
        t->setTargets(1);
        t->setTargetType("ENEMY_CREW");
        t->setSkillType(kind == "heavy" || kind == "heavyaoe" ? "SKILLS_HEAVY_FIREARMS" : "SKILLS_LIGHT_FIREARMS");
        if (kind == "rearshot") {
            // Aims at slots 2 to 3 only. The rear aim case puts its single foe in slot 0, outside
            // that range, and still expects the shot.
            t->setMinPos(2);
        } else if (kind == "heavyaoe") {
            t->setTargets(2);
        } else if (kind == "job") {
            t->setJobType(5);
        } else if (kind == "self" || kind == "stims") {
            t->setTargetType("TARGET_SELF");
            t->setSkillType("SKILLS_MEDICINE");
            // The same effect id that dress() adds for selfEffectOn; the two must stay equal, or
            // the case of a lasting effect would test nothing.
            t->setEffect(kind == "self" ? 1410 : 0);
            t->setTalentType(kind == "stims" ? kFallbackType : 7);
        } else if (kind == "heal") {
            t->setTargetType("FRIEND_CREW");
            t->setSkillType("SKILLS_MEDICINE");
            t->setHeals(10);
            t->setHealsType("HEALS_HP");
            // The heal reaches slots 0 and 1, which covers both enemies of the heal case.
            t->setMaxPos(1);
        }
        return t;
    }

    void dress(KVCombatCharacterSprite* fighter, const AiCase& c) {
        KVEGameCharacterModel* member = fighter->getMember();
        member->setWeapon1(map->getDataDb()->readWeapon(c.weapon));
        engine::CCArray* list = engine::CCArray::create();
        std::string names = c.talents;
        // Splits the names at commas and keeps their order, which the job attack cases depend on.
        // "heavy,stims" gives "heavy" from 0 to 5, then "stims" from 6 to the end; an empty string
        // skips the loop and leaves an empty list.
        for (size_t start = 0; start < names.size();) {
            const size_t end = names.find(',', start);
            list->addObject(talent(names.substr(start, end == std::string::npos ? std::string::npos : end - start)));
            start = end == std::string::npos ? names.size() : end + 1;
        }
        member->setTalents(list);
        member->computeOptimalSlot();
        // Set after computeOptimalSlot(), because in the other order the computed slot would
        // replace the one the case asks for.
        member->setOptimalSlot(c.bestSlot);
        if (c.selfEffectOn) {
            member->addEffect(map->getDataDb()->readEffect(1410));
        }
    }

    std::string describe(const KVCrewCombatAction& entry) {
        // Absent parts get a placeholder: "-" for no talent and "none" for no target. An attack of
        // type 5 with the talent "shot" on our fighter in slot 0 reads "5 shot -1/0".
        std::string talentName = entry.talent != nullptr ? entry.talent->getTalentName() : "-";
        std::string where = entry.target != nullptr
                                ? rowFormat("%d/%d", entry.target->getCharacterPlayerId(), entry.target->getSlot())
                                : std::string("none");
        return rowFormat("%d %s %s", entry.type, talentName.c_str(), where.c_str());
    }

    // Leaves the fight and its rows, for the next case's fight.
    void closeFight() {
        engine::CCDirector::sharedDirector()->popToRootScene();
        // Lets the scene change take effect before the rows of that fight are deleted from the
        // save.
        frames(2);
        changeSave(
            "DELETE FROM GameCombatCharacter; DELETE FROM GameCombatPending; "
            "DELETE FROM GameCharacter WHERE displayName LIKE 'Raider %';");
    }

    // Every choice the computer makes for the case's actor over a dozen seeds.
    std::set<std::string> choices(const AiCase& c) {
        std::set<std::string> seen;
        addCrewFight(c.ours, c.enemies, 1);
        KVCombatCrew* screen = openCrewFight();
        KVCombatCharacterSprite* actor = screen != nullptr ? screen->fighterAt(1, c.actorSlot) : nullptr;
        if (actor == nullptr) {
            closeFight();
            // No case expects this text, so the comparison fails with a readable reason and the
            // remaining cases still run.
            return {"no fighter there"};
        }
        // Drops whatever opening the fight has queued, so that the first action popped later comes
        // from the computer's turn.
        screen->getQueues().clear();
        dress(actor, c);
        // The neighbour is the fighter one slot ahead, or the one in slot 1 when the actor stands
        // in slot 0. An actor in slot 3 has its neighbour in slot 2.
        const int neighbourSlot = c.actorSlot == 0 ? 1 : c.actorSlot - 1;
        if (KVCombatCharacterSprite* neighbour = screen->fighterAt(1, neighbourSlot)) {
            KVEGameCharacterModel* other = neighbour->getMember();
            other->computeOptimalSlot();
            // The neighbour's best slot is the actor's own, so a swap would suit both and the
            // result does not hang on a computed slot.
            other->setOptimalSlot(c.actorSlot);
            other->getEffectSum()->setPinned(c.neighbourPinned ? 1 : 0);
            if (c.neighbourWounded) {
                other->setHealth(other->getMaxHealth() / 3);
            }
        }
        for (int seed = 1; seed <= 12; ++seed) {
            // Both the game's generator and the C library's are seeded, so a run repeats whichever
            // of them the turn draws from.
            setRandomSeed(seed);
            std::srand(static_cast<unsigned>(seed));
            // A turn can spend initiative, so it is put back to 20 for each seed; otherwise later
            // seeds would start from a different state.
            actor->getMember()->setInitScore(20);
            KVCrewCombatAction turn = KVCrewCombatAction::bare(KVCrewActionAiTurn);
            turn.actor = actor->getMember();
            screen->getSteps().runAiTurn(turn);
            KVCrewCombatAction entry;
            // Only the first queued action is recorded. An empty queue is recorded as "nothing",
            // which differs from a queued action without talent or target, "12 - none".
            seen.insert(screen->getQueues().popAction(entry) ? describe(entry) : "nothing");
            screen->getQueues().clear();
        }
        closeFight();
        return seen;
    }

    engine::CCArray* kept = nullptr;  // retained; every talent made
};

TEST_F(CrewCombatAiTest, TheComputersChoicesForSeededStates) {
    // In the expected strings type 5 goes with an attack, 7 with a talent on oneself or a friend,
    // 1 with a step to another slot, and 12 with a turn that finds nothing else to do. Side -1 is
    // ours and 1 is the enemy's.
    const std::vector<AiCase> cases = {
        {"a rear aim reaches the one foe left",
         1,
         2,
         0,
         kPistol,
         "rearshot",
         0,
         false,
         false,
         false,
         {"5 rearshot -1/0"}},
        {"a sniper at the front beside a friend holds its fire",
         2,
         2,
         0,
         kSniperRifle,
         "heavy,stims",
         0,
         false,
         false,
         false,
         {"7 stims 1/0"}},
        {"a sniper at the front alone fires",
         2,
         1,
         0,
         kSniperRifle,
         "heavy",
         0,
         false,
         false,
         false,
         {"5 heavy -1/0", "5 heavy -1/1"}},
        {"a sniper makes no area attack", 1, 1, 0, kSniperRifle, "heavyaoe", 0, false, false, false, {"12 - none"}},
        {"a snubber at the back never fires", 1, 4, 3, kSnubber, "heavy", 3, false, false, false, {"12 - none"}},
        {"a fighter off its best slot steps toward it", 1, 2, 0, kPistol, "", 1, false, false, false, {"1 - 1/1"}},
        {"a pinned neighbour blocks the step", 1, 2, 0, kPistol, "", 1, false, true, false, {"12 - none"}},
        {"a self talent is chosen while its effect is off",
         1,
         2,
         0,
         kSnubber,
         "self",
         0,
         false,
         false,
         false,
         {"7 self 1/0"}},
        {"a self talent is not chosen again while its effect lasts",
         1,
         2,
         0,
         kSnubber,
         "self",
         0,
         true,
         false,
         false,
         {"12 - none"}},
        {"attacks listed after a job attack are left out",
         1,
         2,
         0,
         kPistol,
         "job,shot",
         0,
         false,
         false,
         false,
         {"5 job -1/0"}},
        {"attacks listed before a job attack stay",
         1,
         2,
         0,
         kPistol,
         "shot,job",
         0,
         false,
         false,
         false,
         {"5 job -1/0", "5 shot -1/0"}},
        {"a heal goes to the friend with the least health",
         1,
         2,
         0,
         kSnubber,
         "heal",
         0,
         false,
         false,
         true,
         {"7 heal 1/1"}},
    };
    for (const AiCase& c : cases) {
        // Each case gets a fight of its own, since dressing the actor and wounding or pinning the
        // neighbour change the fighters for good.
        EXPECT_EQ(choices(c), c.choices) << c.name;
    }
}

// A wait costs the configured initiative; at a cost of 0 it costs what is
// left, so the turn still moves on to the next turn's start.
TEST_F(CrewCombatAiTest, AWaitCostingNothingStillEndsTheFightersTurn) {
    struct WaitCase {
        int configured;
        int initiativeAfter;
    };
    // The fighter starts with 5 initiative: a cost of 3 leaves 5 - 3 = 2, while a cost of 0 takes
    // all 5 and leaves 0.
    for (const WaitCase& c : {WaitCase{3, 2}, WaitCase{0, 0}}) {
        map->configValues[102] = c.configured;
        addCrewFight(1, 1, 1);
        KVCombatCrew* screen = openCrewFight();
        ASSERT_NE(screen, nullptr);
        screen->getQueues().clear();
        KVCombatCharacterSprite* actor = screen->fighterAt(1, 0);
        KVCombatCharacterSprite* ours = screen->fighterAt(-1, 0);
        ASSERT_NE(actor, nullptr);
        actor->getMember()->setTalents(engine::CCArray::create());
        // With no talents and its best slot already reached, the fighter has neither an attack nor
        // a step to choose, so it waits.
        actor->getMember()->setOptimalSlot(0);
        actor->getMember()->setInitScore(5);
        actor->getMember()->setSpirit(100);
        ours->getMember()->setInitScore(0);
        KVCrewCombatAction turn = KVCrewCombatAction::bare(KVCrewActionAiTurn);
        turn.actor = actor->getMember();
        screen->getSteps().runAiTurn(turn);
        EXPECT_EQ(actor->getMember()->getInitScore(), c.initiativeAfter) << "cost " << c.configured;
        // Served by hand, the fight reaches the next turn's start.
        bool turnStart = false;
        KVCrewCombatAction entry;
        // Popping comes last in the condition, so no action is taken off once the turn's start is
        // found. An empty queue ends the loop, and the limit of 60 turns a fight that goes round
        // forever into a failure instead of a hang.
        for (int i = 0; i < 60 && !turnStart && screen->getQueues().popAction(entry); ++i) {
            turnStart = entry.type == KVCrewActionStartTurn;
            if (!turnStart) {
                // The start of the next turn is recognised but not dispatched, so the fight goes
                // no further than the point being checked.
                screen->dispatchAction(entry);
            }
        }
        EXPECT_TRUE(turnStart) << "cost " << c.configured;
        screen->getQueues().clear();
        closeFight();
    }
}

TEST_F(CrewCombatAiTest, TheInitiativeOrderIsInitiativeThenResilience) {
    addCrewFight(1, 2, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    KVCombatCharacterSprite* a = screen->fighterAt(1, 0);
    KVCombatCharacterSprite* b = screen->fighterAt(1, 1);
    a->getMember()->setInitScore(9);
    b->getMember()->setInitScore(8);
    // True means that the first argument acts before the second, so 9 goes ahead of 8. Both
    // directions are checked because a comparison that said true both ways would not be a valid
    // sort order.
    EXPECT_TRUE(KVCombatCrew::compareInitiative(a, b));
    EXPECT_FALSE(KVCombatCrew::compareInitiative(b, a));
    // Initiative is now level at 9, so resilience decides, and 6 puts the second fighter ahead of
    // 4.
    b->getMember()->setInitScore(9);
    a->getMember()->setAttResilience(4);
    b->getMember()->setAttResilience(6);
    EXPECT_TRUE(KVCombatCrew::compareInitiative(b, a));
    EXPECT_EQ(screen->fighterByCharacterId(a->getMember()->getGameCharacterId()), a);
    // An id that no fighter has must give null, not some fallback fighter.
    EXPECT_EQ(screen->fighterByCharacterId(-12345), nullptr);
}

}  // namespace
