// The save database's part in recruiting: a new member's Character row,
// its completion after its rows are stored, and its starting skills.
#include <array>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "PersonalSkills.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/KVEDbKeys.h"
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameJobModel.h"
#include "models/GameRandom.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

class KWGGameDbRecruitTest : public KWGGameDbFixture {
protected:
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        game.open(1, 1);
        data.open(false);
    }

    void TearDown() override {
        data.close();
        KWGGameDbFixture::TearDown();
    }

    int readInt(const std::string& sql) {
        game.close();
        auto db = openKeyed(savePath(1), KVEDbKeys::save());
        const int value = db->queryInt(sql.c_str(), -1);
        db.reset();
        game.open(1, 1);
        return value;
    }

    KWGDataDb data;
};

TEST_F(KWGGameDbRecruitTest, TheCharacterRowStartsFreshOneAboveTheLevelsThreshold) {
    const int officer = game.insertRecruitCharacter(data, 2, 2, 1);
    const int unknownLevel = game.insertRecruitCharacter(data, 9, 3, 2);
    EXPECT_EQ(unknownLevel, officer + 1);
    game.commitTransaction();
    const std::string row = " FROM Character WHERE _id = " + std::to_string(officer) + ";";
    EXPECT_EQ(readInt("SELECT characterId" + row), 2);
    EXPECT_EQ(readInt("SELECT health" + row), 100);
    EXPECT_EQ(readInt("SELECT spirit" + row), 100);
    EXPECT_EQ(readInt("SELECT level" + row), 2);
    EXPECT_EQ(readInt("SELECT status" + row), 1);
    EXPECT_EQ(readInt("SELECT experience" + row), 81);
    // A level the table lacks reads a threshold of 0.
    EXPECT_EQ(readInt("SELECT experience FROM Character WHERE _id = " + std::to_string(unknownLevel) + ";"), 1);
}

TEST_F(KWGGameDbRecruitTest, CompletingAMemberLoadsTraitEffectsTitleAndFullHealth) {
    const int id = game.insertRecruitCharacter(data, 1, 2, 1);
    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    member->setGameCharacterId(id);
    member->setCrewTypeId(2);
    member->setJobType(1);
    member->setAttFortitude(20);
    member->setAttResilience(15);
    EXPECT_EQ(game.insertGameCharacter(member), id);
    KVEGameJobModel* job = KVEGameJobModel::create();
    job->setGameCharacterId(id);
    job->setJobType(1);
    job->setJobLevel(1);
    game.insertGameJob(job);
    KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
    trait->setGameCharacterId(id);
    trait->setTraitId(2);  // Durable, granting effect 1501
    game.insertGameCharacterTrait(trait);

    KVEGameCharacterModel* recruit = game.readGameCharacter(id);
    game.completeRecruit(recruit, data, 1, -1);
    EXPECT_EQ(recruit->getJobTitle(), "Helmsman");
    EXPECT_EQ(recruit->getJob2Type(), 0);
    ASSERT_NE(recruit->getTraits(), nullptr);
    EXPECT_EQ(recruit->getTraits()->count(), 1u);
    ASSERT_NE(recruit->getEffects(), nullptr);
    bool durable = false;
    for (unsigned int i = 0; i < recruit->getEffects()->count(); ++i) {
        durable |= static_cast<KVEEffectModel*>(recruit->getEffects()->objectAtIndex(i))->getId() == 1501;
    }
    EXPECT_TRUE(durable);
    EXPECT_EQ(recruit->getJobLevelTotal(), 1);
    EXPECT_EQ(recruit->getHealth(), recruit->getMaxHealth());
    EXPECT_EQ(recruit->getSpirit(), recruit->getMaxSpirit());

    game.completeRecruit(recruit, data, 1, 2);
    EXPECT_EQ(recruit->getJob2Type(), 2);
    game.commitTransaction();
    EXPECT_EQ(readInt("SELECT health FROM Character WHERE _id = " + std::to_string(id) + ";"), recruit->getMaxHealth());
}

// One or two personal skills of 0 to 6, never two weapon skills, and never
// one that the job rules out; the record is otherwise left as it was.
TEST_F(KWGGameDbRecruitTest, PersonalSkillsFollowTheJob) {
    struct Case {
        int jobType;
        std::set<int> ruledOut;
    };
    const Case cases[] = {{5, {1, 3}}, {6, {2, 3}}, {8, {1, 2}}, {38, {2}}, {1013, {1, 2}}, {3, {}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int seed = 1; seed <= 200; ++seed) {
            setRandomSeed(seed);
            KVEGameCharacterModel* member = KVEGameCharacterModel::create();
            member->setJobType(c.jobType);
            member->setSkPilot(4);
            game.rollCrewJobType(member);
            EXPECT_EQ(member->getSkPilot(), 4);
            const PersonalSkills skills = skillsOf(member);
            int weapons = 0;
            int nonZero = 0;
            for (int skill = 1; skill <= 17; ++skill) {
                EXPECT_GE(skills[skill], 0);
                EXPECT_LE(skills[skill], 6);
                if (skills[skill] != 0) {
                    ++nonZero;
                    seen.insert(skill);
                    weapons += skill <= 3 ? 1 : 0;
                    EXPECT_EQ(c.ruledOut.count(skill), 0u) << "job " << c.jobType << " skill " << skill;
                }
            }
            EXPECT_LE(weapons, 1) << "job " << c.jobType << " seed " << seed;
            EXPECT_LE(nonZero, 2) << "job " << c.jobType << " seed " << seed;
        }
        EXPECT_GE(seen.size(), 6u) << "job " << c.jobType;
    }
}

// The draws of one pick: the skill, then the chance of a second pick, then
// the value.
TEST_F(KWGGameDbRecruitTest, ASkillIsDrawnBeforeItsValueAndOneLowChanceStops) {
    int onePick = 0;
    for (int seed = 1; seed <= 400; ++seed) {
        setRandomSeed(seed);
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        member->setJobType(14);
        game.rollCrewJobType(member);
        const int afterRoll = randomBelow(32768);

        setRandomSeed(seed);
        randomBelow(170);  // the skill: one draw over the job's weights
        const int chance = randomFrom1(100);
        randomBelow(7);
        if (chance < 35) {
            ++onePick;
            EXPECT_EQ(randomBelow(32768), afterRoll) << seed;
        }
    }
    EXPECT_GT(onePick, 80);
    EXPECT_LT(onePick, 200);
}

}  // namespace
