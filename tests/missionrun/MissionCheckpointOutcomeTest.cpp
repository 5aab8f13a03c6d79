// The wilderness search and checkpoint outcomes of a mission step: the
// lines each approach writes by what we carry, the time and the bribe it
// costs, the fight it may start, the mission it loses when the checkpoint
// catches us (with the ship's-log entry naming the test that was rolled),
// a local contact's word, and the bribes counting as Negotiate approaches
// for the Rep-loss talents.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MissionRunStage.h"
#include "game/map/KVMapShipSprite.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/RowText.h"
#include "rules/KVEShipsLogModel.h"

namespace {

// Resolves wilderness and checkpoint approaches with the saves rigged to pass or fail, and
// compares the lines, time, money, fights and log entries that follow with a table. prepare()
// creates the mission, rigs the saves and opens the run but leaves the approach to the test, which
// can still set a local contact, a talent or the seed before calling resolveApproach(). After
// advance() the results are read from the run and the save. stepId ties the fights counted by
// crewFights() to the step last prepared, so a row must finish its checks before the next
// prepare().
class MissionCheckpointOutcomeTest : public MissionRunStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr));
        // The zone's law and spice ratings are changed through changeGalaxy, not through
        // changeSave as the missions and contacts are. The checkpoint table sets the spice rating
        // again for each row.
        changeGalaxy(rowFormat("UPDATE MapZone SET lawType = 3, spiceRating = 4 WHERE _id = %d;", zoneId));
    }
    // A crew fight of a party type against the faction waits for the step.
    int crewFights(int stepId, int aiType, int faction) {
        return committed(
            rowFormat("SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 2 AND aiType = %d AND "
                      "combatFactionId = %d AND missionStepId = %d;",
                      aiType, faction, stepId));
    }
    // Asks about the mission last added, so call it before the next prepare() gives missionId a
    // new value.
    bool missionKept() {
        return committed(rowFormat("SELECT COUNT(*) FROM GameMission WHERE _id = %d;", missionId)) == 1;
    }
    // The mission with one step of a segment type, its item, the saves
    // rigged; the run opened for the step.
    KVZoneMissionRun* prepare(int segmentType, int itemType, const char* itemName, bool pass) {
        // The step is made with option 1 whatever the test will choose: resolveApproach() is later
        // called with the option under test, so that one need not be the step's own.
        const std::vector<int> steps = addMission(12, {{segmentType, 1, 800}});
        stepId = steps[0];
        if (itemType != 0) {
            addItem(itemType, itemName);
        }
        rigSaves(pass);
        return openRun(stepId);
    }
    int stepId = -1;
};

// Shared by the failed bribes of options 201, 208 and 209, which lose the mission with the same
// title and the same named test.
const char* const kCheckpointBribeTitle = "Bribe fails to impress during mission";
const char* const kCheckpointNegotiateTest = "Mission Test: Negotiate Skill and Charisma";

}  // namespace

// The step and the save → lines, turns, money, skill flags, a fight, the
// mission lost and its log entry.
TEST_F(MissionCheckpointOutcomeTest, EachCheckpointApproachEndsAsItsSaveGoes) {
    struct CheckpointRow {
        int option;
        int segmentType;
        int itemType;  // 0: no item
        bool pass;
        // Matters for option 205: waiting takes 21 to 29 turns at a rating of 1 and 16 to 20 at 4,
        // for the same 40 credits.
        int spice;  // the zone's spice rating
        std::vector<const char*> lines;
        int minTurns;
        int maxTurns;
        // Negative when we pay. A bribe is charged only when it works: option 201 costs 80 on a
        // passed save and nothing on a failed one, 208 costs 200 or nothing, 209 costs 400 or
        // nothing.
        int money;  // the approach's money change
        // These flags tell which skill the approach used, not whether it worked, so passed and
        // failed rows set them alike: 201, 208 and 209 negotiate, 202 intimidates and 200 goes by
        // stealth.
        bool negotiate;
        bool intimidate;
        bool stealth;
        // A fight and the loss of the mission are separate results. Option 203 with a failed save
        // starts a fight but keeps the mission, and option 207 starts one although its saves are
        // rigged to pass.
        int fightType;         // the party type of a fight (0: type 1 or 2); -1 none
        // A title stands for the whole loss: the row then expects missionFailed, the log entry and
        // the mission gone from the save.
        const char* logTitle;  // the mission is lost with this entry; null when kept
        const char* logText;
    } const rows[] = {
        {100,
         1,
         0,
         true,
         4,
         {"You made swift work of locating the hidden stash"},
         16,
         20,
         0,
         false,
         false,
         false,
         -1,
         nullptr,
         nullptr},
        {101,
         1,
         0,
         false,
         4,
         {"Some mistakes in the surveying of the wilderness"},
         21,
         29,
         0,
         false,
         false,
         false,
         -1,
         nullptr,
         nullptr},
        {200,
         6,
         0,
         true,
         4,
         {"No one noticed the extra crew member who returned with us"},
         5,
         9,
         0,
         false,
         false,
         true,
         -1,
         nullptr,
         nullptr},
        {200,
         3,
         0,
         false,
         4,
         {"Caught red-handed at the checkpoint, there is nowhere to run as the security forces have you surrounded. "
          "The sealed archive is confiscated."},
         5,
         9,
         0,
         false,
         false,
         true,
         -1,
         "Spotted at checkpoint during mission",
         "Mission Test: Stealth Skill and Quickness"},
        {201,
         4,
         0,
         true,
         4,
         {"and she lets your prisoner through.", "We paid $80 credits as a bribe."},
         5,
         9,
         -80,
         true,
         false,
         false,
         -1,
         nullptr,
         nullptr},
        {201,
         1,
         0,
         false,
         4,
         {"rankles at your offered bribe, and the security team closes in. The sealed archive is"},
         5,
         9,
         0,
         true,
         false,
         false,
         -1,
         kCheckpointBribeTitle,
         kCheckpointNegotiateTest},
        {202,
         1,
         0,
         true,
         4,
         {"your strident demands to be allowed to return"},
         5,
         9,
         0,
         false,
         true,
         false,
         -1,
         nullptr,
         nullptr},
        {202,
         1,
         0,
         false,
         4,
         {"you're unable to force your way through. The package is confiscated."},
         5,
         9,
         0,
         false,
         true,
         false,
         -1,
         "Failed to cow checkpoint forces during mission",
         "Mission Test: Intimidate Skill and Charisma"},
        {203,
         2,
         0,
         true,
         4,
         {"A controlled brawl starts in the Spice Hall", "but fails to notice the hand-off."},
         5,
         9,
         0,
         false,
         false,
         false,
         -1,
         nullptr,
         nullptr},
        {203,
         1,
         0,
         false,
         4,
         {"The brawl in the Spice Hall rapidly spirals out of control",
          "Security forces descending from everywhere, but you know your gambit worked."},
         5,
         9,
         0,
         false,
         false,
         false,
         0,
         nullptr,
         nullptr},
        {205,
         1,
         0,
         true,
         1,
         {"Uncomfortable hours are spent stewing on the ship",
          "Cramped on the ship and without a spice district for entertainment, "},
         21,
         29,
         -40,
         false,
         false,
         false,
         -1,
         nullptr,
         nullptr},
        {205,
         1,
         0,
         true,
         4,
         {"Your crew and officers enjoy the extra time in the Spice Hall while waiting."},
         16,
         20,
         -40,
         false,
         false,
         false,
         -1,
         nullptr,
         nullptr},
        // The forgery is an Electronics save, and the log says so.
        {206,
         1,
         0,
         false,
         4,
         {"As the security forces surround you, sealed archive is taken from among your crew."},
         5,
         9,
         0,
         false,
         false,
         false,
         -1,
         "Forgery attempt caught during mission",
         "Mission Test: Electronics Skill and Charisma"},
        {207,
         1,
         0,
         true,
         4,
         {"checkpoint, weapons are drawn without delay", "sealed archive makes ready to run"},
         1,
         1,
         0,
         false,
         false,
         false,
         1,
         nullptr,
         nullptr},
        {208,
         6,
         2,
         true,
         4,
         {"and she lets your passenger through.", "We paid $200 credits as a bribe."},
         5,
         9,
         -200,
         true,
         false,
         false,
         -1,
         nullptr,
         nullptr},
        {208,
         5,
         3,
         false,
         4,
         {"The prisoner in chains simply is too much", "and Drax Morrow is separated from you"},
         5,
         9,
         0,
         true,
         false,
         false,
         -1,
         kCheckpointBribeTitle,
         kCheckpointNegotiateTest},
        {209,
         1,
         3,
         true,
         4,
         {"We paid $400 credits as a bribe."},
         5,
         9,
         -400,
         true,
         false,
         false,
         -1,
         nullptr,
         nullptr},
        {209,
         1,
         1,
         false,
         4,
         {"The Drax Morrow is confiscated."},
         5,
         9,
         0,
         true,
         false,
         false,
         -1,
         kCheckpointBribeTitle,
         kCheckpointNegotiateTest},
    };
    for (const CheckpointRow& row : rows) {
        SCOPED_TRACE(
            rowFormat("option %d segment %d item %d pass %d", row.option, row.segmentType, row.itemType, row.pass));
        changeGalaxy(rowFormat("UPDATE MapZone SET spiceRating = %d WHERE _id = %d;", row.spice, zoneId));
        // Titles repeat between rows, as those of the failed bribes do, so the log search must
        // start after the entries that were there before this row.
        const size_t logsBefore = map->hudEntries.size();
        KVZoneMissionRun* run = prepare(row.segmentType, row.itemType, "Drax Morrow", row.pass);
        ASSERT_NE(run, nullptr);
        // Seeded once the run is open, so that random numbers drawn while creating it do not shift
        // those of the approach.
        setRandomSeed(3);
        run->resolveApproach(row.option);
        advance(0.5f);
        // An approach may roll no save, so the result is compared only when there is one. This
        // confirms the rigging first; with the wrong result the checks below would fail for a
        // misleading reason.
        if (run->wasSkillSaveRolled()) {
            ASSERT_EQ(run->didSkillSavePass(), row.pass);
        }
        const std::string lines = resultTexts(run);
        for (const char* line : row.lines) {
            EXPECT_NE(lines.find(line), std::string::npos) << line << "\n" << lines;
        }
        // A prisoner in chains bribed through writes no line of its own.
        EXPECT_EQ(lines.find("Credits are quickly") != std::string::npos,
                  row.pass && (row.option == 201 || row.option == 208))
            << lines;
        const KVMissionOutcome& outcome = run->getOutcome();
        EXPECT_GE(outcome.elapsedTurns, row.minTurns);
        EXPECT_LE(outcome.elapsedTurns, row.maxTurns);
        EXPECT_EQ(outcome.moneyDelta, row.money);
        EXPECT_EQ(outcome.usedNegotiate, row.negotiate);
        EXPECT_EQ(outcome.usedIntimidate, row.intimidate);
        EXPECT_EQ(outcome.usedStealth, row.stealth);
        EXPECT_EQ(outcome.missionFailed, row.logTitle != nullptr);
        // -1 demands an empty table, not just no fight for this step, which works because every
        // row clears the table at its end.
        if (row.fightType == -1) {
            EXPECT_EQ(committed("SELECT COUNT(*) FROM GameCombatPending;"), 0);
        } else if (row.fightType == 0) {
            // The party type is left open here, so the two counts are added: exactly one fight, of
            // type 1 or of type 2, and not one of both.
            EXPECT_EQ(crewFights(stepId, 1, 2) + crewFights(stepId, 2, 2), 1);
        } else {
            EXPECT_EQ(crewFights(stepId, row.fightType, 2), 1);
        }
        // The search is made only for a lost mission, so a null entry is normal for the other
        // rows; the ASSERT below stops the test before a missing entry is used.
        KVEShipsLogModel* entry = row.logTitle != nullptr ? findLog(logsBefore, row.logTitle) : nullptr;
        if (row.logTitle != nullptr) {
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->getEntryTypeId(), 2);
            EXPECT_EQ(entry->getSubtitle(), row.logText);
            EXPECT_FALSE(missionKept());
        }
        closeTop();
        // Waiting fights are in the save and outlive the closed run; left there, one would fail
        // the next row that expects none.
        changeSave("DELETE FROM GameCombatPending;");
    }
}

// A local contact's word carries us through by the contact's influence; a
// failure loses the mission; without a local contact the step is simply
// done.
TEST_F(MissionCheckpointOutcomeTest, ALocalContactsWordCarriesUsThrough) {
    // The rows cover a word that is accepted, one that is refused, and nobody to speak for us. In
    // the last, pass is true but has no effect, as no save is rolled.
    struct WordRow {
        bool contact;
        int influence;
        bool pass;
        const char* line;
        bool negotiate;
        bool lost;
    } const rows[] = {
        {true, 95, true, "Ressa Vane is well respected here and the security detail backs off", true, false},
        {true, 0, false, "Demanding a full check, they uncover the crate of relics and immediately confiscate it.",
         true, true},
        {false, 95, true, nullptr, false, false},
    };
    for (const WordRow& row : rows) {
        SCOPED_TRACE(rowFormat("contact %d influence %d", row.contact, row.influence));
        changeSave(rowFormat("UPDATE GameContact SET contactRep = 30, influenceScore = %d WHERE _id = %d;",
                             row.influence, contactId));
        const size_t logsBefore = map->hudEntries.size();
        KVZoneMissionRun* run = prepare(3, 1, "crate of relics", row.pass);
        ASSERT_NE(run, nullptr);
        // The contact has to be handed to the run; resolveApproach() does not fall back on one by
        // itself, as the row without it shows by rolling no save despite an influence of 95.
        if (row.contact) {
            run->setLocalContact(run->findLocalContact());
        }
        setRandomSeed(2);
        run->resolveApproach(204);
        advance(0.5f);
        EXPECT_EQ(run->wasSkillSaveRolled(), row.contact);
        const std::string lines = resultTexts(run);
        if (row.line != nullptr) {
            ASSERT_EQ(run->didSkillSavePass(), row.pass);
            EXPECT_NE(lines.find(row.line), std::string::npos) << lines;
        } else {
            EXPECT_EQ(lines.find("security"), std::string::npos) << lines;
        }
        EXPECT_EQ(run->getOutcome().usedNegotiate, row.negotiate);
        EXPECT_EQ(run->getOutcome().missionFailed, row.lost);
        KVEShipsLogModel* entry = findLog(logsBefore, "Negotiation at checkpoint failed during mission");
        // The entry must exist when the mission is lost and be missing when it is kept, so both
        // directions are checked before its subtitle is read.
        EXPECT_EQ(entry != nullptr, row.lost);
        if (entry != nullptr) {
            EXPECT_EQ(entry->getSubtitle(), "Mission Test: Contact's Influence and Charisma");
        }
        closeTop();
    }
}

// The checkpoint bribes roll Negotiate: a ready Negotiate Rep-loss talent
// eases the Rep they cost, an Intimidate one does not.
TEST_F(MissionCheckpointOutcomeTest, ABribeCountsAsANegotiation) {
    struct TalentRow {
        int option;
        int segmentType;
        int itemType;
        int talentType;  // 629 Negotiate, 630 Intimidate
        // True just for talent 629. The paired rows of options 201 and 209 differ only in the
        // talent, so a different result can come from nothing else.
        bool applies;
    } const rows[] = {
        {201, 4, 0, 629, true}, {201, 4, 0, 630, false}, {208, 6, 2, 629, true},
        {209, 1, 3, 629, true}, {209, 1, 3, 630, false},
    };
    const int captainId = map->getShipSprite()->getCaptain()->getId();
    for (const TalentRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d talent %d", row.option, row.talentType));
        KVZoneMissionRun* run = prepare(row.segmentType, row.itemType, "Drax Morrow", true);
        ASSERT_NE(run, nullptr);
        // Both talent types are deleted first, otherwise one left from the row before could reduce
        // the loss and hide a wrong match. A talentUsedTurn of -1000 lies far enough back for the
        // talent to be ready.
        changeSave(
            rowFormat("DELETE FROM GameTalent WHERE talentType IN (629, 630);"
                      "INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn, ext1, "
                      "ext2, ext3) VALUES (%d, %d, 1, -1000, 0, 0, 0);",
                      captainId, row.talentType));
        setRandomSeed(8);
        run->resolveApproach(row.option);
        advance(0.5f);
        ASSERT_TRUE(run->didSkillSavePass());
        const std::string lines = resultTexts(run);
        EXPECT_EQ(lines.find("Talent reduced our Reputation loss by") != std::string::npos, row.applies) << lines;
        closeTop();
    }
}
