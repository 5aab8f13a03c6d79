/*
 * Copies the story tables of the packaged database into maps keyed by row id, which the graph and
 * the tests then use in place of SQL. Blocks, groups and both kinds of fight go into one
 * StoryRows. Ids are not checked against the blocks here, so a group member without a row is kept
 * for the walk to report.
 */
#include "StoryGraphRows.h"

#include <string>

#include "PackagedGameData.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"

int storyHighestLevel(PackagedGameData& data) {
    // Config row 1 is the highest crew level.
    return data.number("SELECT value FROM Config WHERE _id = 1;", 0);
}

StoryRows loadStoryRows(PackagedGameData& data) {
    StoryRows rows;
    rows.highestLevel = storyHighestLevel(data);
    // The reads below go by position, so a column added or moved here shifts every index after it.
    CppSQLite3Query cursor = data.db().query(
        "SELECT _id, eventType, eventId, preState1, preState2, preState3, postState1, postState2, postState3, "
        "postCode1, postCodeArg1, postCode2, postCodeArg2, postBlock1Id, postBlock1Type, preDialogId, preCode1, "
        "preDevOnly, preHasGold, preItem1, preHasContact, preHasCharacter, preFactionRep, preContactRep, "
        "preContactInfluence, preRank, preEdict FROM Block2;");
    for (; !cursor.atEnd(); cursor.next()) {
        StoryBlockRow row;
        row.id = cursor.getIntAt(0, 0);
        row.eventType = cursor.getStringAt(1, "");
        row.eventId = cursor.getIntAt(2, 0);
        row.preStates = {cursor.getIntAt(3, 0), cursor.getIntAt(4, 0), cursor.getIntAt(5, 0)};
        row.postStates = {cursor.getIntAt(6, 0), cursor.getIntAt(7, 0), cursor.getIntAt(8, 0)};
        row.codes = {{cursor.getIntAt(9, 0), cursor.getIntAt(10, 0)}, {cursor.getIntAt(11, 0), cursor.getIntAt(12, 0)}};
        row.followUp = cursor.getIntAt(13, 0);
        row.followUpType = cursor.getIntAt(14, 0);
        row.preDialog = cursor.getIntAt(15, 0);
        row.preCode = cursor.getIntAt(16, 0);
        row.devOnly = cursor.getIntAt(17, 0) > 0;
        static const char* const kUndecided[] = {"money",       "item",        "story contact",     "story crew",
                                                 "faction rep", "contact rep", "contact influence", "rank",
                                                 "edict"};
        // Columns 18 to 26 pair with the nine labels in order: a 3 in preRank, column 25, takes
        // label 7 and gives "rank 3".
        for (int column = 18; column < 27; ++column) {
            const int value = cursor.getIntAt(column, 0);
            if (value != 0) row.undecided.push_back(std::string(kUndecided[column - 18]) + " " + std::to_string(value));
        }
        rows.blocks[row.id] = row;
    }
    // With SELECT *, the indexes below rest on the table's own column order.
    CppSQLite3Query groups = data.db().query("SELECT * FROM BlockGroup;");
    for (; !groups.atEnd(); groups.next()) {
        // Indexing creates the entry, so a group with no members still exists, with an empty list.
        std::vector<int>& members = rows.groups[groups.getIntAt(0, 0)];
        for (int column = 3; column < 17; ++column) {
            const int member = groups.getIntAt(column, 0);
            if (member > 0) members.push_back(member);
        }
    }
    // A block's place in the list is its role: before, win, loss, draw. UNION ALL keeps equal
    // pairs; plain UNION would merge a win and a loss that share a block and shift the places.
    for (auto [id, block] : data.pairs("SELECT _id, preBlockId FROM BlockShipCombat UNION ALL SELECT _id, winBlockId "
                                       "FROM BlockShipCombat UNION ALL SELECT _id, lossBlockId FROM BlockShipCombat "
                                       "UNION ALL SELECT _id, drawBlockId FROM BlockShipCombat;")) {
        rows.shipFights[id].push_back(block);
    }
    // Crew fights have no draw, so their lists stop at loss.
    for (auto [id, block] :
         data.pairs("SELECT _id, preBlockId FROM BlockCrewCombat UNION ALL SELECT _id, winBlockId "
                    "FROM BlockCrewCombat UNION ALL SELECT _id, lossBlockId FROM BlockCrewCombat;")) {
        rows.crewFights[id].push_back(block);
    }
    return rows;
}
