// What the crew results' shared rules decide, on the rules alone over a
// launched captain's game: the faction a fight's block plays for.
#include <string>

#include <gtest/gtest.h>

#include "WonFightFixture.h"
#include "game/outcomes/KVCrewResultRules.h"

namespace {

constexpr int kLocalFaction = 7;

class CrewResultRulesTest : public WonFightFixture {};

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
