// The personal skills a generated crew member starts with: one or two skills
// drawn from a pool its job re-weights, replayed draw by draw on the shared
// generator, since the new-game crew and the opponents depend on the order.
#include <array>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "PersonalSkills.h"
#include "models/KVEGameCharacterModel.h"
#include "models/GameRandom.h"

namespace {

using Skills = PersonalSkills;

// The pool as the rules give it, kept apart from the game's roller: ids in
// insertion order with their weights.
class ReplayPool {
public:
    void set(int id, int weight) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->first == id) {
                if (weight < 1) {
                    m_entries.erase(it);
                } else {
                    it->second = weight;
                }
                return;
            }
        }
        if (weight >= 1) {
            m_entries.emplace_back(id, weight);
        }
    }

    int roll() const {
        int total = 0;
        for (const auto& entry : m_entries) {
            total += entry.second;
        }
        const int draw = randomBelow(total);
        int running = 0;
        for (const auto& entry : m_entries) {
            running += entry.second;
            if (running > draw) {
                return entry.first;
            }
        }
        return 0;
    }

private:
    std::vector<std::pair<int, int>> m_entries;
};

struct Reweight {
    std::set<int> jobs;
    std::vector<std::pair<int, int>> changes;
};

const Reweight kJobTable[] = {
    {{5, 7, 18, 20, 29, 39}, {{1, 0}, {3, 0}, {2, 20}, {4, 20}}},
    {{6, 11, 19, 30, 32}, {{2, 0}, {3, 0}, {1, 20}, {4, 20}}},
    {{8, 10, 15}, {{2, 0}, {1, 0}, {4, 30}, {6, 20}}},
    {{9, 38}, {{2, 0}}},
    {{14}, {{4, 50}, {6, 20}}},
    {{1012, 1013}, {{2, 0}, {1, 0}, {4, 20}, {6, 10}, {5, 20}}},
};

// The skills the rules give a member of the job on the current generator.
Skills replaySkills(int jobType) {
    ReplayPool pool;
    for (int id : {14, 16, 15, 13, 6, 4, 1, 2, 3, 5, 17, 10}) {
        pool.set(id, 10);
    }
    for (const Reweight& row : kJobTable) {
        if (row.jobs.count(jobType) != 0) {
            for (const auto& change : row.changes) {
                pool.set(change.first, change.second);
            }
        }
    }
    Skills skills{};
    for (int pick = 0; pick < 2; ++pick) {
        const int id = pool.roll();
        pool.set(id, 0);
        if (id >= 1 && id <= 3) {
            for (int weapon = 1; weapon <= 3; ++weapon) {
                pool.set(weapon, 0);
            }
        }
        const int chance = randomFrom1(100);
        skills[id] = randomBelow(7);
        if (chance < 35) {
            break;
        }
    }
    return skills;
}

class KWGGameDbCrewRollsTest : public KWGGameDbFixture {
protected:
    // A fresh member of the job rolled on the seed.
    Skills rolled(int jobType, int seed) {
        setRandomSeed(seed);
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        member->setJobType(jobType);
        game.rollCrewJobType(member);
        return skillsOf(member);
    }
};

// Every row of the job table and a job it does not name, over many seeds:
// the same skills and values as the rules, and the generator left exactly
// where they leave it (one pick stops after three draws, two after six).
TEST_F(KWGGameDbCrewRollsTest, DrawsFollowTheJobTableExactly) {
    for (int jobType : {5, 39, 6, 32, 8, 15, 9, 38, 14, 1012, 1013, 3, 0}) {
        for (int seed = 1; seed <= 120; ++seed) {
            const Skills actual = rolled(jobType, seed);
            const int after = randomBelow(1 << 20);
            setRandomSeed(seed);
            const Skills expected = replaySkills(jobType);
            EXPECT_EQ(actual, expected) << "job " << jobType << " seed " << seed;
            EXPECT_EQ(randomBelow(1 << 20), after) << "job " << jobType << " seed " << seed;
        }
    }
}

// What the table promises, seen over many members: jobs 9 and 38 keep light
// firearms and melee but never heavy firearms; a weapon pick shuts out the
// other two weapons; about a third stop at one pick.
TEST_F(KWGGameDbCrewRollsTest, WeaponsAndSecondPicks) {
    for (int jobType : {9, 38}) {
        std::set<int> seen;
        for (int seed = 1; seed <= 400; ++seed) {
            const Skills skills = rolled(jobType, seed);
            EXPECT_EQ(skills[2], 0) << "job " << jobType << " seed " << seed;
            for (int id = 1; id <= 17; ++id) {
                if (skills[id] != 0) {
                    seen.insert(id);
                }
            }
        }
        EXPECT_EQ(seen.count(1), 1u) << jobType;
        EXPECT_EQ(seen.count(3), 1u) << jobType;
    }

    int onePick = 0;
    for (int seed = 1; seed <= 600; ++seed) {
        setRandomSeed(seed);
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        member->setJobType(3);
        game.rollCrewJobType(member);
        const int after = randomBelow(1 << 20);
        setRandomSeed(seed);
        randomBelow(120);
        const int chance = randomFrom1(100);
        randomBelow(7);
        if (chance < 35) {
            ++onePick;
            EXPECT_EQ(randomBelow(1 << 20), after) << seed;
        }
        const Skills skills = skillsOf(member);
        EXPECT_LE((skills[1] != 0) + (skills[2] != 0) + (skills[3] != 0), 1) << seed;
    }
    EXPECT_GT(onePick, 150);
    EXPECT_LT(onePick, 260);
}

// The roll reads the job the record holds when it runs: a job given only
// afterwards leaves the pool unweighted, so a later job-5 member may still
// carry light firearms or melee.
TEST_F(KWGGameDbCrewRollsTest, AJobSetAfterTheRollDoesNotWeightIt) {
    bool forbiddenForJob5 = false;
    for (int seed = 1; seed <= 200; ++seed) {
        setRandomSeed(seed);
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        member->setSkPilot(3);
        game.rollCrewJobType(member);
        member->setJobType(5);
        const Skills late = skillsOf(member);
        EXPECT_EQ(late, rolled(3, seed)) << seed;
        EXPECT_EQ(member->getSkPilot(), 3) << seed;
        forbiddenForJob5 = forbiddenForJob5 || late[1] != 0 || late[3] != 0;
    }
    EXPECT_TRUE(forbiddenForJob5);
}

}  // namespace
