// The job slots of an officer as the region map loads the crew from a save:
// a captain's profession (jobs 101 and up) builds on a crew job, and that
// base job, not the profession, is what the other held jobs are measured
// against when they fill the second and third slots (in job-name order).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "tests/support/map/LaunchedGameFixture.h"

namespace {

class RegionMapJobSlotsTest : public LaunchedGameFixture<> {
protected:
    // The captain's job and held jobs (each at rank 1) replaced in the save,
    // then the crew loaded again.
    KVEGameCharacterModel* reloadedCaptainWith(int jobType, const std::vector<int>& held) {
        const std::string row = std::to_string(map->getShipSprite()->getCaptain()->getId());
        std::string sql = "UPDATE GameCharacter SET jobType = " + std::to_string(jobType) + " WHERE _id = " + row +
                          "; DELETE FROM GameJob WHERE gameCharacterId = " + row + ";";
        for (int job : held) {
            sql += " INSERT INTO GameJob (gameCharacterId, jobType, jobLevel, experience) VALUES (" + row + ", " +
                   std::to_string(job) + ", 1, 0);";
        }
        changeSave(sql);
        map->readyPlayerSprite(false);
        return map->getShipSprite()->getCaptain();
    }
};

struct SlotCase {
    int jobType;
    std::vector<int> held;
    int base;
    int job2;
    int job3;
};

}  // namespace

TEST_F(RegionMapJobSlotsTest, HeldJobsFillTheSlotsBesideTheBaseJobTheJobBuildsOn) {
    const SlotCase cases[] = {
        // Pilot is its own base; Electronics Tech and Navigator fill the slots.
        {24, {24, 3, 16}, 24, 3, 16},
        // A job without a configuration row is its own base.
        {999, {3}, 999, 3, 0},
        // Bounty Hunter builds on Gunslinger: no further job.
        {101, {11}, 11, 0, 0},
        // Military Officer builds on Master-at-Arms; Navigator is the further job.
        {104, {34, 16}, 34, 16, 0},
        // Blade Master builds on Duelist; Brawler, Marine, and Sniper finds no slot left.
        {117, {5, 10, 6, 7}, 10, 6, 5},
    };
    for (const SlotCase& c : cases) {
        KVEGameCharacterModel* captain = reloadedCaptainWith(c.jobType, c.held);
        ASSERT_NE(captain, nullptr);
        EXPECT_EQ(captain->getJobBaseType(), c.base) << c.jobType;
        EXPECT_EQ(captain->getJob2Type(), c.job2) << c.jobType;
        EXPECT_EQ(captain->getJob3Type(), c.job3) << c.jobType;
    }
}
