// A crew member's death and its neighbours on a launched captain's save:
// who is knocked out under each defeat mode, a member killed by a voyage
// step's wounds leaving the save and the ship's counters, the captain's
// death committed with the save before the core database marks the game
// over, what a story member's death starts, and the compartments and
// counters the upkeep keeps.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KVXCoreDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/map/LaunchedGameFixture.h"

namespace {

class CrewFatalityTest : public LaunchedGameFixture<> {
protected:
    void SetUp() override {
        LaunchedGameFixture<>::SetUp();
        // No survival roll saves anyone.
        map->getGameData()->setBaseDeathChance(-10000);
    }
    KVMapShipSprite* ship() { return map->getShipSprite(); }
    KVEGameCharacterModel* firstOfType(int crewType) {
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(ship()->getCrew(), element) {
            auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
            if (member->getCrewTypeId() == crewType) {
                return member;
            }
        }
        return nullptr;
    }
    // A member aboard in memory only, of that crew type.
    KVEGameCharacterModel* stranger(int id, int crewType) {
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        member->setGameCharacterId(id);
        member->setCrewTypeId(crewType);
        member->setDisplayName("Stranger");
        ship()->getCrew()->setObjectForIntKey(member, id);
        return member;
    }
};

}  // namespace

TEST_F(CrewFatalityTest, DefeatModeDecidesWhoIsOnlyKnockedOut) {
    struct Case {
        int defeatMode;
        int crewType;
        bool dies;
    };
    const Case cases[] = {{0, 1, false}, {0, 2, true},  {0, 3, true}, {1, 1, false}, {1, 2, false},
                          {1, 3, true},  {2, 2, false}, {2, 3, true}, {3, 1, false}, {3, 2, false}};
    int id = 90001;
    for (const Case& c : cases) {
        map->getGameData()->setDefeatMode(c.defeatMode);
        KVEGameCharacterModel* member = stranger(++id, c.crewType);
        member->retain();
        EXPECT_EQ(map->resolveCrewFatality(member), c.dies ? 1 : 0) << c.defeatMode << "/" << c.crewType;
        EXPECT_EQ(ship()->findCrewMember(id) == nullptr, c.dies) << c.defeatMode << "/" << c.crewType;
        if (!c.dies) {
            EXPECT_GE(member->getHealth(), member->getAttFortitude() + 6);
            EXPECT_LE(member->getHealth(), member->getAttFortitude() + 15);
        }
        member->release();
    }
    EXPECT_EQ(map->resolveCrewFatality(nullptr), 0);
}

// The wounds a voyage step queues kill a member: the save no longer holds
// it, the deaths are counted and logged, and the rebuilt counters forget it.
TEST_F(CrewFatalityTest, AMemberKilledInAVoyageStepLeavesTheSaveAndTheCounters) {
    KVEGameCharacterModel* member = firstOfType(3);
    if (member == nullptr) {
        member = firstOfType(2);
    }
    ASSERT_NE(member, nullptr);
    const int id = member->getGameCharacterId();
    member->getEffectSum()->setMoraleCode(0);
    member->setHealth(1);
    member->setSpirit(40);
    map->refreshShipJobs();
    ASSERT_GE(ship()->getCrewLowSpirit(), 1);
    const int crewBefore = static_cast<int>(ship()->getCrew()->count());
    // The dying member is the one the step's wounds strike.
    member->retain();
    engine::CCDictionary* others = engine::CCDictionary::create();
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship()->getCrew(), element) {
        if (element->getObject() != member) {
            others->setObjectForIntKey(element->getObject(), element->getIntKey());
        }
    }
    ship()->getCrew()->removeAllObjects();
    ship()->getCrew()->setObjectForIntKey(member, id);
    member->release();
    // Officers and crew alike can die.
    map->getGameData()->setDefeatMode(-1);
    map->woundRandomCrew(1, 5, false);

    EXPECT_EQ(ship()->findCrewMember(id), nullptr);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameCharacter WHERE gameCharacterId = " + std::to_string(id) + ";"), 0);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM Character WHERE _id = " + std::to_string(id) + ";"), 0);
    EXPECT_EQ(saved("SELECT scoreValue FROM GameScore WHERE scoreType = 5;"), 1);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM CaptainsLog WHERE entryTypeId = 2;"), 1);
    EXPECT_EQ(ship()->getCrewLowSpirit(), 0);
    EXPECT_EQ(ship()->getCrewUneasy(), 0);
    EXPECT_EQ(ship()->getCrewWounded(), 0);
    EXPECT_EQ(ship()->getShipJobSkills()->getMemberCount() + ship()->getOfficerSkills()->getMemberCount(), 0);
    ASSERT_FALSE(map->hudEntries.empty());
    EXPECT_EQ(map->hudEntries.back()->getEntryTypeId(), 6);

    // The others come back aboard; the rebuild counts them and not the dead.
    CCDICT_FOREACH(others, element) {
        ship()->getCrew()->setObjectForIntKey(element->getObject(), element->getIntKey());
    }
    map->rebuildShipJobs();
    EXPECT_EQ(ship()->getShipJobSkills()->getMemberCount() + ship()->getOfficerSkills()->getMemberCount(),
              crewBefore - 1);
    EXPECT_EQ(ship()->getCrewLowSpirit(), 0);
}

// The captain's death ends the game.
TEST_F(CrewFatalityTest, TheCaptainsDeathEndsTheGame) {
    KVEGameCharacterModel* captain = ship()->getCaptain();
    ASSERT_NE(captain, nullptr);
    map->getGameData()->setDefeatMode(2);
    captain->setHealth(0);
    const int commits = map->commits;
    EXPECT_EQ(map->resolveCrewFatality(captain), 1);
    EXPECT_EQ(ship()->getCaptain(), captain);
    EXPECT_EQ(captain->getStatus(), 5);
    EXPECT_GT(map->commits, commits);
    const std::vector<KVPendingMapAction> queued = map->takeQueuedActions();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].type, static_cast<int>(KVMapActionType::GameOver));
    EXPECT_EQ(saved("SELECT status FROM Character WHERE _id = 1;"), 5);
    EXPECT_EQ(map->getCoreDb()->readCoreData()->getStatus(), 1);
}

// The save's status and epitaph are committed before the core database
// marks the game over, so a game that stops right after still pairs a dead
// captain with a finished game.
TEST_F(CrewFatalityTest, KillingTheCaptainCommitsTheSaveBeforeTheCore) {
    EXPECT_EQ(map->getCoreDb()->readCoreData()->getStatus(), 0);
    map->killCaptain("Lost in the void.");
    // The game stops before its next commit.
    map->getGameDb()->rollbackTransaction();
    EXPECT_EQ(saved("SELECT status FROM Character WHERE _id = 1;"), 5);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM CaptainsLog WHERE entryTypeId = 3 AND logEntry = 'Lost in the void.';"), 1);
    EXPECT_EQ(map->getCoreDb()->readCoreData()->getStatus(), 1);
}

TEST_F(CrewFatalityTest, CompartmentsTurnAt60) {
    engine::CCArray* compartments = ship()->getCompartments();
    ASSERT_GT(compartments->count(), 0u);
    auto* first = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(0));
    engine::CCArray* one = engine::CCArray::create();
    one->addObject(first);
    ship()->setCompartments(one);
    struct Case {
        int start;
        int amount;
        bool repair;
        int after;
        bool result;
    };
    const Case cases[] = {{50, 10, false, 60, false}, {50, 11, false, 61, true}, {95, 10, false, 100, true},
                          {65, 5, true, 60, false},   {61, 2, true, 59, true},   {3, 5, true, 0, true}};
    for (const Case& c : cases) {
        first->setComponentDamage(c.start);
        const bool result = c.repair ? map->repairCompartment(c.amount) : map->damageCompartment(c.amount);
        EXPECT_EQ(result, c.result) << c.start << (c.repair ? " - " : " + ") << c.amount;
        EXPECT_EQ(first->getComponentDamage(), c.after);
        EXPECT_EQ(committed("SELECT componentDamage FROM ShipDeckCompartment WHERE _id = " +
                            std::to_string(first->getId()) + ";"),
                  c.after);
    }
    EXPECT_EQ(map->findCompartment(first->getId()), first);
    EXPECT_EQ(map->findCompartment(-5), nullptr);
    ship()->setCompartments(engine::CCArray::create());
    EXPECT_FALSE(map->damageCompartment(10));
    EXPECT_FALSE(map->repairCompartment(10));
}

TEST_F(CrewFatalityTest, TheRecountsPlaceSpiritAtTheirLimits) {
    engine::CCDictionary* crew = ship()->getCrew();
    const int spirits[] = {50, 70, 71};
    int i = 0;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(crew, element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        member->setSpirit(i < 3 ? spirits[i] : 100);
        member->setHealth(100);
        ++i;
    }
    ASSERT_GE(i, 3);
    map->refreshShipJobs();
    EXPECT_EQ(ship()->getCrewLowSpirit(), 1);
    EXPECT_EQ(ship()->getCrewUneasy(), 2);
    map->rebuildShipJobs();
    EXPECT_EQ(ship()->getCrewLowSpirit(), 1);
    EXPECT_EQ(ship()->getCrewUneasy(), 2);
}

// What a story crew member's death starts, by the member's story id: the
// blocks planted due at once at any region and zone, the state it marks, and
// whether the death plays a scene of its own (1) in place of the common one.
TEST_F(CrewFatalityTest, AStoryMembersDeathStartsWhatTheirStoryIdSays) {
    struct Case {
        int storyId;
        int returned;
        int block;  // planted due at once at any region and zone; 0 none
        int state;  // set; 0 none
    };
    const Case cases[] = {{6201, 1, 6230, 0}, {5000, 0, 5207, 5200}, {2024, 0, 0, 10013}, {4242, 0, 0, 0}};
    int id = 91001;
    for (const Case& c : cases) {
        changeSave(
            "DELETE FROM GameBlock; DELETE FROM GameBlockZone; DELETE FROM GameState WHERE stateType IN (5200, "
            "10013);");
        KVEGameCharacterModel* member = stranger(++id, 3);
        member->setStoryCharacterId(c.storyId);
        EXPECT_EQ(map->applyBlockCode(member), c.returned) << c.storyId;
        const std::string block = std::to_string(c.block);
        EXPECT_EQ(committed("SELECT count(*) FROM GameBlock WHERE regionId = -1 AND turn = 0 AND blockId = " + block),
                  c.block != 0 ? 1 : 0)
            << c.storyId;
        EXPECT_EQ(
            committed("SELECT count(*) FROM GameBlockZone WHERE mapZoneId = -1 AND turn = 0 AND blockId = " + block),
            c.block != 0 ? 1 : 0)
            << c.storyId;
        EXPECT_EQ(committed("SELECT count(*) FROM GameBlock"), c.block != 0 ? 1 : 0) << c.storyId;
        EXPECT_EQ(committed("SELECT count(*) FROM GameState WHERE stateType IN (5200, 10013)"), c.state != 0 ? 1 : 0)
            << c.storyId;
        if (c.state != 0) {
            EXPECT_EQ(committed("SELECT stateStatus FROM GameState WHERE stateType = " + std::to_string(c.state)), 1)
                << c.storyId;
        }
    }
}
