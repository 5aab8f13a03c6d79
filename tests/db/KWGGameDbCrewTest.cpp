// The crew queries of the save database against a save with a small crew:
// ship 1 carries a captain (1), an officer (2) and two crewmen (3, 4; 4 in
// low spirits), ship 2 one crewman (5).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "db/KVEDbKeys.h"
#include "db/KWGDataBaseDb.h"
#include "db/KWGDataDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameJobModel.h"
#include "models/KVEGameTalentModel.h"
#include "models/KVEJobModel.h"
#include "models/KVETalentModel.h"

namespace {

// Catalogue rows beside the sample ones: jobs of two levels and a disabled
// one, talents with action types and cooldowns, traits the reconditioning
// lists name.
const char* const kCatalogue =
    "INSERT INTO Job (_id, jobName, jobType, jobLevel, skPilot, skGunnery, skDoctor, enabled, sortBy) VALUES"
    " (3, 'Gunner', 2, 2, 0, 3, 0, 1, 3), (4, 'Medic', 3, 1, 0, 0, 2, 0, 4), (5, 'Doctor', 4, 1, 0, 0, 1, 1, 5);"
    "INSERT INTO Talent (_id, talentType, talentLevel, actionType, jobType, jobLevel, cooldown, talentName) VALUES"
    " (10, 5, 1, 7, 1, 1, 10, 'Evasive Burn'),"
    " (11, 6, 1, 8, 1, 1, 0, 'Patch I'), (12, 6, 2, 8, 1, 2, 0, 'Patch II'), (13, 6, 3, 8, 1, 3, 0, 'Patch III'),"
    " (14, 7, 1, -1, 2, 1, 3, 'Volley'), (15, 8, 1, 7, 2, 2, 0, 'Overcharge'),"
    " (16, 9, 2, 9, 40, 1, 0, 'Brace II'), (17, 9, 1, 9, 40, 1, 0, 'Brace I'), (18, 4, 1, 9, 40, 1, 0, 'Steady'),"
    " (19, 3, 1, 9, 40, 2, 0, 'Hold Fast');"
    "INSERT INTO Trait (_id, traitName, traitDesc, characterEffectId, traitScore, actionType, resultType,"
    " traitGroupId, traitGroupId2) VALUES"
    " (28, 'Greedy', 'Wants more.', 0, -1, 0, 0, 3, 0), (33, 'Lucky', 'Fortune smiles.', 0, 1, 5, 0, 4, 0);";

// The crew: Character rows and GameCharacter rows with equal ids.
const char* const kCrew =
    "INSERT INTO Character (_id, characterId, health, spirit, experience, armorId, weapon1Id, weapon2Id, move1Id,"
    " move2Id, move3Id, level, status, tileX, tileY, facingDir) VALUES"
    " (1, 1, 40, 90, 50, 1, 1, 0, 1, 0, 2, 3, 0, 4, 5, 2), (2, 1, 30, 80, 10, 0, 3, 0, 0, 0, 0, 2, 0, 0, 0, 0),"
    " (3, 1, 20, 60, 30, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0), (4, 1, 25, 20, 90, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0),"
    " (5, 1, 25, 70, 5, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);"
    "INSERT INTO GameCharacter (_id, gameCharacterId, gameShipId, crewTypeId, storyCharacterId, displayName,"
    " skPilot, payRate, payTurn, jobType, homeMapZoneId, isStarred) VALUES"
    " (1, 1, 1, 1, 0, 'Captain', 5, NULL, NULL, 1, 77, 1), (2, 2, 1, 2, 12, 'Officer', 3, 20, 4, 2, 78, 0),"
    " (3, 3, 1, 3, 0, 'Crew A', 1, 5, 4, 1, 79, 1), (4, 4, 1, 3, 0, 'Crew B', 1, 5, 4, 1, 80, 0),"
    " (5, 5, 2, 3, 12, 'Other', 1, 5, 4, 1, 81, 0);";

// Each test gets its own fixture, so members 1 to 5 have their starting values again at the start
// of every test. The helpers return row ids, which the tests compare with what the readers give
// back.
class KWGGameDbCrewTest : public KWGGameDbFixture {
protected:
    // The order matters. The catalogue rows go into the working copy before the game is opened,
    // while the crew goes in last because seed starts by committing and closing a game that is
    // already open. It ends by reopening it, so a test body begins inside a transaction.
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        runSql(KWGDataBaseDb::workingCopyPath(), KVEDbKeys::data(), kCatalogue);
        game.open(1, 1);
        seed(kCrew);
    }

    // Rows written straight into the save beside what the test wrote.
    void seed(const std::string& sql) {
        // Committing before the close keeps what the test has written so far. A test may call
        // learn or takeJob first and seed afterwards, and still find those rows once the save is
        // open again.
        game.commitTransaction();
        game.close();
        runSql(savePath(1), KVEDbKeys::save(), sql);
        game.open(1, 1);
        // Leaves a transaction open for the writes that follow, which the next seed call then
        // commits.
        game.beginTransaction();
    }

    // Row has to be the class the reader really put in the array, since the static_cast checks
    // nothing. The ids keep the array's order, so comparing them with a vector tests the sorting
    // as well as the contents.
    template <class Row>
    static std::vector<int> ids(engine::CCArray* rows) {
        std::vector<int> result;
        for (unsigned int i = 0; i < rows->count(); ++i) {
            result.push_back(static_cast<Row*>(rows->objectAtIndex(i))->getId());
        }
        return result;
    }

    // Neither the index nor the type is checked here, so the caller must know that the array holds
    // talents and is long enough.
    static KVETalentModel* talentAt(engine::CCArray* rows, unsigned int i) {
        return static_cast<KVETalentModel*>(rows->objectAtIndex(i));
    }

    // Returns the id of the new GameTalent row, not the _id of the catalogue row in Talent. The
    // used turn is left unset and reads back as -1000, so a talent just learned is not waiting for
    // a cooldown.
    int64_t learn(int member, int talentType, int talentLevel) {
        KVEGameTalentModel* talent = KVEGameTalentModel::create();
        talent->setGameCharacterId(member);
        talent->setTalentType(talentType);
        talent->setTalentLevel(talentLevel);
        return game.insertGameTalent(talent);
    }

    // Returns the id of the GameJob row. A member may hold several jobs, one row for each call,
    // and the bonus readers add them up.
    int64_t takeJob(int member, int jobType, int jobLevel) {
        KVEGameJobModel* job = KVEGameJobModel::create();
        job->setGameCharacterId(member);
        job->setJobType(jobType);
        job->setJobLevel(jobLevel);
        return game.insertGameJob(job);
    }
};

// ---- Members

TEST_F(KWGGameDbCrewTest, ShipReadersOrderTheCrewAndFillOnlyTheirFields) {
    // Crew type 3 on ship 1 picks members 3 and 4. Their experience is 30 and 90, so 4 comes
    // before 3.
    engine::CCArray* crew = game.readGameCharactersByShip(1, 3);
    EXPECT_EQ(ids<KVEGameCharacterModel>(crew), (std::vector<int>{4, 3}));  // most experienced first
    auto* veteran = static_cast<KVEGameCharacterModel*>(crew->objectAtIndex(0));
    EXPECT_EQ(veteran->getSpirit(), 20);
    EXPECT_EQ(veteran->getStatus(), 1);
    // The row stores zone 80 for this member. The 0 shows that this reader leaves the field
    // unfilled, just as the star of member 3 below reads 0 although 1 is stored.
    EXPECT_EQ(veteran->getHomeMapZoneId(), 0);
    EXPECT_TRUE(veteran->getPayDue());
    EXPECT_EQ(static_cast<KVEGameCharacterModel*>(crew->objectAtIndex(1))->getIsStarred(), 0);

    // This reader takes every crew type aboard and keys the records by member id. It also fills
    // the zone and the star that the list above leaves at 0.
    engine::CCDictionary* all = game.readGameCharactersByShipDict(1);
    ASSERT_EQ(all->count(), 4u);
    auto* captain = static_cast<KVEGameCharacterModel*>(all->objectForIntKey(1));
    ASSERT_NE(captain, nullptr);
    EXPECT_EQ(captain->getIsStarred(), 1);
    EXPECT_EQ(captain->getHomeMapZoneId(), 77);
    EXPECT_EQ(captain->getPayRate(), 0);  // NULL pay reads as none due
    // A NULL pay turn reads as 1, while the NULL rate above reads as 0. The two columns have
    // different defaults.
    EXPECT_EQ(captain->getPayTurn(), 1);
    EXPECT_EQ(captain->getMove3Id(), 2);
    EXPECT_EQ(captain->getFacingDir(), 2);
    EXPECT_EQ(captain->getDisplayName(), "Captain");
}

TEST_F(KWGGameDbCrewTest, SingleMemberAndLowSpiritReaders) {
    KVEGameCharacterModel* officer = game.readGameCharacter(2);
    EXPECT_EQ(officer->getId(), 2);
    EXPECT_EQ(officer->getHomeMapZoneId(), 78);
    EXPECT_EQ(officer->getWeapon1Id(), 3);
    EXPECT_FALSE(officer->getPayDue());

    // An unknown id gives an empty record rather than a null pointer, so a caller has to test for
    // id -1 to see that nothing was found.
    KVEGameCharacterModel* none = game.readGameCharacter(99);
    EXPECT_EQ(none->getId(), -1);
    EXPECT_EQ(none->getGameShipId(), 0);
    EXPECT_EQ(none->getHealth(), 0);

    // With the limit at 25 only member 4, whose spirit is 20, qualifies; the others aboard ship 1
    // have 90, 80 and 60.
    engine::CCArray* low = game.readGameCharactersLowSpirit(1, 25);
    EXPECT_EQ(ids<KVEGameCharacterModel>(low), (std::vector<int>{4}));
    // The same member 4 reads as pay due from readGameCharactersByShip. The flag depends on which
    // reader filled the record, so it can't be compared between readers.
    EXPECT_FALSE(static_cast<KVEGameCharacterModel*>(low->objectAtIndex(0))->getPayDue());
}

TEST_F(KWGGameDbCrewTest, CountsAndStoryLookups) {
    // Crew means type 3, here members 3 and 4. The officers' count takes in the captain (type 1)
    // as well as the officer (type 2), which makes 2.
    EXPECT_EQ(game.countGameCharacterCrewByShip(1), 2);
    EXPECT_EQ(game.countGameCharacterOfficersByShip(1), 2);
    EXPECT_EQ(game.countGameCharacterOfficersByShip(2), 0);
    // Story character 12 is set on member 2 of ship 1 and on member 5 of ship 2, so this count is
    // not limited to one ship.
    EXPECT_EQ(game.countGameCharacterByStoryId(12), 2);
    EXPECT_EQ(game.countGameCharacterByStoryId(13), 0);
    EXPECT_EQ(game.lookupGameContactByStoryId(4242), 0);
}

TEST_F(KWGGameDbCrewTest, CombatReaderOrdersBySideThenPosition) {
    // The rows are inserted out of order on purpose. Member 5 is on side 0 and comes first
    // although its slot is 1; on side 1, slot 0 (member 1) precedes slot 2 (member 3). Member 2
    // belongs to combat 8 and must not appear.
    seed(
        "INSERT INTO GameCombatCharacter (gameCombatPendingId, gameCharacterId, slot, characterPlayerId, initScore)"
        " VALUES (7, 3, 2, 1, 14), (7, 1, 0, 1, NULL), (7, 5, 1, 0, 9), (8, 2, 0, 1, 3);");
    engine::CCArray* fighters = game.readGameCharactersByCombat(7);
    ASSERT_EQ(ids<KVEGameCharacterModel>(fighters), (std::vector<int>{5, 1, 3}));
    // Index 1 is the first fighter of side 1, member 1. Its initScore was stored as NULL and reads
    // as 0.
    auto* first = static_cast<KVEGameCharacterModel*>(fighters->objectAtIndex(1));
    EXPECT_EQ(first->getCharacterPlayerId(), 1);
    EXPECT_EQ(first->getSlot(), 0);
    EXPECT_EQ(first->getInitScore(), 0);
    EXPECT_EQ(static_cast<KVEGameCharacterModel*>(fighters->objectAtIndex(2))->getInitScore(), 14);
}

TEST_F(KWGGameDbCrewTest, MemberWritesReachTheRightRows) {
    KVEGameCharacterModel* member = game.readGameCharacter(3);
    member->setSkPilot(9);
    member->setSkExplorer(4);
    member->setMove3Id(2);
    member->setArmorId(1);
    member->setHealth(11);
    member->setSpirit(12);
    member->setFaceId(104);
    // Each of these four calls saves a part of the record. The checks read a fresh record from the
    // database, so a field that stayed only in the member object would show up as missing.
    game.updateGameCharacterSkills(member);
    game.updateCharacterGear(member);
    game.updateCharacterHealthSpirit(member);
    game.updateCharacterSkinFields(member);
    // The apostrophe would end a quoted SQL string early, so this name also proves that the text
    // reaches the row intact.
    game.updateGameCharacterName(3, "O'Hara");
    // Adds to the stored value instead of replacing it: 30 + 15 gives the 45 expected below.
    game.addCharacterExperience(3, 15);
    game.updateCharacterPayTurn(3, 40);
    game.updateCharacterGameShip(3, 2, 33);

    KVEGameCharacterModel* written = game.readGameCharacter(3);
    EXPECT_EQ(written->getSkPilot(), 9);
    EXPECT_EQ(written->getSkExplorer(), 4);
    EXPECT_EQ(written->getMove3Id(), 2);
    EXPECT_EQ(written->getArmorId(), 1);
    EXPECT_EQ(written->getHealth(), 11);
    EXPECT_EQ(written->getSpirit(), 12);
    EXPECT_EQ(written->getFaceId(), 104);
    EXPECT_EQ(written->getDisplayName(), "O'Hara");
    EXPECT_EQ(written->getExperience(), 45);
    EXPECT_EQ(written->getPayTurn(), 40);
    EXPECT_EQ(written->getGameShipId(), 2);
    EXPECT_EQ(written->getCreatedTurn(), 33);
    // Nobody else changed.
    EXPECT_EQ(game.readGameCharacter(4)->getSkPilot(), 1);
    EXPECT_EQ(game.readGameCharacter(4)->getHealth(), 25);

    // Ship 2 now holds members 3 and 5, because member 3 was moved there above. Both go to ship 3,
    // and the return value is the number of members moved. In the read below, the second 3 is the
    // crew type.
    EXPECT_EQ(game.updateAllShipCrew(2, 3), 2);
    EXPECT_EQ(game.readGameCharactersByShip(3, 3)->count(), 2u);
}

TEST_F(KWGGameDbCrewTest, DeletingAPilotKeepsTheCraftWithoutPilot) {
    // Gives member 4 one row in each table that refers to a member, together with the job and
    // talent below. Craft 2 belongs to member 3 and is there to show that another pilot's craft is
    // left alone.
    seed(
        "INSERT INTO GameSmallCraft (_id, gameShipId, gameCharacterId) VALUES (1, 1, 4), (2, 1, 3);"
        "INSERT INTO GameCharacterTrait (gameCharacterId, traitId, characterKnows) VALUES (4, 28, 1);"
        "INSERT INTO CharacterEffect (gameCharacterId, effectType, activeTurns) VALUES (4, 1, 3);");
    takeJob(4, 1, 1);
    learn(4, 6, 1);
    // The seven rows fit one each from GameCharacter, Character, trait, effect, job and talent,
    // plus the craft whose pilot is cleared. A new table that refers to members would raise this
    // number.
    EXPECT_EQ(game.deleteGameCharacter(4), 7);
    EXPECT_EQ(game.readGameCharacter(4)->getId(), -1);
    EXPECT_EQ(game.countGameCharacterTraits(4), 0);
    EXPECT_EQ(game.countGameTalents(4), 0);
    EXPECT_EQ(game.sumGameJobLevels(4), 0);
    EXPECT_EQ(game.countGameSmallCraftByPilot(1, 4), 0);
    // Craft 1 still exists but its pilot id is 0, so counting ship 1's craft under pilot 0 finds
    // it.
    EXPECT_EQ(game.countGameSmallCraftByPilot(1, 0), 1);
    EXPECT_EQ(game.countGameSmallCraftByPilot(1, 3), 1);
}

// ---- Jobs

TEST_F(KWGGameDbCrewTest, JobBonusIsZeroWithoutAJobAndSumsTheJobsHeld) {
    // A member without a job still gets a bonus object, with id -1 and zero for each of the skills
    // 1 to 17, so callers can add it without a special case.
    KVEJobModel* none = game.readGameJobSkillBonus(3);
    EXPECT_EQ(none->getId(), -1);
    EXPECT_EQ(none->getJobType(), -1);
    for (int skill = 1; skill <= 17; ++skill) EXPECT_EQ(none->skillBonus(skill), 0) << "skill " << skill;
    EXPECT_EQ(game.sumGameJobLevels(3), 0);

    takeJob(3, 1, 1);  // Pilot: pilot +2
    takeJob(3, 2, 2);  // Gunner level 2: gunnery +3
    KVEJobModel* both = game.readGameJobSkillBonus(3);
    EXPECT_EQ(both->getSkPilot(), 2);
    EXPECT_EQ(both->getSkGunnery(), 3);
    EXPECT_EQ(both->getSkDoctor(), 0);
    EXPECT_EQ(game.sumGameJobLevels(3), 3);

    // Member 4 is in low spirits and lends the ship nothing.
    takeJob(4, 1, 1);
    // Member 4's Pilot job would raise the pilot bonus from 2 to 4 if it counted. The total
    // therefore equals member 3's own.
    KVEJobModel* ship = game.readShipJobSkillBonus(1);
    EXPECT_EQ(ship->getSkPilot(), 2);
    EXPECT_EQ(ship->getSkGunnery(), 3);
    KVEJobModel* emptyShip = game.readShipJobSkillBonus(2);
    for (int skill = 1; skill <= 17; ++skill) EXPECT_EQ(emptyShip->skillBonus(skill), 0) << "skill " << skill;
    // Unlike the bonus, this count includes member 4 in spite of the low spirits. The job type
    // comes first and the ship second: read the other way round, the (1, 2) below would find
    // member 3's Gunner job and give 1 instead of 0.
    EXPECT_EQ(game.countGameJobByType(1, 1), 2);
    EXPECT_EQ(game.countGameJobByType(1, 2), 0);
}

// The whole crew's bonuses in one read are each member's own read: members
// without a job included (no bonus), another ship's members left out.
TEST_F(KWGGameDbCrewTest, AShipsJobBonusesAreEachMembersOwn) {
    takeJob(3, 1, 1);
    takeJob(3, 2, 2);
    takeJob(2, 2, 2);
    takeJob(5, 1, 1);
    engine::CCDictionary* bonuses = game.readGameJobSkillBonusesByShip(1);
    EXPECT_EQ(bonuses->count(), 4u);
    // Member 5 holds a job but serves on ship 2, so its key is absent, whereas member 1 has no job
    // and is present with zeros.
    EXPECT_EQ(bonuses->objectForIntKey(5), nullptr);
    for (int member : {1, 2, 3, 4}) {
        auto* fromShip = static_cast<KVEJobModel*>(bonuses->objectForIntKey(member));
        ASSERT_NE(fromShip, nullptr) << "member " << member;
        KVEJobModel* own = game.readGameJobSkillBonus(member);
        // The object is a sum over jobs and stands for no single catalogue row, hence -1 for both
        // the id and the type.
        EXPECT_EQ(fromShip->getId(), -1);
        EXPECT_EQ(fromShip->getJobType(), -1);
        for (int skill = 1; skill <= 17; ++skill) {
            EXPECT_EQ(fromShip->skillBonus(skill), own->skillBonus(skill)) << "member " << member << " skill " << skill;
        }
    }
    // The loop only shows that the two readers agree, which they would also do if both returned
    // zeros. These fixed numbers rule that out.
    auto* gunner = static_cast<KVEJobModel*>(bonuses->objectForIntKey(3));
    EXPECT_EQ(gunner->getSkPilot(), 2);
    EXPECT_EQ(gunner->getSkGunnery(), 3);
}

TEST_F(KWGGameDbCrewTest, JobListsByWhatTheMemberHolds) {
    // Collects the names in the order the reader gives them, which is alphabetical in the expected
    // lists. A job on offer is not held by anybody yet, so its member id must be -1.
    auto available = [this](int member) {
        std::vector<std::string> names;
        engine::CCArray* jobs = game.readJobsAvailable(member);
        for (unsigned int i = 0; i < jobs->count(); ++i) {
            auto* job = static_cast<KVEJobModel*>(jobs->objectAtIndex(i));
            EXPECT_EQ(job->getGameCharacterId(), -1);
            names.push_back(job->getJobName());
        }
        return names;
    };
    EXPECT_EQ(available(3), (std::vector<std::string>{"Doctor", "Gunner", "Pilot"}));  // Medic is disabled
    // Taking Gunner at level 2 removes the job from the offer altogether, not just that level.
    const int64_t gunner = takeJob(3, 2, 2);
    EXPECT_EQ(available(3), (std::vector<std::string>{"Doctor", "Pilot"}));

    engine::CCArray* active = game.readJobsActive(3);
    // The id here is that of the catalogue row matching the type and level held. readGameJob below
    // returns the id of the member's own GameJob row instead, so the two must not be mixed up.
    ASSERT_EQ(ids<KVEJobModel>(active), (std::vector<int>{3}));  // the level-2 catalogue row
    EXPECT_EQ(static_cast<KVEJobModel*>(active->objectAtIndex(0))->getGameCharacterId(), 3);

    KVEGameJobModel* job = game.readGameJob(3);
    EXPECT_EQ(job->getId(), gunner);
    EXPECT_EQ(job->getJobName(), "Gunner");
    job->setJobLevel(1);
    job->setExperience(12);
    game.updateGameJob(job);
    // Still one row after the update, so the change went into the existing job and did not add
    // another.
    EXPECT_EQ(game.readGameJobs(3)->count(), 1u);
    EXPECT_EQ(static_cast<KVEGameJobModel*>(game.readGameJobs(3)->objectAtIndex(0))->getExperience(), 12);
    EXPECT_EQ(game.readGameJob(5)->getId(), -1);
    EXPECT_EQ(game.deleteGameCharacterJobs(3), 1);
}

// ---- Talents

TEST_F(KWGGameDbCrewTest, TalentCooldownRunsFromTheTurnItWasUsed) {
    const int64_t burn = learn(1, 5, 1);  // cooldown 10, action 7
    // Only one talent matches action 7 on ship 1, so the random pick is certain to return it. Both
    // ids below are the GameTalent row's, not the catalogue's 10.
    KVETalentModel* fresh = game.readTalentUsableRandom(5, 7, 1);
    EXPECT_EQ(fresh->getId(), burn);
    EXPECT_EQ(fresh->getGameTalentId(), burn);
    EXPECT_EQ(fresh->getGameCharacterId(), 1);
    EXPECT_EQ(fresh->getTalentName(), "Evasive Burn");

    game.updateTalentUsedTurn(5, static_cast<int>(burn));
    struct Case {
        int turn;
        bool usable;
    };
    // Used on turn 5 with a cooldown of 10, the talent is ready again from turn 15 on: 14 is still
    // too early, 15 is the first turn that works.
    for (const Case& c : {Case{5, false}, Case{14, false}, Case{15, true}, Case{40, true}}) {
        SCOPED_TRACE(c.turn);
        EXPECT_EQ(game.readTalentUsableRandom(c.turn, 7, 1)->getId(), c.usable ? burn : -1);
        // The arguments run action, ship, turn here, but turn, action, ship in the readers around
        // it, and turn, member, action in the last one. All are plain integers, so a swapped pair
        // would compile.
        EXPECT_EQ(game.countGameTalentByTypeCooldown(7, 1, c.turn), c.usable ? 1 : 0);
        EXPECT_EQ(game.readTalentsUsableByAction(c.turn, 7, 1)->count(), c.usable ? 1u : 0u);
        EXPECT_EQ(game.readTalentsUsableRandomOrder(c.turn, 7, 1)->count(), c.usable ? 1u : 0u);
        EXPECT_EQ(game.readSingleGameCharacterTalentsByAction(c.turn, 1, 7)->count(), c.usable ? 1u : 0u);
    }
    EXPECT_EQ(game.readTalentsUsableByAction(40, 7, 2)->count(), 0u);
}

// A ship's usable talents come by job level, then type; equal ones as the
// catalogue has them (Brace II's row before Brace I's), then as they were
// learned. The ones drawn at random come, for a seed of the database's
// random numbers, in the order they always came for it.
TEST_F(KWGGameDbCrewTest, UsableTalentsComeByLevelTypeCatalogueAndLearning) {
    const int braceOne = static_cast<int>(learn(2, 9, 1));
    const int braceTwo = static_cast<int>(learn(1, 9, 2));
    const int braceAgain = static_cast<int>(learn(3, 9, 1));
    const int steady = static_cast<int>(learn(1, 4, 1));
    // Hold Fast has the lowest type, 3, but needs job level 2, so it comes last in the ship's
    // list. Among the level 1 talents, Steady (type 4) precedes the Braces (type 9).
    const int holdFast = static_cast<int>(learn(4, 3, 1));
    // Same action, but member 5 is on ship 2 and on side 0 of the fight, so this talent must show
    // up in none of the lists.
    learn(5, 9, 1);  // ship 2's
    seed(
        "INSERT INTO GameCombatCharacter (gameCombatPendingId, gameCharacterId, slot, characterPlayerId)"
        " VALUES (7, 1, 0, 1), (7, 2, 1, 1), (7, 3, 2, 1), (7, 4, 3, 1), (7, 5, 0, 0);");
    EXPECT_EQ(ids<KVETalentModel>(game.readTalentsUsableByAction(1, 9, 1)),
              (std::vector<int>{steady, braceTwo, braceOne, braceAgain, holdFast}));
    struct Drawn {
        int seed;
        std::vector<int> shipOrder;
        std::vector<int> crewFightOrder;
    };
    const Drawn draws[] = {
        {1, {braceTwo, holdFast, braceOne, braceAgain, steady}, {braceTwo, holdFast, braceOne, braceAgain, steady}},
        {2, {holdFast, braceTwo, braceOne, steady, braceAgain}, {braceAgain, steady, braceTwo, holdFast, braceOne}},
        {3, {steady, holdFast, braceAgain, braceTwo, braceOne}, {braceOne, steady, braceTwo, holdFast, braceAgain}},
    };
    for (const Drawn& drawn : draws) {
        // One seeding serves both reads, and the second goes on from where the first left the
        // random numbers. Swapping the two checks, or drawing anything between them, would change
        // the expected orders.
        CppSQLite3DB::seedRandom(drawn.seed);
        EXPECT_EQ(ids<KVETalentModel>(game.readTalentsUsableRandomOrder(1, 9, 1)), drawn.shipOrder) << drawn.seed;
        EXPECT_EQ(ids<KVETalentModel>(game.readTalentProcCombat(1, 9, 1)), drawn.crewFightOrder) << drawn.seed;
    }
}

TEST_F(KWGGameDbCrewTest, CombatTalentWaitsForItsCooldownLikeEveryOther) {
    const int64_t volley = learn(2, 7, 1);  // cooldown 3, crew combat action -1
    seed(
        "INSERT INTO GameCombatCharacter (gameCombatPendingId, gameCharacterId, slot, characterPlayerId)"
        " VALUES (7, 2, 0, 1);");
    game.updateTalentUsedTurn(10, static_cast<int>(volley));
    struct Case {
        int turn;
        size_t found;
    };
    // Used on turn 10 with a cooldown of 3, Volley is first ready on turn 13. Turn 12 is the last
    // one on which it must be missing.
    for (const Case& c : {Case{10, 0}, Case{12, 0}, Case{13, 1}, Case{20, 1}}) {
        SCOPED_TRACE(c.turn);
        engine::CCArray* ready = game.readTalentProcCombat(c.turn, -1, 1);
        // Has to be an ASSERT, since the lines below take element 0 and must not run on an array
        // of the wrong size.
        ASSERT_EQ(ready->count(), c.found);
        if (c.found == 1) {
            EXPECT_EQ(talentAt(ready, 0)->getGameTalentId(), volley);
            EXPECT_EQ(talentAt(ready, 0)->getGameCharacterId(), 2);
        }
    }
    EXPECT_EQ(game.readTalentProcCombat(20, -1, 0)->count(), 0u);  // the other side
}

TEST_F(KWGGameDbCrewTest, TalentReadersOfMemberAndShip) {
    // Learned before Evasive Burn so that the order of learning and the expected order differ.
    learn(1, 6, 2);
    learn(1, 5, 1);
    const int64_t volley = learn(2, 7, 1);
    engine::CCArray* own = game.readGameTalents(1);
    ASSERT_EQ(own->count(), 2u);
    EXPECT_EQ(talentAt(own, 0)->getTalentName(), "Evasive Burn");  // job level 1 before 2
    EXPECT_EQ(talentAt(own, 0)->getJobLevelData(), 1);
    EXPECT_EQ(talentAt(own, 0)->getTalentUsedTurn(), -1000);
    EXPECT_EQ(talentAt(own, 1)->getGameCharacterId(), 1);

    EXPECT_EQ(game.readShipTalents(1)->count(), 3u);
    EXPECT_EQ(game.countGameTalentByTypeOnShip(6, 1), 1);
    EXPECT_EQ(game.countGameTalentByTypeOnShip(6, 2), 0);
    // One talent, three catalogue levels of its type with the action.
    EXPECT_EQ(game.countGameTalentByGameAction(8, 1), 3);

    engine::CCArray* combat = game.readTalentsCombat(2);
    ASSERT_EQ(combat->count(), 1u);
    EXPECT_EQ(talentAt(combat, 0)->getId(), volley);
    EXPECT_EQ(talentAt(combat, 0)->getGameCharacterId(), 2);

    // Looks the talent up by its GameTalent row id, as returned by learn, and takes the name from
    // the catalogue.
    KVETalentModel* one = game.readTalent(static_cast<int>(volley));
    EXPECT_EQ(one->getTalentName(), "Volley");
    EXPECT_EQ(one->getGameTalentId(), volley);
    EXPECT_EQ(game.readTalent(999)->getId(), -1);
    EXPECT_EQ(game.countGameTalents(1), 2);
    EXPECT_EQ(game.deleteGameCharacterTalents(1), 2);
}

TEST_F(KWGGameDbCrewTest, TalentsOpenToTheMemberByJobAndLevel) {
    const int64_t pilot = takeJob(3, 1, 2);
    auto names = [](engine::CCArray* talents) {
        std::vector<std::string> result;
        for (unsigned int i = 0; i < talents->count(); ++i) result.push_back(talentAt(talents, i)->getTalentName());
        return result;
    };
    // With Pilot at level 2, the talents of job type 1 up to job level 2 are open. Patch III needs
    // level 3 and appears only in the list for any level.
    engine::CCArray* open = game.readTalentsAvailable(3);
    EXPECT_EQ(names(open), (std::vector<std::string>{"Evasive Burn", "Patch I", "Patch II"}));
    // The member has not learned this talent, so there is no GameTalent id to give; the id is that
    // of the job row that opens it.
    EXPECT_EQ(talentAt(open, 0)->getId(), pilot);
    EXPECT_EQ(talentAt(open, 2)->getJobLevelData(), 2);
    EXPECT_EQ(names(game.readTalentsAvailableAnyLevel(3)),
              (std::vector<std::string>{"Evasive Burn", "Patch I", "Patch II", "Patch III"}));

    learn(3, 6, 1);  // any level of a learned type closes the type
    EXPECT_EQ(names(game.readTalentsAvailable(3)), (std::vector<std::string>{"Evasive Burn"}));
    engine::CCArray* list = game.readTalentsAvailableList(3);
    ASSERT_EQ(list->count(), 1u);
    EXPECT_EQ(talentAt(list, 0)->getTalentType(), 5);
    EXPECT_EQ(talentAt(list, 0)->getGameCharacterId(), -1);
    // Job type 2 at job level 1. Overcharge belongs to the same job but needs level 2, so it is
    // left out.
    EXPECT_EQ(names(game.readTalentsForJob(2, 1)), (std::vector<std::string>{"Snap Shot", "Volley"}));
}

// ---- Traits and the level table

TEST_F(KWGGameDbCrewTest, TraitReadersJoinTheCatalogue) {
    // characterKnows is not set, which leaves this trait hidden. The two traits seeded for the
    // same member below are known, so the random reader has just one to choose from.
    KVEGameCharacterTraitModel* added = KVEGameCharacterTraitModel::create();
    added->setGameCharacterId(3);
    added->setTraitId(28);
    const int64_t greedy = game.insertGameCharacterTrait(added);
    seed(
        "INSERT INTO GameCharacterTrait (gameCharacterId, traitId, characterKnows) VALUES (3, 33, 1), (3, 500, 1),"
        " (5, 33, 1);");

    engine::CCArray* traits = game.readGameCharacterTraits(3);
    ASSERT_EQ(traits->count(), 3u);
    // Trait 500 has no catalogue row. The reader keeps it and fills in a placeholder text, so the
    // list has as many entries as the member has traits.
    auto* lost = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(2));
    EXPECT_EQ(lost->getTraitName(), "ERROR");  // not in the catalogue
    EXPECT_EQ(lost->getTraitDesc(), "ERROR");

    KVEGameCharacterTraitModel* hidden = game.readGameCharacterTraitRandom(3);
    EXPECT_EQ(hidden->getId(), greedy);
    EXPECT_EQ(hidden->getTraitName(), "Greedy");
    hidden->setCharacterKnows(1);
    // Once Greedy is revealed, no hidden trait is left, and the random reader answers with the
    // empty record of id -1.
    game.updateGameCharacterTrait(hidden);
    EXPECT_EQ(game.readGameCharacterTraitRandom(3)->getId(), -1);  // all revealed

    EXPECT_EQ(ids<KVEGameCharacterTraitModel>(game.readGameCharacterTraitsKnownSetA(1)).size(), 2u);  // 28, 33
    EXPECT_EQ(game.readGameCharacterTraitsKnownSetC(1)->count(), 0u);
    EXPECT_EQ(game.readGameCharacterTraitsByAction(5, 1)->count(), 1u);
    EXPECT_EQ(game.readSingleGameCharacterTraitsByAction(5, 5)->count(), 1u);
    // The 2 is a ship: member 2 has no traits, while member 5 aboard ship 2 has one.
    EXPECT_EQ(game.populateGameCharacterTraits(2)->count(), 1u);
    EXPECT_EQ(game.readGameCharacterTrait(static_cast<int>(greedy))->getTraitScore(), -1);
    EXPECT_EQ(game.countGameCharacterTraits(3, 33), 1);
    game.deleteGameCharacterTrait(static_cast<int>(greedy));
    // Greedy's row is gone; 33 and the uncatalogued 500 remain, so the count does not depend on
    // the catalogue.
    EXPECT_EQ(game.countGameCharacterTraits(3), 2);
}

TEST_F(KWGGameDbCrewTest, LevelTableByLevelAndType) {
    EXPECT_EQ(game.readCharacterLevel(2, 2)->getXp(), 80);
    EXPECT_EQ(game.readCharacterLevel(3, 1)->getXp(), 300);
    // Level 3 exists for type 1 only. The reader returns an empty record and does not fall back to
    // the other type's row.
    EXPECT_EQ(game.readCharacterLevel(3, 2)->getId(), -1);
}

// ---- The member's role line, named from the job catalogue

TEST_F(KWGGameDbCrewTest, RoleLineByKindCrewTypeLevelAndJobs) {
    KWGDataDb data;
    data.open(false);
    // The level cases sit on both sides of a limit: an officer becomes senior between 10 and 11,
    // and a crewman stops being junior between 6 and 7. Kinds 4 and 5 have a fixed text that
    // ignores crew type, level and jobs, even with a second job set.
    struct Case {
        int kind;
        int crewType;
        int level;
        int job2;
        const char* line;
    };
    // Job 1 is the Pilot, called Helmsman where a role names it; job 3 the
    // Cook (Galley Chief).
    const Case cases[] = {
        {1, 1, 1, 0, "Captain: Helmsman"},
        {1, 2, 10, 0, "Officer: Helmsman"},
        {1, 2, 11, 3, "Sr. Officer: Helmsman, Galley Chief"},
        {2, 3, 6, 0, "Jr. Crew: Helmsman"},
        {1, 3, 7, 0, "Crew: Helmsman"},
        {4, 1, 20, 3, "Vat-grown abomination"},
        {5, 3, 1, 0, "Autonomous Machine"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Read anew for each case so that nothing set for the last one remains. The first job,
        // type 1, comes from the captain's row; a second job of 0 adds no name to the line.
        KVEGameCharacterModel* member = game.readGameCharacter(1);
        member->setCharacterId(c.kind);
        member->setCrewTypeId(c.crewType);
        member->setJob2Type(c.job2);
        // The stored level of this member is 3 in every case, so the rank in the line must come
        // from the level object set here.
        KVECharacterLevelModel* level = KVECharacterLevelModel::create();
        level->setLevel(c.level);
        member->setCurrentLevel(level);
        EXPECT_EQ(member->roleDescription(data), c.line);
    }
    KVEGameCharacterModel* xeno = KVEGameCharacterModel::create();
    xeno->setCharacterId(3);
    // Only the last five characters, space included, are compared; the text before them is left
    // open.
    EXPECT_EQ(xeno->roleDescription(data).substr(xeno->roleDescription(data).size() - 5), " Xeno");
    data.close();
}

}  // namespace
