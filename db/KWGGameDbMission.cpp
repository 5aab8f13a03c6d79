// KWGGameDb: missions offered and accepted, with their stages, steps and the
// packages, passengers and prisoners carried for them.
#include "db/KWGGameDb.h"

#include <cmath>

#include "db/KWGGameDbStatements.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/KWGGameDbSql.h"
#include "db/storage/CppSQLite3Statement.h"
#include "models/KVERowNames.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVMissionTypeGroups.h"
#include "models/RowReaders.h"

namespace {

// The schema upgrade's rumor and medical columns are neither stored nor
// loaded by the mission queries: a loaded mission holds 0 in them.
const char* const kMissionPlainColumns =
    "_id, contactId, factionId, createdTurn, endTurn, gameConflictId, mapZoneStartId, missionType, "
    "missionTitle, missionDesc, acceptState, requiresEdict, requiresRank, requiresGuest, requiresPrisoner, "
    "requiresPackage, 0 AS rumorId, 0 AS rumorType, 0 AS medicalRequired, offerRank";

// Every step column but counterValue, which no reader loads back.
const char* const kStepColumns =
    "_id, missionId, missionSegmentId, forContactId, againstContactId, forFactionId, againstFactionId, "
    "missionActionId, payment, mapZoneId, altId, altCount, characterKnows, stepTitle, stepDesc, winBlockId, "
    "lossBlockId, preBlockId";

// The columns the mission writers store, in the order bindMissionColumns
// binds them (parameters 1 to 16).
#define MISSION_STORED_COLUMNS                                                                                   \
    "contactId, factionId, createdTurn, endTurn, mapZoneStartId, missionType, acceptState, gameConflictId, "     \
    "missionTitle, missionDesc, requiresEdict, requiresRank, requiresGuest, requiresPrisoner, requiresPackage, " \
    "offerRank"

// The titles and texts are bound, so a mission written from any text reads
// back as written.
void bindMissionColumns(CppSQLite3Statement& statement, KVEGameMissionModel* mission) {
    // The order here has to match the first eight names of MISSION_STORED_COLUMNS. All eight are
    // integers, so two swapped entries would raise no SQL error and would simply store each value
    // in the other's column.
    const int values[] = {mission->getContactId(),   mission->getFactionId(),      mission->getCreatedTurn(),
                          mission->getEndTurn(),     mission->getMapZoneStartId(), mission->getMissionType(),
                          mission->getAcceptState(), mission->getGameConflictId()};
    // SQLite numbers parameters from 1. The shared counter runs 1 to 8 through the integers, 9 and
    // 10 for the title and description, and 11 to 16 for the requirements and offerRank, which
    // leaves 17 free for the id that updateGameMission binds itself.
    int parameter = 1;
    for (int value : values) {
        statement.bindInt(parameter++, value);
    }
    statement.bindText(parameter++, mission->getMissionTitle().c_str());
    statement.bindText(parameter++, mission->getMissionDesc().c_str());
    // These six close the column list. A new stored column has to be added in the same position in
    // the macro, in this function and in the parameter lists of both the insert and the update,
    // and it also moves the update's id parameter.
    const int requirements[] = {mission->getRequiresEdict(),   mission->getRequiresRank(),
                                mission->getRequiresGuest(),   mission->getRequiresPrisoner(),
                                mission->getRequiresPackage(), mission->getOfferRank()};
    for (int value : requirements) {
        statement.bindInt(parameter++, value);
    }
}

// The mission view; a quadrant is matched by its region id.
const char* const kMissionView =
    "SELECT GameMission.*, map.MapZone.name AS name, map.MapPlanet.name AS planetName, "
    "map.MapQuadrant.name AS quadName, map.MapQuadrant._id AS quadId, map.MapPlanet.worldId AS worldId "
    "FROM GameMission INNER JOIN map.MapZone ON map.MapZone._id = GameMission.mapZoneStartId "
    "INNER JOIN map.MapPlanet ON map.MapPlanet._id = map.MapZone.planetId "
    "INNER JOIN map.MapQuadrant ON map.MapQuadrant.regionId = map.MapPlanet.regionId";

// Takes over the result of a kMissionView query and reads it to the end, one model per row. A
// query without rows gives an empty array, not a null pointer.
engine::CCArray* readMissionView(CppSQLite3Query&& rows) {
    engine::CCArray* missions = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        KVEGameMissionModel* mission = KVEGameMissionModel::create();
        // The fill comes first because the view selects every GameMission column, the upgrade ones
        // included. The zeros set after it then hold whatever the row contained, which matches the
        // "0 AS" columns of kMissionPlainColumns.
        mission->fillFromQuery(rows);
        // The upgrade columns stay unloaded, as in every mission reader.
        mission->setRumorId(0);
        mission->setRumorType(0);
        mission->setMedicalRequired(0);
        mission->setName(KVERowNames::column(rows, "name", ""));
        mission->setPlanetName(rowText(rows.getString("planetName", "")));
        mission->setQuadName(rowText(rows.getString("quadName", "")));
        // The -1 fallback keeps an absent id apart from a real id of 0.
        mission->setQuadId(rows.getInt("quadId", -1));
        mission->setWorldId(rows.getInt("worldId", -1));
        missions->addObject(mission);
    }
    return missions;
}

// One row of the step view; counterValue is never loaded back.
KVEGameMissionStepModel* newViewStep(CppSQLite3Query& row) {
    // Builds a step from the row the query stands on and does not advance it; moving on is left to
    // the caller's loop. The list readers and the single-step readers both come through here, so a
    // step carries the same fields whichever way it was loaded.
    KVEGameMissionStepModel* step = KVEGameMissionStepModel::create();
    step->fillFromQuery(row);
    step->setCounterValue(0);
    // From here on the values are looked up by column name in the result of KWG_MISSION_STEP_VIEW,
    // beyond what fillFromQuery takes. Renaming a column in that view means renaming it here as
    // well.
    step->setEndTurn(row.getInt("endTurn", -1));
    step->setMissionType(row.getInt("missionType", -1));
    step->setName(KVERowNames::column(row, "name", ""));
    step->setWorldId(row.getInt("worldId", -1));
    step->setPlanetName(rowText(row.getString("planetName", "")));
    step->setQuadId(row.getInt("quadId", -1));
    step->setQuadName(rowText(row.getString("quadName", "")));
    return step;
}

// Drains a step view query into an array. All rows are consumed before it returns, which the
// prepared reader readGameMissionStepsAll depends on.
engine::CCArray* readStepView(CppSQLite3Query&& rows) {
    engine::CCArray* steps = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        steps->addObject(newViewStep(rows));
    }
    return steps;
}

// Reads the first row only, so a query that matches several steps still yields one. Where such a
// query has no ORDER BY, SQL does not fix which of the matches comes first.
KVEGameMissionStepModel* readOneViewStep(CppSQLite3Query&& row) {
    if (row.atEnd()) {
        // No match is reported as a step with id -1 and not as a null pointer, so callers have to
        // test the id before using the other fields.
        KVEGameMissionStepModel* none = KVEGameMissionStepModel::create();
        none->setId(-1);
        return none;
    }
    return newViewStep(row);
}

// The current steps of a quadrant, joined to their zone and planet.
#define REGION_STEPS                                                            \
    "FROM GameMissionStep s INNER JOIN map.MapZone mz ON mz._id = s.mapZoneId " \
    "INNER JOIN map.MapPlanet mp ON mp._id = mz.planetId WHERE mp.regionId = %d "

// The statements of this family, prepared once per open (see
// KWGGameDbStatements.h).
enum class MissionStatement { MissionStepCountByZone, MissionStepsAll, Count };

// Maps an index from 0 up to Count - 1 to its SQL text. A new statement needs an enumerator before
// Count and a case here; the parameter is a plain int because the family table stores this
// function beside a count.
const char* missionStatementSql(int which) {
    switch (static_cast<MissionStatement>(which)) {
    case MissionStatement::MissionStepCountByZone:
        return "SELECT COUNT(_id) FROM GameMissionStep WHERE mapZoneId = ?1 AND characterKnows = 2;";
    case MissionStatement::MissionStepsAll:
        return KWG_MISSION_STEP_VIEW ";";
    // Count is a size, not a statement. Naming it instead of adding a default branch lets the
    // compiler warn when a new enumerator has no case.
    case MissionStatement::Count:
        break;
    }
    return "";
}

// Only the type of the argument matters: overload resolution picks this family for a
// MissionStatement, and the value passed is not used.
const KWGGameDbStatementFamily& statementFamily(MissionStatement) {
    return kKWGGameDbMissionStatements;
}

}  // namespace

// Count follows two enumerators and so equals 2, which makes 0 and 1 the valid indexes. Adding an
// enumerator before it enlarges the family without a change here.
const KWGGameDbStatementFamily kKWGGameDbMissionStatements = {static_cast<int>(MissionStatement::Count),
                                                              missionStatementSql};

// ---- Missions

engine::CCArray* KWGGameDb::readGameMissions() {
    // The view uses inner joins, so a mission appears only if its start zone, that zone's planet
    // and a quadrant with the planet's region id all exist. Offers and accepted missions are both
    // returned.
    CppSQLite3FormattedSql sql;
    // Every mission reads its own accept state, so an offer never passes for
    // an accepted mission.
    return readMissionView(countedQuery("readGameMissions", sql.format("%s;", kMissionView)));
}

engine::CCArray* KWGGameDb::readGameMissionsPending(int contactId) {
    // An accept state of 1 marks an offer and 0 an accepted mission. Sorting by _id gives a stable
    // list, lowest id first.
    CppSQLite3FormattedSql sql;
    return readMissionView(countedQuery(
        "readGameMissionsPending", sql.format("%s WHERE GameMission.acceptState = 1 AND GameMission.contactId = %d "
                                              "ORDER BY GameMission._id ASC;",
                                              kMissionView, contactId)));
}

engine::CCArray* KWGGameDb::readGameMissionsByContact(int contactId) {
    // Reads the mission table alone, in either accept state. Without the map joins a mission is
    // returned even if its start zone has no match, but the query supplies no zone, planet or
    // quadrant names.
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows =
        countedQuery("readGameMissionsByContact",
                     sql.format("SELECT %s FROM GameMission WHERE contactId = %d;", kMissionPlainColumns, contactId));
    return readRows<KVEGameMissionModel>(rows);
}

// Expired once the turn passes the end turn by more than the mission's own
// allotted duration.
engine::CCArray* KWGGameDb::readGameMissionsExpired(int turn) {
    // For a mission created on turn 100 and ending on turn 120, the sum is 120 + 20 = 140. The
    // comparison is strict, so it is still left out on turn 140 and first listed on turn 141. The
    // accept state is not checked, so offers expire by the same rule.
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows =
        countedQuery("readGameMissionsExpired",
                     sql.format("SELECT %s FROM GameMission WHERE endTurn + (endTurn - createdTurn) < %d;",
                                kMissionPlainColumns, turn));
    return readRows<KVEGameMissionModel>(rows);
}

int KWGGameDb::countGameMissions(int contactId) {
    // Counts accepted missions of one contact, leaving out types of 1000 and above.
    CppSQLite3FormattedSql sql;
    return countedInt("countGameMissions",
                      sql.format("SELECT COUNT(*) FROM GameMission WHERE contactId = %d AND acceptState = 0 "
                                 "AND missionType < 1000;",
                                 contactId),
                      0);
}

int KWGGameDb::countGameMissions() {
    // Covers all contacts and has no type limit, so it can exceed the sum of the per-contact
    // counts, which skip types from 1000 up.
    return countedInt("countGameMissions", "SELECT COUNT(*) FROM GameMission WHERE acceptState = 0;", 0);
}

int KWGGameDb::countGameMissionsPending(int contactId) {
    // The offer counterpart of the per-contact count, with the same limit: a type of 999 counts
    // and a type of 1000 does not.
    CppSQLite3FormattedSql sql;
    return countedInt("countGameMissionsPending",
                      sql.format("SELECT COUNT(*) FROM GameMission WHERE contactId = %d AND acceptState = 1 "
                                 "AND missionType < 1000;",
                                 contactId),
                      0);
}

int KWGGameDb::countGameMissionsPendingIncludeStory(int contactId) {
    // Drops the limit on missionType, so offers of type 1000 and above count too. The difference
    // from countGameMissionsPending is the number of such offers.
    CppSQLite3FormattedSql sql;
    return countedInt(
        "countGameMissionsPendingIncludeStory",
        sql.format("SELECT COUNT(*) FROM GameMission WHERE contactId = %d AND acceptState = 1;", contactId), 0);
}

KVEGameMissionModel* KWGGameDb::readGameMission(int missionId) {
    // Finds a mission in either accept state, so a caller that needs an accepted one has to check
    // the state itself. As with the contact reader, no map names come with it.
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row =
        countedQuery("readGameMission",
                     sql.format("SELECT %s FROM GameMission WHERE _id = %d LIMIT 1;", kMissionPlainColumns, missionId));
    return readRow<KVEGameMissionModel>(row);
}

int64_t KWGGameDb::insertGameMission(KVEGameMissionModel* mission) {
    // The statement names no _id, so the database assigns it. The model is only read here and its
    // own id stays as it was; a caller that needs the new row has to work from the return value.
    CppSQLite3Statement insert = countedStatement(
        "insertGameMission", "INSERT INTO GameMission (" MISSION_STORED_COLUMNS
                             ") "
                             "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16);");
    bindMissionColumns(insert, mission);
    return executeInsertStatement(insert);
}

int KWGGameDb::updateGameMissionAcceptState(int missionId, int acceptState) {
    // Changes the mission row only. The steps of an offer keep their negated visibilities until
    // updateGameMissionStepAccepted is called, so accepting a mission takes both calls.
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateGameMissionAcceptState",
        sql.format("UPDATE GameMission SET acceptState = %d WHERE _id = %d;", acceptState, missionId));
}

int KWGGameDb::deleteGameMission(int missionId) {
    // The dependent rows go before the mission itself. If the work stops part way, the mission row
    // is still there and a second call with the same id can remove the rest. The table names are
    // formatted into the text because SQL parameters cannot stand for a table.
    static const char* const kTables[] = {"GameMissionStep", "GameMissionSegment", "GameMissionItem"};
    // Adds up the rows of all four tables, not just missions: one with 1 segment, 3 steps and 2
    // items gives 3 + 1 + 2 + 1 = 7.
    int removed = 0;
    CppSQLite3FormattedSql sql;
    for (const char* table : kTables) {
        removed +=
            countedExecute("deleteGameMission", sql.format("DELETE FROM %s WHERE missionId = %d;", table, missionId));
    }
    removed += countedExecute("deleteGameMission", sql.format("DELETE FROM GameMission WHERE _id = %d;", missionId));
    return removed;
}

int KWGGameDb::updateGameMission(KVEGameMissionModel* mission) {
    // Overwrites all sixteen stored columns from the model, so the model should be a fully loaded
    // mission; a field left unset replaces the stored value. The rumor and medical columns are not
    // in the list and keep what they hold.
    CppSQLite3Statement update =
        countedStatement("updateGameMission",
                         "UPDATE GameMission SET (" MISSION_STORED_COLUMNS
                         ") = "
                         "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16) WHERE _id = ?17;");
    bindMissionColumns(update, mission);
    // The id comes right after the sixteen shared parameters, so this number and the ?17 in the
    // text move together when the column list grows.
    update.bindInt(17, mission->getId());
    return update.execute();
}

int KWGGameDb::deleteGameMissionByType(int missionType) {
    // The type is widened to a list by KVMissionTypeGroups, so the mission found may have another
    // type of that list. One call removes at most one mission, offer or accepted; several matches
    // need several calls.
    CppSQLite3FormattedSql sql;
    // Here countedInt fetches an id and not a count. Its fallback of -1 means that no mission
    // matched, and the delete is then skipped with a result of 0.
    int missionId = countedInt("deleteGameMissionByType",
                               sql.format("SELECT _id FROM GameMission WHERE missionType IN (%s) LIMIT 1;",
                                          KVMissionTypeGroups::sqlList(missionType).c_str()),
                               -1);
    return missionId == -1 ? 0 : deleteGameMission(missionId);
}

int KWGGameDb::deleteGameMissionPendingByType(int missionType) {
    // Same search limited to offers, so an accepted mission of the same types is left in place.
    CppSQLite3FormattedSql sql;
    int missionId =
        countedInt("deleteGameMissionPendingByType",
                   sql.format("SELECT _id FROM GameMission WHERE missionType IN (%s) AND acceptState = 1 LIMIT 1;",
                              KVMissionTypeGroups::sqlList(missionType).c_str()),
                   -1);
    return missionId == -1 ? 0 : deleteGameMission(missionId);
}

int KWGGameDb::countGameMissionsByType(int missionType) {
    // Counts every mission of the widened type list, offers and accepted ones together.
    CppSQLite3FormattedSql sql;
    return countedInt("countGameMissionsByType",
                      sql.format("SELECT COUNT(*) FROM GameMission WHERE missionType IN (%s);",
                                 KVMissionTypeGroups::sqlList(missionType).c_str()),
                      0);
}

// ---- Segments

int KWGGameDb::countGameMissionSegment(int missionId) {
    CppSQLite3FormattedSql sql;
    return countedInt("countGameMissionSegment",
                      sql.format("SELECT COUNT(*) FROM GameMissionSegment WHERE missionId = %d;", missionId), 0);
}

int64_t KWGGameDb::insertGameMissionSegment(KVEGameMissionSegmentModel* segment) {
    return insertRow("insertGameMissionSegment", segment);
}

engine::CCArray* KWGGameDb::readGameMissionSegments(int missionId) {
    // The query sets no order, so callers that need the segments in sequence have to sort them.
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readGameMissionSegments", sql.format("SELECT * FROM GameMissionSegment WHERE missionId = %d;", missionId));
    return readRows<KVEGameMissionSegmentModel>(rows);
}

// ---- Steps

int KWGGameDb::countGameMissionStep(int missionId) {
    CppSQLite3FormattedSql sql;
    return countedInt("countGameMissionStep",
                      sql.format("SELECT COUNT(*) FROM GameMissionStep WHERE missionId = %d;", missionId), 0);
}

// SQLite keeps a whole product as an integer and any other as a real; the
// readers take the integer part. The factor counts to six decimals, as the
// game has always priced with it: 1.15f multiplies by 1.15, where the
// float's own 1.1499999762 would take 1000 to 1149.
int KWGGameDb::updateGameMissionStepIncreasePrice(int missionId, float factor) {
    // Each call multiplies the stored value again. With a factor of 1.15 a payment of 333 becomes
    // 382.95 and is read as 382, yet a second call starts from 382.95 and not from 382.
    CppSQLite3Statement update =
        countedStatement("updateGameMissionStepIncreasePrice",
                         "UPDATE GameMissionStep SET payment = payment * ?1 WHERE missionId = ?2;");
    // The cast to double has to come before the multiplication. For 1.15f it gives about
    // 1149999.976, which rounds to 1150000 and divides back to 1.15; 1000 then becomes 1150.
    update.bindDouble(1, std::round(static_cast<double>(factor) * 1e6) / 1e6);
    update.bindInt(2, missionId);
    return update.execute();
}

int64_t KWGGameDb::insertGameMissionStep(KVEGameMissionStepModel* step) {
    return insertRow("insertGameMissionStep", step);
}

// An offer stores its visibilities negated; acceptance makes them positive.
// Taking the absolute value rather than negating keeps a second call from
// hiding the steps of an accepted mission again.
int KWGGameDb::updateGameMissionStepAccepted(int missionId) {
    // A stored -2 becomes 2, while 2 and 0 stay as they are. From then on the step is picked up by
    // the queries that ask for characterKnows = 2.
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateGameMissionStepAccepted",
        sql.format("UPDATE GameMissionStep SET characterKnows = ABS(characterKnows) WHERE missionId = %d;", missionId));
}

KVEGameMissionStepModel* KWGGameDb::readGameMissionStep(int stepId) {
    // The literal 0 gives the row reader a counterValue column without loading the stored one.
    // This reads the step table alone, so it also finds steps whose zone is missing from the map,
    // but it delivers none of the view's extra fields.
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = countedQuery(
        "readGameMissionStep",
        sql.format("SELECT %s, 0 AS counterValue FROM GameMissionStep WHERE _id = %d LIMIT 1;", kStepColumns, stepId));
    return readRow<KVEGameMissionStepModel>(row);
}

// ---- Mission items

int64_t KWGGameDb::insertGameMissionItem(KVEGameMissionItemModel* item) {
    return insertRow("insertGameMissionItem", item);
}

engine::CCArray* KWGGameDb::readGameMissionItemsByMission(int missionId) {
    // Returns the items whatever the mission's accept state, so it also shows what an offer would
    // carry.
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery("readGameMissionItemsByMission",
                                        sql.format("SELECT * FROM GameMissionItem WHERE missionId = %d;", missionId));
    return readRows<KVEGameMissionItemModel>(rows);
}

// ---- Steps by quadrant

int KWGGameDb::countGameMissionsByRegion(int regionId) {
    // Counts steps and not missions: a mission with three steps of visibility 2 in the region adds
    // 3.
    CppSQLite3FormattedSql sql;
    return countedInt("countGameMissionsByRegion",
                      sql.format("SELECT COUNT(s._id) " REGION_STEPS "AND s.characterKnows = 2;", regionId), 0);
}

int KWGGameDb::countGameMissionsByRegionPending(int regionId) {
    // Looks for -2, the negated form that an offer stores. Once the mission is accepted, the same
    // steps move over to countGameMissionsByRegion.
    CppSQLite3FormattedSql sql;
    return countedInt("countGameMissionsByRegionPending",
                      sql.format("SELECT COUNT(s._id) " REGION_STEPS "AND s.characterKnows = -2;", regionId), 0);
}

engine::CCArray* KWGGameDb::readGameMissionsByRegion(int regionId) {
    // Gives one summary per matching step, so a mission with two such steps in the region appears
    // twice. Steps of offers (-2) and of accepted missions (2) are both included.
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readGameMissionsByRegion",
        sql.format("SELECT s._id AS _id, s.characterKnows AS characterKnows, m.missionTitle AS missionTitle, "
                   "c.displayName AS displayName FROM GameMissionStep s "
                   "INNER JOIN GameMission m ON s.missionId = m._id INNER JOIN GameContact c ON m.contactId = c._id "
                   "INNER JOIN map.MapZone mz ON mz._id = s.mapZoneId "
                   "INNER JOIN map.MapPlanet mp ON mp._id = mz.planetId "
                   "WHERE mp.regionId = %d AND s.characterKnows IN (2, -2);",
                   regionId));
    engine::CCArray* summaries = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        // Only four fields are filled from the row. Such a summary is for display and must not go
        // to updateGameMission, which would write its unset fields over the stored ones.
        KVEGameMissionModel* summary = KVEGameMissionModel::create();
        // This is the id of the step and not of the mission, so it fits readGameMissionStep but
        // not readGameMission.
        summary->setId(rows.getInt("_id", -1));
        // The sign tells the two kinds apart: 2 for an accepted mission and -2 for an offer.
        summary->setCharacterKnows(rows.getInt("characterKnows", -1));
        summary->setMissionTitle(rowText(rows.getString("missionTitle", "")));
        summary->setDisplayName(KVERowNames::column(rows, "displayName", ""));
        summaries->addObject(summary);
    }
    return summaries;
}

// ---- Step views

int KWGGameDb::countGameMissionStepsByZone(int zoneId) {
    // The prepared statement is shared between calls, so the zone is bound anew each time before
    // the query runs. The call object stays in scope until firstInt has read the result.
    PreparedCall call = prepared(MissionStatement::MissionStepCountByZone);
    call->bindInt(1, zoneId);
    return firstInt(call->query(), 0);
}

int KWGGameDb::deleteGameMissionStep(int missionId, int segmentId) {
    // Both ids have to match. The segment row itself stays and is removed separately by
    // deleteGameMissionSegment.
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameMissionStep",
                          sql.format("DELETE FROM GameMissionStep WHERE missionId = %d AND missionSegmentId = %d;",
                                     missionId, segmentId));
}

int KWGGameDb::deleteGameMissionStep(int stepId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameMissionStep", sql.format("DELETE FROM GameMissionStep WHERE _id = %d;", stepId));
}

int KWGGameDb::updateGameMissionStep(KVEGameMissionStepModel* step) {
    // Saves nine integer columns only; changes to the title, description, zone or contacts of the
    // model are not stored. Payment is written as an integer, so a stored 382.95 that was loaded
    // as 382 is saved back as 382.
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateGameMissionStep",
        sql.format("UPDATE GameMissionStep SET altCount = %d, altId = %d, missionActionId = %d, characterKnows = %d, "
                   "winBlockId = %d, lossBlockId = %d, preBlockId = %d, payment = %d, forFactionId = %d "
                   "WHERE _id = %d;",
                   step->getAltCount(), step->getAltId(), step->getMissionActionId(), step->getCharacterKnows(),
                   step->getWinBlockId(), step->getLossBlockId(), step->getPreBlockId(), step->getPayment(),
                   step->getForFactionId(), step->getId()));
}

engine::CCArray* KWGGameDb::readGameMissionSteps(int zoneId, int minKnows) {
    // Offers hold negated visibilities, so a minKnows of 0 or more leaves out their steps that
    // store a negative value, while -2 lets in everything from -2 upwards.
    CppSQLite3FormattedSql sql;
    return readStepView(
        countedQuery("readGameMissionSteps",
                     sql.format(KWG_MISSION_STEP_VIEW
                                " WHERE GameMissionStep.mapZoneId = %d AND GameMissionStep.characterKnows >= %d;",
                                zoneId, minKnows)));
}

engine::CCArray* KWGGameDb::readGameMissionStepsByContact(int contactId, int minKnows) {
    // Matches the contact a step is for; steps that only name the contact in againstContactId are
    // not returned.
    CppSQLite3FormattedSql sql;
    return readStepView(
        countedQuery("readGameMissionStepsByContact",
                     sql.format(KWG_MISSION_STEP_VIEW
                                " WHERE GameMissionStep.forContactId = %d AND GameMissionStep.characterKnows >= %d;",
                                contactId, minKnows)));
}

KVEGameMissionStepModel* KWGGameDb::readGameMissionStepByActionId(int zoneId, int minKnows, int actionId) {
    // Returns one step even if several in the zone fit, or the step with id -1 if none does.
    CppSQLite3FormattedSql sql;
    return readOneViewStep(countedQuery(
        "readGameMissionStepByActionId",
        sql.format(KWG_MISSION_STEP_VIEW " WHERE GameMissionStep.mapZoneId = %d AND GameMissionStep.characterKnows >= "
                                         "%d AND GameMissionStep.missionActionId = %d;",
                   zoneId, minKnows, actionId)));
}

KVEGameMissionStepModel* KWGGameDb::readGameMissionStepSingle(int actionId) {
    // Checks neither place nor visibility, so the step found may be hidden or belong to an offer.
    CppSQLite3FormattedSql sql;
    return readOneViewStep(countedQuery(
        "readGameMissionStepSingle",
        sql.format(KWG_MISSION_STEP_VIEW " WHERE GameMissionStep.missionActionId = %d LIMIT 1;", actionId)));
}

KVEGameMissionStepModel* KWGGameDb::readGameMissionStepByActionIdAndPlanet(int planetId, int minKnows, int actionId) {
    // Widens the search from one zone to all zones of a planet, with the same visibility threshold
    // and the same id of -1 when nothing fits.
    CppSQLite3FormattedSql sql;
    return readOneViewStep(countedQuery(
        "readGameMissionStepByActionIdAndPlanet",
        sql.format(KWG_MISSION_STEP_VIEW " WHERE map.MapZone.planetId = %d AND GameMissionStep.characterKnows >= %d "
                                         "AND GameMissionStep.missionActionId = %d;",
                   planetId, minKnows, actionId)));
}

engine::CCArray* KWGGameDb::readGameMissionStepsByMission(int missionId, int minKnows) {
    CppSQLite3FormattedSql sql;
    return readStepView(
        countedQuery("readGameMissionStepsByMission",
                     sql.format(KWG_MISSION_STEP_VIEW
                                " WHERE GameMissionStep.missionId = %d AND GameMissionStep.characterKnows >= %d;",
                                missionId, minKnows)));
}

engine::CCArray* KWGGameDb::readGameMissionStepsByPlanet(int planetId) {
    // Asks for exactly 2 where most step readers take a threshold, so a step with a higher value
    // is left out as well.
    CppSQLite3FormattedSql sql;
    return readStepView(countedQuery(
        "readGameMissionStepsByPlanet",
        sql.format(KWG_MISSION_STEP_VIEW " WHERE map.MapPlanet._id = %d AND GameMissionStep.characterKnows = 2;",
                   planetId)));
}

engine::CCArray* KWGGameDb::readGameMissionStepsAll() {
    // The rows come from the shared prepared statement, so the call object has to outlive the
    // reading. It does, because readStepView has copied the rows into models before this function
    // returns. No visibility filter applies.
    PreparedCall call = prepared(MissionStatement::MissionStepsAll);
    return readStepView(call->query());
}

engine::CCArray* KWGGameDb::readGameMissionStepsByStatus(int minKnows) {
    CppSQLite3FormattedSql sql;
    return readStepView(
        countedQuery("readGameMissionStepsByStatus",
                     sql.format(KWG_MISSION_STEP_VIEW " WHERE GameMissionStep.characterKnows >= %d;", minKnows)));
}

engine::CCArray* KWGGameDb::readGameMissionStepSegment(int missionId, int segmentId) {
    // Returns the steps of one stage with hidden and offered ones included, since characterKnows
    // is not checked.
    CppSQLite3FormattedSql sql;
    return readStepView(
        countedQuery("readGameMissionStepSegment",
                     sql.format(KWG_MISSION_STEP_VIEW
                                " WHERE GameMissionStep.missionId = %d AND GameMissionStep.missionSegmentId = %d;",
                                missionId, segmentId)));
}

// ---- More segments

KVEGameMissionSegmentModel* KWGGameDb::readGameMissionSegment(int segmentId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = countedQuery(
        "readGameMissionSegment", sql.format("SELECT * FROM GameMissionSegment WHERE _id = %d LIMIT 1;", segmentId));
    return readRow<KVEGameMissionSegmentModel>(row);
}

int KWGGameDb::updateGameMissionSegment(KVEGameMissionSegmentModel* segment) {
    // Only the progress pair is written. Any other change made to the segment model is not stored.
    CppSQLite3FormattedSql sql;
    return countedExecute("updateGameMissionSegment",
                          sql.format("UPDATE GameMissionSegment SET counter = %d, counterMax = %d WHERE _id = %d;",
                                     segment->getCounter(), segment->getCounterMax(), segment->getId()));
}

int KWGGameDb::deleteGameMissionSegment(int segmentId) {
    // Deletes the segment row alone. Its steps need deleteGameMissionStep with the mission and
    // segment ids, or they stay behind pointing at a segment that no longer exists.
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameMissionSegment",
                          sql.format("DELETE FROM GameMissionSegment WHERE _id = %d;", segmentId));
}

// ---- More mission items

int KWGGameDb::countGameMissionItemsByType(int itemType) {
    // The join is there for the accept state, which only the mission row holds: items of offers
    // are left out.
    CppSQLite3FormattedSql sql;
    return countedInt("countGameMissionItemsByType",
                      sql.format("SELECT COUNT(i._id) FROM GameMissionItem i INNER JOIN GameMission m "
                                 "ON m._id = i.missionId WHERE i.itemType = %d AND m.acceptState = 0;",
                                 itemType),
                      0);
}

int KWGGameDb::countPassengersNamed(const std::string& name) {
    // Adds two counts, since a name can stand in an item of type 2 or in the description of a
    // segment of type 6 or 7. One matching item and two matching segments give 3. Both subqueries
    // use ?1, so a single bind serves them, and a name with an apostrophe needs no escaping.
    CppSQLite3Statement count = countedStatement(
        "countPassengersNamed",
        "SELECT (SELECT COUNT(*) FROM GameMissionItem WHERE itemType = 2 AND itemName = ?1) + "
        "(SELECT COUNT(*) FROM GameMissionSegment WHERE segmentTypeId IN (6, 7) AND segmentDesc = ?1);");
    count.bindText(1, name.c_str());
    return firstInt(count.query(), 0);
}

int KWGGameDb::countGameMissionItemsByMission(int missionId, int itemType) {
    // Unlike the count by type, this ignores the accept state and so works for an offer too. The
    // join still drops items whose mission row is gone.
    CppSQLite3FormattedSql sql;
    return countedInt("countGameMissionItemsByMission",
                      sql.format("SELECT COUNT(i._id) FROM GameMissionItem i INNER JOIN GameMission m "
                                 "ON m._id = i.missionId WHERE i.itemType = %d AND i.missionId = %d;",
                                 itemType, missionId),
                      0);
}

// Only the items of accepted missions: an offer carries nothing yet.
engine::CCArray* KWGGameDb::readGameMissionItems() {
    CppSQLite3Query rows = countedQuery("readGameMissionItems",
                                        "SELECT GameMissionItem.*, GameMission.* FROM GameMissionItem "
                                        "INNER JOIN GameMission ON GameMission._id = GameMissionItem.missionId "
                                        "WHERE GameMission.acceptState = 0;");
    return readRows<KVEGameMissionItemModel>(rows);
}

KVEGameMissionItemModel* KWGGameDb::readGameMissionItem(int missionId) {
    // Takes a mission id and returns one of its items. If the mission may carry several, use
    // readGameMissionItemsByMission, because the query does not fix which one comes first.
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = countedQuery(
        "readGameMissionItem", sql.format("SELECT * FROM GameMissionItem WHERE missionId = %d LIMIT 1;", missionId));
    return readRow<KVEGameMissionItemModel>(row);
}

int KWGGameDb::deleteGameMissionItem(int itemId) {
    // The id here is the item's own, not the mission id that readGameMissionItem takes.
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameMissionItem", sql.format("DELETE FROM GameMissionItem WHERE _id = %d;", itemId));
}
