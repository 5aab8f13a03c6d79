// What the crew results' shared rules decide, on the rules alone over a
// small save: the faction a fight's block plays for.
#include <string>

#include <gtest/gtest.h>

#include "game/outcomes/KVCrewResultRules.h"
#include "models/KVEGameContactModel.h"
#include "tests/support/combat/SmallResultSave.h"

namespace {

// Differs from the 3, 0 and 4 expected elsewhere in the table, so a 7 can only be the fallback to
// the local faction.
constexpr int kLocalFaction = 7;

class CrewResultRulesTest : public SmallResultSave {};

}  // namespace

TEST_F(CrewResultRulesTest, TheBlockPlaysForTheFightsFactionTheLocalOneOrTheStoryContacts) {
    KVEGameContactModel* storyContact = KVEGameContactModel::create();
    storyContact->setContactId(1);
    storyContact->setMapZoneId(kZoneId);
    storyContact->setStoryContactId(9715);
    storyContact->setFactionId(4);
    ASSERT_GE(save.insertGameContact(storyContact), 1);
    struct Case {
        const char* name;
        int combatFaction;
        int faction;
    };
    // Zero and above come back unchanged. -1 gives the local faction, and -9715 is matched to the
    // contact saved above with story id 9715, giving its faction 4. No contact has 9716, so -9716
    // falls back to 7.
    const Case cases[] = {
        {"a faction of its own", 3, 3},
        {"no faction", 0, 0},
        {"the local faction", -1, kLocalFaction},
        {"a story contact's", -9715, 4},
        {"a story contact the save lacks", -9716, kLocalFaction},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KVCrewResultRules::blockFaction(&save, kLocalFaction, c.combatFaction), c.faction) << c.name;
    }
}
