// KWGGameDb: missions offered and accepted, with their stages, steps and the
// packages, passengers and prisoners carried for them.
#include "db/KWGGameDb.h"

#include "db/CppSQLite3FormattedSql.h"
#include "db/CppSQLite3Query.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/RowReaders.h"

namespace {

// The schema upgrade's rumor and medical columns are neither stored nor
// loaded by the mission queries: a loaded mission holds 0 in them.
const char* const kMissionPlainColumns =
    "_id, contactId, factionId, createdTurn, endTurn, gameConflictId, mapZoneStartId, missionType, "
    "missionTitle, missionDesc, acceptState, requiresEdict, requiresRank, requiresGuest, requiresPrisoner, "
    "requiresPackage, 0 AS rumorId, 0 AS rumorType, 0 AS medicalRequired";

// Every step column but counterValue, which no reader loads back.
const char* const kStepColumns =
    "_id, missionId, missionSegmentId, forContactId, againstContactId, forFactionId, againstFactionId, "
    "missionActionId, payment, mapZoneId, altId, altCount, characterKnows, stepTitle, stepDesc, winBlockId, "
    "lossBlockId, preBlockId";

// The mission view; a quadrant is matched by its region id.
const char* const kMissionView =
    "SELECT GameMission.*, map.MapZone.name AS name, map.MapPlanet.name AS planetName, "
    "map.MapQuadrant.name AS quadName, map.MapQuadrant._id AS quadId, map.MapPlanet.worldId AS worldId "
    "FROM GameMission INNER JOIN map.MapZone ON map.MapZone._id = GameMission.mapZoneStartId "
    "INNER JOIN map.MapPlanet ON map.MapPlanet._id = map.MapZone.planetId "
    "INNER JOIN map.MapQuadrant ON map.MapQuadrant.regionId = map.MapPlanet.regionId";

engine::CCArray* readMissionView(CppSQLite3Query&& rows, bool withAcceptState) {
    engine::CCArray* missions = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        KVEGameMissionModel* mission = KVEGameMissionModel::create();
        mission->fillFromQuery(rows);
        // The upgrade columns stay unloaded, as in every mission reader.
        mission->setRumorId(0);
        mission->setRumorType(0);
        mission->setMedicalRequired(0);
        if (!withAcceptState) {
            mission->setAcceptState(0);
        }
        mission->setName(rowText(rows.getString("name", "")));
        mission->setPlanetName(rowText(rows.getString("planetName", "")));
        mission->setQuadName(rowText(rows.getString("quadName", "")));
        mission->setQuadId(rows.getInt("quadId", -1));
        mission->setWorldId(rows.getInt("worldId", -1));
        missions->addObject(mission);
    }
    return missions;
}

}  // namespace

// ---- Missions

engine::CCArray* KWGGameDb::readGameMissions() {
    CppSQLite3FormattedSql sql;
    return readMissionView(countedQuery("readGameMissions", sql.format("%s;", kMissionView)), false);
}

engine::CCArray* KWGGameDb::readGameMissionsPending(int contactId) {
    CppSQLite3FormattedSql sql;
    return readMissionView(
        countedQuery("readGameMissionsPending",
                     sql.format("%s WHERE GameMission.acceptState = 1 AND GameMission.contactId = %d "
                                "ORDER BY GameMission._id ASC;",
                                kMissionView, contactId)),
        true);
}

engine::CCArray* KWGGameDb::readGameMissionsByContact(int contactId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readGameMissionsByContact",
        sql.format("SELECT %s FROM GameMission WHERE contactId = %d;", kMissionPlainColumns, contactId));
    return readRows<KVEGameMissionModel>(rows);
}

// Expired once the turn passes the end turn by more than the mission's own
// allotted duration.
engine::CCArray* KWGGameDb::readGameMissionsExpired(int turn) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readGameMissionsExpired",
        sql.format("SELECT %s FROM GameMission WHERE endTurn + (endTurn - createdTurn) < %d;", kMissionPlainColumns,
                   turn));
    return readRows<KVEGameMissionModel>(rows);
}

int KWGGameDb::countGameMissions(int contactId) {
    CppSQLite3FormattedSql sql;
    return countedInt("countGameMissions",
                      sql.format("SELECT COUNT(*) FROM GameMission WHERE contactId = %d AND acceptState = 0 "
                                 "AND missionType < 1000;",
                                 contactId),
                      0);
}

int KWGGameDb::countGameMissions() {
    return countedInt("countGameMissions", "SELECT COUNT(*) FROM GameMission WHERE acceptState = 0;", 0);
}

int KWGGameDb::countGameMissionsPending(int contactId) {
    CppSQLite3FormattedSql sql;
    return countedInt("countGameMissionsPending",
                      sql.format("SELECT COUNT(*) FROM GameMission WHERE contactId = %d AND acceptState = 1 "
                                 "AND missionType < 1000;",
                                 contactId),
                      0);
}

int KWGGameDb::countGameMissionsPendingIncludeStory(int contactId) {
    CppSQLite3FormattedSql sql;
    return countedInt(
        "countGameMissionsPendingIncludeStory",
        sql.format("SELECT COUNT(*) FROM GameMission WHERE contactId = %d AND acceptState = 1;", contactId), 0);
}

KVEGameMissionModel* KWGGameDb::readGameMission(int missionId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = countedQuery(
        "readGameMission",
        sql.format("SELECT %s FROM GameMission WHERE _id = %d LIMIT 1;", kMissionPlainColumns, missionId));
    return readRow<KVEGameMissionModel>(row);
}

int64_t KWGGameDb::insertGameMission(KVEGameMissionModel* mission) {
    CppSQLite3FormattedSql sql;
    return countedInsert(
        "insertGameMission",
        sql.format("INSERT INTO GameMission (contactId, factionId, createdTurn, endTurn, mapZoneStartId, missionType, "
                   "acceptState, gameConflictId, missionTitle, missionDesc, requiresEdict, requiresRank, "
                   "requiresGuest, requiresPrisoner, requiresPackage) "
                   "VALUES (%d, %d, %d, %d, %d, %d, %d, %d, %Q, %Q, %d, %d, %d, %d, %d);",
                   mission->getContactId(), mission->getFactionId(), mission->getCreatedTurn(),
                   mission->getEndTurn(), mission->getMapZoneStartId(), mission->getMissionType(),
                   mission->getAcceptState(), mission->getGameConflictId(), mission->getMissionTitle().c_str(),
                   mission->getMissionDesc().c_str(), mission->getRequiresEdict(), mission->getRequiresRank(),
                   mission->getRequiresGuest(), mission->getRequiresPrisoner(), mission->getRequiresPackage()));
}

int KWGGameDb::updateGameMissionAcceptState(int missionId, int acceptState) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateGameMissionAcceptState",
        sql.format("UPDATE GameMission SET acceptState = %d WHERE _id = %d;", acceptState, missionId));
}

int KWGGameDb::deleteGameMission(int missionId) {
    static const char* const kTables[] = {"GameMissionStep", "GameMissionSegment", "GameMissionItem"};
    int removed = 0;
    CppSQLite3FormattedSql sql;
    for (const char* table : kTables) {
        removed += countedExecute("deleteGameMission",
                                  sql.format("DELETE FROM %s WHERE missionId = %d;", table, missionId));
    }
    removed += countedExecute("deleteGameMission", sql.format("DELETE FROM GameMission WHERE _id = %d;", missionId));
    return removed;
}

int KWGGameDb::updateGameMission(KVEGameMissionModel* mission) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateGameMission",
        sql.format("UPDATE GameMission SET contactId = %d, factionId = %d, createdTurn = %d, endTurn = %d, "
                   "mapZoneStartId = %d, missionType = %d, acceptState = %d, gameConflictId = %d, missionTitle = %Q, "
                   "missionDesc = %Q, requiresEdict = %d, requiresRank = %d, requiresGuest = %d, "
                   "requiresPrisoner = %d, requiresPackage = %d WHERE _id = %d;",
                   mission->getContactId(), mission->getFactionId(), mission->getCreatedTurn(),
                   mission->getEndTurn(), mission->getMapZoneStartId(), mission->getMissionType(),
                   mission->getAcceptState(), mission->getGameConflictId(), mission->getMissionTitle().c_str(),
                   mission->getMissionDesc().c_str(), mission->getRequiresEdict(), mission->getRequiresRank(),
                   mission->getRequiresGuest(), mission->getRequiresPrisoner(), mission->getRequiresPackage(),
                   mission->getId()));
}

int KWGGameDb::deleteGameMissionByType(int missionType) {
    CppSQLite3FormattedSql sql;
    int missionId = countedInt(
        "deleteGameMissionByType",
        sql.format("SELECT _id FROM GameMission WHERE missionType = %d LIMIT 1;", missionType), -1);
    return missionId == -1 ? 0 : deleteGameMission(missionId);
}

int KWGGameDb::deleteGameMissionPendingByType(int missionType) {
    CppSQLite3FormattedSql sql;
    int missionId = countedInt(
        "deleteGameMissionPendingByType",
        sql.format("SELECT _id FROM GameMission WHERE missionType = %d AND acceptState = 1 LIMIT 1;", missionType),
        -1);
    return missionId == -1 ? 0 : deleteGameMission(missionId);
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
// readers take the integer part.
int KWGGameDb::updateGameMissionStepIncreasePrice(int missionId, float factor) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateGameMissionStepIncreasePrice",
        sql.format("UPDATE GameMissionStep SET payment = payment * %f WHERE missionId = %d;",
                   static_cast<double>(factor), missionId));
}

int64_t KWGGameDb::insertGameMissionStep(KVEGameMissionStepModel* step) {
    return insertRow("insertGameMissionStep", step);
}

int KWGGameDb::updateGameMissionStepAccepted(int missionId) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateGameMissionStepAccepted",
        sql.format("UPDATE GameMissionStep SET characterKnows = characterKnows * -1 WHERE missionId = %d;",
                   missionId));
}

KVEGameMissionStepModel* KWGGameDb::readGameMissionStep(int stepId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = countedQuery(
        "readGameMissionStep",
        sql.format("SELECT %s, 0 AS counterValue FROM GameMissionStep WHERE _id = %d LIMIT 1;", kStepColumns,
                   stepId));
    return readRow<KVEGameMissionStepModel>(row);
}

// ---- Mission items

int64_t KWGGameDb::insertGameMissionItem(KVEGameMissionItemModel* item) {
    return insertRow("insertGameMissionItem", item);
}

engine::CCArray* KWGGameDb::readGameMissionItemsByMission(int missionId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readGameMissionItemsByMission", sql.format("SELECT * FROM GameMissionItem WHERE missionId = %d;", missionId));
    return readRows<KVEGameMissionItemModel>(rows);
}
