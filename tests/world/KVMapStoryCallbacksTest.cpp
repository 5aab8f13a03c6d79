// The map's part of story blocks: the special precondition codes on the
// landed zone and the story flags, the free places aboard, items given and
// taken back from the stash and the crew, the captain's log line, and the
// zone picker, which gives up on a galaxy where no zone can qualify.
#include <string>
#include <vector>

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
    // Deleting before inserting keeps one row per flag, so a test can raise a flag step by step,
    // such as 9012 from 74 to 75 to 99, without an older status remaining to be read.
    void setFlag(int type, int status) {
        changeSave("DELETE FROM GameState WHERE stateType = " + std::to_string(type) +
                   "; INSERT INTO GameState (stateType, stateStatus) VALUES (" + std::to_string(type) + ", " +
                   std::to_string(status) + ");");
    }
    // Only the first precondition code and its argument are set on a new block. Its other
    // requirements keep their created values, which let a block pass, as code 4242 shows, so a
    // false result comes from the code under test.
    bool passes(int code, int argument = 0) {
        KVEBlock2Model* block = KVEBlock2Model::create();
        block->setPreCode1(code);
        block->setPreCodeArg1(argument);
        return map->blockRequirementsMet(block);
    }
    // Collects the members in the order of the ship's crew dictionary. The pointers are not
    // retained, so they are good only as long as something else, such as the dictionary, holds the
    // characters.
    std::vector<KVEGameCharacterModel*> crew() {
        std::vector<KVEGameCharacterModel*> members;
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
            members.push_back(static_cast<KVEGameCharacterModel*>(element->getObject()));
        }
        return members;
    }
};

}  // namespace

TEST_F(MapStoryCallbacksTest, ZoneCodesNeedTheRightLandedZone) {
    for (int code : {163, 4001, 4032}) {
        EXPECT_FALSE(passes(code)) << code << " not landed";
    }
    landOn(9, 4);
    EXPECT_FALSE(passes(163));  // a wild zone
    // The map drops its landed zone before the fixture leaves it, and only then does the next
    // landing start. The ratings loop below keeps the same order.
    map->setLandedZone(nullptr);
    leaveZone();
    landOn(1, 4, 7);
    EXPECT_TRUE(passes(163));
    // The argument of code 13 is a faction id: on a zone of faction 4 the argument 4 passes and 5
    // fails.
    EXPECT_TRUE(passes(13, 4));
    EXPECT_FALSE(passes(13, 5));
    EXPECT_TRUE(passes(14, 4));
    // The zone is still the one that passed code 163 above, so this shows that flag 10002 alone is
    // enough to block it.
    setFlag(10002, 1);
    EXPECT_FALSE(passes(163));
}

// Each zone code on a zone that just meets it and on one that misses by a
// rating point, a faction or its wildness.
TEST_F(MapStoryCallbacksTest, ZoneCodesWeighTheLandedZonesRatings) {
    constexpr int kCivil = 1;
    constexpr int kWild = 9;
    struct Case {
        int code;
        int argument;
        int zoneType;
        int factionId;
        int econ, spice, starport, military, gov;
        bool passes;
    };
    // Rows mostly come in pairs that differ in one value. Code 14 with argument 4 passes at
    // starport 6 and fails at 5, and code 3102 needs military 6 beside starport 6. For code 13 an
    // argument of 0 is no wildcard: it matches faction 0 and refuses faction 4. Codes 3102 and
    // 3103 ask for the same two ratings, one on a wild zone and one on a civil zone.
    const Case cases[] = {
        {13, 0, kCivil, 0, 0, 0, 0, 0, 0, true},     {13, 0, kCivil, 4, 0, 0, 0, 0, 0, false},
        {14, 4, kCivil, 4, 0, 0, 6, 0, 0, true},     {14, 4, kCivil, 4, 0, 0, 5, 0, 0, false},
        {107, 0, kCivil, 7, 6, 6, 0, 0, 0, true},    {107, 0, kCivil, 7, 5, 6, 0, 0, 0, false},
        {107, 0, kWild, 7, 6, 6, 0, 0, 0, false},    {204, 0, kCivil, 1, 6, 0, 3, 0, 0, true},
        {204, 0, kCivil, 1, 6, 0, 2, 0, 0, false},   {320, 0, kCivil, 2, 0, 0, 3, 6, 0, true},
        {320, 0, kCivil, 1, 0, 0, 3, 6, 0, false},   {2027, 0, kCivil, 4, 0, 0, 0, 0, 6, true},
        {2027, 0, kCivil, 4, 0, 0, 0, 0, 5, false},  {2201, 0, kCivil, 8, 0, 7, 0, 0, 0, true},
        {2201, 0, kWild, 8, 0, 7, 0, 0, 0, false},   {3101, 0, kWild, 3, 0, 6, 0, 0, 5, true},
        {3101, 0, kWild, 2, 0, 6, 0, 0, 5, false},   {3102, 0, kWild, 1, 0, 0, 6, 6, 0, true},
        {3102, 0, kWild, 1, 0, 0, 6, 5, 0, false},   {3103, 0, kCivil, 3, 0, 0, 6, 6, 0, true},
        {3103, 0, kCivil, 1, 0, 0, 6, 6, 0, false},  {3151, 0, kWild, 2, 0, 0, 0, 6, 0, true},
        {3151, 0, kWild, 2, 0, 0, 0, 5, 0, false},   {3200, 0, kWild, 2, 0, 4, 0, 4, 0, true},
        {3200, 0, kWild, 2, 0, 3, 0, 4, 0, false},   {4001, 0, kWild, 9, 0, 0, 0, 0, 0, true},
        {4001, 0, kCivil, 10, 0, 0, 0, 0, 0, false}, {4002, 0, kCivil, 1, 0, 0, 0, 0, 0, true},
        {4002, 0, kWild, 0, 0, 0, 0, 0, 0, false},   {4032, 0, kCivil, 9, 0, 0, 0, 0, 0, true},
        {4032, 0, kWild, 9, 0, 0, 0, 0, 0, false},   {4032, 0, kCivil, 10, 0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        // landOn() takes only the type, faction and starport rating. The other four ratings go
        // onto the landed zone afterwards, and all must be set before passes() reads them.
        landOn(c.zoneType, c.factionId, c.starport);
        landed->setEconRating(c.econ);
        landed->setSpiceRating(c.spice);
        landed->setMilitaryRating(c.military);
        landed->setGovRating(c.gov);
        EXPECT_EQ(passes(c.code, c.argument), c.passes) << "code " << c.code << " on faction " << c.factionId;
        map->setLandedZone(nullptr);
        leaveZone();
    }
}

// The flag codes: a status above a floor, or none of a code's flags set.
TEST_F(MapStoryCallbacksTest, FlagTableCodesReadTheirFlags) {
    struct Case {
        int code;
        int flag;
        int status;  // 0: the flag is not set
        bool passes;
    };
    // Codes 8016, 8017 and 8018 read the same flag 8020 with floors of 100, 50 and 25. Codes 9024
    // and 9043 are opposites around 99 on flag 9012: at 98 only 9043 passes, at 99 only 9024 does,
    // and an unset flag counts as below the floor. Code 5117 fails on either 5168 or 5170, so one
    // of its flags is enough to block it.
    const Case cases[] = {
        {8016, 8020, 100, true}, {8016, 8020, 99, false}, {8017, 8020, 50, true},  {8017, 8020, 49, false},
        {8018, 8020, 25, true},  {8018, 8020, 24, false}, {9020, 9012, 100, true}, {9020, 9012, 99, false},
        {9022, 9012, 50, true},  {9022, 9012, 49, false}, {2043, 10005, 1, false}, {2043, 10005, 0, true},
        {2049, 2049, 1, false},  {5117, 5170, 1, false},  {5117, 5168, 1, false},  {5117, 5170, 0, true},
        {6009, 17, 1, false},    {6009, 24, 1, false},    {6009, 16, 0, true},     {6010, 25, 1, false},
        {9024, 9012, 99, true},  {9024, 9012, 98, false}, {9024, 9012, 0, false},  {9043, 9012, 99, false},
        {9043, 9012, 98, true},  {9043, 9012, 0, true},   {10016, 23, 12, true},   {10016, 23, 11, false},
    };
    for (const Case& c : cases) {
        changeSave("DELETE FROM GameState;");
        // A status of 0 leaves the row out altogether, so these cases test a missing flag and not
        // a stored zero.
        if (c.status != 0) setFlag(c.flag, c.status);
        EXPECT_EQ(passes(c.code), c.passes) << "code " << c.code << " with flag " << c.flag << " at " << c.status;
    }
}

// The codes over several flags: all of some set, none of others, not all of a third list.
TEST_F(MapStoryCallbacksTest, FlagStateCodesWeighSeveralFlags) {
    struct Case {
        int code;
        std::vector<int> set;
        bool passes;
    };
    // Code 5336 needs both 5303 and 5100 and is refused once 5302 joins them. Code 5018 passes
    // with none or two of 5004, 5005 and 5006 and fails only when all three are set.
    const Case cases[] = {
        {5336, {5303, 5100}, true}, {5336, {5303, 5100, 5302}, false},
        {5336, {5303}, false},      {5336, {5100}, false},
        {5018, {}, true},           {5018, {5004, 5005}, true},
        {5018, {5005, 5006}, true}, {5018, {5004, 5005, 5006}, false},
    };
    for (const Case& c : cases) {
        changeSave("DELETE FROM GameState;");
        for (int flag : c.set) setFlag(flag, 1);
        EXPECT_EQ(passes(c.code), c.passes) << "code " << c.code << " with " << c.set.size() << " flags set";
    }
}

TEST_F(MapStoryCallbacksTest, FlagCodesCompareTheStoryFlags) {
    // Codes 9021 and 9023 split flag 9012 at 75: 74 passes only 9023, and 75 passes 9021. Code
    // 9043 has its limit at 99, so it still passes at 75.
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

// Checking code 6003 can write to the save: it picks a candidate and stores the choice as a flag.
// With 6009, 6014 and 6016 set nobody is left to pick, yet the code still passes and the three
// rows stay three. Freeing 6014 leaves one candidate, so the pick is certain and flag 6041
// appears.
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
    // The number aboard is read from the database, and the hold is then sized around it, so the
    // test works for any crew the launched save has.
    const int aboard = map->getGameDb()->countGameCharacterCrewByShip(ship->getShip()->getId());
    ship->getComponentSummary()->setHoldsCrew(aboard + 1);
    block->setPreHasOfficerSpace(2);
    const bool room = map->blockRequirementsMet(block);
    // A value of 2 asks for room and -2 for the lack of it. With one place free the test only
    // requires the two to disagree; with no place free it fixes both answers.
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
        // The gear must reach the database as well as the character object, because the Character
        // table is where the test later looks for leftovers.
        map->getGameDb()->updateCharacterGear(members[static_cast<size_t>(i)]);
    }
    KVEBlock2Model* block = KVEBlock2Model::create();
    block->setPreItem1(gear);
    block->setPreItem1Type(3);
    // Three items exist, one in the stash and two worn by crew members, so a need for three passes
    // only if both sources are counted together.
    block->setPreItem1Num(3);
    EXPECT_TRUE(map->blockRequirementsMet(block));
    block->setPostItem1(gear);
    block->setPostItem1Type(3);
    // A negative number takes items and a positive one gives them. Taking three empties the stash
    // and then both crew members, after which the same block no longer meets its own requirement.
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
    // Given items go to the stash, owned by character 0, with one row for each item: giving 2
    // makes two rows.
    EXPECT_EQ(count("GameGear WHERE itemId = " + std::to_string(gear) + " AND gameCharacterId = 0"), 2);
}

TEST_F(MapStoryCallbacksTest, TheZonePickerFindsAZoneOrGivesUp) {
    const int faction = civilZone()->getFactionId();
    // A negative type excludes that type, so -9 accepts any zone that is not wild. The faction
    // comes from an existing civil zone, which guarantees that a match exists.
    KVEMapZoneModel* zone = map->pickZoneByFactionDistance(faction, -9, 0, -1);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->getFactionId(), faction);
    EXPECT_NE(zone->getZoneType(), 9);
    EXPECT_FALSE(zone->getPlanetName().empty());
    EXPECT_FALSE(zone->getQuadName().empty());

    // No zone of the galaxy is of type 77: the search ends without one.
    EXPECT_EQ(map->pickZoneByFactionDistance(faction, 77, 1, -1), nullptr);
}
