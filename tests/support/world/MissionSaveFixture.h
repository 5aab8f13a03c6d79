// A launched captain's save in the world-simulation controller, opened as
// the region map scene opens it (with the region's planets), for building
// missions with the mission factory and reading the rows it stored.
// Header only: binaries that use it link game_missions and game_world.
#pragma once

#include <string>

#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "game/missions/KVMissionFactory.h"
#include "models/KVEMapQuadrantModel.h"
#include "tests/support/world/WorldSaveFixture.h"

class MissionSaveFixture : public WorldSaveFixture {
protected:
    void SetUp() override {
        WorldSaveFixture::SetUp();
        loadRegionPlanets();
    }
    void loadRegionPlanets() {
        const int region = map->getCurrentQuadrant()->getRegionId();
        map->setRegionPlanets(map->getGameDb()->readMapPlanetsDictByRegion(region));
    }
    // Reopens the game as a player continuing it would.
    void continueGame() {
        openController();
        map->checkTraitsForReal = false;
        loadRegionPlanets();
    }

    KVMissionFactory* factory(int contactId, int requestKind, int id, KVZoneDelegate* zone = nullptr) {
        return KVMissionFactory::create(zone, contactId, requestKind, id, map.get());
    }
    // The new mission's _id (0 when none was offered).
    int generate(int contactId, int requestKind, int id) {
        return factory(contactId, requestKind, id)->generateMission();
    }
    // A broker of the faction in a civil zone of the quadrant on screen.
    int addBroker(int factionId) { return addContact(civilZone()->getId(), factionId, 20, 0); }

    // The mission's committed rows as one text: the mission, its segments,
    // steps and items in stored order, every column.
    std::string missionRows(int missionId) {
        map->commitGame();
        CppSQLite3DB db;
        openLaunchedSave(db, gameId);
        const std::string id = std::to_string(missionId);
        std::string rows;
        for (const std::string& sql : {"SELECT * FROM GameMission WHERE _id = " + id + ";",
                                       "SELECT * FROM GameMissionSegment WHERE missionId = " + id + " ORDER BY _id;",
                                       "SELECT * FROM GameMissionStep WHERE missionId = " + id + " ORDER BY _id;",
                                       "SELECT * FROM GameMissionItem WHERE missionId = " + id + " ORDER BY _id;"}) {
            for (CppSQLite3Query query = db.query(sql.c_str()); !query.atEnd(); query.next()) {
                for (int i = 0; i < query.columnCount(); ++i) {
                    rows += std::string(query.getStringAt(i, "null")) + "|";
                }
                rows += "\n";
            }
        }
        return rows;
    }
};
