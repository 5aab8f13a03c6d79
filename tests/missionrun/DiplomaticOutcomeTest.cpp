// Diplomatic and medical steps: the negotiations' tests and what a pass or a
// failure costs, the talks and clinic visits whose Rep depends on the step,
// the escorts that cut the step's payment, and the talks that replace the
// zone's rumor.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "ForcedSaveRun.h"
#include "MissionRunStage.h"
#include "db/KWGGameDb.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/RumorTexts.h"

namespace {

// Drives one mission step after another through a run whose skill save is told to pass or fail,
// then checks what that result did to Rep, money, texts and the database. The fixture gives the
// zone ratings that differ from one another, so the opposition a save was asked for shows which
// rating the option reads. Where Rep is drawn at random, the outcome copied at the save is
// compared with the outcome afterwards, which removes what the setup had already drawn. The map
// lives through a whole table loop, so cases that read its log entries or the zone's rumor take
// stock of them before opening their run.
constexpr int kDiploSame = INT_MIN;  // the value the save saw is kept

class DiplomaticOutcomeTest : public MissionRunStage {
protected:
    void SetUp() override {
        // A fatal assertion inside a helper returns from that helper alone. The macro makes SetUp
        // return too, so the update below does not run with the zone id of a game that failed to
        // open. Spice and population are the two ratings written here; the other two are those the
        // opened game has.
        ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr));
        // Spice 6, government 3, military 4, population 7: every opposition
        // of these steps is told apart.
        changeGalaxy(rowFormat("UPDATE MapZone SET spiceRating = 6, populationRating = 7 WHERE _id = %d;", zoneId));
    }
    ForcedSaveRun* open(int action, int payment, int option, bool passes, int altId = 0) {
        // The braces fill the first three members. altId sits further on, behind the counter limit
        // and the name, so it is assigned by name.
        RunSegment segment{1, action, payment};
        segment.altId = altId;
        return openCase(12, {segment}, option, passes, "Envoy Halloran");
    }
    // The entry posted since the count given, or null.
    KVEShipsLogModel* postedSince(size_t before) {
        // The strict comparison also proves the list is not empty before back() is called. If a
        // run posted several entries, this would answer the last of them.
        return map->hudEntries.size() > before ? map->hudEntries.back() : nullptr;
    }
};

}  // namespace

// Each negotiation rolls its own test; a failure fails the mission, costs
// Rep and posts the entry that names the test rolled.
TEST_F(DiplomaticOutcomeTest, NegotiationsRollTheirTestAndAFailureFailsTheMission) {
    // A pass can cost Rep as well: a passed 303 loses 1 or 2, and 305 loses 5 to 8 whether the
    // save passes or not. The loss columns hold positive numbers for a fall.
    struct TalkRow {
        int option;
        bool passes;
        int skill;
        int attribute;
        int opposition;
        int bonus;
        int lossLow;  // Rep with the against-faction falls by this much
        int lossHigh;
        const char* line;
        const char* entryTitle;  // null: no entry
        const char* entryText;
        bool intimidate;
        bool negotiate;
    } const rows[] = {
        {302, true, 15, 4, 6, 6, 0, 0, "known friend of", nullptr, nullptr, false, true},
        {302, false, 15, 4, 6, 6, 3, 4, "The negotiation falls apart.", "Negotiations fall apart and fail in mission",
         "Mission Test: Negotiate Skill and Wisdom", false, true},
        {303, true, 14, 5, 4, 6, 1, 2, "bolstered by our status", nullptr, nullptr, false, false},
        {303, false, 14, 5, 4, 6, 3, 4, "logjam", "Commanding presence fails in mission",
         "Mission Test: Command Skill and Charisma", false, false},
        {304, true, 15, 4, 6, 0, 1, 2, "dignitaries was tense", nullptr, nullptr, false, true},
        {304, false, 15, 4, 6, 0, 3, 4, "over a round of spice beers", "Negotiates fall apart and fail during mission",
         "Mission Test: Negotiate Skill and Wisdom", false, true},
        {305, true, 16, 6, 4, 0, 5, 8, "cowed the", nullptr, nullptr, true, true},
        {305, false, 16, 6, 4, 0, 5, 8, "blows up in our face", "Commanding presence fails during mission",
         "Mission Test: Intimidate Skill and Resilience", true, true},
        {306, true, 14, 5, 4, 0, 1, 2, "dogged perseverance", nullptr, nullptr, false, false},
        {306, false, 14, 5, 4, 0, 3, 4, "becomes stone-faced", "Commanding presence failed in mission",
         "Mission Test: Command Skill and Charisma", false, false},
    };
    for (const TalkRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d passes %d", row.option, row.passes));
        // Taken before the run opens, because the entries of earlier failed rows may still be in
        // the map's list and must not be mistaken for this row's.
        const size_t posted = map->hudEntries.size();
        ForcedSaveRun* run = open(300, 1000, row.option, row.passes);
        ASSERT_NE(run, nullptr);
        // Exactly one save: with none, saves[0] below would read past the end, and a second would
        // mean the option rolled twice.
        ASSERT_EQ(run->saves.size(), 1u);
        const ForcedSaveRun::Save& save = run->saves[0];
        EXPECT_EQ(save.skill, row.skill);
        EXPECT_EQ(save.attribute, row.attribute);
        EXPECT_EQ(save.opposition, row.opposition);
        EXPECT_EQ(save.bonus, row.bonus);
        const KVMissionOutcome& after = run->getOutcome();
        // Before minus after, so a fall counts as positive and the setup's own change cancels out.
        // If the save saw -2 and the run ends at -6, the loss is 4, which fits a failed 302.
        const int loss = save.before.againstFactionRepChange - after.againstFactionRepChange;
        EXPECT_GE(loss, row.lossLow);
        EXPECT_LE(loss, row.lossHigh);
        EXPECT_EQ(after.missionFailed, !row.passes);
        EXPECT_NE(resultTexts(run).find(row.line), std::string::npos) << resultTexts(run);
        EXPECT_EQ(after.usedIntimidate, row.intimidate);
        EXPECT_EQ(after.usedNegotiate, row.negotiate);
        EXPECT_FALSE(after.usedStealth);
        KVEShipsLogModel* entry = postedSince(posted);
        if (row.entryTitle == nullptr) {
            EXPECT_EQ(entry, nullptr);
        } else {
            ASSERT_NE(entry, nullptr);
            // Title and text are compared whole, not searched for a part. 302 and 304 roll the
            // same skill and attribute and so share their text; the title is what tells their
            // entries apart.
            EXPECT_EQ(entry->getLogEntry(), row.entryTitle);
            EXPECT_EQ(entry->getSubtitle(), row.entryText);
            EXPECT_EQ(entry->getEntryTypeId(), 2);
        }
        // This is the final count of turns, not a difference from the value at the save, so any
        // turns added on top of the 5 would break it.
        if (row.option == 305 && !row.passes) {
            EXPECT_EQ(after.elapsedTurns, 5);
        }
        closeRun();
    }
}

// Talks and clinic visits: the step's action decides the Rep, and a pass
// earns a bonus on top of the payment due.
TEST_F(DiplomaticOutcomeTest, TalksAndClinicVisitsSettleRepByTheStep) {
    // INT_MIN cannot collide with a real Rep value, so it can choose the check: with it the loss
    // range applies, otherwise the final value must match exactly. A failed 303 step must end at 1
    // and 0 whatever the save saw, while a failed 300 step loses 3 or 4 on both sides.
    struct VisitRow {
        int option;
        int action;
        bool passes;
        int forAfter;  // kDiploSame: the value the save saw, less forLoss
        int forLossLow;
        int forLossHigh;
        int againstAfter;  // kDiploSame: the value the save saw, less againstLoss
        int againstLossLow;
        int againstLossHigh;
        const char* line;
    } const rows[] = {
        {300, 303, true, kDiploSame, 0, 0, 0, 0, 0, "ground on for"},
        {300, 303, false, 1, 0, 0, 0, 0, 0, "turned against Envoy Halloran"},
        {300, 300, true, kDiploSame, 0, 0, kDiploSame, 0, 0, "our assistance proved invaluable"},
        {300, 300, false, kDiploSame, 3, 4, kDiploSame, 3, 4, "has not done much to help our Reputation"},
        {309, 300, true, kDiploSame, 0, 0, 0, 0, 0, "Envoy Halloran was able to get the needed samples"},
        {309, 300, false, 1, 0, 0, 0, 0, 0, "caught the crimson pox"},
    };
    for (const VisitRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d action %d passes %d", row.option, row.action, row.passes));
        ForcedSaveRun* run = open(row.action, 1000, row.option, row.passes);
        ASSERT_NE(run, nullptr);
        ASSERT_EQ(run->saves.size(), 1u);
        const ForcedSaveRun::Save& save = run->saves[0];
        // Talks ask for skill 15 against the government rating of 3, the clinic for skill 13
        // against the population rating of 7. An option reading the wrong rating would show here,
        // since no two ratings are equal.
        EXPECT_EQ(save.skill, row.option == 300 ? 15 : 13);
        EXPECT_EQ(save.opposition, row.option == 300 ? 3 : 7);
        // 16 to 20 turns join the setup's 5 to 9 before the save.
        EXPECT_GE(save.before.elapsedTurns, 21);
        EXPECT_LE(save.before.elapsedTurns, 29);
        const KVMissionOutcome& after = run->getOutcome();
        if (row.forAfter == kDiploSame) {
            const int forLoss = save.before.forFactionRepGain - after.forFactionRepGain;
            EXPECT_GE(forLoss, row.forLossLow);
            EXPECT_LE(forLoss, row.forLossHigh);
        } else {
            EXPECT_EQ(after.forFactionRepGain, row.forAfter);
        }
        if (row.againstAfter == kDiploSame) {
            const int loss = save.before.againstFactionRepChange - after.againstFactionRepChange;
            EXPECT_GE(loss, row.againstLossLow);
            EXPECT_LE(loss, row.againstLossHigh);
        } else {
            EXPECT_EQ(after.againstFactionRepChange, row.againstAfter);
        }
        // Unlike the negotiations, a failed talk or visit leaves the mission standing; its price
        // is Rep and the missing bonus.
        EXPECT_FALSE(after.missionFailed);
        const std::string lines = resultTexts(run);
        EXPECT_NE(lines.find(row.line), std::string::npos) << lines;
        EXPECT_NE(lines.find(formatDuration(after.elapsedTurns, false)), std::string::npos) << lines;
        if (row.passes) {
            // 15 percent of 1,000 and up to 399 more.
            EXPECT_GE(after.moneyDelta, 150);
            EXPECT_LE(after.moneyDelta, 549);
            // The bonus is partly random, so the expected sentence is built from the amount the
            // run recorded. That amount is the bonus alone: with the payment of 1,000 included it
            // would break the upper bound of 549.
            EXPECT_NE(lines.find(rowFormat("We received a %s credit bonus", formatMoney(after.moneyDelta))),
                      std::string::npos)
                << lines;
        } else {
            EXPECT_EQ(after.moneyDelta, 0);
        }
        closeRun();
    }
}

// The escorts roll nothing; under talks (or always, for the doctor) the step
// pays three quarters, and the whole resolution pays that.
TEST_F(DiplomaticOutcomeTest, EscortsCutThePaymentAndThatIsWhatIsPaid) {
    // The payment of 1,001 is chosen by the table to show the rounding: three quarters are 750.75,
    // and the run must keep 750. The middle row must keep all 1,001.
    struct EscortRow {
        int option;
        int action;
        int paymentAfter;
        bool againstCleared;
    } const rows[] = {
        {301, 303, 750, true},
        {301, 300, 1001, false},
        {308, 300, 750, true},
    };
    for (const EscortRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d action %d", row.option, row.action));
        ForcedSaveRun* run = open(row.action, 1001, row.option, true);
        ASSERT_NE(run, nullptr);
        EXPECT_TRUE(run->saves.empty());
        EXPECT_EQ(run->getMissionStep()->getPayment(), row.paymentAfter);
        // Two truth values are compared, so a false column demands a change other than zero and
        // does not merely skip the check.
        EXPECT_EQ(run->getOutcome().againstFactionRepChange == 0, row.againstCleared);
        EXPECT_NE(resultTexts(run).find("We escorted Envoy Halloran to and from"), std::string::npos);
        closeRun();
    }
    // The whole resolution pays from the cut payment.
    const int moneyBefore = committed("SELECT money FROM GameData;");
    const std::vector<int> steps = addMission(12, {{1, 300, 1001}});
    // An ordinary run this time, resolved through resolveApproach instead of a forced save, so
    // that the money reaches the save. The balance was read before the mission was added, which
    // makes the 750 the whole difference.
    KVZoneMissionRun* run = openRun(steps[0]);
    ASSERT_NE(run, nullptr);
    run->resolveApproach(308);
    advance(0.5f);
    EXPECT_NE(resultTexts(run).find(rowFormat("We have been paid %s for our part.", formatMoney(750))),
              std::string::npos)
        << resultTexts(run);
    EXPECT_EQ(committed("SELECT money FROM GameData;"), moneyBefore + 750);
}

// Talks of a news step replace the zone's rumor with the step's and wipe
// its prices; talks of any other step leave both alone.
TEST_F(DiplomaticOutcomeTest, TalksOfANewsStepReplaceTheZoneRumor) {
    // Two conditions are told apart: the third row has the news action 305 but an altId of 0, the
    // fourth has an altId but another action. Neither may touch the rumor.
    struct RumorRow {
        int option;
        int action;
        int altId;
        bool replaced;
    } const rows[] = {
        {300, 305, 3, true},
        {301, 305, 4, true},
        {300, 305, 0, false},
        {301, 300, 3, false},
    };
    for (const RumorRow& row : rows) {
        SCOPED_TRACE(rowFormat("option %d action %d alt %d", row.option, row.action, row.altId));
        // Every row starts from one known rumor and one price row, whatever the previous row left.
        // Type 9 differs from the 3 and 4 that the replacing rows bring, so a kept rumor cannot
        // pass for a new one.
        changeSave(
            rowFormat("DELETE FROM RumorZone WHERE mapZoneId = %d;"
                      "INSERT INTO RumorZone (mapZoneId, rumorType, turnStarted, turnEnding, characterKnows, "
                      "characterIgnored, altId, altCount, gameContactId) VALUES (%d, 9, 1, 99999, 0, 0, 0, 0, 0);"
                      "DELETE FROM GameZoneEcon WHERE mapZoneId = %d;"
                      "INSERT INTO GameZoneEcon (mapZoneId) VALUES (%d);",
                      zoneId, zoneId, zoneId, zoneId));
        // Read before the run opens, as the start and the end of the new rumor are both measured
        // from this turn.
        const int turn = map->getGameData()->getTurn();
        ForcedSaveRun* run = open(row.action, 1000, row.option, true, row.altId);
        ASSERT_NE(run, nullptr);
        KVERumorZoneModel* rumor = map->getGameDb()->readRumorZone(zoneId);
        // One row in either case: the new rumor takes the old one's place and is not added beside
        // it.
        EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM RumorZone WHERE mapZoneId = %d;", zoneId)), 1);
        EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameZoneEcon WHERE mapZoneId = %d;", zoneId)),
                  row.replaced ? 0 : 1);
        const std::string news = zoneRumorText(row.altId, run->getZone()->getName().c_str());
        if (row.replaced) {
            EXPECT_EQ(rumor->getRumorType(), row.altId);
            EXPECT_EQ(rumor->getCharacterKnows(), 1);
            EXPECT_EQ(rumor->getTurnStarted(), turn);
            // The end is drawn within a range. From turn 100, for example, it must fall between
            // 602 and 1,300.
            EXPECT_GE(rumor->getTurnEnding(), turn + 502);
            EXPECT_LE(rumor->getTurnEnding(), turn + 1200);
            EXPECT_NE(resultTexts(run).find(news), std::string::npos) << resultTexts(run);
        } else {
            EXPECT_EQ(rumor->getRumorType(), 9);
        }
        closeRun();
    }
}
