// Story arcs of the packaged game data played through the world's own block
// effects and event codes: paying off a warrant ends the hunt and leaves the
// captain alive; the heirs' first duel and a festival bout of the pits end
// in their own win and loss blocks; the prince's betrayal runs from the
// bargain to the prince's thanks, and the captain's word to hand the
// matriarch's son over stands until it is kept or broken; the collector's
// token comes once; the Zucho Mil-Accord lays its mines.
#include <string>

#include <gtest/gtest.h>

#include "db/KWGDataDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVMapStoryActs.h"
#include "game/story/KVBlockRules.h"
#include "game/story/KVStoryActs.h"
#include "game/world/era/KVEraRequests.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEBlockGroupModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVStoryIds.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/world/WorldSaveFixture.h"

namespace {

class StoryArcEndingsTest : public WorldSaveFixture {
protected:
    int pending(int blockId) {
        const std::string id = std::to_string(blockId);
        return count("GameBlock WHERE blockId = " + id) + count("GameBlockZone WHERE blockId = " + id) +
               count("GameBlockContact WHERE blockId = " + id) + count("GameBlockPlanet WHERE blockId = " + id);
    }

    // The win and loss blocks of the newest pending fight.
    std::pair<int, int> newestFightBlocks() {
        return {number("SELECT winBlockId FROM GameCombatPending ORDER BY _id DESC LIMIT 1;"),
                number("SELECT lossBlockId FROM GameCombatPending ORDER BY _id DESC LIMIT 1;")};
    }
};

// The hunter's offer (group 4162) and the last hunter (group 4171) both let
// the captain pay the warrant: a plain block whose code ends the hunt. It is
// no scene, so the execution scene of the void never opens.
TEST_F(StoryArcEndingsTest, PayingTheWarrantEndsTheHuntAndLeavesTheCaptainAlive) {
    for (int group : {4162, 4171}) {
        KVEBlockGroupModel* offer = map->getDataDb()->readBlockGroup(group);
        EXPECT_TRUE(offer->getBlock1() == 4109 || offer->getBlock2() == 4109)
            << "group " << group << " offers to pay the warrant";
    }
    EXPECT_EQ(block(4109)->getEventType(), "Event") << "paying the warrant opens no scene";
    ASSERT_NE(map->getShipSprite()->getCaptain(), nullptr);
    const int aliveStatus = map->getShipSprite()->getCaptain()->getStatus();
    changeSave(
        "INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (-1, 4161, 0), (-1, 4171, 0), (-1, 4162, 0);"
        "INSERT INTO QuestState (stateType, gameTurn) VALUES (4103, 2000);");
    apply(4109);
    for (int hunt : {4161, 4171, 4162}) EXPECT_EQ(pending(hunt), 0) << "the hunters' block " << hunt << " is gone";
    EXPECT_EQ(count("QuestState WHERE stateType = 4103"), 0) << "the hunt's clock is stopped";
    EXPECT_EQ(count("CaptainsLog WHERE logEntry LIKE 'You pay the warrant in full%'"), 1);
    KVEGameCharacterModel* captain = map->getShipSprite()->getCaptain();
    ASSERT_NE(captain, nullptr);
    EXPECT_EQ(captain->getStatus(), aliveStatus) << "the captain lives";
    EXPECT_EQ(count("CaptainsLog WHERE logEntry LIKE '%Executed%'"), 0);
}

// The event codes that start the heirs' first duel and the pits' first
// festival bout give each fight its own result blocks; each block plays and
// tells what happened, and the lost duel costs Lady Cassia's trust.
TEST_F(StoryArcEndingsTest, TheFirstDuelAndAFestivalBoutEndInTheirOwnBlocks) {
    struct Fight {
        int code;
        int win;
        int loss;
    };
    // The party is the opponents' business: any maker will do here.
    KVEraRequests::installCombatCrewMaker([](KVRegionMap&, int, int, int, int) {});
    for (const Fight& fight : {Fight{5413, 5446, 5447}, Fight{2220, 2265, 2266}}) {
        map->runEraEvent(fight.code, 0);
        EXPECT_EQ(newestFightBlocks(), std::make_pair(fight.win, fight.loss)) << "code " << fight.code;
        for (int result : {fight.win, fight.loss}) {
            const int logged = count("CaptainsLog");
            apply(result);
            EXPECT_EQ(count("CaptainsLog"), logged + 1) << "block " << result << " tells the log";
            EXPECT_EQ(block(result)->getEventType(), "DialogEvent") << "block " << result << " is told in lines";
        }
    }
    KVEraRequests::installCombatCrewMaker(nullptr);
    EXPECT_EQ(flag(5452), 1) << "the lost duel is remembered";
}

// The prince's bargain taken on his side (119): back to the matriarch, whose
// son comes to the ramp (120); handing him to the hunter (121) pays and
// leaves the prince's thanks (151) due, which ends the arc.
TEST_F(StoryArcEndingsTest, ThePrincesBetrayalRunsToThePrincesThanks) {
    KVEMapZoneModel* zone = civilZone();
    ASSERT_NE(zone, nullptr);
    const int matriarch = addContact(zone->getId(), 7, 22, 0, 1, 100);
    const int envoy = addContact(zone->getId(), 3, 66, 0, 1, 101);
    apply(119);
    EXPECT_EQ(count("GameBlockContact WHERE blockId = 120 AND gameContactId = " + std::to_string(matriarch)), 1)
        << "the matriarch's son waits at her door";
    EXPECT_EQ(map->getDataDb()->readBlockGroup(120)->getBlock1(), 121) << "handing him over is offered";
    const int money = map->getGameData()->getMoney();
    apply(121);
    EXPECT_EQ(map->getGameData()->getMoney(), money + 30000) << "the prince's pay";
    EXPECT_GT(contactField(envoy, "contactRep"), 0) << "the envoy is pleased";
    EXPECT_EQ(contactField(matriarch, "characterKnows"), 0) << "the matriarch shuts her door";
    EXPECT_EQ(pending(151), 1) << "the prince's thanks are due";
    apply(151);
    EXPECT_EQ(count("CaptainsLog WHERE logEntry LIKE 'A Rychart courier brings the prince''s thanks%'"), 1);
}

// The crew screen keeps the matriarch's son aboard while the prince's price
// is named (124) and the captain's word to hand him over (119) stands, until
// the word is settled: broken by warning him (125), or kept by handing him
// to the hunter (121), which takes him off the ship.
TEST_F(StoryArcEndingsTest, TheWordToHandTheSonOverStandsUntilItIsKeptOrBroken) {
    using namespace KVStoryIds;
    KVEMapZoneModel* zone = civilZone();
    ASSERT_NE(zone, nullptr);
    addContact(zone->getId(), 7, 22, 0, 1, 100);
    addContact(zone->getId(), 3, 66, 0, 1, 101);
    map->runEraEvent(101, 0);
    const std::string son = "GameCharacter WHERE storyCharacterId = 102";
    ASSERT_EQ(count(son), 1) << "the matriarch's son serves aboard";
    auto wordStands = [this] {
        KVMapStoryActs acts(*map);
        EXPECT_FALSE(KVStoryActs::storyCrewPromised(acts, 5000)) << "no word keeps another story crew member";
        return KVStoryActs::storyCrewPromised(acts, 102);
    };
    apply(124);
    EXPECT_FALSE(wordStands()) << "a price named is no word given";
    apply(119);
    EXPECT_TRUE(wordStands()) << "the prince has the captain's word";
    for (int settled : {125, 121}) {
        changeSave("DELETE FROM GameState WHERE stateType = " + std::to_string(kHandOverSettledFlag) + ";");
        ASSERT_TRUE(wordStands());
        apply(settled);
        EXPECT_FALSE(wordStands()) << "block " << settled << " settles the word";
    }
    EXPECT_EQ(count(son), 0) << "handed to the hunter, the son leaves the crew";
}

// Saving the Ultrawraith's weapons cores (flag 3149) has the director send
// the collector's token (3185); once it has played, no run sends another.
TEST_F(StoryArcEndingsTest, TheDirectorSendsTheCollectorsTokenOnce) {
    setTurn(900);
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (3149, 1);");
    map->runEraEvent(1, 0);
    ASSERT_EQ(pending(3185), 1) << "the token is sent";
    apply(3185);
    ASSERT_EQ(pending(3185), 0);
    map->runEraEvent(1, 0);
    EXPECT_EQ(pending(3185), 0) << "a second token is sent";
}

// The Zucho Mil-Accord (164) forms its alliance and lays the Zucho mines the
// orbital decks deal from then on.
TEST_F(StoryArcEndingsTest, TheZuchoMilAccordLaysTheMinesTheOrbitalDecksDeal) {
    ASSERT_FALSE(flagSet(KVStoryIds::kZuchoMinesFlag));
    const int alliances = count("GameConflict WHERE conflictType = 5");
    apply(164);
    EXPECT_EQ(count("GameConflict WHERE conflictType = 5"), alliances + 3);
    EXPECT_TRUE(flagSet(KVStoryIds::kZuchoMinesFlag)) << "the mines are laid";
}

// Giving Sabrin the blade hands it over: the Aldane blade leaves the stash.
TEST_F(StoryArcEndingsTest, GivingSabrinTheBladeHandsItOver) {
    changeSave("INSERT INTO GameWeapon (itemId, itemQty, optionId, gameCharacterId) VALUES (200, 1, 0, 0);");
    apply(244);
    EXPECT_EQ(count("GameWeapon WHERE itemId = 200"), 0);
}

// Naming a champion before the second heir has a zone of her own seats her
// at the court of the house's patron, never at a zone that is none.
TEST_F(StoryArcEndingsTest, TheSecondHeirWithoutAZoneOfHerOwnSitsAtThePatronsCourt) {
    // A new game has made the house's patron (story contact 5001) and the
    // rival (5004).
    const int patronZone =
        number("SELECT mapZoneId FROM GameContact WHERE storyContactId = 5001 ORDER BY _id LIMIT 1;");
    ASSERT_GT(patronZone, 0);
    ASSERT_EQ(count("GameContact WHERE storyContactId = 5004"), 1);
    changeSave("DELETE FROM GameState WHERE stateType = 5453;");
    map->runEraEvent(5410, 0);
    ASSERT_EQ(count("GameContact WHERE storyContactId = 5002"), 1);
    EXPECT_EQ(number("SELECT mapZoneId FROM GameContact WHERE storyContactId = 5002;"), patronZone);
}

}  // namespace
