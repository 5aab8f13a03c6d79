// Meeting a xeno ship, on its rule alone over a launched captain's game: who
// it touches, what the crew's traits add to the morale row, and that the
// fight's row remembers the meeting so that it happens once an encounter.
#include <string>

#include <gtest/gtest.h>

#include "WonFightFixture.h"
#include "game/combat/KVXenoArrival.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVTraitIds.h"
#include "models/RowText.h"

namespace {

constexpr int kXenoFaction = 50;
constexpr int kUnresolved = 1;

class XenoArrivalTest : public WonFightFixture {
protected:
    // A waiting encounter with a ship of the faction, captained as aiType.
    KVShipOutcomeSetup encounter(int faction, int aiType) {
        int enemyShipId = 0;
        const int pendingId = addShipFight(faction, aiType, kUnresolved, enemyShipId);
        KVShipOutcomeSetup setup;
        fillOutcomeSetup(setup, pendingId, faction);
        return setup;
    }
    int crewMorale() {
        return committed(
            rowFormat("SELECT SUM(Character.spirit) FROM Character INNER JOIN GameCharacter ON "
                      "GameCharacter.gameCharacterId = Character._id WHERE GameCharacter.gameShipId = %d;",
                      game->ourShipId()));
    }
    // Gives the ship's first crew members the traits, one each.
    void giveTraits(std::initializer_list<int> traits) {
        int offset = 0;
        for (int trait : traits) {
            changeSave(
                rowFormat("INSERT INTO GameCharacterTrait (gameCharacterId, traitId, characterKnows, optionId) "
                          "SELECT gameCharacterId, %d, 1, 0 FROM GameCharacter WHERE gameShipId = %d "
                          "ORDER BY _id LIMIT 1 OFFSET %d;",
                          trait, game->ourShipId(), offset++));
        }
    }
};

TEST_F(XenoArrivalTest, OnlyAXenoShipShakesTheCrew) {
    KVShipOutcomeSetup pirates = encounter(2, 1);
    const int before = crewMorale();
    EXPECT_FALSE(KVXenoArrival(pirates).isDue());
    EXPECT_FALSE(KVXenoArrival(pirates).applyOnce());
    EXPECT_EQ(reports.rows, "");
    EXPECT_EQ(crewMorale(), before);
}

TEST_F(XenoArrivalTest, TheCrewMeetsTheXenoOnceAnEncounter) {
    KVShipOutcomeSetup xeno = encounter(kXenoFaction, kXenoFaction);
    const int before = crewMorale();
    setRandomSeed(11);
    ASSERT_TRUE(KVXenoArrival(xeno).applyOnce());
    const int shaken = crewMorale();
    EXPECT_LT(shaken, before);
    EXPECT_EQ(reports.rows.rfind("Crew Morale: Encountering terrifying xeno in the void", 0), 0u) << reports.rows;
    // The row read again from the save remembers the meeting.
    xeno.pending = map->getGameDb()->readGameCombatPending(xeno.pending->getId());
    EXPECT_FALSE(KVXenoArrival(xeno).isDue());
    reports.rows.clear();
    EXPECT_FALSE(KVXenoArrival(xeno).applyOnce());
    EXPECT_EQ(reports.rows, "");
    EXPECT_EQ(crewMorale(), shaken);
}

struct TraitCase {
    const char* name;
    std::initializer_list<int> traits;
    const char* note;
};

TEST_F(XenoArrivalTest, TheCrewsTraitsAreToldOnTheMoraleRow) {
    const TraitCase cases[] = {
        {"one xenophobe", {KVTraitIds::kXenophobic}, "1 Xenophobic crew has lost 6 Morale. \n"},
        {"two xenophobes",
         {KVTraitIds::kXenophobic, KVTraitIds::kXenophobic},
         "2 Xenophobic crew have lost 6 Morale. \n"},
        {"a xenophobe and an admirer",
         {KVTraitIds::kXenophobic, KVTraitIds::kXenoFascinated},
         "1 Xenophobic crew has lost 6 Morale. 1 Other Fascinated crew has gained 6 Morale.\n"},
    };
    for (const TraitCase& c : cases) {
        SCOPED_TRACE(c.name);
        changeSave(rowFormat("DELETE FROM GameCharacterTrait WHERE traitId IN (%d, %d);", KVTraitIds::kXenophobic,
                             KVTraitIds::kXenoFascinated));
        giveTraits(c.traits);
        reports.rows.clear();
        KVShipOutcomeSetup xeno = encounter(kXenoFaction, kXenoFaction);
        ASSERT_TRUE(KVXenoArrival(xeno).applyOnce());
        const std::string& rows = reports.rows;
        const std::string note = c.note;
        EXPECT_EQ(rows.compare(rows.size() - note.size(), note.size(), note), 0) << rows;
    }
}

}  // namespace
