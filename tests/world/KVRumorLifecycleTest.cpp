// The rumor lifecycle's zone, system and quadrant steps on a launched
// captain's save with a seeded generator: an expired rumor ends with its
// news and its influence shift, a free place gets a new rumor that lasts as
// long as its kind does, and the type tables follow the turn, the zone and
// the era.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/world/KVRumorLifecycle.h"
#include "models/KVEMapPlanetModel.h"
#include "rules/GameLabels.h"
#include "tests/support/world/WorldSaveFixture.h"

namespace {

class RumorLifecycleTest : public WorldSaveFixture {
protected:
    void SetUp() override {
        WorldSaveFixture::SetUp();
        changeSave(
            "DELETE FROM RumorZone; DELETE FROM RumorPlanet; DELETE FROM RumorQuadrant; DELETE FROM SystemLog; "
            "DELETE FROM GameContact; DELETE FROM GameContactLink;");
        zone = civilZone();
        ASSERT_NE(zone, nullptr);
        zone->retain();
    }
    void TearDown() override {
        if (zone != nullptr) {
            zone->release();
        }
        WorldSaveFixture::TearDown();
    }
    void addZoneRumor(int zoneId, int type, int ending) {
        changeSave(
            "INSERT INTO RumorZone (mapZoneId, rumorType, turnStarted, turnEnding, characterKnows, "
            "characterIgnored, altId, altCount, gameContactId) VALUES (" +
            std::to_string(zoneId) + ", " + std::to_string(type) + ", 0, " + std::to_string(ending) +
            ", 0, 0, 0, 0, 0);");
    }
    void addEconomy(int zoneId) {
        changeSave("INSERT INTO GameZoneEcon (mapZoneId) VALUES (" + std::to_string(zoneId) + ");");
    }
    void setEra(int era) {
        changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (23, " + std::to_string(era) + ");");
    }
    std::string zoneName() { return zone->getName(); }

    KVEMapZoneModel* zone = nullptr;  // retained; a civil zone of the quadrant on screen
};

}  // namespace

TEST_F(RumorLifecycleTest, AnExpiredZoneRumorEndsWithItsNewsAndItsInfluenceShift) {
    struct Case {
        int type;
        bool withContact;
        int lowGain;  // the contact's influence change, both ends inclusive
        int highGain;
        size_t entries;
    };
    const Case cases[] = {
        {2, true, 11, 20, 2},   // Surplus: contacts gain
        {4, true, -15, -8, 2},  // Tariffs: contacts lose
        {1, true, 0, 0, 1},     // Shortage: no shift, one entry
        {2, false, 0, 0, 1},    // a shift on a zone without contacts writes nothing more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        changeSave("DELETE FROM RumorZone; DELETE FROM SystemLog; DELETE FROM GameContact; DELETE FROM GameZoneEcon;");
        addZoneRumor(zone->getId(), c.type, now() - 1);
        addEconomy(zone->getId());
        const int contact = c.withContact ? addContact(zone->getId(), 1, 50, 0) : -1;
        KVRumorLifecycle(*map).runZoneStep();

        EXPECT_EQ(count("RumorZone"), 0);
        EXPECT_EQ(count("GameZoneEcon"), 0);
        const std::vector<std::string> entries = news(1);
        ASSERT_EQ(entries.size(), c.entries);
        EXPECT_EQ(entries[0], std::string("The ") + zoneRumorName(c.type) + " Rumor at " + zoneName() + " has ended.");
        if (contact != -1) {
            const int change = contactField(contact, "influenceScore") - 50;
            EXPECT_GE(change, c.lowGain);
            EXPECT_LE(change, c.highGain);
        }
        if (c.entries == 2) {
            EXPECT_NE(entries[1].find(std::string("Contacts on ") + zoneName()), std::string::npos);
        }
    }
}

TEST_F(RumorLifecycleTest, FirstInfectionsBecomeAKnownOutbreakOnlyInThePlagueEra) {
    for (int era : {0, 3}) {
        SCOPED_TRACE(era);
        changeSave("DELETE FROM RumorZone; DELETE FROM SystemLog; DELETE FROM GameState WHERE stateType = 23;");
        if (era != 0) {
            setEra(era);
        }
        addZoneRumor(zone->getId(), 15, now() - 5);
        const int contact = addContact(zone->getId(), 1, 50, 0);
        KVRumorLifecycle(*map).runZoneStep();

        EXPECT_LT(contactField(contact, "influenceScore"), 50);  // the ended infection still costs influence
        if (era == 3) {
            EXPECT_EQ(count("RumorZone WHERE rumorType = 16 AND characterKnows = 1 AND mapZoneId = " +
                            std::to_string(zone->getId())),
                      1);
            const int lasts = number("SELECT turnEnding FROM RumorZone;") - now();
            EXPECT_GE(lasts, 502);
            EXPECT_LE(lasts, 1200);
            ASSERT_EQ(news(7).size(), 1u);
            EXPECT_EQ(news(7)[0], "The First Infections on " + zoneName() +
                                      " has exploded into a full-blown Crimson Pox Outbreak.");
        } else {
            EXPECT_EQ(count("RumorZone"), 0);
            EXPECT_EQ(news(7).size(), 0u);
        }
    }
}

TEST_F(RumorLifecycleTest, WithoutAnExpiredRumorAFreeZoneGetsOneThatLastsItsTime) {
    addZoneRumor(zone->getId(), 2, now() + 50);  // not yet expired: it stays, and it holds its zone
    changeSave("DELETE FROM RumorZone;");
    KVRumorLifecycle(*map).runZoneStep();
    ASSERT_EQ(count("RumorZone"), 1);
    EXPECT_EQ(news(1).size(), 0u);
    const int lasts = number("SELECT turnEnding - turnStarted FROM RumorZone;");
    EXPECT_GE(lasts, 552);
    EXPECT_LE(lasts, 1000);
    EXPECT_EQ(number("SELECT characterKnows FROM RumorZone;"), 0);

    // A rumor that has not run out keeps its place: nothing ends, nothing more starts there.
    changeSave("UPDATE RumorZone SET turnEnding = " + std::to_string(now() + 50) + ";");
    const int place = number("SELECT mapZoneId FROM RumorZone;");
    KVRumorLifecycle(*map).runZoneStep();
    EXPECT_EQ(count("RumorZone WHERE mapZoneId = " + std::to_string(place)), 1);
    EXPECT_EQ(news(1).size(), 0u);
}

TEST_F(RumorLifecycleTest, ZoneRumorTypesFollowTheTurnTheZoneAndTheEra) {
    auto typesSeen = [&](int zoneType, int turn) {
        setTurn(turn);
        std::set<int> seen;
        KVEMapZoneModel* place = KVEMapZoneModel::create();
        place->setZoneType(zoneType);
        place->setStarportRating(5);
        place->setSpiceRating(5);
        place->setFactionId(1);
        for (int seed = 1; seed <= 400; ++seed) {
            setRandomSeed(seed);
            seen.insert(KVRumorLifecycle(*map).rollZoneRumorType(place));
        }
        return seen;
    };
    const std::set<int> early = typesSeen(1, 899);
    EXPECT_EQ(early.count(5) + early.count(6) + early.count(7), 0u);
    EXPECT_EQ(typesSeen(1, 900).count(7), 1u);
    EXPECT_EQ(typesSeen(9, 2635).count(14), 0u);
    const std::set<int> wild = typesSeen(9, 2636);
    EXPECT_EQ(wild.count(14), 1u);
    EXPECT_EQ(wild.count(1), 0u);  // wilderness draws only wilderness rumors
    setEra(4);
    EXPECT_EQ(typesSeen(9, 4000).count(14), 0u);
}

TEST_F(RumorLifecycleTest, AnExpiredSystemRumorEndsAndMovesThePlanetsContacts) {
    const int planet = zone->getPlanetId();
    changeSave(
        "INSERT INTO RumorPlanet (mapPlanetId, rumorType, turnStarted, turnEnding, characterKnows, "
        "characterIgnored, gameContactId) VALUES (" +
        std::to_string(planet) + ", 8, 0, 10, 0, 0, 0);");
    const int contact = addContact(zone->getId(), 2, 40, 0);
    KVRumorLifecycle(*map).runSystemStep();

    EXPECT_EQ(count("RumorPlanet"), 0);
    const std::string planetName = map->getGameDb()->readMapPlanetById(planet)->getName();
    const std::vector<std::string> entries = news(1);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], "The Derelict Space Hive on " + planetName + " Rumor has ended.");
    EXPECT_EQ(entries[1], "Contacts on " + planetName + " have gained Influence due to the Derelict Space Hive.");
    EXPECT_GT(contactField(contact, "influenceScore"), 40);
}

TEST_F(RumorLifecycleTest, ASystemRumorStartsWhenNoneHasEnded) {
    KVRumorLifecycle(*map).runSystemStep();
    ASSERT_EQ(count("RumorPlanet"), 1);
    const int lasts = number("SELECT turnEnding - turnStarted FROM RumorPlanet;");
    EXPECT_GE(lasts, 552);
    EXPECT_LE(lasts, 1000);
    EXPECT_EQ(number("SELECT turnStarted FROM RumorPlanet;"), now());
}

TEST_F(RumorLifecycleTest, QuadrantRumorsWithoutAnEndNeverEndAndNewOnesLastTheirTime) {
    const int region = map->getCurrentQuadrant()->getRegionId();
    changeSave(
        "INSERT INTO RumorQuadrant (regionId, rumorType, turnStarted, turnEnding, characterKnows, "
        "characterIgnored, gameContactId) VALUES (" +
        std::to_string(region) + ", 8, 0, -1, 1, 0, 0);");
    map->activeQuadrants = 2;  // half of two: one rumor is the quota
    KVRumorLifecycle(*map).runQuadrantStep(map->activeQuadrants);
    EXPECT_EQ(count("RumorQuadrant"), 1);
    EXPECT_EQ(news(1).size(), 0u);

    changeSave("UPDATE RumorQuadrant SET turnEnding = 5, rumorType = 2;");
    KVRumorLifecycle(*map).runQuadrantStep(map->activeQuadrants);
    EXPECT_EQ(count("RumorQuadrant"), 0);
    ASSERT_EQ(news(1).size(), 1u);
    EXPECT_EQ(news(1)[0], "The Heavy Patrols on " + map->getCurrentQuadrant()->getName() + " Rumor has ended.");

    KVRumorLifecycle(*map).runQuadrantStep(map->activeQuadrants);
    ASSERT_EQ(count("RumorQuadrant"), 1);
    const int lasts = number("SELECT turnEnding - turnStarted FROM RumorQuadrant;");
    EXPECT_GE(lasts, 202);
    EXPECT_LE(lasts, 950);
}
