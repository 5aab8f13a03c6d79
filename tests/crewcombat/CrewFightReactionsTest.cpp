// What a crew fight shows and plays at the moment a thing happens: a
// target's dodge or flinch with its sound, the fall of a fighter and of a
// machine, and a talent's buff with its sound.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewFightStage.h"
#include "engine/CCArray.h"
#include "game/combat/KVCombatRouter.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/GameRandom.h"
#include "models/KVETalentModel.h"
#include "platform/GameAudioLastEffect.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spAnimation.h"
#include "platform/skeleton/spTrackEntry.h"
#include "tests/support/StageScreenshot.h"

namespace {

// These tests put a single thing before an open fight of one against one, such as a resolved
// attack, a surrender or a defeat, and then read what the screen made of it. Three traces tell the
// outcome: the animation track of a figure, the screen's growing list of reaction frames, and the
// last sound effect played. The action queues are emptied around the step under test, so that what
// the opening or the step itself queued does not mix in. Sounds start after a delay, so a test
// advances time before it asks for one. The parameterised fixtures further down build on this same
// setup.
class CrewFightReactionsTest : public CrewFightStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openCrewGame(1742, 980, nullptr));
        addCrewFight(1, 1, 1);
        screen = openCrewFight();
        ASSERT_NE(screen, nullptr);
        ours = screen->fighterAt(kCrewSideOurs, 0);
        enemy = screen->fighterAt(kCrewSideEnemy, 0);
        ASSERT_NE(ours, nullptr);
        ASSERT_NE(enemy, nullptr);
        ASSERT_NE(enemy->getFigure(), nullptr);
    }

    // Takes the first talent in the member's own list that has this target type and at most one
    // target. The pointer is the list's own object, so a change to it, such as another sound,
    // changes the fighter's talent. Null when there is no list or no match.
    static KVETalentModel* talentAimedAt(KVCombatCharacterSprite* figure, const char* targetType) {
        engine::CCArray* talents = figure->getMember()->getTalents();
        for (unsigned int i = 0; talents != nullptr && i < talents->count(); ++i) {
            auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
            if (talent->getTargetType() == targetType && talent->getTargets() <= 1) {
                return talent;
            }
        }
        return nullptr;
    }

    // Our fighter's attack on the enemy, resolved with the given hit roll;
    // nothing else is left to run afterwards.
    void resolveOurAttack(int hit) {
        KVETalentModel* talent = talentAimedAt(ours, "ENEMY_CREW");
        ASSERT_NE(talent, nullptr);
        // Entries left by the fight's opening go first, so that the dispatched attack is the only
        // one at work.
        screen->getQueues().clear();
        KVCrewCombatAction attack = KVCrewCombatAction::bare(KVCrewActionResolveAttack);
        attack.actor = ours->getMember();
        attack.target = enemy->getMember();
        attack.talent = talent;
        // The hit roll travels in firstId: the tests pass -1 for a miss and 1 for a hit, so no
        // dice decide the outcome here.
        attack.firstId = hit;
        attack.side = kCrewSideEnemy;
        screen->dispatchAction(attack);
        // Whatever the resolution queued is dropped too; otherwise a later advance could serve it
        // and replace the animation or sound under test.
        screen->getQueues().clear();
    }

    // The animation now on track 0, or an empty string when the track is idle, so a comparison
    // fails with a readable name instead of reading through null.
    static std::string playing(KVCombatCharacterSprite* figure) {
        spine::spTrackEntry* entry = figure->getFigure()->getCurrent(0);
        return entry != nullptr && entry->animation != nullptr ? entry->animation->getName() : std::string();
    }

    // The animation that follows the current one on the same track. It tells a fighter who will
    // stand again from one who will fall, while the flinch is still playing.
    static std::string queuedAfter(KVCombatCharacterSprite* figure) {
        spine::spTrackEntry* entry = figure->getFigure()->getCurrent(0);
        return entry != nullptr && entry->next != nullptr && entry->next->animation != nullptr
                   ? entry->next->animation->getName()
                   : std::string();
    }

    // Kinds 3 and 6 share the sounds of the xenos, whatever face they have.
    bool xeno(KVCombatCharacterSprite* figure) const {
        const int kind = figure->getMember()->getCharacterId();
        return kind == 3 || kind == 6;
    }

    // These three are borrowed from the open fight in SetUp; the fixture neither retains nor
    // releases them.
    KVCombatCrew* screen = nullptr;
    KVCombatCharacterSprite* ours = nullptr;
    KVCombatCharacterSprite* enemy = nullptr;
};

TEST_F(CrewFightReactionsTest, AMissedTargetDodgesWithTheMissSound) {
    ASSERT_NO_FATAL_FAILURE(resolveOurAttack(-1));
    EXPECT_EQ(playing(enemy), enemy->getMember()->missAnimationName());
    EXPECT_EQ(queuedAfter(enemy), enemy->getMember()->standAnimationName());
    // A shot past the target leaves exactly one sprite_miss0 frame. Only then is the miss sound
    // checked, since the talent found for our fighter may be one that draws no such frame.
    const bool ranged = std::count(screen->getReactionFrames().begin(), screen->getReactionFrames().end(),
                                   std::string("sprite_miss0")) == 1;
    if (ranged) {
        advance(0.25f);
        EXPECT_EQ(lastEffectPlayed(), xeno(enemy) ? 55 : 52);
    }
}

TEST_F(CrewFightReactionsTest, AHitTargetFlinchesWithAHitSound) {
    // Ample health keeps the target up, which is what makes the stand animation follow the flinch;
    // with 0 the death would follow.
    enemy->getMember()->setHealth(999);
    ASSERT_NO_FATAL_FAILURE(resolveOurAttack(1));
    EXPECT_EQ(playing(enemy), enemy->getMember()->hitAnimationName());
    EXPECT_EQ(queuedAfter(enemy), enemy->getMember()->standAnimationName()) << "a target still up stands again";
    advance(0.25f);
    std::set<int> sounds{55};
    if (!xeno(enemy)) {
        const bool humanRig = enemy->getMember()->getFaceId() < 101;
        sounds = {humanRig ? 66 : 64};
        // Together with the rarer cry this makes seven sounds for each rig: 81 + 1 to 81 + 6 gives
        // 82 to 87 beside 66, and 87 + 1 to 87 + 6 gives 88 to 93 beside 64.
        for (int r = 1; r <= 6; ++r) {
            sounds.insert((humanRig ? 81 : 87) + r);
        }
    }
    EXPECT_EQ(sounds.count(lastEffectPlayed()), 1u) << "played " << lastEffectPlayed();
}

// Each skeleton family flinches with sounds of its own: the human rig's
// faces, the other rig's, and the xenos' one cry; a draw of seven out of
// seven gives each rig its rarer cry. The seeds run until a family has
// given its rarer cry and another of its own.
TEST_F(CrewFightReactionsTest, AHitSoundBelongsToTheTargetsSkeletonFamily) {
    struct Case {
        const char* family;
        int characterId;  // 0: the target's own
        int faceId;
        int rarer;  // the cry of a draw of seven
        std::set<int> others;
    };
    // Faces 100 and 101 stand on either side of the border between the rigs. The two xeno rows
    // carry a face from each side, 5 and 120, to show that the kind outweighs the face.
    const Case cases[] = {
        {"human rig", 0, 5, 66, {82, 83, 84, 85, 86, 87}},
        {"human rig, last face", 0, 100, 66, {82, 83, 84, 85, 86, 87}},
        {"other rig", 0, 101, 64, {88, 89, 90, 91, 92, 93}},
        {"insect xeno", 3, 5, 55, {55}},
        {"Roviru", 6, 120, 55, {55}},
    };
    KVEGameCharacterModel* member = enemy->getMember();
    // Kept because the same member serves all rows: a row with characterId 0 gets this kind back
    // whatever an earlier row set.
    const int ownKind = member->getCharacterId();
    for (const Case& c : cases) {
        bool heardRarer = false;
        bool heardOther = false;
        // Stops as soon as both cries were heard. For the xenos both are 55, so one seed is
        // enough; a rig has up to 80 seeds to give its rarer cry and one of the other six.
        for (int seed = 1; seed <= 80 && !(heardRarer && heardOther); ++seed) {
            // The seed has to be set before the attack, because the cry is drawn while the hit is
            // resolved.
            setRandomSeed(seed);
            member->setCharacterId(c.characterId != 0 ? c.characterId : ownKind);
            member->setFaceId(c.faceId);
            member->setHealth(999);
            ASSERT_NO_FATAL_FAILURE(resolveOurAttack(1));
            advance(0.2f);
            const int played = lastEffectPlayed();
            heardRarer = heardRarer || played == c.rarer;
            heardOther = heardOther || c.others.count(played) == 1;
            // Checked on each seed, so one sound from another family fails the test even when both
            // expected cries are heard as well.
            EXPECT_TRUE(played == c.rarer || c.others.count(played) == 1)
                << c.family << ", seed " << seed << ": played " << played;
        }
        EXPECT_TRUE(heardRarer && heardOther) << c.family;
    }
}

TEST_F(CrewFightReactionsTest, AFallenFighterPlaysItsDeath) {
    // The health is already 0 when the hit is resolved, so the outcome does not hang on how much
    // damage the talent does.
    enemy->getMember()->setHealth(0);
    ASSERT_NO_FATAL_FAILURE(resolveOurAttack(1));
    EXPECT_EQ(playing(enemy), enemy->getMember()->hitAnimationName());
    EXPECT_EQ(queuedAfter(enemy), "Death Stance2") << "the fallen do not stand again";
    EXPECT_TRUE(screen->getReactionFrames().empty() ||
                screen->getReactionFrames().back().rfind("sprite_grenade", 0) != 0)
        << "only a machine blows up";
}

TEST_F(CrewFightReactionsTest, AFallenMachineBlowsUpThreeTimes) {
    enemy->getMember()->setCharacterId(5);
    enemy->getMember()->setHealth(0);
    ASSERT_NO_FATAL_FAILURE(resolveOurAttack(1));
    const std::vector<std::string>& frames = screen->getReactionFrames();
    // Has to stop the test here: with fewer than three frames, frames.size() - 3 below would wrap
    // round to a huge unsigned index.
    ASSERT_GE(frames.size(), 3u);
    const std::set<std::string> blasts{"sprite_grenade_frag0", "sprite_grenade_eshock0", "sprite_grenade_smoke0",
                                       "sprite_grenade_plasma0"};
    // Only the last three frames are looked at, since the hit itself may have drawn others before
    // them. Each may be any of the four blasts, in any mix.
    for (size_t i = frames.size() - 3; i < frames.size(); ++i) {
        EXPECT_EQ(blasts.count(frames[i]), 1u) << frames[i];
    }
    EXPECT_EQ(queuedAfter(enemy), "Death Stance2");
    advance(0.35f);
    EXPECT_EQ(lastEffectPlayed(), 42);
}

TEST_F(CrewFightReactionsTest, AFriendlyTalentShowsItsBuffAndPlaysItsSound) {
    KVETalentModel* talent = talentAimedAt(ours, "FRIEND_CREW");
    // A fighter may know no talent for a single friend; one aimed at himself serves as well,
    // because actor and target are the same member below.
    if (talent == nullptr) {
        talent = talentAimedAt(ours, "TARGET_SELF");
    }
    ASSERT_NE(talent, nullptr);
    // A number chosen by the test, so that hearing it can be tied to this talent and its delay
    // measured.
    talent->setSfx(31);
    screen->getQueues().clear();
    KVCrewCombatAction buff = KVCrewCombatAction::bare(KVCrewActionBeginFriendlyTalent);
    buff.actor = ours->getMember();
    buff.target = ours->getMember();
    buff.talent = talent;
    buff.side = kCrewSideOurs;
    screen->dispatchAction(buff);
    screen->getQueues().clear();
    EXPECT_EQ(playing(ours), ours->getMember()->buffAnimationName());
    // The two steps straddle the delay of 0.3 s: after 0.2 s the sound must not have come, after
    // 0.4 s it must.
    advance(0.2f);
    EXPECT_NE(lastEffectPlayed(), 31) << "the sound waits 0.3 s";
    advance(0.2f);
    EXPECT_EQ(lastEffectPlayed(), 31);
}

}  // namespace

namespace {

struct StalkerCase {
    const char* name;
    bool captainStalks;
    int enemyCrewType;  // of the enemy fighter in front
    int granted;        // Stalker talents queued
};

// Crew types 1 and 2 count as leaders and type 3 does not. The last row has a leader in front but
// a captain without the trait, so nothing is granted.
const StalkerCase kStalkerCases[] = {
    {"AgainstAnOfficer", true, 2, 1},
    {"AgainstACaptain", true, 1, 1},
    {"AgainstCrewOnly", true, 3, 0},
    {"CaptainWithoutTheTrait", false, 2, 0},
};

class CrewFightStalkerTest : public CrewFightReactionsTest, public ::testing::WithParamInterface<StalkerCase> {
protected:
    // Replaces the member's whole trait list by this one trait, so that no trait he came with can
    // influence the result.
    static void giveTrait(KVEGameCharacterModel* member, int traitId) {
        engine::CCArray* traits = engine::CCArray::create();
        KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
        trait->setTraitId(traitId);
        traits->addObject(trait);
        member->setTraits(traits);
    }
};

TEST_P(CrewFightStalkerTest, TheStalkerTraitGivesATalentOnlyAgainstAnEnemyLeader) {
    const StalkerCase& c = GetParam();
    KVEGameCharacterModel* captain = map->getShipSprite()->getCaptain();
    ASSERT_NE(captain, nullptr);
    giveTrait(captain, c.captainStalks ? 190 : 191);
    // A fighter other than the captain gets the trait in every case. With a captain who lacks it
    // the expected count is still 0, which shows that the captain's trait decides. When the
    // fighter is the captain, his trait from above must not be overwritten.
    if (ours->getMember() != captain) {
        giveTrait(ours->getMember(), 190);
    }
    enemy->getMember()->setCrewTypeId(c.enemyCrewType);
    screen->getQueues().clear();
    screen->grantStalkers();
    int granted = 0;
    KVCrewCombatAction entry;
    // The entries are popped and inspected but not dispatched, so the grant is seen exactly as it
    // was queued. Entries with another talent or none are passed over.
    while (screen->getQueues().popAction(entry)) {
        if (entry.talent != nullptr && entry.talent->getTalentName() == "Stalker") {
            ++granted;
            EXPECT_EQ(entry.type, KVCrewActionBeginFriendlyTalent);
            EXPECT_EQ(entry.actor, ours->getMember());
            EXPECT_EQ(entry.target, ours->getMember());
            EXPECT_EQ(entry.firstId, kCrewAutomaticTalent);
            EXPECT_EQ(entry.talent->getEffect(), 234);
            EXPECT_EQ(entry.talent->getDuration(), 3);
            EXPECT_EQ(entry.talent->getSfx(), 49);
            EXPECT_EQ(entry.talent->getTargetType(), "TARGET_SELF");
        }
    }
    EXPECT_EQ(granted, c.granted);
}

INSTANTIATE_TEST_SUITE_P(Traits, CrewFightStalkerTest, ::testing::ValuesIn(kStalkerCases),
                         [](const ::testing::TestParamInfo<StalkerCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

const std::set<std::string> kBlasts{"sprite_grenade_frag0", "sprite_grenade_eshock0", "sprite_grenade_smoke0",
                                    "sprite_grenade_plasma0"};

// Every reaction frame drawn since `from` is a machine's blast; their count.
int blastsSince(KVCombatCrew* screen, size_t from) {
    const std::vector<std::string>& frames = screen->getReactionFrames();
    int blasts = 0;
    for (size_t i = from; i < frames.size(); ++i) {
        // Other frames are passed over, so a result of 3 tells how many blasts came, not that
        // nothing else was drawn.
        blasts += kBlasts.count(frames[i]) == 1 ? 1 : 0;
    }
    return blasts;
}

// A surrender to xenos costs every fighter: each plays its death at once,
// and a machine among them blows up first.
TEST_F(CrewFightReactionsTest, ASurrenderedMachineBlowsUpAndPlaysItsDeath) {
    router->getCombatPending()->setCombatFactionId(50);
    ours->getMember()->setCharacterId(KVCombatCrew::kAttackMachine);
    screen->getQueues().clear();
    // The list keeps the frames of earlier moments, so its length before the step marks where the
    // new ones begin.
    const size_t before = screen->getReactionFrames().size();
    screen->onDialogResult(1, 1);
    EXPECT_EQ(ours->getMember()->getHealth(), 0);
    EXPECT_EQ(blastsSince(screen, before), 3);
    // The death is the current animation here, not one queued behind a flinch as after a hit.
    EXPECT_EQ(playing(ours), "Death Stance2");
    advance(0.35f);
    EXPECT_EQ(lastEffectPlayed(), 42);
}

// A lost fight in a vault blows up its machines; elsewhere they stand.
class CrewFightVaultTest : public CrewFightReactionsTest, public ::testing::WithParamInterface<int> {};

TEST_P(CrewFightVaultTest, ALostFightBlowsUpTheMachinesOfAVaultOnly) {
    const int aiType = GetParam();
    router->getCombatPending()->setAiType(aiType);
    // A known looping stand goes on the track first, so that a death seen afterwards can only come
    // from the defeat.
    enemy->getFigure()->setAnimation(0, enemy->getMember()->standAnimationName().c_str(), true);
    enemy->getMember()->setCharacterId(KVCombatCrew::kAttackMachine);
    screen->getQueues().clear();
    const size_t before = screen->getReactionFrames().size();
    screen->dispatchAction(KVCrewCombatAction::bare(KVCrewActionDefeat));
    EXPECT_EQ(blastsSince(screen, before), aiType == 9 ? 3 : 0);
    // Compares two truths, so it fails both when a vault's machine stays up and when a machine
    // elsewhere falls.
    EXPECT_EQ(playing(enemy) == "Death Stance2", aiType == 9);
}

INSTANTIATE_TEST_SUITE_P(AiTypes, CrewFightVaultTest, ::testing::Values(1, 9));

}  // namespace

namespace {

// Pictures of a hit, a fall and the end banner, to look at.
TEST_F(CrewFightReactionsTest, AHitAFallAndTheBannerLeavePictures) {
    const auto shoot = [this](const char* name) {
        const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/crewcombat_reaction_" + name + ".png";
        EXPECT_TRUE(writeStageScreenshot(shot, 1742, 980, [this] { frames(1); })) << shot;
    };
    enemy->getMember()->setHealth(999);
    ASSERT_NO_FATAL_FAILURE(resolveOurAttack(1));
    // Short enough to catch the flinch under way; the fall and the banner below get longer, as
    // they need time to show.
    advance(0.15f);
    shoot("hit");
    enemy->getMember()->setHealth(0);
    ASSERT_NO_FATAL_FAILURE(resolveOurAttack(1));
    advance(0.9f);
    shoot("fall");
    screen->dispatchAction(KVCrewCombatAction::bare(KVCrewActionVictory));
    advance(1.0f);
    shoot("banner");
}

}  // namespace
