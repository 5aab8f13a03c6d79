// The crew operations of a running game on a launched captain's save: each
// change reaches the member in memory, the save and the ship's counters;
// morale code 59 holds gains at 80 and stores them; random picks from an
// empty crew pick nobody; a random morale loss answers what was lost; experience follows the game's scale; and a member
// knocked out keeps its place aboard.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/map/LaunchedGameFixture.h"

namespace {

class CrewConditionTest : public LaunchedGameFixture<> {
protected:
    KVMapShipSprite* ship() { return map->getShipSprite(); }

    std::vector<KVEGameCharacterModel*> members() {
        std::vector<KVEGameCharacterModel*> all;
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(ship()->getCrew(), element) {
            all.push_back(static_cast<KVEGameCharacterModel*>(element->getObject()));
        }
        return all;
    }
    // A member other than the captain, without morale quirks.
    KVEGameCharacterModel* plainMember() {
        for (KVEGameCharacterModel* member : members()) {
            if (member->getCrewTypeId() != 1) {
                member->getEffectSum()->setMoraleCode(0);
                return member;
            }
        }
        return nullptr;
    }
    int savedSpirit(const KVEGameCharacterModel* member) {
        return committed("SELECT spirit FROM Character WHERE _id = " + std::to_string(member->getGameCharacterId()) +
                         ";");
    }
    // Leaves only this member aboard (in memory).
    void onlyAboard(KVEGameCharacterModel* member) {
        member->retain();
        ship()->getCrew()->removeAllObjects();
        ship()->getCrew()->setObjectForIntKey(member, member->getGameCharacterId());
        member->release();
    }
};

}  // namespace

TEST_F(CrewConditionTest, SpiritAcrossFiftyMovesTheCountersAndIsSaved) {
    KVEGameCharacterModel* member = plainMember();
    ASSERT_NE(member, nullptr);
    member->setSpirit(51);
    map->refreshShipJobs();
    const int low = ship()->getCrewLowSpirit();
    map->loseCrewSpirit(member->getGameCharacterId(), 1);
    EXPECT_EQ(member->getSpirit(), 50);
    EXPECT_EQ(ship()->getCrewLowSpirit(), low + 1);
    EXPECT_EQ(savedSpirit(member), 50);
    map->raiseCrewSpirit(member->getGameCharacterId(), 1, false);
    EXPECT_EQ(member->getSpirit(), 51);
    EXPECT_EQ(ship()->getCrewLowSpirit(), low);
    EXPECT_EQ(savedSpirit(member), 51);
}

// A member of morale code 59 has its gains held at 80: the result is stored
// like any other gain, counted, never above the member's maximum and never
// below where the spirit stood.
TEST_F(CrewConditionTest, MoraleCode59HoldsGainsAt80AndStoresThem) {
    KVEGameCharacterModel* member = plainMember();
    ASSERT_NE(member, nullptr);
    member->getEffectSum()->setMoraleCode(59);
    const int most = member->getMaxSpirit();
    ASSERT_GE(most, 86);
    struct Case {
        int start;
        int gain;
        int expected;
    };
    const Case cases[] = {{75, 10, 80}, {65, 20, 80}, {60, 5, 65}, {85, 5, 85}};
    for (const Case& c : cases) {
        member->setSpirit(c.start);
        map->refreshShipJobs();
        const int uneasy = ship()->getCrewUneasy();
        map->raiseCrewSpirit(member->getGameCharacterId(), c.gain, false);
        EXPECT_EQ(member->getSpirit(), c.expected) << c.start << " + " << c.gain;
        if (c.expected != c.start) {
            EXPECT_EQ(savedSpirit(member), c.expected) << c.start << " + " << c.gain;
        }
        EXPECT_EQ(ship()->getCrewUneasy(), uneasy - (c.start <= 70 && c.expected > 70 ? 1 : 0));
    }
}

// Every random operation on a crew with nobody aboard picks nobody.
TEST_F(CrewConditionTest, RandomPicksFromAnEmptyCrewPickNobody) {
    ship()->getCrew()->removeAllObjects();
    map->woundRandomCrew(3, 20, true);
    EXPECT_EQ(map->loseSpiritRandomCrew(5, 3), 0);
    EXPECT_EQ(map->giveXpToRandomCrew(50, 5), 0);
    EXPECT_EQ(map->healMostWounded(3, 10, false), 0);
    EXPECT_EQ(map->healMostWounded(3, 10, true), 0);
    EXPECT_EQ(map->raiseLowestSpirit(5, 3, false), 0);
    EXPECT_FALSE(map->checkCrewTraits(nullptr, 99, 0));
    EXPECT_EQ(ship()->getCrewWounded(), 0);
    EXPECT_EQ(ship()->getCrewLowSpirit(), 0);
}

// The Morale a random loss answers is what the crew lost: a member with
// less spirit than the loss loses only what it had, and each pick counts.
TEST_F(CrewConditionTest, ARandomMoraleLossAnswersWhatWasLost) {
    KVEGameCharacterModel* member = plainMember();
    ASSERT_NE(member, nullptr);
    onlyAboard(member);
    const struct {
        int spirit;
        int amount;
        int picks;
        int lost;
    } cases[] = {{60, 25, 1, 25}, {22, 25, 1, 22}, {60, 25, 3, 60}, {40, 10, 2, 20}};
    for (const auto& c : cases) {
        member->setSpirit(c.spirit);
        EXPECT_EQ(map->loseSpiritRandomCrew(c.amount, c.picks), c.lost)
            << c.spirit << " - " << c.picks << " x " << c.amount;
        EXPECT_EQ(member->getSpirit(), c.spirit - c.lost);
    }
}

TEST_F(CrewConditionTest, ExperienceFollowsTheGamesScale) {
    for (KVEGameCharacterModel* member : members()) {
        member->getEffectSum()->setMoraleCode(0);
    }
    const std::string total =
        "SELECT SUM(experience) FROM Character WHERE _id IN (SELECT gameCharacterId FROM "
        "GameCharacter);";
    const int before = committed(total);
    map->getGameData()->setXpScale(0.5);
    EXPECT_EQ(map->giveXpToRandomCrew(12, 5), 30);
    EXPECT_EQ(committed(total), before + 30);
    map->getGameData()->setXpScale(0.05);
    EXPECT_EQ(map->giveXpToRandomCrew(12, 5), 0);
    EXPECT_EQ(committed(total), before + 30);
}

// Without defeat the member at 0 health is knocked out: it stays aboard
// with its health and spirit set (not raised) and stored.
TEST_F(CrewConditionTest, KnockedOutMembersStayAboard) {
    KVEGameCharacterModel* member = plainMember();
    ASSERT_NE(member, nullptr);
    onlyAboard(member);
    map->getGameData()->setDefeatMode(0);
    setRandomSeed(7);
    map->woundRandomCrew(1, 10000, false);
    ASSERT_EQ(ship()->findCrewMember(member->getGameCharacterId()), member);
    EXPECT_GE(member->getSpirit(), member->getAttResilience() + 26);
    EXPECT_LE(member->getSpirit(), member->getAttResilience() + 40);
    EXPECT_GT(member->getHealth(), member->getAttFortitude() + 5);
    EXPECT_EQ(savedSpirit(member), member->getSpirit());
}

TEST_F(CrewConditionTest, MoraleCodesShapeSpiritGains) {
    KVEGameCharacterModel* member = plainMember();
    ASSERT_NE(member, nullptr);
    ASSERT_GE(member->getMaxSpirit(), 70);
    struct Case {
        int code;
        int start;
        int gain;
        int expected;
    };
    const Case cases[] = {{22, 49, 9, 53}, {22, 50, 9, 59}, {90, 40, 5, 50}, {0, 40, 5, 45}, {38, 40, 5, 45}};
    for (const Case& c : cases) {
        member->getEffectSum()->setMoraleCode(c.code);
        member->setSpirit(c.start);
        map->raiseCrewSpirit(member->getGameCharacterId(), c.gain, false);
        EXPECT_EQ(member->getSpirit(), c.expected) << "code " << c.code << " at " << c.start;
        EXPECT_EQ(savedSpirit(member), c.expected);
    }
    // No such member: nothing happens.
    map->raiseCrewSpirit(-7, 10, false);
}

TEST_F(CrewConditionTest, HealthAcrossFiftyMovesTheWoundedCount) {
    KVEGameCharacterModel* member = plainMember();
    ASSERT_NE(member, nullptr);
    member->setHealth(55);
    map->refreshShipJobs();
    const int wounded = ship()->getCrewWounded();
    map->damageCrewHealth(member->getGameCharacterId(), 5);
    EXPECT_EQ(member->getHealth(), 50);
    EXPECT_EQ(ship()->getCrewWounded(), wounded + 1);
    map->healCrew(member->getGameCharacterId(), 1);
    EXPECT_EQ(member->getHealth(), 51);
    EXPECT_EQ(ship()->getCrewWounded(), wounded);
    EXPECT_EQ(
        committed("SELECT health FROM Character WHERE _id = " + std::to_string(member->getGameCharacterId()) + ";"),
        51);
}
