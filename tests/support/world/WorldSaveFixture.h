// A launched captain's save opened in the world-simulation controller, with
// helpers to shape the save around one world step (clear a table, add a
// row) and to read what the step committed: counts, one number, the news.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/storage/CppSQLite3Query.h"
#include "game/story/KVBlockRules.h"
#include "engine/CCArray.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/GameRandom.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/map/LaunchedGameFixture.h"
#include "tests/support/map/WorldRegionMap.h"

class WorldSaveFixture : public LaunchedGameFixture<WorldRegionMap> {
protected:
    void SetUp() override {
        LaunchedGameFixture<WorldRegionMap>::SetUp();
        map->checkTraitsForReal = false;
        setTurn(1500);
        setRandomSeed(1234);
    }
    void TearDown() override {
        leaveZone();
        LaunchedGameFixture<WorldRegionMap>::TearDown();
    }
    void setTurn(int turn) { map->getGameData()->setTurn(turn); }

    // Lands on a civil zone of the quadrant, seen by the map as a zone of
    // this type, faction and starport rating (`landed`, to shape it more);
    // a landing before is left first.
    void landOn(int zoneType, int factionId, int starport = 5) {
        leaveZone();
        KVEMapZoneModel* zone = KVEMapZoneModel::create();
        zone->setId(civilZone()->getId());
        zone->setZoneType(zoneType);
        zone->setFactionId(factionId);
        zone->setStarportRating(starport);
        map->setLandedZoneId(zone->getId());
        map->setLandedZone(zone);
        landed = zone;
        landed->retain();
    }
    void leaveZone() {
        if (landed == nullptr) return;
        map->setLandedZone(nullptr);
        landed->release();
        landed = nullptr;
    }
    int now() { return map->getGameData()->getTurn(); }

    // Rows and numbers of the save after committing the controller's work.
    int count(const std::string& tableAndWhere) { return committed("SELECT COUNT(*) FROM " + tableAndWhere + ";"); }
    int number(const std::string& sql) { return committed(sql); }
    // The status of the story flag of this type.
    int flag(int type) {
        return number("SELECT stateStatus FROM GameState WHERE stateType = " + std::to_string(type) + ";");
    }
    // The texts of the first column of a query, committed first.
    std::vector<std::string> texts(const std::string& sql) {
        map->commitGame();
        CppSQLite3DB db;
        openLaunchedSave(db, gameId);
        std::vector<std::string> found;
        for (CppSQLite3Query rows = db.query(sql.c_str()); !rows.atEnd(); rows.next()) {
            found.emplace_back(rows.getStringAt(0, ""));
        }
        return found;
    }
    std::vector<std::string> news(int entryType) {
        return texts("SELECT logEntry FROM SystemLog WHERE entryTypeId = " + std::to_string(entryType) +
                     " ORDER BY _id;");
    }
    // A contact of type 1 (a broker) in the zone; its id.
    int addContact(int zoneId, int factionId, int influence, int rep, int knows = 1, int storyId = 0,
                   int createdTurn = 0, int wanted = 0) {
        changeSave(
            "INSERT INTO GameContact (contactId, createdTurn, factionId, faceId, displayName, influenceScore, "
            "influenceScoreMax, mapZoneId, contactRep, characterKnows, characterWanted, contactUsedTurn, "
            "missionGoalId, missionGoalType, storyContactId, isStarred, contactUsedTurnAlt) VALUES (1, " +
            std::to_string(createdTurn) + ", " + std::to_string(factionId) + ", 1, 'Ilsa Merrow', " +
            std::to_string(influence) + ", " + std::to_string(influence) + ", " + std::to_string(zoneId) + ", " +
            std::to_string(rep) + ", " + std::to_string(knows) + ", " + std::to_string(wanted) + ", 0, 0, 0, " +
            std::to_string(storyId) + ", 0, 0);");
        return saved("SELECT MAX(_id) FROM GameContact;");
    }
    int contactField(int contactId, const std::string& column) {
        return number("SELECT " + column + " FROM GameContact WHERE _id = " + std::to_string(contactId) + ";");
    }

    // A civil zone of the quadrant on screen, read in full.
    KVEMapZoneModel* civilZone() {
        engine::CCArray* zones = map->getGameDb()->readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
        for (unsigned int i = 0; i < zones->count(); ++i) {
            auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
            if (zone->getZoneType() != 9) {
                return map->getGameDb()->readMapZone(zone->getId());
            }
        }
        return nullptr;
    }

    // A story block of the packaged game data.
    KVEBlock2Model* block(int id) {
        KVEBlock2Model* row = map->getDataDb()->readBlock2(id);
        EXPECT_EQ(row->getId(), id) << "block " << id << " is in the game data";
        return row;
    }
    // Whether the block may play here and now, by the block rules and the
    // map's tests (some of which record where it played).
    bool mayPlay(int id) { return blockPreconditionsMet(block(id), map->gameContext(), map.get(), nullptr, nullptr); }
    // Applies a block as the block player does once its lines are read: its
    // flags, money and follow-ups, then its codes.
    void apply(int id) {
        KVEBlock2Model* row = block(id);
        ASSERT_EQ(row->getId(), id);
        applyBlockPostEffects(row, map->gameContext(), map.get(), nullptr, nullptr);
    }
    bool flagSet(int type) { return count("GameState WHERE stateType = " + std::to_string(type)) > 0; }

    KVEMapZoneModel* landed = nullptr;  // retained while landed
};
