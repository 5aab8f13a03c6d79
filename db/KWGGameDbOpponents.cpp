// KWGGameDb: the catalogue rows the opponent generator reads that no other
// family needs: the ship types an AI type flies and the jobs of one level.
#include "db/KWGGameDb.h"

#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipTypeAiRollerModel.h"
#include "models/RowReaders.h"

engine::CCArray* KWGGameDb::readShipTypeAiRollers(int aiType, int challengeLevel, int factionId) {
    CppSQLite3Statement rollers =
        countedStatement("readShipTypeAiRollers",
                         "SELECT * FROM data.ShipTypeAiRoller WHERE aiTypeId = ? AND (minChallengeLevel < ? OR "
                         "minChallengeLevel = 0) AND (factionId = ? OR factionId = 0);");
    rollers.bindInt(1, aiType);
    rollers.bindInt(2, challengeLevel);
    rollers.bindInt(3, factionId);
    CppSQLite3Query rows = rollers.query();
    return readRows<KVEShipTypeAiRollerModel>(rows);
}

engine::CCDictionary* KWGGameDb::readJobLevel(int jobLevel) {
    CppSQLite3Statement jobs = countedStatement("readJobLevel", "SELECT * FROM Job WHERE jobLevel = ?;");
    jobs.bindInt(1, jobLevel);
    CppSQLite3Query rows = jobs.query();
    return readRowsDict<KVEJobModel>(rows, &KVEJobModel::getJobType);
}
