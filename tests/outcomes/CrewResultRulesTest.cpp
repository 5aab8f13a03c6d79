// What the crew results' shared rules decide, on the rules alone over a
// launched captain's game: the faction a fight's block plays for, and which
// fighters leave the save with the fight.
#include <string>

#include <gtest/gtest.h>

#include "CrewResultRows.h"
#include "WonFightFixture.h"
#include "game/outcomes/KVCrewResultRules.h"

namespace {

constexpr int kLocalFaction = 7;

class CrewResultRulesTest : public WonFightFixture {
protected:
    SaveChange change() {
        return [this](const std::string& sql) { changeSave(sql); };
    }
    int raidersLeft() { return committed("SELECT COUNT(*) FROM GameCharacter WHERE displayName LIKE 'Raider %';"); }
    int oursLeft() { return committed("SELECT COUNT(*) FROM GameCharacter WHERE displayName NOT LIKE 'Raider %';"); }
};

}  // namespace

TEST_F(CrewResultRulesTest, TheBlockPlaysForTheFightsFactionTheLocalOneOrTheStoryContacts) {
    changeSave(
        "UPDATE GameContact SET storyContactId = 9715, factionId = 4 WHERE _id = (SELECT MIN(_id) FROM GameContact);");
    struct Case {
        const char* name;
        int combatFaction;
        int faction;
    };
    const Case cases[] = {
        {"a faction of its own", 3, 3},
        {"no faction", 0, 0},
        {"the local faction", -1, kLocalFaction},
        {"a story contact's", -9715, 4},
        {"a story contact the save lacks", -9716, kLocalFaction},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KVCrewResultRules::blockFaction(map->getGameDb(), kLocalFaction, c.combatFaction), c.faction)
            << c.name;
    }
}

TEST_F(CrewResultRulesTest, AGroundFightsEnemiesLeaveTheSaveAndAShipsStayAboard) {
    struct Case {
        const char* name;
        CrewResult::Where where;
        int raidersLeft;
    };
    const Case cases[] = {
        {"on the ground", CrewResult::Ground, 0},
        {"aboard the beaten ship", CrewResult::BoardedEnemy, 3},
        {"aboard ours", CrewResult::BoardedOurs, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int oursBefore = oursLeft();
        int enemyShipId = 0;
        const int id = addCrewResultRows(map.get(), change(), {2, c.where, 3, 2, 2, 3}, enemyShipId);
        ASSERT_EQ(raidersLeft(), 3);
        KVCrewResultRules::removeGroundEnemies(map->getGameDb(), map->getGameDb()->readGameCombatPending(id));
        EXPECT_EQ(raidersLeft(), c.raidersLeft);
        EXPECT_EQ(oursLeft(), oursBefore) << "our fighters stay";
        changeSave("DELETE FROM GameCharacter WHERE displayName LIKE 'Raider %'; DELETE FROM GameCombatPending;");
    }
}
