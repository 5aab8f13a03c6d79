// Crew trait changes on a launched captain's save: the pool the event and
// the member's traits leave, the known and hidden forms of a new trait, the
// five-trait limit that draws nothing, and what a new trait writes.
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "tests/support/map/LaunchedGameFixture.h"

namespace {

class CrewTraitChangesTest : public LaunchedGameFixture<> {
protected:
    KVEGameCharacterModel* memberOfType(bool captain) {
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
            auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
            if ((member->getCrewTypeId() == 1) == captain) {
                return member;
            }
        }
        return nullptr;
    }
    // The member holds exactly these traits, in memory and in the save.
    void holds(KVEGameCharacterModel* member, std::initializer_list<int> traits) {
        changeSave("DELETE FROM GameCharacterTrait WHERE gameCharacterId = " +
                   std::to_string(member->getGameCharacterId()) + ";");
        engine::CCArray* list = engine::CCArray::create();
        for (int trait : traits) {
            KVEGameCharacterTraitModel* row = KVEGameCharacterTraitModel::create();
            row->setId(-1);
            row->setGameCharacterId(member->getGameCharacterId());
            row->setTraitId(trait);
            list->addObject(row);
        }
        member->setTraits(list);
    }
    int knows(const KVEGameCharacterModel* member, int trait) {
        return committed("SELECT characterKnows FROM GameCharacterTrait WHERE gameCharacterId = " +
                         std::to_string(member->getGameCharacterId()) + " AND traitId = " + std::to_string(trait) +
                         ";");
    }
};

}  // namespace

// Exposure to contagion offers "Pox Infected" and "Hypochondriac"; a pox
// survivor cannot be infected again, so only the second can come. It is
// hidden for a mysterious member, but never for the captain.
TEST_F(CrewTraitChangesTest, APoxSurvivorCanOnlyBecomeAHypochondriac) {
    struct Case {
        bool captain;
        bool mysterious;
        int knows;
        const char* logged;
    };
    const Case cases[] = {
        {false, false, 1, " has been too close to contagions and gained a new Trait: Hypochondriac."},
        {false, true, 0, " gained mysterious new Trait."},
        {true, true, 1, " has been too close to contagions and gained a new Trait: Hypochondriac."},
    };
    for (const Case& c : cases) {
        KVEGameCharacterModel* member = memberOfType(c.captain);
        ASSERT_NE(member, nullptr);
        if (c.mysterious) {
            holds(member, {182, 50});
        } else {
            holds(member, {182});
        }
        for (int seed : {1, 2, 3}) {
            setRandomSeed(seed);
            changeSave("DELETE FROM GameCharacterTrait WHERE traitId = 195;");
            ASSERT_TRUE(map->checkCrewTraits(member, 100, 0)) << seed;
            EXPECT_EQ(knows(member, 195), c.knows);
            EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCharacterTrait WHERE traitId = 180;"), 0);
            member->setTraits(nullptr);
            holds(member, c.mysterious ? std::initializer_list<int>{182, 50} : std::initializer_list<int>{182});
        }
        const std::string name = member->getDisplayName();
        EXPECT_EQ(
            saved("SELECT COUNT(*) FROM CaptainsLog WHERE entryTypeId = 9 AND logEntry = '" + name + c.logged + "';"),
            3);
        ASSERT_FALSE(map->hudEntries.empty());
        EXPECT_EQ(map->hudEntries.back()->getEntryTypeId(), 35);
        EXPECT_EQ(map->hudEntries.back()->getCharacterId(), member->getGameCharacterId());
        EXPECT_EQ(map->hudEntries.back()->getSubtitle(), c.knows ? "New Trait: Hypochondriac" : "Unknown New Trait");
    }
}

// Five traits end an ordinary check before anything is drawn.
TEST_F(CrewTraitChangesTest, FiveTraitsDrawNothing) {
    KVEGameCharacterModel* member = memberOfType(false);
    ASSERT_NE(member, nullptr);
    holds(member, {2, 4, 6, 8, 10});
    setRandomSeed(21);
    const int first = randomBelow(1000);
    setRandomSeed(21);
    EXPECT_FALSE(map->checkCrewTraits(member, 49, 1));
    EXPECT_EQ(randomBelow(1000), first);
}

// The new trait reloads the member's list from the save.
TEST_F(CrewTraitChangesTest, ANewTraitIsStoredAndListed) {
    KVEGameCharacterModel* member = memberOfType(false);
    ASSERT_NE(member, nullptr);
    holds(member, {182});
    setRandomSeed(4);
    ASSERT_TRUE(map->checkCrewTraits(member, 100, 0));
    ASSERT_NE(member->getTraits(), nullptr);
    ASSERT_EQ(member->getTraits()->count(), 1u);
    EXPECT_EQ(static_cast<KVEGameCharacterTraitModel*>(member->getTraits()->objectAtIndex(0))->getTraitId(), 195);
}
