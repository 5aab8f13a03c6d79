// The era's first-entry triggers of a contact's screen, on a launched
// captain's save: by era, the contact's type, standing and story id and the
// story's flags, what each opens or offers, the rows it plants and the
// flags it writes; a block already due for the contact stops all but the
// mission offers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KWGGameDb.h"
#include "game/contacts/KVContactStoryHooks.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameContactModel.h"
#include "tests/support/world/WorldSaveFixture.h"

namespace {

class ContactEntryTriggersTest : public WorldSaveFixture {
protected:
    void SetUp() override {
        WorldSaveFixture::SetUp();
        zoneId = civilZone()->getId();
    }

    // The outcome and what the triggers wrote, as one line: "rebuild forced
    // open | the contact's offer of missions (2: offered) | flags (Z the contact's zone, C the contact) | the
    // contact's rows | the zones' rows (+N: N turns from now)".
    std::string visit(int era, int type, int rep, int storyId, const std::vector<int>& flags, bool due) {
        changeSave(
            "DELETE FROM GameContact; DELETE FROM GameBlockContact; DELETE FROM GameBlockZone; "
            "DELETE FROM GameState WHERE stateType IN (25, 2001, 2007, 2009, 2081, 2082, 2083, 2088, 2089, 2090);");
        for (int flag : flags) {
            changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (" + std::to_string(flag) + ", 1);");
        }
        const int contact = addContact(zoneId, 2, 30, rep, 1, storyId);
        changeSave("UPDATE GameContact SET contactId = " + std::to_string(type) + ";");
        if (due) {
            changeSave("INSERT INTO GameBlockContact (gameContactId, blockId, turn) VALUES (" +
                       std::to_string(contact) + ", 4118, -1);");
        }
        KVContactStoryContext context;
        context.contact = map->getGameDb()->readGameContact(contact);
        context.rank = map->getCharacterRank(2);
        context.game = map->gameContext();
        context.blockEngine = map.get();
        context.era = era;
        context.contact->setOfferMission(0);
        KVContactStoryHooks hooks(context);
        const KVContactEntryOutcome outcome = hooks.runEntryTriggers();
        std::string line = std::to_string(outcome.rebuildTiles) + " " + std::to_string(outcome.forcedBlockId) + " " +
                           std::to_string(outcome.openBlockId) + " | " +
                           std::to_string(context.contact->getOfferMission()) + " |";
        const std::string zone = std::to_string(zoneId);
        const std::string self = std::to_string(contact);
        for (const std::string& row :
             texts("SELECT stateType || '=' || stateStatus FROM GameState WHERE stateType IN (2007, 2009, 2082, 2083, "
                   "2088, 2089, 2090) ORDER BY stateType;")) {
            const std::string value = row.substr(row.find('=') + 1);
            line += " " + row.substr(0, row.find('=') + 1) + (value == zone ? "Z" : (value == self ? "C" : value));
        }
        line += " |";
        for (const std::string& row : texts("SELECT blockId || '@' || turn FROM GameBlockContact WHERE blockId != 4118 "
                                            "ORDER BY _id;")) {
            line += " " + row;
        }
        line += " |";
        const int turn = now();
        for (const std::string& row : texts("SELECT blockId || '@' || mapZoneId || '+' || (turn - " +
                                            std::to_string(turn) + ") FROM GameBlockZone ORDER BY _id;")) {
            line += " " + row;
        }
        return line;
    }

    int zoneId = -1;
};

TEST_F(ContactEntryTriggersTest, EachTriggerOpensOffersAndWritesWhatItsEraAndContactCallFor) {
    const struct {
        int era, type, rep, storyId;
        std::vector<int> flags;
        bool due;
        std::string written;
    } cases[] = {
        // The first era's guild contact of good standing: the first story
        // opens, its follow-up due at the contact, its sequel in 260 turns.
        {1, 5, 10, 0, {}, false, "0 -1 2001 | 0 | 2007=Z 2009=C | 2002@-1 | 2010@-1+260"},
        {1, 5, 10, 0, {2001}, false, "0 -1 -1 | 0 | | |"},
        {1, 5, 0, 0, {}, false, "0 -1 -1 | 0 | | |"},
        {2, 5, 10, 0, {}, false, "0 -1 -1 | 0 | | |"},
        // The plague's era: the doctors and the medical conditioners who
        // carry no story offer their blocks; the commanders offer missions,
        // even with a block due.
        {3, 18, 0, 0, {}, false, "1 8027 -1 | 0 | | |"},
        {3, 19, 0, 0, {}, false, "1 8026 -1 | 0 | | |"},
        {3, 19, 0, 6100, {}, false, "0 -1 -1 | 0 | | |"},
        {3, 40, 0, 0, {}, true, "1 -1 -1 | 2 | | |"},
        {3, 18, 0, 0, {}, true, "0 -1 -1 | 0 | | |"},
        {11, 40, 0, 0, {}, false, "1 -1 -1 | 2 | | |"},
        {11, 76, 0, 0, {}, false, "0 -1 -1 | 0 | | |"},
        // The underworld's goals, in any era, for a smuggler, a fence or a
        // broker who likes the captain, once only.
        {0, 8, 10, 0, {25}, false, "0 -1 2081 | 0 | 2082=Z 2083=C 2090=1 | 2082@-1 |"},
        {0, 1, 10, 0, {25}, false, "0 -1 2081 | 0 | 2082=Z 2083=C 2088=1 | 2082@-1 |"},
        {4, 28, 10, 0, {25}, false, "0 -1 2081 | 0 | 2082=Z 2083=C 2089=1 | 2082@-1 |"},
        {0, 8, 10, 0, {25, 2081}, false, "0 -1 -1 | 0 | | |"},
        {0, 8, 9, 0, {25}, false, "0 -1 -1 | 0 | | |"},
        {0, 8, 10, 0, {}, false, "0 -1 -1 | 0 | | |"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("era " + std::to_string(c.era) + ", type " + std::to_string(c.type));
        EXPECT_EQ(visit(c.era, c.type, c.rep, c.storyId, c.flags, c.due), c.written);
    }
}

}  // namespace
