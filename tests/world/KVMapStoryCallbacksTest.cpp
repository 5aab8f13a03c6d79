// The map's part of story blocks: the special precondition codes on the
// landed zone and the story flags, the free places aboard, items given and
// taken back from the stash and the crew, the captain's log line, and the
// zone picker, which gives up on a galaxy where no zone can qualify.
#include <string>

#include <gtest/gtest.h>

#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/world/KVMapStoryCallbacks.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameGearModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "tests/support/world/WorldSaveFixture.h"

namespace {

class MapStoryCallbacksTest : public WorldSaveFixture {
protected:
    void SetUp() override {
        WorldSaveFixture::SetUp();
        changeSave("DELETE FROM GameState; DELETE FROM CaptainsLog;");
    }
    void landOn(int zoneType, int factionId, int starport = 5) {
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
    void TearDown() override {
        if (landed != nullptr) {
            map->setLandedZone(nullptr);
            landed->release();
        }
        WorldSaveFixture::TearDown();
    }
    void setFlag(int type, int status) {
        changeSave("DELETE FROM GameState WHERE stateType = " + std::to_string(type) +
                   "; INSERT INTO GameState (stateType, stateStatus) VALUES (" + std::to_string(type) + ", " +
                   std::to_string(status) + ");");
    }
    bool passes(int code, int argument = 0) {
        KVEBlock2Model* block = KVEBlock2Model::create();
        block->setPreCode1(code);
        block->setPreCodeArg1(argument);
        return map->blockRequirementsMet(block);
    }
    std::vector<KVEGameCharacterModel*> crew() {
        std::vector<KVEGameCharacterModel*> members;
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
            members.push_back(static_cast<KVEGameCharacterModel*>(element->getObject()));
        }
        return members;
    }

    KVEMapZoneModel* landed = nullptr;  // retained while landed
};

}  // namespace

TEST_F(MapStoryCallbacksTest, ZoneCodesNeedTheRightLandedZone) {
    EXPECT_FALSE(passes(163));  // not landed
    landOn(9, 4);
    EXPECT_FALSE(passes(163));  // a wild zone
    map->setLandedZone(nullptr);
    landed->release();
    landed = nullptr;
    landOn(1, 4, 7);
    EXPECT_TRUE(passes(163));
    EXPECT_TRUE(passes(13, 4));
    EXPECT_FALSE(passes(13, 5));
    EXPECT_TRUE(passes(14, 4));
    setFlag(10002, 1);
    EXPECT_FALSE(passes(163));
}

TEST_F(MapStoryCallbacksTest, FlagCodesCompareTheStoryFlags) {
    setFlag(9012, 74);
    EXPECT_FALSE(passes(9021));
    EXPECT_TRUE(passes(9023));
    setFlag(9012, 75);
    EXPECT_TRUE(passes(9021));
    EXPECT_TRUE(passes(9043));
    setFlag(9012, 99);
    EXPECT_FALSE(passes(9043));
    EXPECT_TRUE(passes(9024));
    EXPECT_FALSE(passes(10016));
    setFlag(23, 12);
    EXPECT_TRUE(passes(10016));
    EXPECT_FALSE(map->hasEraOccurred(5));
    EXPECT_TRUE(passes(4242));  // a code without a test passes
}

TEST_F(MapStoryCallbacksTest, APickAmongNoCandidatesSetsNothing) {
    setFlag(6009, 1);
    setFlag(6014, 1);
    setFlag(6016, 1);
    EXPECT_TRUE(passes(6003));
    EXPECT_EQ(count("GameState"), 3);
    changeSave("DELETE FROM GameState WHERE stateType = 6014;");
    EXPECT_TRUE(passes(6003));
    EXPECT_EQ(count("GameState WHERE stateType = 6041 AND stateStatus = 1"), 1);
}

TEST_F(MapStoryCallbacksTest, AFullCrewQuartersPassesOnlyTheFullHoldTest) {
    KVEBlock2Model* block = KVEBlock2Model::create();
    KVMapShipSprite* ship = map->getShipSprite();
    const int aboard = map->getGameDb()->countGameCharacterCrewByShip(ship->getShip()->getId());
    ship->getComponentSummary()->setHoldsCrew(aboard + 1);
    block->setPreHasOfficerSpace(2);
    const bool room = map->blockRequirementsMet(block);
    block->setPreHasOfficerSpace(-2);
    EXPECT_NE(map->blockRequirementsMet(block), room);
    ship->getComponentSummary()->setHoldsCrew(aboard);
    EXPECT_TRUE(map->blockRequirementsMet(block));
    block->setPreHasOfficerSpace(2);
    EXPECT_FALSE(map->blockRequirementsMet(block));
}

TEST_F(MapStoryCallbacksTest, TakenItemsComeFromTheStashThenFromTheCrew) {
    const std::vector<KVEGameCharacterModel*> members = crew();
    ASSERT_GE(members.size(), 2u);
    const int gear = 9001;
    KVEGameGearModel* stashed = KVEGameGearModel::create();
    stashed->setItemId(gear);
    stashed->setItemQty(1);
    map->getGameDb()->insertGameGear(stashed);
    for (int i = 0; i < 2; ++i) {
        members[static_cast<size_t>(i)]->setMove1Id(gear);
        map->getGameDb()->updateCharacterGear(members[static_cast<size_t>(i)]);
    }
    KVEBlock2Model* block = KVEBlock2Model::create();
    block->setPreItem1(gear);
    block->setPreItem1Type(3);
    block->setPreItem1Num(3);
    EXPECT_TRUE(map->blockRequirementsMet(block));
    block->setPostItem1(gear);
    block->setPostItem1Type(3);
    block->setPostItem1Num(-3);
    block->setPostLogEntry("We handed the relics back.");
    map->applyBlockEffects(block);

    EXPECT_EQ(count("GameGear WHERE itemId = " + std::to_string(gear)), 0);
    EXPECT_EQ(count("Character WHERE move1Id = " + std::to_string(gear) + " OR move2Id = " + std::to_string(gear)), 0);
    EXPECT_FALSE(map->blockRequirementsMet(block));
    EXPECT_EQ(count("CaptainsLog WHERE entryTypeId = 10 AND logEntry = 'We handed the relics back.'"), 1);

    block->setPostItem1Num(2);
    block->setPostLogEntry("");
    map->applyBlockEffects(block);
    EXPECT_EQ(count("GameGear WHERE itemId = " + std::to_string(gear) + " AND gameCharacterId = 0"), 2);
}

TEST_F(MapStoryCallbacksTest, TheZonePickerFindsAZoneOrGivesUp) {
    const int faction = civilZone()->getFactionId();
    KVEMapZoneModel* zone = map->pickZoneByFactionDistance(faction, -9, 0, -1);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->getFactionId(), faction);
    EXPECT_NE(zone->getZoneType(), 9);
    EXPECT_FALSE(zone->getPlanetName().empty());
    EXPECT_FALSE(zone->getQuadName().empty());

    // No zone of the galaxy is of type 77: the search ends without one.
    EXPECT_EQ(map->pickZoneByFactionDistance(faction, 77, 1, -1), nullptr);
}
