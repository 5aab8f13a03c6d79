// The rules of choosing a combat team over small hand-made crews: who is
// offered, what the filters keep, where a chosen member and a random
// fill-in stand, that the fill of an understaffed team always ends, and the
// row's subtitle.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCPoolManager.h"
#include "game/crewcombat/KVCrewSelectRules.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEJobModel.h"

namespace {

// The cases below fill this by position, so the field order is part of every table: {3, 1, 4, 1,
// 38} is crew type 3, character type 1, a Blades bonus of 4, job 1 and second job 38. A new field
// belongs at the end, or the existing rows shift their meaning. Fields left out keep their
// defaults, which give plain crew with no slot (-1) and no star.
struct SelectMember {
    int crewType = 3;
    int characterType = 1;
    int melee = 0;  // job bonus to Blades
    int job = 1;
    int job2 = 0;
    int level = 1;
    int slot = -1;
    int star = 0;
};

// The Blades value goes into the member's job bonus and not into its stored skills, a difference
// the weapon skills test at the end relies on.
KVEGameCharacterModel* selectMember(const SelectMember& row) {
    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    member->setCrewTypeId(row.crewType);
    member->setCharacterId(row.characterType);
    member->setJobType(row.job);
    member->setJob2Type(row.job2);
    member->setLevel(row.level);
    member->setSlot(row.slot);
    member->setIsStarred(row.star);
    KVEJobModel* bonus = KVEJobModel::create();
    bonus->setSkMelee(row.melee);
    member->setJobBonus(bonus);
    return member;
}

// Each member is keyed by the slot it also carries, so key and getSlot() agree. The same
// dictionary can therefore stand for a team or for a crew whose members are all placed.
engine::CCDictionary* teamWith(const std::vector<int>& slots) {
    engine::CCDictionary* team = engine::CCDictionary::create();
    for (int slot : slots) {
        SelectMember row;
        row.slot = slot;
        team->setObjectForIntKey(selectMember(row), slot);
    }
    return team;
}

class CrewSelectRules : public ::testing::Test {
protected:
    // Popping the pool lets go of the autoreleased members and dictionaries a test made, so none
    // of them may be kept beyond it.
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

struct CandidateCase {
    const char* who;
    SelectMember member;
    int launchedCraft;
    bool offered;
};

TEST_F(CrewSelectRules, WhoIsOfferedForTheTeam) {
    // Several rows differ from a neighbour in one value, to pin what decides: the officer is
    // offered at launchedCraft 0 and refused at 1, and job 25 alone gets that officer offered
    // again.
    const CandidateCase cases[] = {
        {"the captain", {1, 1, 0}, 0, true},
        {"an officer without a weapon job", {2, 1, 0}, 0, true},
        {"plain crew with a weapon job", {3, 1, 2}, 0, true},
        {"plain crew without one", {3, 1, 0}, 0, false},
        {"the Dadirer, plain crew without one", {3, 7, 0}, 0, true},
        {"the Dadirer out in a launched craft", {3, 7, 0}, 1, true},
        {"an officer out in a launched craft", {2, 1, 0}, 1, false},
        {"a wing commando out in a launched craft", {2, 1, 0, 25}, 1, true},
        {"a saboteur (second job) out in one", {3, 1, 4, 1, 38}, 1, true},
        {"a fighter out in one", {3, 1, 4}, 1, false},
    };
    for (const CandidateCase& c : cases) {
        EXPECT_EQ(KVCrewSelectRules::isCandidate(selectMember(c.member), c.launchedCraft), c.offered) << c.who;
    }
}

// Slots count from 0 here, while the test's name counts from one. A preferred of -1 is no
// preference, and a slot of -1 means the team is full.
struct ChosenSlotCase {
    std::vector<int> taken;
    int preferred;
    int slot;
};

TEST_F(CrewSelectRules, AChosenMemberTakesItsSlotThenItsPartnerThenTheFirstFreeOfTwoThreeFourOne) {
    // Partners are 0 with 1 and 2 with 3, and the fallback order is 1, 2, 3, 0. With {2, 3} taken
    // and 2 preferred, both 2 and its partner 3 are gone, so the first free one is 1. With {0, 1}
    // taken and 1 preferred, the fallback passes 1 and gives 2.
    const ChosenSlotCase cases[] = {
        {{}, 2, 2},     {{2}, 2, 3},       {{0}, 0, 1},       {{1}, 1, 0},           {{2, 3}, 2, 1},
        {{0, 1}, 1, 2}, {{0, 1, 2}, 3, 3}, {{1, 2, 3}, 3, 0}, {{0, 1, 2, 3}, 0, -1}, {{1, 3}, -1, 2},
    };
    for (const ChosenSlotCase& c : cases) {
        EXPECT_EQ(KVCrewSelectRules::slotForChosen(teamWith(c.taken), c.preferred), c.slot)
            << ::testing::PrintToString(c.taken) << " prefers " << c.preferred;
    }
}

struct FillSlotCase {
    std::vector<int> taken;
    int slot;
};

TEST_F(CrewSelectRules, AFillInTakesTheFirstFreeOfTwoThreeFourOne) {
    // The order is again 1, 2, 3, 0, so the front slot is filled last: {0, 2} gives 1, and 0 comes
    // up only once 1, 2 and 3 are taken.
    const FillSlotCase cases[] = {{{}, 1}, {{1}, 2}, {{1, 2}, 3}, {{1, 2, 3}, 0}, {{0, 2}, 1}, {{0, 1, 2, 3}, -1}};
    for (const FillSlotCase& c : cases) {
        EXPECT_EQ(KVCrewSelectRules::slotForFillIn(teamWith(c.taken)), c.slot) << ::testing::PrintToString(c.taken);
    }
}

TEST_F(CrewSelectRules, TheFillOfAnUnderstaffedTeamAlwaysEnds) {
    // Everyone placed: no draw at all, and nobody.
    EXPECT_EQ(KVCrewSelectRules::drawFillIn(teamWith({0, 1, 2, 3})), nullptr);
    EXPECT_EQ(KVCrewSelectRules::drawFillIn(engine::CCDictionary::create()), nullptr);
    // One free member among many placed is always the one drawn.
    engine::CCDictionary* crew = teamWith({0, 1, 2});
    // The default slot of -1 is what makes this member free to draw. Key 9 keeps it from replacing
    // one of the placed members under 0 to 2.
    SelectMember free;
    KVEGameCharacterModel* loose = selectMember(free);
    crew->setObjectForIntKey(loose, 9);
    // Twenty seeds vary the order of the draws, so the result can't hang on one lucky first pick.
    for (int seed = 1; seed <= 20; ++seed) {
        std::srand(static_cast<unsigned int>(seed));
        EXPECT_EQ(KVCrewSelectRules::drawFillIn(crew), loose) << "seed " << seed;
    }
}

engine::CCDictionary* filterSetOf(const std::vector<int>& ids) {
    engine::CCDictionary* set = engine::CCDictionary::create();
    for (int id : ids) {
        set->setObjectForIntKey(engine::CCInteger::create(id), id);
    }
    return set;
}

struct FilterCase {
    const char* who;
    SelectMember member;
    std::vector<int> filters;
    bool kept;
};

TEST_F(CrewSelectRules, FiltersKeepByJobsRankAndStar) {
    // Star filters are alternatives to each other, but their outcome is joined by "and" to the
    // other filters. Star 1 under {5, 10} passes for an officer and fails for plain crew, although
    // filter 10 matches both times.
    const FilterCase cases[] = {
        {"craft crew: a wing leader", {3, 1, 0, 36}, {15}, true},
        {"craft crew: a bomber second job", {3, 1, 0, 1, 35}, {15}, true},
        {"craft crew: none of the wing jobs", {3, 1, 0, 7}, {15}, false},
        {"officers: an officer", {2}, {5}, true},
        {"officers: plain crew", {3}, {5}, false},
        {"fighters: a blades bonus", {3, 1, 2}, {6}, true},
        {"fighters: no bonus", {3, 1, 0}, {6}, false},
        {"stars are alternatives: red among gold, red", {3, 1, 0, 1, 0, 1, -1, 2}, {10, 11}, true},
        {"stars: none matches", {3, 1, 0, 1, 0, 1, -1, 3}, {10, 11}, false},
        {"stars beside another filter", {2, 1, 0, 1, 0, 1, -1, 1}, {5, 10}, true},
        {"stars beside a failing filter", {3, 1, 0, 1, 0, 1, -1, 1}, {5, 10}, false},
        {"no star", {3, 1, 0, 1, 0, 1, -1, 0}, {14}, true},
    };
    for (const FilterCase& c : cases) {
        EXPECT_EQ(KVCrewSelectRules::passesFilters(filterSetOf(c.filters), selectMember(c.member), nullptr), c.kept)
            << c.who;
    }
}

struct SubtitleCase {
    int crewType;
    int level;
    const char* second;
    const char* expected;
};

// The texts are compared exactly, spaces included: type 2 at level 10 has two spaces before the
// number and type 3 at level 6 two after the semicolon, each gone one level higher.
TEST_F(CrewSelectRules, TheRowSubtitleNamesTheSlotAndTheJobs) {
    const SubtitleCase cases[] = {
        {2, 10, "", "Prefers Slot  3; Medic"}, {2, 11, "", "Prefers Slot 3; Medic"},
        {3, 6, "", "Prefers Slot 3;  Medic"},  {3, 7, "Pilot", "Prefers Slot 3; Medic, Pilot"},
        {1, 1, "", "Prefers Slot 3; Medic"},
    };
    for (const SubtitleCase& c : cases) {
        SelectMember row;
        row.crewType = c.crewType;
        row.level = c.level;
        KVEGameCharacterModel* member = selectMember(row);
        // Slot 2 counted from 0 is shown to the player as 3.
        member->setOptimalSlot(2);
        EXPECT_EQ(KVCrewSelectRules::rowSubtitle(member, "Medic", c.second, ""), c.expected)
            << "type " << c.crewType << " level " << c.level;
    }
}

TEST_F(CrewSelectRules, AMemberLacksWeaponSkillsOnlyWithAllThreeBelowOne) {
    KVEGameCharacterModel* member = selectMember(SelectMember());
    EXPECT_TRUE(KVCrewSelectRules::lacksWeaponSkills(member));
    for (int skill : {1, 2, 3}) {
        member->setStoredSkill(skill, 1);
        EXPECT_FALSE(KVCrewSelectRules::lacksWeaponSkills(member)) << "skill " << skill;
        // Back to 0 before the next turn, so each skill is shown to be enough on its own.
        member->setStoredSkill(skill, 0);
    }
    // A job bonus alone does not arm a member.
    member->getJobBonus()->setSkMelee(5);
    EXPECT_TRUE(KVCrewSelectRules::lacksWeaponSkills(member));
}

}  // namespace
