// The talents a won crew fight offers, by where it was fought: four talents
// of the game's data made for the table (two victory talents, a boarding
// one and a victory talent that needs a small craft), held by our first
// three crew members, and for each case the talents offered with how many
// hold each (Strafing Run never: nobody flies a craft), in the order the screen lists them ("name xcount" a line). The
// crew victory screen (CrewOutcomeTest) and its rules alone
// (CrewVictoryOutcomeTest) give the same lists. Header only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "CrewResultRows.h"
#include "db/KVEDbKeys.h"
#include "db/KWGDataBaseDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "models/RowText.h"
#include "tests/support/db/OpenKeyed.h"

struct CrewTalentOffer {
    const char* name;
    CrewResult::Where where;
    int range;           // the fight's combat range
    const char* offers;  // "name xcount" a line
};

inline const std::vector<CrewTalentOffer>& crewTalentOffers() {
    static const std::vector<CrewTalentOffer> table = {
        {"on the ground", CrewResult::Ground, 1, "Field Dressing x1\nRally Cry x2\n"},
        {"aboard the beaten ship at close range", CrewResult::BoardedEnemy, 1,
         "Field Dressing x1\nHull Breach x1\nRally Cry x2\n"},
        // Only the boarders' own: the third member stayed aboard.
        {"aboard the beaten ship at range", CrewResult::BoardedEnemy, 3, "Hull Breach x1\nRally Cry x2\n"},
        {"aboard ours", CrewResult::BoardedOurs, 1, "Field Dressing x1\nRally Cry x2\n"},
    };
    return table;
}

// The table's talents in the game's data.
inline void addOfferedTalentData() {
    CppSQLite3DB data;
    openKeyed(data, KWGDataBaseDb::workingCopyPath(), KVEDbKeys::data());
    data.execute(
        "INSERT OR REPLACE INTO Talent (_id, talentType, talentLevel, skillType, actionType, resultType, reqCraftType, "
        "cooldown, pngPath, talentName2, talentName) VALUES "
        "(99001, 99001, 1, 'SKILLS_MELEE', 78, 5, 0, 0, 'talent_pistol_shot', 'A rallying cry', 'Rally Cry'), "
        "(99002, 99002, 1, 'SKILLS_DOCTOR', 78, 3, 0, 0, 'talent_pistol_shot', 'Wounds dressed', 'Field Dressing'), "
        "(99003, 99003, 1, 'SKILLS_MELEE', 77, 4, 0, 0, 'talent_pistol_shot', 'A hull breached', 'Hull Breach'), "
        "(99004, 99004, 1, 'SKILLS_PILOT', 78, 6, 2, 0, 'talent_pistol_shot', 'A craft strafes', 'Strafing Run');");
    data.close();
}

// The table's talents held by our first three members (crew row ids, by
// row): Rally Cry by the first two, Field Dressing by the third, Hull
// Breach by the first and Strafing Run by the second.
inline std::string offeredTalentsSql(const std::vector<std::pair<int, int>>& crew) {
    const int held[][2] = {{0, 99001}, {1, 99001}, {2, 99002}, {0, 99003}, {1, 99004}};
    std::string sql = "DELETE FROM GameTalent WHERE talentType BETWEEN 99001 AND 99004;";
    for (const auto& h : held) {
        sql += rowFormat(
            "INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn, ext1, "
            "ext2, ext3) VALUES (%d, %d, 1, -100, 0, 0, 0);",
            crew[static_cast<size_t>(h[0])].first, h[1]);
    }
    return sql;
}
