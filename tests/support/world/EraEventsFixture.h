// A launched save cleared of its story (flags, quest deadlines, news,
// blocks, conflicts and story contacts) for running the map's story events
// through its event entry, with the readers those tests share and the
// runner of a table of post codes.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "models/KVECharacterRankModel.h"
#include "tests/support/world/WorldSaveFixture.h"

// One post code of a table: the save shaped by prepare (SQL, may be empty),
// the code run (code 0 has no effect: a further check of the case before),
// then check (SQL giving one number) must give the expected value.
struct EraPostCodeCase {
    int code;
    int argument;
    const char* prepare;
    const char* check;
    int expected;
};

class EraEventsFixture : public WorldSaveFixture {
protected:
    void SetUp() override {
        WorldSaveFixture::SetUp();
        changeSave(
            "DELETE FROM GameState; DELETE FROM QuestState; DELETE FROM SystemLog; DELETE FROM GameBlock; "
            "DELETE FROM GameBlockZone; DELETE FROM GameBlockContact; DELETE FROM GameBlockPlanet; "
            "DELETE FROM GameConflict; DELETE FROM GameContact WHERE storyContactId != 0;");
    }
    int storyField(int storyId, const std::string& column) {
        return number("SELECT " + column + " FROM GameContact WHERE storyContactId = " + std::to_string(storyId) + ";");
    }
    void setRep(int factionId, int rep) { map->getCharacterRank(factionId)->setRep(rep); }
    int rep(int factionId) {
        return number("SELECT rep FROM CharacterRank WHERE factionId = " + std::to_string(factionId) + ";");
    }
    int money() { return number("SELECT money FROM GameData;"); }
    // Lands the ship at the quadrant's civil zone.
    void land() {
        KVEMapZoneModel* zone = civilZone();
        ASSERT_NE(zone, nullptr);
        map->setLandedZoneId(zone->getId());
        map->setLandedZone(zone);
    }
    // Runs the cases in order on the one save, so later ones build on
    // earlier ones.
    template <size_t N>
    void runPostCodes(const EraPostCodeCase (&cases)[N]) {
        for (const EraPostCodeCase& entry : cases) {
            SCOPED_TRACE(std::to_string(entry.code) + " with " + std::to_string(entry.argument) + ": " + entry.check);
            if (entry.prepare[0] != '\0') {
                changeSave(entry.prepare);
            }
            map->runEraEvent(entry.code, entry.argument);
            EXPECT_EQ(number(std::string(entry.check) + ";"), entry.expected);
        }
    }
};
