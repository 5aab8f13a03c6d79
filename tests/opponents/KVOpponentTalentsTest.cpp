// The talents a generated member starts with: the job-driven roll never
// grants more than the member may hold, grants nothing for a count of 0,
// and takes the job's own talents first; the captain's roll keeps to
// ship-combat talents.
#include <string>

#include <gtest/gtest.h>

#include "OpponentsFixture.h"
#include "db/storage/CppSQLite3DB.h"
#include "game/opponents/KVOpponentTalents.h"
#include "models/GameRandom.h"

namespace {

// Each test adds its own catalogue rows, makes a fresh member, runs one roll and counts the
// GameTalent rows it wrote. Counts are per member, so several members can share one save without
// disturbing each other.
class KVOpponentTalentsTest : public OpponentsTest {
protected:
    // A member holding one job at a level; its id.
    int member(int jobType, int jobLevel) {
        // The row's id is chosen by the database, so it is read back as the highest _id right
        // after the insert. The same number then keys the GameCharacter row and the job, which
        // ties the three together.
        game.sql().execute("INSERT INTO Character (characterId, level) VALUES (2, 5);");
        const int id = queryInt("SELECT max(_id) FROM Character;");
        game.sql().execute(("INSERT INTO GameCharacter (_id, gameCharacterId, gameShipId, crewTypeId) VALUES (" +
                            std::to_string(id) + ", " + std::to_string(id) + ", -1, 3);")
                               .c_str());
        game.sql().execute(("INSERT INTO GameJob (gameCharacterId, jobType, jobLevel, experience) VALUES (" +
                            std::to_string(id) + ", " + std::to_string(jobType) + ", " + std::to_string(jobLevel) +
                            ", 0);")
                               .c_str());
        return id;
    }
    int talents(int id, const std::string& where = "1") {
        // The default condition "1" is true for every row, so without a second argument this
        // counts all talents of the member.
        return queryInt("SELECT count(*) FROM GameTalent WHERE gameCharacterId = " + std::to_string(id) + " AND " +
                        where + ";");
    }
    // Catalogue talents of a type for a job at level 1, several levels of it.
    void addTalents(int talentType, int jobType, int levels, int actionType = -1) {
        // Every level asks only job level 1, so a member at job level 1 qualifies for all of them
        // and only the count can stop the roll.
        for (int level = 1; level <= levels; ++level) {
            game.sql().execute(("INSERT INTO data.Talent (talentType, talentLevel, actionType, jobType, jobLevel, "
                                "talentName) VALUES (" +
                                std::to_string(talentType) + ", " + std::to_string(level) + ", " +
                                std::to_string(actionType) + ", " + std::to_string(jobType) + ", 1, 'Test " +
                                std::to_string(talentType) + "');")
                                   .c_str());
        }
    }
};

TEST_F(KVOpponentTalentsTest, APreferredTalentOfSeveralLevelsStopsAtTheCount) {
    // Every preferred list of a job-5 member below mode 2 names 233 and 216.
    addTalents(233, 5, 3);
    addTalents(216, 5, 3);
    // Two types of three levels make six rows, enough for each count here. A count of 4 is more
    // than the three levels of one type, so it has to draw on both.
    for (int count = 1; count <= 4; ++count) {
        for (int seed = 1; seed <= 5; ++seed) {
            // A new member for each pass starts with no talents; reusing one would add up the
            // grants of earlier passes.
            const int id = member(5, 1);
            setRandomSeed(seed);
            KVOpponentTalents::rollJobTalents(&game, id, 5, count, 0);
            EXPECT_EQ(talents(id), count) << "count " << count << " seed " << seed;
            // With the total checked above, this shows that nothing outside the two preferred
            // types was granted.
            EXPECT_EQ(talents(id, "talentType IN (233, 216)"), count) << "count " << count << " seed " << seed;
        }
    }
}

TEST_F(KVOpponentTalentsTest, AJobsOwnTalentsComeFirstButNeverBeyondTheCount) {
    addTalents(129, 32, 3);
    addTalents(339, 7, 2);
    const int gunner = member(32, 1);
    KVOpponentTalents::rollJobTalents(&game, gunner, 32, 2, 0);
    EXPECT_EQ(talents(gunner), 2);
    EXPECT_EQ(talents(gunner, "talentType = 129"), 2);
    const int medic = member(7, 1);
    KVOpponentTalents::rollJobTalents(&game, medic, 7, 1, 3);
    // The catalogue holds two levels of 339, but a count of 1 leaves room for only one row.
    EXPECT_EQ(talents(medic, "talentType = 339"), 1);
    EXPECT_EQ(talents(medic), 1);
}

TEST_F(KVOpponentTalentsTest, ACountOfNothingGrantsNothing) {
    addTalents(129, 32, 2);
    for (int count : {0, -1}) {
        // Job level 3 is above what both catalogue rows ask, so an empty result comes from the
        // count and not from a lack of eligible talents.
        const int id = member(32, 3);
        KVOpponentTalents::rollJobTalents(&game, id, 32, count, 0);
        EXPECT_EQ(talents(id), 0) << count;
    }
}

TEST_F(KVOpponentTalentsTest, TheCaptainTakesShipCombatTalentsOnly) {
    // Only 4001 should pass: 4002 has action type -1 instead of -2, and 122 has the right action
    // type but is excluded by its own number.
    addTalents(4001, 29, 1, -2);
    addTalents(4002, 29, 1, -1);
    addTalents(122, 29, 1, -2);
    const int captain = member(29, 1);
    KVOpponentTalents::grantCaptainTalents(&game, captain, 10);
    EXPECT_EQ(talents(captain, "talentType = 4001"), 1);
    EXPECT_EQ(talents(captain, "talentType IN (4002, 122)"), 0);
    // The expected total is worked out from the catalogue, which may hold job-29 talents besides
    // those added here: one for each distinct type, whatever its levels. Type 92 is left out of
    // that query and added back as actually granted, so the check holds whether or not the captain
    // got it.
    EXPECT_EQ(talents(captain), queryInt("SELECT count(DISTINCT talentType) FROM data.Talent WHERE jobType = 29 AND "
                                         "jobLevel <= 1 AND actionType = -2 AND talentType NOT IN (92, 122, 273, "
                                         "281);") +
                                    talents(captain, "talentType = 92"));
}

}  // namespace
