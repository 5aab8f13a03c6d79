// The crew's talents on the victory screen: one row per talent type with
// the count of its holders, a talent that finds nothing keeps its cooldown
// free, and what a talent repairs is in the save.
#include <string>

#include <gtest/gtest.h>

#include "ShipOutcomeStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEGameTalentModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

constexpr int kPatchTheHull = 178;  // repairs one damaged component
constexpr int kVictorsPatch = 741;  // repairs the hull

class VictoryTalentsTest : public ShipOutcomeStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openOutcomeGame(1600, 980, nullptr));
        // A fixed seed gives the talents the same draws in every run.
        setRandomSeed(9);
    }
    // Written straight to the save, at level 1. Both tests do this before openResult(), so the
    // talent is there when the screen builds its rows.
    void giveTalent(KVEGameCharacterModel* member, int talentType) {
        KVEGameTalentModel* talent = KVEGameTalentModel::create();
        talent->setGameCharacterId(member->getId());
        talent->setTalentType(talentType);
        talent->setTalentLevel(1);
        map->getGameDb()->insertGameTalent(talent);
    }
    // The index counts the keys of the crew's dictionary and is not a character's id; it must be
    // below the crew's size.
    KVEGameCharacterModel* member(int i) {
        engine::CCArray* keys = map->getShipSprite()->getCrew()->allKeys();
        return static_cast<KVEGameCharacterModel*>(map->getShipSprite()->getCrew()->objectForIntKey(
            static_cast<engine::CCInteger*>(keys->objectAtIndex(static_cast<unsigned int>(i)))->getValue()));
    }
};

TEST_F(VictoryTalentsTest, AHullRepairIsWrittenToTheSave) {
    KVEGameShipModel* ship = map->getShipSprite()->getShip();
    // The hull is set on the model and then saved, so that the ship in memory and the save agree
    // when the screen opens.
    ship->setHull(ship->getHullMax() - 300);
    map->getGameDb()->updateGameShipCombat(ship);
    giveTalent(member(0), kVictorsPatch);
    openResult(2, 2);
    auto* screen = shown<KVCombatResolutionVictory>();
    ASSERT_NE(screen, nullptr);
    const int skill = member(0)->getSkillByKey("SKILLS_REPAIR");
    // Ten hull points for each point of the larger of 20 and twice the repair skill, never past
    // the full hull. A skill of 5 gives 200 and leaves the ship 100 short; a skill of 12 gives
    // 240; from 15 on the 300 missing are all restored.
    const int expected = std::min(ship->getHullMax() - 300 + 10 * std::max(20, 2 * skill), ship->getHullMax());
    ASSERT_TRUE(useTalentRow(screen, "Victor's Patch"));
    EXPECT_EQ(committed(rowFormat("SELECT hull FROM GameShip WHERE _id = %d;", ourShipId())), expected);
    EXPECT_NE(rowTitled(screen, "Hull Repaired"), nullptr);
    EXPECT_EQ(rowTitled(screen, "Victor's Patch"), nullptr) << "its cooldown has started";
}

TEST_F(VictoryTalentsTest, ATalentThatFindsNothingStaysAndOneThatWorksWaits) {
    giveTalent(member(0), kPatchTheHull);
    giveTalent(member(1), kPatchTheHull);
    // Each component is mended both in memory and in the save, so that the first use finds nothing
    // to repair.
    engine::CCArray* compartments = map->getShipSprite()->getCompartments();
    for (unsigned int i = 0; i < compartments->count(); ++i) {
        auto* each = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        each->setComponentDamage(0);
        map->getGameDb()->updateShipDeckCompartmentDamage(each->getId(), 0);
    }
    openResult(2, 2);
    auto* screen = shown<KVCombatResolutionVictory>();
    ASSERT_NE(screen, nullptr);
    KVEGenericTableItem* row = rowTitled(screen, "Patch the Hull");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getCount(), 2) << "one row for both holders";
    // The use succeeds as a tap, but the talent only reports that there was nothing to do. Its row
    // must be looked up again afterwards.
    ASSERT_TRUE(useTalentRow(screen, "Patch the Hull"));
    EXPECT_NE(rowTitled(screen, "No Component Repairs Needed"), nullptr);
    ASSERT_NE(rowTitled(screen, "Patch the Hull"), nullptr) << "nothing to do: the talent stays ready";

    auto* compartment =
        static_cast<KVEShipDeckCompartmentModel*>(map->getShipSprite()->getCompartments()->objectAtIndex(0));
    // Damaged while the screen is open, so the second use has to see the present state and not the
    // one the screen opened with.
    compartment->setComponentDamage(40);
    map->getGameDb()->updateShipDeckCompartmentDamage(compartment->getId(), 40);
    ASSERT_TRUE(useTalentRow(screen, "Patch the Hull"));
    EXPECT_NE(rowTitled(screen, "Components Repaired"), nullptr);
    // Only a fall below 40 is asked for, as the size of the repair is not this test's matter.
    EXPECT_LT(
        committed(rowFormat("SELECT componentDamage FROM ShipDeckCompartment WHERE _id = %d;", compartment->getId())),
        40);
    KVEGenericTableItem* after = rowTitled(screen, "Patch the Hull");
    ASSERT_NE(after, nullptr) << "the other holder's talent is still ready";
    // One of the two holders is now on cooldown, so the shared row's count falls from 2 to 1.
    EXPECT_EQ(after->getCount(), 1);
}

}  // namespace
