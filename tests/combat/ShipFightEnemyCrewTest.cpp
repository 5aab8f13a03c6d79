// The enemy crew on a first showing of a ship fight: every member starts
// whole, at the health and morale its own character type allows, on the
// screen and in the save, so that a boarding meets defenders who can fight.
#include <string>

#include <gtest/gtest.h>

#include "tests/support/combat/CombatStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "game/opponents/KVOpponentShip.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVGameTypes.h"

namespace {

constexpr int kEnemyFaction = 2;

// Whom the enemy ship carries.
enum class Enemy { CopyOfOurCrew, EncounteredPirate };

// The name becomes the last part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct EnemyCase {
    const char* name;
    Enemy enemy;
};

const EnemyCase kEnemyCases[] = {
    {"CopyOfOurCrew", Enemy::CopyOfOurCrew},
    {"EncounteredPirate", Enemy::EncounteredPirate},
};

class ShipFightEnemyCrewTest : public ShipFightStage, public ::testing::WithParamInterface<EnemyCase> {
protected:
    // Builds the fight for the case and returns the enemy ship, or null when no pirate could be
    // created, which the test's first assertion catches.
    KVCombatShip* meet(Enemy enemy) {
        if (enemy == Enemy::CopyOfOurCrew) {
            return buildFight(-1);
        }
        // The seed makes the pirate's creation draw the same rolls on each run.
        setRandomSeed(1207);
        std::string captainName;
        const int pirate = KVOpponentShip::createCombatShip(map->getGameDb(), KVCaptainTypePirate, kEnemyFaction,
                                                            map->getEncounterLevel(), "", captainName, 0, 0);
        return pirate > 0 ? buildFightAgainst(pirate) : nullptr;
    }
};

TEST_P(ShipFightEnemyCrewTest, EveryEnemyMemberStartsAtItsMostHealthAndMorale) {
    ASSERT_NE(meet(GetParam().enemy), nullptr);
    // Read after the fight is built, so it holds what the first showing left in the save.
    engine::CCDictionary* saved = map->getGameDb()->readGameCharactersByShipDict(enemyShipId);
    engine::CCDictionary* crew = fight->getEnemyShip()->getCrew();
    // An empty crew would skip the loop and pass without checking anybody.
    ASSERT_GT(crew->count(), 1u);
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(crew, element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        SCOPED_TRACE(member->getDisplayName());
        // Without these two checks, a member with a maximum of 0 and a health of 0 would pass as
        // whole.
        EXPECT_GT(member->getMaxHealth(), 0);
        EXPECT_GT(member->getMaxSpirit(), 0);
        EXPECT_EQ(member->getHealth(), member->getMaxHealth());
        EXPECT_EQ(member->getSpirit(), member->getMaxSpirit());
        // The saved rows are keyed by character id, so each member is compared with its own row
        // whatever the order.
        auto* row = static_cast<KVEGameCharacterModel*>(saved->objectForIntKey(member->getGameCharacterId()));
        ASSERT_NE(row, nullptr);
        // The row is held against the maximum of the member on the screen, which ties the save and
        // the screen to the same number.
        EXPECT_EQ(row->getHealth(), member->getMaxHealth());
        EXPECT_EQ(row->getSpirit(), member->getMaxSpirit());
    }
}

INSTANTIATE_TEST_SUITE_P(Enemies, ShipFightEnemyCrewTest, ::testing::ValuesIn(kEnemyCases),
                         [](const ::testing::TestParamInfo<EnemyCase>& info) { return std::string(info.param.name); });

}  // namespace
