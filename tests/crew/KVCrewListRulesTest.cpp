// The crew screens' shared list rules over small hand-made crews: the
// filters (one meaning on every crew screen), the stored filter code, the
// sort orders, the trait line, the auto-train count line and the card bars.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCPoolManager.h"
#include "game/crew/KVCrewListRules.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEJobModel.h"

namespace {

// A row of test data. The defaults describe a healthy crew member without a star, so a case spells
// out only the fields it is about, in this order.
struct CrewRulesMember {
    const char* name;
    int crewType = 3;
    int experience = 0;
    int star = 0;
    int health = 100;
    int spirit = 100;
    int pay = 0;
    int createdTurn = 0;
    const char* job = "Gunner";
};

// Sets no health or spirit maximum, no level and no traits. Tests that need levels or traits add
// them to the returned member.
KVEGameCharacterModel* rulesMember(const CrewRulesMember& row) {
    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    member->setDisplayName(row.name);
    member->setCrewTypeId(row.crewType);
    member->setExperience(row.experience);
    member->setIsStarred(row.star);
    member->setHealth(row.health);
    member->setSpirit(row.spirit);
    member->setPayRate(row.pay);
    member->setCreatedTurn(row.createdTurn);
    member->setJobTitle(row.job);
    return member;
}

// Builds a selection in the shape the rules expect: each id is its own key, so a repeated id would
// count once.
engine::CCDictionary* filterSetOf(const std::vector<int>& ids) {
    engine::CCDictionary* set = engine::CCDictionary::create();
    for (int id : ids) {
        set->setObjectForIntKey(engine::CCInteger::create(id), id);
    }
    return set;
}

std::vector<std::string> namesOf(engine::CCArray* crew) {
    std::vector<std::string> names;
    for (unsigned int i = 0; i < crew->count(); ++i) {
        names.push_back(static_cast<KVEGameCharacterModel*>(crew->objectAtIndex(i))->getDisplayName());
    }
    return names;
}

// The rules work on plain models and collections, so these tests need no game, stage or save.
class CrewListRulesTest : public ::testing::Test {
protected:
    // Releases the autoreleased models, arrays and dictionaries of the test, as no main loop does
    // it here.
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }

    engine::CCArray* crewOf(const std::vector<CrewRulesMember>& rows) {
        engine::CCArray* crew = engine::CCArray::create();
        for (const CrewRulesMember& row : rows) {
            crew->addObject(rulesMember(row));
        }
        return crew;
    }
};

TEST_F(CrewListRulesTest, FiltersKeepTheMembersTheirRulesName) {
    struct Case {
        std::vector<int> filters;
        std::vector<std::string> kept;
    };
    // After the name come crew type, experience, star, health and spirit. The tired member has
    // spirit 50 and the hurt captain health 40, so the injured rule is tried on both values and
    // right on its limit.
    const std::vector<CrewRulesMember> rows = {
        {"Gold officer", 2, 0, 1},
        {"Red crew", 3, 0, 2},
        {"Plain crew", 3, 0, 0},
        {"Tired crew", 3, 0, 0, 100, 50},
        {"Hurt captain", 1, 0, 1, 40, 100},
    };
    // Star filters widen each other while filters of different kinds narrow the list: 10 with 11
    // keeps three members, 5 with 10 only the two officers with star 1. Filter 14 keeps those with
    // no star.
    const std::vector<Case> cases = {
        {{}, {"Gold officer", "Red crew", "Plain crew", "Tired crew", "Hurt captain"}},
        // Two stars: either one.
        {{10, 11}, {"Gold officer", "Red crew", "Hurt captain"}},
        // Officers and gold: both hold.
        {{5, 10}, {"Gold officer", "Hurt captain"}},
        // Injured: health or morale at 50 or less, on every screen.
        {{9}, {"Tired crew", "Hurt captain"}},
        {{14}, {"Plain crew", "Tired crew"}},
        // A filter no rule knows keeps everyone.
        {{77}, {"Gold officer", "Red crew", "Plain crew", "Tired crew", "Hurt captain"}},
    };
    for (const Case& c : cases) {
        // Made anew for each case, because filterCrew removes members from the array it is given.
        engine::CCArray* crew = crewOf(rows);
        KVCrewListRules::filterCrew(crew, filterSetOf(c.filters), nullptr);
        // Sorting both sides by name leaves the order after filtering out of the test, so only who
        // was kept matters.
        KVCrewListRules::sortCrew(crew, 2);
        std::vector<std::string> expected = c.kept;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(namesOf(crew), expected) << "filters " << c.filters.size();
    }
}

TEST_F(CrewListRulesTest, FilterCodesRoundTripAndNeverOverflow) {
    // An empty selection is the bare leading 1, which keeps it apart from 0 and from the -1 of a
    // selection that does not fit.
    EXPECT_EQ(KVCrewListRules::encodeFilterCode(filterSetOf({})), 1);
    const int two = KVCrewListRules::encodeFilterCode(filterSetOf({2, 9}));
    // The ids come out in the dictionary's order, which is not fixed here, so both are accepted: 1
    // 02 09 or 1 09 02. Two digits for each id keep the 2 from running into its neighbour.
    EXPECT_TRUE(two == 10209 || two == 10902) << two;
    const int four = KVCrewListRules::encodeFilterCode(filterSetOf({10, 11, 12, 18}));
    // A leading 1 and four pairs make nine digits, which fits. A fifth pair would make eleven,
    // beyond the 2147483647 a signed 32-bit value can hold.
    EXPECT_GT(four, 100000000);
    // A fifth id would not fit the stored 32-bit value.
    EXPECT_EQ(KVCrewListRules::encodeFilterCode(filterSetOf({2, 5, 6, 7, 9})), -1);
    EXPECT_FALSE(KVCrewListRules::canSelectFilter(filterSetOf({2, 5, 6, 7}), 9));
    // Filter 7 is already among the four, so tapping it adds nothing and must stay possible even
    // when the selection is full.
    EXPECT_TRUE(KVCrewListRules::canSelectFilter(filterSetOf({2, 5, 6, 7}), 7));

    // Decoding and encoding again may change the order of the ids, so the number of filters is
    // compared and not the code itself.
    for (int code : {two, four}) {
        engine::CCDictionary* decoded = engine::CCDictionary::create();
        KVCrewListRules::decodeFilterCode(code, decoded);
        EXPECT_EQ(KVCrewListRules::encodeFilterCode(decoded) != -1, true);
        engine::CCDictionary* again = engine::CCDictionary::create();
        KVCrewListRules::decodeFilterCode(KVCrewListRules::encodeFilterCode(decoded), again);
        EXPECT_EQ(again->count(), decoded->count());
    }
    engine::CCDictionary* nineAndTwo = engine::CCDictionary::create();
    // Read in pairs after the leading 1: 09 and 02 become the keys 9 and 2.
    KVCrewListRules::decodeFilterCode(10902, nineAndTwo);
    EXPECT_EQ(nineAndTwo->count(), 2u);
    EXPECT_NE(nineAndTwo->objectForIntKey(2), nullptr);
    EXPECT_NE(nineAndTwo->objectForIntKey(9), nullptr);
    engine::CCDictionary* none = engine::CCDictionary::create();
    // Code 1 holds no ids and a negative code is no selection at all. Both leave the dictionary as
    // it was.
    KVCrewListRules::decodeFilterCode(1, none);
    KVCrewListRules::decodeFilterCode(-5, none);
    EXPECT_EQ(none->count(), 0u);
}

TEST_F(CrewListRulesTest, SortsFollowTheirKeysAndTieBreaks) {
    // Abel and Abelard share created turn and pay, as do Zed and Abbe, so those sorts need a
    // tie-break. Abel and Abelard also differ only by length.
    const std::vector<CrewRulesMember> rows = {
        {"Zed", 3, 100, 0, 100, 90, 20, 5, "Medic"},     {"Abel", 3, 300, 0, 30, 20, 40, 3, "Gunner"},
        {"Abelard", 2, 50, 0, 100, 100, 40, 3, "Pilot"}, {"Capt", 1, 10, 0, 80, 70, 0, 1, "Captain"},
        {"Abbe", 3, 200, 0, 60, 40, 20, 5, "Gunner"},
    };
    struct Case {
        int kind;
        std::vector<std::string> order;
    };
    // Kind 1 goes by crew type and then by falling experience, 2 by name and 3 by name reversed.
    // Kinds 5 and 6 differ only in how they order the two tied pairs. Kinds 1, 4 and 9 give the
    // same order for these rows.
    const std::vector<Case> cases = {
        {1, {"Capt", "Abelard", "Abel", "Abbe", "Zed"}}, {2, {"Abbe", "Abel", "Abelard", "Capt", "Zed"}},
        {3, {"Zed", "Capt", "Abelard", "Abel", "Abbe"}}, {4, {"Capt", "Abelard", "Abel", "Abbe", "Zed"}},
        {5, {"Capt", "Abel", "Abelard", "Abbe", "Zed"}}, {6, {"Capt", "Abelard", "Abel", "Zed", "Abbe"}},
        {9, {"Capt", "Abelard", "Abel", "Abbe", "Zed"}},
    };
    for (const Case& c : cases) {
        // Sorting works in place, so each kind starts from the same unsorted crew.
        engine::CCArray* crew = crewOf(rows);
        KVCrewListRules::sortCrew(crew, c.kind);
        EXPECT_EQ(namesOf(crew), c.order) << "sort kind " << c.kind;
    }
}

TEST_F(CrewListRulesTest, VitalSortsSurviveAMemberWithoutMaximum) {
    engine::CCArray* crew = crewOf({{"A", 3, 0, 0, 10, 10}, {"B", 3, 0, 0, 90, 90}, {"C", 3, 0, 0, 50, 50}});
    // These members have no maximum to measure health or spirit against. Only the count is
    // checked: the sort must finish and lose nobody, whatever order it chooses.
    for (int kind : {7, 8}) {
        KVCrewListRules::sortCrew(crew, kind);
        EXPECT_EQ(crew->count(), 3u);
    }
    // A prefix never ties with a longer name: the order stays strict.
    EXPECT_LT(KVCrewListRules::compareText("Abe", "Abel"), 0);
    // Swapping the arguments must swap the sign, and only equal texts give 0. A comparison that
    // broke this could not be used for sorting.
    EXPECT_GT(KVCrewListRules::compareText("Abel", "Abe"), 0);
    EXPECT_EQ(KVCrewListRules::compareText("Abel", "Abel"), 0);
}

TEST_F(CrewListRulesTest, TraitLinesNameKnownTraitsAndCountHiddenOnes) {
    // A trait the character does not know, knows = 0, must never show its name in the line.
    auto trait = [](const char* name, int knows) {
        KVEGameCharacterTraitModel* row = KVEGameCharacterTraitModel::create();
        row->setTraitName(name);
        row->setCharacterKnows(knows);
        return row;
    };
    struct Case {
        std::vector<std::pair<const char*, int>> traits;
        std::string line;
    };
    // Known names come first and the hidden ones are counted at the end, even if a hidden one
    // leads the list. "and" appears only when both parts exist, and one hidden trait takes the
    // singular.
    const std::vector<Case> cases = {
        {{}, ""},
        {{{"Brave", 1}}, "Brave"},
        {{{"Brave", 1}, {"Sly", 1}, {"A", 0}, {"B", 0}, {"C", 0}}, "Brave, Sly and 3 Unknown Traits"},
        {{{"A", 0}}, "1 Unknown Trait"},
        {{{"A", 0}, {"Brave", 1}}, "Brave and 1 Unknown Trait"},
    };
    for (const Case& c : cases) {
        // Each case gets a member of its own, so no traits carry over from the case before.
        KVEGameCharacterModel* member = rulesMember({"M"});
        engine::CCArray* traits = engine::CCArray::create();
        for (auto [name, knows] : c.traits) {
            traits->addObject(trait(name, knows));
        }
        member->setTraits(traits);
        EXPECT_EQ(KVCrewListRules::traitLine(member), c.line);
    }
}

TEST_F(CrewListRulesTest, AutoTrainCountLines) {
    // Only "officer" changes with its number; "crew" stays the same for 1 and for 4. A side with 0
    // is left out together with the "and", and with both at 0 there is no line at all.
    EXPECT_EQ(KVCrewListRules::autoTrainCountLine(1, 2), "This will auto-train 1 officer and 2 crew.");
    EXPECT_EQ(KVCrewListRules::autoTrainCountLine(3, 1), "This will auto-train 3 officers and 1 crew.");
    EXPECT_EQ(KVCrewListRules::autoTrainCountLine(0, 4), "This will auto-train 4 crew.");
    EXPECT_EQ(KVCrewListRules::autoTrainCountLine(2, 0), "This will auto-train 2 officers.");
    EXPECT_EQ(KVCrewListRules::autoTrainCountLine(1, 0), "This will auto-train 1 officer.");
    EXPECT_EQ(KVCrewListRules::autoTrainCountLine(0, 0), "");
}

TEST_F(CrewListRulesTest, BarsStayWithinTheirLimitsAndDrawEmptyWithoutAMaximum) {
    KVEGameCharacterModel* member = rulesMember({"M"});
    KVECharacterLevelModel* current = KVECharacterLevelModel::create();
    current->setXp(100);
    KVECharacterLevelModel* next = KVECharacterLevelModel::create();
    next->setXp(200);
    member->setCurrentLevel(current);
    member->setNextLevel(next);
    member->setExperience(100);
    // Experience 100 is the very start of the level, so the share is 0. The bar still gets its
    // smallest width, 23.
    EXPECT_FLOAT_EQ(KVCrewListRules::experienceBarWidth(member, 243), 23);
    member->setExperience(150);
    // Halfway through the level: (150 - 100) / (200 - 100) * 243 = 121.5.
    EXPECT_FLOAT_EQ(KVCrewListRules::experienceBarWidth(member, 243), 121.5f);
    member->setExperience(250);
    // Experience past the next level's start stops at the full width.
    EXPECT_FLOAT_EQ(KVCrewListRules::experienceBarWidth(member, 243), 243);
    // A level table whose next level starts where this one does.
    next->setXp(100);
    // The span is now 100 - 100 = 0 and cannot be divided by, so the smallest width is used even
    // though the experience is 250.
    EXPECT_FLOAT_EQ(KVCrewListRules::experienceBarWidth(member, 243), 23);

    // The share of the maximum times the full width: 50 / 100 * 108 = 54.
    EXPECT_FLOAT_EQ(KVCrewListRules::vitalBarWidth(50, 100, 108), 54);
    // A value above its maximum is not cut at the full width as experience is: 150 / 100 * 108 =
    // 162.
    EXPECT_FLOAT_EQ(KVCrewListRules::vitalBarWidth(150, 100, 108), 162);
    EXPECT_FLOAT_EQ(KVCrewListRules::vitalBarWidth(0, 100, 108), 23);
    // A maximum of 0 gives the smallest width instead of a division by zero.
    EXPECT_FLOAT_EQ(KVCrewListRules::vitalBarWidth(40, 0, 108), 23);
}

TEST_F(CrewListRulesTest, TrainingStateFollowsTheLevelsAllowance) {
    KVEGameCharacterModel* member = rulesMember({"M"});
    KVECharacterLevelModel* level = KVECharacterLevelModel::create();
    // The level allows 2 job ranks and 3 talents, the limits that the cases below are measured
    // against.
    level->setJob(2);
    level->setTalent(3);
    member->setCurrentLevel(level);
    struct Case {
        int ranks;
        int talents;
        bool pending;
        bool eligible;
    };
    // Training is pending while either count is below its limit. Auto-training also needs the
    // ranks to be complete: 2/2 lacks only a talent and is eligible, while 1/1 lacks a rank too
    // and is not. Ranks above the limit, as in 3/1, count as complete.
    for (const Case& c : std::vector<Case>{
             {2, 3, false, false}, {1, 3, true, false}, {2, 2, true, true}, {1, 1, true, false}, {3, 1, true, true}}) {
        member->setJobLevelTotal(c.ranks);
        member->setTalentCount(c.talents);
        EXPECT_EQ(KVCrewListRules::isTrainingPending(member), c.pending) << c.ranks << "/" << c.talents;
        EXPECT_EQ(KVCrewListRules::isAutoTrainEligible(member), c.eligible) << c.ranks << "/" << c.talents;
    }
}

}  // namespace
