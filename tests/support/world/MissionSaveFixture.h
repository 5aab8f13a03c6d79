// A launched captain's save in the world-simulation controller, opened as
// the region map scene opens it (with the region's planets), for building
// missions with the mission factory and reading the rows it stored.
// Header only: binaries that use it link game_missions and game_world.
#pragma once

#include <string>
#include <vector>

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

    // One column of the mission's rows of a table, in stored order, joined by commas.
    std::string joined(const std::string& column, const std::string& table, int missionId) {
        std::string all;
        for (const std::string& value : texts("SELECT " + column + " FROM " + table +
                                              " WHERE missionId = " + std::to_string(missionId) + " ORDER BY _id;")) {
            all += (all.empty() ? "" : ",") + value;
        }
        return all;
    }
    std::string missionText(const std::string& column, int missionId) {
        const std::vector<std::string> found =
            texts("SELECT " + column + " FROM GameMission WHERE _id = " + std::to_string(missionId) + ";");
        return found.empty() ? "" : found[0];
    }
    int missionNumber(const std::string& column, int missionId) {
        return number("SELECT " + column + " FROM GameMission WHERE _id = " + std::to_string(missionId) + ";");
    }
    // Every text a player may read: title, description, step titles, items.
    std::vector<std::string> playerTexts(int missionId) {
        const std::string id = std::to_string(missionId);
        std::vector<std::string> all;
        for (const std::string& sql : {"SELECT missionTitle FROM GameMission WHERE _id = " + id + ";",
                                       "SELECT missionDesc FROM GameMission WHERE _id = " + id + ";",
                                       "SELECT stepTitle FROM GameMissionStep WHERE missionId = " + id + ";",
                                       "SELECT itemName FROM GameMissionItem WHERE missionId = " + id + ";",
                                       "SELECT itemDesc FROM GameMissionItem WHERE missionId = " + id + ";"}) {
            for (const std::string& text : texts(sql)) all.push_back(text);
        }
        return all;
    }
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
