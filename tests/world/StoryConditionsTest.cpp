// The numbered conditions the packaged game data gives its story blocks, as
// the block rules test them through the map: the plague doctor's passenger
// boards only in a civil port of a faction, which the game records as the
// port she left, and never in the wilds.
#include <string>

#include <gtest/gtest.h>

#include "db/KWGDataDb.h"
#include "game/story/KVBlockRules.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEMapZoneModel.h"
#include "tests/support/world/WorldSaveFixture.h"

namespace {

constexpr int kPassengerBlock = 8010;
constexpr int kPassengerFactionFlag = 8011;
constexpr int kCivilZone = 1;
constexpr int kWildZone = 9;

class StoryConditionsTest : public WorldSaveFixture {
protected:
    void SetUp() override {
        WorldSaveFixture::SetUp();
        changeSave("DELETE FROM GameState;");
    }
};

}  // namespace

TEST_F(StoryConditionsTest, ThePlagueDoctorsPassengerBoardsInAFactionsPortAndRecordsIt) {
    for (int faction : {2, 7}) {
        changeSave("DELETE FROM GameState;");
        landOn(kCivilZone, faction);
        EXPECT_TRUE(mayPlay(kPassengerBlock)) << "a civil port of faction " << faction;
        EXPECT_EQ(flag(kPassengerFactionFlag), faction) << "the port she left is recorded";
        EXPECT_TRUE(flagSet(8009) || flagSet(8010)) << "and whether a cabin was free for her";
    }
}

TEST_F(StoryConditionsTest, ThePlagueDoctorsPassengerNeverBoardsInTheWilds) {
    struct Port {
        const char* what;
        int zoneType;
        int factionId;
    };
    const Port ports[] = {{"a wild zone of a faction", kWildZone, 2}, {"an independent port", kCivilZone, 0}};
    for (const Port& port : ports) {
        changeSave("DELETE FROM GameState;");
        landOn(port.zoneType, port.factionId);
        EXPECT_FALSE(mayPlay(kPassengerBlock)) << port.what;
        EXPECT_FALSE(flagSet(kPassengerFactionFlag)) << port.what << ": nothing recorded";
    }
}
