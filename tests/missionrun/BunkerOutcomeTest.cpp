// The bunker arc: the interrogation and the warden's bonus, the trap runs
// (one trap roll per victim, in the order of the traps, a ready medic
// saving one), and the vault fights that stay apart from the step.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ForcedSaveRun.h"
#include "MissionRunStage.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"

namespace {

constexpr int kBunkerLifesaver = 542;  // a talent of the medic's rescue

// The traps in the order the bunker springs them.
const char* const kBunkerTrapTexts[] = {" hundred tiny poisoned needles", "n explosive release of electricity",
                                        " sudden release of some nerve toxin in the corridor"};

class BunkerOutcomeTest : public MissionRunStage {
protected:
    void SetUp() override {
        // A fatal failure inside a helper returns from that helper alone; the wrapper makes it end
        // SetUp too.
        ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr));
        friendlyCases = true;
    }
    // Opens a one-step mission whose step has action 2026, then plays the given option on it. The
    // step's own action and the option played are therefore different things, which the vault test
    // relies on.
    ForcedSaveRun* open(int option, bool passes, int payment = 1999) {
        return openCase(2000, {{1, 2026, payment}}, option, passes);
    }
    // A ready talent of the medic's rescue for a crew member, or none.
    void readyMedic(bool ready) {
        // Deleting first keeps the talent to one row at most, however often this is called, and
        // drops a row that an earlier rescue has put on cooldown. The turn of last use, -1000,
        // lies far enough back for the talent to be ready.
        changeSave(rowFormat("DELETE FROM GameTalent WHERE talentType = %d;", kBunkerLifesaver));
        if (ready) {
            changeSave(
                rowFormat("INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn, "
                          "ext1, ext2, ext3) VALUES (%d, %d, 1, -1000, 0, 0, 0);",
                          map->getShipSprite()->getCaptain()->getId(), kBunkerLifesaver));
        }
    }
    // The traps the lines name, in order.
    static std::vector<int> trapsNamed(const std::string& lines) {
        // Repeatedly takes whichever trap text comes first after the last one found, so the result
        // follows the order in the report and not the order of the table. With text 1 at position
        // 40 and text 0 at 90 it returns {1, 0}.
        std::vector<int> traps;
        size_t from = 0;
        for (;;) {
            // npos is the largest size_t, so a text that is not found never beats the current
            // best, and with none found the index stays -1.
            size_t best = std::string::npos;
            int which = -1;
            for (int i = 0; i < 3; ++i) {
                const size_t at = lines.find(kBunkerTrapTexts[i], from);
                if (at < best) {
                    best = at;
                    which = i;
                }
            }
            if (which < 0) {
                return traps;
            }
            traps.push_back(which);
            // One past the start of the match is enough to keep the same text from being found
            // again.
            from = best + 1;
        }
    }
};

}  // namespace

TEST_F(BunkerOutcomeTest, TheInterrogationAndItsLines) {
    // The bonus row starts at 1999 and ends at 2198: 199 is a tenth of the payment with the
    // fraction dropped, where rounding would give 200.
    struct TalkRow {
        int option;
        bool passes;
        int paymentAfter;
        const char* line;  // empty: no line at all
        bool ready;        // lines A and B follow
    } const rows[] = {
        {2026, true, 1999, "cracked under the interrogators' techniques", true},
        {2032, true, 2198, "The prison warden rewards our efforts with a $199 bonus.", true},
        {2032, false, 1999, "pushed us back into an observation position", true},
        {2027, true, 1999, "", false},
        {2040, true, 1999, "", false},
    };
    for (const TalkRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d passes %d", row.option, row.passes));
        ForcedSaveRun* run = open(row.option, row.passes);
        ASSERT_NE(run, nullptr);
        const std::string lines = resultTexts(run);
        EXPECT_EQ(run->getMissionStep()->getPayment(), row.paymentAfter);
        // Option 2032 is the one row that rolls a save, so for the others the forced result has
        // nothing to act on. The opposition varies from run to run, hence a range from -20 to -11.
        if (row.option == 2032) {
            ASSERT_EQ(run->saves.size(), 1u);
            EXPECT_EQ(run->saves[0].skill, 16);
            EXPECT_EQ(run->saves[0].attribute, 6);
            EXPECT_GE(run->saves[0].opposition, -20);
            EXPECT_LE(run->saves[0].opposition, -11);
        } else {
            EXPECT_TRUE(run->saves.empty());
        }
        // An empty text would be found in any string, so a row without a line counts the result
        // lines instead.
        if (*row.line == '\0') {
            EXPECT_EQ(run->getResultLines()->count(), 0u) << lines;
        } else {
            EXPECT_NE(lines.find(row.line), std::string::npos) << lines;
        }
        // Compares presence with the flag, so the line must be missing where the row says so, not
        // just present where it is due.
        EXPECT_EQ(lines.find("We are ready to proceed to the system where the evidence has been stashed.") !=
                      std::string::npos,
                  row.ready)
            << lines;
        const KVMissionOutcome& after = run->getOutcome();
        EXPECT_FALSE(after.usedIntimidate || after.usedNegotiate || after.usedStealth || after.counterAdvanced);
        closeRun();
    }
    // Turning the prisoner over clears both Rep changes.
    ForcedSaveRun* run = openCase(2000, {{1, 2039, 500}}, 2039, true);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->getOutcome().forFactionRepGain, 0);
    EXPECT_EQ(run->getOutcome().againstFactionRepChange, 0);
    EXPECT_EQ(run->getResultLines()->count(), 0u);
}

// One trap roll per victim, the traps in their order; a ready medic saves
// one victim (in the guarded run, whatever the test gave) and starts the
// talent's cooldown.
TEST_F(BunkerOutcomeTest, EachVictimMeetsTheNextTrapUnlessAMedicSteps) {
    // The rows with option 2036 expect no trap text but still the medic's line: a rescued victim
    // has no trap named. Without a medic, 2033 failed names all three traps, and 2034 passed names
    // the first two.
    struct TrapRow {
        int option;
        bool passes;
        bool medic;
        std::vector<int> traps;
    } const rows[] = {
        {2033, true, true, {0}}, {2033, false, false, {0, 1, 2}}, {2034, true, false, {0, 1}},
        {2035, true, false, {}}, {2035, false, false, {0}},       {2036, true, true, {}},
        {2036, false, true, {}},
    };
    for (const TrapRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d passes %d medic %d", row.option, row.passes, row.medic));
        // Has to come before the run opens. The rescue of an earlier row has used up the talent,
        // so each row gets a new one or none.
        readyMedic(row.medic);
        ForcedSaveRun* run = open(row.option, row.passes);
        ASSERT_NE(run, nullptr);
        ASSERT_EQ(run->saves.size(), 1u);
        // Options 2033 and 2035 are rolled on skill 11 and attribute 4, the other two on 10 and 2.
        const bool electronics = row.option == 2033 || row.option == 2035;
        EXPECT_EQ(run->saves[0].skill, electronics ? 11 : 10);
        EXPECT_EQ(run->saves[0].attribute, electronics ? 4 : 2);
        const std::string lines = resultTexts(run);
        EXPECT_EQ(trapsNamed(lines), row.traps) << lines;
        EXPECT_EQ(lines.find("Without the life-saving talents of") != std::string::npos, row.medic) << lines;
        EXPECT_NE(lines.find("now inside the bunker."), std::string::npos) << lines;
        // The rescue moves the turn of last use from -1000 to the current one.
        if (row.medic) {
            EXPECT_EQ(
                committed(rowFormat("SELECT talentUsedTurn FROM GameTalent WHERE talentType = %d;", kBunkerLifesaver)),
                map->getGameData()->getTurn());
        }
        closeRun();
    }
}

TEST_F(BunkerOutcomeTest, TheVaultFightsStayApartFromTheStep) {
    struct VaultRow {
        int option;
        const char* line;
    } const rows[] = {
        {2030, ""},
        {2037, "to cover his escape!"},
        {2038, "he hasn't escaped us."},
    };
    for (const VaultRow& row : rows) {
        SCOPED_TRACE(row.option);
        // Fights of earlier rows stay in the save, so the pending ones and the score are compared
        // with their state before this run. IFNULL gives 0 while the score has no row yet.
        const int before = lastPendingId();
        const int fightsBefore = committed("SELECT IFNULL(MAX(scoreValue), 0) FROM GameScore WHERE scoreType = 19;");
        ForcedSaveRun* run = open(row.option, true);
        ASSERT_NE(run, nullptr);
        EXPECT_TRUE(run->saves.empty());
        // One fight is pending, yet none under this step's id. The step also keeps its action 2026
        // instead of taking over the option played.
        EXPECT_EQ(pendingSince(before, 2), 1);
        EXPECT_EQ(pendingSince(before, 2, run->getMissionStep()->getId()), 0);
        EXPECT_EQ(committed(rowFormat("SELECT missionActionId FROM GameMissionStep WHERE _id = %d;",
                                      run->getMissionStep()->getId())),
                  2026);
        EXPECT_TRUE(run->isCombatLaunched());
        EXPECT_FALSE(run->getOutcome().startCrewCombat);
        EXPECT_EQ(committed("SELECT IFNULL(MAX(scoreValue), 0) FROM GameScore WHERE scoreType = 19;"),
                  fightsBefore + 1);
        // For 2030 the expected text is empty and found at once, so that row asks nothing of the
        // report.
        EXPECT_NE(resultTexts(run).find(row.line), std::string::npos) << resultTexts(run);
        EXPECT_EQ(topScreen(), run);
        closeRun();
    }
}

// The medic leaves the nerve toxin's victim with 3 x the ship's medical
// rating + the medic's Doctor skill + 20 health: one above loses the
// difference, one below loses 1, one at it loses nothing.
TEST_F(BunkerOutcomeTest, TheMedicsPatientIsBroughtDownToWhatTheCareCovers) {
    struct CareRow {
        int offset;  // the crew's health against what the care covers
        int loss;    // the victim's loss
    } const rows[] = {{7, 7}, {-5, 1}, {0, 0}};
    KVMapShipSprite* ship = map->getShipSprite();
    ship->getComponentSummary()->setMedicalRating(2);
    KVEGameCharacterModel* medic = ship->findCrewMember(ship->getCaptain()->getId());
    // The medic is the captain, since readyMedic gives the talent to the captain. With a Doctor
    // skill of 4 the care covers 6 + 4 + 20 = 30: health 37 falls to 30, 25 falls to 24 and 30
    // stays. A captain not found among the crew counts as skill 0.
    const int covered = 3 * 2 + (medic != nullptr ? medic->getSkillByKey("SKILLS_DOCTOR") : 0) + 20;
    engine::CCDictionary* crew = ship->getCrew();
    for (const CareRow& row : rows) {
        SCOPED_TRACE(row.offset);
        readyMedic(true);
        engine::CCDictElement* element = nullptr;
        // The test does not know who will be the victim, so the whole crew starts each row at the
        // same health, and anyone who differs afterwards has been hurt.
        CCDICT_FOREACH(crew, element) {
            static_cast<KVEGameCharacterModel*>(element->getObject())->setHealth(covered + row.offset);
        }
        ForcedSaveRun* run = open(2036, true);
        ASSERT_NE(run, nullptr);
        // Stops here if no rescue took place, because the health figures below describe a rescued
        // victim.
        ASSERT_NE(resultTexts(run).find("Without the life-saving talents of"), std::string::npos);
        int hurt = 0;
        CCDICT_FOREACH(crew, element) {
            const int health = static_cast<KVEGameCharacterModel*>(element->getObject())->getHealth();
            if (health != covered + row.offset) {
                ++hurt;
                EXPECT_EQ(health, covered + row.offset - row.loss);
            }
        }
        // Exactly one crew member may have changed, and none when the health equals what the care
        // covers.
        EXPECT_EQ(hurt, row.loss != 0 ? 1 : 0);
        closeRun();
    }
}
