/*
 * Checks how effects on crew, ships and small craft are stored, aged, read back and deleted in the
 * save, and how a member's traits bring effects of their own. Each test starts with galaxy 1
 * installed, the save open and a transaction begun. The put helpers write rows, and the tests then
 * compare both the row counts that the calls return and what the read methods give back. Raw SQL
 * goes to the save file from outside the open save object, so the transaction has to be committed
 * around it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "KWGGameDbFixture.h"
#include "db/KVEDbKeys.h"
#include "engine/CCArray.h"
#include "models/KVECharacterEffectModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameShipEffectModel.h"
#include "models/KVEGameSmallCraftEffectModel.h"
#include "models/KVEShipEffectModel.h"

namespace {

// Catalogue rows of the tests' sample game data: crew effects 5 and 6 are of
// category 2, 1301 of category 3, 1501 (granted by trait 2) of category 6;
// ship effect 23 is of category 1, 16 of category 2.
const int kCrewEffectA = 5;
const int kCrewEffectB = 6;
const int kCrewEffectOther = 1301;
const int kTraitEffect = 1501;
const int kDurableTrait = 2;
const int kShipCategory1 = 23;
const int kShipCategory2 = 16;

// Effect has to be the real class of the array's elements, since static_cast checks nothing.
// Sorting keeps the comparisons free of the order in which rows are read; an empty array gives an
// empty vector.
template <class Effect>
std::vector<int> turnsLeft(engine::CCArray* effects) {
    std::vector<int> turns;
    for (unsigned i = 0; i < effects->count(); ++i) {
        turns.push_back(static_cast<Effect*>(effects->objectAtIndex(i))->getActiveTurns());
    }
    std::sort(turns.begin(), turns.end());
    return turns;
}

class KWGGameDbEffectsTest : public KWGGameDbFixture {
protected:
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        // The galaxy file has to be in place before the save is opened.
        installReadyGalaxy();
        game.open(1, 1);
        game.beginTransaction();
    }

    // Passes on the result of the replace: -1 when the member did not have this effect, 1 when an
    // existing row was renewed.
    int putOnCrew(int gameCharacterId, int effectId, int turns) {
        KVECharacterEffectModel* effect = KVECharacterEffectModel::create();
        effect->setGameCharacterId(gameCharacterId);
        // On this stored model the effect type is the catalogue id, such as 5. On the model read
        // back, getId gives that 5 and getEffectType gives its category, 2.
        effect->setEffectType(effectId);
        effect->setActiveTurns(turns);
        return game.replaceCharacterEffect(effect);
    }
    // Inserts instead of replacing, so the same effect put twice on one ship makes two rows.
    void putOnShip(int gameShipId, int effectId, int turns) {
        KVEGameShipEffectModel* effect = KVEGameShipEffectModel::create();
        effect->setGameShipId(gameShipId);
        effect->setEffectType(effectId);
        effect->setActiveTurns(turns);
        game.insertGameShipEffect(effect);
    }
    void putOnCraft(int gameSmallCraftId, int effectId, int turns) {
        KVEGameSmallCraftEffectModel* effect = KVEGameSmallCraftEffectModel::create();
        effect->setGameSmallCraftId(gameSmallCraftId);
        effect->setEffectType(effectId);
        effect->setActiveTurns(turns);
        game.insertGameSmallCraftEffect(effect);
    }
    // Rows that no query method of the save writes, put in as stored.
    void storeRaw(const std::string& sql) {
        // Committing first lets the other connection see the rows written so far and keeps it from
        // meeting a locked file; the new transaction puts the test back in the state SetUp left.
        game.commitTransaction();
        runSql(savePath(1), KVEDbKeys::save(), sql);
        game.beginTransaction();
    }
};

TEST_F(KWGGameDbEffectsTest, RenewingACrewEffectKeepsOneRowWithTheNewTurns) {
    EXPECT_EQ(game.readCharacterEffects(40)->count(), 0u);
    EXPECT_EQ(putOnCrew(40, kCrewEffectA, 2), -1);
    // Renewal sets the turns and does not add them up: 2 and then 5 leaves 5, not 7.
    EXPECT_EQ(putOnCrew(40, kCrewEffectA, 5), 1);
    EXPECT_EQ(putOnCrew(41, kCrewEffectA, 3), -1);  // another member's is not a renewal

    engine::CCArray* effects = game.readCharacterEffects(40);
    ASSERT_EQ(effects->count(), 1u);
    auto* effect = static_cast<KVEEffectModel*>(effects->objectAtIndex(0));
    EXPECT_EQ(effect->getId(), kCrewEffectA);
    EXPECT_EQ(effect->getEffectType(), 2);
    EXPECT_EQ(effect->getActiveTurns(), 5);
    // The helper never sets a name, so a name found here comes from the catalogue.
    EXPECT_FALSE(effect->getEffectName().empty());
}

TEST_F(KWGGameDbEffectsTest, CrewEffectsLeaveByCategoryOrByEffect) {
    putOnCrew(40, kCrewEffectA, 3);
    putOnCrew(40, kCrewEffectB, 3);
    putOnCrew(40, kCrewEffectOther, 3);
    putOnCrew(41, kCrewEffectA, 3);
    // The second argument is a category, so 2 takes effects 5 and 6 of member 40 together and
    // leaves 1301. Member 41's effect 5 stays, although it is of the same category.
    EXPECT_EQ(game.deleteCharacterEffectsByEffectType(40, 2), 2);
    EXPECT_EQ(game.readCharacterEffects(40)->count(), 1u);
    EXPECT_EQ(game.readCharacterEffects(41)->count(), 1u);
    EXPECT_EQ(game.deleteCharacterEffectOfType(40, kCrewEffectOther), 1);
    EXPECT_EQ(game.deleteCharacterEffectOfType(40, kCrewEffectOther), 0);
    // Without arguments the delete covers all members; only member 41's row is left by now, hence
    // 1.
    EXPECT_EQ(game.deleteCharacterEffect(), 1);
    EXPECT_EQ(game.readCharacterEffects(41)->count(), 0u);
}

TEST_F(KWGGameDbEffectsTest, AnEffectOfNTurnsRunsOutAtTheNthAgeing) {
    putOnCrew(40, kCrewEffectA, 1);
    putOnCrew(40, kCrewEffectB, 3);
    putOnCrew(41, kCrewEffectA, 2);
    // The result adds the rows aged to the rows removed. Turns 1, 3 and 2 become 0, 2 and 1: three
    // rows aged, and the one at 0 removed, makes 4.
    EXPECT_EQ(game.purgeCharacterEffects(1), 3 + 1);
    EXPECT_EQ(turnsLeft<KVEEffectModel>(game.readCharacterEffects(40)), (std::vector<int>{2}));
    EXPECT_EQ(game.purgeCharacterEffects(0), 2);  // ageing by nothing removes nothing new
    // The two remaining rows go from 2 and 1 to 1 and 0, so one more is removed; the last ageing
    // then takes the final row from 1 to 0.
    EXPECT_EQ(game.purgeCharacterEffects(1), 2 + 1);
    EXPECT_EQ(game.purgeCharacterEffects(1), 1 + 1);
    EXPECT_EQ(game.readCharacterEffects(40)->count(), 0u);
    // The call that aged by 0 is counted like the others.
    EXPECT_EQ(game.callCount("purgeCharacterEffects"), 4);
}

TEST_F(KWGGameDbEffectsTest, ShipAndCraftEffectsAgeTogetherAtTheTurnBoundary) {
    putOnShip(7, kShipCategory1, 1);
    putOnShip(7, kShipCategory2, 2);
    putOnShip(8, kShipCategory1, 5);
    // Three rows aged and one removed: ship 7 loses the effect that had 1 turn, while the others
    // go from 2 to 1 and from 5 to 4.
    EXPECT_EQ(game.purgeShipEffects(1), 4);
    EXPECT_EQ(turnsLeft<KVEShipEffectModel>(game.readShipEffects(7)), (std::vector<int>{1}));
    EXPECT_EQ(turnsLeft<KVEShipEffectModel>(game.readShipEffects(8)), (std::vector<int>{4}));

    putOnCraft(3, kShipCategory1, 1);
    putOnCraft(4, kShipCategory2, 2);
    // Two ship rows are still stored, yet the result counts craft rows alone: two aged and one
    // removed.
    EXPECT_EQ(game.purgeSmallCraftEffects(1), 3);
    EXPECT_EQ(game.readSmallCraftEffects(3)->count(), 0u);
    engine::CCArray* craft4 = game.readSmallCraftEffects(4);
    ASSERT_EQ(craft4->count(), 1u);
    auto* effect = static_cast<KVEShipEffectModel*>(craft4->objectAtIndex(0));
    EXPECT_EQ(effect->getId(), kShipCategory2);
    EXPECT_EQ(effect->getActiveTurns(), 1);
}

TEST_F(KWGGameDbEffectsTest, ShipAndCraftEffectsLeaveByCategoryOnlyFromTheirBearer) {
    putOnShip(7, kShipCategory1, 4);
    putOnShip(7, kShipCategory1, 4);
    putOnShip(7, kShipCategory2, 4);
    putOnShip(8, kShipCategory1, 4);
    EXPECT_EQ(game.readShipEffects(7)->count(), 3u);  // the same effect twice reads twice
    // Both copies of effect 23 go in one call, as the delete works by category and not by single
    // row.
    EXPECT_EQ(game.deleteGameShipEffectByEffectType(7, 1), 2);
    EXPECT_EQ(game.readShipEffects(7)->count(), 1u);
    EXPECT_EQ(game.readShipEffects(8)->count(), 1u);

    putOnCraft(3, kShipCategory1, 4);
    putOnCraft(3, kShipCategory2, 4);
    putOnCraft(4, kShipCategory1, 4);
    EXPECT_EQ(game.deleteGameSmallCraftEffectByEffectType(3, 1), 1);
    EXPECT_EQ(game.readSmallCraftEffects(3)->count(), 1u);
    EXPECT_EQ(game.readSmallCraftEffects(4)->count(), 1u);
    // With an id the delete clears what is left on that craft, here effect 16; without one it
    // clears the craft effects of all bearers, here craft 4's single row.
    EXPECT_EQ(game.deleteGameSmallCraftEffect(3), 1);
    EXPECT_EQ(game.deleteGameSmallCraftEffect(), 1);

    // Two rows are left at this point: effect 16 on ship 7 and effect 23 on ship 8.
    EXPECT_EQ(game.deleteGameShipEffect(), 2);
    // Built by hand because putOnShip does not return the row id, which the delete by id needs.
    KVEGameShipEffectModel* row = KVEGameShipEffectModel::create();
    row->setGameShipId(9);
    row->setEffectType(kShipCategory2);
    row->setActiveTurns(1);
    const int64_t id = game.insertGameShipEffect(row);
    EXPECT_EQ(game.deleteGameShipEffectById(static_cast<int>(id)), 1);
    EXPECT_EQ(game.deleteGameShipEffectById(static_cast<int>(id)), 0);
}

TEST_F(KWGGameDbEffectsTest, TraitEffectsFollowTheMembersTraits) {
    EXPECT_EQ(game.readTraitEffects(40)->count(), 0u);
    // Member 40 gets trait 2 as not yet known and trait 1 as known, so the two reads below can be
    // told apart.
    storeRaw("INSERT INTO GameCharacterTrait (gameCharacterId, traitId, characterKnows, optionId) VALUES (40, " +
             std::to_string(kDurableTrait) + ", 0, 0), (40, 1, 1, 0);");
    engine::CCArray* effects = game.readTraitEffects(40);
    ASSERT_EQ(effects->count(), 1u);  // trait 1 grants no effect
    auto* effect = static_cast<KVEEffectModel*>(effects->objectAtIndex(0));
    EXPECT_EQ(effect->getId(), kTraitEffect);
    // The trait row carries no turns, so the effect reads 0 although it is in force.
    EXPECT_EQ(effect->getActiveTurns(), 0);
    // Trait 2 is still unknown, and trait 1, though known, grants nothing, so the known list is
    // empty.
    EXPECT_EQ(game.readTraitEffectsKnown(40)->count(), 0u);

    storeRaw("UPDATE GameCharacterTrait SET characterKnows = 1 WHERE gameCharacterId = 40;");
    EXPECT_EQ(game.readTraitEffectsKnown(40)->count(), 1u);
}

}  // namespace
