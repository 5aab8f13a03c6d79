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

// Each test starts without rumors, news or contacts, so a step's news lines and new rows can be
// counted exactly. The zone is looked up after the clearing and retained, because tests use it
// through several steps and changes to the save.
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
        // GoogleTest runs TearDown() even when an assertion in SetUp() failed, so the zone can
        // still be null here. It is released before the base fixture takes the save down.
        if (zone != nullptr) {
            zone->release();
        }
        WorldSaveFixture::TearDown();
    }
    // The rumor starts at turn 0 and is unknown to the player; only its ending decides what a step
    // does with it. An ending of now() - 1 has run out, while one of now() + 50 has not.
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
    // This only inserts. A caller that changes from one era to another must delete the old row of
    // type 23 first, or two rows would compete for the era.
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
    // The contact starts at 50, so a Surplus leaves it between 61 and 70 and Tariffs between 35
    // and 42. The last row repeats the Surplus without a contact, which shows that the second news
    // line depends on someone being there to move.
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

        // The table is empty after the step, so a step that ends a rumor does not also start a new
        // one. The zone's economy row goes together with the rumor.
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
    // Era 0 stands for a save without an era row; era 3 is the plague. The same expired infection
    // is run through both, so the era is the only difference.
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
            // The outbreak replaces the infection in the same step, and its length is counted from
            // the present turn, not from when the infection ended.
            const int lasts = number("SELECT turnEnding FROM RumorZone;") - now();
            EXPECT_GE(lasts, 502);
            EXPECT_LE(lasts, 1200);
            ASSERT_EQ(news(7).size(), 1u);
            EXPECT_EQ(news(7)[0], "The First Infections on " + zoneName() +
                                      " has exploded into a full-blown Crimson Pox Outbreak.");
        } else {
            // Outside the plague the infection simply ends, and its place stays empty until a
            // later step.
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
    // The bounds have to hold for whichever zone and type the step picked, since the test fixes
    // neither.
    const int lasts = number("SELECT turnEnding - turnStarted FROM RumorZone;");
    EXPECT_GE(lasts, 552);
    EXPECT_LE(lasts, 1000);
    EXPECT_EQ(number("SELECT characterKnows FROM RumorZone;"), 0);

    // A rumor that has not run out keeps its place: nothing ends, nothing more starts there.
    changeSave("UPDATE RumorZone SET turnEnding = " + std::to_string(now() + 50) + ";");
    // The step chose this place itself, so it may differ from the fixture's zone. Only this place
    // is checked afterwards, because the second step is free to start a rumor in another zone.
    const int place = number("SELECT mapZoneId FROM RumorZone;");
    KVRumorLifecycle(*map).runZoneStep();
    EXPECT_EQ(count("RumorZone WHERE mapZoneId = " + std::to_string(place)), 1);
    EXPECT_EQ(news(1).size(), 0u);
}

TEST_F(RumorLifecycleTest, ZoneRumorTypesFollowTheTurnTheZoneAndTheEra) {
    // Rolls one type from each of 400 seeds and gathers the distinct results. A type missing from
    // the set is taken as having no weight, and a type expected in it must turn up at least once.
    // The ratings and the faction are the same for each call, so only zone type, turn and era can
    // change the set.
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
    // Turns 899 and 900 are the two sides of one limit: types 5, 6 and 7 are absent before it, and
    // type 7 is present from turn 900. Type 14 has its own limit in the wilderness, absent at turn
    // 2635 and present at 2636.
    const std::set<int> early = typesSeen(1, 899);
    EXPECT_EQ(early.count(5) + early.count(6) + early.count(7), 0u);
    EXPECT_EQ(typesSeen(1, 900).count(7), 1u);
    EXPECT_EQ(typesSeen(9, 2635).count(14), 0u);
    const std::set<int> wild = typesSeen(9, 2636);
    EXPECT_EQ(wild.count(14), 1u);
    EXPECT_EQ(wild.count(1), 0u);  // wilderness draws only wilderness rumors
    setEra(4);
    // Turn 4000 is well past the limit for type 14, so its absence here comes from era 4 alone.
    EXPECT_EQ(typesSeen(9, 4000).count(14), 0u);
}

TEST_F(RumorLifecycleTest, AnExpiredSystemRumorEndsAndMovesThePlanetsContacts) {
    const int planet = zone->getPlanetId();
    changeSave(
        "INSERT INTO RumorPlanet (mapPlanetId, rumorType, turnStarted, turnEnding, characterKnows, "
        "characterIgnored, gameContactId) VALUES (" +
        std::to_string(planet) + ", 8, 0, 10, 0, 0, 0);");
    // The rumor belongs to the planet but the contact to one of its zones, so the step has to
    // reach contacts through the planet's zones.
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
    // The start is the present turn, so the length checked above runs from now on.
    EXPECT_EQ(number("SELECT turnStarted FROM RumorPlanet;"), now());
}

TEST_F(RumorLifecycleTest, QuadrantRumorsWithoutAnEndNeverEndAndNewOnesLastTheirTime) {
    const int region = map->getCurrentQuadrant()->getRegionId();
    changeSave(
        "INSERT INTO RumorQuadrant (regionId, rumorType, turnStarted, turnEnding, characterKnows, "
        "characterIgnored, gameContactId) VALUES (" +
        std::to_string(region) + ", 8, 0, -1, 1, 0, 0);");
    // The endless rumor already fills the quota of one, so the first step has nothing to end and
    // no place to fill.
    map->activeQuadrants = 2;  // half of two: one rumor is the quota
    KVRumorLifecycle(*map).runQuadrantStep(map->activeQuadrants);
    EXPECT_EQ(count("RumorQuadrant"), 1);
    EXPECT_EQ(news(1).size(), 0u);

    // Giving the rumor an ending that has passed lets the next step remove it. As in the zones,
    // that step only ends it, and a further call is needed before the free place is filled.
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

// The type rolls' weights by place and era, held as the rolls they give: from
// seed 7 each key's first 24 rolls, as the weights before they became tables
// gave them. A wrong weight or a card added out of its order changes the
// roll's total or its bands, and so nearly every roll.
class RumorTypeTableTest : public RumorLifecycleTest {
protected:
    // Reseeding here gives each key the same sequence of random numbers, so keys differ only
    // through their weights. One draw more or less inside a roll would shift the later results in
    // the string.
    template <class Roll>
    std::string rolls(Roll roll) {
        setRandomSeed(7);
        std::string seen;
        for (int i = 0; i < 24; ++i) {
            seen += (seen.empty() ? "" : " ") + std::to_string(roll());
        }
        return seen;
    }
    // Era 0 means no era row at all. The old row is deleted first because setEra() only inserts.
    void onlyEra(int era) {
        changeSave("DELETE FROM GameState WHERE stateType = 23;");
        if (era != 0) {
            setEra(era);
        }
    }
    // The zone borrows the id of the fixture's real zone, but its kind is free to choose. Ratings
    // of 5 and faction 1 stay fixed, so that rows differ by zone type or by the era set outside.
    KVEMapZoneModel* place(int zoneType) {
        KVEMapZoneModel* made = KVEMapZoneModel::create();
        made->setId(zone->getId());
        made->setZoneType(zoneType);
        made->setStarportRating(5);
        made->setSpiceRating(5);
        made->setFactionId(1);
        return made;
    }
    // The key is whatever a table varies: a zone type, a planet type or an era.
    struct Held {
        int key;
        const char* rolls;
    };
    // Each key's rolls; prepare sets the save up for the key once before them.
    template <class Prepare, class Roll>
    void expectRolls(const char* what, std::initializer_list<Held> held, Prepare prepare, Roll roll) {
        // The order matters: prepare() puts the save or the planet into the key's state first, and
        // rolls() reseeds afterwards, so nothing prepare() draws can disturb the sequence.
        for (const Held& h : held) {
            prepare(h.key);
            EXPECT_EQ(rolls([&] { return roll(h.key); }), h.rolls) << what << " " << h.key;
        }
    }
    static void nothingToPrepare(int) {}
};

TEST_F(RumorTypeTableTest, ZoneRumorsWeighTheZonesKindAsBefore) {
    // Turn 3000 lies past the limits at 900 and 2636, so the types that open late take part in
    // these rolls.
    setTurn(3000);
    // Zone types 1 and 7 give the same rolls, as do 4 and 11. Type 9 stands apart and yields only
    // types 10 to 14. Row 1 also matches the row for era 0 in the next test, since no era is set
    // here.
    expectRolls("zone type",
                {
                    {1, "5 4 18 8 4 7 8 5 9 1 8 9 1 5 18 8 4 9 4 1 4 8 7 4"},
                    {2, "8 5 5 5 2 18 9 7 9 8 2 2 5 7 6 6 2 2 8 4 2 6 1 6"},
                    {3, "8 6 6 5 2 18 9 7 9 8 2 3 5 7 6 6 3 2 8 4 3 6 1 6"},
                    {4, "4 8 1 9 9 8 4 2 8 3 8 2 5 8 8 7 6 7 3 2 3 9 3 6"},
                    {5, "8 6 6 5 2 18 9 8 9 8 2 3 5 7 6 6 3 2 9 4 3 6 1 6"},
                    {6, "2 3 1 6 18 6 7 6 9 4 8 18 6 3 5 6 5 1 3 5 2 2 5 8"},
                    {7, "5 4 18 8 4 7 8 5 9 1 8 9 1 5 18 8 4 9 4 1 4 8 7 4"},
                    {8, "9 1 4 7 19 2 4 2 8 7 2 4 2 1 9 7 4 7 8 1 3 2 18 3"},
                    {9, "13 10 13 13 11 13 11 14 14 10 10 13 11 13 12 11 14 12 12 13 12 13 13 12"},
                    {10, "4 3 18 9 3 6 1 1 5 1 4 4 8 6 3 5 2 19 6 2 1 7 18 18"},
                    {11, "4 8 1 9 9 8 4 2 8 3 8 2 5 8 8 7 6 7 3 2 3 9 3 6"},
                },
                nothingToPrepare,
                [&](int zoneType) { return KVRumorLifecycle(*map).rollZoneRumorType(place(zoneType)); });
}

TEST_F(RumorTypeTableTest, ZoneRumorsWeighTheEraAsBefore) {
    setTurn(3000);
    // Eras 5, 6, 7, 10 and 13 repeat the row of era 0, so they leave a civil zone's weights alone.
    // Eras 3 and 8 share one row. Type 20 appears in eras 11 and 12, and type 21 only in era 11.
    expectRolls(
        "civil zone in era",
        {
            {0, "5 4 18 8 4 7 8 5 9 1 8 9 1 5 18 8 4 9 4 1 4 8 7 4"},
            {1, "8 5 5 5 1 18 9 7 9 8 1 3 5 7 5 5 3 1 8 4 3 5 1 5"},
            {2, "5 4 18 8 4 6 8 5 9 1 8 9 1 5 18 8 4 9 4 1 4 8 6 4"},
            {3, "16 1 16 16 3 1 6 9 9 16 1 15 16 6 15 3 15 8 6 15 16 16 1 16"},
            {4, "8 1 7 9 1 1 4 6 6 9 1 7 7 4 7 1 7 5 4 7 8 9 1 8"},
            {5, "5 4 18 8 4 7 8 5 9 1 8 9 1 5 18 8 4 9 4 1 4 8 7 4"},
            {6, "5 4 18 8 4 7 8 5 9 1 8 9 1 5 18 8 4 9 4 1 4 8 7 4"},
            {7, "5 4 18 8 4 7 8 5 9 1 8 9 1 5 18 8 4 9 4 1 4 8 7 4"},
            {8, "16 1 16 16 3 1 6 9 9 16 1 15 16 6 15 3 15 8 6 15 16 16 1 16"},
            {9, "2 8 8 2 8 2 9 18 8 18 2 3 8 3 2 4 6 8 6 8 2 9 7 8"},
            {10, "5 4 18 8 4 7 8 5 9 1 8 9 1 5 18 8 4 9 4 1 4 8 7 4"},
            {11, "1 3 20 20 21 6 4 8 21 21 21 20 3 8 9 1 21 21 20 4 21 8 3 4"},
            {12, "20 6 1 1 20 3 9 8 20 3 6 5 6 8 3 4 1 3 1 8 1 3 6 8"},
            {13, "5 4 18 8 4 7 8 5 9 1 8 9 1 5 18 8 4 9 4 1 4 8 7 4"},
        },
        [&](int era) { onlyEra(era); }, [&](int) { return KVRumorLifecycle(*map).rollZoneRumorType(place(1)); });
    // In the wilderness only eras 2, 3, 4 and 8 depart from the row of era 0. Era 4 brings in type
    // 22 and shows neither 10 nor 14, while 11 and 12 change nothing here although they do change
    // civil zones.
    expectRolls(
        "wild zone in era",
        {
            {0, "13 10 13 13 11 13 11 14 14 10 10 13 11 13 12 11 14 12 12 13 12 13 13 12"},
            {1, "13 10 13 13 11 13 11 14 14 10 10 13 11 13 12 11 14 12 12 13 12 13 13 12"},
            {2, "10 13 12 14 10 10 14 14 12 14 11 11 14 12 11 13 11 10 12 11 10 14 11 10"},
            {3, "13 10 12 14 12 10 13 10 10 14 10 11 12 13 12 12 12 14 13 12 13 14 11 13"},
            {4, "22 11 22 22 13 11 22 11 11 22 11 12 22 22 13 13 13 22 22 13 22 22 12 22"},
            {5, "13 10 13 13 11 13 11 14 14 10 10 13 11 13 12 11 14 12 12 13 12 13 13 12"},
            {6, "13 10 13 13 11 13 11 14 14 10 10 13 11 13 12 11 14 12 12 13 12 13 13 12"},
            {7, "13 10 13 13 11 13 11 14 14 10 10 13 11 13 12 11 14 12 12 13 12 13 13 12"},
            {8, "13 10 12 14 12 10 13 10 10 14 10 11 12 13 12 12 12 14 13 12 13 14 11 13"},
            {9, "13 10 13 13 11 13 11 14 14 10 10 13 11 13 12 11 14 12 12 13 12 13 13 12"},
            {10, "13 10 13 13 11 13 11 14 14 10 10 13 11 13 12 11 14 12 12 13 12 13 13 12"},
            {11, "13 10 13 13 11 13 11 14 14 10 10 13 11 13 12 11 14 12 12 13 12 13 13 12"},
            {12, "13 10 13 13 11 13 11 14 14 10 10 13 11 13 12 11 14 12 12 13 12 13 13 12"},
            {13, "13 10 13 13 11 13 11 14 14 10 10 13 11 13 12 11 14 12 12 13 12 13 13 12"},
        },
        [&](int era) { onlyEra(era); }, [&](int) { return KVRumorLifecycle(*map).rollZoneRumorType(place(9)); });
}

// The crimson pox's cards, with the medical shortage where the zone's goods
// call for medicine (types 5, 6 and 10 here), and the wilderness's own.
TEST_F(RumorTypeTableTest, ThePlagueWeighsEveryZoneKindAsBefore) {
    setTurn(3000);
    // The era is set once, outside the table, because the key is the zone type. Rows 1 and 9
    // therefore repeat the era 3 rows of the civil and wild tables above, and type 17 shows up in
    // rows 5, 6 and 10 alone.
    setEra(3);
    expectRolls("zone type in the plague",
                {
                    {1, "16 1 16 16 3 1 6 9 9 16 1 15 16 6 15 3 15 8 6 15 16 16 1 16"},
                    {2, "1 15 1 2 16 16 4 9 15 2 2 16 9 6 5 1 15 4 15 1 16 9 5 15"},
                    {3, "3 15 3 9 6 3 15 16 15 5 5 9 15 3 8 1 4 16 16 16 16 9 16 16"},
                    {4, "3 15 3 9 6 3 15 16 15 5 5 9 15 3 8 1 4 16 16 16 16 9 16 16"},
                    {5, "3 2 17 2 9 15 2 15 9 17 16 1 17 6 17 17 8 16 2 2 16 6 1 1"},
                    {6, "3 2 17 2 8 15 2 15 9 17 16 1 17 6 17 17 8 16 2 2 16 6 1 1"},
                    {7, "16 1 16 16 3 1 6 9 9 16 1 15 16 6 15 3 15 8 6 15 16 16 1 16"},
                    {8, "4 3 16 16 3 5 9 15 1 16 1 16 6 15 9 1 1 2 16 3 16 15 2 9"},
                    {9, "13 10 12 14 12 10 13 10 10 14 10 11 12 13 12 12 12 14 13 12 13 14 11 13"},
                    {10, "15 17 15 16 15 17 5 16 1 16 15 16 17 1 17 17 6 4 8 16 16 15 6 1"},
                    {11, "3 15 3 9 6 3 15 16 15 5 5 9 15 3 8 1 4 16 16 16 16 9 16 16"},
                },
                nothingToPrepare,
                [&](int zoneType) { return KVRumorLifecycle(*map).rollZoneRumorType(place(zoneType)); });
}

TEST_F(RumorTypeTableTest, SystemRumorsWeighThePlanetAndTheEraAsBefore) {
    setTurn(6000);
    for (int i = 0; i < 4; ++i) {  // four orbital rumors under way: the planet's own rumors join the roll
        // These rumors are long past their end at turn 6000, but they stay in the table because
        // the test calls only the roll and no step that would end them.
        changeSave(
            "INSERT INTO RumorPlanet (mapPlanetId, rumorType, turnStarted, turnEnding, characterKnows, "
            "characterIgnored, gameContactId) VALUES (" +
            std::to_string(zone->getPlanetId()) + ", 8, 0, 10, 0, 0, 0);");
    }
    // One planet object serves both tables. The first varies its type and leaves it at 13, so the
    // second has to set it again.
    KVEMapPlanetModel* planet = KVEMapPlanetModel::create();
    // The thirteen planet types fall into five sets of rolls: 1, 8, 9, 12 and 13 agree, and so do
    // the pairs 2 and 3, 4 and 5, 6 and 7, and 10 and 11.
    expectRolls(
        "planet type",
        {
            {1, "9 5 10 3 3 2 9 2 1 2 3 9 3 4 2 2 12 1 1 4 6 3 1 4"},
            {2, "2 3 1 3 8 6 5 1 4 3 3 5 2 9 6 1 4 5 4 2 5 2 6 3"},
            {3, "2 3 1 3 8 6 5 1 4 3 3 5 2 9 6 1 4 5 4 2 5 2 6 3"},
            {4, "2 2 1 2 8 6 5 1 4 3 3 5 1 9 6 1 4 5 4 1 5 1 6 3"},
            {5, "2 2 1 2 8 6 5 1 4 3 3 5 1 9 6 1 4 5 4 1 5 1 6 3"},
            {6, "2 3 1 3 8 6 6 1 5 4 3 5 2 9 6 1 5 5 5 2 5 2 6 3"},
            {7, "2 3 1 3 8 6 6 1 5 4 3 5 2 9 6 1 5 5 5 2 5 2 6 3"},
            {8, "9 5 10 3 3 2 9 2 1 2 3 9 3 4 2 2 12 1 1 4 6 3 1 4"},
            {9, "9 5 10 3 3 2 9 2 1 2 3 9 3 4 2 2 12 1 1 4 6 3 1 4"},
            {10, "5 4 12 4 2 4 2 5 4 2 10 5 5 6 4 10 11 3 1 2 4 9 6 6"},
            {11, "5 4 12 4 2 4 2 5 4 2 10 5 5 6 4 10 11 3 1 2 4 9 6 6"},
            {12, "9 5 10 3 3 2 9 2 1 2 3 9 3 4 2 2 12 1 1 4 6 3 1 4"},
            {13, "9 5 10 3 3 2 9 2 1 2 3 9 3 4 2 2 12 1 1 4 6 3 1 4"},
        },
        [&](int type) { planet->setType(type); },
        [&](int) { return KVRumorLifecycle(*map).rollSystemRumorType(planet); });
    expectRolls(
        "system in era",
        {
            {0, "2 3 1 3 8 6 5 1 4 3 3 5 2 9 6 1 4 5 4 2 5 2 6 3"},
            {1, "3 3 3 2 8 3 4 10 2 12 12 1 4 4 11 2 4 6 6 12 6 1 8 6"},
            {2, "4 4 4 3 8 4 5 10 3 12 12 2 5 5 11 3 5 6 6 12 6 2 12 6"},
            {3, "7 9 3 4 3 7 9 4 2 6 2 12 7 3 7 7 11 12 7 4 4 3 7 2"},
            {4, "13 1 1 8 13 13 13 13 2 3 5 13 13 8 13 3 8 3 5 3 13 11 3 13"},
            {5, "2 3 1 3 8 6 5 1 4 3 3 5 2 9 6 1 4 5 4 2 5 2 6 3"},
            {6, "2 3 1 3 8 6 5 1 4 3 3 5 2 9 6 1 4 5 4 2 5 2 6 3"},
            {7, "2 3 1 3 8 6 5 1 4 3 3 5 2 9 6 1 4 5 4 2 5 2 6 3"},
            {8, "2 5 6 11 11 1 5 4 1 11 4 6 2 3 5 5 5 5 3 5 3 11 2 3"},
            {9, "2 3 1 3 8 6 5 1 4 3 3 5 2 9 6 1 4 5 4 2 5 2 6 3"},
            {10, "2 3 1 3 8 6 5 1 4 3 3 5 2 9 6 1 4 5 4 2 5 2 6 3"},
            {11, "3 3 9 6 3 1 2 6 9 2 1 4 2 6 5 1 5 12 6 5 5 3 6 3"},
            {12, "1 5 10 3 3 6 3 1 11 2 11 2 3 2 3 9 3 1 5 9 4 5 8 3"},
            {13, "2 3 1 3 8 6 5 1 4 3 3 5 2 9 6 1 4 5 4 2 5 2 6 3"},
        },
        [&](int era) {
            // Holding the planet at type 2 leaves the era as the only difference between rows. The
            // row for era 0 is then the same as row 2 of the planet table, and type 13 comes up
            // only in era 4.
            onlyEra(era);
            planet->setType(2);
        },
        [&](int) { return KVRumorLifecycle(*map).rollSystemRumorType(planet); });
}

TEST_F(RumorTypeTableTest, QuadrantRumorsWeighTheEraAsBefore) {
    setTurn(3000);
    // The quadrant roll takes no argument, so the key acts only through the era that is set
    // beforehand. Type 9 appears in era 4 alone, eras 11 and 12 agree, and type 8 is in no row:
    // these rolls do not produce the awakening that the endless rumor above stands for.
    expectRolls(
        "quadrant in era",
        {
            {0, "1 3 5 6 1 1 6 6 5 6 4 4 6 5 2 3 2 1 5 2 1 6 2 1"},
            {1, "3 1 3 3 2 3 2 6 6 1 1 3 2 3 5 2 6 5 5 3 5 3 3 5"},
            {2, "3 1 5 6 4 1 3 1 1 6 1 1 5 3 2 2 2 6 3 2 3 6 2 3"},
            {3, "3 1 5 6 2 1 3 1 1 6 1 2 5 3 2 2 2 6 3 2 3 6 2 3"},
            {4, "9 1 9 1 9 9 2 1 9 2 9 9 6 2 9 9 9 1 1 9 2 9 1 9"},
            {5, "1 3 5 6 1 1 6 6 5 6 4 4 6 5 2 3 2 1 5 2 1 6 2 1"},
            {6, "1 3 5 6 1 1 6 6 5 6 4 4 6 5 2 3 2 1 5 2 1 6 2 1"},
            {7, "1 3 5 6 1 1 6 6 5 6 4 4 6 5 2 3 2 1 5 2 1 6 2 1"},
            {8, "1 3 5 6 1 1 6 6 5 6 4 4 6 5 2 3 2 1 5 2 1 6 2 1"},
            {9, "3 1 3 6 4 1 6 1 1 6 1 2 3 6 4 4 4 6 6 4 6 6 2 6"},
            {10, "1 3 5 6 1 1 6 6 5 6 4 4 6 5 2 3 2 1 5 2 1 6 2 1"},
            {11, "4 4 5 4 2 6 4 5 4 6 2 1 6 1 3 4 1 6 2 4 6 1 1 1"},
            {12, "4 4 5 4 2 6 4 5 4 6 2 1 6 1 3 4 1 6 2 4 6 1 1 1"},
            {13, "1 3 5 6 1 1 6 6 5 6 4 4 6 5 2 3 2 1 5 2 1 6 2 1"},
        },
        [&](int era) { onlyEra(era); }, [&](int) { return KVRumorLifecycle(*map).rollQuadrantRumorType(); });
}

// Every zone rumor type's ending, from seed 7: the contact's influence
// change and the words of the news line (none for a type without a shift).
TEST_F(RumorTypeTableTest, EndedZoneRumorsShiftInfluenceAsBefore) {
    struct Shift {
        int type;
        int change;
        const char* words;
    };
    // The changes are exact because the seed is fixed, and each must lie in its kind's range: 15
    // for type 2 is within the 11 to 20 tested earlier, and -14 for type 4 within -15 to -8. Types
    // with the same strength of shift share a number, such as 34 for 9, 18, 19 and 21.
    const Shift shifts[] = {
        {1, 0, ""},
        {2, 15, "gained Influence"},
        {3, -14, "lost Influence"},
        {4, -14, "lost Influence"},
        {5, -15, "lost Influence"},
        {6, -15, "lost Influence"},
        {7, -28, "lost much Influence"},
        {8, 0, ""},
        {9, 34, "gained a lot of Influence"},
        {10, 0, ""},
        {11, 0, ""},
        {12, 0, ""},
        {13, 0, ""},
        {14, 0, ""},
        {15, -17, "lost Influence"},
        {16, -17, "lost Influence"},
        {17, 15, "gained Influence"},
        {18, 34, "gained a lot of Influence"},
        {19, 34, "gained a lot of Influence"},
        {20, -28, "lost much Influence"},
        {21, 34, "gained a lot of Influence"},
        {22, 0, ""},
    };
    for (const Shift& shift : shifts) {
        SCOPED_TRACE(shift.type);
        changeSave("DELETE FROM RumorZone; DELETE FROM SystemLog; DELETE FROM GameContact; DELETE FROM GameZoneEcon;");
        // No era is set, so type 15 ends like any other rumor here and does not turn into an
        // outbreak.
        addZoneRumor(zone->getId(), shift.type, now() - 1);
        const int contact = addContact(zone->getId(), 1, 50, 0);
        // The seed is set after the preparation and directly before the step, once for each row.
        // Otherwise the amount drawn would depend on how many numbers the rows before it had used.
        setRandomSeed(7);
        KVRumorLifecycle(*map).runZoneStep();
        // Starting from 50 leaves room in both directions: the largest loss, -28, ends at 22 and
        // the largest gain, 34, at 84.
        EXPECT_EQ(contactField(contact, "influenceScore") - 50, shift.change);
        const std::vector<std::string> entries = news(1);
        // A type without a shift still announces its end, so one entry is expected, and the row
        // stops before the checks on a second line.
        if (*shift.words == 0) {
            EXPECT_EQ(entries.size(), 1u);
            continue;
        }
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_NE(entries[1].find(std::string("Contacts on ") + zoneName() + " have " + shift.words + " from the " +
                                  zoneRumorName(shift.type) + " Rumor."),
                  std::string::npos)
            << entries[1];
    }
}
