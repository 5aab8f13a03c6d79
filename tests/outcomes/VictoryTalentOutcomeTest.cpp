// The crew's talents on their rules alone, over a small save: the cases of
// the victory screen's seeded talents table (SeededVictoryTalents.h) played
// on our own ship, worn down the same way, and a beaten one, to figures of
// their own: the save's figures that moved, the draws, the rows and what
// the talents asked of the running game.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewResultRows.h"
#include "SeededVictoryTalents.h"
#include "SmallWonFight.h"
#include "game/outcomes/KVVictoryTalentOutcome.h"
#include "models/GameRandom.h"
#include "models/KVEShipComponentModel.h"

namespace {

// The damage past which a component is not counted in the beaten ship's
// summary, as the fight loads her.
constexpr int kTalentsSummaryDamageLimit = 60;

// What a case of the table leaves on the small save.
struct SmallSaveTalent {
    // Must equal the name of the seeded case at the same index; the test checks this before it
    // plays the case.
    const char* name;
    // Each figure that moved, as its name and signed change, in the order in which figures() lists
    // them. A figure that stayed put is left out, so a talent that changed nothing has an empty
    // text here.
    const char* figures;
    // The number below 1000000 drawn right after the last use. Every case starts from the same
    // seed, so a talent that draws one number more or fewer ends at another place in the sequence
    // and shows up here.
    int nextDraw;
    const char* rows;
    const char* asked;  // what the talents asked of the running game
};

// The rows pair with seededVictoryTalents() by position, so a case added or moved there must be
// added or moved here too. The columns of a row bear each other out: four components repaired by
// 18 % give damage -72, and 5 crew gaining 7 give crewXp +35.
const std::vector<SmallSaveTalent>& smallSaveTalents() {
    static const std::vector<SmallSaveTalent> table = {
        {"the hull patched", "hull +200 cooling +1", 13149, "Hull Repaired: Repaired 200 units of Hull damage.\n", ""},
        {"one compartment patched", "damage -18 cooling +1", 13149,
         "Components Repaired: Wren Calder's Patch the Hull repaired 18% of damage (Standard Bridge by 18%).\n", ""},
        {"a few compartments welded", "damage -72 cooling +1", 22266,
         "Components Repaired: Wren Calder's Hull Welding repaired 72% of damage (Standard Bridge by 18%, Standard "
         "Void Engine M1000 by 18%, Standard Hyperwarp Drive H1000 by 18%, Standard Autocannon by 18%).\n",
         ""},
        {"a salvage's hull repaired",
         "money +77 reputation -10 weighted -20 hull +28 cooling +1 valueBonus +18 crewXp +35 dealtWith +1", 2174,
         "Hull Welding: Wren Calder's Hull Welding repaired 28 Hull Points and increased our salvage profit by "
         "18%.\nShip Salvaged: We earned $77 in salvage and lost 10 Reputation. The 2 crew with the Vulture Trait "
         "added 20% in value.\n",
         "5 crew gain 7\n"},
        {"the weapons repaired", "damage -54 cooling +1", 13149,
         "Weapon Components Repaired: Wren Calder's Hull Welding Talent repaired 54% of damage across 3 weaponry "
         "components (Standard Autocannon by 18%, Standard Autocannon by 18%, Standard Missile Launcher by 18%).\n",
         ""},
        {"a smuggler's hold searched three times", "theirCargo +3720 cooling +1", 17461,
         "Hidden Cargo Discovered: Discovered 20 units of Explosives.\nHidden Cargo Discovered: Discovered 10 units of "
         "Small Craft Components.\nSearch Already Performed: The Smuggler's ship has already been searched twice -- "
         "nothing more will be found.\n",
         ""},
        {"an honourable approach", "reputation +7 weighted +14 cooling +1 fate +3", 13149,
         "Reputation Bonus: Our honorable approach to victory has restored 7 Reputation with Rezaz Syndicate.\n", ""},
        {"the wreck bombed", "reputation -22 weighted -44 cooling +1 valueBonus +18 rewardBonus +18 crewXp +35 fate -1",
         2174,
         "Stiff Salute: Wheeling over the disabled capital ship, Wren Calder's Stiff Salute Talent bombs the ship into "
         "oblivion and adds a 18% bonus to credits and Rep gains from both Destroy and Salvage.\nShip Destroyed: We "
         "open fire on the helpless ship, destroying her and killing her crew. 22 Reputation lost but gained 164 "
         "Experience across the crew. \n",
         "5 crew gain 7\n"},
        {"xeno artifacts recovered",
         "money +79 reputation +19 weighted +38 cargo +6 cargoValue +15606 cooling +1 crewXp +150 dealtWith +1", 15637,
         "Xeno Artifacts Recovered: We combed the wreck and recovered 6 units of Daruru Xeno Artifacts.\nShip "
         "Salvaged: We earned $79 in salvage and gained 19 Reputation with Rezaz Syndicate. 2 Vulture crew added +20% "
         "in value. \n",
         "hold gains 6 units\ncrew traits 19 1\n10 crew gain 15\n"},
        {"the crew's morale raised", "cooling +1", 13149,
         "Crush Morale: Invigorated, 10 crew members recovered 18 Morale each.\n", "10 lowest gain 18 morale\n"},
        {"the whole crew's morale raised", "cooling +1", 13149,
         "Crush Morale: Invigorated, 4 crew members recovered 18 Morale each.\n", "4 lowest gain 18 morale\n"},
        {"the wounded healed", "cooling +1", 13149,
         "Healed Wounds: Wren Calder's Crush Morale Talent treated 3 crew members in the medical ward and each "
         "recovered 18 HP.\n",
         "3 most wounded healed 18\n"},
        {"the prisoners interrogated twice", "reputation -3 weighted -6 records +18 cooling +1", 22266,
         "Intel Records Gathered: Wren Calder's Make an Example Talent has forced 6 Intel Records from the enemy "
         "crew.\nReputation Lost: We lost 3 Reputation with Rezaz.\nNo Further Intel: They have already told us "
         "everything they know. Wren Calder's Make an Example Talent did not activate.\n",
         ""},
        {"the small craft repaired", "", 22266,
         "No Small Craft Repairs Needed: There were no damaged small craft to repair, so Wren Calder's Hull Welding "
         "Talent did not activate.\n",
         ""},
    };
    return table;
}

// wearShipDown() and captainsTalent() write to the save before the first call of figures(), so
// their own changes are in both readings and cancel out of the difference.
class VictoryTalentOutcomeTest : public SmallWonFight {
protected:
    // Our ship worn down as every case finds her: the hull 300 short, each
    // compartment 40 % damaged, each small craft 20 hull short.
    void wearShipDown() {
        // The gaps leave room for a whole repair: 200 units on a hull 300 short still leave it 100
        // short, and 18 off a compartment's 40 leaves 22, so no cap cuts a figure.
        keptChange(
            rowFormat("UPDATE GameShip SET hull = hullMax - 300 WHERE _id = %d;"
                      "UPDATE ShipDeckCompartment SET componentDamage = 40 WHERE gameShipId = %d;"
                      "UPDATE GameSmallCraft SET craftDamage = 20 WHERE gameShipId = %d;",
                      ourShipId, ourShipId, ourShipId));
    }
    // The case's talent held by our captain, ready, as the victory reads it.
    KVETalentModel* captainsTalent(const SeededVictoryTalent& c) {
        // A last use at turn -1000 lies far behind the game's turn, so no cooldown is running. It
        // also keeps the row out of the cooling figure, which counts only talents used in the
        // present turn: one talent used three times still gives cooling +1.
        keptChange(
            rowFormat("INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn) "
                      "VALUES (%d, %d, 1, -1000);",
                      crew.front(), c.talentType));
        // The talent is picked from the save's list of usable ones, so the row must be inserted
        // first. The test checks the result for null.
        return seededTalentAmong(save.readTalentsUsableByAction(gameRow->getTurn(), c.dataAction, ourShipId), c);
    }
    // The figures a talent may move, by name, read from the save and the
    // victory's tally (the fight row's fate).
    std::vector<TalentFigure> figures(const KVVictoryOutcomeSetup& setup) {
        // What is queried shows what was written to the save; the bonuses, the experience and the
        // dealt-with mark come from the tally, and the fate from the fight row's model. The
        // weighted sums tell kinds apart where a plain count could not: 6 records of faction 2 add
        // 6 * (2 + 1) = 18. The order of this list is the order of the names in the expected
        // texts.
        const SaveQuery saved = query();
        const int ours = ourShipId;
        const int theirs = setup.enemyShip->getId();
        return {
            {"money", gameRow->getMoney()},
            {"reputation", reputationOverAll(saved)},
            {"weighted", reputationByFaction(saved)},
            {"hull", saved(rowFormat("SELECT hull FROM GameShip WHERE _id = %d;", ours))},
            {"damage",
             saved(rowFormat("SELECT IFNULL(SUM(componentDamage), 0) FROM ShipDeckCompartment WHERE gameShipId = %d;",
                             ours))},
            {"craft",
             saved(rowFormat("SELECT IFNULL(SUM(craftDamage), 0) FROM GameSmallCraft WHERE gameShipId = %d;", ours))},
            {"cargo",
             saved(rowFormat("SELECT IFNULL(SUM(cargoCount), 0) FROM ShipCargo WHERE gameShipId = %d;", ours))},
            {"cargoValue", saved(rowFormat("SELECT IFNULL(SUM(cargoCount * cargoTypeId * (cargoFactionId + 1)), 0) "
                                           "FROM ShipCargo WHERE gameShipId = %d;",
                                           ours))},
            {"theirCargo", saved(rowFormat("SELECT IFNULL(SUM(cargoCount * cargoTypeId * (cargoFactionId + 1)), 0) "
                                           "FROM ShipCargo WHERE gameShipId = %d;",
                                           theirs))},
            {"records", saved("SELECT IFNULL(SUM(recordCount * (factionId + 1)), 0) FROM GameRecord;")},
            {"cooling",
             saved(rowFormat("SELECT COUNT(*) FROM GameTalent WHERE talentUsedTurn = %d;", gameRow->getTurn()))},
            {"valueBonus", tally.valueBonusPercent},
            {"rewardBonus", tally.rewardBonusPercent},
            {"crewXp", tally.crewXpTotal},
            {"dealtWith", tally.shipDealtWith ? 1 : 0},
            {"fate", setup.pending->getResTypeId()},
        };
    }
};

}  // namespace

TEST_F(VictoryTalentOutcomeTest, TheSeededTalentsGiveTheirFiguresOnASmallSave) {
    const std::vector<SmallSaveTalent>& own = smallSaveTalents();
    // Both tables are read with one index below, so unequal lengths have to end the test here.
    ASSERT_EQ(own.size(), seededVictoryTalents().size());
    for (size_t i = 0; i < own.size(); ++i) {
        const SeededVictoryTalent& c = seededVictoryTalents()[i];
        SCOPED_TRACE(c.name);
        // Counted anew for each case, so that a case prints its figures only for failures of its
        // own.
        const int failures = failuresSoFar();
        ASSERT_EQ(std::string(own[i].name), c.name);
        // Made once for a case and shared by its uses. Each use builds a new outcome object, so
        // what one use must tell the next has to lie in what the setup points to: two searches of
        // the smuggler's hold find cargo and the third is refused.
        KVVictoryTalentState state;
        KVVictoryTalentSetup setup;
        setup.victory = wonFight(c.faction, c.aiType, false);
        // Needs the ship that wonFight() has just made, so it cannot move above that call.
        setup.enemyHoldCapacity =
            save.readShipComponentSummary(setup.victory.enemyShip->getId(), kTalentsSummaryDamageLimit)
                ->getHoldsCargo();
        setup.state = &state;
        // The recorded rows and requests belong to the fixture and outlive a case. Without this
        // the texts of the former case would stand before those of the next.
        reports.rows.clear();
        running.asked.clear();
        // Assigned in place, so the tally keeps its address while its values start afresh. The
        // opening balance and experience then stand in for what the victory screen has already
        // reckoned when a talent is used.
        tally = KVVictoryTally();
        tally.reputationBalance = c.openingBalance;
        tally.crewXpTotal = c.openingXp;
        wearShipDown();
        KVETalentModel* talent = captainsTalent(c);
        ASSERT_NE(talent, nullptr);
        // The test holds its own reference through all the uses; the release below pairs with it.
        talent->retain();
        const std::vector<TalentFigure> before = figures(setup.victory);
        // Seeded last, right before the uses, so that nothing in the preparation can shift the
        // draws.
        setRandomSeed(kSeededTalentsSeed);
        for (int use = 0; use < c.uses; ++use) {
            KVVictoryTalentOutcome(setup).useTalent(talent);
        }
        // Drawn before the figures are read again, so that it follows the last use directly.
        const int nextDraw = randomBelow(1000000);
        const std::string moved = movedFigures(before, figures(setup.victory));
        talent->release();
        EXPECT_EQ(moved, own[i].figures);
        EXPECT_EQ(nextDraw, own[i].nextDraw) << "the talents drew a different count of numbers";
        EXPECT_EQ(reports.rows, own[i].rows);
        EXPECT_EQ(running.asked, own[i].asked);
        // Prints the whole case in the form of a row of smallSaveTalents(), with its line breaks
        // escaped.
        if (failuresSoFar() > failures) {
            ADD_FAILURE() << "on the small save: {\"" << c.name << "\", \"" << moved << "\", " << nextDraw << ", \""
                          << escapedLines(reports.rows) << "\", \"" << escapedLines(running.asked) << "\"},";
        }
        // Takes the captain's talent away again. Some talents, such as Hull Welding, serve several
        // cases, and a row left behind would stand beside the one the next case inserts.
        keptChange(rowFormat("DELETE FROM GameTalent WHERE gameCharacterId = %d AND talentType = %d;", crew.front(),
                             c.talentType));
    }
}
