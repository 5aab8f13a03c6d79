// Ship's-log entries: what each factory stores, the conflict texts by
// scores and turns, and the flavour lines of skill-test entries.
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "RowTestSupport.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameConflictModel.h"
#include "rules/KVEShipsLogModel.h"
#include "models/KVETalentModel.h"
#include "rules/GameLabels.h"
#include "models/GameRandom.h"

namespace modelstest {
namespace {

using ShipsLogModelTest = RowTest;

// What a learned rumor's table row gives the log.
struct RumorRow {
    // A plain struct without a base class is enough for createFromTableItem, which needs only
    // getters with these names.
    std::string getTitle() const { return "Pirates sighted"; }
    std::string getText() const { return "Rumor of a raid"; }
    std::string getCornerText() const { return "Heard at the bar"; }
    // The two ids differ on purpose of the check below: the item id 2 must arrive as the scope and
    // the reference id 1 as the type, so a swap would fail.
    int getItemId() const { return 2; }
    int getRefId() const { return 1; }
};

TEST_F(ShipsLogModelTest, FactoriesStoreTheirFieldsAndTheCommonDefaults) {
    KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
    trait->setTraitName("Greedy");
    trait->setTraitScore(-2);
    // The last argument picks the icon: 16 gives the normal one and 17 the bad one. The trait
    // score of -2 has no say in that; it is only stored as the reference type.
    KVEShipsLogModel* good = KVEShipsLogModel::createTraitEntry(12, "Jax shows a trait", trait, 16);
    EXPECT_EQ(good->getIconName(), "icon_event_trait.png");
    EXPECT_EQ(good->getSubtitle(), "Trait: Greedy");
    EXPECT_EQ(good->getRefType(), -2);
    EXPECT_EQ(good->getGameTurn(), 12);
    EXPECT_EQ(good->getId(), 0);
    EXPECT_EQ(good->getRegionId(), 0);
    // Fields that a factory has no value for hold -1 when they are references or tags, whereas id,
    // region and crew hits start at 0. Code reading an entry has to tell the two apart.
    EXPECT_EQ(good->getDisplayTag(), -1);
    EXPECT_EQ(good->getSkillId(), -1);
    EXPECT_EQ(good->getCharacterId(), -1);
    EXPECT_EQ(good->getSavingTalents(), -1);
    EXPECT_EQ(good->getRefScope(), -1);
    EXPECT_EQ(good->getCrewHits(), 0);
    EXPECT_FALSE(good->getUnderstaffed());
    EXPECT_EQ(KVEShipsLogModel::createTraitEntry(12, "x", trait, 17)->getIconName(), "icon_event_trait_bad.png");

    RumorRow row;
    KVEShipsLogModel* news = KVEShipsLogModel::createFromTableItem(3, &row);
    EXPECT_EQ(news->getLogEntry(), "Pirates sighted");
    EXPECT_EQ(news->getSubtitle(), "Rumor of a raid");
    EXPECT_EQ(news->getDetail(), "Heard at the bar");
    EXPECT_EQ(news->getEntryTypeId(), 18);
    EXPECT_EQ(news->getRefScope(), 2);
    EXPECT_EQ(news->getRefType(), 1);
    // An entry made from a table row gets no icon name.
    EXPECT_EQ(news->getIconName(), "");

    KVETalentModel* talent = KVETalentModel::create();
    talent->setTalentName("Snap Shot");
    talent->setGameCharacterId(7);
    talent->setActionType(4);
    KVEShipsLogModel* used = KVEShipsLogModel::createTalentEntry(9, "Talent fired", talent, "Gunner");
    EXPECT_EQ(used->getSubtitle(), "Gunner Talent: Snap Shot");
    EXPECT_EQ(used->getCharacterId(), 7);
    EXPECT_EQ(used->getRefType(), 4);
    EXPECT_EQ(used->getEntryTypeId(), 8);

    KVEShipsLogModel* plain = KVEShipsLogModel::createEntry(4, "Refuelled", 34, "At the station");
    EXPECT_EQ(plain->getSubtitle(), "At the station");
    EXPECT_EQ(plain->getEntryTypeId(), 34);
}

TEST_F(ShipsLogModelTest, ConflictTextsFollowScoresTurnsAndType) {
    // An ending turn up to the current turn 50 means the conflict is over, except -1, which stands
    // for no end. The side with the higher score is named first, and on a tie it is the second
    // faction, so 10 against 10 reads "F2 defeated F1". The detail line with the scores appears
    // only for ended conflicts.
    struct Case {
        int type;
        int score1;
        int score2;
        int turnEnding;
        const char* headline;
        const char* subtitle;
        const char* detail;
    };
    // Factions 1 and 2; the entry is made on turn 50.
    const Case cases[] = {
        {2, 30, 10, -1, "A Trade War Conflict has begun", "F1 and F2", ""},
        {2, 10, 10, 60, "A Trade War Conflict has begun", "F2 and F1", ""},
        {5, 10, 30, 51, "A beneficial Alliance has been formed", "F2 and F1", ""},
        {2, 10, 10, 50, "Trade War Conflict has ended", "F2 defeated F1", "F2 scored 10 versus F1's 10"},
        {6, 40, 10, 12, "Trade Alliance Conflict has ended", "F1 emerged stronger than F2",
         "F1 scored 40 versus F2's 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headline);
        KVEGameConflictModel* conflict = KVEGameConflictModel::create();
        conflict->setFactionId(1);
        conflict->setFactionId2(2);
        conflict->setFactionScore(c.score1);
        conflict->setFactionScore2(c.score2);
        conflict->setTurnEnding(c.turnEnding);
        conflict->setConflictType(c.type);
        KVEShipsLogModel* entry = KVEShipsLogModel::createConflictEntry(50, conflict);
        // Copies, because the marks are replaced in place and the case itself is constant.
        std::string subtitle = c.subtitle;
        std::string detail = c.detail;
        // The faction names come from the rules kit; F1 and F2 stand for them.
        for (std::string* text : {&subtitle, &detail}) {
            for (const auto& [mark, name] :
                 std::map<std::string, std::string>{{"F1", factionShortName(1)}, {"F2", factionShortName(2)}}) {
                // Searches from the start after each replacement, so the loop ends only if a
                // faction's short name does not contain its own mark.
                for (size_t at = text->find(mark); at != std::string::npos; at = text->find(mark)) {
                    text->replace(at, mark.size(), name);
                }
            }
        }
        EXPECT_EQ(entry->getLogEntry(), c.headline);
        EXPECT_EQ(entry->getSubtitle(), subtitle);
        EXPECT_EQ(entry->getDetail(), detail);
        EXPECT_EQ(entry->getEntryTypeId(), 36);
        EXPECT_EQ(entry->getRefType(), 0);
        EXPECT_FALSE(entry->getIconName().empty());
    }
}

// The headlines that rolling many entries of one skill and kind can give.
std::map<std::string, int> rollMany(int skill, int kind, const std::string& subtitle, int times) {
    // Keyed by headline, so the size is the number of different lines drawn and the values tell
    // how often each came up.
    std::map<std::string, int> seen;
    for (int i = 0; i < times; ++i) {
        // Each roll gets a new entry, so a headline that was not replaced is counted as
        // "placeholder" and not as the result of an earlier roll.
        KVEShipsLogModel* entry = KVEShipsLogModel::createEntry(1, "placeholder", kind, subtitle);
        entry->setSkillId(skill);
        KVEShipsLogModel::rollOperationText(entry);
        ++seen[entry->getLogEntry()];
    }
    return seen;
}

TEST_F(ShipsLogModelTest, OperationTextsBySkillAndOutcome) {
    // A fixed seed makes the draws the same in each run, so a failure can be repeated.
    setRandomSeed(7);
    struct Case {
        int skill;
        int kind;
        const char* subtitle;  // after the roll; the producer wrote "talent line"
        size_t lines;          // distinct headlines of the list drawn from
        const char* oneOfThem;
    };
    // The kind chooses both the list of lines and the subtitle. In these cases 22 and 30 write a
    // success line, 24, 27 and 32 a failure line, and 23 and 26 keep what the producer wrote. One
    // skill can have several lists: for skill 7, kinds 23, 24, 26 and 27 each draw from a
    // different one.
    const Case cases[] = {
        {5, 24, "Failed Tactics Test", 6, "Accident during crew shift change"},
        {5, 23, "talent line", 6, "Successful battle readiness drills"},
        {7, 26, "talent line", 6, "Smooth ride down to landing zone"},
        {7, 23, "talent line", 6, "Dodged rocky debris"},
        {7, 27, "Failed Pilot Test", 6, "Orbital debris struck ship"},
        {7, 24, "Failed Pilot Test", 6, "Ship scorched by radiation"},
        {11, 30, "Electronics Success", 6, "Dodged deadly radiation wave"},
        {11, 32, "Failed Electronics Test", 6, "Radiation storm decimates ship"},
        {11, 22, "Electronics Success", 6, "Circuit isolation avoided danger"},
        {11, 24, "Failed Electronics Test", 6, "Short-circuit caused fire"},
        {8, 22, "Ship Ops Success", 7, "Sealed compartment leak"},
        {13, 22, "Doctor Success", 8, "Early treatment purges viral agent"},
        {13, 24, "Failed Doctor Test", 6, "Mysterious illness sickened crew"},  // one line twice
        {14, 24, "Failed Command Test", 7, "Unexplained chemical leak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skill) + " " + std::to_string(c.kind));
        KVEShipsLogModel* entry = KVEShipsLogModel::createEntry(1, "placeholder", c.kind, "talent line");
        entry->setSkillId(c.skill);
        KVEShipsLogModel::rollOperationText(entry);
        EXPECT_EQ(entry->getSubtitle(), c.subtitle);
        // The longest list here has 8 lines. With 400 draws the chance of missing one of them is
        // negligible, so the number of headlines seen equals the number of different lines.
        std::map<std::string, int> seen = rollMany(c.skill, c.kind, "talent line", 400);
        EXPECT_EQ(seen.size(), c.lines);
        EXPECT_EQ(seen.count(c.oneOfThem), 1u);
        EXPECT_EQ(seen.count("placeholder"), 0u);
    }
}

TEST_F(ShipsLogModelTest, DoctorFailureRepeatsOneLine) {
    setRandomSeed(11);
    const std::map<std::string, int> seen = rollMany(13, 24, "", 7000);
    const int repeated = seen.at("Mysterious illness sickened crew");
    // One line fills two of seven equal slots, so its share is 2/7, about 0.286. The tolerance of
    // 0.03 is more than five standard deviations at 7000 draws, yet narrow enough to reject 1/6,
    // the share it would have if the six lines were equally likely.
    EXPECT_NEAR(repeated / 7000.0, 2.0 / 7.0, 0.03);
}

TEST_F(ShipsLogModelTest, SkillsWithoutLinesKeepTheHeadlineAndDrawNothing) {
    for (int skill : {1, 6, 9, 15, 17, 0, 18}) {
        SCOPED_TRACE(skill);
        setRandomSeed(5);
        // Records what the first draw after seed 5 gives. The same seed is then set again, and if
        // the roll took even one number, the draw after it would be the second of the sequence and
        // would normally differ.
        const int expectedNext = randomBelow(1000);
        setRandomSeed(5);
        KVEShipsLogModel* entry = KVEShipsLogModel::createEntry(1, "Kept", 25, "");
        entry->setSkillId(skill);
        KVEShipsLogModel::rollOperationText(entry);
        EXPECT_EQ(entry->getLogEntry(), "Kept");
        EXPECT_EQ(randomBelow(1000), expectedNext);
        // The subtitle is still written for a skill that has no lines, so only the headline stays
        // as the producer left it.
        EXPECT_EQ(entry->getSubtitle(), std::string(skillName(skill)) + " Success");
    }
    KVEShipsLogModel* unknown = KVEShipsLogModel::createEntry(1, "Kept", 32, "");
    // A skill number with no name is not rejected: the roll goes through and the fallback name
    // ends up in the subtitle.
    unknown->setSkillId(40);
    KVEShipsLogModel::rollOperationText(unknown);
    EXPECT_EQ(unknown->getSubtitle(), "Failed UNKNOWN (ERROR) Test");
}

}  // namespace
}  // namespace modelstest
