// Meeting a xeno ship, on its rule alone over a small save: who it touches,
// how many of the crew it shakes, what the crew's traits add to the morale
// row, and that the fight's row remembers the meeting so that it happens
// once an encounter.
#include <string>

#include <gtest/gtest.h>

#include "game/combat/KVShipOutcomeSetup.h"
#include "game/combat/KVXenoArrival.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVTraitIds.h"
#include "models/RowText.h"
#include "tests/support/combat/RecordedReports.h"
#include "tests/support/combat/SmallResultSave.h"

namespace {

constexpr int kXenoFaction = 50;
constexpr int kUnresolved = 1;
constexpr int kOurShip = 1;
constexpr int kOtherShip = 2;

// Our crew as the rule asks after it: its size, and every change of
// morale the rule asks for, a line each. A crew's loss is answered as the
// whole amount from each member asked.
class XenoCrewGame : public StandInGame {
public:
    int ourShipId() override { return kOurShip; }
    int crewCount() override { return crewSize; }
    int loseCrewMorale(int amount, int count) override {
        asked += rowFormat("%d crew lose %d\n", count, amount);
        return amount * count;
    }
    void loseCrewSpirit(int characterId, int amount) override {
        asked += rowFormat("member %d loses %d\n", characterId, amount);
    }
    void raiseCrewSpirit(int characterId, int amount, bool) override {
        asked += rowFormat("member %d gains %d\n", characterId, amount);
    }
    int crewSize = 3;
    std::string asked;
};

class XenoArrivalTest : public SmallResultSave {
protected:
    // A waiting encounter with a ship of the faction, captained as aiType.
    KVShipOutcomeSetup encounter(int faction, int aiType) {
        KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
        pending->setCombatState(kUnresolved);
        pending->setCombatFactionId(faction);
        pending->setAiType(aiType);
        pending->setId(static_cast<int>(save.insertGameCombatPending(pending)));
        EXPECT_GE(pending->getId(), 1);
        KVShipOutcomeSetup setup;
        setup.context = context();
        setup.pending = pending;
        setup.enemyFactionId = faction;
        setup.game = &crew;
        setup.reports = &reports;
        return setup;
    }
    // A member of the ship with the trait.
    int addTraitHolder(int shipId, int trait) {
        const int member = addCrewMember(shipId, "Holder");
        KVEGameCharacterTraitModel* row = KVEGameCharacterTraitModel::create();
        row->setGameCharacterId(member);
        row->setTraitId(trait);
        row->setCharacterKnows(1);
        EXPECT_GE(save.insertGameCharacterTrait(row), 1);
        return member;
    }
    XenoCrewGame crew;
    RecordedReports reports;
};

}  // namespace

TEST_F(XenoArrivalTest, OnlyAXenoShipShakesTheCrew) {
    addTraitHolder(kOurShip, KVTraitIds::kXenophobic);
    KVShipOutcomeSetup pirates = encounter(2, 1);
    EXPECT_FALSE(KVXenoArrival(pirates).isDue());
    EXPECT_FALSE(KVXenoArrival(pirates).applyOnce());
    EXPECT_EQ(reports.rows, "");
    EXPECT_EQ(crew.asked, "");
}

// The xeno shakes as many of the crew as it draws, never more than are
// aboard, and the row tells the loss the game answers.
TEST_F(XenoArrivalTest, TheCrewMeetsTheXenoOnceAnEncounter) {
    struct Case {
        const char* name;
        int crewSize;
        const char* asked;
        const char* rows;
    };
    const Case cases[] = {
        {"a small crew", 3, "3 crew lose 12\n",
         "Crew Morale: Encountering terrifying xeno in the void shakes any spacer to the core. 3 crew lost Morale, 36 "
         "in all. \n"},
        {"a large crew", 20, "7 crew lose 12\n",
         "Crew Morale: Encountering terrifying xeno in the void shakes any spacer to the core. 7 crew lost Morale, 84 "
         "in all. \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        crew.crewSize = c.crewSize;
        crew.asked.clear();
        reports.rows.clear();
        KVShipOutcomeSetup xeno = encounter(kXenoFaction, kXenoFaction);
        setRandomSeed(11);
        ASSERT_TRUE(KVXenoArrival(xeno).applyOnce());
        EXPECT_EQ(crew.asked, c.asked);
        EXPECT_EQ(reports.rows, c.rows);
        // The row read again from the save remembers the meeting.
        xeno.pending = save.readGameCombatPending(xeno.pending->getId());
        ASSERT_NE(xeno.pending, nullptr);
        EXPECT_FALSE(KVXenoArrival(xeno).isDue());
        crew.asked.clear();
        reports.rows.clear();
        EXPECT_FALSE(KVXenoArrival(xeno).applyOnce());
        EXPECT_EQ(reports.rows, "");
        EXPECT_EQ(crew.asked, "");
    }
}

// Each holder of a xeno trait aboard our ship is shaken or heartened; a
// holder on another ship is not.
TEST_F(XenoArrivalTest, TheCrewsTraitsAreToldOnTheMoraleRow) {
    struct TraitCase {
        const char* name;
        std::initializer_list<int> traits;
        const char* shifts;  // the members' shifts asked, before the crew's loss
        const char* note;
    };
    const TraitCase cases[] = {
        {"one xenophobe", {KVTraitIds::kXenophobic}, "member 102 loses 6\n", "1 Xenophobic crew has lost 6 Morale. \n"},
        {"two xenophobes",
         {KVTraitIds::kXenophobic, KVTraitIds::kXenophobic},
         "member 104 loses 6\nmember 105 loses 6\n",
         "2 Xenophobic crew have lost 6 Morale. \n"},
        {"a xenophobe and an admirer",
         {KVTraitIds::kXenophobic, KVTraitIds::kXenoFascinated},
         "member 107 loses 6\nmember 108 gains 6\n",
         "1 Xenophobic crew has lost 6 Morale. 1 Other Fascinated crew has gained 6 Morale.\n"},
    };
    for (const TraitCase& c : cases) {
        SCOPED_TRACE(c.name);
        changeSave("DELETE FROM GameCharacterTrait;");
        addTraitHolder(kOtherShip, KVTraitIds::kXenophobic);
        for (int trait : c.traits) {
            addTraitHolder(kOurShip, trait);
        }
        crew.asked.clear();
        reports.rows.clear();
        KVShipOutcomeSetup xeno = encounter(kXenoFaction, kXenoFaction);
        ASSERT_TRUE(KVXenoArrival(xeno).applyOnce());
        EXPECT_EQ(crew.asked.substr(0, std::string(c.shifts).size()), c.shifts) << crew.asked;
        const std::string& rows = reports.rows;
        const std::string note = c.note;
        ASSERT_GE(rows.size(), note.size()) << rows;
        EXPECT_EQ(rows.compare(rows.size() - note.size(), note.size(), note), 0) << rows;
    }
}
