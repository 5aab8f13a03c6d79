/*
 * Checks how a game database answers questions about carried equipment, stored items, crew gear,
 * dialog lines and the quest log. Every test starts with save 1 open on an installed galaxy, with
 * extra dialog and quest log rows in the game data and a transaction already begun. Rows then go
 * in through the game object or as raw SQL on the save file. The raw way needs a fixed order:
 * commit, close, run the SQL, open again. Results are compared as counts, ids and small ordered
 * lists.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "KWGGameDbFixture.h"
#include "db/KVEDbKeys.h"
#include "db/KWGDataBaseDb.h"
#include "engine/CCArray.h"
#include "models/KVECharacterModel.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEGameArmorModel.h"
#include "models/KVEGameGearModel.h"
#include "models/KVEGameWeaponModel.h"
#include "models/KVEQuestLog2Model.h"

namespace {

class KWGGameDbItemsTest : public KWGGameDbFixture {
protected:
    // The extra tables are filled before the save is opened, so the readers find them from the
    // start. The transaction stays open when this returns, so a test that wants to write the save
    // file directly has to commit and close first.
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        // The sample catalogue carries no dialogs or quest log; give the
        // working copy a few lines of each.
        runSql(KWGDataBaseDb::workingCopyPath(), KVEDbKeys::data(),
               "CREATE TABLE IF NOT EXISTS Dialog2 (_id INTEGER PRIMARY KEY, groupId INTEGER, useContactFace INTEGER,"
               " useCharacterFace INTEGER, useCrewFace INTEGER, useDefaultFace INTEGER, stateRequired INTEGER,"
               " stateExcluded INTEGER, font INTEGER, charRequiredFlag INTEGER, pngPath TEXT, pngTitle TEXT,"
               " diagText TEXT);"
               "INSERT INTO Dialog2 (_id, groupId, stateRequired, stateExcluded) VALUES"
               " (1, 5, 0, 0), (2, 5, 7, 0), (3, 5, 0, 8),"
               " (4, 5, 7, 8), (5, 6, 9, 0);"
               "CREATE TABLE IF NOT EXISTS QuestLog2 (_id INTEGER PRIMARY KEY, preState INTEGER, storyTypeId INTEGER,"
               " storyId INTEGER, title TEXT, \"desc\" TEXT);"
               "INSERT INTO QuestLog2 (_id, preState, storyTypeId, storyId, title, \"desc\") VALUES (1, 7, 1, 1, "
               "'First', 'a'), (2, 8, 1, 2, 'Second', 'b'),"
               " (3, 9, 1, 3, 'Third', 'c');");
        game.open(1, 1);
        game.beginTransaction();
    }

    // Stores one character and returns its row id. A slot value of 0 means the slot is empty.
    // Every holder gets the same character id 2, so the row id is what tells two holders apart.
    int64_t insertHolder(int weapon1, int weapon2, int armor, int move1, int move2, int move3) {
        KVECharacterModel* character = KVECharacterModel::create();
        character->setCharacterId(2);
        character->setWeapon1Id(weapon1);
        character->setWeapon2Id(weapon2);
        character->setArmorId(armor);
        character->setMove1Id(move1);
        character->setMove2Id(move2);
        character->setMove3Id(move3);
        return game.insertCharacter(character);
    }
};

TEST_F(KWGGameDbItemsTest, HoldersCountOncePerCharacterOverTheirSlots) {
    insertHolder(7, 7, 3, 12, 0, 0);
    insertHolder(0, 7, 3, 0, 12, 0);
    insertHolder(9, 0, 0, 0, 0, 12);
    // Weapon 7 fills three slots but belongs to two characters, since the first one carries it in
    // both hands. Counting slots would give 3.
    EXPECT_EQ(game.countGameCharacterByWeapon(7), 2);
    EXPECT_EQ(game.countGameCharacterByWeapon(9), 1);
    EXPECT_EQ(game.countGameCharacterByWeapon(8), 0);
    EXPECT_EQ(game.countGameCharacterByArmor(3), 2);
    EXPECT_EQ(game.countGameCharacterByGear(12), 3);  // gear in the third slot is carried too
}

TEST_F(KWGGameDbItemsTest, CrewWithFirstGearSlotFilledByShipAndType) {
    const int64_t geared = insertHolder(0, 0, 0, 12, 0, 0);
    // The same gear 12 sits in the second slot here and the first stays empty, which makes this
    // the row that the crew count has to pass over.
    const int64_t bare = insertHolder(0, 0, 0, 0, 12, 0);
    const int64_t officer = insertHolder(0, 0, 0, 4, 0, 0);
    const int64_t elsewhere = insertHolder(0, 0, 0, 4, 0, 0);
    // The characters must be committed and the save closed before the raw insert, because that
    // statement runs on the file itself and needs the rows in place and no open write transaction.
    game.commitTransaction();
    game.close();
    runSql(savePath(1), KVEDbKeys::save(),
           "INSERT INTO GameCharacter (_id, gameCharacterId, gameShipId, crewTypeId) VALUES (" +
               std::to_string(geared) + ", " + std::to_string(geared) + ", 1, 3), (" + std::to_string(bare) + ", " +
               std::to_string(bare) + ", 1, 3), (" + std::to_string(officer) + ", " + std::to_string(officer) +
               ", 1, 2), (" + std::to_string(elsewhere) + ", " + std::to_string(elsewhere) + ", 2, 3);");
    game.open(1, 1);
    // Ship 1 has two crew rows of type 3, but one of them has an empty first slot, so the count is
    // 1. The next two lines change the type and then the ship to show that both arguments filter.
    EXPECT_EQ(game.countGameCharacterCrewByGear(1, 3), 1);
    EXPECT_EQ(game.countGameCharacterCrewByGear(1, 2), 1);
    EXPECT_EQ(game.countGameCharacterCrewByGear(2, 3), 1);
    EXPECT_EQ(game.countGameCharacterCrewByGear(3, 3), 0);
}

TEST_F(KWGGameDbItemsTest, DialogLinesFollowRequiredAndExcludedStates) {
    // Joins the ids in the order the reader returns them, so a comparison checks the order of the
    // lines as well as which ones appear.
    auto lines = [this](int group) {
        std::string texts;
        engine::CCArray* rows = game.readDialogs(group);
        for (unsigned int i = 0; i < rows->count(); ++i) {
            texts += std::to_string(static_cast<KVEDialog2Model*>(rows->objectAtIndex(i))->getId()) + " ";
        }
        return texts;
    };
    EXPECT_EQ(lines(5), "1 3 ");
    EXPECT_EQ(lines(6), "");
    game.insertGameState(7, 1);
    EXPECT_EQ(lines(5), "1 2 3 4 ");
    game.insertGameState(8, 1);
    EXPECT_EQ(lines(5), "1 2 ");
}

TEST_F(KWGGameDbItemsTest, QuestLogShowsReachedEntriesWithTheirTurn) {
    // A missing entry comes back as a model with id -1, not as a null pointer, so the result can
    // be used without a check.
    EXPECT_EQ(game.readQuestLog2(7)->getId(), -1);
    EXPECT_EQ(game.countQuestLog2(), 0);
    EXPECT_EQ(game.readQuestLog2s()->count(), 0u);
    game.insertQuestState(7);
    game.insertQuestState(7);
    game.insertQuestState(9);
    KVEQuestLog2Model* first = game.readQuestLog2(7);
    EXPECT_EQ(first->getId(), 1);
    EXPECT_EQ(first->getTitle(), "First");
    EXPECT_EQ(game.readQuestLog2(8)->getId(), -1);
    // Three state rows exist, 7 twice and 9 once, yet the count is 2 because it counts entries
    // reached, not rows recorded.
    EXPECT_EQ(game.countQuestLog2(), 2);
    // A state recorded twice shows its entry once, with the turn it was
    // first reached.
    game.commitTransaction();
    game.close();
    // Gives every state row its own turn, so the two rows for state 7 differ and the test can tell
    // which one supplies the turn. The first row gets 10 and its repeat a later turn.
    runSql(savePath(1), KVEDbKeys::save(), "UPDATE QuestState SET gameTurn = _id * 10;");
    game.open(1, 1);
    engine::CCArray* entries = game.readQuestLog2s();
    ASSERT_EQ(entries->count(), 2u);
    EXPECT_EQ(static_cast<KVEQuestLog2Model*>(entries->objectAtIndex(0))->getId(), 1);
    EXPECT_EQ(static_cast<KVEQuestLog2Model*>(entries->objectAtIndex(0))->getGameTurn(), 10);
    EXPECT_EQ(static_cast<KVEQuestLog2Model*>(entries->objectAtIndex(1))->getId(), 3);
    EXPECT_EQ(game.readQuestLog2(7)->getGameTurn(), 10);
    EXPECT_EQ(game.countQuestLog2(), 2);
}

TEST_F(KWGGameDbItemsTest, StashGroupsRowsByItemAndLeavesHeldItemsOut) {
    game.commitTransaction();
    game.close();
    // Sample gear: item 1 is a type-1 medkit, item 2 a type-2 scanner.
    runSql(savePath(1), KVEDbKeys::save(),
           "INSERT INTO GameGear (itemId, itemQty, optionId, gameCharacterId) VALUES"
           " (2, 1, 0, 0), (1, 1, 0, 0), (1, 1, 0, 0), (1, 1, 0, 4), (1, 1, 0, 0);"
           "INSERT INTO GameWeapon (itemId, itemQty, optionId, gameCharacterId) VALUES"
           " (3, 1, 0, 0), (1, 1, 0, 0), (2, 1, 0, 5);"
           "INSERT INTO GameArmor (_id, itemId, itemQty, optionId, gameCharacterId) VALUES (0, 1, 1, 0, 0);");
    game.open(1, 1);
    // Reduces gear rows to pairs of item id and quantity. The cast is unchecked, so the list
    // passed in must hold gear models.
    auto entries = [](engine::CCArray* rows) {
        std::vector<std::pair<int, int>> result;
        for (unsigned int i = 0; i < rows->count(); ++i) {
            auto* row = static_cast<KVEGameGearModel*>(rows->objectAtIndex(i));
            result.emplace_back(row->getItemId(), row->getItemQty());
        }
        return result;
    };
    // Four rows hold item 1, but character 4 has one of them, so the stash shows a single entry
    // with quantity 3. Item 2 was inserted first and still comes second, so the order does not
    // follow insertion.
    EXPECT_EQ(entries(game.readGameGears()), (std::vector<std::pair<int, int>>{{1, 3}, {2, 1}}));
    engine::CCArray* weapons = game.readGameWeapons();
    ASSERT_EQ(weapons->count(), 2u);  // by weapon type: the pistol before the rifle
    EXPECT_EQ(static_cast<KVEGameWeaponModel*>(weapons->objectAtIndex(0))->getItemId(), 1);
    EXPECT_EQ(static_cast<KVEGameWeaponModel*>(weapons->objectAtIndex(1))->getItemId(), 3);
    EXPECT_EQ(game.readGameArmors()->count(), 0u);  // a row with id 0 is never stash

    // The single readers take an item id, not a row id: weapon item 2 is the third row inserted.
    // They also find what the lists leave out, here a weapon held by character 5 and below it the
    // armor row with id 0.
    KVEGameWeaponModel* held = game.readGameWeapon(2);
    EXPECT_EQ(held->getGameCharacterId(), 5);
    EXPECT_EQ(game.readGameGear(2)->getItemQty(), 1);
    EXPECT_EQ(game.readGameArmor(1)->getId(), 0);
    EXPECT_EQ(game.readGameGear(9)->getId(), -1);
}

}  // namespace
